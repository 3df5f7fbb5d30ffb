#include "engine/assets/template.h"

#include "games/matching/half_picture/half_objects.h"
#include "games/matching/matching.h"

namespace Zentaly::Games::Matching {

namespace {

// The row parents stay at the world origin with unit scale: the game places the halves in
// world units and sends a finished picture to its upper half's local x as a world x.
void BuildHalfObjects(engine::TemplateBuilder& t) {
  auto root = t.Root("HalfObjects");
  auto set1 = root.Child("Set 1");
  auto set2 = root.Child(HalfObjects::TopRowName);
  // The hand's fingertip is at the top of its picture: the picture hangs below the point.
  auto hand = root.Child("TutorialHand");
  hand.Child("Hand")
      .Child("HandSprite")
      .Sprite("UI/TutorialHand", "Foreground", HalfObjects::DragOrder)
      .At(0, -1.28f);
  auto& game = root.Add<HalfObjects>();
  game.set1Pos = set1.Handle();
  game.set2Pos = set2.Handle();
  game.stars = Prefab{"Core/StarEffect"};
  game.TutorialHand = hand.Handle();
  game.bgColors = {
      engine::Color::Hex(0xFFE8D6), engine::Color::Hex(0xFFF4C9),  // food
      engine::Color::Hex(0xDFF5D8), engine::Color::Hex(0xD6F1EC),  // animals
      engine::Color::Hex(0xDCEEFB), engine::Color::Hex(0xE8E1F7),  // objects and random pictures
      engine::Color::Hex(0xD3ECF9),                                // birds and clothes
  };
}

}  // namespace

void RegisterHalfPictureTemplates() {
  engine::TemplateRegistry::Global().Register("Games/Matching/HalfObjects", {"GamePrefab"}, BuildHalfObjects);
}

}  // namespace Zentaly::Games::Matching
