#pragma once

#include <string>
#include <vector>

#include "core/catalogue/prefab.h"
#include "engine/core/engine.h"
#include "games/words/tracing_board/alphabet_data.h"

namespace Zentaly::Games::Words {

class AlphabetButton;
class AlphabetPathHandler;

// The tracing board of capital letters, small letters or digits: a bar of letter buttons
// slides up, the first letter waits on the board; three finished traces of a letter move
// the board to the next one (the last wraps to the first), a bar button switches at once.
// The board has no end: the child leaves by the back button.
class AlphabetSetup : public engine::Component {
 public:
  static constexpr float BarSeconds = 1.2f;
  static constexpr int TracesPerLetter = 3;
  static constexpr const char* InstructionSound = "Instructions/trace the letter_Nubo";
  static AlphabetSetup* Instance() { return instance_.Get(); }

  // Template fields.
  engine::Handle<engine::Object> canvas;  // the letter bar
  engine::Handle<engine::Object> CurrentAlphabetParent;
  AlphabetScriptable alphabetScriptable;

  std::string Gametype;

  const std::vector<Prefab>& TemplatesOf(const std::string& gameType) const;
  void OnButtonPress(AlphabetButton& button);
  void RepeatAlphabet(AlphabetPathHandler& letter);

  // What the child sees, for the end-to-end tests.
  AlphabetPathHandler* currentLetter() const;
  int tracedAlphabetCount() const { return tracedAlphabetCount_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void PlaceFirstLetter();
  engine::Object* Place(int index, engine::Color color, bool colorSet);
  void Leave();

  std::vector<Prefab> alphabetTemplateList;
  engine::Handle<engine::Object> CurrentActiveAlphabet;
  int tracedAlphabetCount_ = 0;
  static inline engine::Handle<AlphabetSetup> instance_;
};

}  // namespace Zentaly::Games::Words
