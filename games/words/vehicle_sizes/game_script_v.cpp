/*
 * Runs a size-matching game as a chain of timed steps. Start collects the pieces and loads the
 * pictures one after another, each answer asking for the next; then every level grows the three
 * targets, lets two copies rise and waits for drops. Scale is the shared key: a copy takes the
 * local scale of its target, and that equality decides whether a drop is right. Two right drops
 * shrink the pieces and lead to the next level or the end. The delays between steps rely on the
 * tween lengths, so change them together.
 */
#include "games/words/vehicle_sizes/game_script_v.h"

#include <cmath>

#include "core/audio/audio_handler.h"
#include "core/game_host/game_loader.h"
#include "core/touch/drag_drop_handler.h"
#include "core/tutorial/shuffle_handler.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tweens.h"
#include "games/words/common/adjective_pieces.h"

namespace Zentaly::Games::Words {

using MainApp::GamePlay::GameLoader;
namespace tween = engine::tween;

namespace {

AudioHandler* Audio() { return AudioHandler::Instance(); }

// The picture sits two levels below the hand, as the first child of its first child.
engine::Object* HandSprite(engine::Object* hand) {
  return hand && hand->GetChild(0) ? hand->GetChild(0)->GetChild(0) : nullptr;
}

// z is left out. The target scales lie at least 0.4 apart, so the tolerance cannot mix up two
// sizes.
bool SameScale(engine::Vec3 a, engine::Vec3 b) { return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f; }

}  // namespace

// LoadNext indexes a shuffled copy of this list up to gameLevels - 1 without a bounds check, so it
// needs at least that many entries.
const std::vector<std::vector<std::string>>& GameScriptV::Vehicles() {
  static const std::vector<std::vector<std::string>> list = {
      {"vehicles$land_car_2_red_#_ride"},         {"vehicles$land_car_1_orange_#_ride"},
      {"vehicles$land_bus_1_red_#_ride"},         {"vehicles$land_bus_2_yellow_#_ride"},
      {"vehicles$land_train_2_#_#_ride"},         {"vehicles$land_motorcycle_1_blue_#_ride"},
      {"vehicles$land_motorcycle_2_red_#_ride"},  {"vehicles$land_motorcycle_3_#_#_ride"},
      {"vehicles$land_motorcycle_5_#_#_ride"},    {"vehicles$land_motorcycle_4_#_#_ride"},
      {"vehicles$land_bicycle_1_#_#_ride"},       {"vehicles$land_bicycle_2_#_#_ride"},
      {"vehicles$land_bicycle_3_#_#_ride"},       {"vehicles$land_truck_1_#_#_ride"},
      {"vehicles$land_fire-truck_1_red_#_ride"},  {"vehicles$land_car_3_#_#_ride"},
      {"vehicles$air_plane_2_#_#_fly"},           {"vehicles$air_plane_3_#_#_fly"},
      {"vehicles$air_plane_1_blue_#_fly"},        {"vehicles$air_helicopter_1_red_#_fly"},
      {"vehicles$air_rocket_2_#_#_fly"},          {"vehicles$air_rocket_3_#_#_fly"},
      {"vehicles$water_ship_1_blue_#_ride"},      {"vehicles$water_submarine_1_#_#_ride"},
      {"vehicles$air_helicopter_1_#_#_fly"}};
  return list;
}

// The qualifier picks the free function; a bare Touchable would call this method again without
// end.
bool GameScriptV::Touchable(const engine::Object& o) const { return Words::Touchable(o); }

// The pairing is stored nowhere else, so the answer holds only from OptionMoveIn, which sets the
// copy's scale, until the pieces change scale again.
engine::Object* GameScriptV::TargetOf(const engine::Object& option) const {
  for (auto& t : AllItems)
    if (t && SameScale(t->transform().localScale(), option.transform().localScale())) return t.Get();
  return nullptr;
}

void GameScriptV::Start() {
  levelCount = 0;
  if (engine::Object* hand = TutorialHand.Get()) {
    hand->transform().SetLocalScale({HandScale, HandScale, HandScale});
    if (auto* r = RendererOf(HandSprite(hand))) {
      // Invisible until Tutorial paints it white.
      r->color = {1, 1, 1, 0};
      r->SetSortingOrder(100);
    }
  }
  if (Items)
    for (engine::Object* t : Items->children()) AllItems.emplace_back(t);
  if (Options)
    for (engine::Object* o : Options->children()) {
      AllOptions.emplace_back(o);
      if (auto* touch = o->GetComponent<DragDropHandler>()) {
        touch->OnDrag.Add(*this, &GameScriptV::CheckDrag);
        touch->OnCompleteDrag.Add(*this, &GameScriptV::CheckAns);
      }
    }
  // Runs parallel to AllOptions: moves_[i] is the rise of copy i, which CheckDrag may have to
  // stop.
  moves_.resize(AllOptions.size());
  vehicle = Vehicles();
  ShuffleHandler::Shuffle(vehicle);
  auto& provider = CommonData::DataProvider::GetInstance();
  // A vehicle that does not load is a level that did not arrive.
  provider.onLoadFailed = BindFn([this](const std::string& error) {
    engine::log::Error("Vehicle sizes: " + error);
    // An empty answer still advances the count and asks for the next picture; without it the
    // loading chain would stop here.
    OnLoaded({});
  });
  LoadNext();
}

void GameScriptV::LoadNext() {
  if (spritesLoop >= gameLevels) {
    // The handler belongs to this game's requests, so it is taken off the provider once the last
    // one is answered.
    CommonData::DataProvider::GetInstance().onLoadFailed = nullptr;
    spritesLoop = 0;
    if (localGameImageSets.empty()) {
      engine::log::Error("Vehicle sizes: no pictures");
      Leave();
      return;
    }
    InitializeGame();
    return;
  }
  std::vector<std::string> names = vehicle[spritesLoop];
  CommonData::DataProvider::GetInstance().GetImagesByName(names, 1, 1, Bind(&GameScriptV::OnLoaded), IMG_PAth);
}

void GameScriptV::OnLoaded(CommonData::SpriteSets sets) {
  // Only pictures that arrived become levels. If one of five fails, levels() is 4 and the game is
  // one level shorter.
  if (!sets.empty() && !sets[0].empty() && sets[0][0]) localGameImageSets.push_back({sets[0][0]});
  ++spritesLoop;
  LoadNext();
}

void GameScriptV::Leave() {
  if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
}

void GameScriptV::InitializeGame() {
  ansCount = 0;
  ShuffleHandler::Shuffle(Num);
  ItemScaleBig();
  // OptionDelay (1.1 s) is longer than GrowSeconds (1 s), so the targets have their full scale
  // when OptionMoveIn copies it.
  Invoke("OptionMoveIn", OptionDelay, &GameScriptV::OptionMoveIn);
}

// Num picks the colours, not the sizes: target i always grows to TargetScales[i]. With Num = {2,
// 0, 1}, targets 2 and 0 turn dark at 0.85 and 1.75, and target 1 stays in colour at 1.35.
void GameScriptV::ItemScaleBig() {
  const auto& sprite = localGameImageSets[levelCount][0];
  for (int k = 0; k < 3 && k < static_cast<int>(AllItems.size()); ++k) {
    auto* r = RendererOf(AllItems[Num[k]].Get());
    if (!r) continue;
    r->sprite = sprite;
    if (k < 2) r->color = {0, 0, 0, 0.8f};
  }
  for (int i = 0; i < 3 && i < static_cast<int>(AllItems.size()); ++i)
    tween::Scale(*this, AllItems[i], engine::Vec3{TargetScales[i], TargetScales[i], 0}, GrowSeconds);
}

void GameScriptV::OptionMoveIn() {
  const auto& sprite = localGameImageSets[levelCount][0];
  for (int i = 0; i < 2 && i < static_cast<int>(AllOptions.size()); ++i) {
    engine::Object* o = AllOptions[i].Get();
    // Copy 0 goes to x = -4 and copy 1 to x = 4.
    const float x = -OptionX + 2 * OptionX * i;
    o->transform().SetPosition({x, OptionStartY, 0});
    // CheckAns switched the collider off when the copy was placed on the previous level.
    SetCollider(o, true);
    // Copy i belongs to target Num[i], one of the two dark ones. This line makes the match that
    // TargetOf and CheckAns look for.
    o->transform().SetLocalScale(AllItems[Num[i]]->transform().localScale());
    moves_[i] = tween::Move(*this, AllOptions[i], {x, optionY, 0}, MoveSeconds);
    if (auto* r = RendererOf(o)) r->sprite = sprite;
  }
  // The delay equals MoveSeconds, because the hint takes the copy's position at that moment as its
  // starting point.
  if (levelCount == 0) Invoke("SetHandTutorial", 1.0f, &GameScriptV::SetHandTutorial);
  Invoke("PlayInstruction", 1.0f, &GameScriptV::PlayInstruction);
}

void GameScriptV::PlayInstruction() {
  if (AudioHandler* audio = Audio()) audio->PlaySound("Instructions/place the pictures by their size_Nubo");
}

void GameScriptV::SetHandTutorial() {
  // A right drop before the hint was due has already shown the way.
  if (ansCount > 0 || AllOptions.empty()) return;
  engine::Object* option = AllOptions[0].Get();
  engine::Object* target = TargetOf(*option);
  if (!target) return;
  Tutorial_startPoint = option->transform().position();
  Tutorial_endPoint = target->transform().position();
  hintStarted_ = true;
  Tutorial();
}

// Repeats by naming itself as the completion of its own move; each round jumps back to the start
// until killTweens clears hintStarted_.
void GameScriptV::Tutorial() {
  engine::Object* hand = TutorialHand.Get();
  if (!hand || !hintStarted_) return;
  hand->transform().SetPosition(Tutorial_startPoint);
  hand->SetActive(true);
  if (auto* r = RendererOf(HandSprite(hand))) r->color = engine::Color::White();
  handTween = tween::Move(*this, TutorialHand, Tutorial_endPoint, MoveSeconds).OnComplete(&GameScriptV::Tutorial);
}

void GameScriptV::killTweens() {
  if (!hintStarted_) return;
  hintStarted_ = false;
  handTween.Kill();
  if (TutorialHand) TutorialHand->SetActive(false);
}

void GameScriptV::CheckDrag(engine::Object& option, engine::Vec3 point) {
  // A drag ends the copy's rise, so it stays under the finger.
  for (size_t i = 0; i < AllOptions.size(); ++i)
    if (AllOptions[i].Get() == &option && moves_[i]) moves_[i].Kill();
  option.transform().SetPosition({point.x, point.y, option.transform().position().z});
}

// Judges a drop. A copy already placed has its collider off and is ignored, so it cannot count
// twice.
void GameScriptV::CheckAns(engine::Object& option, engine::Vec3 start) {
  auto* mine = option.GetComponent<engine::Collider2D>();
  if (!mine || !mine->enabled()) return;
  auto handle = engine::Handle<engine::Object>(&option);
  // The touch reports the press point in the holder's space.
  const engine::Vec3 back = Options ? Options->transform().TransformPoint(start) : start;
  engine::Object* hit = nullptr;
  for (auto& t : AllItems) {
    auto* c = t ? t->GetComponent<engine::Collider2D>() : nullptr;
    if (c && mine->IsTouching(*c)) {
      hit = t.Get();
      break;
    }
  }
  // This also turns down the coloured vehicle, whose size neither copy has.
  if (!hit || !SameScale(hit->transform().localScale(), option.transform().localScale())) {
    if (AudioHandler* audio = Audio()) audio->PlayRandomWrongSound();
    tween::Move(*this, handle, back, BackSeconds);
    return;
  }
  killTweens();
  option.transform().SetPosition(hit->transform().position());
  tween::PunchScale(*this, handle, {0.2f, 0.2f, 0.2f}, 0.5f, 2, 1);
  mine->SetEnabled(false);
  spawnStar.Instantiate(option.transform().position());
  ++ansCount;
  if (AudioHandler* audio = Audio()) audio->PlayRandomCorrectSound();
  if (ansCount < 2) return;
  // The shrink runs from 1 s to 2 s after the drop, so it is due to end just as InitializeGame
  // starts the next level.
  Invoke("AllScaleZero", 1.0f, &GameScriptV::AllScaleZero);
  ++levelCount;
  if (levelCount < levels()) {
    Invoke("InitializeGame", 2.0f, &GameScriptV::InitializeGame);
    return;
  }
  if (AudioHandler* audio = Audio()) audio->PlayRandomCompletionSound();
  if (GameLoader* host = GameLoader::Instance()) host->PlayVictoryConfetti();
  Invoke("endGame", EndDelay, &GameScriptV::endGame);
}

void GameScriptV::AllScaleZero() {
  for (auto& t : AllItems) {
    tween::Scale(*this, t, 0.0f, 1.0f);
    // ItemScaleBig darkens two targets but never brightens the third, so the next level's coloured
    // vehicle depends on this return to white.
    tween::Color(*this, RendererHandle(t.Get()), engine::Color::White(), 0.1f);
  }
  for (auto& o : AllOptions) tween::Scale(*this, o, 0.0f, 1.0f);
}

void GameScriptV::endGame() { Leave(); }

}  // namespace Zentaly::Games::Words
