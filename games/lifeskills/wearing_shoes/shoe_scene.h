#pragma once

#include <initializer_list>

#include "engine/animator/animator.h"
#include "engine/core/engine.h"

namespace Zentaly::Games::SocialGames::WearingShoes {

// The room both shoe stories play in, as their templates give it, and where the girl goes.
struct ShoeRoom {
  // Template fields.
  engine::Handle<engine::Animator> GirlShoesPickDropAnim;
  engine::Handle<engine::Animator> GirlSittingAnim;
  engine::Handle<engine::Animator> WearingShoesAnim;
  engine::Handle<engine::Object> GirlWalking;
  engine::Handle<engine::Object> GirlShoesPickDrop;
  engine::Handle<engine::Object> GirlSitting;
  engine::Handle<engine::Object> ShoeRack1;
  engine::Handle<engine::Object> ShoeRack2;
  engine::Handle<engine::Object> ShoePickHit;
  engine::Handle<engine::Object> Shoes;
  engine::Handle<engine::Object> Chair;
  engine::Handle<engine::Object> MainBG;
  engine::Handle<engine::Object> Frame;
  engine::Handle<engine::Object> Window;
  engine::Handle<engine::Object> Table;
  engine::Handle<engine::Object> Bag;
  engine::Handle<engine::Object> CloseInBG;
  engine::Handle<engine::Object> CloseInChair;
  engine::Handle<engine::Object> WearingShoes;
  engine::Handle<engine::Object> LeftShoe;
  engine::Handle<engine::Object> RightShoe;
  engine::Handle<engine::Object> EndHit;

  static constexpr const char* ShoePickHitName = "ShoePickHit";
  static constexpr const char* LeftShoeName = "Wearing_siting0014";
  static inline const engine::Vec3 StandAtRack{3.7f, -6.5f, 0};
  static inline const engine::Vec3 SeatedPos{0, -2.5f, 0};
  static inline const engine::Vec3 StoodUpPos{3.7f, -3.1f, 0};
  static inline const engine::Vec3 WalkOutFrom{3.7f, -6.8f, 0};
  static inline const engine::Vec3 WalkOutTo{22.0f, -6.8f, 0};
  static constexpr float WalkSeconds = 9.0f;
  static constexpr float SnapSeconds = 0.1f;
  static constexpr float CloseUpSeconds = 5.0f;

  // Every collider the stories open, closed; the seated girl's too, who is dragged and
  // dropped on later.
  void CloseAll() const;
  // The close-up of the feet in place of the room, or the room back.
  void ShowCloseUp() const;
  void ShowRoom() const;
  // She sits: the standing girl and the shoes on the floor go, the seated girl comes.
  void SitDown() const;
  // She has the bag: the bag and the seated girl go, and she walks out with it; the
  // caller moves her.
  void WalkOutWithBag() const;
};

// What both shoe stories do to the one room they share.
namespace ShoeScene {

void Show(const engine::Handle<engine::Object>& obj, bool active);
void Show(std::initializer_list<const engine::Handle<engine::Object>*> objs, bool active);
// Turns the object half a turn about y (she faces the other way).
void TurnAround(const engine::Handle<engine::Object>& obj, float degrees);
// Takes the two shoes out of the standing girl's hands: the sprites on the first child of
// each of the two children of her first child.
void DropShoesFromHands(const engine::Handle<engine::Object>& girl);

}  // namespace ShoeScene

}  // namespace Zentaly::Games::SocialGames::WearingShoes
