#pragma once

#include <memory>
#include <string>

#include "engine/animator/animator.h"
#include "engine/core/engine.h"
#include "games/lifeskills/common/scripted_routine.h"

namespace engine {
class Sprite;
}

namespace Zentaly::Games::SocialGames::WearingClothesBoy {

// Getting dressed: the dirty clothes off, pants, shirt, the comb, then socks and shoes in a
// close-up of a leg; nine taps, each used-up piece of clothing vanishing with a star. One
// component serves the boy and the girl: the game name picks the clothes, the template
// gives the child's own look.
class GameHandler : public LifeSkills::ScriptedRoutine {
 public:
  using SpriteRef = std::shared_ptr<engine::Sprite>;
  static constexpr const char* BoyGameName = "WearingClothesBoy";

  // Template fields.
  engine::Handle<engine::Object> normalScreen, closeInScreen;
  engine::Handle<engine::Object> character;
  engine::Handle<engine::Animator> characterAnim;
  engine::Handle<engine::Object> leg;
  engine::Handle<engine::Animator> legAnim;
  engine::Handle<engine::Object> foldedPant, foldedShirt, comb, socks, shoes;
  engine::Handle<engine::Object> shoeHit, socksHit, leftShoeHit;
  engine::Handle<engine::Object> leftLegSS, RightLegSS;
  SpriteRef foldedShirtBoy, foldedPantBoy, socksBoy, shoesBoy, leftSockBoy, leftShoeBoy, rightSockBoy,
      rightShoeBoy;
  SpriteRef foldedShirtGirl, foldedPantGirl, socksGirl, shoesGirl, leftSockGirl, leftShoeGirl, rightSockGirl,
      rightShoeGirl;

  // Where the first hint shows the child to tap.
  static constexpr engine::Vec3 UndressHint{3.5f, -3.0f, 0.0f};

 protected:
  void Start() override;
  engine::Routine StartGame() override;
  void SetAllColliderFalse() override;

 private:
  void ChooseClothes();
  // An armed tap on a piece of clothing (state `state`), done with a star and the child's
  // animator state (state + 1), then the wait.
  engine::Routine TapWithStar(int state, engine::Handle<engine::Object> target, const char* childState,
                              float wait);
  // An armed tap in the close-up (state `state`), done with the leg's animator state.
  engine::Routine CloseUpTap(int state, engine::Handle<engine::Object> target, const char* legState,
                             float wait);
  // The done state of a tap on a piece of clothing: it goes with a star where it was.
  void DoneWithStar(const engine::Handle<engine::Object>& target);
  void PlayLine(const char* sentence) const;
  void Play(const engine::Handle<engine::Animator>& animator, const char* state) const;
};

}  // namespace Zentaly::Games::SocialGames::WearingClothesBoy
