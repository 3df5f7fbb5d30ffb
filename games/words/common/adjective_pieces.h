/*
 * Small helpers that read a piece's picture name and reach its renderer or collider, treating a
 * missing component as an empty, null or false answer.
 */
#pragma once

#include <string>

#include "engine/core/engine.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"

namespace Zentaly::Games::Words {

// Field `field` of a picture name, counted from 0 ("#_kettle_2_red_#_#", 3 -> "red").
inline std::string PictureField(const std::string& name, int field) {
  size_t at = 0;
  for (int i = 0; i < field; ++i) {
    at = name.find('_', at);
    if (at == std::string::npos) return {};
    ++at;
  }
  // For the last field find gives npos, and the huge count is cut at the string's end. In
  // "birds_owl_3" field 1 starts at 6 and ends before 9, giving "owl"; field 2 starts at 10 and
  // gives "3".
  return name.substr(at, name.find('_', at) - at);
}

inline engine::SpriteRenderer* RendererOf(const engine::Object* o) {
  return o ? o->GetComponent<engine::SpriteRenderer>() : nullptr;
}

inline engine::Handle<engine::SpriteRenderer> RendererHandle(const engine::Object* o) {
  return engine::Handle<engine::SpriteRenderer>(RendererOf(o));
}

// The picture name an object shows ("" with none).
inline std::string SpriteName(const engine::Object& o) {
  auto* r = RendererOf(&o);
  return r && r->sprite ? r->sprite->name : std::string();
}

inline bool Touchable(const engine::Object& o) {
  auto* c = o.GetComponent<engine::Collider2D>();
  return c && c->enabled();
}

inline void SetCollider(engine::Object* o, bool on) {
  if (auto* c = o ? o->GetComponent<engine::Collider2D>() : nullptr) c->SetEnabled(on);
}

}  // namespace Zentaly::Games::Words
