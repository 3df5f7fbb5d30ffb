#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/sprite.h"
#include "games/patterns/common/ordering_game.h"

namespace Zentaly::Games::Seriation::AlphabetSeriation {

// Where the clouds and the mountains stand for one level (world positions).
struct AnimDetail {
  engine::Vec3 cloudPos;
  engine::Vec3 mountainPos;
};

// The letters of one level in the option panel's order, and the run's given first and last.
struct LevelData {
  std::vector<std::string> Options;
  std::string StaticTree1SpriteName;
  std::string StaticTree2SpriteName;
};

// Letters on trees: four trees carry a run of four capital letters; the first and the last
// show theirs, and the child drags the two missing letters onto the trees between them.
// Between levels the landscape glides on to the next row of trees.
class GameHandler : public Patterns::OrderingGame {
 public:
  using SpriteRef = std::shared_ptr<engine::Sprite>;
  static constexpr float Duration = 2.0f;
  static constexpr const char* AlphabetsPath = "Alphabets";
  static constexpr int RepeatTimes = 3;
  static constexpr int NoOfQues = 2;

  // Template fields.
  std::vector<engine::Handle<engine::Object>> sets;
  engine::Handle<engine::Object> optionsPanel;
  engine::Handle<engine::Object> bgCloud, bgMountains;
  std::vector<AnimDetail> animDetails;
  engine::Color bgColor = engine::Color::White();

  // The names of the level's four letters, in run order.
  const std::vector<std::string>& Run(int level) const { return _gameSetData[level]; }
  // The trees of the level being played.
  std::vector<engine::Handle<engine::Object>> Trees() const;

 protected:
  void Start() override;

 private:
  void GenerateGameData();
  void OnImagesFetched(std::vector<std::vector<SpriteRef>> sets);
  void StartGame(bool firstime);
  bool GenerateLevelData(const std::vector<std::string>& gameData, LevelData& out);
  void AnimateOptionsPanel();
  void OnBeginDrag(engine::Object& option, engine::Vec3 pos);
  void OnObjectPlaced(engine::Object& option, engine::Vec3 originalPos);
  void CheckForGameComplete();
  void AfterGameComplete();
  void GoToNextSet();
  SpriteRef SpriteNamed(const std::string& name) const;
  static engine::Object* Holder(engine::Object& tree);
  static engine::Object* Letter(engine::Object& holder);

  const engine::Vec3 _showPos{0, -5.65f, 0};
  const engine::Vec3 _hiddenPos{0, -10, 0};
  int _currentPosIndex = 0;
  std::vector<engine::Vec3> _orgOptionPosList;
  std::vector<std::vector<std::string>> _gameSetData = std::vector<std::vector<std::string>>(RepeatTimes);
  std::vector<SpriteRef> _gameSprites;
  std::map<std::string, std::string> _gameSetDict;
  std::vector<engine::Handle<engine::Object>> _placedSequence;
  int _counter = 0;
};

}  // namespace Zentaly::Games::Seriation::AlphabetSeriation
