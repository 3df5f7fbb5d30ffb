#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/game_host/game_data.h"
#include "engine/assets/async_operation.h"
#include "engine/core/engine.h"
#include "screens/game_list/game_buttons.h"

namespace engine {
struct ResourceLocation;
}

namespace Zentaly::MainApp::DailyPath {

// Five games a day, played in order: loads the thirteen game lists, then restores today's
// path from the preferences or chooses a new one (the easiest unplayed game of each of the
// easiest categories; random ones once every game has been completed).
class DailyPathGenerator : public engine::Component {
 public:
  using OnData = std::function<void(std::vector<GameSelection::GameData>)>;
  static constexpr int DailyPathGameCount = 5;
  static constexpr const char* JsonPrefix = "GameButtons_";

  static DailyPathGenerator* Instance() { return instance_.Get(); }

  std::vector<std::string> _gameJsonFileNames = {"Matching",      "Sorting",       "WHQuestions",
                                                 "LearnNewWords", "Letters",       "ReceptiveLanguage",
                                                 "Puzzles",       "JigsawPuzzles", "SequencingAndPatterns",
                                                 "Coloring",      "Memory",        "NumbersAndCounting",
                                                 "SocialGames"};
  OnData _onDataGenerated;
  // Today's date text; tests move the calendar with it.
  std::function<std::string()> today;

  void LoadJson();
  void LoadJson(OnData onDataGenerated) {
    _onDataGenerated = std::move(onDataGenerated);
    LoadJson();
  }

  // The choice from lists already loaded (exposed for tests of the rule itself).
  std::vector<GameButtonInfo> GenerateNewDailyPathData();
  const std::vector<GameButtons>& lists() const { return _gameCategoriesList; }
  void SetLists(std::vector<GameButtons> lists);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnLocated(const engine::ResourceLocation* location);
  void OnLoaded(engine::AsyncOperation<std::string> op);
  void DecidePath();
  void LoadGeneratedDailyPathData(const std::vector<std::string>& ids);
  std::vector<GameSelection::GameData> PathOf(const std::vector<std::string>& ids,
                                              const std::set<std::string>& completed) const;
  // The ids of `ids` that no loaded list holds, joined by ", "; empty when all are known.
  std::string UnknownGames(const std::vector<std::string>& ids) const;
  void Deliver(std::vector<GameSelection::GameData> path);
  GameSelection::GameData Make(const GameButtons& list, const GameButtonInfo& entry, bool completed) const;

  static inline engine::Handle<DailyPathGenerator> instance_;
  std::vector<GameButtons> _gameCategoriesList;
  size_t _jsonIndex = 0;
  engine::AsyncHandle _loadJsonOperation;
};

}  // namespace Zentaly::MainApp::DailyPath
