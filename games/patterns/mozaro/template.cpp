/*
 * Builds the object trees of the picture games in code, one template for each scene. Registration
 * stores a builder per scene. When a builder runs, it lays out the sky, the pictures with their
 * places, an extra behind each picture and the option tray, then adds the game component and hands
 * it that tray. A picture and its extra share an index, and the names, places and tilts worked out
 * for the one are passed on to draw the other.
 */
#include "engine/assets/template.h"

#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "games/patterns/mozaro/mozaro.h"
#include "games/patterns/mozaro/scenes.h"
#include "games/patterns/patterns.h"

namespace Zentaly::Games::Patterns {

namespace {

using MozaroScenes::Backdrop;
using MozaroScenes::Scene;

// Pictures and options are drawn at half their pictures' size; a piece held over the
// picture takes its place's scale, so both trays share one scale.
constexpr float PieceScale = 0.5f;
const engine::Vec3 PictureAt{0, 0, 0};
const engine::Vec3 OptionTrayAt{0, -3.75f, 0};
// Measured before the tray's scale: 3.0 at PieceScale gives a box 1.5 world units wide.
constexpr float PieceCollider = 3.0f;  // of the 3.84-unit picture, the drawn part
// The highest extra, an outline at -20 + 2 = -18, still lies under the places at 10, so a piece
// shown in its place covers its outline.
constexpr int BackdropOrder = -30, ExtraOrder = -20, SlotOrder = 10, OptionOrder = 20;
constexpr float TiltDegrees = 8.0f;
// Also parts the two rows of Layouts: upper places lie at 2.4 or higher, lower ones at 0.3 or
// below. A place moved across this height changes whether its piece is tilted.
constexpr float HorizonY = 1.4f;
constexpr float WideScreen = 40.0f;  // wider than any screen, so no edge shows

// Places of a picture of n pieces, in world units: a top row that keeps clear of the back
// button at the top left, and a lower row, all above the option places.
const std::vector<std::vector<engine::Vec2>>& Layouts() {
  // Entry k serves a picture of k + 3 pieces, so the order of the entries matters as much as their
  // contents.
  static const std::vector<std::vector<engine::Vec2>> layouts = {
      {{-3.2f, 2.4f}, {0.0f, 0.3f}, {3.2f, 2.6f}},
      {{-3.4f, 2.6f}, {-1.1f, 0.3f}, {1.3f, 2.6f}, {3.5f, 0.2f}},
      {{-3.5f, 2.8f}, {0.0f, 2.9f}, {3.5f, 2.7f}, {-1.8f, 0.3f}, {1.9f, 0.2f}},
      {{-3.6f, 2.8f}, {0.0f, 2.9f}, {3.6f, 2.8f}, {-3.4f, 0.3f}, {0.0f, 0.1f}, {3.4f, 0.3f}},
      {{-3.6f, 2.9f}, {-1.2f, 2.9f}, {1.2f, 2.9f}, {3.6f, 2.9f}, {-2.4f, 0.3f}, {0.0f, 0.1f}, {2.4f, 0.3f}},
  };
  return layouts;
}

std::string Art(const std::string& name) { return "AllImages/Mozaro/" + name; }

engine::TemplateNode Panel(engine::TemplateNode& parent, const std::string& name, engine::Vec3 at,
                           engine::Vec2 size, engine::Color tint, int order) {
  auto band = parent.Child(name).At(at).Sprite("UI/Panels/Panel", "Default", order);
  auto* r = band.Object().GetComponent<engine::SpriteRenderer>();
  // Sliced drawing lets `size` set the extent while the panel's borders keep their thickness,
  // which a scale would stretch.
  r->drawMode = engine::SpriteDrawMode::Sliced;
  r->size = size;
  r->color = tint;
  return band;
}

// Alpha stays as it is, so a darker ground does not turn see-through.
engine::Color Shade(engine::Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// Behind picture `index`: the ground of the scene in a shade of its own, and what the
// scene has in its sky or water.
void AddExtra(engine::TemplateNode& extras, const Scene& scene, int index,
              const std::vector<std::string>& pieceNames, const std::vector<engine::Vec2>& places,
              const std::vector<float>& tilts, bool outlines) {
  auto extra = extras.Child("Extra_" + std::to_string(index)).At(0, 0, 0);
  // Picture 0 keeps the full ground colour, picture 3 gets 1 - 0.18 = 0.82 of it.
  const float shade = 1.0f - 0.06f * static_cast<float>(index);
  Panel(extra, "Ground", {0, HorizonY - 6.5f, 0}, {WideScreen, 12.0f}, Shade(scene.ground, shade),
        ExtraOrder);
  switch (scene.backdrop) {
    case Backdrop::Outdoor:
      // The clouds start one unit nearer each other with every picture: -6.8 and 5.6, then -5.8
      // and 4.6. The remainder keeps the sprite number within 1 to 3 and gives the two clouds
      // different ones; picture 2 takes Cloud_3 and Cloud_1.
      for (int i = 0; i < 2; ++i)
        extra.Child("Cloud_" + std::to_string(i))
            .At(i == 0 ? -6.8f + index : 5.6f - index, 4.2f - 0.3f * i)
            .Scale(0.3f)
            .Sprite("Common/Clouds/Cloud_" + std::to_string((index + i) % 3 + 1), "Default", ExtraOrder + 1);
      break;
    case Backdrop::Water:
      for (int i = 0; i < 3; ++i)
        extra.Child("Bubble_" + std::to_string(i))
            .At(-6.0f + 6.0f * i + index, 3.6f - 0.8f * (i % 2))
            .Scale(0.4f)
            .Sprite("Common/Effects/Sparkle", "Default", ExtraOrder + 1);
      break;
    case Backdrop::Night:
      // Adding the index to the remainder moves the three heights 4.3, 3.4 and 2.5 along by one
      // star per picture.
      for (int i = 0; i < 5; ++i)
        extra.Child("Twinkle_" + std::to_string(i))
            .At(-7.0f + 3.5f * i, 4.3f - 0.9f * ((i + index) % 3))
            .Scale(0.3f)
            .Sprite("Common/Effects/Star", "Default", ExtraOrder + 1);
      break;
    case Backdrop::Indoor:
      // With panels centred on their position, the ground ends at 1.4 - 6.5 + 6 = 0.9, and this
      // strip from 0.8 to 1.1 covers that edge.
      Panel(extra, "Skirting", {0, HorizonY - 0.45f, 0}, {WideScreen, 0.3f}, Shade(scene.ground, 0.8f),
            ExtraOrder + 1);
      break;
  }
  // Where the places cannot be seen, the extra shows their shapes faintly.
  for (size_t i = 0; outlines && i < pieceNames.size(); ++i)
    extra.Child("Outline_" + pieceNames[i])
        .At(places[i].x, places[i].y)
        .Rotate(tilts[i])
        .Scale(PieceScale)
        .Sprite(Art(pieceNames[i]), "Default", ExtraOrder + 2)
        .Object()
        .GetComponent<engine::SpriteRenderer>()
        ->color = {0, 0, 0, 0.2f};
}

// `Game` must have the `optionTray` and `starAnim` fields set at the end; apart from them and the
// outlines, both games get the same tree.
template <class Game>
Game& BuildScene(engine::TemplateBuilder& t, const Scene& scene, bool outlines) {
  auto root = t.Root(scene.gameName);
  auto holder = root.Child("Holder");
  auto display = holder.Child("DisplayTray").At(PictureAt);
  auto extras = holder.Child("BgExtras").At(0, 0, 0);
  Panel(root, "Backdrop", {0, 0, 0}, {WideScreen, 12.0f}, scene.sky, BackdropOrder);

  for (size_t p = 0; p < scene.pictures.size(); ++p) {
    const auto& pieces = scene.pictures[p];
    // A picture needs three to seven pieces, since its count picks the layout: 3 takes entry 0, 7
    // takes entry 4. The list is copied because the mirroring below would otherwise change the
    // shared layouts for later pictures.
    auto places = Layouts()[pieces.size() - 3];
    if (p % 2 == 1)  // every other picture the other way round
      for (auto& at : places) at.x = -at.x;
    auto picture = display.Child("Picture_" + std::to_string(p)).Scale(PieceScale);
    std::vector<std::string> names;
    std::vector<float> tilts;
    for (size_t i = 0; i < pieces.size(); ++i) {
      const std::string name = MozaroScenes::PieceName(scene.category, pieces[i]);
      names.push_back(name);
      const bool low = places[i].y < HorizonY;
      // Only the lower row tilts, its direction set by the index in the whole picture: with five
      // pieces, number 3 leans by -8 degrees and number 4 by 8.
      const float tilt = low ? (i % 2 == 0 ? TiltDegrees : -TiltDegrees) : 0.0f;
      tilts.push_back(tilt);
      // The picture is scaled by 0.5, so the position is divided by it first: a place at x 3.2 is
      // stored as 6.4 and shows at 3.2 again. Places start inactive.
      picture.Child(name)
          .At((places[i].x - PictureAt.x) / PieceScale, (places[i].y - PictureAt.y) / PieceScale)
          .Rotate(tilt)
          .Sprite(Art(name), "Default", SlotOrder)
          .BoxCollider({PieceCollider, PieceCollider})
          .Active(false);
    }
    // Comes after the loop because the outlines need the complete lists, with mirrored places and
    // final tilts.
    AddExtra(extras, scene, static_cast<int>(p), names, places, tilts, outlines);
  }

  auto options = root.Child("OptionTray").At(OptionTrayAt).Scale(PieceScale);
  // Options get a renderer and a collider but no sprite here, and their number comes from the game
  // class, so both stay in step.
  for (int i = 0; i < Mozaro::Options; ++i) {
    auto option = options.Child("Option_" + std::to_string(i));
    option.Add<engine::SpriteRenderer>().SetSortingOrder(OptionOrder);
    option.BoxCollider({PieceCollider, PieceCollider});
  }
  auto& game = root.Add<Game>();
  game.optionTray = options.Handle();
  game.starAnim = {"Core/StarEffect"};
  return game;
}

}  // namespace

void RegisterMozaroTemplates() {
  for (const auto& scene : MozaroScenes::All()) {
    const bool jigsaw = scene.gameName == "Mozaro_Jigsaw";
    // The builder runs later and holds the scene by reference, so the list behind All() must
    // outlive the registry and not be changed or moved. The flag is copied because it ends with
    // this loop pass.
    engine::TemplateRegistry::Global().Register("Games/Patterns/" + scene.gameName, {"GamePrefab"},
                                                [&scene, jigsaw](engine::TemplateBuilder& t) {
                                                  if (jigsaw)
                                                    BuildScene<mozaroJigsaw>(t, scene, true);
                                                  else
                                                    BuildScene<Mozaro>(t, scene, false);
                                                });
  }
}

}  // namespace Zentaly::Games::Patterns
