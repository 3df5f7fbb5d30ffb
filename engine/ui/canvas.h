#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/core/pointer.h"
#include "engine/core/renderable.h"
#include "engine/core/sorting.h"
#include "engine/render/render_device.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Graphic;
class UiSystem;

// The root of a UI tree. A root canvas sizes its own rectangle to the screen (divided by
// the scale factor) and places its object so that its children's world positions are
// screen pixels (overlay) or world units on the camera's plane (camera space).
class Canvas : public Clonable<Canvas> {
 public:
  enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Handle<Camera> worldCamera;  // camera space: the camera it faces (the main camera when empty)
  float planeDistance = 100.0f;
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  // A nested canvas with its own sort order draws and hit-tests apart from its parent.
  bool overrideSorting = false;

  bool isRootCanvas() const;
  Canvas* rootCanvas();
  // The canvas whose order this one draws in: itself when root or overriding.
  Canvas* sortingCanvas();
  float scaleFactor() const { return scaleFactor_; }
  // The camera that turns screen points into this canvas's world plane; null for overlays.
  Camera* eventCamera() const;
  int sortingLayerValue() const { return SortingLayers::Value(sortingLayerName); }
  // Orders canvases for drawing and hits: overlays above camera canvases, then layer, order.
  int64_t SortKey() const;
  uint64_t creationOrder() const { return creation_; }
  RectTransform& rectTransform() { return RectTransform::Of(object()); }

  // Re-reads the screen size, scaler and camera; done before each hit test and each frame.
  void UpdatePlacement();
  // Places the canvas and lays out its tree now if anything changed since the last layout
  // (done before each frame is drawn; scroll views call it before they measure).
  void EnsureLayout();

  // What this canvas draws, in drawing order, with the state inherited from its tree.
  struct Entry {
    Graphic* graphic;
    float alpha;          // product of the canvas groups above
    bool blocksRaycasts;  // no canvas group above says otherwise
    bool interactable;
    bool draw;     // false for the graphic of a mask that hides itself
    bool clipped;  // a mask above clips it to `clip` (screen pixels)
    Rect clip;
  };
  const std::vector<Entry>& Collect();

  // Every enabled canvas, in creation order.
  static std::vector<Canvas*> All();
  // Places and lays out every canvas now (before reading sizes that layout decides, such
  // as the width of a list filled this frame).
  static void ForceUpdateCanvases();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class UiSystem;
  void Visit(Object& obj, Entry state);
  std::shared_ptr<DrawList> BuildDrawList();
  static void DrawEffects(Graphic& g, DrawList& list, float alpha);
  float scaleFactor_ = 1.0f;
  uint64_t layoutGeneration_ = 0;
  uint64_t layoutSignature_ = 0;
  // A clone gets a list of its own.
  struct OwnList {
    std::shared_ptr<DrawList> list;
    OwnList() = default;
    OwnList(const OwnList&) {}
    OwnList& operator=(const OwnList&) { return *this; }
  } drawList_;
  uint64_t creation_ = 0;
  std::vector<Entry> entries_;
};

// Sizes a root canvas for the window: with ScaleWithScreenSize the canvas keeps the
// reference resolution's proportions, matching the width (0), the height (1) or between.
class CanvasScaler : public Clonable<CanvasScaler> {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vec2 referenceResolution{1920, 1080};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0.0f;
  float scaleFactor = 1.0f;  // ConstantPixelSize
  float referencePixelsPerUnit = 100.0f;

  float ScaleFactorFor(float screenWidth, float screenHeight) const;
};

// Fades and switches off a whole subtree's touches.
class CanvasGroup : public Clonable<CanvasGroup>, public Tintable {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  Color GetColor() const override { return {1, 1, 1, alpha}; }
  void SetColor(Color c) override { alpha = c.a; }
};

// Hit-tests the graphics of its canvas. Switching it off lets touches through to what is
// below (other canvases, the world).
class GraphicRaycaster : public Clonable<GraphicRaycaster>, public Raycaster {
 public:
  GraphicRaycaster() = default;
  GraphicRaycaster(const GraphicRaycaster& o) : Clonable<GraphicRaycaster>(o), Raycaster() {}
  ~GraphicRaycaster() override;
  bool ignoreReversedGraphics = false;

  void Raycast(Vec2 screenPosition, std::vector<RaycastHit>& out) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
