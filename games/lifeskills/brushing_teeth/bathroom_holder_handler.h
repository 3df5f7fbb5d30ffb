#pragma once

#include <vector>

#include "engine/core/engine.h"
#include "games/lifeskills/brushing_teeth/obj_handler.h"
#include "games/lifeskills/brushing_teeth/scene_instance.h"

namespace Zentaly::Games::SocialGames::BrushingTeeth {

// The stand with the two brushes and the tube: a brush, then the tube, is dragged onto its
// shadow at the sink; a miss hops back into the stand.
class BathroomHolderHandler : public SceneInstance<BathroomHolderHandler> {
 public:
  static constexpr float Hop = 2.0f;

  // Template fields.
  std::vector<engine::Handle<engine::Object>> objsGameObjs;
  engine::Handle<engine::Object> targetBrush;
  engine::Handle<engine::Object> targetPaste;

  void EnableBrush();
  void EnablePaste();
  // Nothing in the stand can be picked up.
  void DisableAll();

 protected:
  void Start() override;

 private:
  void OnBeginDrag(engine::Object& obj, engine::Vec3 position);
  void OnCompleteDrag(engine::Object& obj, engine::Vec3 position);
  void OnObjPlaced(const ObjHandler& record);
  void ResetObj(const ObjHandler& record);
  const ObjHandler* RecordOf(const engine::Object& obj) const;
  static bool IsBrush(const engine::Object& obj);

  std::vector<ObjHandler> _objs;
};

}  // namespace Zentaly::Games::SocialGames::BrushingTeeth
