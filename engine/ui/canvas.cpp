/*
 * Sizes and scales canvases, flattens each object tree into an ordered list of graphics, and uses
 * that same walk both to draw and to find what a point hits. At the end of a frame the service
 * brings the root canvases' layout up to date; when draws are collected, it builds a draw list for
 * each root or separately sorted canvas and hands it on as a world or overlay draw. Raycasts
 * refresh the layout first and then test the collected graphics. Enabled canvases are found
 * through one shared list of handles, which enabling and disabling maintain.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/screen.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace engine {

namespace {

// Built on first use, so it does not depend on the order of static initialisation. Handles can go
// dead while listed, so readers must check them.
std::vector<Handle<Canvas>>& CanvasList() {
  static std::vector<Handle<Canvas>> list;
  return list;
}
uint64_t g_canvasSeq = 0;

// Rects that do not meet give a size of 0, not a negative one: spans 0 to 10 and 20 to 30 give x0
// = 20, x1 = 10 and width 0.
Rect Intersect(Rect a, Rect b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

// The UI's per-engine service: lays out and places canvases before each frame is drawn,
// and hands their draw lists to the renderer.
class UiSystem : public DrawSource {
 public:
  explicit UiSystem(Engine& engine) {
    engine.AddHook(Phase::EndOfFrame, [this] { EndOfFrame(); });
  }
  // The renderer and this service both live as long as the engine and are torn down with
  // it, so there is no removal from the renderer here (it may already be gone).

  static UiSystem& Of(Engine& engine) {
    if (auto* s = engine.Service<UiSystem>()) return *s;
    return engine.SetService(std::make_unique<UiSystem>(engine));
  }

  // The renderer may not exist yet when the first canvas is enabled. The flag then stays false and
  // each EndOfFrame tries again; once set, it prevents adding the source twice.
  void Attach() {
    if (attached_) return;
    if (Renderer* r = Renderer::Get()) {
      r->AddDrawSource(*this);
      attached_ = true;
    }
  }

  void EndOfFrame() {
    Attach();
    for (Canvas* c : Canvas::All()) {
      if (c->isRootCanvas()) c->EnsureLayout();
    }
  }

  void CollectDraws(DrawCollector& out) override {
    for (Canvas* c : Canvas::All()) {
      // A nested canvas without its own sorting is drawn as part of the canvas above it, since
      // Visit walks into it.
      if (!c->isRootCanvas() && !c->overrideSorting) continue;
      auto list = c->BuildDrawList();
      if (list->empty()) continue;
      // The draw may run later, so the lambda shares ownership of the list. The next BuildDrawList
      // clears this same list, so it must be replayed before then.
      DrawFn fn = [list](RenderContext& ctx) { list->Replay(ctx.device()); };
      Canvas* root = c->rootCanvas();
      if (root->eventCamera())
        out.AddWorld(c->sortingLayerValue(), c->sortingOrder, std::move(fn));
      else
        out.AddOverlay(c->sortingOrder, std::move(fn));
    }
  }

 private:
  bool attached_ = false;
};

// ---------------------------------------------------------------- canvas

void Canvas::Awake() {
  creation_ = ++g_canvasSeq;
  RectTransform::Of(object());
}

void Canvas::OnEnable() {
  auto& list = CanvasList();
  // Dead handles are removed here and in OnDisable, which keeps the list from growing.
  std::erase_if(list, [](const Handle<Canvas>& h) { return !h; });
  list.push_back(Handle<Canvas>(this));
  if (Engine* e = Engine::TryCurrent()) UiSystem::Of(*e).Attach();
  // Places the canvas at once, so code that reads its size before the end of the frame gets real
  // values.
  UpdatePlacement();
}

void Canvas::OnDisable() {
  std::erase_if(CanvasList(), [this](const Handle<Canvas>& h) { return !h || h.Get() == this; });
}

// Returns a copy in the order of enabling, so a canvas that is enabled or disabled during a
// caller's loop does not upset the iteration.
std::vector<Canvas*> Canvas::All() {
  std::vector<Canvas*> out;
  for (auto& h : CanvasList())
    if (Canvas* c = h.Get(); c && c->isActiveAndEnabled()) out.push_back(c);
  return out;
}

void Canvas::ForceUpdateCanvases() {
  for (Canvas* c : All())
    if (c->isRootCanvas()) c->EnsureLayout();
}

bool Canvas::isRootCanvas() const {
  Object* p = object().parent();
  return !p || !p->GetComponentInParent<Canvas>();
}

// Goes on to the top of the tree instead of stopping at the first match, so the outermost enabled
// canvas wins.
Canvas* Canvas::rootCanvas() {
  Canvas* root = this;
  for (Object* o = object().parent(); o; o = o->parent())
    if (auto* c = o->GetComponent<Canvas>(); c && c->enabled()) root = c;
  return root;
}

// Finds the nearest canvas that decides the sorting, this one included. Inside the loop the canvas
// is not a root, which implies that a parent exists.
Canvas* Canvas::sortingCanvas() {
  Canvas* c = this;
  while (!c->isRootCanvas() && !c->overrideSorting) c = c->object().parent()->GetComponentInParent<Canvas>();
  return c;
}

// Null means the canvas is drawn as an overlay. That is also the result in camera mode when
// neither worldCamera nor a main camera exists.
Camera* Canvas::eventCamera() const {
  const Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
  if (root->renderMode != RenderMode::ScreenSpaceCamera) return nullptr;
  if (Camera* cam = root->worldCamera.Get()) return cam;
  return Camera::main();
}

// Packs layer and order into one number. Adding 2^31 makes the order non-negative and below 2^32,
// so it cannot spill into the layer above it. With layers in the signed 16-bit range, camera
// canvases stay below 2^48, and overlays, starting at 2^52, rank above them all.
int64_t Canvas::SortKey() const {
  Canvas* s = const_cast<Canvas*>(this)->sortingCanvas();
  int64_t order = static_cast<int64_t>(s->sortingOrder) + (int64_t{1} << 31);
  if (!s->eventCamera()) return (int64_t{1} << 52) + order;
  return (static_cast<int64_t>(s->sortingLayerValue()) + (1 << 15)) * (int64_t{1} << 32) + order;
}

void Canvas::UpdatePlacement() {
  if (!isRootCanvas()) {
    scaleFactor_ = rootCanvas()->scaleFactor_;
    return;
  }
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  // With a window of no size, the last good placement is kept.
  if (w <= 0 || h <= 0) return;
  float s = 1.0f;
  if (auto* scaler = object().GetComponent<CanvasScaler>(); scaler && scaler->enabled())
    s = scaler->ScaleFactorFor(w, h);
  // Written as a negation so that NaN is caught along with zero and negative factors, before the
  // divisions below.
  if (!(s > 0)) s = 1.0f;
  scaleFactor_ = s;
  RectTransform& rt = rectTransform();
  rt.SetPivot({0.5f, 0.5f});
  // The size is in canvas units: 1920 pixels at a factor of 2 make 960 units, which the local
  // scale set below brings back to full size.
  rt.SetSizeDelta({w / s, h / s});
  Transform& t = transform();
  t.SetRotation(Quat::Identity());
  if (Camera* cam = eventCamera()) {
    // World units per pixel times pixels per canvas unit gives world units per canvas unit, so the
    // canvas fills the camera's view.
    float k = cam->WorldPerPixel() * s;
    Vec3 c = cam->transform().position();
    t.SetPosition({c.x, c.y, c.z + planeDistance});
    t.SetLocalScale({k, k, 1});
  } else {
    // With the pivot in the middle, this puts the lower corner at 0,0, so world coordinates equal
    // screen pixels.
    t.SetPosition({w * 0.5f, h * 0.5f, 0});
    t.SetLocalScale({s, s, 1});
  }
}

// Can be called on a nested canvas, but the work is done on the root. Placement comes first
// because it sets the root size that layout starts from.
void Canvas::EnsureLayout() {
  Canvas* root = rootCanvas();
  root->UpdatePlacement();
  LayoutRebuilder::RebuildIfDirty(root->rectTransform(), root->layoutGeneration_, root->layoutSignature_);
}

// The returned list is a reused member, so the next Collect on this canvas overwrites it.
const std::vector<Canvas::Entry>& Canvas::Collect() {
  entries_.clear();
  Visit(object(), Entry{nullptr, 1.0f, true, true, true, false, {}});
  return entries_;
}

// Adds an object's own graphics before its children's, which gives the back-to-front order that
// drawing and hit ranking rely on. state is passed by value, so changes reach descendants but not
// siblings.
void Canvas::Visit(Object& obj, Entry state) {
  if (!obj.activeInHierarchy()) return;
  // A nested canvas with its own sorting collects its tree itself. Walking into it here would draw
  // it twice.
  if (&obj != &object())
    if (auto* nested = obj.GetComponent<Canvas>(); nested && nested->enabled() && nested->overrideSorting)
      return;
  if (auto* g = obj.GetComponent<CanvasGroup>(); g && g->enabled()) {
    // Groups normally combine: alpha 0.5 inside 0.5 gives 0.25. A group that ignores its parents
    // starts afresh with 0.5.
    if (g->ignoreParentGroups) {
      state.alpha = g->alpha;
      state.blocksRaycasts = g->blocksRaycasts;
      state.interactable = g->interactable;
    } else {
      state.alpha *= g->alpha;
      state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
      state.interactable = state.interactable && g->interactable;
    }
  }
  auto* mask = obj.GetComponent<Mask>();
  auto* rectMask = obj.GetComponent<RectMask2D>();
  bool masking = (mask && mask->enabled()) || (rectMask && rectMask->enabled());
  for (Graphic* g : obj.GetComponents<Graphic>()) {
    if (!g->enabled()) continue;
    Entry e = state;
    e.graphic = g;
    // A hidden mask graphic stays in the list, so it can still be hit; only its drawing is
    // skipped.
    e.draw = !(mask && mask->enabled() && !mask->showMaskGraphic);
    entries_.push_back(e);
  }
  // Done after the object's own graphics were added, so a mask clips its children but not itself.
  // Nested masks can only narrow the area.
  if (masking) {
    Rect r = RectTransformUtility::ScreenRect(RectTransform::Of(obj));
    state.clip = state.clipped ? Intersect(state.clip, r) : r;
    state.clipped = true;
  }
  for (Object* c : obj.children()) Visit(*c, state);
}

// Runs before the graphic's own Draw, so the copies lie behind it. An Outline with distance (1,
// -1) draws four copies, at (1, -1), (1, 1), (-1, -1) and (-1, 1).
void Canvas::DrawEffects(Graphic& g, DrawList& list, float alpha) {
  for (Shadow* s : g.object().GetComponents<Shadow>()) {
    if (!s->enabled()) continue;
    Vec2 d = s->effectDistance;
    std::vector<Vec2> offsets{d};
    if (dynamic_cast<Outline*>(s)) offsets = {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
    for (Vec2 off : offsets) {
      g.effect_ = {true, off, s->effectColor, s->useGraphicAlpha};
      g.Draw(list, alpha);
    }
    // Cleared so that the graphic's normal Draw is not shifted or tinted by the last effect.
    g.effect_ = {};
  }
}

std::shared_ptr<DrawList> Canvas::BuildDrawList() {
  auto& list = drawList_.list;
  if (!list) list = std::make_shared<DrawList>();
  list->Clear();
  for (const Entry& e : Collect()) {
    if (!e.draw || e.alpha <= 0.0f) continue;
    if (e.clipped) {
      if (e.clip.width <= 0 || e.clip.height <= 0) continue;
      // Items of a long list scrolled out of their mask cost nothing to draw.
      Rect r = RectTransformUtility::ScreenRect(e.graphic->rectTransform());
      if (r.x > e.clip.x + e.clip.width || r.y > e.clip.y + e.clip.height || r.x + r.width < e.clip.x ||
          r.y + r.height < e.clip.y)
        continue;
      // The skips above come before this push, so each push meets its pop below.
      list->PushClipRect(e.clip);
    }
    DrawEffects(*e.graphic, *list, e.alpha);
    e.graphic->Draw(*list, e.alpha);
    if (e.clipped) list->PopClipRect();
  }
  return list;
}

// ---------------------------------------------------------------- scaler

float CanvasScaler::ScaleFactorFor(float w, float h) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
  // Keeps zero and negative values out of the divisions and logarithms below.
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || w <= 0 || h <= 0) return 1.0f;
  float sx = w / referenceResolution.x, sy = h / referenceResolution.y;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
      // The smaller factor leaves the canvas at least as large as the reference in both
      // directions; Shrink's larger factor leaves it no larger in either.
      return std::min(sx, sy);
    case ScreenMatchMode::Shrink:
      return std::max(sx, sy);
    case ScreenMatchMode::MatchWidthOrHeight:
    default: {
      // Averaged in log space, so matching halfway between a wide and a tall screen is fair.
      float m = Clamp01(matchWidthOrHeight);
      // With sx = 2 and sy = 0.5 the logarithms are 1 and -1, so m = 0.5 gives a factor of 1. A
      // plain average would give 1.25.
      return std::pow(2.0f, Lerp(std::log2(sx), std::log2(sy), m));
    }
  }
}

// ---------------------------------------------------------------- raycaster

GraphicRaycaster::~GraphicRaycaster() { Raycasters::Remove(this); }

void GraphicRaycaster::OnEnable() { Raycasters::Add(this); }
void GraphicRaycaster::OnDisable() { Raycasters::Remove(this); }

// Appends to out without clearing or sorting it, so several raycasters can share one list and the
// ranks settle the order.
void GraphicRaycaster::Raycast(Vec2 p, std::vector<RaycastHit>& out) {
  if (!isActiveAndEnabled()) return;
  Canvas* canvas = GetComponent<Canvas>();
  if (!canvas || !canvas->isActiveAndEnabled()) return;
  // Hits follow a resized window or a filled list at once, not from the next frame.
  canvas->EnsureLayout();
  const auto& entries = canvas->Collect();
  int64_t key = canvas->SortKey();
  for (size_t i = 0; i < entries.size(); ++i) {
    const Canvas::Entry& e = entries[i];
    if (!e.graphic->raycastTarget || !e.blocksRaycasts) continue;
    if (e.clipped && !e.clip.Contains(p)) continue;
    if (!e.graphic->Raycast(p)) continue;
    RaycastHit hit;
    hit.object = &e.graphic->object();
    // Later canvases of one order draw on top; within a canvas later graphics do.
    hit.rank[0] = 1;
    hit.rank[1] = key;
    hit.rank[2] = static_cast<int64_t>(canvas->creationOrder());
    // The index counts all collected entries, including those that were not hit, so it follows the
    // drawing order.
    hit.rank[3] = static_cast<int64_t>(i);
    out.push_back(hit);
  }
}

}  // namespace engine
