#include "games/sorting/common/tray_parts.h"

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace Zentaly::Games::Sorting {

engine::SpriteRenderer* Renderer(const engine::Handle<engine::Object>& obj) {
  return obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
}

engine::SpriteRenderer* Renderer(engine::Object& obj) { return obj.GetComponent<engine::SpriteRenderer>(); }

std::string SpriteName(engine::Object& obj) {
  auto* r = Renderer(obj);
  return r && r->sprite ? r->sprite->name : std::string();
}

float SpriteHeight(const engine::Handle<engine::Object>& obj) {
  auto* r = Renderer(obj);
  return r ? r->bounds().size.y : 0.0f;
}

void SetAlphaOf(const engine::Handle<engine::Object>& obj, float alpha) {
  if (auto* r = Renderer(obj)) r->color.a = alpha;
}

std::vector<engine::Handle<engine::Object>> Children(const engine::Handle<engine::Object>& parent) {
  std::vector<engine::Handle<engine::Object>> out;
  if (parent)
    for (engine::Object* child : parent->children()) out.emplace_back(child);
  return out;
}

engine::Object* HandSprite(const engine::Handle<engine::Object>& hand) {
  if (!hand || hand->childCount() == 0 || hand->GetChild(0)->childCount() == 0) return nullptr;
  return hand->GetChild(0)->GetChild(0);
}

}  // namespace Zentaly::Games::Sorting
