#pragma once

#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace engine {
class SpriteRenderer;
}

namespace Zentaly::Games::Sorting {

// The sample slot of a box, and a drop slot that has taken its picture.
constexpr const char* SampleSlot = "DisplayImage";
constexpr const char* FilledSlot = "Completed";
// Sorting orders of an option at rest and while dragged.
constexpr int OptionOrder = 25;
constexpr int DraggedOrder = 30;

// Small reads and writes on the options, slots and boxes of a tray game.
engine::SpriteRenderer* Renderer(const engine::Handle<engine::Object>& obj);
engine::SpriteRenderer* Renderer(engine::Object& obj);
// The picture name an object shows ("" when it shows none).
std::string SpriteName(engine::Object& obj);
// The world height of the picture an object shows.
float SpriteHeight(const engine::Handle<engine::Object>& obj);
void SetAlphaOf(const engine::Handle<engine::Object>& obj, float alpha);
std::vector<engine::Handle<engine::Object>> Children(const engine::Handle<engine::Object>& parent);
// The sprite of the hand object of a template: the first child of its first child.
engine::Object* HandSprite(const engine::Handle<engine::Object>& hand);

}  // namespace Zentaly::Games::Sorting
