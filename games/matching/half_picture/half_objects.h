#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/prefab.h"
#include "core/pictures/data_provider.h"
#include "engine/core/engine.h"
#include "engine/tween/tween.h"
#include "games/matching/shadow_matching/shadow_matching.h"

namespace engine {
class Camera;
class Sprite;
}  // namespace engine

// Half-picture matching: each level cuts four pictures into a lower and an upper half; the
// lower halves rise into a row at the bottom in picture order, the upper halves drop into
// a row at the top in shuffled order, and the child drags either half onto its partner.
// One of the screen-built games: it makes its pictures at run time and places them from
// the camera's view.
class HalfObjects : public engine::Component {
 public:
  using SpriteRef = Zentaly::CommonData::SpriteRef;

  // One row of the game-name table: the picture categories (none: random pictures of the
  // whole catalogue) and the background colours (indexes into bgColors) to draw from.
  struct GameKind {
    std::string gameName;
    std::vector<std::string> categories;
    std::vector<int> colours;
  };
  static const std::vector<GameKind>& GameKinds();
  static const GameKind& KindOf(const std::string& gameName);

  static constexpr const char* TopRowName = "Set 2";
  static constexpr const char* HalfName = "Image";
  static constexpr int SetCount = 5;
  static constexpr float HalfScale = 1.1f;
  static constexpr float ColliderSize = 2.5f;
  static constexpr float RowMove = 0.5f;
  static constexpr float InstructionDelay = 1.5f;
  static constexpr float HandMove = 1.5f;
  static constexpr float CenterMove = 0.8f;
  static constexpr float ExitDelay = 2.0f;
  static constexpr float ExitMove = 0.3f;
  static constexpr float EndDelay = 5.0f;
  static constexpr int DragOrder = 100;
  // The narrowest gap between the centres of two halves of a row, in half widths.
  static constexpr float NeighbourSpacing = 1.12f;
  // The hand as the shadow game shows it: our hand picture is smaller than the design's.
  static constexpr float HandScale = Zentaly::Games::Matching::ShadowMatching::HandScale;

  // Template fields.
  engine::Handle<engine::Object> set1Pos;
  engine::Handle<engine::Object> set2Pos;  // named "Set 2"
  Zentaly::Prefab stars;
  std::vector<engine::Color> bgColors;
  engine::Handle<engine::Object> TutorialHand;  // its sprite is on the first child of its first child

  // What the child sees of the current level.
  const std::vector<engine::Handle<engine::Object>>& lowerHalves() const { return Objects1; }
  const std::vector<engine::Handle<engine::Object>>& upperHalves() const { return Objects2; }
  int level() const { return mainlevelNum; }
  const std::string& category() const { return category_; }

 protected:
  void Start() override;

 private:
  void OnComplete(Zentaly::CommonData::SpriteSets sets);
  void SetGame();
  void RemoveAll_();
  void createObjects();
  void cropImages();
  void addSet1();
  void addSet2();
  void placeRow(std::vector<engine::Handle<engine::Object>>& row, const std::vector<SpriteRef>& sprites,
                bool below);
  void enterRow(std::vector<engine::Handle<engine::Object>>& row, engine::Handle<engine::Object> parent,
                float targetY);
  void PlayInstruction();
  void StartTutorial();
  void killTweens();
  void onDragStart(engine::Object& dragobj, engine::Vec3 pos);
  void onDragComplete(engine::Object& selobj, engine::Vec3 pos);
  void RightAnswer(engine::Object& dragged, engine::Object& partner);
  void exitobjects(engine::Handle<engine::Object> obj);
  void WaitForExit();
  void EndGame();
  float RenderedWidth(const engine::Handle<engine::Object>& obj) const;
  float RenderedHeight(const engine::Handle<engine::Object>& obj) const;
  engine::Vec3 WholeScale(const engine::Object& half) const;

  engine::Handle<engine::Camera> mainCamera;
  float height = 0, width = 0;
  const int noOfObj = 4;
  int anscount = 0;
  bool dragstate = false;
  std::vector<std::string> catarray;
  std::string gametype = "Food";
  std::string category_;
  engine::tween::Tween objseq;  // the level's exit
  engine::Vec3 startpos;
  std::vector<engine::Handle<engine::Object>> Objects1, Objects2, finalObjs;
  std::vector<SpriteRef> set1, set2, allObjectSprite;
  Zentaly::CommonData::SpriteSets gameImageSets;
  engine::tween::Tween handTween;
  bool handStopped_ = false;
  int mainlevelNum = 0;
  float takepos = 0;
};
