/*
 * Turns the object trees of two scenes into one drawn frame and a set of visibility events. Each
 * Render call walks the trees into a tree of sortable nodes, adds the world entries that draw
 * sources supply, sorts it, tests renderers against the camera view, draws, and only then fires
 * events. Sorting groups become nested nodes, so one recursive pass can sort them and another can
 * draw them. Drawing can be skipped for a frame, but the walk, the sort and the visibility
 * comparison still run, because the state carried to the next frame depends on them.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/screen.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_mask.h"

namespace engine {

// ---------------------------------------------------------------- Bounds

bool Bounds::Contains(Vec3 p) const {
  Vec3 a = min(), b = max();
  return p.x >= a.x && p.x <= b.x && p.y >= a.y && p.y <= b.y;
}

// Edges count as overlap and z is ignored: on x, 0..2 and 2..5 intersect because 2 <= 2. A
// zero-size box lying inside the other one also intersects.
bool Bounds::Intersects(const Bounds& o) const {
  Vec3 a = min(), b = max(), c = o.min(), d = o.max();
  return a.x <= d.x && c.x <= b.x && a.y <= d.y && c.y <= b.y;
}

// Grows on z too, although the tests above ignore it. A zero-size box keeps its own centre inside,
// so a box around a set of points must start at one of them.
void Bounds::Encapsulate(Vec3 p) {
  Vec3 a = min(), b = max();
  *this = FromMinMax({std::min(a.x, p.x), std::min(a.y, p.y), std::min(a.z, p.z)},
                     {std::max(b.x, p.x), std::max(b.y, p.y), std::max(b.z, p.z)});
}

// The box is stored as centre and full size: 1..5 on an axis becomes centre 3, size 4.
Bounds Bounds::FromMinMax(Vec3 mn, Vec3 mx) { return {(mn + mx) * 0.5f, mx - mn}; }

// ---------------------------------------------------------------- RenderContext

Bounds RenderContext::view() const {
  // 800x600 pixels at 100 pixels per unit give a half size of 4 by 3, so a view of 8 by 6 units.
  Vec3 half{width_ * 0.5f / ppu_, height_ * 0.5f / ppu_, 0};
  return {{camera_.x, camera_.y, 0}, half * 2.0f};
}

void RenderContext::Flush(const Texture* texture, BlendMode blend) {
  if (!indices.empty()) device_->DrawTriangles(texture, vertices, indices, blend);
  // Cleared even when nothing was drawn, so the next batch can number its indices from 0.
  vertices.clear();
  indices.clear();
}

// ---------------------------------------------------------------- Renderer2D

void Renderer2D::SetSortingLayerName(std::string_view name) {
  // Name and value must change together: sorting reads only the value.
  sortingLayerName_ = std::string(name);
  sortingLayerValue_ = SortingLayers::Value(name);
}

void Renderer2D::SetSortingLayerID(int value) {
  sortingLayerValue_ = value;
  sortingLayerName_ = SortingLayers::Name(value);
}

void SortingGroup::SetSortingLayerName(std::string_view name) {
  sortingLayerName_ = std::string(name);
  sortingLayerValue_ = SortingLayers::Value(name);
}

// ---------------------------------------------------------------- DrawCollector

void DrawCollector::AddWorld(int layer, int order, DrawFn fn) {
  world_.push_back({layer, order, std::move(fn)});
}
void DrawCollector::AddOverlay(int order, DrawFn fn) { overlay_.push_back({0, order, std::move(fn)}); }

// ---------------------------------------------------------------- Renderer

namespace {

// One sorted unit: a renderer, a draw entry of a source, or a sorting group.
struct Node {
  // A pushed node is exactly one of three kinds: group set, renderer set, or fn set.
  int layer = 0, order = 0;
  int64_t seq = 0;
  Renderer2D* renderer = nullptr;
  const DrawFn* fn = nullptr;
  std::vector<Node> children;  // a group's members
  bool group = false;
};

struct Walker {
  int64_t seq = 0;
  std::vector<Renderer2D*> found;
  std::vector<SpriteMask*> masks;

  void Walk(Object& obj, Node& into) {
    // Returning here skips the whole subtree, not just this object.
    if (!obj.activeInHierarchy() || obj.destroyed()) return;
    Node* target = &into;
    SortingGroup* group = obj.GetComponent<SortingGroup>();
    // With a disabled group the members go straight into the enclosing node and sort there
    // individually.
    if (group && group->isActiveAndEnabled()) {
      Node g;
      g.group = true;
      g.layer = group->sortingLayerValue();
      g.order = group->sortingOrder();
      g.seq = seq++;
      into.children.push_back(std::move(g));
      // The pointer stays valid because everything below this object is added to the group's own
      // children, never to the vector that holds the group.
      target = &into.children.back();
    }
    for (auto& c : obj.components()) {
      auto* r = dynamic_cast<Renderer2D*>(c.get());
      if (!r || !r->isActiveAndEnabled()) continue;
      // Recorded before the mask test, so masks take part in visibility events although they get
      // no node and no place in the draw order.
      found.push_back(r);
      if (auto* m = dynamic_cast<SpriteMask*>(r)) {
        masks.push_back(m);
        continue;
      }
      Node n;
      n.layer = r->sortingLayerValue();
      n.order = r->sortingOrder();
      n.seq = seq++;
      n.renderer = r;
      target->children.push_back(std::move(n));
    }
    // Nothing runs during the walk that could change the tree, so no copy of the child list.
    for (int i = 0, n = obj.childCount(); i < n; ++i) Walk(*obj.GetChild(i), *target);
  }
};

// Members are compared only with siblings in their group. A member of order 100 in a group of
// order 0 still draws beneath a renderer of order 1 beside that group, if their layers are equal.
void SortTree(Node& n) {
  std::stable_sort(n.children.begin(), n.children.end(), [](const Node& a, const Node& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.seq < b.seq;
  });
  for (Node& c : n.children)
    if (c.group) SortTree(c);
}

void FireVisibility(Renderer2D& r, bool visible) {
  // Handles are gathered first because a callback may destroy or add components; destroyed ones
  // are skipped and new ones are not called.
  std::vector<Handle<Component>> comps;
  for (auto& c : r.object().components()) comps.emplace_back(c.get());
  for (auto& h : comps)
    if (Component* c = h.Get()) {
      if (visible)
        c->OnBecameVisible();
      else
        c->OnBecameInvisible();
    }
}

}  // namespace

Renderer::Renderer(Engine& engine) : engine_(&engine) {
  hook_ = engine.AddHook(Phase::Render, [this] { Render(); });
}

Renderer::~Renderer() {
  // The hook is touched only while its engine is still the current one; with no current engine the
  // comparison fails and nothing is dereferenced.
  if (Engine* e = Engine::TryCurrent(); e == engine_) engine_->RemoveHook(hook_);
}

Renderer& Renderer::Install(Engine& engine, std::shared_ptr<RenderDevice> device) {
  // A second call keeps the existing service with its sources and visibility state, and only swaps
  // the device.
  Renderer* r = engine.Service<Renderer>();
  if (!r) r = &engine.SetService<Renderer>(std::make_unique<Renderer>(engine));
  r->SetDevice(std::move(device));
  return *r;
}

Renderer* Renderer::Get() {
  Engine* e = Engine::TryCurrent();
  return e ? e->Service<Renderer>() : nullptr;
}

void Renderer::AddDrawSource(DrawSource& source) {
  if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
}

void Renderer::RemoveDrawSource(DrawSource& source) { std::erase(sources_, &source); }

void Renderer::Render() {
  const int width = Screen::width(), height = Screen::height();
  Camera* cam = Camera::main();
  Vec3 camPos = cam ? cam->transform().position() : Vec3{};
  float ppu = cam ? 1.0f / std::max(1e-6f, cam->WorldPerPixel()) : height / 10.0f;
  Color clear = cam ? cam->backgroundColor : Color::Black();
  clear.a = 1.0f;

  Walker walker;
  Node root;
  root.group = true;
  for (Scene* s : {&engine_->activeScene(), &engine_->persistentScene()})
    for (Object* o : s->roots()) walker.Walk(*o, root);

  // Sources build their geometry only for frames that are drawn.
  const bool drawing = device_ && (drawEveryFrame || drawRequested_);
  DrawCollector collector;
  // Iterates over a copy so that a source may register or unregister sources from inside
  // CollectDraws.
  if (drawing)
    for (DrawSource* src : std::vector<DrawSource*>(sources_)) src->CollectDraws(collector);
  for (auto& e : collector.world_) {
    Node n;
    n.layer = e.layer;
    n.order = e.order;
    // Continuing the walker's counter places these entries after every walked renderer on a tie.
    n.seq = walker.seq++;
    // Points into the collector, which must not grow from here on and must outlive the drawing.
    n.fn = &e.fn;
    root.children.push_back(std::move(n));
  }
  SortTree(root);

  // Visibility against the camera's view; events after drawing so callbacks see the frame done.
  Bounds view{{camPos.x, camPos.y, 0}, {width / ppu, height / ppu, 0}};
  std::vector<Handle<Renderer2D>> nowVisible;
  std::unordered_set<const Renderer2D*> inView;  // what is outside the view is not drawn
  for (Renderer2D* r : walker.found) {
    Bounds b = r->bounds();
    // Without a camera nothing counts as visible, so no renderer is drawn, while source entries
    // still are.
    if (cam && view.Intersects(b)) {
      nowVisible.emplace_back(r);
      inView.insert(r);
    }
  }

  // Includes renderers outside the view and is rebuilt even when the frame is not drawn.
  lastOrder_.clear();
  std::function<void(const Node&)> collectOrder = [&](const Node& n) {
    for (const Node& c : n.children) {
      if (c.group)
        collectOrder(c);
      else if (c.renderer)
        lastOrder_.emplace_back(c.renderer);
    }
  };
  collectOrder(root);

  if (drawing) {
    // Reset before drawing, so a request made during the frame leads to another one.
    drawRequested_ = false;
    RenderDevice& dev = *device_;
    RenderContext ctx(dev, camPos, ppu, width, height);
    dev.BeginFrame(width, height, clear);
    if (!walker.masks.empty()) {
      dev.SetMaskMode(MaskMode::Write, 0.1f);
      // Masks are written before any renderer draws, so their own sorting values and groups do not
      // limit what they affect.
      for (SpriteMask* m : walker.masks) {
        dev.SetMaskMode(MaskMode::Write, m->alphaCutoff);
        m->Draw(ctx);
      }
      dev.SetMaskMode(MaskMode::None);
    }
    std::function<void(const Node&)> draw = [&](const Node& n) {
      for (const Node& c : n.children) {
        if (c.group) {
          draw(c);
        } else if (c.renderer) {
          if (!inView.count(c.renderer)) continue;
          MaskMode mode =
              c.renderer->maskInteraction == SpriteMaskInteraction::VisibleInsideMask    ? MaskMode::Inside
              : c.renderer->maskInteraction == SpriteMaskInteraction::VisibleOutsideMask ? MaskMode::Outside
                                                                                         : MaskMode::None;
          if (mode != MaskMode::None) dev.SetMaskMode(mode);
          c.renderer->Draw(ctx);
          // Restored at once, since the next entry may be a source function that expects no mask
          // mode.
          if (mode != MaskMode::None) dev.SetMaskMode(MaskMode::None);
        } else if (c.fn) {
          (*c.fn)(ctx);
        }
      }
    };
    draw(root);
    std::stable_sort(
        collector.overlay_.begin(), collector.overlay_.end(),
        [](const DrawCollector::Entry& a, const DrawCollector::Entry& b) { return a.order < b.order; });
    for (auto& e : collector.overlay_) e.fn(ctx);
    dev.EndFrame();
  }

  // Became-visible / became-invisible, comparing with the previous frame.
  auto key = [](const Handle<Renderer2D>& h) {
    Renderer2D* r = h.Get();
    // Slot and generation together tell a renderer from a later one that reuses its slot.
    return r ? (static_cast<uint64_t>(r->slot()) << 32) | r->generation() : 0;
  };
  std::unordered_set<uint64_t> now, before;
  for (auto& h : nowVisible) now.insert(key(h));
  for (auto& h : visibleLast_) before.insert(key(h));
  std::vector<Handle<Renderer2D>> previous = std::move(visibleLast_);
  // Stored before any event fires, and flags of visible renderers are set first, so callbacks
  // already see them as visible.
  visibleLast_ = nowVisible;
  for (auto& h : nowVisible)
    if (Renderer2D* r = h.Get()) r->visible_ = true;
  for (auto& h : previous) {
    // Looked up again on each pass because an earlier callback may have destroyed this renderer.
    Renderer2D* r = h.Get();
    if (r && !now.count(key(h))) {
      r->visible_ = false;
      FireVisibility(*r, false);
    }
  }
  for (auto& h : nowVisible) {
    Renderer2D* r = h.Get();
    if (r && !before.count(key(h))) FireVisibility(*r, true);
  }
}

}  // namespace engine
