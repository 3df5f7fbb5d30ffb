/*
 * Lays out the stage of the identical-numbers game as a tree under one root and registers the
 * builder under TemplateId. Scenery, character, cloud, spot and option row come first; the handler
 * is added last and given handles to them, so each object has to exist before the wiring at the
 * end.
 */
#include "engine/assets/template.h"

#include "engine/animator/animator.h"
#include "games/matching/common/stage_parts.h"
#include "games/matching/match_identical_numbers/game_handler.h"
#include "games/matching/matching.h"

namespace Zentaly::Games::Matching {

namespace {

using B5::MatchIdenticalNumbers::GameHandler;

constexpr const char* TemplateId = "Games/Matching/MatchIdenticalNumbers";
constexpr float RowScale = 0.55f;
const engine::Vec3 FoxPos{-6.2f, 0.5f, 0};
const engine::Vec3 CloudPos{-1.2f, 2.9f, 0};
const engine::Vec3 SpotPos{4.0f, 1.0f, 0};

void BuildMatchIdenticalNumbers(engine::TemplateBuilder& t) {
  auto root = t.Root("MatchIdenticalNumbers");
  root.Child("Background").Sprite("Common/Backgrounds/Meadow", "Default", -20);
  auto& fox = AddCharacter(root, "Fox", FoxPos, 0.8f);
  auto cloud = root.Child("Cloud").Sprite("Common/Clouds/Cloud_1", "Default", -4).At(CloudPos).Scale(0.75f);
  // A sibling of the cloud, not its child, so this 0.55 is not multiplied by the cloud's 0.75.
  auto cloudObj = root.Child("CloudObj").At(CloudPos).Scale(0.55f);
  Blank(cloudObj, -3);
  auto holder = root.Child("SpotHolder").At(SpotPos).Scale(RowScale);
  AddPlate(holder, 1.5f);
  // Scales multiply down the tree: 0.55 from the holder times 1.5 gives the spot and its collider
  // 0.825 relative to the root.
  auto spot = holder.Child("PlacingSpot").Scale(1.5f).BoxCollider({PictureSize, PictureSize});
  Blank(spot, -2);
  auto set = AddOptionRow(root, {0, 8.5f, 0}, RowScale, GameHandler::PER_LEVEL_IMAGE_COUNT);
  set.Child("Rope").Sprite("Common/Rope", "Default", -1).At(0, 2.4f).Scale(2.2f, 1.2f);

  auto& game = root.Add<GameHandler>();
  game.set = set.Handle();
  game.cloud = cloud.Handle();
  game.cloudObj = cloudObj.Handle();
  game.placingSpot = spot.Handle();
  game.spawnStar = {"Core/StarEffect"};
  game.foxAnimator = engine::Handle<engine::Animator>(&fox);
}

}  // namespace

void RegisterMatchIdenticalNumbersTemplate() {
  engine::TemplateRegistry::Global().Register(TemplateId, {"GamePrefab"}, BuildMatchIdenticalNumbers);
}

}  // namespace Zentaly::Games::Matching
