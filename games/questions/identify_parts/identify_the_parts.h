#pragma once

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/routine.h"
#include "engine/render/text_mesh.h"
#include "engine/tween/tween.h"

namespace Zentaly::Games::Questions {

// A picture made of tappable parts, each a child named by its word; the child is asked for
// the parts one after another ("Find the nose") and taps each. Four pictures, drawn at
// random from the template's, make a game. A tap on any part but the asked one does nothing.
// The two components below differ only in how a picture and the question come and go, and
// in the parts they never ask.
class IdentifyThePartsGame : public engine::Component {
 public:
  static constexpr int GameRepeatCount = 4;
  static constexpr float Duration = 0.5f;
  static constexpr float FirstWait = 1.0f;
  static constexpr float WordDelay = 1.5f;
  static constexpr float OpenDelay = 1.0f;
  static constexpr float PartGoneWait = 2.0f;
  static constexpr float PictureDoneWait = 1.0f;
  static constexpr float NextPictureWait = 2.0f;
  static constexpr float EndDelay = 5.0f;
  static constexpr float QuestionInY = 0.0f;
  static constexpr float QuestionOutY = 10.0f;

  // Template fields.
  std::vector<engine::Handle<engine::Object>> sets;
  engine::Handle<engine::TextMesh> question;

  // What the child sees, for the end-to-end tests.
  engine::Object* picture() const { return picture_.Get(); }
  const std::string& currentPart() const { return currentPart_; }
  // The asked part, once the question is spoken and touch is open.
  engine::Object* asked() const { return open_ ? part_.Get() : nullptr; }
  int counter() const { return _counter; }
  int pictures() const { return pictures_; }

 protected:
  void Start() override;
  virtual const std::vector<std::string>& BlackListed() const = 0;
  virtual void HideAll() = 0;
  virtual engine::tween::Tween Show(engine::Object& picture) = 0;
  virtual engine::tween::Tween Hide(engine::Object& picture) = 0;
  virtual engine::tween::Tween QuestionIn() = 0;
  virtual engine::tween::Tween QuestionOut() = 0;

 private:
  engine::Routine StartGame();
  void CheckTap(engine::Object& part);
  static void BlockTouch(bool status);
  void Leave();

  int _counter = 0;
  int pictures_ = 0;
  engine::Handle<engine::Object> picture_, part_;
  std::string currentPart_;
  bool done_ = false, open_ = false;
};

// Pictures that grow in on a coloured background; the question label drops in by itself.
class IdentifyThePartsHandler : public IdentifyThePartsGame {
 public:
  engine::Color bgColor = engine::Color::White();
  static const std::vector<std::string>& SkipList();

 protected:
  void Start() override;
  const std::vector<std::string>& BlackListed() const override { return SkipList(); }
  void HideAll() override;
  engine::tween::Tween Show(engine::Object& picture) override;
  engine::tween::Tween Hide(engine::Object& picture) override;
  engine::tween::Tween QuestionIn() override;
  engine::tween::Tween QuestionOut() override;
};

// Pictures that fade in over the template's own background; the question rides a panel.
class IdentifyTheParts2Handler : public IdentifyThePartsGame {
 public:
  engine::Handle<engine::Object> questionPanelRect;
  static const std::vector<std::string>& SkipList();

 protected:
  const std::vector<std::string>& BlackListed() const override { return SkipList(); }
  void HideAll() override;
  engine::tween::Tween Show(engine::Object& picture) override;
  engine::tween::Tween Hide(engine::Object& picture) override;
  engine::tween::Tween QuestionIn() override;
  engine::tween::Tween QuestionOut() override;

 private:
  engine::Color _alpha{1, 1, 1, 0};
};

}  // namespace Zentaly::Games::Questions
