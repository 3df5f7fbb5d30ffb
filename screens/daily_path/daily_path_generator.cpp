/*
 * Loads the game lists one after another and then hands the day's path to a callback. LoadJson,
 * OnLocated and OnLoaded form a chain driven by _jsonIndex; a list that is missing, fails or is
 * broken is passed over, and the chain ends in DecidePath. That step restores today's stored ids
 * or chooses new games and saves them. Either way PathOf turns ids into game data and Deliver
 * calls back once. The lists are kept, so a later LoadJson goes straight to the decision.
 */
#include "screens/daily_path/daily_path_generator.h"

#include <algorithm>
#include <set>

#include "core/catalogue/addressable_asset_loader.h"
#include "core/prefs/app_constants.h"
#include "core/prefs/player_prefs_handler.h"
#include "core/tutorial/shuffle_handler.h"
#include "engine/assets/catalogue.h"
#include "engine/core/log.h"
#include "screens/daily_path/daily_path_generated_data.h"

namespace Zentaly::MainApp::DailyPath {

using PlayerPreferences::AppConstants;
using PlayerPreferences::PlayerPrefsHandler;

void DailyPathGenerator::Awake() {
  instance_ = this;
  // A clock that was set before Awake is kept.
  if (!today) today = [] { return JsonClass::DailyPathGeneratedData::Today(); };
}

void DailyPathGenerator::OnDestroy() {
  // Cleared only while it still points here, so an instance that registered later stays in place.
  if (instance_.Get() == this) instance_.Reset();
  if (_loadJsonOperation.IsValid() && !engine::Catalogue::Get().Release(_loadJsonOperation))
    engine::log::Info("Daily path list release failed");
}

void DailyPathGenerator::SetLists(std::vector<GameButtons> lists) {
  _gameCategoriesList = std::move(lists);
  // Moves the index past the last name, so the next LoadJson loads nothing and decides from these
  // lists at once.
  _jsonIndex = _gameJsonFileNames.size();
}

void DailyPathGenerator::LoadJson() {
  if (_jsonIndex >= _gameJsonFileNames.size()) {
    engine::log::Info("All games loaded!");
    DecidePath();
    return;
  }
  // The index moves on before the load starts, so a list that fails is not asked for again. Index
  // 0 gives "GameButtons_Matching".
  std::string name = JsonPrefix + _gameJsonFileNames[_jsonIndex++];
  AddressableAssets::AddressableAssetLoader::Instance().GetJsonIResourcesLocation(
      name, this, Bind(&DailyPathGenerator::OnLocated));
}

void DailyPathGenerator::OnLocated(const engine::ResourceLocation* location) {
  if (!location) {
    LoadJson();  // a missing list is left out of the choice
    return;
  }
  auto op = engine::Catalogue::Get().LoadTextAsync(location->address);
  _loadJsonOperation = op;
  op.Completed(*this, &DailyPathGenerator::OnLoaded);
}

void DailyPathGenerator::OnLoaded(engine::AsyncOperation<std::string> op) {
  std::string error;
  if (!op.succeeded()) {
    engine::log::Error("Daily path list failed to load: " + op.error());
  } else if (auto list = GameButtons::Parse(op.result(), error)) {
    // Dropped on arrival, so these entries can neither be chosen nor be found for a stored id. A
    // stored path naming one counts as having an unknown game.
    std::erase_if(list->buttons,
                  [](const GameButtonInfo& b) { return b.gameType == AppConstants::ComingSoon; });
    _gameCategoriesList.push_back(std::move(*list));
  } else {
    engine::log::Error("Daily path list is broken: " + error);
  }
  LoadJson();
}

void DailyPathGenerator::DecidePath() {
  // Holds the reason for making a new path. Parse overwrites it when the record is broken, and the
  // branches below do so when the record reads well but cannot be used.
  std::string error = "No daily path stored";
  bool unusable = false;  // a stored path of today that cannot be played
  if (auto text = PlayerPrefsHandler::GetDailyPathGeneratedData()) {
    auto record = JsonClass::DailyPathGeneratedData::Parse(*text, error);
    // The dates are compared as text, so a record from any other day, earlier or later, is
    // expired.
    if (record && !record->gameIds.empty() && record->date == today()) {
      std::string unknown = UnknownGames(record->gameIds);
      if (unknown.empty()) {
        LoadGeneratedDailyPathData(record->gameIds);
        return;
      }
      // A path with games no list has any more would leave the child a short or empty
      // path all day.
      error = "The stored daily path names games that no list has (" + unknown + "); making a new one";
      unusable = true;
    } else if (record && !record->gameIds.empty()) {
      error = "Expired";
    } else if (record) {
      error = "No games in the stored daily path";
    }
  }
  if (unusable)
    engine::log::Warning(error);
  else
    engine::log::Info(error);
  // Reached whenever the stored path was not delivered, so the old record goes before a new one is
  // made.
  PlayerPrefsHandler::DeleteDailyPathGeneratedData();

  std::vector<GameButtonInfo> chosen = GenerateNewDailyPathData();
  // An empty choice is saved as well. Its record has no ids, so the next LoadJson finds no games
  // in it and chooses again.
  JsonClass::DailyPathGeneratedData record{today(), {}};
  for (auto& g : chosen) record.gameIds.push_back(g.gameId);
  std::string json = record.ToJson();
  engine::log::Info("Saving generated daily path: " + json);
  PlayerPrefsHandler::SaveDailyPathGeneratedData(json);

  // Nothing is marked completed: the choice has either left out the completed games or just
  // cleared their list.
  Deliver(PathOf(record.gameIds, {}));
}

std::vector<GameButtonInfo> DailyPathGenerator::GenerateNewDailyPathData() {
  // Two passes at most: after the catalogue is used up, one fresh pass with nothing
  // completed. A catalogue with fewer than five games in all gives what it has instead of
  // searching for ever.
  for (int pass = 0; pass < 2; ++pass) {
    // Read anew in each pass, because the end of the first pass sets it and so makes the second
    // one random.
    bool random = PlayerPrefsHandler::GetDailyPathCompletedFlag();
    engine::log::Info("Generating daily path games");
    std::vector<GameButtonInfo> result;
    auto completedList = PlayerPrefsHandler::GetDailyPathCompletedGames();
    std::set<std::string> completed(completedList.begin(), completedList.end());

    std::vector<std::vector<GameButtonInfo>> copies;
    for (const GameButtons& list : _gameCategoriesList) {
      // The entries are copied, since the choice reorders and erases them while the loaded lists
      // must stay whole for PathOf.
      std::vector<GameButtonInfo> entries;
      for (auto& b : list.buttons)
        if (!completed.count(b.gameId)) entries.push_back(b);
      if (random)
        ShuffleHandler::Shuffle(entries);
      else
        std::stable_sort(entries.begin(), entries.end(),
                         [](auto& a, auto& b) { return a.difficultyRating < b.difficultyRating; });
      // Categories with nothing left are dropped. The front() calls below rely on this, and
      // copies.size() then counts the categories that can still give a game.
      if (!entries.empty()) copies.push_back(std::move(entries));
    }
    if (random)
      ShuffleHandler::Shuffle(copies);
    else
      std::stable_sort(copies.begin(), copies.end(), [](auto& a, auto& b) {
        // After the sort above, front() is a category's easiest game, so a category starting at
        // rating 3 comes before one starting at 9. Equal ratings keep the order of the lists.
        return a.front().difficultyRating < b.front().difficultyRating;
      });

    size_t total = 0;
    for (auto& c : copies) total += c.size();
    // With enough categories each gives one game: of seven, the first five give their front entry.
    if (copies.size() >= DailyPathGameCount) {
      for (int i = 0; i < DailyPathGameCount; ++i) result.push_back(copies[i].front());
      return result;
    }
    bool lastPass = pass == 1;
    // Too few categories but enough games: several come from the same category. Sizes 3, 3 and 2
    // make 8, which is enough. A total of 3 fails in the first pass and is accepted in the last.
    if (total >= DailyPathGameCount || (lastPass && total > 0)) {
      engine::log::Info("Count" + std::to_string(copies.size()));
      while (static_cast<int>(result.size()) < DailyPathGameCount && !copies.empty()) {
        // k is used as an index, so this relies on Range leaving out its upper bound.
        int k = engine::Random::Range(0, static_cast<int>(copies.size()));
        result.push_back(copies[k].front());
        // Taking the game out of the copy keeps it from being drawn twice, and an emptied category
        // leaves the draw.
        copies[k].erase(copies[k].begin());
        if (copies[k].empty()) copies.erase(copies.begin() + k);
      }
      return result;
    }
    if (lastPass) break;
    // Both preferences must change before the next pass, which reads them again: the games won
    // become available and the order becomes random.
    PlayerPrefsHandler::SetDailyPathCompletedFlag(true);
    PlayerPrefsHandler::DeleteDailyPathCompletedGames();
  }
  engine::log::Warning("Not enough games for a daily path");
  return {};
}

std::string DailyPathGenerator::UnknownGames(const std::vector<std::string>& ids) const {
  std::string unknown;
  for (const std::string& id : ids) {
    bool listed =
        std::any_of(_gameCategoriesList.begin(), _gameCategoriesList.end(), [&](const GameButtons& l) {
          return std::any_of(l.buttons.begin(), l.buttons.end(), [&](auto& b) { return b.gameId == id; });
        });
    if (!listed) unknown += (unknown.empty() ? "" : ", ") + id;
  }
  return unknown;
}

void DailyPathGenerator::LoadGeneratedDailyPathData(const std::vector<std::string>& ids) {
  auto completedList = PlayerPrefsHandler::GetDailyPathCompletedGames();
  Deliver(PathOf(ids, std::set<std::string>(completedList.begin(), completedList.end())));
}

// The path in the order it was chosen, so a later visit of the day shows the games where the
// first one did; an id is given by the first list that holds it, and one no list holds is
// left out.
std::vector<GameSelection::GameData> DailyPathGenerator::PathOf(
    const std::vector<std::string>& ids, const std::set<std::string>& completed) const {
  std::vector<GameSelection::GameData> path;
  std::set<std::string> taken;
  for (const auto& id : ids) {
    // An id that occurs twice gives one game, at its first place.
    if (!taken.insert(id).second) continue;
    for (const auto& list : _gameCategoriesList) {
      auto entry = std::find_if(list.buttons.begin(), list.buttons.end(),
                                [&](const GameButtonInfo& b) { return b.gameId == id; });
      if (entry == list.buttons.end()) continue;
      path.push_back(Make(list, *entry, completed.count(id) > 0));
      break;
    }
  }
  return path;
}

GameSelection::GameData DailyPathGenerator::Make(const GameButtons& list, const GameButtonInfo& entry,
                                                 bool completed) const {
  // The pictures are not known at this point; DailyPathHandler fills in the sprites once they are
  // loaded.
  return GameSelection::GameData(entry, nullptr, nullptr, list.categorySettings.bgSound,
                                 SceneManagement::ZentalyScenes::DailyPathScene,
                                 GameSelection::GameMode::DailyPathGame, completed, false);
}

void DailyPathGenerator::Deliver(std::vector<GameSelection::GameData> path) {
  // The callback is moved out and cleared before it runs. If it starts LoadJson with a callback of
  // its own, that new one is not wiped afterwards.
  OnData callback = std::move(_onDataGenerated);
  _onDataGenerated = nullptr;
  if (callback) callback(std::move(path));
}

}  // namespace Zentaly::MainApp::DailyPath
