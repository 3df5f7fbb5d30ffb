/*
 * Helpers for reading and changing the objects of a tray, and the dealing of a level's pictures.
 * TakeForBoxes lays the pictures out in equal blocks, one per box, and DealLevel relies on that
 * layout, because it matches pictures to slots by index. The helpers that take a handle accept an
 * empty one and then return null, zero or an empty list, or do nothing.
 */
#include "games/sorting/common/tray_parts.h"

#include <algorithm>

#include "core/touch/drag_drop_handler.h"
#include "core/tutorial/shuffle_handler.h"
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

DragDropHandler& DragOf(engine::Object& option) {
  auto* drag = option.GetComponent<DragDropHandler>();
  return drag ? *drag : option.AddComponent<DragDropHandler>();
}

engine::Object* HandSprite(const engine::Handle<engine::Object>& hand) {
  // The depth is checked step by step, so a hand without a grandchild gives null.
  if (!hand || hand->childCount() == 0 || hand->GetChild(0)->childCount() == 0) return nullptr;
  return hand->GetChild(0)->GetChild(0);
}

std::vector<std::shared_ptr<engine::Sprite>> TakeForBoxes(
    const std::vector<std::shared_ptr<engine::Sprite>>& box0,
    const std::vector<std::shared_ptr<engine::Sprite>>& box1, int perBox) {
  std::vector<std::shared_ptr<engine::Sprite>> out;
  size_t n = static_cast<size_t>(std::max(perBox, 0));
  for (const auto* list : {&box0, &box1}) {
    size_t take = std::min(n, list->size());
    out.insert(out.end(), list->begin(), list->begin() + static_cast<std::ptrdiff_t>(take));
    // With perBox = 3 and a list of two, one null is added, so the second box's block still starts
    // at index 3.
    out.insert(out.end(), n - take, nullptr);
  }
  return out;
}

// Slots must come box by box, sample slot first, in the same order as the picture blocks. With
// three slots per box, pictures 0 and 3 go to the samples, and 1, 2, 4 and 5 are left for the
// options. The list is taken by value, so emptying places in it does not touch the caller's.
int DealLevel(const std::vector<engine::Handle<engine::Object>>& slots,
              const std::vector<engine::Handle<engine::Object>>& options,
              std::vector<std::shared_ptr<engine::Sprite>> pictures,
              const std::vector<std::string>& words) {
  // Stays -1 until the first sample slot, so a drop slot ahead of it keeps its name.
  int box = -1;
  for (size_t i = 0; i < slots.size(); ++i) {
    const auto& slot = slots[i];
    if (slot->name() == SampleSlot) {
      if (auto* r = Renderer(slot); r && i < pictures.size() && pictures[i]) r->sprite = pictures[i];
      // Emptied so that the sample's picture is not dealt to an option as well.
      if (i < pictures.size()) pictures[i] = nullptr;
      ++box;
    } else if (box >= 0 && box < static_cast<int>(words.size())) {
      slot->SetName(words[box]);
    }
  }
  // The nulls must stay until the slots are done, since removing one earlier would shift the later
  // blocks.
  std::erase(pictures, nullptr);
  ShuffleHandler::Shuffle(pictures);
  int dealt = 0;
  for (size_t j = 0; j < options.size(); ++j) {
    if (j < pictures.size()) {
      if (auto* r = Renderer(options[j])) r->sprite = pictures[j];
      options[j]->SetActive(true);
      ++dealt;
    } else {
      options[j]->SetActive(false);  // fewer pictures came than the tray has options
    }
  }
  return dealt;
}

}  // namespace Zentaly::Games::Sorting
