#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/camera.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/ui_test_support.h"

namespace engine::uitest {
namespace {

// Counts the taps that reach its object.
class TapCounter : public Component, public PointerClickHandler {
 public:
  int taps = 0;
  void OnPointerClick(const PointerEvent&) override { ++taps; }
};

class RaycastTest : public UiTest {
 protected:
  Image& MakeImage(const std::string& name, Object& parent, Vec2 pos, Vec2 size) {
    return MakeRect(name, parent, pos, size).object().AddComponent<Image>();
  }
  std::string TopAt(Vec2 p) {
    auto hits = Raycasters::All(p);
    return hits.empty() ? "" : hits.front().object->name();
  }
  void Tap(Vec2 p) {
    auto& in = InputSystem::Get();
    in.InjectPointerDown(0, p);
    Step();
    in.InjectPointerUp(0, p);
    Step();
  }
};

TEST_F(RaycastTest, TopmostGraphicWinsByCanvasOrderThenDrawOrder) {
  // Canvas "Low" (order 0): a big back panel and a smaller front card drawn after it.
  // Canvas "High" (order 5): a strip over the right part.
  Canvas& low = MakeCanvas("Low");
  Canvas& high = MakeCanvas("High");
  high.sortingOrder = 5;
  MakeImage("Back", low.object(), {0, 0}, {800, 600});
  Image& front = MakeImage("Front", low.object(), {0, 0}, {200, 200});
  Image& strip = MakeImage("Strip", high.object(), {300, 0}, {100, 600});
  Image& ghost = MakeImage("Ghost", low.object(), {0, 0}, {50, 50});
  ghost.raycastTarget = false;  // drawn on top, but touches pass through it

  struct {
    Vec2 at;
    const char* top;
  } cases[] = {
      {{960, 540}, "Front"},
      {{960 - 150, 540}, "Back"},
      {{960 + 300, 540}, "Strip"},
      {{100, 100}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(TopAt(c.at), c.top) << c.at.x;

  // Order the canvases the other way round: the back panel now covers the strip.
  high.sortingOrder = -1;
  EXPECT_EQ(TopAt({960 + 300, 540}), "Back");
  // A canvas group that blocks no touches, and a switched-off raycaster, let them through.
  front.object().AddComponent<CanvasGroup>().blocksRaycasts = false;
  EXPECT_EQ(TopAt({960, 540}), "Back");
  low.GetComponent<GraphicRaycaster>()->SetEnabled(false);
  EXPECT_EQ(TopAt({960, 540}), "");
  EXPECT_EQ(TopAt({960 + 300, 540}), "Strip");
  (void)strip;
}

TEST_F(RaycastTest, MaskedChildrenAreHitOnlyInsideTheMask) {
  Canvas& canvas = MakeCanvas();
  RectTransform& viewport = MakeRect("Viewport", canvas.object(), {0, 0}, {200, 200});
  viewport.object().AddComponent<RectMask2D>();
  MakeImage("Wide", viewport.object(), {0, 0}, {600, 100});
  EXPECT_EQ(TopAt({960 + 50, 540}), "Wide");
  EXPECT_EQ(TopAt({960 + 250, 540}), "");
}

TEST_F(RaycastTest, FullScreenBlockerSwallowsTapsMeantForTheWorld) {
  Object& cam = engine.NewObject("Main Camera");
  cam.transform().SetPosition({0, 0, -10});
  cam.AddComponent<Camera>();
  Object& card = engine.NewObject("Card");
  card.AddComponent<BoxCollider2D>().size = {2, 2};
  auto& cardTaps = card.AddComponent<TapCounter>();

  Canvas& canvas = MakeCanvas();
  RectTransform& button = MakeRect("Button", canvas.object(), {0, 300}, {200, 100});
  button.object().AddComponent<Image>();
  auto& buttonTaps = button.object().AddComponent<TapCounter>();
  Step();

  Tap({960, 540});  // the card at the centre of the screen
  EXPECT_EQ(cardTaps.taps, 1);

  RectTransform& blocker = MakeRect("Blocker", canvas.object(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
  blocker.object().AddComponent<Image>().color = Color::Clear();  // invisible, no handler
  blocker.object().SetAsFirstSibling();                           // under the button, over the world
  Step();
  Tap({960, 540});
  EXPECT_EQ(cardTaps.taps, 1);
  EXPECT_EQ(TopAt({960, 540}), "Blocker");
  Tap({960, 840});
  EXPECT_EQ(buttonTaps.taps, 1);  // UI above the blocker still works

  blocker.object().SetActive(false);
  Step();
  Tap({960, 540});
  EXPECT_EQ(cardTaps.taps, 2);
}

}  // namespace
}  // namespace engine::uitest
