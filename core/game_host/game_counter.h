#pragma once

namespace Zentaly {

// Levels finished so far in the running game; also the index of the level being played.
class GameCounter {
 public:
  static inline int counter = 0;
  static inline int currentCount = 0;

  static void Init(int totalLevels);
  // Counts one finished level; true once the last level is done. With `autoNavigate`
  // the host is told to leave first.
  static bool IsGameComplete(bool autoNavigate = false);
};

}  // namespace Zentaly
