/*
 * Plays a bead-copying game level by level: Start measures the template once, then initializeGame
 * builds each level and timed calls bring it on screen. SetQuestion turns a pattern string into
 * column counts and draws one sprite per bead; SetSprites gives these to model and copy before
 * setOptionSprite hands them out as options. What remains in SelectedSprites is the queue from
 * which ObjectPlaced refills slots. AllVisibelImages counts the beads still to be dropped.
 */
#include "games/patterns/counted_beads/bead_pattern2.h"

#include <algorithm>
#include <numeric>

#include "core/audio/audio_handler.h"
#include "core/game_host/game_loader.h"
#include "core/tutorial/shuffle_handler.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tweens.h"
#include "games/patterns/common/bead_art.h"

namespace Zentaly::Games::Patterns {

namespace tween = engine::tween;
using MainApp::GamePlay::GameLoader;

namespace {
constexpr int TableSide = 4;
constexpr float BgFadeTime = 1.0f;
constexpr float SpritesDelay = 1.0f;
constexpr float InstructionDelay = 1.25f;
constexpr float ZoomInTime = 1.0f;
constexpr float FlightTime = 0.15f;
constexpr float RefillTime = 0.25f;
constexpr float ZoomOutDelay = 0.5f;
constexpr float ZoomOutTime = 0.5f;
constexpr float NextLevelDelay = 1.2f;
const char* const Instruction = "Instructions/copy the pattern_Nubo";
// The order is that of the columns in AllPatternImages: a word's index here is used as its column
// there.
const char* const ShapeWords[TableSide] = {"circle", "hexagon", "sphere", "square"};

std::vector<engine::Handle<engine::Object>> Children(const engine::Object* parent) {
  std::vector<engine::Handle<engine::Object>> out;
  for (int i = 0; parent && i < parent->childCount(); ++i) out.emplace_back(parent->GetChild(i));
  return out;
}

void SetAlpha(const engine::Handle<engine::Object>& obj, float alpha) {
  if (auto* r = obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr) r->color.a = alpha;
}
}  // namespace

void BeadPattern2::Start() {
  PrepareHand(0.3f);
  ShuffleHandler::Shuffle(AllShapes);
  ShuffleHandler::Shuffle(PatternType);
  if (!ActivateLevel()) return;
  initializeGame();
}

// One-time setup, run after the shuffles in Start so that the first Levels entries of PatternType
// are a random choice. A template that fails the check ends the game and returns false, and Start
// then skips initializeGame.
bool BeadPattern2::ActivateLevel() {
  SelectedPatternType.assign(PatternType.begin(), PatternType.begin() + Levels);
  CollectOptions();
  for (auto& column : Children(TargetTray.Get())) {
    TargetSetArray.push_back(Children(column.Get()));
    for (auto& bead : TargetSetArray.back()) targetTrayArray_.push_back(bead);
  }
  for (auto& column : Children(DisplayTray.Get())) {
    DisplaySetArray.push_back(Children(column.Get()));
    for (auto& bead : DisplaySetArray.back()) displayTrayArray_.push_back(bead);
  }
  DisplayBgArray = Children(DisplayBgTray.Get());
  TargetBgArray = Children(TargetBgTray.Get());
  // Every pattern counts up to four beads in each of four columns, drawn from the table.
  bool usable = AllPatternImages.size() >= TableSide * TableSide && !AllShapes.empty() &&
                !optionTrayArray_.empty() && DisplaySetArray.size() >= Columns &&
                TargetSetArray.size() >= Columns;
  for (int i = 0; usable && i < Columns; ++i)
    usable = DisplaySetArray[i].size() >= TableSide && TargetSetArray[i].size() >= TableSide;
  if (!usable) {
    engine::log::Error("Bead game: template without its beads");
    endGame();
    return false;
  }
  // Read here while the beads still have their template sizes; later the zooms scale them to zero
  // and back to these values.
  DisplayScale = displayTrayArray_.front()->transform().localScale();
  TargetScale = targetTrayArray_.front()->transform().localScale();
  OptionScale = optionTrayArray_.front()->transform().localScale();
  return true;
}

void BeadPattern2::initializeGame() {
  ResetGame();
  SetQuestion();
  SetAlphaToMax();
}

void BeadPattern2::ResetGame() {
  for (auto& option : optionTrayArray_) Show(option, false);
  for (auto& bead : displayTrayArray_) Show(bead, false);
  for (auto& bead : targetTrayArray_) Show(bead, false);
  const SpriteRef shape = AllShapes[ActivityCounter_ % AllShapes.size()];
  for (auto* list : {&DisplayBgArray, &TargetBgArray})
    for (auto& bg : *list)
      if (auto* r = Renderer(bg)) r->sprite = shape;
}

void BeadPattern2::SetQuestion() {
  const std::string& pattern = SelectedPatternType[ActivityCounter_];
  engine::log::Info("TempTypeTempType   " + pattern);
  RandomNumbers.clear();
  // Splits at each '#'. After the last number min turns npos into the string's length, so start
  // lands one past it and the loop ends. "2#3#3#4" gives 2, 3, 3, 4 and a total of 12. The clamp
  // keeps a count within the four places of a column.
  for (size_t start = 0; start <= pattern.size();) {
    size_t end = std::min(pattern.find('#', start), pattern.size());
    RandomNumbers.push_back(std::clamp(std::atoi(pattern.substr(start, end - start).c_str()), 0, TableSide));
    start = end + 1;
  }
  RandomNumbers.resize(Columns, 0);
  AllVisibelImages = std::accumulate(RandomNumbers.begin(), RandomNumbers.end(), 0);
  engine::log::Info("AllVisibelImages = " + std::to_string(AllVisibelImages));

  const std::string shape = AllShapes[ActivityCounter_ % AllShapes.size()]
                                ? AllShapes[ActivityCounter_ % AllShapes.size()]->name
                                : std::string();
  const auto* word = std::find(std::begin(ShapeWords), std::end(ShapeWords), shape);
  const int column = word != std::end(ShapeWords) ? static_cast<int>(word - std::begin(ShapeWords))
                                                  : engine::Random::Range(0, TableSide);
  SelectedSprites.clear();
  // Only the row is drawn again for each bead, so a level keeps one shape and varies the colour.
  // With column 1 and row 2 the entry is 1 + 4 * 2 = 9.
  for (int i = 0; i < AllVisibelImages; ++i)
    SelectedSprites.push_back(AllPatternImages[column + TableSide * engine::Random::Range(0, TableSide)]);
  Invoke("SetSprites", SpritesDelay, &BeadPattern2::SetSprites);
  Invoke("PlayInstruction", InstructionDelay, &BeadPattern2::PlayInstruction);
}

void BeadPattern2::SetAlphaToMax() {
  for (auto* list : {&DisplayBgArray, &TargetBgArray})
    for (auto& bg : *list) {
      SetAlpha(bg, 0);
      FadeTo(bg, 1, BgFadeTime);
    }
}

// Shows as many beads from the start of each column as its count says and gives model and copy the
// same sprite, which CheckIfMatched later compares. This must precede setOptionSprite, because
// that call removes sprites from the list.
void BeadPattern2::SetSprites() {
  size_t next = 0;
  for (int i = 0; i < Columns; ++i)
    for (int k = 0; k < RandomNumbers[i]; ++k) {
      Show(DisplaySetArray[i][k], true);
      Show(TargetSetArray[i][k], true);
      if (auto* r = Renderer(DisplaySetArray[i][k])) r->sprite = SelectedSprites[next];
      if (auto* r = Renderer(TargetSetArray[i][k])) r->sprite = SelectedSprites[next];
      ++next;
    }
  for (auto& option : optionTrayArray_) Show(option, true);
  setOptionSprite();
  ZoomInSprite();
}

void BeadPattern2::setOptionSprite() {
  engine::log::Info("setOptionSprite");
  for (auto& option : optionTrayArray_) {
    // Fewer beads than slots: the slot has nothing to offer this level.
    if (SelectedSprites.empty()) {
      Show(option, false);
      continue;
    }
    // Each slot takes the front sprite out of the list, so after the loop only the hidden queue is
    // left to shuffle. A total of 10 over four slots would leave six queued.
    if (auto* r = Renderer(option)) r->sprite = SelectedSprites.front();
    SelectedSprites.erase(SelectedSprites.begin());
    option->transform().SetLocalScale({0, 0, 0});
    tween::Scale(*this, option, OptionScale, ZoomInTime);
  }
  ShuffleHandler::Shuffle(SelectedSprites);
}

void BeadPattern2::ZoomInSprite() {
  for (auto& bead : displayTrayArray_) {
    bead->transform().SetLocalScale({0, 0, 0});
    tween::Scale(*this, bead, DisplayScale, ZoomInTime);
  }
  // The copy gets its full size at once but stays invisible; alpha 0 marks a free place for
  // CheckIfMatched. Setting the scale also undoes the shrinking to zero at the end of the previous
  // level.
  for (auto& bead : targetTrayArray_) {
    bead->transform().SetLocalScale(DisplayScale);
    if (auto* r = Renderer(bead)) r->color = {1, 1, 1, 0};
  }
}

void BeadPattern2::PlayInstruction() {
  if (auto* audio = AudioHandler::Instance()) audio->PlaySound(Instruction);
  if (ActivityCounter_ == 0) checkAnsForTut();
}

engine::Vec3 BeadPattern2::DragScale(const engine::Object&) const { return TargetScale; }

// Takes the first place that touches the bead, has the same sprite and still has alpha 0, so equal
// beads may go to any of their places. Without one the bead is sent back and the count stays as it
// was.
void BeadPattern2::CheckIfMatched(engine::Object& obj, engine::Vec3) {
  auto* bead = obj.GetComponent<engine::Collider2D>();
  auto* beadRenderer = obj.GetComponent<engine::SpriteRenderer>();
  engine::Handle<engine::Object> target;
  for (auto& place : targetTrayArray_) {
    auto* box = place->GetComponent<engine::BoxCollider2D>();
    auto* r = Renderer(place);
    if (box && bead && r && beadRenderer && box->IsTouching(*bead) && r->sprite == beadRenderer->sprite &&
        r->color.a == 0) {
      target = place;
      break;
    }
  }
  if (!target) {
    if (auto* audio = AudioHandler::Instance()) audio->PlayRandomWrongSound();
    BackToPosition();
    return;
  }
  --AllVisibelImages;
  if (auto* audio = AudioHandler::Instance()) audio->PlayObjSound(ColourWord(SpriteName(obj.handle())));
  Fly(obj, target, FlightTime, [this](const Flight& flight) { ObjectPlaced(flight); });
}

// Runs at the end of a flight, with the count already lowered at the drop. While beads remain, the
// dragged option object itself returns as the refilled slot, with the next queued sprite growing
// from zero.
void BeadPattern2::ObjectPlaced(const Flight& flight) {
  if (!flight.piece || !flight.target) return;
  Land(flight);
  if (AllVisibelImages > 0) {
    // Once the queue is empty a freed slot stays empty until the next level.
    if (!SelectedSprites.empty()) {
      Show(flight.piece, true);
      if (auto* r = Renderer(flight.piece)) r->sprite = SelectedSprites.front();
      SelectedSprites.erase(SelectedSprites.begin());
      flight.piece->transform().SetLocalScale({0, 0, 0});
      tween::Scale(*this, flight.piece, OptionScale, RefillTime);
    }
    return;
  }
  if (auto* audio = AudioHandler::Instance()) audio->PlayRandomCorrectSound();
  SwitchActivity();
}

void BeadPattern2::SwitchActivity() {
  if (!LevelDone(ActivityCounter_, EndGameDelay)) return;
  // The shrinking starts after 0.5 s and lasts 0.5 s, so it is over at 1.0 s, before the next
  // level is built at 1.2 s.
  Invoke("ZoomOutSprite", ZoomOutDelay, &BeadPattern2::ZoomOutSprite);
  Invoke("initializeGame", NextLevelDelay, &BeadPattern2::initializeGame);
}

void BeadPattern2::ZoomOutSprite() {
  for (auto* list : {&displayTrayArray_, &targetTrayArray_})
    for (auto& bead : *list) tween::Scale(*this, bead, {0, 0, 0}, ZoomOutTime);
  for (auto* list : {&DisplayBgArray, &TargetBgArray})
    for (auto& bg : *list) FadeTo(bg, 0, ZoomOutTime);
}

}  // namespace Zentaly::Games::Patterns
