/*
 * Plays the drag-to-spot games from the list through five levels to the victory and back, driving
 * the app with simulated drags. The parameterised test takes its clips, animator states and
 * durations from kCases and reads the right answer off the prompt's sprite, since the game draws
 * it at random. Two further fixtures thin out the instrument pictures in a copied catalogue to
 * play with short deliveries. WaitForLevel has to come before a level's first drag, because the
 * options cannot be touched until the row has arrived.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/testing/app_test.h"
#include "app/testing/catalogue_copy.h"
#include "core/game_host/game_counter.h"
#include "core/tutorial/hand_instruction_handler.h"
#include "engine/animator/animator.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "games/matching/drag_to_spot/game_handler.h"

namespace Zentaly::Games::Matching {
namespace {

using B5::Matching::GameHandler;
namespace fs = std::filesystem;

struct CharacterState {
  const char* name;
  float seconds;  // how long it plays, and how long the game waits on it
};

// One game's expectations. The state names and seconds must agree with that game's correctAnims
// and wrongAnims, as the test times the end of a level against them.
struct DragToSpotCase {
  const char* gameName;
  const char* instructionClip;
  const char* character;  // the object that carries the character's animator
  const char* idle;
  std::vector<CharacterState> right;  // one of them after a right drop
  CharacterState wrong;
};

const DragToSpotCase kCases[] = {
    {"B5_MatchLowerCase",
     "choose the same alphabet_Nubo",
     "Character",
     "hippo_idle",
     {{"hippo_right", 2.0f}, {"hippo_right2", 2.6f}},
     {"hippo_wrong", 1.5f}},
    {"B5_MatchNumber",
     "choose the same number_Nubo",
     "Character",
     "dinosaur_idle",
     {{"dinosaur_right", 2.0f}, {"dinosaur_right2", 2.6f}},
     {"dinosaur_wrong", 1.5f}},
    {"B5_Match2dShapes",
     "choose the correct shape_Nubo",
     "Character",
     "bird_idle",
     {{"bird_right", 2.0f}, {"bird_right2", 2.6f}},
     {"bird_wrong", 1.5f}},
    {"B5_Match3dShapes",
     "choose the correct shape_Nubo",
     "Character",
     "caterpillar_idle",
     {{"caterpillar_right", 2.0f}, {"caterpillar_right2", 2.6f}},
     {"caterpillar_wrong", 1.5f}},
    {"B5_MatchToys",
     "give crocodile the toy he wants_Nubo",
     "Character",
     "crocodile_idle",
     {{"crocodile_right", 2.0f}, {"crocodile_right2", 2.6f}},
     {"crocodile_wrong", 1.5f}},
    {"B5_MatchMusicalInstruments",
     "give panda the instrument he wants_Nubo",
     "Character",
     "panda_idle",
     {{"panda_right", 2.0f}, {"panda_right2", 2.6f}},
     {"panda_wrong", 1.5f}},
    {"B5_MatchFish",
     "choose the correct fish_Nubo",
     "Character",
     "cat_idle",
     {{"cat_right", 4.0f}, {"cat_right2", 5.1f}, {"cat_right3", 2.4f}},
     {"cat_wrong", 1.5f}},
};

engine::SpriteRenderer* R(engine::Object& o) { return o.GetComponent<engine::SpriteRenderer>(); }

// What the child hears for a right picture: the letter of a letter picture, otherwise the
// object word of its name.
std::string WordClip(const std::string& gameName, const std::string& picture) {
  // Follows the same split as GameHandler::PlaySpriteSound, where the letter game alone uses
  // letter sounds.
  return gameName == "B5_MatchLowerCase" ? Testing::LetterClip(picture) : Testing::WordClip(picture);
}

class DragToSpotTest : public Testing::AppTest, public ::testing::WithParamInterface<DragToSpotCase> {
 protected:
  // The game opens and closes an option to touch through its collider, so an option that is
  // visible but already judged wrong counts as untouchable.
  bool Touchable(engine::Object& option) {
    auto* c = option.GetComponent<engine::Collider2D>();
    return option.activeInHierarchy() && c && c->enabled();
  }
  // Waits for the row to arrive and the instruction of level `level`.
  bool WaitForLevel(GameHandler& game, int level, const char* clip) {
    // AllSet plays the clip once a level, so level 2 needs exactly three hearings; a clip played
    // twice would fail the wait after 20 seconds.
    return app().RunUntil(
        [&] { return TimesHeard(clip) == level + 1 && Touchable(*game.setObjs()[0].Get()); }, 20);
  }
  // Compares sprites, not names, just as CheckAns does. When several options show the prompt's
  // picture, the first in row order is returned.
  engine::Object* RightOption(GameHandler& game) {
    auto prompt = R(*game.cloudObj)->sprite;
    for (auto& o : game.setObjs())
      if (Touchable(*o) && R(*o)->sprite == prompt) return o.Get();
    return nullptr;
  }
  // Null when every touchable option shows the prompt's picture, which the single-picture test
  // relies on.
  engine::Object* WrongOption(GameHandler& game) {
    auto prompt = R(*game.cloudObj)->sprite;
    for (auto& o : game.setObjs())
      if (Touchable(*o) && R(*o)->sprite != prompt) return o.Get();
    return nullptr;
  }
};

TEST_P(DragToSpotTest, PlaysFiveLevelsFromTheListToVictoryAndBack) {
  const DragToSpotCase& c = GetParam();
  ASSERT_TRUE(OpenGame("Matching", c.gameName));
  auto* game = app().FindComponent<GameHandler>();
  ASSERT_NE(game, nullptr);
  auto* animator = app().Find(c.character)->GetComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  EXPECT_EQ(animator->currentStateName(), c.idle);

  std::vector<std::string> prompts;
  for (int level = 0; level < 5; ++level) {
    ASSERT_TRUE(WaitForLevel(*game, level, c.instructionClip)) << "level " << level;
    ASSERT_EQ(GameCounter::counter, level);
    EXPECT_EQ(animator->currentStateName(), c.idle) << "level " << level;
    std::string prompt = R(*game->cloudObj)->sprite->name;
    if (!prompts.empty()) {
      EXPECT_NE(prompt, prompts.back()) << "level " << level << " repeats the prompt";
    }
    prompts.push_back(prompt);
    engine::Vec3 spot = game->placingSpot->transform().position();
    // The missed drop, the tap and the wrong drop are played in level 0 only. The 3.2 s step is
    // just past the 3 s default of showHandInsDelay.
    if (level == 0) {
      // The hand shows the way until the first drag.
      app().StepSeconds(3.2f);
      auto* hand = HandInstructionHandler::Instance()->hand();
      EXPECT_TRUE(hand && hand->activeInHierarchy()) << "the hand hint after the instruction";
      Screenshot(std::string("drag_to_spot_") + c.gameName);

      // A drop beside the spot goes back silently and stays touchable.
      engine::Object* right = RightOption(*game);
      ASSERT_NE(right, nullptr);
      engine::Vec3 home = right->transform().position();
      size_t heardBefore = app().audio().PlayedClips().size();
      // This point has to lie clear of the spot's collider, otherwise the drop is judged as an
      // answer. The clip count taken before it proves the silence.
      app().Drag(*right, {4.5f, 1.5f, 0}, 0.4f);
      app().Step(2);
      EXPECT_LT((right->transform().position() - home).Length(), 1e-3f);
      EXPECT_EQ(app().audio().PlayedClips().size(), heardBefore);
      EXPECT_TRUE(Touchable(*right));
      EXPECT_FALSE(hand->activeInHierarchy()) << "the first drag hides the hand";

      // A tap moves nothing and says nothing.
      app().Tap(*right);
      app().Step(10);
      EXPECT_LT((right->transform().position() - home).Length(), 1e-3f);
      EXPECT_EQ(app().audio().PlayedClips().size(), heardBefore);

      // A wrong picture on the spot: encouragement, back home, faded and out of play.
      engine::Object* wrong = WrongOption(*game);
      ASSERT_NE(wrong, nullptr);
      engine::Vec3 wrongHome = wrong->transform().position();
      app().Drag(*wrong, spot, 0.4f);
      app().StepSeconds(0.6f);
      EXPECT_TRUE(HeardWrong());
      EXPECT_LT((wrong->transform().position() - wrongHome).Length(), 1e-3f);
      EXPECT_NEAR(R(*wrong)->color.a, 0.65f, 1e-4f);
      EXPECT_FALSE(Touchable(*wrong));
      EXPECT_EQ(GameCounter::counter, 0);
      // The character is sad for its state's length, then idle again.
      EXPECT_EQ(animator->currentStateName(), c.wrong.name);
      // 0.6 s of the sad state has already passed, so for a 1.5 s state this steps 1.0 s more and
      // looks 0.1 s after its end.
      app().StepSeconds(c.wrong.seconds - 0.6f + 0.1f);
      EXPECT_EQ(animator->currentStateName(), c.idle);
    }
    engine::Object* right = RightOption(*game);
    ASSERT_NE(right, nullptr) << "level " << level;
    std::string picture = R(*right)->sprite->name;
    app().Drag(*right, spot, 0.4f);
    // Taken once the drag has ended, so that the 0.4 s of dragging is not counted in the wait
    // checked below.
    const float dropped = engine::Time::time();
    app().Step();
    // The character is happy with one of its right states, and the level waits for it.
    std::string happy = animator->currentStateName();
    // The game picks the state at random, so the one seen is looked up in the row to learn how
    // long this level should wait.
    auto state = std::find_if(c.right.begin(), c.right.end(), [&](auto& r) { return happy == r.name; });
    ASSERT_NE(state, c.right.end()) << happy << " after a right drop";
    app().StepSeconds(0.6f);
    EXPECT_TRUE(Heard(WordClip(c.gameName, picture))) << picture;
    EXPECT_EQ(R(*game->placingSpot)->sprite, R(*game->cloudObj)->sprite) << "the spot shows the picture";
    EXPECT_FALSE(right->activeSelf());
    // The prompt stays opaque until AnimRemoveObjects starts its fade, so the first alpha below
    // 0.99 marks the end of the wait. After hippo_right2 that comes about 2.6 s from the drop.
    ASSERT_TRUE(app().RunUntil([&] { return R(*game->cloudObj)->color.a < 0.99f; }, 10));
    EXPECT_NEAR(engine::Time::time() - dropped, state->seconds, 0.1f) << "the prompt leaves after " << happy;
    EXPECT_EQ(animator->currentStateName(), c.idle) << happy << " has ended";
  }
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 12));
  // The game queues the completion praise 1.5 s after the victory begins, so 1.7 s is enough to
  // hear it.
  app().StepSeconds(1.7f);
  EXPECT_TRUE(HeardCompletion());
  ASSERT_TRUE(ReachScene("GameSelectionScene", 10)) << "back to the list";
  // The message is evaluated on failure only, so front() is not called on an empty list.
  EXPECT_TRUE(app().missingAssets().empty()) << app().missingAssets().front();
}

// A catalogue that holds only `kept` of the instrument pictures.
template <int kept>
class KeptInstrumentsTest : public DragToSpotTest {
 protected:
  std::string CatalogueDir() override {
    int instruments = 0;
    copy_ = std::make_unique<Testing::CatalogueCopy>(
        std::map<std::string, std::string>{}, std::map<std::string, Testing::CatalogueCopy::Added>{},
        [&](const std::string& id) {
          // The count goes up only for ids with the instrument prefix, and returning true leaves
          // the picture out: with kept at 2, the first two matching ids stay and the third onwards
          // go.
          return id.rfind("AllImages/music-instruments_", 0) == 0 && instruments++ >= kept;
        });
    return copy_->dir();
  }
  // Held by the fixture, so that the owner of the copied catalogue lives as long as the test that
  // uses its directory.
  std::unique_ptr<Testing::CatalogueCopy> copy_;
};

// A category that delivers a single picture: the provider deals five sets of that one
// picture, every option is right, and the prompt has to repeat; the game must still play
// through instead of redrawing forever.
using DragToSpotSinglePictureTest = KeptInstrumentsTest<1>;

// TEST_F works on this parameterised fixture as long as nothing it runs calls GetParam, which has
// no value outside TEST_P.
TEST_F(DragToSpotSinglePictureTest, PlaysThroughWhenEveryLevelShowsTheSamePicture) {
  ASSERT_TRUE(OpenGame("Matching", "B5_MatchMusicalInstruments"));
  auto* game = app().FindComponent<GameHandler>();
  ASSERT_NE(game, nullptr);
  for (int level = 0; level < 5; ++level) {
    ASSERT_TRUE(WaitForLevel(*game, level, "give panda the instrument he wants_Nubo")) << "level " << level;
    EXPECT_EQ(WrongOption(*game), nullptr) << "all four show the one picture";
    // With one picture everywhere no option is wrong, so the last of the row must be accepted as
    // well as the first.
    engine::Object* right = game->setObjs()[3].Get();
    app().Drag(*right, game->placingSpot->transform().position(), 0.4f);
    app().StepSeconds(0.6f);
    EXPECT_FALSE(right->activeSelf());
  }
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 12));
  ASSERT_TRUE(ReachScene("GameSelectionScene", 10));
}

// Two pictures for every level: the prompt takes turns, never the previous level's.
using DragToSpotTwoPicturesTest = KeptInstrumentsTest<2>;

// With two pictures the rule fixes the order after the first draw: if level 0 shows A, the five
// prompts are A, B, A, B, A.
TEST_F(DragToSpotTwoPicturesTest, ThePromptNeverRepeatsThePreviousLevels) {
  ASSERT_TRUE(OpenGame("Matching", "B5_MatchMusicalInstruments"));
  auto* game = app().FindComponent<GameHandler>();
  ASSERT_NE(game, nullptr);
  std::string previous;
  for (int level = 0; level < 5; ++level) {
    ASSERT_TRUE(WaitForLevel(*game, level, "give panda the instrument he wants_Nubo")) << "level " << level;
    std::string prompt = R(*game->cloudObj)->sprite->name;
    EXPECT_NE(prompt, previous) << "level " << level;
    previous = prompt;
    engine::Object* right = RightOption(*game);
    ASSERT_NE(right, nullptr);
    app().Drag(*right, game->placingSpot->transform().position(), 0.4f);
    app().StepSeconds(0.6f);
  }
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 12));
  ASSERT_TRUE(ReturnsToList());
}

// The game name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Entries, DragToSpotTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.gameName); });

}  // namespace
}  // namespace Zentaly::Games::Matching
