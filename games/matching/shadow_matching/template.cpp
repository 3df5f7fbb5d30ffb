/*
 * Describes the object tree of the shadow game and registers it under one id. The component gets
 * the anchors, the star prefab and a list of backgrounds and panels, from which it picks by game
 * name when it starts; pictures and shadows are not part of the tree.
 */
#include "engine/assets/template.h"

#include "games/matching/matching.h"
#include "games/matching/shadow_matching/shadow_matching.h"

namespace Zentaly::Games::Matching {

namespace {

constexpr const char* TemplateId = "Games/Matching/ShadowMatching";

void BuildShadowMatching(engine::TemplateBuilder& t) {
  auto root = t.Root("ShadowMatching");
  auto background = root.Child("Background").Sprite("Common/Backgrounds/Sky", "Default", -20);
  // The panel is tall enough for the column of three pictures.
  auto panel = root.Child("Panel").Sprite("UI/Panels/Panel", "Default", -1).At(12, 0).Scale(0.55f, 2.0f);
  auto objects = root.Child("ObjectsPos").At(0, 0, 0);
  auto shadows = root.Child("ShadowPos").At(0, 0, 0);
  auto hand = root.Child("TutorialHand");
  // The depth matters: the game looks for the hand's renderer at child 0 of child 0.
  hand.Child("Hand").Child("Sprite").Sprite("UI/TutorialHand", "Foreground", 100);

  auto& game = root.Add<ShadowMatching>();
  game.objectsPos = objects.Handle();
  game.shadowPos = shadows.Handle();
  game.panelPos = panel.Handle();
  game.stars = {"Core/StarEffect"};
  game.background = background.Handle();
  // Same order as the game names in the component: birds, domestic animals, fruits. Here the
  // second gets the meadow.
  game.bgname = t.Sprites({"Common/Backgrounds/Sky", "Common/Backgrounds/Meadow", "Common/Backgrounds/Sky"});
  game.panelname = t.Sprites({"UI/Panels/Panel", "UI/Panels/Panel", "UI/Panels/Panel"});
  game.TutorialHand = hand.Handle();
}

}  // namespace

void RegisterShadowMatchingTemplate() {
  engine::TemplateRegistry::Global().Register(TemplateId, {"GamePrefab"}, BuildShadowMatching);
}

}  // namespace Zentaly::Games::Matching
