/*
 * Adds a SpriteRenderer to the node's object and fills in its sprite, taken from the builder's
 * catalogue, and its sorting layer and order.
 */
#include "engine/assets/catalogue.h"
#include "engine/assets/template.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

TemplateNode& TemplateNode::Sprite(std::string_view address, std::string_view sortingLayer, int order) {
  auto& renderer = object_->AddComponent<SpriteRenderer>();
  renderer.sprite = builder_->catalogue().TemplateSprite(address);
  renderer.SetSortingLayerName(sortingLayer);
  renderer.SetSortingOrder(order);
  return *this;
}

}  // namespace engine
