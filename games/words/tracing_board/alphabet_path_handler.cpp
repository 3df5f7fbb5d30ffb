/*
 * Runs one letter from its first stroke to its replacement. Each finished stroke calls
 * pathComplete, which shows the next one; after the last, Complete swaps the faded picture for the
 * coloured one and speaks the name, FinishAnimation punches and stars it, and RepeatAlphabet hands
 * the letter back to the board. These closing steps are chained by delays, so their order comes
 * from the timers and the tween's completion.
 */
#include "games/words/tracing_board/alphabet_path_handler.h"

#include "core/audio/audio_handler.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "games/words/tracing_board/alphabet_setup.h"

namespace Zentaly::Games::Words {

namespace tween = engine::tween;

void AlphabetPathHandler::Awake() { instance_ = engine::Handle<AlphabetPathHandler>(this); }

void AlphabetPathHandler::OnDestroy() {
  // The board places a new copy before it destroys the old one, so instance_ may already point to
  // the new letter and must then stay.
  if (instance_.Get() == this) instance_ = {};
}

void AlphabetPathHandler::Start() { EnablePath(currentCount_); }

std::string AlphabetPathHandler::LetterName() const {
  // "Number_7(Clone)" becomes "Number_7"; a name without the suffix stays whole.
  std::string name = object().name();
  const std::string clone = "(Clone)";
  if (name.size() >= clone.size() && name.compare(name.size() - clone.size(), clone.size(), clone) == 0)
    name.erase(name.size() - clone.size());
  return name;
}

void AlphabetPathHandler::EnablePath(int index) {
  for (auto& path : paths)
    if (path) path->SetActive(false);
  if (index >= 0 && index < static_cast<int>(paths.size()) && paths[index]) paths[index]->SetActive(true);
}

void AlphabetPathHandler::pathComplete() {
  // With 3 strokes the first two calls give 1 and 2 and show paths[1] and paths[2]; the third
  // gives 3 and starts Complete.
  ++currentCount_;
  if (currentCount_ < static_cast<int>(paths.size())) {
    EnablePath(currentCount_);
    return;
  }
  StartRoutine(Complete());
}

engine::Routine AlphabetPathHandler::Complete() {
  co_await engine::Wait(ColourDelay);
  if (frontObj) frontObj->SetActive(false);
  if (originalSprite) {
    if (auto* r = originalSprite->GetComponent<engine::SpriteRenderer>()) r->color = alphabetColor;
    originalSprite->SetActive(true);
  }
  Invoke("FinishAnimation", FinishDelay, &AlphabetPathHandler::FinishAnimation);
  // Digits are named "Number_<n>", which the letter call cannot read: they say their number.
  std::string name = LetterName();
  if (name.rfind("Number_", 0) == 0) {
    if (auto* audio = AudioHandler::Instance()) audio->PlayNumberSoundByImageName(name);
  } else {
    AudioHandler::PlayLetterSoundByImageName(name);
  }
}

void AlphabetPathHandler::FinishAnimation() {
  tween::PunchScale(*this, engine::Handle<engine::Object>(&object()), {0.1f, 0.1f, 0.1f}, 0.5f, 2, 1.0f)
      .OnComplete([this] {
        if (originalSprite) spawnStar.Instantiate(std::nullopt, originalSprite.Get());
        Invoke("RepeatAlphabet", RepeatDelay, &AlphabetPathHandler::RepeatAlphabet);
      });
}

void AlphabetPathHandler::RepeatAlphabet() {
  if (AlphabetSetup* board = AlphabetSetup::Instance())
    board->RepeatAlphabet(*this);
  else
    engine::Destroy(&object());
}

}  // namespace Zentaly::Games::Words
