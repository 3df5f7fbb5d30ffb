#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "core/catalogue/prefab.h"
#include "core/pictures/data_provider.h"
#include "engine/core/engine.h"

namespace engine {
class Animator;
class Camera;
}  // namespace engine

namespace Zentaly::Games::Counting {

// What the games that build their picture objects in code share: the screen's measures,
// the picture objects and their dragging, the star, the character's reactions, the bottom
// panel, rows that grow outward from the centre, and the victory. None of them has a back
// handler: everything they leave pending is owned by the component or by the pictures, and
// goes with them.
class BuiltObjectsGame : public engine::Component {
 public:
  using SpriteRef = CommonData::SpriteRef;

  // Template fields.
  engine::Handle<engine::Object> objectsPos;
  Prefab stars;

  // How a row grows from the centre: picture 0 at +a·w, picture 1 at -a·w, and each further
  // picture `stepRight`·w right of picture k - 2 (even k) or `stepLeft`·w left of it (odd k).
  struct RowRule {
    float a;
    float stepRight;
    float stepLeft;
  };
  static float RowX(int k, float w, float xTwoBefore, const RowRule& rule);

 protected:
  // The screen's measures from the main camera.
  void ReadScreen();

  // A picture object "<name>" with a sprite renderer at the game's layer and order.
  static engine::Object& NewPicture(const std::string& name, const char* layer, int order);
  // The box of the picture's sprite and, where the game's drop targets need it, a
  // kinematic body that reports contacts with colliders that have none.
  static void AddBox(engine::Object& picture, bool kinematicBody);
  // Drags `picture` through its own DragDropHandler: every frame to onDragStart, the release
  // to onDragComplete.
  void MakeDraggable(engine::Object& picture);
  // Keeps the drag's start and moves the picture to the finger; the game sets the sorting.
  virtual void onDragStart(engine::Object& picture, engine::Vec3 position);
  virtual void onDragComplete(engine::Object& picture, engine::Vec3 position) = 0;
  virtual void DraggedSorting(engine::Object& picture) = 0;

  // The star at the point's x and y, in front of the pictures.
  void spawnStar(engine::Vec3 point) const;
  // Every trigger of `triggers` reset, then `trigger` set.
  static void React(engine::Animator* anim, std::initializer_list<const char*> triggers, const char* trigger);

  // The bottom panel: parked below the screen, or up with its lower edge on the screen's.
  float PanelParkedY(engine::Object& panel) const;
  float PanelUpY(engine::Object& panel) const;

  // The completion praise and confetti, then "EndGame" after `endDelay`.
  void Victory(float endDelay);
  void EndGame();

  engine::Handle<engine::Camera> mainCamera;
  float height = 10;
  float width = 10 * 16.0f / 9.0f;
  int noOfObj = 4;
  int mainlevelNum = 0;
  CommonData::SpriteSets gameImageSets;
  std::vector<engine::Handle<engine::Object>> allObjects;
  std::vector<SpriteRef> allObjectSprite;
  bool dragstate = false;
  engine::Vec3 startpos;
  int objnum = 0;
};

// The drawn width and height of an object's sprite, scale included; 0 without one.
engine::Vec2 DrawnSize(engine::Object& obj);
// Field `index` of a picture name ("_" between fields; 1 is the object); empty when it has none.
std::string PictureField(const std::string& name, int index);

}  // namespace Zentaly::Games::Counting
