/*
 * Builds the stage templates of the drag-to-spot games, one for each entry of a fixed variant
 * table. Registration stores a small build callback under each template id. When run, the callback
 * lays out background, character, cloud, placing spot and the row of options, then adds a
 * GameHandler and gives it handles to those objects along with its timing and animation data. The
 * variants differ in id, character and animation states, while the layout constants are shared by
 * all of them.
 */
#include "engine/assets/template.h"

#include <string>
#include <vector>

#include "engine/animator/animator.h"
#include "games/matching/common/stage_parts.h"
#include "games/matching/drag_to_spot/game_handler.h"
#include "games/matching/matching.h"

namespace Zentaly::Games::Matching {

namespace {

using B5::Matching::AnimDetails;
using B5::Matching::B5MatchingGameData;
using B5::Matching::GameHandler;

// One template per list entry: the same stage with its own character and states.
struct DragToSpotVariant {
  // The part after the last slash also becomes the root object's name.
  const char* templateId;
  const char* character;
  // The lists may differ in length: the Cat has three correct states, the other characters two.
  std::vector<AnimDetails> correctAnims;
  std::vector<AnimDetails> wrongAnims;
};

// A function-local static, because the registered callbacks keep references to its elements and
// need them to outlive registration.
const std::vector<DragToSpotVariant>& Variants() {
  static const std::vector<DragToSpotVariant> variants = {
      {"Games/Matching/DragToSpot_LowerCase",
       "Hippo",
       {{"hippo_right", 2.0f}, {"hippo_right2", 2.6f}},
       {{"hippo_wrong", 1.5f}}},
      {"Games/Matching/DragToSpot_Number",
       "Dinosaur",
       {{"dinosaur_right", 2.0f}, {"dinosaur_right2", 2.6f}},
       {{"dinosaur_wrong", 1.5f}}},
      {"Games/Matching/DragToSpot_2dShapes",
       "Bird",
       {{"bird_right", 2.0f}, {"bird_right2", 2.6f}},
       {{"bird_wrong", 1.5f}}},
      {"Games/Matching/DragToSpot_3dShapes",
       "Caterpillar",
       {{"caterpillar_right", 2.0f}, {"caterpillar_right2", 2.6f}},
       {{"caterpillar_wrong", 1.5f}}},
      {"Games/Matching/DragToSpot_Toys",
       "Crocodile",
       {{"crocodile_right", 2.0f}, {"crocodile_right2", 2.6f}},
       {{"crocodile_wrong", 1.5f}}},
      {"Games/Matching/DragToSpot_MusicalInstruments",
       "Panda",
       {{"panda_right", 2.0f}, {"panda_right2", 2.6f}},
       {{"panda_wrong", 1.5f}}},
      {"Games/Matching/DragToSpot_Fish",
       "Cat",
       {{"cat_right", 4.0f}, {"cat_right2", 5.1f}, {"cat_right3", 2.4f}},
       {{"cat_wrong", 1.5f}}},
  };
  return variants;
}

// The stage, in world units of the game camera (10 high, about 17.8 wide).
constexpr float StartDelay = 1.5f;
constexpr float RowY = -3.3f;
constexpr float OptionSpacing = 3.5f;
constexpr float OptionScale = 0.5f;
constexpr float OptionStartScale = 0.05f;
// With the row's origin at x 19 its leftmost option stands at 13.75, past the right edge at about
// 8.9.
const engine::Vec3 RowOffStage{19, RowY, 0};
const engine::Vec3 RowOnStage{0, RowY, 0};
const engine::Vec3 CharacterPos{-5.6f, 0.6f, 0};
const engine::Vec3 CloudPos{-0.6f, 2.9f, 0};
const engine::Vec3 SpotPos{-2.4f, -0.2f, 0};

void BuildDragToSpot(engine::TemplateBuilder& t, const DragToSpotVariant& v) {
  std::string id = v.templateId;
  // "Games/Matching/DragToSpot_Fish" gives "DragToSpot_Fish"; an id without a slash would be used
  // whole, since npos + 1 is 0.
  auto root = t.Root(id.substr(id.rfind('/') + 1));
  root.Child("Background").Sprite("Common/Backgrounds/Meadow", "Default", -20);

  auto& animator = AddCharacter(root, v.character, CharacterPos, 0.8f);

  auto cloud = root.Child("Cloud").Sprite("Common/Clouds/Cloud_1", "Default", -4).At(CloudPos).Scale(0.75f);
  // A sibling of the cloud at the same position, not its child, so the scales 0.75 and 0.55 do not
  // multiply.
  auto cloudObj = root.Child("CloudObj").At(CloudPos).Scale(0.55f);
  Blank(cloudObj, -3);
  // Same scale and collider size as an option, so a dropped picture and the spot cover equal
  // areas.
  auto spot =
      root.Child("PlacingSpot").At(SpotPos).Scale(OptionScale).BoxCollider({PictureSize, PictureSize});
  Blank(spot, -2);

  auto set = root.Child("Set").At(RowOffStage);
  // Gives -5.25, -1.75, 1.75 and 5.25, centred on the row's origin. PerLevelImageCount must not
  // exceed these four entries.
  const float xs[] = {-1.5f * OptionSpacing, -0.5f * OptionSpacing, 0.5f * OptionSpacing,
                      1.5f * OptionSpacing};
  for (int i = 0; i < B5MatchingGameData::PerLevelImageCount; ++i) {
    auto option = set.Child("Option_" + std::to_string(i)).At(xs[i], 0).Scale(OptionScale);
    Blank(option, 0).BoxCollider({PictureSize, PictureSize});
  }
  // Added after the options so that they keep child indexes from 0, by which PlaceSet counts.
  // PlaceSet also looks for the name "Rope" to leave its active state alone.
  set.Child("Rope").Sprite("Common/Rope", "Default", -1).At(0, 1.1f).Scale(1.6f, 1.0f);

  auto& game = root.Add<GameHandler>();
  game.gameData.startDelay = StartDelay;
  game.gameData.characterAnim = {v.correctAnims, v.wrongAnims};
  game.gameData.set = {
      RowOffStage, RowOnStage, {OptionStartScale, OptionStartScale, 1}, {OptionScale, OptionScale, 1},
      1.0f,        0.8f};
  game.gameData.showHandIns = true;
  game.gameData.showHandInsDelay = 3.0f;
  game.characterAnimator = engine::Handle<engine::Animator>(&animator);
  game.set = set.Handle();
  game.cloud = cloud.Handle();
  game.cloudObj = cloudObj.Handle();
  game.placingSpot = spot.Handle();
  game.spawnStar = {"Core/StarEffect"};
}

}  // namespace

void RegisterDragToSpotTemplates() {
  for (const auto& v : Variants())
    engine::TemplateRegistry::Global().Register(v.templateId, {"GamePrefab"},
                                                [&v](engine::TemplateBuilder& t) { BuildDragToSpot(t, v); });
}

}  // namespace Zentaly::Games::Matching
