#pragma once

#include <memory>
#include <string>

#include "engine/core/engine.h"

namespace engine {
class Sprite;
class Image;
class Text;
class Button;
}  // namespace engine

namespace Zentaly::Ui {

// Small helpers that screens and services use to state their UI trees: every element is
// placed by anchors, an anchored position and a size in canvas units (1920 x 1080).

// A screen-space canvas scaled from 1920 x 1080, hit-tested, drawn at `sortingOrder`.
engine::Object& MakeCanvas(engine::Object* parent, std::string name, int sortingOrder);
// A child stretched over its parent.
engine::Object& MakeStretched(engine::Object& parent, std::string name);
// A child centred on an anchor point.
engine::Object& MakeRect(engine::Object& parent, std::string name, engine::Vec2 anchor, engine::Vec2 position,
                         engine::Vec2 size);
// An image filling its object (a full-screen panel when stretched).
engine::Image& AddImage(engine::Object& obj, std::shared_ptr<engine::Sprite> sprite, engine::Color color);
engine::Text& AddText(engine::Object& obj, std::string text, int fontSize, engine::Color color);
// A button with a picture (or a plain rounded colour) and an optional caption child "Text".
engine::Button& MakeButton(engine::Object& parent, std::string name, engine::Vec2 anchor,
                           engine::Vec2 position, engine::Vec2 size, std::shared_ptr<engine::Sprite> sprite,
                           engine::Color color, const std::string& caption = "", int fontSize = 48);

}  // namespace Zentaly::Ui
