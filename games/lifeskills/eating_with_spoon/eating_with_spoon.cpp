/*
 * Leads the child through the meal as a chain of timed steps. A step arms an object, shows a hint
 * and subscribes a handler; the handler that accepts the touch unsubscribes itself, closes the
 * collider, starts the sound and animation, and schedules what follows with Next. The bowl and
 * mouth steps form a loop over TappedCounter, which picks their animation states and, at six,
 * leads on to putting the spoon back and the napkin. Once the game has been left, touches no
 * longer advance the story.
 */
#include "games/lifeskills/eating_with_spoon/eating_with_spoon.h"

#include "core/game_host/game_loader.h"
#include "core/touch/drag_drop_handler.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

using Zentaly::DragDropHandler;
using Zentaly::MainApp::GamePlay::GameLoader;
namespace tween = engine::tween;

namespace {

constexpr const char* Folder = "Instructions/SocialGames/EatingWithSpoon/";

// Per bite: the state when the bowl is touched, and the one when the spoon is at the mouth.
constexpr const char* BowlStates[EatingWithSpoon::Bites] = {
    "Eating_with_Spoon_Grabing_Spoon_in_bowal", "Eating_with_Spoon_Eating_step2",
    "Eating_with_Spoon_Eating_step3",           "Eating_with_Spoon_Eating_step4",
    "Eating_with_Spoon_Eating_step5",           "Eating_with_Spoon_Eating_step6"};
// Both tables are indexed by TappedCounter while it is 0 to 5. Raising Bites without adding names
// would leave null entries at the end.
constexpr const char* MouthStates[EatingWithSpoon::Bites] = {
    "Eating_with_Spoon_Eating",          "Eating_with_Spoon_Eating_step2_02",
    "Eating_with_Spoon_Eating_step3_02", "Eating_with_Spoon_Eating_step4_02",
    "Eating_with_Spoon_Eating_step5_02", "Eating_with_Spoon_Eating_step6_02"};

// Gives null for an empty handle as well as for an object without the component, so callers test
// the result before subscribing.
DragDropHandler* Drag(const engine::Handle<engine::Object>& obj) {
  return obj ? obj->GetComponent<DragDropHandler>() : nullptr;
}

}  // namespace

// The keys are the numbers passed to PlaySounds: 0 to 9 are the spoken lines, 10 to 14 the
// effects. The map is built on the first call and shared from then on.
const std::map<int, std::string>& EatingWithSpoon::Clips() const {
  static const std::map<int, std::string> clips = {
      {0, std::string(Folder) + "when i eat my meal i stay at the table and sit on my chair_Tivra"},
      {1, std::string(Folder) + "when i eat my meal i use a spoon_Tivra"},
      {2, std::string(Folder) + "first i pick up my spoon_Tivra"},
      {3, std::string(Folder) + "then i dip my spoon in the bowl and take some food in it_Tivra"},
      {4, std::string(Folder) + "then i put the spoon in my mouth and eat_Tivra"},
      {5, std::string(Folder) + "when i chew the food my mouth is closed_Tivra"},
      {6, std::string(Folder) + "i finish the remaining food in the bowl_Tivra"},
      {7, std::string(Folder) + "when i finish my food i keep the spoon in the bowl_Tivra"},
      {8, std::string(Folder) + "after finishing my food i take the napkin and wipe my mouth_Tivra"},
      {9, std::string(Folder) + "great job_Tivra"},
      {10, std::string(Folder) + "dipping the spoon in the bowl"},
      {11, std::string(Folder) + "eating sound"},
      {12, std::string(Folder) + "spoon pick sound"},
      {13, std::string(Folder) + "wiping"},
      {14, std::string(Folder) + "keeping spoon in bowl after last bite"},
  };
  return clips;
}

void EatingWithSpoon::setAllColliderFalse() {
  ToggleCollider(Spoon, false);
  ToggleCollider(FeedingSpoon, false);
  ToggleCollider(Mouth, false);
  ToggleCollider(Bowl, false);
  ToggleCollider(Towel, false);
}

// Only the alpha changes. The object stays active and its collider still takes touches, which the
// hold steps depend on; SetActive(false) would not do here.
void EatingWithSpoon::MakeInvisible(const engine::Handle<engine::Object>& obj) {
  if (auto* sprite = obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr)
    sprite->color = {1, 1, 1, 0};
}

