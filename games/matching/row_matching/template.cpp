/*
 * Builds the object trees of two row-matching games in code and registers each under its own
 * template id. Both builders make question, answer and option cells with the same helper, then add
 * the game component to the root and hand it the three sets, the star prefab and the two frame
 * sprites. The animals tree has three horizontal rows of four, while the upper-case tree has rows
 * of three and stands its options in a column inside a separate panel.
 */
#include "engine/assets/template.h"

#include <array>

#include "engine/render/sprite_renderer.h"
#include "games/matching/matching.h"
#include "games/matching/row_matching/mia_game_handler.h"
#include "games/matching/row_matching/muc_game_handler.h"

namespace Zentaly::Games::Matching {

namespace {

constexpr const char* FrameSprite = "UI/Frames/Frame";
constexpr const char* SlotSprite = "UI/Frames/Slot";
constexpr const char* StarTemplate = "Core/StarEffect";
constexpr float FrameScale = 0.6f;
constexpr float PictureScale = 0.8f;

// One cell: a frame with a collider of its own size and, as child 0, the picture.
void Cell(engine::TemplateNode row, int index, engine::Vec3 at, int frameOrder) {
  // Names count from 1, so index 0 becomes Obj1.
  auto frame = row.Child("Obj" + std::to_string(index + 1));
  frame.Sprite(FrameSprite, "Default", frameOrder).At(at).Scale(FrameScale).BoxCollider();
  // The picture has no sprite yet. It is drawn one order above its frame, so the frame never
  // covers it.
  auto picture = frame.Child("Image").Scale(PictureScale);
  picture.Add<engine::SpriteRenderer>().SetSortingOrder(frameOrder + 1);
}

void BuildRowMatchingAnimals(engine::TemplateBuilder& t) {
  // The columns stand 3.2 apart and are symmetrical about x = 0.
  constexpr std::array<float, 4> columnX = {-4.8f, -1.6f, 1.6f, 4.8f};
  constexpr float questionY = 3.0f, answerY = 0.0f, optionY = -3.2f;
  auto root = t.Root("RowMatching_Animals");
  auto questions = root.Child("QuestionSet");
  auto answers = root.Child("AnswerSet");
  auto options = root.Child("OptionsSet");
  for (int i = 0; i < static_cast<int>(columnX.size()); ++i) {
    Cell(questions, i, {columnX[i], questionY, 0}, 0);
    Cell(answers, i, {columnX[i], answerY, 0}, 0);
    Cell(options, i, {columnX[i], optionY, 0}, 0);
  }
  // The component comes after the sets because it is given their handles.
  auto& game = root.Add<B5::MatchIdentialAnimals::GameHandler>();
  game.questionSet = questions.Handle();
  game.answerSet = answers.Handle();
  game.optionsSet = options.Handle();
  game.spawnStar = Prefab{StarTemplate};
  game.objBg = t.Sprite(FrameSprite);
  game.objBgFaded = t.Sprite(SlotSprite);
}

// The options panel rests with its pivot at the right edge of the view; its column of
// options stands left of the pivot.
void BuildRowMatchingUpperCase(engine::TemplateBuilder& t) {
  // These columns are centred on -2.4 rather than 0, which leaves the right side free for the
  // options panel.
  constexpr std::array<float, 3> columnX = {-5.4f, -2.4f, 0.6f};
  constexpr std::array<float, 3> optionY = {3.2f, 0.0f, -3.2f};
  constexpr float questionY = 2.2f, answerY = -1.6f, panelColumnX = -2.4f;
  auto root = t.Root("RowMatching_UpperCase");
  auto questions = root.Child("QuestionSet");
  auto answers = root.Child("AnswerSet");
  auto panel = root.Child("OptionsPanel");
  panel.Child("PanelBg").Sprite("UI/Panels/Panel", "Default", 0).At(panelColumnX, 0, 0).Scale(0.56f, 2.0f);
  // The options hang under the panel, not the root, so moving the panel carries its backing and
  // its cells together.
  auto options = panel.Child("OptionsSet");
  for (int i = 0; i < static_cast<int>(columnX.size()); ++i) {
    // Order 1 lifts the frames above the panel backing at order 0; the pictures then land on 2.
    Cell(questions, i, {columnX[i], questionY, 0}, 1);
    Cell(answers, i, {columnX[i], answerY, 0}, 1);
    // Here the index picks the height and x stays fixed, which turns the row into a column.
    Cell(options, i, {panelColumnX, optionY[i], 0}, 1);
  }
  auto& game = root.Add<B5::MatchUpperCase::GameHandler>();
  game.questionSet = questions.Handle();
  game.answerSet = answers.Handle();
  game.optionsSet = options.Handle();
  game.optionsPanel = panel.Handle();
  game.spawnStar = Prefab{StarTemplate};
  game.objBg = t.Sprite(FrameSprite);
  game.objBgFaded = t.Sprite(SlotSprite);
}

}  // namespace

void RegisterRowMatchingTemplates() {
  auto& r = engine::TemplateRegistry::Global();
  r.Register("Games/Matching/RowMatching_Animals", {"GamePrefab"}, BuildRowMatchingAnimals);
  r.Register("Games/Matching/RowMatching_UpperCase", {"GamePrefab"}, BuildRowMatchingUpperCase);
}

}  // namespace Zentaly::Games::Matching
