#pragma once

#include <string>

#include "engine/core/engine.h"

namespace Zentaly::Games::SocialGames::BrushingTeeth {

// One object of the stand and how it stood there: put back after a missed drop.
class ObjHandler {
 public:
  explicit ObjHandler(engine::Object& obj);

  engine::Handle<engine::Object> GameObj;
  engine::Vec3 OrgPos;
  engine::Quat OrgRotation;

  void SetTouch(bool status) const;
  void SetSpriteSorting(const std::string& layer, int order) const;
  // The saved sorting and rotation again.
  void ResetGameObj() const;
  void ResetPos() const;
  void ResetGameObjAndDisable() const;

 private:
  void SaveObjDetails();
  std::string _sortingLayer = "Default";
  int _sortingOrder = 0;
  bool hasSprite_ = false;
};

}  // namespace Zentaly::Games::SocialGames::BrushingTeeth
