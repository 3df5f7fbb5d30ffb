/*
 * Assembles the vehicle game's stage and registers the builder under TemplateId. The scene objects
 * are created first and the handler last, since the handler finds its display, spot, row and fox
 * only through the handles assigned here; a new handle field in the handler needs its own
 * assignment in this function.
 */
#include "engine/assets/template.h"

#include "engine/animator/animator.h"
#include "games/matching/common/stage_parts.h"
#include "games/matching/match_the_vehicle/game_handler.h"
#include "games/matching/matching.h"

namespace Zentaly::Games::Matching {

namespace {

using B5::MatchTheVehicle::GameHandler;

constexpr const char* TemplateId = "Games/Matching/MatchTheVehicle";
constexpr float RowScale = 0.55f;
const engine::Vec3 FoxPos{-6.2f, 0.5f, 0};
const engine::Vec3 DisplayPos{-1.2f, 2.7f, 0};
const engine::Vec3 SpotPos{4.0f, 0.8f, 0};
const engine::Vec3 RowPos{0, -3.2f, 0};

void BuildMatchTheVehicle(engine::TemplateBuilder& t) {
  auto root = t.Root("MatchTheVehicle");
  root.Child("Background").Sprite("Common/Backgrounds/Meadow", "Default", -20);
  auto& fox = AddCharacter(root, "Fox", FoxPos, 0.8f);
  // The handler gets no handle to the board, so the board stays in view while the picture on it
  // fades in and out.
  root.Child("Board").Sprite("UI/Frames/Frame", "Default", -4).At(DisplayPos).Scale(0.7f);
  auto display = root.Child("DisplayObj").At(DisplayPos).Scale(0.55f);
  Blank(display, -3);
  auto holder = root.Child("SpotHolder").At(SpotPos).Scale(RowScale);
  AddPlate(holder, 1.0f);
  // With no scale of its own, the spot keeps the holder's 0.55; the handler's landing scale of 2.0
  // is set on the vehicle, not here.
  auto spot = holder.Child("PlacingSpot").BoxCollider({PictureSize, PictureSize});
  auto set = AddOptionRow(root, RowPos, RowScale, GameHandler::PerLevelImageCount);

  auto& game = root.Add<GameHandler>();
  game.set = set.Handle();
  game.displayObj = display.Handle();
  game.placingSpot = spot.Handle();
  game.spawnStar = {"Core/StarEffect"};
  game.foxAnimator = engine::Handle<engine::Animator>(&fox);
}

}  // namespace

void RegisterMatchTheVehicleTemplate() {
  engine::TemplateRegistry::Global().Register(TemplateId, {"GamePrefab"}, BuildMatchTheVehicle);
}

}  // namespace Zentaly::Games::Matching
