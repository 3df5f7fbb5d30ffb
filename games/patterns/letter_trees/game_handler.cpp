/*
 * Runs three levels in which two missing letters are dragged onto the middle trees of a row of
 * four. Start draws the runs for all levels and fetches their pictures in one request;
 * OnImagesFetched then starts the first level. Drops are judged in OnObjectPlaced against
 * _gameSetDict, and _placedSequence collects the holders in tree order for the closing read-out.
 * GoToNextSet moves the landscape and deals the next letters while the options panel is out of the
 * way.
 */
#include "games/patterns/letter_trees/game_handler.h"

#include <algorithm>

#include "core/audio/audio_handler.h"
#include "core/game_host/game_counter.h"
#include "core/game_host/game_loader.h"
#include "core/pictures/data_provider.h"
#include "core/tutorial/shuffle_handler.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace Zentaly::Games::Seriation::AlphabetSeriation {

namespace tween = engine::tween;
using MainApp::GamePlay::GameLoader;

namespace {
// StartGame and GenerateLevelData depend on four trees: the first and last show their letters, the
// two between are to be filled.
constexpr int TreeCount = 4;
constexpr int Raise = 10;
constexpr float PanelDelay = 1.0f;
constexpr float PanelTime = 0.5f;
constexpr float FlyTime = 0.5f;
// Has to stay longer than FlyTime. The closing reads the letters from the holders, and a holder
// gets its letter only when the flight ends.
constexpr float CloseDelay = 2.0f;
constexpr float PanelOutTime = 0.25f;
constexpr float NextSetDelay = 1.0f;
const char* const Instruction = "Instructions/place the alphabets in the correct order_Nubo";

engine::SpriteRenderer* Renderer(engine::Object* obj) {
  return obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
}
// An object without a renderer or sprite gives an empty name, which OnObjectPlaced never accepts
// as a match.
std::string SpriteName(engine::Object* obj) {
  auto* r = Renderer(obj);
  return r && r->sprite ? r->sprite->name : std::string();
}
std::string LetterName(int n) { return "Capital_Letters_" + std::to_string(n); }
void RaiseOrder(engine::Object* obj, int by) {
  if (auto* r = Renderer(obj)) r->SetSortingOrder(r->sortingOrder() + by);
}
}  // namespace

// A tree's first child is its holder, and the first child of a holder or an option is its letter.
// The template has to keep that order of children.
engine::Object* GameHandler::Holder(engine::Object& tree) { return tree.childCount() > 0 ? tree.GetChild(0) : nullptr; }

engine::Object* GameHandler::Letter(engine::Object& holder) {
  return holder.childCount() > 0 ? holder.GetChild(0) : nullptr;
}

std::vector<engine::Handle<engine::Object>> GameHandler::Trees() const {
  std::vector<engine::Handle<engine::Object>> trees;
  // The level is held to the last set, so a counter past the end still finds trees. The
  // subtraction needs at least one set, which Start makes sure of.
  const size_t level = std::min<size_t>(GameCounter::counter, sets.size() - 1);
  for (int i = 0; sets[level] && i < sets[level]->childCount(); ++i) trees.emplace_back(sets[level]->GetChild(i));
  return trees;
}

void GameHandler::Start() {
  // Three rows of four trees with their holders, four options, a landscape for each level.
  bool usable = sets.size() >= RepeatTimes && animDetails.size() >= RepeatTimes && optionsPanel &&
                optionsPanel->childCount() >= 4 && bgCloud && bgMountains;
  // StartGame takes four trees from the list without asking, so a shorter row is refused here.
  for (size_t k = 0; usable && k < RepeatTimes; ++k) usable = sets[k] && sets[k]->childCount() >= TreeCount;
  if (!usable) {
    engine::log::Error("Letter trees: template without its trees, options or landscape");
    EndGame();
    return;
  }
  GameLoader::SetBgColor(bgColor);
  _currentPosIndex = 0;
  bgCloud->transform().SetPosition(animDetails[0].cloudPos);
  bgMountains->transform().SetPosition(animDetails[0].mountainPos);
  optionsPanel->transform().SetPosition(_hiddenPos);
  InitOrdering(RepeatTimes, true);
  std::vector<engine::Handle<engine::Object>> options;
  for (int i = 0; i < optionsPanel->childCount(); ++i) {
    engine::Object* option = optionsPanel->GetChild(i);
    // Saved in child order, so GoToNextSet can pair position i with option i.
    _orgOptionPosList.push_back(option->transform().localPosition());
    // The options only give the list its length. StartGame replaces the entries of the outer trees
    // with their holders, and right drops replace the middle ones.
    _placedSequence.emplace_back(option);
    options.emplace_back(option);
  }
  HookOptions(options, &GameHandler::OnObjectPlaced, &GameHandler::OnBeginDrag);
  // Nothing can be dragged until the pictures have arrived and the panel has moved in.
  SetListeners(false);
  GenerateGameData();
  // All twelve names are asked for at once. Later levels then need no fetch, and the other levels'
  // letters can serve as wrong options.
  std::vector<std::string> names;
  for (const auto& level : _gameSetData) names.insert(names.end(), level.begin(), level.end());
  CommonData::DataProvider::GetInstance().GetImagesByName(names, static_cast<int>(names.size()), 1,
                                                          Bind(&GameHandler::OnImagesFetched), AlphabetsPath);
}

