#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/prefab.h"
#include "engine/core/engine.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/tween/tween.h"
#include "games/questions/common/one_press.h"

namespace Zentaly::Games::Questions {

// One large scene (park, beach, farm, party) and eight written and spoken questions about
// it; the child taps the part of the scene that answers each. A wrong part darkens for a
// moment; there is no limit on tries.
class PictureComprehension : public engine::Component {
 public:
  static constexpr int Questions = 8;
  static constexpr float HandScale = 0.3f;
  static constexpr float HandBlinkSeconds = 0.25f;
  static constexpr float TextPunchSeconds = 0.5f;
  static constexpr float TextFadeSeconds = 1.0f;
  static constexpr float InstructionDelay = 1.0f;
  static constexpr float RightScale = 1.1f;
  static constexpr float RightScaleSeconds = 0.2f;
  static constexpr float TextOutDelay = 1.0f;
  static constexpr float NextQuestionDelay = 2.5f;
  static constexpr float WrongSeconds = 1.0f;
  static constexpr float EndDelay = 5.0f;

  // One scene's questions: the text shown and the sentence of its clip, by target index.
  struct Question {
    const char* text;
    const char* clip;
  };
  static const std::vector<std::vector<Question>>& Scenes();
  static int SceneOf(const std::string& gameName);

  // Template fields.
  engine::Handle<engine::Object> displayTray;
  engine::Handle<engine::Object> BGExtra;
  engine::Handle<engine::SpriteRenderer> BG;
  std::vector<std::shared_ptr<engine::Sprite>> AllBG;
  engine::Handle<engine::TextMesh> textField;
  Prefab starAnim;
  engine::Handle<engine::Object> TutorialHand;

  // What the child sees, for the end-to-end tests.
  int scene() const { return GAME_TYPE; }
  int answered() const { return GameCounter; }
  // The target that answers the current question (none after the last).
  engine::Object* answer() const;
  const std::vector<engine::Handle<engine::Object>>& targets() const { return ClickTargetArray; }
  const std::string& question() const { return question_; }
  bool Open() const;
  bool handShown() const;

 protected:
  void Start() override;

 private:
  void InitializeGame();
  void TextIn();
  void PlayInstruction();
  void ObjectClicked(engine::Object& target);
  void ObjectClicked2(engine::Object& target, engine::Vec3 point);
  void ObjectPressed(engine::Object& target, engine::Vec3 localPos);
  void ObjectReleased(engine::Object& target, engine::Vec3 localPos);
  void Right(engine::Object& target);
  void Wrong(engine::Object& target);
  void alphaTextZero();
  void endGame();
  void SetColliders(bool on);
  void killHint();
  void Blink();

  int GAME_TYPE = 1;
  std::vector<engine::Handle<engine::Object>> ClickTargetArray;
  std::vector<int> AllObjects;
  int GameCounter = 0;
  bool isClicked = false;
  engine::Handle<engine::Object> CurrentClickedObject, matchedTarget;
  std::string question_;
  OnePress onePress_;
  engine::tween::Tween handTween;
  bool IsAlpha = false;
};

}  // namespace Zentaly::Games::Questions
