/*
 * Runs the shade ordering game on top of the shared row class. Start prepares the hand and the
 * row, then requests the levels; OnComplete keeps the levels whose pictures all arrived and
 * schedules StartGame. StartGame fills the slots and the panel, and each drop is then judged by
 * the shade name that slot and option carry. When the last gap of a row is filled, StartNextLevel
 * sends the row out and either schedules StartGame again or plays the victory and ends the game.
 */
#include "games/patterns/seriation_color/seriation_color.h"

#include <algorithm>
#include <cmath>

#include "core/audio/audio_handler.h"
#include "core/game_host/game_counter.h"
#include "core/game_host/game_loader.h"
#include "core/tutorial/shuffle_handler.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "games/patterns/common/pattern_hand.h"
#include "games/patterns/seriation_color/item_color.h"

namespace Zentaly::Games::Seriation::ColorShading {

namespace tween = engine::tween;
using MainApp::GamePlay::GameLoader;

namespace {
constexpr float FirstLevelDelay = 0.5f;
constexpr float DragScale = 1.0f;
constexpr float NextLevelDelay = 0.5f;
constexpr float ExitDelay = 1.0f;
constexpr float StartDelay = 2.0f;
constexpr float FinishDelay = 1.0f;
constexpr int Shades = GameDataHandler::SetSize;
constexpr int Choices = 4;  // option children the panel holds
// The first option's x for one, two or three gaps.
constexpr float startPoint[] = {0, -2.18f, -5.06f};

engine::SpriteRenderer* Renderer(engine::Object& obj) { return obj.GetComponent<engine::SpriteRenderer>(); }
std::string Shade(engine::Object& obj) {
  auto* item = obj.GetComponent<ItemColor>();
  // An object without an ItemColor yields an empty name, which OnDragComplete refuses to match.
  return item ? item->GetText() : std::string();
}
}  // namespace

void SeriationColor::Start() {
  Patterns::PrepareHand(tutorialHand, 0.3f);
  GameCounter::Init(GAME_REPETITION);
  if (!CollectRow(Shades, Shades, Choices)) return;
  PrepareRow(screenHeight_ - 6, false);
  LoadGameSprites();
}

void SeriationColor::LoadGameSprites() {
  GameDataHandler* data = GameDataHandler::Instance();
  // Without a handler there are no levels to play, so the game ends here instead of waiting for a
  // callback.
  if (!data) {
    engine::log::Error("SeriationColor: no level generator");
    EndGame();
    return;
  }
  data->GenerateGameData(GAME_REPETITION, Bind(&SeriationColor::OnComplete));
}

void SeriationColor::OnComplete(std::vector<GameData> records, std::vector<SpriteRef> sprites) {
  auto named = [&sprites](const std::string& name) -> SpriteRef {
    // Pictures are looked up by name, not by position, so the result does not depend on the order
    // they arrive in. A missing one comes back as null and is caught by the check below.
    for (const auto& s : sprites)
      if (s && s->name == name) return s;
    return nullptr;
  };
  for (const auto& record : records) {
    Level level;
    for (const auto& shade : record.SetSprites) level.shades.push_back(named(shade));
    level.outline = named(record.OutlineSprite);
    // The shade names are what a drop is judged by: a level short of a picture is left out,
    // and the game plays the levels that arrived whole.
    if (level.outline && level.shades.size() == static_cast<size_t>(Shades) &&
        std::none_of(level.shades.begin(), level.shades.end(), [](const SpriteRef& s) { return !s; }))
      levels_.push_back(std::move(level));
    else
      engine::log::Error("SeriationColor: pictures missing for the level of " + record.OutlineSprite);
  }
  if (levels_.empty()) {
    EndGame();
    return;
  }
  // Start set the counter for the full number of levels. It is set again to those that can be
  // played, so that with three of four left the victory follows the third row.
  GameCounter::Init(static_cast<int>(levels_.size()));
  Invoke("StartGame", FirstLevelDelay, &SeriationColor::StartGame);
}

const char* SeriationColor::Instruction() const { return "Instructions/complete the pattern_Nubo"; }

void SeriationColor::StartGame() {
  rightCount = 0;
  SetObjImgs();
  SetPanelImgs();
  DropSlotsIn(false);
}

void SeriationColor::SetObjImgs() {
  // The index is clamped to the last level; levels_ cannot be empty here, because OnComplete ends
  // the game in that case.
  const Level& level = levels_[std::min<size_t>(GameCounter::counter, levels_.size() - 1)];
  outline_ = level.outline;
  levelOptions_.clear();
  // After the shuffle the first noOfAnswer indices are the gaps. With 2, 0, 3, 1 the slots 2 and 0
  // become outlines, and the hint points at slot 2; taking the front index means the hint's target
  // is a gap.
  ShuffleHandler::Shuffle(slotIndices_);
  hintTarget_ = slots_[slotIndices_.front()];
  for (int i = 0; i < Slots(); ++i) {
    engine::Object& slot = *slots_[i];
    const bool gap = std::find(slotIndices_.begin(), slotIndices_.begin() + noOfAnswer, i) !=
                     slotIndices_.begin() + noOfAnswer;
    // A gap carries its shade name too, since a drop is compared with that name. Only its picture
    // marks it as open.
    if (auto* item = slot.GetComponent<ItemColor>()) item->SetText(level.shades[i]->name);
    if (auto* r = Renderer(slot)) r->sprite = gap ? level.outline : level.shades[i];
    if (gap) levelOptions_.push_back(level.shades[i]);
  }
}

void SeriationColor::SetPanelImgs() {
  ShuffleHandler::Shuffle(levelOptions_);
  for (auto& option : options_) option->SetActive(false);
  const float start = startPoint[noOfAnswer - 1];
  // An even count straddles the centre, so its step is twice the start's distance: two gaps give
  // -2.18 and 2.18. An odd count has one option on the centre: three would give -5.06, 0 and 5.06.
  const float step = (noOfAnswer % 2 ? 1 : 2) * std::abs(start);
  for (int j = 0; j < noOfAnswer && j < static_cast<int>(options_.size()); ++j) {
    engine::Object& option = *options_[j];
    option.SetActive(true);
    option.transform().SetLocalPosition({start + step * j, 0, 0});
    if (auto* r = Renderer(option)) r->sprite = levelOptions_[j];
    if (auto* item = option.GetComponent<ItemColor>()) item->SetText(levelOptions_[j]->name);
  }
}

void SeriationColor::CheckAnsForTut() {
  if (!hintTarget_) return;
  const std::string want = Shade(*hintTarget_);
  for (auto& option : options_)
    if (option->activeSelf() && Shade(*option) == want) {
      Tutorial(option->transform().position(), hintTarget_->transform().position());
      return;
    }
}

void SeriationColor::Raise(engine::Object& option, int by) {
  if (auto* r = Renderer(option)) r->SetSortingOrder(r->sortingOrder() + by);
}

void SeriationColor::OnDragStart(engine::Object& option, engine::Vec3) {
  startpos = option.transform().localPosition();
  dragstate = true;
  option.transform().SetLocalScale({DragScale, DragScale, DragScale});
  Raise(option, DragRaise);
}

void SeriationColor::OnDragComplete(engine::Object& option, engine::Vec3) {
  dragstate = false;
  const std::string shade = Shade(option);
  // Every touched slot is tried: the outline of this shade takes it wherever it lies.
  engine::Object* right = TouchedSlot(option, [&](engine::Object& slot) {
    // A slot that shows a shade no longer has the outline picture, so a filled slot cannot take a
    // second option.
    return !shade.empty() && Shade(slot) == shade && Renderer(slot) && Renderer(slot)->sprite == outline_;
  });
  if (right) {
    KillTweens();
    if (auto* audio = AudioHandler::Instance()) audio->PlayRandomCorrectSound();
    DoRightAnim(*right, option);
    return;
  }
  // No open gap wanted this shade, so a second search without a condition tells a wrong answer
  // from a miss. A drop on any slot gets the wrong animation, while one beside the row just goes
  // back.
  const bool touched = TouchedSlot(option) != nullptr;
  ToggleCollider(false);
  if (!touched)
    MoveToPosition(option);
  else
    DoWrongAnimation(option, true);
}

void SeriationColor::DoRightAnim(engine::Object& slot, engine::Object& option) {
  // The slot takes the option's picture before the option is stowed, and with that it stops
  // counting as a gap.
  if (auto* r = Renderer(slot); r && Renderer(option)) r->sprite = Renderer(option)->sprite;
  tween::PunchScale(*this, slot.handle(), {0.2f, 0.2f, 0.2f}, 0.5f, 10, 1);
  ++rightCount;
  StowOption(option);
  if (rightCount == noOfAnswer) {
    // Colliders go off at once, so nothing can be dragged during the pause before the next level.
    ToggleCollider(false);
    Invoke("StartNextLevel", NextLevelDelay, &SeriationColor::StartNextLevel);
  }
}

void SeriationColor::StartNextLevel() {
  const bool complete = GameCounter::IsGameComplete(false);
  // Both delays count from here: the row leaves after 1 second and the next one is set up after 2,
  // which keeps the new pictures off the old row while it is still in view.
  Invoke("ExitObjects", ExitDelay, &SeriationColor::ExitObjects);
  if (!complete) {
    Invoke("StartGame", StartDelay, &SeriationColor::StartGame);
    return;
  }
  Invoke("GameFinish", FinishDelay, &SeriationColor::GameFinish);
  if (GameLoader* host = GameLoader::Instance()) host->PlayVictoryConfetti();
  Invoke("EndGame", EndGameDelay, &SeriationColor::EndGame);
}

void SeriationColor::GameFinish() {
  if (auto* audio = AudioHandler::Instance()) audio->PlayRandomCompletionSound();
}

}  // namespace Zentaly::Games::Seriation::ColorShading
