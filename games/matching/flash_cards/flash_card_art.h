#pragma once

#include <memory>
#include <vector>

namespace engine {
class Sprite;
class TemplateBuilder;
}  // namespace engine

namespace Zentaly::Games::Matching {

// The catalogue's letters stand in the middle of a square picture; a word is laid out
// with the letters touching, so each is cut to its ink (with a small margin) and drawn at
// `pixelsPerUnit`, which makes the longest photo word fit the view.
std::shared_ptr<engine::Sprite> TrimmedToInk(const std::shared_ptr<engine::Sprite>& sprite,
                                             float pixelsPerUnit);
// The same picture drawn at another size.
std::shared_ptr<engine::Sprite> AtPixelsPerUnit(const std::shared_ptr<engine::Sprite>& sprite,
                                                float pixelsPerUnit);
// "a" to "z", trimmed.
std::vector<std::shared_ptr<engine::Sprite>> LowerCaseLetters(engine::TemplateBuilder& t,
                                                              float pixelsPerUnit);

}  // namespace Zentaly::Games::Matching
