/*
 * Describes a game on its way from a list to the host: GameButtonInfo is the plain entry, GameData
 * the fuller record. The GameData constructor copies the entry's fields and adds what the opening
 * side knows, such as the sprites, the music, the source scene and the mode. Sprites are held by
 * shared pointers, so each copy of the record keeps them alive.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/scenes/zentaly_scenes.h"

namespace engine {
class Sprite;
}

namespace Zentaly {

// One entry of a game list (its JSON form is read by the game list and the daily path).
struct GameButtonInfo {
  // The host tests fill this struct by position. The first six fields are all strings, so swapping
  // two of them would still compile and silently mix up their values.
  std::string title;
  std::string imageName;
  std::string prefabName;
  // A game whose name is empty is not started; the host tests expect it to return to the start
  // scene by itself.
  std::string gameName;
  std::string gameType;
  std::string gameId;
  uint8_t difficultyRating = 0;
};

namespace MainApp::GameSelection {

// The mode decides whether a win is recorded for the daily path under the game's id.
enum class GameMode { NormalGame = 0, DailyPathGame = 1 };

// One playable list entry, as the host receives it.
class GameData {
 public:
  GameData() = default;
  GameData(const GameButtonInfo& gameButton, std::shared_ptr<engine::Sprite> buttonSprite,
           std::shared_ptr<engine::Sprite> overlaySprite, std::string bgSound,
           SceneManagement::ZentalyScenes sourceScene,
           GameSelection::GameMode gameMode = GameSelection::GameMode::NormalGame,
           bool isGameCompleted = false, bool isGameLocked = false)
      : Title(gameButton.title),
        ImageName(gameButton.imageName),
        PrefabName(gameButton.prefabName),
        GameName(gameButton.gameName),
        GameType(gameButton.gameType),
        GameId(gameButton.gameId),
        BgSound(std::move(bgSound)),
        DifficultyRating(gameButton.difficultyRating),
        ButtonSprite(std::move(buttonSprite)),
        OverlaySprite(std::move(overlaySprite)),
        SourceScene(sourceScene),
        GameMode(gameMode),
        IsGameCompleted(isGameCompleted),
        IsGameLocked(isGameLocked) {}

  std::string Title;
  std::string ImageName;
  std::string PrefabName;
  std::string GameName;
  std::string GameType;
  std::string GameId;
  std::string BgSound;
  uint8_t DifficultyRating = 0;
  std::shared_ptr<engine::Sprite> ButtonSprite;
  std::shared_ptr<engine::Sprite> OverlaySprite;
  SceneManagement::ZentalyScenes SourceScene = SceneManagement::ZentalyScenes::MainScene;
  // The type is written with its namespace because the member has the same name and would hide it
  // inside the class.
  GameSelection::GameMode GameMode = GameSelection::GameMode::NormalGame;
  bool IsGameCompleted = false;
  bool IsGameLocked = false;
};

}  // namespace MainApp::GameSelection
}  // namespace Zentaly
