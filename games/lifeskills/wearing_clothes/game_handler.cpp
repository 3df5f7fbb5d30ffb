/*
 * Runs the dressing story as one coroutine that steps through numbered states, from the opening
 * lines to victory. At each tap it arms one target, suspends until the action is done, then closes
 * the target and plays the animator state that answers it. The two tap helpers each use up two
 * state numbers, so the numbers passed to them must fit the states entered around them. Clothes
 * are picked once at the start, before the first line is spoken. The small helpers at the top pass
 * over empty handles, so an unassigned object is skipped.
 */
#include "games/lifeskills/wearing_clothes/game_handler.h"

#include <string>

#include "core/audio/audio_handler.h"
#include "core/game_host/game_loader.h"
#include "core/tutorial/hand_instruction_handler.h"
#include "engine/render/sprite_renderer.h"

namespace Zentaly::Games::SocialGames::WearingClothesBoy {

using MainApp::GamePlay::GameLoader;

namespace {

void SetSprite(const engine::Handle<engine::Object>& obj, const GameHandler::SpriteRef& sprite) {
  if (auto* r = obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr) r->sprite = sprite;
}

// Gives an empty handle when the object is missing or has too few children; SetSprite then does
// nothing with it.
engine::Handle<engine::Object> ChildOf(const engine::Handle<engine::Object>& obj, int i) {
  if (!obj || obj->childCount() <= i) return {};
  return engine::Handle<engine::Object>(obj->GetChild(i));
}

void SetActive(const engine::Handle<engine::Object>& obj, bool active) {
  if (obj) obj->SetActive(active);
}

// An empty handle gives the default vector, so a hint or a star still gets a position.
engine::Vec3 PositionOf(const engine::Handle<engine::Object>& obj) {
  return obj ? obj->transform().position() : engine::Vec3{};
}

}  // namespace

// The targets are closed and the hint and worn footwear hidden before the base class starts, so
// the scene is already at rest when its part begins.
void GameHandler::Start() {
  SetAllColliderFalse();
  if (auto* hand = HandInstructionHandler::Instance()) hand->Hide();
  SetActive(leftLegSS, false);
  SetActive(RightLegSS, false);
  ScriptedRoutine::Start();
}

// Holds the eight targets that the story arms. The pair of shoes is left out because it is never
// tapped: it vanishes together with the socks. A new tap target belongs in this list too.
void GameHandler::SetAllColliderFalse() {
  for (const auto* obj :
       {&character, &comb, &socks, &shoeHit, &socksHit, &leftShoeHit, &foldedPant, &foldedShirt})
    ToggleCollider(*obj, false);
}

// Only the exact boy's name picks the boy's set; every other name, and the lack of a loader, gives
// the girl's. For the worn footwear, child 0 must be the sock and child 1 the shoe, the order in
// which the template builds them.
void GameHandler::ChooseClothes() {
  const std::string gameName = GameLoader::Instance() ? GameLoader::Instance()->GameName() : std::string();
  const bool boy = gameName == BoyGameName;
  SetSprite(socks, boy ? socksBoy : socksGirl);
  SetSprite(shoes, boy ? shoesBoy : shoesGirl);
  SetSprite(foldedPant, boy ? foldedPantBoy : foldedPantGirl);
  SetSprite(foldedShirt, boy ? foldedShirtBoy : foldedShirtGirl);
  SetSprite(ChildOf(leftLegSS, 0), boy ? leftSockBoy : leftSockGirl);
  SetSprite(ChildOf(leftLegSS, 1), boy ? leftShoeBoy : leftShoeGirl);
  SetSprite(ChildOf(RightLegSS, 0), boy ? rightSockBoy : rightSockGirl);
  SetSprite(ChildOf(RightLegSS, 1), boy ? rightShoeBoy : rightShoeGirl);
}

void GameHandler::PlayLine(const char* sentence) const {
  if (auto* audio = AudioHandler::Instance())
    audio->PlaySound(std::string("Instructions/SocialGames/WearingClothes/") + sentence);
}

void GameHandler::Play(const engine::Handle<engine::Animator>& animator, const char* state) const {
  if (animator) animator->Play(state);
}

// The target is hidden before its position is read for the star; hiding it does not move it, so
// the star appears where the piece lay.
void GameHandler::DoneWithStar(const engine::Handle<engine::Object>& target) {
  Done(target);
  SetActive(target, false);
  SpawnStar(PositionOf(target));
}

// Covers two states: the tap in `state`, the answer in `state + 1`. Called with 6 it enters 6 and
// 7, so the caller goes on with 8. The handle is taken by value, so the coroutine keeps its own
// copy while it is suspended.
engine::Routine GameHandler::TapWithStar(int state, engine::Handle<engine::Object> target,
                                         const char* childState, float wait) {
  Enter(state);
  ArmTap(target, PositionOf(target));
  co_await UntilActionDone();
  Enter(state + 1);
  DoneWithStar(target);
  Play(characterAnim, childState);
  co_await engine::Wait(wait);
}

// Uses two state numbers like TapWithStar, but the target stays active and gets no star: it is an
// unseen hit box, and the foot's box is needed for a second turn.
engine::Routine GameHandler::CloseUpTap(int state, engine::Handle<engine::Object> target,
                                        const char* legState, float wait) {
  Enter(state);
  ArmTap(target, PositionOf(target));
  co_await UntilActionDone();
  Enter(state + 1);
  Done(target);
  Play(legAnim, legState);
  co_await engine::Wait(wait);
}

engine::Routine GameHandler::StartGame() {
  Enter(0);
  ChooseClothes();
  PlayLine("i put on new clothes every day");
  co_await engine::Wait(4.0f);
  Enter(1);
  PlayLine("to put on new clothes first i remove my dirty clothes");
  co_await engine::Wait(6.0f);

  Enter(2);
  // The hint uses a fixed point instead of the child's own position, which is the middle of the
  // body.
  ArmTap(character, UndressHint);
  co_await UntilActionDone();
  Enter(3);
  Done(character);
  Play(characterAnim, "Act_02");
  co_await engine::Wait(6.0f);
  Enter(4);
  PlayLine("i put on my new clothes");
  co_await engine::Wait(3.0f);
  Enter(5);
  PlayLine("first i put my pants on");
  co_await engine::Wait(3.0f);

  co_await TapWithStar(6, foldedPant, "Act_06", 1.35f);
  Enter(8);
  PlayLine("then i wear my shirt");
  co_await engine::Wait(3.0f);

  co_await TapWithStar(9, foldedShirt, "Act_07", 2.5f);
  Enter(11);
  PlayLine("i brush my hair");
  co_await engine::Wait(2.0f);

  co_await TapWithStar(12, comb, "Act_08", 2.2f);
  // The tap helper has already played the brushing once in state 13. States 14 and 15 play it
  // again, so brushing lasts 3 x 2.2 = 6.6 seconds.
  Enter(14);
  Play(characterAnim, "Act_08");
  co_await engine::Wait(2.2f);
  Enter(15);
  Play(characterAnim, "Act_08");
  co_await engine::Wait(2.2f);
  Enter(16);
  Play(characterAnim, "Act_07_01");
  // The comb was hidden when it was tapped; here it returns to the table as a mere picture, with
  // no new tap armed on it.
  SetActive(comb, true);
  PlayLine("then i wear my socks correctly");
  co_await engine::Wait(4.0f);

  Enter(17);
  ArmTap(socks, PositionOf(socks));
  co_await UntilActionDone();
  Enter(18);
  DoneWithStar(socks);
  // The shoes have no tap of their own, so they are hidden here and get a second star beside the
  // socks' one.
  SetActive(shoes, false);
  SpawnStar(PositionOf(shoes));
  Play(characterAnim, "Act_09");
  co_await engine::Wait(3.66f);

  Enter(19);
  Play(characterAnim, "Act_07_01");
  SetActive(leftLegSS, true);
  SetActive(RightLegSS, true);
  ArmTap(shoeHit, PositionOf(shoeHit));
  co_await UntilActionDone();
  Enter(20);
  Done(shoeHit);
  // The child and the worn footwear are not children of the room screen in the template, so hiding
  // the room alone would leave them standing over the close-up.
  for (const auto* obj : {&normalScreen, &leftLegSS, &RightLegSS, &character}) SetActive(*obj, false);
  SetActive(closeInScreen, true);
  // The leg starts inactive inside an inactive screen, so both must be switched on before it
  // shows.
  SetActive(leg, true);
  co_await engine::Wait(1.35f);

  // The three calls take states 21 to 26. The foot's box is used twice, first for the sock and
  // then for the fastening, with the shoe in between.
  co_await CloseUpTap(21, socksHit, "Act_012_02", 1.0f);
  co_await CloseUpTap(23, leftShoeHit, "Act_012_03", 1.35f);
  co_await CloseUpTap(25, socksHit, "Act_012_04", 1.0f);

  Enter(27);
  SetActive(closeInScreen, false);
  SetActive(leg, false);
  SetActive(normalScreen, true);
  // The separate worn footwear stays hidden from here on; only the room and the child come back.
  SetActive(character, true);
  Play(characterAnim, "Act_11");
  PlayLine("now i am dressed and ready for the day");
  co_await engine::Wait(5.0f);
  Enter(28);
  Victory(3.0f);
  // State 29, the way back to the list, is the victory's own delayed call.
}

}  // namespace Zentaly::Games::SocialGames::WearingClothesBoy
