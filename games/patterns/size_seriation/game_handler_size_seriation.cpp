/*
 * Runs the size ordering game as a chain of tweens and callbacks. Start measures and hides the
 * template's rows and requests pictures; StartGame proceeds once both the start delay has passed
 * and the pictures are in. It fills the rows with silhouettes and queues a picture and size pair
 * per filled slot, which AnimateOptions deals out. Each drop goes through OnOptionPlaced to
 * OnCorrect or OnWrong, and AfterPunch chooses between waiting, the next deal and RestartGame,
 * which leads back to StartGame. World scale identifies a size, and zero scale marks a placed
 * option.
 */
#include "games/patterns/size_seriation/game_handler_size_seriation.h"

#include <algorithm>

#include "core/audio/audio_handler.h"
#include "core/game_host/game_counter.h"
#include "core/game_host/game_loader.h"
#include "core/pictures/data_provider.h"
#include "core/prefs/app_constants.h"
#include "core/tutorial/shuffle_handler.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace Zentaly::Games::Patterns {

namespace tween = engine::tween;
using MainApp::GamePlay::GameLoader;
using MainApp::PlayerPreferences::AppConstants;

namespace {
constexpr float StartDelay = 0.5f;
constexpr float GrowTime = 0.5f;
constexpr float FlyTime = 0.2f;
constexpr float BackTime = 0.5f;
constexpr float RestartDelay = 0.5f;
constexpr float ShrinkTime = 0.5f;
// Ten names less the excluded one still leave nine, as many as three levels of three toys can use.
constexpr int PictureCount = 10;
const engine::Color Silhouette{0, 0, 0, 1};

engine::SpriteRenderer* Renderer(const engine::Handle<engine::Object>& obj) {
  return obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
}

std::vector<engine::Handle<engine::Object>> Children(const engine::Handle<engine::Object>& parent, int count) {
  std::vector<engine::Handle<engine::Object>> out;
  for (int i = 0; parent && i < count && i < parent->childCount(); ++i) out.emplace_back(parent->GetChild(i));
  return out;
}
}  // namespace

// Compares the squared distance, so scales match within 0.00001; a gap of 0.15 on one axis already
// gives 0.0225. Comparing with zero scale tells whether an option is hidden.
bool GameHandlerSizeSeriation::SameScale(engine::Vec3 a, engine::Vec3 b) {
  const engine::Vec3 d = a - b;
  return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}

// Equal names give false both ways, which lets stable_sort keep the shuffled order of one toy's
// sizes.
bool GameHandlerSizeSeriation::SortByName(const Pair& obj1, const Pair& obj2) {
  return (obj1.first ? obj1.first->name : "") < (obj2.first ? obj2.first->name : "");
}

void GameHandlerSizeSeriation::Start() {
  engine::Input::SetMultiTouchEnabled(false);
  const int n = setBig ? setBig->childCount() : 0;
  _setBigObjs = Children(setBig, n);
  _setMediumObjs = Children(setMedium, n);
  _setSmallObjs = Children(setSmall, n);
  _optionsSet = Children(options, n);
  // The big row sets the slot count for the others; the scale reads below and AnimateObjects index
  // the rows on the strength of this check.
  if (n == 0 || _setMediumObjs.size() != static_cast<size_t>(n) || _setSmallObjs.size() != static_cast<size_t>(n) ||
      _optionsSet.size() != static_cast<size_t>(n)) {
    engine::log::Error("Size ordering: template without three full rows and their options");
    EndGame();
    return;
  }
  for (auto* row : {&_setBigObjs, &_setMediumObjs, &_setSmallObjs})
    _setAllObjs.insert(_setAllObjs.end(), row->begin(), row->end());
  // Only the first slot of each row is measured, so a row's slots must share one scale. Local
  // scales are the slots' tween goals, world scales identify the size, and both must be read
  // before the rows are zeroed below.
  _bigScale = _setBigObjs[0]->transform().localScale();
  _mediumScale = _setMediumObjs[0]->transform().localScale();
  _smallScale = _setSmallObjs[0]->transform().localScale();
  _bigGlobalScale = _setBigObjs[0]->transform().lossyScale();
  _mediumGlobalScale = _setMediumObjs[0]->transform().lossyScale();
  _smallGlobalScale = _setSmallObjs[0]->transform().lossyScale();
  for (auto& slot : _setAllObjs) slot->transform().SetLocalScale(AppConstants::ZeroScale);
  for (auto& option : _optionsSet) option->transform().SetLocalScale(AppConstants::ZeroScale);
  HookOptions(_optionsSet, &GameHandlerSizeSeriation::OnOptionPlaced);
  InitOrdering(RepeatTimes, false);

  auto& provider = CommonData::DataProvider::GetInstance();
  std::vector<std::string> names = provider.GetImageNamesByCategory(PictureCount, CategoryType, false, false);
  names.erase(std::remove(names.begin(), names.end(), Excluded), names.end());
  provider.onLoadFailed = BindFn([](const std::string& error) {
    // Without toys there are no rows to fill: back to the list rather than an empty stage.
    engine::log::Error("Size ordering without pictures: " + error);
    if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
  });
  provider.GetImagesByName(names, PerLevelImageCount, RepeatTimes, Bind(&GameHandlerSizeSeriation::OnComplete), "");
  SetListeners(false);
  Invoke("StartGame", StartDelay, &GameHandlerSizeSeriation::StartGame);
}