void EatingWithSpoon::PlayState(const char* state) {
  if (PlayerCharacter) PlayerCharacter->Play(state);
}

void EatingWithSpoon::Start() {
  StartChain();
  AnimatedSpoon->SetActive(false);
  FeedingSpoon->SetActive(false);
  AnimatedTowel->SetActive(false);
  MakeInvisible(AnimatedTowel);
  setAllColliderFalse();
  // The homes are read once, before anything has been dragged. Read at a grab instead, a spoon
  // caught in mid-glide would take that point as its home.
  spoonHome_ = Spoon->transform().position();
  towelHome_ = Towel->transform().position();
  bowlHome_ = Bowl->transform().position();
  // A bite taken by a drag must not carry the bowl off: later bites, the hint that brings
  // the spoon back and the animation all expect it where it stands.
  if (auto* bowl = Drag(Bowl)) bowl->OnDrag.Add(*this, &EatingWithSpoon::HoldBowl);
  PlaySounds(0);
  // This 7.5 s and the 4.5 s in PlaySound2 make the 12 s of narration before the spoon can be
  // taken.
  Next("PlaySound2", 7.5f, &EatingWithSpoon::PlaySound2);
}

// Subscribed once in Start and never removed, unlike the handlers of a bite. The rest of a drag
// whose start already counted as a dip therefore still cannot move the bowl.
void EatingWithSpoon::HoldBowl(engine::Object& obj, engine::Vec3) { obj.transform().SetPosition(bowlHome_); }

void EatingWithSpoon::PlaySound2() {
  PlaySounds(1);
  Next("StartActivity", 4.5f, &EatingWithSpoon::StartActivity);
}

// The spoon from the table to the hand.
void EatingWithSpoon::StartActivity() {
  ToggleCollider(Spoon, true);
  if (auto* drag = Drag(Spoon)) {
    drag->OnBeginDrag.Add(*this, &EatingWithSpoon::OnSpoonGrabbed);
    drag->OnCompleteDrag.Add(*this, &EatingWithSpoon::CheckIfMatched);
  }
  Tutorial(Spoon->transform().position(), SpoonHitArea->transform().position());
  PlaySounds(2);
}

// Caught on its way back after a miss: it stops gliding and follows the finger.
void EatingWithSpoon::OnSpoonGrabbed(engine::Object& obj, engine::Vec3) {
  if (left()) return;
  // Without this the glide home would go on setting the position against the finger.
  tween::KillTweensOf(obj.handle());
}

void EatingWithSpoon::CheckIfMatched(engine::Object& obj, engine::Vec3) {
  if (left()) return;
  // A miss leaves both handlers subscribed, so the child can try again as often as needed.
  if (!Touching(Spoon, SpoonHitArea)) {
    // It stays draggable on the way.
    ReturnMissedDrop(obj, spoonHome_, false);
    return;
  }
  if (auto* drag = Drag(Spoon)) {
    drag->OnBeginDrag.Remove(*this, &EatingWithSpoon::OnSpoonGrabbed);
    drag->OnCompleteDrag.Remove(*this, &EatingWithSpoon::CheckIfMatched);
  }
  killTweens();
  ToggleCollider(Spoon, false);
  // The snap is created after killTweens, so that call cannot cut it short. The story hangs on its
  // completion, since tweenSpoon schedules everything that follows.
  tween::Move(*this, Spoon, AnimatedSpoon->transform().position(), SnapToHand)
      .OnComplete(&EatingWithSpoon::tweenSpoon);
}

// The dragged spoon has just arrived at the animated one's position, so swapping the two shows no
// jump.
void EatingWithSpoon::tweenSpoon() {
  AnimatedSpoon->SetActive(true);
  Spoon->SetActive(false);
  PlaySounds(12);
  PlayState("Eating_with_Spoon_Grabing_Spoon");
  // Both delays count from this moment: the line comes at 1.5 s and the bowl opens at 4.5 s. With
  // the 0.5 s snap, that is 5 s after the drop.
  Next("PlaySounds3", 1.5f, &EatingWithSpoon::PlaySounds3);
  Next("MakeBowlTappable", 4.5f, &EatingWithSpoon::MakeBowlTappable);
}

void EatingWithSpoon::PlaySounds3() { PlaySounds(3); }

