#pragma once

#include <string>

#include "engine/assets/template.h"

namespace engine {
class TextMesh;
}

namespace Zentaly::Games::Counting {

// Template pieces the counting games share.
// The question line at the top centre, clear of the back button at the top left.
inline const engine::Vec3 QuestionPos{0.6f, 4.1f, 0};
constexpr int QuestionFont = 7;
inline const engine::Color QuestionColour{0.15f, 0.2f, 0.45f, 1};

// A world text label on `node` (sorting layer "Foreground").
engine::TextMesh& AddLabel(engine::TemplateNode node, const std::string& text, float fontSize,
                           engine::Color colour, int order);
// The hint hand: "TutorialHand" > "Hand" > "Sprite", hidden until a hint shows it.
engine::TemplateNode AddHand(engine::TemplateNode& root, float scale = 0.6f);

}  // namespace Zentaly::Games::Counting