void GameHandlerSizeSeriation::OnComplete(std::vector<std::vector<SpriteRef>> gameImageSets) {
  engine::log::Info("Got Images!");
  // A short delivery repeats pictures inside a set; a row shows each toy once and plays the
  // toys that arrived.
  for (auto& set : gameImageSets) {
    std::vector<SpriteRef> unique;
    for (auto& s : set)
      if (s && std::find(unique.begin(), unique.end(), s) == unique.end()) unique.push_back(s);
    set = std::move(unique);
  }
  _gameImageSets = std::move(gameImageSets);
  // Pictures that come after the start delay resume the game here; earlier ones wait for the timer
  // to call StartGame.
  if (_isGamePaused) StartGame();
}

void GameHandlerSizeSeriation::StartGame() {
  if (_gameImageSets.empty()) {
    engine::log::Info("Game waiting until Data Provider is processing");
    _isGamePaused = true;
    return;
  }
  _isGamePaused = false;
  // A counter past the last set, or a negative one turned huge by the cast, gives an empty list
  // and ends the game.
  const size_t level = static_cast<size_t>(GameCounter::counter);
  _levelImages = level < _gameImageSets.size() ? _gameImageSets[level] : std::vector<SpriteRef>{};
  if (_levelImages.empty()) {
    engine::log::Error("Size ordering: no toys for the level");
    EndGame();
    return;
  }
  _optionsList.clear();
  FillRow(_setBigObjs, _bigGlobalScale);
  FillRow(_setMediumObjs, _mediumGlobalScale);
  FillRow(_setSmallObjs, _smallGlobalScale);
  // With three toys there are nine pairs: the shuffle mixes them and the stable sort groups them
  // by name, so each run of three is one toy with its sizes in random order. A deal takes one pair
  // per option, so it is a single toy only while the options number three, like the rows.
  ShuffleHandler::Shuffle(_optionsList);
  std::stable_sort(_optionsList.begin(), _optionsList.end(), &GameHandlerSizeSeriation::SortByName);
  AnimateObjects();
}

void GameHandlerSizeSeriation::FillRow(const std::vector<engine::Handle<engine::Object>>& row,
                                       engine::Vec3 globalScale) {
  // Shuffled before each row, so every row gets an order of its own; _levelImages is a copy, so
  // the stored sets keep theirs.
  ShuffleHandler::Shuffle(_levelImages);
  for (size_t i = 0; i < row.size(); ++i) {
    auto* r = Renderer(row[i]);
    if (!r) continue;
    // A slot beyond the toys that arrived stays hidden and empty.
    r->sprite = i < _levelImages.size() ? _levelImages[i] : nullptr;
    r->color = Silhouette;
    if (i < _levelImages.size()) _optionsList.emplace_back(_levelImages[i], globalScale);
  }
}

void GameHandlerSizeSeriation::AnimateObjects() {
  auto grow = tween::Sequence(*this);
  for (size_t i = 0; i < _setBigObjs.size() && i < _levelImages.size(); ++i) {
    // Append waits for the previous column and Join runs the three sizes together, so three toys
    // take 1.5 seconds.
    grow.Append(tween::Scale(*this, _setBigObjs[i], _bigScale, GrowTime).SetEase(tween::Ease::OutSine))
        .Join(tween::Scale(*this, _setMediumObjs[i], _mediumScale, GrowTime).SetEase(tween::Ease::OutSine))
        .Join(tween::Scale(*this, _setSmallObjs[i], _smallScale, GrowTime).SetEase(tween::Ease::OutSine));
  }
  grow.OnComplete(&GameHandlerSizeSeriation::AnimateOptions);
}

