#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/catalogue/prefab.h"
#include "core/pictures/data_provider.h"
#include "engine/core/engine.h"
#include "engine/tween/tween.h"

namespace engine {
class Camera;
class Sprite;
}  // namespace engine

namespace Zentaly::Games::Matching {

// Shadow matching: a panel slides in at the right with three pictures of one category;
// the child drags each onto its shadow, which then shows the picture in colour. Three
// levels, then the victory. The game builds its pictures and shadows itself and lays
// them out from the camera's view and the pictures' rendered sizes.
class ShadowMatching : public engine::Component {
 public:
  using SpriteRef = CommonData::SpriteRef;

  // Our pictures are 384 pixels, larger than the design's; at these scales the column of
  // three and the shadows fit the game camera's 10-unit view as the design lays them out.
  static constexpr float PictureScale = 0.55f;
  static constexpr float ShadowScale = PictureScale * 1.5f / 1.2f;
  static constexpr float HiddenScale = 0.001f;
  // Our hand picture is smaller than the design's, so it is shown at twice its 0.3.
  static constexpr float HandScale = 0.6f;
  static constexpr const char* InstructionSound = "Instructions/find the correct shadow_Nubo";

  // Template fields.
  engine::Handle<engine::Object> objectsPos;
  engine::Handle<engine::Object> shadowPos;
  engine::Handle<engine::Object> panelPos;
  Prefab stars;
  engine::Handle<engine::Object> background;
  std::vector<SpriteRef> bgname;
  std::vector<SpriteRef> panelname;
  engine::Handle<engine::Object> TutorialHand;

  const std::vector<engine::Handle<engine::Object>>& objects() const { return Objects; }
  const std::vector<engine::Handle<engine::Object>>& shadows() const { return Shadows; }
  int level() const { return mainlevelNum; }

 protected:
  void Start() override;

 private:
  void OnComplete(CommonData::SpriteSets sets);
  void SetGame();
  void RemoveAll_();
  void createObjects();
  void addObjects();
  void addShadows();
  void placeObjects(engine::Object& obj);
  void placeShadows(engine::Object& shadow);
  engine::Object& MakePiece(engine::Object& parent, const SpriteRef& sprite);
  void enterobjects();
  void entershadows();
  void addobjlisteners();
  void PlayInstruction();
  void StartTutorial();
  void Tutorial();
  void killTweens();
  void onDragStart(engine::Object& dragobj, engine::Vec3 pos);
  void onDragComplete(engine::Object& selobj, engine::Vec3 pos);
  void spawnStar(engine::Vec3 at);
  void exitshadows();
  void EndGame();
  float RenderedWidth(const engine::Handle<engine::Object>& obj) const;
  engine::Object* HandSprite() const;

  engine::Handle<engine::Camera> mainCamera;
  float height = 10;
  float width = 10;
  const int noOfObj = 3;
  int objnum = 0;
  int anscount = 0;
  int mainlevelNum = 0;
  std::array<std::string, 3> catarray;
  std::string gametype = "Birds";
  int gameIndex_ = -1;  // the row of the game name
  std::vector<engine::Handle<engine::Object>> Objects;
  std::vector<engine::Handle<engine::Object>> Shadows;
  std::vector<SpriteRef> allObjectSprite;
  bool dragstate = false;
  engine::Vec3 startpos;
  CommonData::SpriteSets gameImageSets;
  engine::tween::Tween handTween;
  bool handStarted_ = false;
  bool handStopped_ = false;  // a drag has begun: the hand never comes back
  engine::Vec3 pickedObjScale{1, 1, 1};
  bool rightanswered = false;
  std::vector<engine::Handle<engine::Object>> answered_;  // shadows that show their picture
};

}  // namespace Zentaly::Games::Matching
