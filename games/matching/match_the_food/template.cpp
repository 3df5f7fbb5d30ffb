/*
 * Builds the food game's stage and registers the builder under TemplateId. The order matters only
 * at the end: the handler goes on the root once the cloud, its picture, the spot, the row and the
 * cat exist, because its fields are filled with handles to them.
 */
#include "engine/assets/template.h"

#include "engine/animator/animator.h"
#include "games/matching/common/stage_parts.h"
#include "games/matching/match_the_food/game_handler.h"
#include "games/matching/matching.h"

namespace Zentaly::Games::Matching {

namespace {

using B5::MatchTheFood::GameHandler;

constexpr const char* TemplateId = "Games/Matching/MatchTheFood";
constexpr float RowScale = 0.55f;
const engine::Vec3 CatPos{-6.0f, 0.6f, 0};
const engine::Vec3 CloudPos{-1.0f, 2.9f, 0};
const engine::Vec3 SpotPos{3.8f, 0.6f, 0};
const engine::Vec3 RowPos{0, -3.2f, 0};

void BuildMatchTheFood(engine::TemplateBuilder& t) {
  auto root = t.Root("MatchTheFood");
  root.Child("Background").Sprite("Common/Backgrounds/Meadow", "Default", -20);
  auto& cat = AddCharacter(root, "Cat", CatPos, 0.8f);
  auto cloud = root.Child("Cloud").Sprite("Common/Clouds/Cloud_1", "Default", -4).At(CloudPos).Scale(0.75f);
  // Placed beside the cloud in the tree, at the same position, so the handler can fade cloud and
  // picture one after the other.
  auto cloudObj = root.Child("CloudObj").At(CloudPos).Scale(0.55f);
  Blank(cloudObj, -3);
  auto holder = root.Child("SpotHolder").At(SpotPos).Scale(RowScale);
  AddPlate(holder, 1.0f);
  // The collider takes the holder's scale, so the drop area is 0.55 times PictureSize on each
  // side, relative to the root.
  auto spot = holder.Child("PlacingSpot").BoxCollider({PictureSize, PictureSize});
  // The slot count comes from the handler's own constant, which also sets how many pictures it
  // requests per level.
  auto set = AddOptionRow(root, RowPos, RowScale, GameHandler::PerLevelImageCount);

  auto& game = root.Add<GameHandler>();
  game.set = set.Handle();
  game.cloud = cloud.Handle();
  game.cloudObj = cloudObj.Handle();
  game.placingSpot = spot.Handle();
  game.spawnStar = {"Core/StarEffect"};
  game.catAnimator = engine::Handle<engine::Animator>(&cat);
}

}  // namespace

void RegisterMatchTheFoodTemplate() {
  engine::TemplateRegistry::Global().Register(TemplateId, {"GamePrefab"}, BuildMatchTheFood);
}

}  // namespace Zentaly::Games::Matching