// Draws one run of four consecutive numbers per level, from rising ranges. The upper bound is
// exclusive, so the runs start at 1 to 7, 8 to 15 and 16 to 21. Neighbouring runs can overlap:
// starts of 7 and 8 give 7 to 10 and 8 to 11.
void GameHandler::GenerateGameData() {
  const int a = engine::Random::Range(1, 8), b = engine::Random::Range(8, 16), c = engine::Random::Range(16, 22);
  for (int i = 0; i < TreeCount; ++i) {
    _gameSetData[0].push_back(LetterName(a + i));
    _gameSetData[1].push_back(LetterName(b + i));
    _gameSetData[2].push_back(LetterName(c + i));
  }
}

void GameHandler::OnImagesFetched(std::vector<std::vector<SpriteRef>> delivered) {
  // An empty delivery leaves no sprites, and StartGame then ends the game because the missing
  // letters cannot be found.
  _gameSprites = delivered.empty() ? std::vector<SpriteRef>{} : delivered.front();
  StartGame(true);
}

GameHandler::SpriteRef GameHandler::SpriteNamed(const std::string& name) const {
  for (const auto& s : _gameSprites)
    if (s && s->name == name) return s;
  return nullptr;
}

// Deals the letters of the current level. Only the first call schedules the panel; later calls
// come from GoToNextSet, which shows it when the landscape has stopped.
void GameHandler::StartGame(bool firstime) {
  _counter = 0;
  // Must be emptied for each level, since the entries are looked up by tree name and old ones
  // could accept a letter of the previous run.
  _gameSetDict.clear();
  LevelData data;
  if (!GenerateLevelData(_gameSetData[GameCounter::counter], data)) {
    // Without the two missing letters the run could never be completed.
    engine::log::Error("Letter trees: the letters of a level did not arrive");
    EndGame();
    return;
  }
  const auto trees = Trees();
  for (int i = 0; i < TreeCount; ++i) {
    engine::Object& tree = *trees[i];
    if (i == 0 || i == TreeCount - 1) {
      if (auto* r = Renderer(Holder(tree) ? Letter(*Holder(tree)) : nullptr))
        r->sprite = SpriteNamed(i == 0 ? data.StaticTree1SpriteName : data.StaticTree2SpriteName);
      _placedSequence[i] = engine::Handle<engine::Object>(Holder(tree));
    } else {
      // Only the two middle trees get an entry, so the outer ones refuse any letter. For a run
      // starting at 3 the second tree expects "Capital_Letters_4" and the third
      // "Capital_Letters_5".
      _gameSetDict[tree.name()] = _gameSetData[GameCounter::counter][i];
    }
  }
  for (size_t i = 0; i < options_.size() && i < data.Options.size(); ++i) {
    SpriteRef letter = SpriteNamed(data.Options[i]);
    if (!letter) engine::log::Error("Image not found: " + data.Options[i]);
    if (auto* r = Renderer(Letter(*options_[i]))) r->sprite = letter;
  }
  if (firstime) Invoke("AnimateOptionsPanel", PanelDelay, &GameHandler::AnimateOptionsPanel);
}

// The distractors are drawn from the delivered letters outside the run, so one shuffle finds
// them. False when the run's two missing letters are not there to be dragged.
bool GameHandler::GenerateLevelData(const std::vector<std::string>& gameData, LevelData& out) {
  // Names are taken once even if two runs share them, so the two wrong options differ. With runs 7
  // to 10, 8 to 11 and 16 to 19, the first level has five to choose from: 11 and 16 to 19.
  std::vector<std::string> others;
  for (const auto& s : _gameSprites)
    if (s && std::find(gameData.begin(), gameData.end(), s->name) == gameData.end() &&
        std::find(others.begin(), others.end(), s->name) == others.end())
      others.push_back(s->name);
  ShuffleHandler::Shuffle(others);
  // Pads with empty names when too few letters were delivered, so the reads below have something
  // to take. StartGame logs an option whose letter has no picture.
  others.resize(std::max<size_t>(others.size(), NoOfQues));
  out.Options = {others[0], others[1], gameData[1], gameData[2]};
  out.StaticTree1SpriteName = gameData[0];
  out.StaticTree2SpriteName = gameData[3];
  return SpriteNamed(gameData[1]) && SpriteNamed(gameData[2]);
}

