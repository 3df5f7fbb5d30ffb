/*
 * Plays the dressing story for both the boy's and the girl's entry through the same parameterised
 * tests. The main test leads the child through nine taps with one helper, which checks the state
 * number, the hint and the closed targets around every tap, while the test itself checks what each
 * tap changes in the scene. The other two leave during the undressing and check the layout of the
 * room and the close-up. The state numbers and animator names used here mirror those in the story
 * coroutine, so a change to its sequence must be made in both places.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tutorial/hand_instruction_handler.h"
#include "engine/core/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "games/lifeskills/common/routine_test_support.h"
#include "games/lifeskills/wearing_clothes/game_handler.h"

namespace Zentaly::Games::LifeSkills {
namespace {

using MainApp::GamePlay::GameLoader;
using SocialGames::WearingClothesBoy::GameHandler;
using Testing::InViewAndClearOfBack;
using Testing::Open;

// In speaking order. There are eight lines for nine taps, as the taps in the close-up have none.
const std::vector<std::string> kLines = {
    "i put on new clothes every day", "to put on new clothes first i remove my dirty clothes",
    "i put on my new clothes",        "first i put my pants on",
    "then i wear my shirt",           "i brush my hair",
    "then i wear my socks correctly", "now i am dressed and ready for the day",
};

// One way into the game. The two words are parts of picture names, so a test can demand the
// child's own clothes and rule out the other's.
struct Entry {
  const char* gameName;
  const char* kid;    // whose clothes the entry shows
  const char* other;  // whose it must not show
};
// GoogleTest finds this by its name and argument type and prints the game name in messages instead
// of the raw bytes of the struct.
void PrintTo(const Entry& entry, std::ostream* os) { *os << entry.gameName; }
const Entry kEntries[] = {{"WearingClothesBoy", "boy", "girl"}, {"WearingClothesGirl", "girl", "boy"}};

// Gives an empty name when the object, its renderer or its sprite is missing, so a check for the
// expected picture then fails instead of crashing.
std::string PictureOf(const engine::Handle<engine::Object>& obj) {
  auto* r = obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
  return r && r->sprite ? r->sprite->name : std::string();
}

// The parameter comes in through WithParamInterface because the app fixture is already a test
// class; TestWithParam would bring in a second test base.
class WearingClothesTest : public Testing::AppTest, public ::testing::WithParamInterface<Entry> {
 protected:
  GameHandler* Game() { return app().FindComponent<GameHandler>(); }
  bool Open(const engine::Handle<engine::Object>& obj) { return Testing::Open(obj); }
  int Stars() { return static_cast<int>(app().FindAll("StarEffect(Clone)").size()); }
  // Keeps the played clips that are story lines, in order and with repeats, so comparing the
  // result with the full list also catches a line said twice or too early.
  std::vector<std::string> Lines() {
    std::vector<std::string> out;
    for (const auto& clip : Played())
      for (const auto& line : kLines)
        if (clip == line) out.push_back(clip);
    return out;
  }
  // Waits for `target` to be armed, sees the hint and every other target closed, and taps it.
  void TapWhenArmed(GameHandler& game, const engine::Handle<engine::Object>& target, int state) {
    // A failed ASSERT leaves this helper only; the test that called it goes on with its next line.
    ASSERT_TRUE(app().RunUntil([&] { return Open(target); }, 15)) << target->name() << " is armed";
    EXPECT_EQ(game.state(), state);
    // Compares the objects themselves, so exactly the awaited target is passed over and the other
    // seven must be closed.
    for (const auto* other : {&game.character, &game.foldedPant, &game.foldedShirt, &game.comb, &game.socks,
                              &game.shoeHit, &game.socksHit, &game.leftShoeHit})
      if (other->Get() != target.Get()) {
        EXPECT_FALSE(Open(*other)) << (*other)->name() << " in state " << state;
      }
    engine::Object* hand = HandInstructionHandler::Instance()->hand();
    ASSERT_TRUE(hand && hand->activeInHierarchy()) << "a hint shows in state " << state;
    // State 2 is the exception: its hint is at (3.5, -3) while the child stands at (2.2, -0.4),
    // about 2.9 units away and far beyond the 0.05 allowed. All other hints are on the target
    // itself.
    const engine::Vec3 hint = state == 2 ? GameHandler::UndressHint : target->transform().position();
    EXPECT_LT((hand->transform().position() - hint).Length(), 0.05f) << "the hint of state " << state;
    app().Tap(*target);
    // The story gets one frame to resume after the tap, since the move to the next state is made
    // by the waiting coroutine.
    app().Step();
    EXPECT_FALSE(Open(target)) << "a taken target closes at once";
    EXPECT_EQ(game.state(), state + 1);
  }
};

// Both entries, dressed from the dirty pyjamas to shoes and back to the list, nine taps.
TEST_P(WearingClothesTest, NineTapsDressTheChildInItsOwnClothesToVictoryAndBackToTheList) {
  // Follows the order of the story strictly: the helper needs the state number of each tap, which
  // are 2, 6, 9, 12, 17, 19, 21, 23 and 25.
  const Entry& entry = GetParam();
  ASSERT_TRUE(OpenGame("SocialGames", entry.gameName));
  GameHandler* game = Game();
  ASSERT_NE(game, nullptr);
  app().Step(2);
  const std::string kid = std::string("dress-") + entry.kid + "-";
  const std::string other = std::string("dress-") + entry.other + "-";
  // The body is the first layer the template gives the child. It comes from the template and not
  // from the choice by game name, so this checks the two against each other.
  EXPECT_EQ(PictureOf(engine::Handle<engine::Object>(game->character->GetChild(0))), kid + "body");
  for (const auto* piece : {&game->foldedPant, &game->foldedShirt, &game->socks, &game->shoes}) {
    EXPECT_EQ(PictureOf(*piece).rfind(kid, 0), 0u) << (*piece)->name() << " shows " << PictureOf(*piece);
    EXPECT_EQ(PictureOf(*piece).find(other), std::string::npos);
  }
  for (const auto* legs : {&game->leftLegSS, &game->RightLegSS}) {
    EXPECT_FALSE((*legs)->activeSelf());
    EXPECT_EQ(PictureOf(engine::Handle<engine::Object>((*legs)->GetChild(0))), kid + "sock");
    EXPECT_EQ(PictureOf(engine::Handle<engine::Object>((*legs)->GetChild(1))), kid + "shoe");
  }
  EXPECT_FALSE(game->closeInScreen->activeSelf());

  // Nothing can be tapped while the story opens: the child's body does nothing yet.
  app().StepSeconds(3.0f);
  // About 3 seconds in, the story is still in state 0, which lasts 4; the child is not armed until
  // about 10 seconds have passed.
  app().Tap(*game->character);
  app().StepSeconds(0.5f);
  EXPECT_LT(game->state(), 2);
  EXPECT_FALSE(game->characterAnim->IsInState("Act_02"));

  TapWhenArmed(*game, game->character, 2);
  EXPECT_EQ(game->characterAnim->currentStateName(), "Act_02");
  // The shirt out of its turn: nothing happens, and it stays on the table.
  size_t mark = Played().size();
  // State 3 has just begun and its next line is 6 seconds away, so any clip heard after this tap
  // would be the tap's own doing.
  app().Tap(*game->foldedShirt);
  app().Step();
  EXPECT_TRUE(game->foldedShirt->activeSelf());
  EXPECT_TRUE(PlayedSince(mark).empty());

  // Stars are counted as a difference, so what is already in the scene does not matter.
  int stars = Stars();
  TapWhenArmed(*game, game->foldedPant, 6);
  EXPECT_FALSE(game->foldedPant->activeSelf()) << "the pants vanish";
  EXPECT_EQ(Stars(), stars + 1) << "with a star";
  EXPECT_EQ(game->characterAnim->currentStateName(), "Act_06");
  app().StepSeconds(1.0f);
  Screenshot(std::string("wearing_clothes_") + entry.kid + "_pants");

  TapWhenArmed(*game, game->foldedShirt, 9);
  EXPECT_EQ(game->characterAnim->currentStateName(), "Act_07");
  TapWhenArmed(*game, game->comb, 12);
  EXPECT_FALSE(game->comb->activeSelf());
  EXPECT_EQ(game->characterAnim->currentStateName(), "Act_08");
  app().StepSeconds(1.0f);
  Screenshot(std::string("wearing_clothes_") + entry.kid + "_comb");
  // The comb returns only after three brushings, 6.6 seconds after the tap, of which one second
  // has passed already.
  ASSERT_TRUE(app().RunUntil([&] { return game->state() == 16; }, 10));
  EXPECT_TRUE(game->comb->activeSelf()) << "the comb is back in its place";
  EXPECT_FALSE(Open(game->comb));

  // Two more stars are expected after the next tap, one for the socks and one for the shoes that
  // go with them.
  stars = Stars();
  TapWhenArmed(*game, game->socks, 17);
  EXPECT_FALSE(game->socks->activeSelf());
  EXPECT_FALSE(game->shoes->activeSelf()) << "the shoes go with the socks";
  EXPECT_EQ(Stars(), stars + 2) << "each with its own star";

  // Waits here, ahead of the helper, because the worn socks and shoes can be seen only while this
  // target is armed: the tap on it hides them again.
  ASSERT_TRUE(app().RunUntil([&] { return Open(game->shoeHit); }, 10));
  EXPECT_TRUE(game->leftLegSS->activeSelf() && game->RightLegSS->activeSelf());
  TapWhenArmed(*game, game->shoeHit, 19);
  EXPECT_TRUE(game->closeInScreen->activeSelf() && game->leg->activeSelf());
  EXPECT_FALSE(game->normalScreen->activeSelf() || game->character->activeSelf());
  EXPECT_FALSE(game->leftLegSS->activeSelf() || game->RightLegSS->activeSelf());

  TapWhenArmed(*game, game->socksHit, 21);
  EXPECT_EQ(game->legAnim->currentStateName(), "Act_012_02");
  // Half of the one-second wait in state 22, so the extra tap below falls while no target is
  // armed.
  app().StepSeconds(0.5f);
  Screenshot(std::string("wearing_clothes_") + entry.kid + "_close_up");
  // Between its two turns the foot takes no tap.
  app().Tap(*game->socksHit);
  app().Step();
  EXPECT_EQ(game->legAnim->currentStateName(), "Act_012_02");
  TapWhenArmed(*game, game->leftShoeHit, 23);
  EXPECT_EQ(game->legAnim->currentStateName(), "Act_012_03");
  TapWhenArmed(*game, game->socksHit, 25);
  EXPECT_EQ(game->legAnim->currentStateName(), "Act_012_04");
  // State 26 lasts one second, so a single frame later the story must still be in it.
  app().Tap(*game->socksHit);
  app().Step();
  EXPECT_EQ(game->state(), 26) << "the foot is closed once its last tap is taken";

  ASSERT_TRUE(app().RunUntil([&] { return game->state() == 27; }, 5));
  EXPECT_TRUE(game->character->activeSelf() && game->normalScreen->activeSelf());
  EXPECT_FALSE(game->closeInScreen->activeSelf());
  EXPECT_EQ(game->characterAnim->currentStateName(), "Act_11");
  EXPECT_FALSE(game->leftLegSS->activeSelf() || game->RightLegSS->activeSelf())
      << "the child's own picture wears them now";
  app().StepSeconds(1.0f);
  Screenshot(std::string("wearing_clothes_") + entry.kid + "_dressed");

  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 10));
  EXPECT_TRUE(app().RunUntil([&] { return HeardCompletion(); }, 2));
  EXPECT_EQ(Lines(), kLines);
  // The clock starts when the completion clip has been heard; the 3 seconds are the delay that the
  // story hands to Victory.
  const double won = engine::Time::time();
  ASSERT_TRUE(app().RunUntil([&] { return GameLoader::Instance()->leaving(); }, 5));
  EXPECT_NEAR(engine::Time::time() - won, 3.0, 0.1);
  ASSERT_TRUE(ReturnsToList());
  ExpectNoMissingAssets();
}

// Adds "boy" or "girl" to the test names in place of a number. GoogleTest needs these names to be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(BoyAndGirl, WearingClothesTest, ::testing::ValuesIn(kEntries),
                         [](const auto& info) { return std::string(info.param.kid); });

// Back while the dirty clothes come off: no more lines, no victory, the list again.
TEST_P(WearingClothesTest, BackMidStoryStopsTheStoryAndReturnsToTheList) {
  ASSERT_TRUE(OpenGame("SocialGames", GetParam().gameName));
  GameHandler* game = Game();
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(app().RunUntil([&] { return Open(game->character); }, 15));
  app().Tap(*game->character);
  ASSERT_TRUE(app().RunUntil([&] { return game->state() == 3; }, 10));
  // State 3 lasts 6 seconds, so one second in, the line about the new clothes is still about 5
  // seconds off when the child leaves.
  app().StepSeconds(1.0f);
  size_t mark = Played().size();
  ASSERT_TRUE(LeaveByBack());
  for (const auto& clip : PlayedSince(mark))
    for (const auto& line : kLines) EXPECT_NE(clip, line) << "said after back";
  EXPECT_FALSE(IsCompletionClip(Played().empty() ? "" : Played().back()));
  // Goes on far beyond those 5 seconds, so that a late completion clip would have time to show up
  // after the return to the list.
  app().StepSeconds(20.0f);
  for (const auto& clip : PlayedSince(mark)) EXPECT_FALSE(IsCompletionClip(clip));
  ExpectNoMissingAssets();
}

// Every piece the child taps or watches stays in the view and clear of the back button, in
// the room and in the close-up, at both screen shapes. (The close-up's leg runs off the top
// of the screen on purpose; its sock and shoe are checked where they lie.)
TEST_P(WearingClothesTest, EveryPieceIsInTheViewAndClearOfTheBackButton) {
  ASSERT_TRUE(OpenGame("SocialGames", GetParam().gameName));
  GameHandler* game = Game();
  ASSERT_NE(game, nullptr);
  app().Step(2);
  // Runs the given pieces through both screen shapes. It switches on only the piece itself, so the
  // parents must already be active, and it restores the piece and finally the screen size.
  auto check = [&](const std::vector<engine::Object*>& pieces) {
    for (auto [w, h] : {std::pair{1920, 1080}, std::pair{1440, 1080}}) {
      engine::Screen::SetSize(w, h);
      app().Step();
      for (auto* piece : pieces) {
        bool wasActive = piece->activeSelf();
        piece->SetActive(true);
        EXPECT_TRUE(InViewAndClearOfBack(app(), *piece)) << piece->name() << " at " << w << "x" << h;
        piece->SetActive(wasActive);
      }
    }
    engine::Screen::SetSize(1920, 1080);
  };
  check({game->character.Get(), game->foldedPant.Get(), game->foldedShirt.Get(), game->comb.Get(),
         game->socks.Get(), game->shoes.Get(), game->leftLegSS.Get(), game->RightLegSS.Get()});
  // Brings up the close-up by hand instead of playing up to it. The leg must be on as well, since
  // its sock and shoe are checked as its children 0 and 1.
  game->normalScreen->SetActive(false);
  game->closeInScreen->SetActive(true);
  game->leg->SetActive(true);
  app().Step();
  check({game->leg->GetChild(0), game->leg->GetChild(1), game->socksHit.Get(), game->leftShoeHit.Get()});
}

}  // namespace
}  // namespace Zentaly::Games::LifeSkills
