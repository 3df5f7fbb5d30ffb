#pragma once

#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace engine {
class Button;
class CanvasScaler;
class ScrollRect;
class Text;
}  // namespace engine

namespace Zentaly::Screens {

// What the two list screens share: the meadow with drifting clouds, a title, the
// horizontal scroll view with its row of buttons, and the back button.
struct ListScene {
  engine::Object* canvas = nullptr;
  engine::CanvasScaler* scaler = nullptr;
  engine::ScrollRect* scroll = nullptr;
  engine::Object* content = nullptr;
  engine::Button* back = nullptr;
  engine::Text* title = nullptr;
  std::vector<engine::Handle<engine::Object>> backgrounds;  // far to near
  std::vector<float> parallaxSpeed;
};

ListScene BuildListScene(const std::string& title);

// Catalogue ids of the list buttons.
inline constexpr const char* CategoryButtonTemplate = "Screens/CategoryButton";
inline constexpr const char* GameButtonTemplate = "Screens/GameButton";

}  // namespace Zentaly::Screens
