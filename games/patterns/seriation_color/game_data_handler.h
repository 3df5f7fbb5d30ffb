#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/sprite.h"

namespace Zentaly::Games::Seriation::ColorShading {

// One level of the shade row: the four shades of one colour of one shape, light to dark,
// and the shape's outline. Not the entry record of the game lists.
struct GameData {
  std::vector<std::string> SetSprites;
  std::string OutlineSprite;
};

// Draws the levels of the shade game and loads their pictures.
class GameDataHandler : public engine::Component {
 public:
  using SpriteRef = std::shared_ptr<engine::Sprite>;
  using Callback = std::function<void(std::vector<GameData>, std::vector<SpriteRef>)>;
  static constexpr int SetSize = 4;
  static constexpr int TotalSet = 6;
  static constexpr const char* ImagePath = "Seriation/Color";

  static GameDataHandler* Instance() { return instance_.Get(); }

  // One record per level, each shape once in four levels; `callback` gets the records and
  // every picture that arrived.
  void GenerateGameData(int levels, Callback callback);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void FetchGameDataSprites();
  void OnComplete(std::vector<std::vector<SpriteRef>> sets);

  static inline engine::Handle<GameDataHandler> instance_;
  std::vector<std::string> _shapes = {"Cylinder", "IceCream", "Flower", "Balloon"};
  Callback callback_;
  std::vector<GameData> records_;
};

}  // namespace Zentaly::Games::Seriation::ColorShading
