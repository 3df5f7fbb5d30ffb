#pragma once

#include <array>
#include <string>
#include <vector>

#include "games/sorting/common/feeding_game.h"

namespace engine {
class TextMesh;
}

namespace Zentaly::Games::Sorting {

// A girl and three different fruits; the prompt "Feed her the <fruit>" is written and
// spoken, and the child gives her that fruit. No fruit is asked twice in a game.
class EatingWithCharacter : public FeedingGame {
 public:
  static constexpr const char* Instruction = "Instructions/feed her_Nubo";

  // Template fields.
  engine::Handle<engine::TextMesh> textField;

  bool IsRight(engine::Object& character, engine::Object& option) const override;
  const std::string& question() const { return SelectedQuestion; }

 protected:
  void RequestPictures() override;
  void initializeGame() override;
  bool setQuestion() override;
  void ShowCloud() override;
  void PlayInstruction() override;
  void PlayObjectSound(engine::Object& option) override;
  int RightDropsPerLevel() const override { return 1; }
  bool DragsAgainAfterRight() const override { return false; }
  void BeforeSwitch() override;
  engine::Handle<engine::Object> HintOption() const override;
  engine::Handle<engine::Object> HintCharacter(engine::Object& option) const override;

 private:
  // The first pictures of the shuffled set that show different fruits, one per option.
  std::vector<SpriteRef> Shown() const;
  void ChooseQuestion();
  void setOptionSprites();
  void objectSound();

  std::array<std::string, 2> questions = {"fruits", "vegetables"};
  std::string SelectedQuestion;
  std::vector<std::string> questionOccured;
};

}  // namespace Zentaly::Games::Sorting
