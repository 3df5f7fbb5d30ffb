#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/game_host/game_data.h"

namespace Zentaly {

// One content list "GameButtons_<file>": the settings its games share and its entries.
// The game list and the daily path both read it.
struct GameButtons {
  struct CategorySettings {
    std::string bgSound;
    std::string categorySound;
  };
  using GameButtonInfo = Zentaly::GameButtonInfo;

  CategorySettings categorySettings;
  std::vector<GameButtonInfo> buttons;
  // "entry <index>: <reason>" for each entry left out of `buttons` (each also logged).
  std::vector<std::string> skipped;

  // Nullopt (with the reason in `error`) for text that is not a list of this form. Missing
  // text fields read as empty; an entry with a field of the wrong type or a difficulty
  // outside 0-255 is skipped and the rest of the list kept.
  static std::optional<GameButtons> Parse(const std::string& text, std::string& error);
};

// Stable order by type: "Free", then "Paid", then "Coming_Soon"; any other type counts as
// position -1 and so comes first.
void OrderByGameType(std::vector<GameButtonInfo>& buttons);

}  // namespace Zentaly
