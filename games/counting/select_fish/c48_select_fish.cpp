/*
 * Runs a colour-finding game from loading its pictures to the closing celebration. Loading comes
 * first: LoadGameSprites and OnLevelSprites call each other until every level has its pictures,
 * and only then does InitializeGame start the first level. In a level Entry drops the fish in,
 * SetText asks the question and CheckClick passes a tap to WrongFish or RightFish; the last right
 * fish leads to LevelComplete, which schedules the exit and the next InitializeGame. The per-level
 * vectors are indexed by spritesLoop while loading and by levelCount while playing.
 */
#include "games/counting/select_fish/c48_select_fish.h"

#include <algorithm>
#include <cmath>

#include "core/audio/audio_handler.h"
#include "core/game_host/game_loader.h"
#include "core/touch/drag_drop_handler.h"
#include "core/tutorial/shuffle_handler.h"
#include "core/words/load_adjectives_images.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/render/tweens.h"

namespace Zentaly::Games::Counting {

namespace tween = engine::tween;

namespace {

// Serves both as the pause between fish and as the length of each drop, so one fish lands about
// when the next sets off.
constexpr float EntryStep = 0.5f;
constexpr float DropFrom = 10.0f;
constexpr float SinkTo = -12.0f;
// The table's places (world units) span x -7..7 and y -4.3..3.7; they are fitted into the
// view below the question line with room for the biggest fish (1.3 times a 1.6-unit fish)
// and the float.
constexpr float WidestPlace = 7.0f;
constexpr float FishHalf = 1.3f * 0.8f;
// Heights are squeezed and shifted down: 3.7 becomes 3.7 * 0.65 - 0.45 = 1.955, and -4.3 becomes
// -3.245.
constexpr float PlaceScaleY = 0.65f, PlaceOffsetY = -0.45f;

// Returns the text between the third and fourth underscore: "a_b_c_red_x" gives "red". Without a
// fourth underscore it runs to the end of the name, and with fewer than three the result is empty.
std::string Field3(const std::string& name) {
  size_t at = 0;
  for (int i = 0; i < 3; ++i) {
    at = name.find('_', at);
    if (at == std::string::npos) return "";
    ++at;
  }
  return name.substr(at, name.find('_', at) - at);
}

}  // namespace

// Seven, eight and nine fish share the last table, the smaller counts leaving its final places
// empty. A level that lost pictures in loading may hold fewer than five fish and then uses the
// first places of the five.
const std::vector<engine::Vec2>& C48_SelectFish::Places(int count) {
  static const std::vector<engine::Vec2> five = {{-6, 2.5f}, {6, 2.5f}, {-6, -3.5f}, {6, -3.5f}, {0, 0.5f}};
  static const std::vector<engine::Vec2> six = {{-6, 2.5f}, {6, 2.5f}, {-6, -3.5f},
                                                {6, -3.5f}, {0, 2.5f}, {0, -3.5f}};
  static const std::vector<engine::Vec2> more = {{-7, 3},     {-7, -4.3f}, {-1, -4.3f}, {6, -4.3f}, {7, 0},
                                                 {5.5f, 3.7f}, {-1, 3},     {-3.3f, -0.5f}, {2, -0.5f}};
  return count <= 5 ? five : count == 6 ? six : more;
}

// The colour is read from the name of the sprite the fish wears at the moment, so it is empty
// until a sprite has been set.
std::string C48_SelectFish::Colour(const engine::Object& fish) {
  auto* r = fish.GetComponent<engine::SpriteRenderer>();
  return r && r->sprite ? Field3(r->sprite->name) : std::string();
}

// LevelComplete moves levelCount on at once, so after the last level it equals the vector's size
// and the answer here is 0.
int C48_SelectFish::rightInLevel() const {
  size_t l = static_cast<size_t>(levelCount);
  return l < AllTotalCorrectAns.size() ? AllTotalCorrectAns[l] : 0;
}

const std::string& C48_SelectFish::askedColour() const {
  static const std::string none;
  size_t l = static_cast<size_t>(levelCount);
  return l < CorrectColor.size() ? CorrectColor[l] : none;
}

engine::TextMesh* C48_SelectFish::QuestionLabel() const {
  engine::Object* second = object().childCount() > 1 ? object().GetChild(1) : nullptr;
  engine::Object* first = second && second->childCount() > 0 ? second->GetChild(0) : nullptr;
  engine::Object* label = first && first->childCount() > 0 ? first->GetChild(0) : nullptr;
  return label ? label->GetComponent<engine::TextMesh>() : nullptr;
}

// Narrow views pull the places inwards, wide ones never spread them. With halfWidth 6.67 the
// factor is (6.67 - 1.04 - 0.1) / 7 = 0.79, so a place at x 7 moves to about 5.53 and the biggest
// fish still fits.
engine::Vec3 C48_SelectFish::PlaceOf(int count, int i) const {
  const auto& places = Places(count);
  engine::Vec2 p = places[static_cast<size_t>(i) % places.size()];
  float squeeze = std::min(1.0f, (halfWidth - FishHalf - 0.1f) / WidestPlace);
  return {p.x * squeeze, p.y * PlaceScaleY + PlaceOffsetY, 0};
}

void C48_SelectFish::Start() {
  // No back handler: every call, routine and tween of the game is bound to it and ends
  // with it when the host leaves.
  StartSkeleton(false);
  // Float shifts the parent during play; this is the position each level starts from again.
  if (Fishes) itemPos = Fishes->transform().position();
  levelCount = 0;
  // The sizes of all levels must be drawn before loading begins, because LoadGameSprites reads the
  // entry for its level. The upper bound of Range is exclusive, hence the + 1.
  for (int l = 0; l < gameLevels; ++l)
    TotalObjectsPerLevel.push_back(engine::Random::Range(MinNoOfObjects, MaxNoOfObjects + 1));
  spritesLoop = 0;
  LoadGameSprites();
}

// Splits n fish into the asked colour and three others, each getting at least one. For n = 9 and
// right = 4, wrong is 5: w1 may be 1 to 3, and with w1 = 2, w2 may be 1 or 2, leaving w3 with 2 or
// 1. Shuffling the table itself makes a random colour list come first, and that list is the asked
// one.
void C48_SelectFish::LoadGameSprites() {
  auto& table = LoadAdjectivesImages::GetInstance().C48Fish;
  ShuffleHandler::Shuffle(table);
  int n = TotalObjectsPerLevel[static_cast<size_t>(spritesLoop)];
  int right = engine::Random::Range(1, n - 3 + 1);
  int wrong = n - right;
  int w1 = engine::Random::Range(1, wrong - 2 + 1);
  int w2 = engine::Random::Range(1, wrong - w1 - 1 + 1);
  int w3 = wrong - w1 - w2;
  std::vector<std::string> names;
  const int counts[] = {right, w1, w2, w3};
  for (size_t list = 0; list < 4 && list < table.size(); ++list)
    for (int k = 0; k < counts[list] && k < static_cast<int>(table[list].size()); ++k)
      names.push_back(table[list][static_cast<size_t>(k)]);
  // Must be read before names is shuffled: only now is the first name sure to come from the asked
  // colour's list.
  CorrectColor.push_back(names.empty() ? std::string() : Field3(names.front()));
  // Only the planned number; OnLevelSprites replaces it with the count that arrived.
  AllTotalCorrectAns.push_back(right);
  ShuffleHandler::Shuffle(names);
  RequestPictures(names, n, 1, IMG_PAth, BindFn([this](CommonData::SpriteSets sets) { OnLevelSprites(sets); }),
                  "Find the fish by colour");
}

void C48_SelectFish::OnLevelSprites(CommonData::SpriteSets sets) {
  // Fewer fish than asked may arrive: the level plays those, and counts the right ones
  // among them. A level with no fish of its colour cannot be played, and the game leaves.
  std::vector<CommonData::SpriteRef> arrived = KeepArrived(sets) ? sets.front() : std::vector<CommonData::SpriteRef>{};
  // There are nine fish objects and nine sizes, so no more pictures can be used. The cut comes
  // before the count, so right covers only fish that will be shown.
  if (arrived.size() > 9) arrived.resize(9);
  size_t l = static_cast<size_t>(spritesLoop);
  int right = static_cast<int>(
      std::count_if(arrived.begin(), arrived.end(), [&](const auto& s) { return Field3(s->name) == CorrectColor[l]; }));
  if (right == 0) {
    engine::log::Error("Find the fish by colour: no " + CorrectColor[l] + " fish arrived for level " +
                       std::to_string(spritesLoop + 1));
    Leave();
    return;
  }
  TotalObjectsPerLevel[l] = static_cast<int>(arrived.size());
  AllTotalCorrectAns[l] = right;
  localGameImageSets.push_back(std::move(arrived));
  // The next request goes out only after this level is stored, which keeps localGameImageSets in
  // level order.
  if (++spritesLoop < gameLevels) {
    LoadGameSprites();
    return;
  }
  InitializeGame();
}

// Opens or closes the tap gate together with the colliders of the fish still in play. A wrongly
// tapped fish has left _activeObjects, so reopening does not bring it back.
void C48_SelectFish::SetActiveColliders(bool status) {
  SetInputOpen(status);
  for (auto& fish : _activeObjects)
    if (auto* c = fish ? fish->GetComponent<engine::Collider2D>() : nullptr) c->SetEnabled(status);
}

void C48_SelectFish::ToggleCollider(bool status) { SetActiveColliders(status); }

void C48_SelectFish::InitializeGame() {
  AnsCount = 0;
  levelDone_ = false;
  // The view is read anew for each level, so a changed screen size takes effect from the next
  // level on.
  ReadView();
  engine::Object* fishes = Fishes.Get();
  if (!fishes) return;
  size_t l = static_cast<size_t>(levelCount);
  int n = TotalObjectsPerLevel[l];
  AllFishes.clear();
  for (int i = 0; i < 9 && i < fishes->childCount(); ++i) {
    engine::Object* fish = fishes->GetChild(i);
    fish->SetActive(i < n);
    if (auto* c = fish->GetComponent<engine::Collider2D>()) c->SetEnabled(false);
    if (i >= n) continue;
    AllFishes.emplace_back(fish);
    // DestroyFishes takes this handler off again at the end of a level. Otherwise the reused fish
    // would gather one per level, and a tap would reach CheckClick several times.
    auto& touch = fish->AddComponent<DragDropHandler>();
    touch.OnClick.Add(*this, &C48_SelectFish::CheckClick);
    // A fish never follows the finger: a press held past a tap selects nothing.
  }
  _activeObjects = AllFishes;
  SetInputOpen(false);
  StartRoutine(Entry(n));
  // The question comes before taps are accepted: Entry opens input after n * 0.5 + 2.5 seconds,
  // which is 5 s for five fish and 7 s for nine.
  Invoke("SetText", 3.0f, &C48_SelectFish::SetText);
  fishes->transform().SetPosition(itemPos);
  floating_ = StartRoutine(Float());
}

engine::Routine C48_SelectFish::Entry(int count) {
  ShuffleHandler::Shuffle(SizeVariation);
  size_t l = static_cast<size_t>(levelCount);
  for (int i = 0; i < count; ++i) {
    co_await engine::Wait(EntryStep);
    if (static_cast<size_t>(i) >= AllFishes.size()) break;
    engine::Object* fish = AllFishes[static_cast<size_t>(i)].Get();
    if (!fish) continue;
    float s = SizeVariation[static_cast<size_t>(i)];
    // Size and colour must be set afresh, since the same fish may have been shrunk to nothing or
    // darkened in the level before.
    fish->transform().SetLocalScale({s, s, s});
    if (auto* r = fish->GetComponent<engine::SpriteRenderer>()) {
      r->color = {1, 1, 1, 1};
      r->sprite = localGameImageSets[l][static_cast<size_t>(i)];
    }
    engine::Vec3 place = PlaceOf(count, i);
    fish->transform().SetPosition({place.x, DropFrom, 0});
    tween::Move(*this, fish->handle(), place, EntryStep);
  }
  co_await engine::Wait(2.5f);
  if (!levelDone_) SetActiveColliders(true);
}

void C48_SelectFish::SetText() {
  const std::string& colour = askedColour();
  if (auto* label = QuestionLabel())
    label->text = "Find the " + colour + (rightInLevel() == 1 ? " fish" : " fishes");
  StartRoutine(AskQuestion(colour));
}

// The colour is taken by value because the routine goes on after SetText has returned. The waits
// space out the three recordings, the last one starting 2.075 s after the first.
engine::Routine C48_SelectFish::AskQuestion(std::string colour) {
  if (auto* audio = AudioHandler::Instance()) audio->PlaySound("Instructions/find the_Nubo");
  co_await engine::Wait(1.075f);
  if (auto* audio = AudioHandler::Instance()) audio->PlayObjSound(colour);
  co_await engine::Wait(1.0f);
  if (auto* audio = AudioHandler::Instance()) audio->PlayObjSound("fish");
}

// Bobs all fish together by moving their parent. The step is per frame, at most 0.005 units, so
// the speed follows the frame rate; the loop runs until ExitObjects stops it by floating_.
engine::Routine C48_SelectFish::Float() {
  for (;;) {
    co_await engine::EndOfFrame();
    if (engine::Object* fishes = Fishes.Get()) {
      engine::Vec3 p = fishes->transform().position();
      p.y += 0.005f * static_cast<float>(std::sin(engine::Time::time()));
      fishes->transform().SetPosition(p);
    }
  }
}

void C48_SelectFish::CheckClick(engine::Object& fish) {
  if (!inputOpen() || levelDone_) return;
  auto active = std::find(_activeObjects.begin(), _activeObjects.end(), fish.handle());
  if (active == _activeObjects.end()) return;
  // Closed before the tap is judged, so a second tap during the animation does nothing. WrongFish
  // reopens input after 1.75 s, RightFish after 1.5 s if fish remain to be found.
  SetActiveColliders(false);
  if (Colour(fish) != askedColour()) {
    // The dark fish is out of play for the rest of the level.
    _activeObjects.erase(active);
    if (auto* c = fish.GetComponent<engine::Collider2D>()) c->SetEnabled(false);
    tween::PunchPosition(*this, fish.handle(), {0.2f, 0, 0}, 0.75f, 10, 1.0f);
    if (auto* audio = AudioHandler::Instance()) audio->PlayRandomWrongSound();
    StartRoutine(WrongFish(fish.handle()));
    return;
  }
  RightFish(fish);
}

engine::Routine C48_SelectFish::WrongFish(engine::Handle<engine::Object> fish) {
  // Lets the 0.75 s shake finish before the fish darkens; the next wait covers the fade.
  co_await engine::Wait(0.75f);
  if (auto* r = fish ? fish->GetComponent<engine::SpriteRenderer>() : nullptr)
    tween::Color(*this, engine::Handle<engine::SpriteRenderer>(r), {0, 0, 0, 0.5f}, 1.0f);
  co_await engine::Wait(1.0f);
  if (!levelDone_) SetActiveColliders(true);
}

void C48_SelectFish::RightFish(engine::Object& fish) {
  SpawnStarAt(fish.transform().position());
  std::string colour = Colour(fish);
  if (auto* audio = AudioHandler::Instance()) audio->PlayObjSound(colour);
  engine::Handle<engine::Object> h = fish.handle();
  // Decided and captured now, because LevelComplete below advances levelCount long before the
  // callbacks run.
  bool complete = ++AnsCount >= rightInLevel();
  if (complete) levelDone_ = true;
  tween::PunchScale(*this, h, {0.2f, 0.2f, 0.2f}, 0.5f, 2, 1.0f).OnComplete(BindFn([this, h, complete] {
    tween::Scale(*this, h, 0.0f, 1.0f).OnComplete(BindFn([this, h, complete] {
      std::erase(_activeObjects, h);
      if (!complete) SetActiveColliders(true);
    }));
  }));
  if (complete) LevelComplete();
}

// Times count from the last right tap: clapping at 1 s, fish sinking from 1.5 s, handlers removed
// at 2.5 s, then the next level at 4 s or the end at 3 s. The removal must stay ahead of the next
// InitializeGame, which adds new handlers and refills the lists that DestroyFishes clears.
void C48_SelectFish::LevelComplete() {
  Invoke("PlayCalappingSound", 1.0f, &C48_SelectFish::PlayCalappingSound);
  Invoke("ExitObjects", 1.5f, &C48_SelectFish::ExitObjects);
  if (++levelCount < gameLevels) {
    Invoke("InitializeGame", 4.0f, &C48_SelectFish::InitializeGame);
    return;
  }
  if (auto* audio = AudioHandler::Instance()) audio->PlayRandomCompletionSound();
  if (auto* host = MainApp::GamePlay::GameLoader::Instance()) host->PlayVictoryConfetti();
  Invoke("endGame", 3.0f, &C48_SelectFish::endGame);
}

void C48_SelectFish::PlayCalappingSound() {
  if (auto* audio = AudioHandler::Instance()) audio->PlaySpecialSound("Completion/completion_clap");
}

void C48_SelectFish::ExitObjects() {
  SetActiveColliders(false);
  for (auto& fish : AllFishes)
    if (auto* c = fish ? fish->GetComponent<engine::Collider2D>() : nullptr) c->SetEnabled(false);
  if (floating_) StopRoutine(floating_);
  floating_ = {};
  if (auto* label = QuestionLabel()) label->text.clear();
  for (auto& fish : AllFishes) {
    if (!fish) continue;
    engine::Vec3 p = fish->transform().position();
    tween::Move(*this, fish, {p.x, SinkTo, 0}, 1.0f);
  }
  Invoke("DestroyFishes", 1.0f, &C48_SelectFish::DestroyFishes);
}

// Only the touch handlers are destroyed; the fish objects stay in the scene for the next level.
void C48_SelectFish::DestroyFishes() {
  for (auto& fish : AllFishes)
    if (auto* touch = fish ? fish->GetComponent<DragDropHandler>() : nullptr) engine::Engine::Current().Destroy(touch);
  AllFishes.clear();
  _activeObjects.clear();
}

void C48_SelectFish::endGame() { EndGame(); }

}  // namespace Zentaly::Games::Counting
