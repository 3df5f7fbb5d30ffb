/*
 * Builds the object tree of the game and registers it under TemplateId. One tree serves five
 * categories: the handler receives a look for each and applies one in Start, which replaces the
 * background, the panel sprite and the sets' positions given here. The order of the children
 * matters, because the handler finds slots and option tiles by their index.
 */
#include "engine/assets/template.h"

#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "games/words/complete_the_spelling/game_handler_cts.h"
#include "games/words/complete_the_spelling/word_handler_cts.h"
#include "games/words/words.h"

namespace Zentaly::Games::Words {

namespace {

namespace CTS = CompleteTheSpelling;

constexpr const char* TemplateId = "Games/Words/CompleteTheSpelling";
constexpr int SlotCount = 6;
constexpr int OptionCount = 4;
// The two sets share one scale, so a tile that flies into a slot keeps its size.
constexpr float SetScale = 0.7f;
constexpr float TileScale = 0.6f;
constexpr float TileBox = 3.0f;
constexpr float OptionGap = 3.0f;
constexpr float PictureScale = 0.55f;
constexpr float QuesY = -0.7f;
constexpr float OptionsY = -3.5f;
constexpr engine::Vec2 PanelSize{14.0f, 3.4f};
constexpr engine::Vec3 PicturePos{0, 2.5f, 0};

// What differs between the categories: the background, and where each set comes from and how long
// it takes. MakeLook adds the parts they share, such as the end positions.
struct Look {
  const char* bg;
  engine::Vec3 quesFrom;
  float quesSeconds;
  engine::Vec3 optionsFrom;
  float optionsSeconds;
};

CTS::CTS_GameData MakeLook(engine::TemplateBuilder& t, const Look& look) {
  CTS::CTS_GameData data;
  data.bg = t.Sprite(look.bg);
  data.panel = t.Sprite("UI/Panels/Panel");
  data.emptyBlock = t.Sprite("UI/Frames/Slot");
  data.animDetails.quesSetStartPos = look.quesFrom;
  data.animDetails.quesSetEndPos = {0, QuesY, 0};
  data.animDetails.displayPicturePos = PicturePos;
  data.animDetails.quesSetAnimDuration = look.quesSeconds;
  data.animDetails.optionSetStartPos = look.optionsFrom;
  data.animDetails.optionSetEndPos = {0, OptionsY, 0};
  data.animDetails.optionSetAnimDuration = look.optionsSeconds;
  return data;
}

void BuildCompleteTheSpelling(engine::TemplateBuilder& t) {
  auto root = t.Root("CompleteTheSpelling");
  auto bg = root.Child("Background").Sprite("Common/Backgrounds/Meadow", "Default", -20);
  auto picture = root.Child("DisplayPicture").At(PicturePos);
  // The sprite sits on a child so that its own scale is kept while the handler scales the parent.
  // With the parent at 1.5 the picture stands at 1.5 * 0.55 = 0.825.
  picture.Child("Picture")
      .Scale(PictureScale)
      .Add<engine::SpriteRenderer>()
      .SetSortingLayerName("Foreground");

  auto ques = root.Child("QuesSet").At(-20, QuesY).Scale(SetScale);
  // StartGame uses this component without a null check, so the set can't do without it.
  ques.Add<CTS::WordHandler_CTS>();
  // Slot k shows letter k of the word, so the six slots are just enough for the longest words in
  // the lists, such as DONKEY.
  for (int k = 0; k < SlotCount; ++k) {
    auto slot =
        ques.Child("Slot" + std::to_string(k + 1)).Sprite("UI/Frames/Slot", "Foreground", 2).Scale(TileScale);
    slot.BoxCollider({TileBox, TileBox});
  }
  auto options = root.Child("OptionSet").Sprite("UI/Panels/Panel", "Foreground", 0).At(0, -9).Scale(SetScale);
  auto& panel = *options.Object().GetComponent<engine::SpriteRenderer>();
  panel.drawMode = engine::SpriteDrawMode::Sliced;
  panel.size = PanelSize;
  // Subtracting 1.5, half of OptionCount - 1, centres the row: the tiles stand at x = -4.5, -1.5,
  // 1.5 and 4.5. It has to change along with OptionCount.
  for (int i = 0; i < OptionCount; ++i) {
    auto tile = options.Child("Option" + std::to_string(i + 1))
                    .Sprite("UI/Frames/Slot", "Foreground", 3)
                    .At((i - 1.5f) * OptionGap, 0, -0.01f)
                    .Scale(TileScale);
    tile.BoxCollider({TileBox, TileBox});
  }

  auto& game = root.Add<CTS::GameHandler_CTS>();
  game.bg = bg.Handle();
  game.displayPicture = picture.Handle();
  game.quesSet = ques.Handle();
  game.optionSet = options.Handle();
  game.spawnStar = {"Core/StarEffect"};
  game.ctsAnimals = MakeLook(t, {"Common/Backgrounds/Meadow", {-20, QuesY, 0}, 0.6f, {0, -9, 0}, 0.5f});
  game.ctsBirds = MakeLook(t, {"Common/Backgrounds/Sky", {20, QuesY, 0}, 0.6f, {0, -9, 0}, 0.5f});
  game.ctsFruits = MakeLook(t, {"Common/Backgrounds/Meadow", {0, 9, 0}, 0.7f, {20, OptionsY, 0}, 0.6f});
  game.ctsFurnitures =
      MakeLook(t, {"Common/Backgrounds/Sky", {-20, QuesY, 0}, 0.6f, {-20, OptionsY, 0}, 0.6f});
  game.ctsVegetables = MakeLook(t, {"Common/Backgrounds/Meadow", {20, QuesY, 0}, 0.6f, {0, -9, 0}, 0.5f});
}

}  // namespace

void RegisterCompleteTheSpellingTemplate() {
  engine::TemplateRegistry::Global().Register(TemplateId, {"GamePrefab"}, BuildCompleteTheSpelling);
}

}  // namespace Zentaly::Games::Words