void GameHandler::AnimateOptionsPanel() {
  tween::Move(*this, optionsPanel, _showPos, PanelTime).SetEase(tween::Ease::OutBack).OnComplete([this] {
    SetListeners(true);
    if (auto* audio = AudioHandler::Instance()) audio->PlaySound(Instruction);
  });
}

void GameHandler::OnBeginDrag(engine::Object& option, engine::Vec3) {
  RaiseOrder(&option, Raise);
  RaiseOrder(Letter(option), Raise);
}

void GameHandler::OnObjectPlaced(engine::Object& option, engine::Vec3 originalPos) {
  const auto trees = Trees();
  const std::string letter = SpriteName(Letter(option));
  // A tree is found by its name, so the names within one row have to differ. An option without a
  // picture has an empty letter and is turned down.
  const Drop drop = TryTargets(option, trees, [&](int i) {
    auto it = _gameSetDict.find(trees[i]->name());
    return it != _gameSetDict.end() && !letter.empty() && it->second == letter;
  });
  // A refused option jumps straight back to its place, and _counter stays as it was.
  if (drop.taken < 0) {
    option.transform().SetLocalPosition(originalPos);
    Missed(drop);
    CheckForGameComplete();
    return;
  }
  engine::log::Info("Right ans");
  engine::Handle<engine::Object> tree = trees[drop.taken];
  engine::Handle<engine::Object> holder(Holder(*tree));
  engine::Handle<engine::Object> flying = option.handle();
  // Copied before the flight, because the callback runs after this function has returned and its
  // locals are gone.
  const std::string spoken = _gameSetDict[tree->name()];
  // Stored by tree index and not by order of dropping, so the closing reads the run from left to
  // right even if the third tree was filled first.
  _placedSequence[drop.taken] = holder;
  if (auto* col = option.GetComponent<engine::Collider2D>()) col->SetEnabled(false);
  tween::Move(*this, flying, holder->transform().position(), FlyTime).OnComplete([this, tree, holder, flying, spoken] {
    if (!holder || !flying) return;
    // The holder takes over both pictures, the option's own and that of its letter, so the option
    // can be hidden without a visible change.
    if (auto* r = Renderer(holder.Get()); r && Renderer(flying.Get())) r->sprite = Renderer(flying.Get())->sprite;
    if (auto* r = Renderer(Letter(*holder)); r && Renderer(Letter(*flying))) r->sprite = Renderer(Letter(*flying))->sprite;
    flying->SetActive(false);
    if (GameLoader* host = GameLoader::Instance()) host->SpawnStar(tree->transform().position());
    AudioHandler::PlayLetterSoundByImageName(spoken);
  });
  // Counted at the drop and not at the end of the flight, so the second right drop closes the
  // level even while the first option is still flying.
  ++_counter;
  CheckForGameComplete();
}

// Does nothing until the count is reached. Input then goes off at once, so no further drop can
// start the closing a second time.
void GameHandler::CheckForGameComplete() {
  if (_counter != NoOfQues) return;
  SetListeners(false);
  Invoke("AfterGameComplete", CloseDelay, &GameHandler::AfterGameComplete);
}

// Has the letters of the run spoken in tree order, one punch per entry of _placedSequence.
void GameHandler::AfterGameComplete() {
  SetListeners(false);
  auto close = tween::Sequence(*this);
  for (auto& holder : _placedSequence) {
    // The first of these moves takes the panel out. The later ones lead to where it already is and
    // so act as a pause of 0.25 seconds between letters.
    close.Append(tween::Move(*this, optionsPanel, _hiddenPos, PanelOutTime));
    engine::Handle<engine::Object> spoken = holder;
    close.Append(tween::PunchScale(*this, holder, {0.2f, 0.2f, 0.2f}, 0.75f, 1, 1).OnStart([spoken] {
      if (spoken) AudioHandler::PlayLetterSoundByImageName(SpriteName(Letter(*spoken)));
    }));
  }
  close.OnComplete([this] { LevelClosed("GoToNextSet", NextSetDelay, [this] { GoToNextSet(); }); });
}

void GameHandler::GoToNextSet() {
  ++_currentPosIndex;
  // The index is held to the last landscape, so a further level would keep that one.
  const AnimDetail& next = animDetails[std::min<size_t>(_currentPosIndex, animDetails.size() - 1)];
  tween::Sequence(*this)
      .Append(tween::Move(*this, bgCloud, next.cloudPos, Duration))
      .Join(tween::Move(*this, bgMountains, next.mountainPos, Duration))
      .SetEase(tween::Ease::OutBack)
      .OnStart([this] { StartGame(false); })
      .OnComplete([this] {
        for (size_t i = 0; i < options_.size(); ++i) {
          // Options that were placed flew to a holder and were switched off there. They are put
          // back and shown again before the panel returns.
          options_[i]->transform().SetLocalPosition(_orgOptionPosList[i]);
          options_[i]->SetActive(true);
        }
        AnimateOptionsPanel();
      });
}

}  // namespace Zentaly::Games::Seriation::AlphabetSeriation
