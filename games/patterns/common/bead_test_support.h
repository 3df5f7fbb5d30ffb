#pragma once

#include <string>

#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/headless_app.h"

namespace Zentaly::Games::Patterns::BeadTesting {

// Field `field` of a picture name split at "_".
inline std::string Field(const std::string& name, int field) {
  size_t start = 0;
  for (int i = 0; i < field; ++i) start = name.find('_', start) + 1;
  return name.substr(start, name.find('_', start) - start);
}

inline const engine::Sprite* SpriteOf(const engine::Object& obj) {
  auto* r = obj.GetComponent<engine::SpriteRenderer>();
  return r ? r->sprite.get() : nullptr;
}

inline std::string NameOf(const engine::Object& obj) {
  auto* s = SpriteOf(obj);
  return s ? s->name : "";
}

inline bool Enabled(const engine::Object& obj) {
  auto* col = obj.GetComponent<engine::Collider2D>();
  return col && col->enabled();
}

// A drag that rests a moment on `to` before letting go, as a child's does: contacts are
// those of the physics step before the release.
inline void DragAndHold(engine::testing::HeadlessApp& app, const engine::Object& bead, engine::Vec3 to) {
  const engine::Vec2 end = app.WorldToScreen(to);
  app.Drag({app.ScreenPointOf(bead), end, end}, 0.6f);
}

// A shown option whose picture the model has at slot `next`.
template <class Game>
engine::Object* RightBead(Game& game, int next) {
  const std::string want = NameOf(*game.DisplayTrayArray()[next]);
  for (auto& option : game.OptionTrayArray())
    if (option->activeSelf() && NameOf(*option) == want) return option.Get();
  return nullptr;
}

// A shown option whose picture the model does not have at slot `next`.
template <class Game>
engine::Object* WrongBead(Game& game, int next) {
  const std::string want = NameOf(*game.DisplayTrayArray()[next]);
  for (auto& option : game.OptionTrayArray())
    if (option->activeSelf() && NameOf(*option) != want) return option.Get();
  return nullptr;
}

template <class Game>
bool OptionsSettled(Game& game) {
  for (auto& o : game.OptionTrayArray())
    if (o->activeSelf() && !Enabled(*o)) return false;
  return true;
}

}  // namespace Zentaly::Games::Patterns::BeadTesting
