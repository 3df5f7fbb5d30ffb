/*
 * Draws the levels of the shade game as picture names, then asks for all those pictures in one
 * request. Awake shuffles the shapes, GenerateGameData walks them in that order, and OnComplete
 * passes the stored records and the loaded pictures to the stored callback. A new call to
 * GenerateGameData replaces both the callback and the records.
 */
#include "games/patterns/seriation_color/game_data_handler.h"

#include <algorithm>

#include "core/pictures/data_provider.h"
#include "core/tutorial/shuffle_handler.h"

namespace Zentaly::Games::Seriation::ColorShading {

void GameDataHandler::Awake() {
  instance_ = engine::Handle<GameDataHandler>(this);
  ShuffleHandler::Shuffle(_shapes);
}

void GameDataHandler::OnDestroy() {
  // Another handler may have taken over the instance in its own Awake, so only the current holder
  // clears it.
  if (instance_.Get() == this) instance_ = {};
}

void GameDataHandler::GenerateGameData(int levels, Callback callback) {
  callback_ = std::move(callback);
  records_.clear();
  for (int i = 0; i < levels; ++i) {
    // The index wraps, so with four shapes a fifth level would reuse the first. Cylinder in colour
    // 3 gives Cylinder_3_1 to Cylinder_3_4 and Cylinder_Outline.
    const std::string& shape = _shapes[static_cast<size_t>(i) % _shapes.size()];
    const int colour = engine::Random::Range(1, TotalSet + 1);
    GameData record;
    for (int shade = 1; shade <= SetSize; ++shade)
      record.SetSprites.push_back(shape + "_" + std::to_string(colour) + "_" + std::to_string(shade));
    record.OutlineSprite = shape + "_Outline";
    records_.push_back(std::move(record));
  }
  FetchGameDataSprites();
}

void GameDataHandler::FetchGameDataSprites() {
  std::vector<std::string> names;
  auto add = [&names](const std::string& name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  };
  for (const auto& record : records_) {
    for (const auto& shade : record.SetSprites) add(shade);
    add(record.OutlineSprite);
  }
  CommonData::DataProvider::GetInstance().GetImagesByName(names, static_cast<int>(names.size()), 1,
                                                          Bind(&GameDataHandler::OnComplete), ImagePath);
}

void GameDataHandler::OnComplete(std::vector<std::vector<SpriteRef>> sets) {
  if (!callback_) return;
  callback_(records_, sets.empty() ? std::vector<SpriteRef>{} : sets.front());
}

}  // namespace Zentaly::Games::Seriation::ColorShading