// A dip in the bowl: a tap, or the start of a drag, on the bowl.
void EatingWithSpoon::MakeBowlTappable() {
  // Said once, before the second bite; the later dips have no spoken line.
  if (TappedCounter == 1) PlaySounds(6);
  ToggleCollider(Bowl, true);
  setTapHandPosition(Bowl->transform().position());
  // Subscribed anew for each bite. BowlTapped removes both, whichever fired, or the next bite
  // would be handled twice.
  if (auto* drag = Drag(Bowl)) {
    drag->OnClick.Add(*this, &EatingWithSpoon::BowlTapped);
    drag->OnDrag.Add(*this, &EatingWithSpoon::BowlTapped2);
  }
}

void EatingWithSpoon::BowlTapped2(engine::Object& obj, engine::Vec3) { BowlTapped(obj); }

void EatingWithSpoon::BowlTapped(engine::Object&) {
  if (left()) return;
  if (auto* drag = Drag(Bowl)) {
    drag->OnClick.Remove(*this, &EatingWithSpoon::BowlTapped);
    drag->OnDrag.Remove(*this, &EatingWithSpoon::BowlTapped2);
  }
  killTweens();
  PlaySounds(10);
  // The counter has not been raised yet: on the third bite it is 2 and picks the step3 state. The
  // bite is counted when the spoon reaches the mouth.
  PlayState(BowlStates[TappedCounter]);
  ToggleCollider(Bowl, false);
  Next("DragSpoonToMouth", 2.0f, &EatingWithSpoon::DragSpoonToMouth);
}

void EatingWithSpoon::PlaceFeedingSpoon() {
  ToggleCollider(FeedingSpoon, true);
  // A world position is set as a local one, which is right only while the proxy's parent adds no
  // offset, turn or scale. The pose is copied once, so the proxy does not follow later animation.
  FeedingSpoon->transform().SetLocalPosition(FeedingAnimatedSpoon->transform().position());
  FeedingSpoon->SetActive(true);
  MakeInvisible(FeedingSpoon);
  FeedingSpoon->transform().SetRotation(FeedingAnimatedSpoon->transform().rotation());
}

// A spoonful to the mouth: hold the spoon.
void EatingWithSpoon::DragSpoonToMouth() {
  if (TappedCounter == 0) PlaySounds(4);
  PlaceFeedingSpoon();
  Tutorial(FeedingAnimatedSpoon->transform().position(), Mouth->transform().position());
  // OnDrag, not OnCompleteDrag: the step is taken as soon as the drag begins, wherever the finger
  // goes. The hint's path to the mouth is not checked.
  if (auto* drag = Drag(FeedingSpoon)) drag->OnDrag.Add(*this, &EatingWithSpoon::SpoonDgarredToMouth);
}

void EatingWithSpoon::SpoonDgarredToMouth(engine::Object&, engine::Vec3) {
  if (left()) return;
  // OnDrag can fire many times in one gesture; without this removal a single drag would count as
  // several bites.
  if (auto* drag = Drag(FeedingSpoon)) drag->OnDrag.Remove(*this, &EatingWithSpoon::SpoonDgarredToMouth);
  killTweens();
  PlaySounds(11);
  PlayState(MouthStates[TappedCounter]);
  ToggleCollider(FeedingSpoon, false);
  // Raised only after MouthStates has been read. After the sixth bite it equals Bites, one past
  // the end of both tables, so the branch below must not open the bowl again.
  ++TappedCounter;
  if (TappedCounter == Bites) {
    PlaySounds(7);
    Next("putSpoonBackToBowl", 3.0f, &EatingWithSpoon::putSpoonBackToBowl);
  } else if (TappedCounter == 1) {
    Next("PlaySound5", 3.5f, &EatingWithSpoon::PlaySound5);
    Next("MakeBowlTappable", 8.5f, &EatingWithSpoon::MakeBowlTappable);
  } else {
    Next("MakeBowlTappable", 3.0f, &EatingWithSpoon::MakeBowlTappable);
  }
}

void EatingWithSpoon::PlaySound5() { PlaySounds(5); }

// The spoon back in the bowl: hold the spoon once more.
void EatingWithSpoon::putSpoonBackToBowl() {
  PlaceFeedingSpoon();
  Tutorial(FeedingAnimatedSpoon->transform().position(), Bowl->transform().position());
  // The same proxy serves here with another handler, so this drag does not touch the bite count.
  if (auto* drag = Drag(FeedingSpoon)) drag->OnDrag.Add(*this, &EatingWithSpoon::PutSpoonBack);
}