void GameHandlerSizeSeriation::AnimateOptions() {
  auto deal = tween::Sequence(*this);
  for (auto& option : _optionsSet) {
    if (_optionsList.empty()) break;
    const Pair pair = _optionsList.front();
    _optionsList.erase(_optionsList.begin());
    if (auto* r = Renderer(option)) r->sprite = pair.first;
    // The row's world scale becomes the option's local scale, so the options' parents must not
    // scale them, or no slot would match in OnOptionPlaced.
    deal.Join(tween::Scale(*this, option, pair.second, GrowTime).SetEase(tween::Ease::OutBounce));
  }
  deal.OnComplete([this] {
    if (auto* audio = AudioHandler::Instance()) audio->PlaySound(Instruction);
    // Dragging opens only once the options are full size, since a drop is matched by the option's
    // current scale.
    SetListeners(true);
  });
}

void GameHandlerSizeSeriation::OnOptionPlaced(engine::Object& currentOption, engine::Vec3 orgPos) {
  const engine::Vec3 scale = currentOption.transform().lossyScale();
  // Only size is tested, so a slot of the right row accepts the toy even when it shows another
  // picture or is already coloured.
  const Drop drop = TryTargets(currentOption, _setAllObjs,
                               [&](int i) { return SameScale(_setAllObjs[i]->transform().lossyScale(), scale); });
  if (drop.taken < 0) {
    Missed(drop);
    OnWrong(currentOption.handle(), orgPos);
    return;
  }
  // Whichever slot of its row was touched, the toy settles on its own silhouette there.
  auto* own = Renderer(currentOption.handle());
  engine::Handle<engine::Object> target;
  for (auto& slot : _setAllObjs) {
    auto* r = Renderer(slot);
    if (r && own && r->sprite == own->sprite && SameScale(slot->transform().lossyScale(), scale)) target = slot;
  }
  if (!target) target = _setAllObjs[drop.taken];
  OnCorrect(target, currentOption.handle(), orgPos);
}

void GameHandlerSizeSeriation::OnCorrect(engine::Handle<engine::Object> obj,
                                         engine::Handle<engine::Object> currentOption, engine::Vec3 orgPos) {
  SetListeners(true);
  // The flight goes to a world position while orgPos is local. Handles are captured by value and
  // tested again, as the callback runs after this method has returned.
  tween::Move(*this, currentOption, obj->transform().position(), FlyTime).OnComplete([this, obj, currentOption, orgPos] {
    if (currentOption) {
      // Zero scale is what AllOptionsHidden reads as placed; back at its home place the option is
      // ready for the next deal.
      currentOption->transform().SetLocalScale(AppConstants::ZeroScale);
      currentOption->transform().SetLocalPosition(orgPos);
    }
    if (!obj) return;
    if (GameLoader* host = GameLoader::Instance()) host->SpawnStarWithSound(obj->transform().position());
    if (auto* r = Renderer(obj)) r->color = engine::Color::White();
    tween::PunchScale(*this, obj, {0.1f, 0.1f, 0.1f}, 0.75f, 1, 1).OnComplete(&GameHandlerSizeSeriation::AfterPunch);
  });
}

bool GameHandlerSizeSeriation::AllOptionsHidden() const {
  return std::all_of(_optionsSet.begin(), _optionsSet.end(), [](auto& o) {
    return !o || SameScale(o->transform().lossyScale(), AppConstants::ZeroScale);
  });
}

void GameHandlerSizeSeriation::AfterPunch() {
  if (!AllOptionsHidden()) {
    SetListeners(true);
  } else if (!_optionsList.empty()) {
    SetListeners(false);
    AnimateOptions();
  } else {
    SetListeners(false);
    LevelClosed("RestartGame", RestartDelay, [this] { RestartGame(); });
  }
}

void GameHandlerSizeSeriation::OnWrong(engine::Handle<engine::Object> currentOption, engine::Vec3 orgPos) {
  // Off during the half second home, so no new drag competes with the tween for the position.
  SetListeners(false);
  tween::LocalMove(*this, currentOption, orgPos, BackTime).OnComplete([this] { SetListeners(true); });
}

// The slots reach zero scale before StartGame refills them, so the change from coloured toys to
// new silhouettes happens out of sight.
void GameHandlerSizeSeriation::RestartGame() {
  auto shrink = tween::Sequence(*this);
  for (auto& slot : _setAllObjs) shrink.Join(tween::Scale(*this, slot, AppConstants::ZeroScale, ShrinkTime));
  shrink.OnComplete(&GameHandlerSizeSeriation::StartGame);
}

}  // namespace Zentaly::Games::Patterns
