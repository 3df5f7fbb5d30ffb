#include "engine/assets/template.h"

#include <string>

#include "core/content/animations.h"
#include "engine/animator/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "games/patterns/caterpillar/cater_pillar_pattern.h"
#include "games/patterns/patterns.h"

namespace Zentaly::Games::Patterns {

namespace {

// Six segments: the hint looks for its blank from the fifth on, and the first level's two
// blanks are the fifth and the sixth.
constexpr int Segments = 6;
constexpr float CaterpillarY = 0.6f;
constexpr float HeadX = -4.5f;
constexpr float FirstSegmentX = -3.0f;
constexpr float SegmentStep = 1.3f;
constexpr float SegmentScale = 0.38f;
constexpr float HeadScale = 0.52f;
constexpr float OptionY = -3.1f;
constexpr float LabelSize = 20;
constexpr float SegmentBox = 2.6f;    // inside a segment picture, in picture units
constexpr float OptionRadius = 1.5f;  // likewise
constexpr int SegmentOrder = 10, OptionOrder = 25, OptionCanvasOrder = 30;
const engine::Color LabelColour{0.15f, 0.15f, 0.22f, 1};
const char* const SegmentColours[] = {"white", "green", "orange", "pink", "yellow"};

// A label two steps below `node` (its canvas, then the text), drawn above `order`.
void Label(engine::TemplateNode node, int order) {
  auto& text = node.Child("Canvas").Child("Label").Add<engine::TextMesh>();
  text.fontSize = LabelSize;
  text.fontStyle = engine::FontStyle::Bold;
  text.color = LabelColour;
  text.SetSortingOrder(order);
}

void BuildCaterPillarPattern(engine::TemplateBuilder& t) {
  auto root = t.Root("CaterPillarPattern");
  auto bg = root.Child("Bg").Sprite("Common/Backgrounds/Meadow", "Default", -20);
  const auto blank = t.Sprite("AllImages/Caterpillar/caterpillarblank");

  auto caterpillar = root.Child("Caterpillar").At(0, CaterpillarY);
  auto& animator = caterpillar.Add<engine::Animator>();
  animator.controller = AnimationController("CaterpillarPattern");
  auto display = caterpillar.Child("Body").Child("DisplayTray");
  display.Child("Head")
      .At(HeadX, 0.15f)
      .Scale(HeadScale)
      .Sprite("AllImages/Caterpillar/caterpillarhead", "Default", SegmentOrder + 2);
  for (int b = 0; b < Segments; ++b) {
    // The head end is in front: each segment tucks under the one before it.
    auto segment = display.Child("Seg_" + std::to_string(b))
                       .At(FirstSegmentX + SegmentStep * b, 0)
                       .Child("Bob")
                       .Child("Segment")
                       .Scale(SegmentScale);
    auto& r = segment.Add<engine::SpriteRenderer>();
    r.sprite = blank;
    r.SetSortingOrder(SegmentOrder - b);
    segment.BoxCollider({SegmentBox, SegmentBox});
    Label(segment, SegmentOrder + 1);
  }

  auto options = root.Child("OptionTray");
  for (int i = 0; i < 3; ++i) {
    auto option =
        options.Child("Option_" + std::to_string(i)).At(-4.0f + 4.0f * i, OptionY).Scale(SegmentScale);
    auto& r = option.Add<engine::SpriteRenderer>();
    r.sprite = blank;
    r.SetSortingOrder(OptionOrder);
    option.CircleCollider(OptionRadius);
    Label(option, OptionCanvasOrder);
  }
  auto hand = root.Child("TutorialHand");
  hand.Child("Hand").Child("HandSprite").Sprite("UI/TutorialHand", "Foreground", 100).At(0, -1.28f);

  auto& game = root.Add<CaterPillarPattern>();
  game.displayTray = display.Handle();
  game.optionTray = options.Handle();
  for (const char* colour : SegmentColours)
    game.SelectedSprites.push_back(t.Sprite(
        std::string("AllImages/Caterpillar/Caterpillar_caterpillarsegment_1_") + colour + "_circle_#"));
  // Their red channels name them: yellow 1, red above a half, green just above 0.4, blue
  // between 0.3 and 0.4.
  game.Colour = {
      {1.0f, 0.84f, 0.15f, 1}, {0.9f, 0.22f, 0.2f, 1}, {0.45f, 0.8f, 0.3f, 1}, {0.35f, 0.55f, 0.95f, 1}};
  game.DefaultOptionSprite = blank;
  game.Bg = bg.Handle();
  game.BgSprite = t.Sprite("Common/Backgrounds/Sky");
  game.PlayerCharacter = engine::Handle<engine::Animator>(&animator);
  game.starAnim = {"Core/StarEffect"};
  game.TutorialHand = hand.Handle();
}

}  // namespace

void RegisterCaterPillarPatternTemplates() {
  engine::TemplateRegistry::Global().Register("Games/Patterns/CaterPillarPattern", {"GamePrefab"},
                                              BuildCaterPillarPattern);
}

}  // namespace Zentaly::Games::Patterns