void EatingWithSpoon::PutSpoonBack(engine::Object&, engine::Vec3) {
  if (left()) return;
  if (auto* drag = Drag(FeedingSpoon)) drag->OnDrag.Remove(*this, &EatingWithSpoon::PutSpoonBack);
  killTweens();
  ToggleCollider(Bowl, false);
  ToggleCollider(FeedingSpoon, false);
  PlaySounds(14);
  PlayState("Eating_with_Spoon_poting_in_bowel");
  Next("PickTowel", 3.0f, &EatingWithSpoon::PickTowel);
}

// The napkin from the table to the other hand.
void EatingWithSpoon::PickTowel() {
  PlaySounds(8);
  Tutorial(Towel->transform().position(), TowelHitArea->transform().position());
  ToggleCollider(Towel, true);
  if (auto* drag = Drag(Towel)) {
    drag->OnBeginDrag.Add(*this, &EatingWithSpoon::OnTowelGrabbed);
    drag->OnCompleteDrag.Add(*this, &EatingWithSpoon::OnTowelClick);
  }
}

void EatingWithSpoon::OnTowelGrabbed(engine::Object& obj, engine::Vec3) {
  if (left()) return;
  // Stops the glide home, as for the spoon, so the napkin follows the finger.
  tween::KillTweensOf(obj.handle());
}

void EatingWithSpoon::OnTowelClick(engine::Object& obj, engine::Vec3) {
  if (left()) return;
  if (!Touching(Towel, TowelHitArea)) {
    ReturnMissedDrop(obj, towelHome_, false);
    return;
  }
  killTweens();
  if (auto* drag = Drag(Towel)) {
    drag->OnBeginDrag.Remove(*this, &EatingWithSpoon::OnTowelGrabbed);
    drag->OnCompleteDrag.Remove(*this, &EatingWithSpoon::OnTowelClick);
  }
  ToggleCollider(Towel, false);
  tween::Move(*this, Towel, AnimatedTowel->transform().position(), SnapToHand)
      .OnComplete(&EatingWithSpoon::tweenTowel);
}

void EatingWithSpoon::tweenTowel() {
  // Start both hid the napkin by alpha and made it inactive, so both have to be undone before it
  // shows.
  if (auto* sprite = AnimatedTowel->GetComponent<engine::SpriteRenderer>()) sprite->color = {1, 1, 1, 1};
  AnimatedTowel->SetActive(true);
  Towel->SetActive(false);
  PlayState("Eating_with_Spoon_Taking_Napkin");
  Next("SwipeTowel", 1.5f, &EatingWithSpoon::SwipeTowel);
}

// The wipe: the napkin on the table becomes the invisible proxy over the mouth.
void EatingWithSpoon::SwipeTowel() {
  // OnTowelClick has already removed its handlers, so letting go of the napkin here does not send
  // it back to towelHome_.
  Towel->transform().SetLocalPosition(WipePosition);
  Towel->SetActive(true);
  MakeInvisible(Towel);
  ToggleCollider(Towel, true);
  engine::Vec3 at = Towel->transform().position();
  // The hint points one unit to the right, but a drag in any direction is accepted.
  Tutorial(at, {at.x + 1, at.y, at.z});
  if (auto* drag = Drag(Towel)) drag->OnDrag.Add(*this, &EatingWithSpoon::SwipeTowelOnMouth);
}

void EatingWithSpoon::SwipeTowelOnMouth(engine::Object&, engine::Vec3) {
  if (left()) return;
  if (auto* drag = Drag(Towel)) drag->OnDrag.Remove(*this, &EatingWithSpoon::SwipeTowelOnMouth);
  killTweens();
  ToggleCollider(Towel, false);
  PlaySounds(13);
  PlayState("Eating_with_Spoon_Taking_Napkin_Swaip");
  Next("prepareEnd", 5.0f, &EatingWithSpoon::prepareEnd);
}

// Reached through Next 5 s after the wipe, so leaving during that wait means neither the closing
// line nor the confetti comes. Another 5 s leave time for both before endGame.
void EatingWithSpoon::prepareEnd() {
  PlaySounds(9);
  if (GameLoader* host = GameLoader::Instance()) host->PlayVictoryConfetti();
  Next("endGame", 5.0f, &EatingWithSpoon::endGame);
}
