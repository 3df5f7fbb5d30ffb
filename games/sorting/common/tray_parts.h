#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace engine {
class SpriteRenderer;
class Sprite;
}  // namespace engine

namespace Zentaly {
class DragDropHandler;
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
// The touch component of an option, added when the template gave it none.
DragDropHandler& DragOf(engine::Object& option);
// The sprite of the hand object of a template: the first child of its first child.
engine::Object* HandSprite(const engine::Handle<engine::Object>& hand);

// The pictures of a level: the first `perBox` of each box's list, a short list padded with
// empty places so that each box's block keeps its length.
std::vector<std::shared_ptr<engine::Sprite>> TakeForBoxes(
    const std::vector<std::shared_ptr<engine::Sprite>>& box0,
    const std::vector<std::shared_ptr<engine::Sprite>>& box1, int perBox);

// Deals a level: each sample slot shows the first picture of its box's block of `pictures`,
// every drop slot takes its box's category word as its name, and the other pictures go to
// the options in random order. Options left without a picture are switched off. Returns the
// number of options dealt.
int DealLevel(const std::vector<engine::Handle<engine::Object>>& slots,
              const std::vector<engine::Handle<engine::Object>>& options,
              std::vector<std::shared_ptr<engine::Sprite>> pictures, const std::vector<std::string>& words);

}  // namespace Zentaly::Games::Sorting
