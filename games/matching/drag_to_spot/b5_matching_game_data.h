#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace Zentaly::Games::B5::Matching {

// One state of the character and how long it plays.
struct AnimDetails {
  std::string animName;
  float animDuration = 0;
};

struct CharacterAnim {
  std::vector<AnimDetails> correctAnims;
  std::vector<AnimDetails> wrongAnims;
};

// Poses and durations of the row's entry and exit.
struct SetDetail {
  engine::Vec3 startPos;       // world position of the row while it waits off stage
  engine::Vec3 endPos;         // world position of the row while the level is played
  engine::Vec3 objStartScale;  // an option before its entry and after the level
  engine::Vec3 objEndScale;    // an option while the level is played
  float animDuration = 0;      // the row's moves
  float objAnimDuration = 0;   // the options' scale tweens
};

// The data asset of the drag-to-spot games; the template fills it per game.
struct B5MatchingGameData {
  static constexpr int PerLevelImageCount = 4;
  static constexpr int RepeatTimes = 5;

  float startDelay = 0;
  CharacterAnim characterAnim;
  SetDetail set;
  bool showHandIns = true;
  float showHandInsDelay = 3;
};

}  // namespace Zentaly::Games::B5::Matching
