#pragma once

#include <memory>
#include <vector>

#include "core/pictures/data_provider.h"
#include "engine/core/engine.h"

namespace engine {
class SpriteRenderer;
}

namespace Zentaly {

// A small game that shows the host's contract at work: three levels of dragging a
// picture onto its shadow, a speaker button that names the picture, the tutorial hand
// on the first level, and the victory. Only tests register it: it is no part of the app.
class DemoDragGame : public engine::Component {
 public:
  // Template fields.
  engine::Handle<engine::Object> picture;
  engine::Handle<engine::Object> slot;
  engine::Handle<engine::Object> speaker;

  static constexpr int Levels = 3;
  static constexpr float DropDistance = 1.2f;
  static constexpr const char* TemplateId = "Games/Demo/DemoDragGame";

  int level() const;

 protected:
  void Start() override;

 private:
  void OnImages(CommonData::SpriteSets sets);
  void NextLevel();
  void OnBeginDrag(engine::Object& obj, engine::Vec3 start);
  void OnCompleteDrag(engine::Object& obj, engine::Vec3 start);
  void OnSpeaker(engine::Object& obj);
  void AfterRightDrop();
  void EndGame();
  void OnBack();

  std::vector<CommonData::SpriteRef> sprites_;
  engine::Vec3 pictureStart_{-4, -0.5f, 0};
  engine::Vec3 slotPos_{4, -0.5f, 0};
  bool busy_ = false;
};

void RegisterDemoGame();
// The first scene of the app while it has no screens: a play button that opens the demo.
void BuildDemoStartScene(engine::Scene& scene);

}  // namespace Zentaly
