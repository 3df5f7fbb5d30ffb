/*
 * Builds the scene for the letter bulb game and registers it under the name it is loaded by.
 * BuildLetterBulbs makes a hanging row and a standing row with equal spacing, gives each place a
 * Bulb component that points to its picture and label, and hands both rows and the two bulb
 * pictures to the game handler. The letters, and the pictures of the hanging bulbs, are left for
 * the handler to set when a level starts.
 */
#include "engine/assets/template.h"

#include <string>

#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "games/patterns/common/solid_sprite.h"
#include "games/patterns/letter_bulbs/bulb.h"
#include "games/patterns/letter_bulbs/game_handler_character_seriation.h"
#include "games/patterns/patterns.h"

namespace Zentaly::Games::Patterns {

namespace {

// Both rows are built from this count. The handler accepts only four or five bulbs and needs at
// least as many options.
constexpr int Bulbs = 4;
constexpr float BulbStep = 2.8f;
constexpr float BulbScale = 0.45f;
// The row hangs from the top edge of the view; the bulbs hang screw up, as in a socket.
constexpr float WireLength = 1.9f;
constexpr float SocketY = -WireLength - 0.86f;
constexpr float OptionY = 1.8f;     // the option row stands on the bottom edge
constexpr float LabelSize = 16;
constexpr float PictureHalf = 1.5f;  // half a bulb picture in picture units

// The label is drawn one step above the picture it belongs to. As a child of the picture it also
// moves and scales with it.
engine::TextMesh& Label(engine::TemplateNode node, int order) {
  auto& text = node.Child("Label").At(0, -0.45f).Add<engine::TextMesh>();
  text.fontSize = LabelSize;
  text.fontStyle = engine::FontStyle::Bold;
  text.color = engine::Color{0.25f, 0.2f, 0.1f, 1};
  text.SetSortingOrder(order + 1);
  return text;
}

void BuildLetterBulbs(engine::TemplateBuilder& t) {
  auto root = t.Root("CharacterSeriation");
  root.Child("Bg").Sprite("Common/Backgrounds/Sky", "Default", -20);
  const auto normal = t.Sprite("AllImages/Seriation/Bulbs/bulbnormal");
  const auto wire = SolidSprite({0.35f, 0.35f, 0.35f, 1}, {0.5f, 1.0f}, "BulbWire");
  auto row = root.Child("BulbsSet");
  for (int i = 0; i < Bulbs; ++i) {
    // Centres the row on x = 0: with four bulbs the places are -4.2, -1.4, 1.4 and 4.2.
    auto hanger = row.Child("Bulb_" + std::to_string(i)).At(BulbStep * (i - (Bulbs - 1) / 2.0f), 0);
    hanger.Child("Wire").Scale(0.06f, WireLength).Add<engine::SpriteRenderer>().sprite = wire;
    // The socket stays when the bulb is out: an empty place to screw a bulb into.
    hanger.Child("Socket").At(0, SocketY).Scale(BulbScale).Sprite("AllImages/Seriation/Bulbs/bulbsocket", "Default", 4);
    // The picture is an object of its own beside the socket, so taking its sprite away leaves wire
    // and socket visible. It gets no sprite here because StartGame sets one or none for each bulb.
    auto picture = hanger.Child("Picture").At(0, SocketY - 0.43f).Scale(BulbScale);
    auto& glass = picture.Add<engine::SpriteRenderer>();
    glass.SetSortingOrder(5);
    glass.flipY = true;
    // The box is 2.4 by 3 before the scale of 0.45, so about 1.08 by 1.35 in the row.
    picture.BoxCollider({PictureHalf * 1.6f, PictureHalf * 2});
    // A kinematic body is not moved by gravity or forces, so the bulb stays on its wire.
    picture.Add<engine::Rigidbody2D>().bodyType = engine::RigidbodyType2D::Kinematic;
    auto& bulb = hanger.Add<Bulb>();
    // The component sits on the hanger but refers to the picture. The handler can thus swap the
    // picture alone and still punch wire, socket and bulb together.
    bulb.bulb = picture.Handle();
    bulb.textField = engine::Handle<engine::TextMesh>(&Label(picture, 5));
  }
  auto optionRow = root.Child("OptionsSet");
  for (int i = 0; i < Bulbs; ++i) {
    auto option = optionRow.Child("Option_" + std::to_string(i))
                      .At(BulbStep * (i - (Bulbs - 1) / 2.0f), OptionY)
                      .Scale(BulbScale);
    auto& r = option.Add<engine::SpriteRenderer>();
    r.sprite = normal;
    // Options lie well above the row's orders of 4 to 6, so a dragged bulb passes in front of the
    // sockets.
    r.SetSortingOrder(25);
    r.flipY = true;
    option.BoxCollider({PictureHalf * 1.4f, PictureHalf * 1.8f});
    // Here the component sits on the dragged object itself, because the handler looks for it on
    // the option it receives in a drop.
    auto& bulb = option.Add<Bulb>();
    bulb.bulb = option.Handle();
    bulb.textField = engine::Handle<engine::TextMesh>(&Label(option, 25));
  }

  auto& game = root.Add<GameHandler_CharacterSeriation>();
  game.bulbsSet = row.Handle();
  game.optionsSet = optionRow.Handle();
  game.BULB_NORMAL = normal;
  game.BULB_GLOW = t.Sprite("AllImages/Seriation/Bulbs/bulbglow");
}

}  // namespace

void RegisterLetterBulbsTemplates() {
  engine::TemplateRegistry::Global().Register("Games/Patterns/CharacterSeriation", {"GamePrefab"}, BuildLetterBulbs);
}

}  // namespace Zentaly::Games::Patterns
