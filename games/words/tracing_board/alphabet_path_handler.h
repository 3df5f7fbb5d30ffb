#pragma once

#include <vector>

#include "core/catalogue/prefab.h"
#include "engine/core/engine.h"
#include "engine/core/routine.h"

namespace Zentaly::Games::Words {

// One letter (or digit) of the tracing board: its strokes shown one at a time in writing
// order; when the last is traced the letter is coloured, spoken and starred, and 3.5 s
// later the board replaces it with a new copy of itself or the next letter.
class AlphabetPathHandler : public engine::Component {
 public:
  static constexpr float ColourDelay = 0.5f;
  static constexpr float FinishDelay = 0.5f;
  static constexpr float RepeatDelay = 2.0f;
  static AlphabetPathHandler* Instance() { return instance_.Get(); }

  // Template fields.
  std::vector<engine::Handle<engine::Object>> paths;
  Prefab spawnStar;
  engine::Handle<engine::Object> originalSprite;
  engine::Handle<engine::Object> frontObj;
  // Set by the board when it places the letter.
  engine::Color alphabetColor = engine::Color::White();
  int alphabetNum = 0;

  void pathComplete();
  int currentCount() const { return currentCount_; }
  // The picture name the letter is made from ("Capital_Letters_3", "Number_7").
  std::string LetterName() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void EnablePath(int index);
  engine::Routine Complete();
  void FinishAnimation();
  void RepeatAlphabet();

  int currentCount_ = 0;
  static inline engine::Handle<AlphabetPathHandler> instance_;
};

}  // namespace Zentaly::Games::Words
