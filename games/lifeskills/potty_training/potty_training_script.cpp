/*
 * Runs the bathroom story as a chain of steps driven by timers and touches. An arming method opens
 * a collider and shows the hint; the matching CheckIf method tests the tap or drop, plays an
 * animator state and schedules what follows through Next. Delays count from the call that
 * schedules them, so a step starts its clock when the child's action is accepted. The steps share
 * the boy, the hint hand and the camera. Each counted drop uses up the boy's DragDropHandler, so a
 * later drag step has to add one before arming.
 */
#include "games/lifeskills/potty_training/potty_training_script.h"

#include "core/touch/click_handler.h"
#include "core/touch/drag_drop_handler.h"
#include "engine/render/tweens.h"
#include "engine/tween/tween.h"

namespace Zentaly::Games::PottyTraining {

namespace tween = engine::tween;

namespace {
constexpr const char* Folder = "Instructions/SocialGames/PottyTraining/";

// The newest touch component of the object: one destroyed after a drop stays on it until
// the end of the frame.
DragDropHandler* Drag(const engine::Handle<engine::Object>& obj) {
  if (!obj) return nullptr;
  auto handlers = obj->GetComponents<DragDropHandler>();
  // Relies on the components being listed in the order they were added, so the one StandUp has
  // just added is the last.
  return handlers.empty() ? nullptr : handlers.back();
}

// Also flattens z to 0. With the boy's feet at (-6.5, -6.5) and dy 3.75 the result is (-6.5,
// -2.75), the middle of his body.
engine::Vec3 Raised(engine::Vec3 p, float dy) { return {p.x, p.y + dy, 0}; }
}  // namespace

// The keys are the numbers handed to PlaySounds, here and in the step methods, so both change
// together. The map is built on the first call and stays alive, which keeps the returned reference
// valid.
const std::map<int, std::string>& PottyTrainingScript::Clips() const {
  static const std::map<int, std::string> clips = {
      {0, std::string(Folder) + "potty training_Tivra"},
      {1, std::string(Folder) + "everybody goes potty every single day_Tivra"},
      {2, std::string(Folder) + "when my stomach feels funny i go to the potty_Tivra"},
      {3, std::string(Folder) + "first i pull my pants down_Tivra"},
      {4, std::string(Folder) + "then i sit down and potty_Tivra"},
      {5, std::string(Folder) + "sometimes i will have to sit for a while_Tivra"},
      {6, std::string(Folder) + "i take the toilet paper and wipe my bottom_Tivra"},
      {7, std::string(Folder) + "then i pull my pants up_Tivra"},
      {8, std::string(Folder) + "then i flush the toilet_Tivra"},
      {9, std::string(Folder) + "flush sound"},
      {10, std::string(Folder) + "i am happy that i can go to the potty_Tivra"},
  };
  return clips;
}

// Every interactive collider, the pull-up targets too: left on at the waist they would take
// the pants-down taps, which reach no callback there, and the story would wait for ever.
void PottyTrainingScript::SetAllColliderFalse() {
  // The list holds the members' addresses, so no handle is copied. A new interactive target
  // belongs in it too, or it would be open from the start.
  for (const auto* obj :
       {&Commode, &SwipeStart, &SwipeEnd, &ToiletPaper, &SwipeStartThrow, &FlushHit, &PantDownHit,
        &UnderwearDownHit, &UnderwearUpHit, &PantUpHit, &BoyDragEndPoint2, &BoyDragEndPoint1, &Boy})
    ToggleCollider(*obj, false);
}

void PottyTrainingScript::PlayState(const char* state) {
  // The timers drive the story, not the animator: without a Character the steps still follow one
  // another.
  if (Character) Character->Play(state);
}

// The scale stays as set. Steps such as TakeToiletPaper choose none of their own and follow a drag
// step that set the large one.
void PottyTrainingScript::SetHandScale(float scale) {
  if (TutorialHand) TutorialHand->transform().SetLocalScale({scale, scale, scale});
}

void PottyTrainingScript::Start() {
  StartChain();
  PlaySounds(0);
  // These delays run side by side from here, not one after another: the zoom starts at 15 s, takes
  // 1 s, and the first tap opens at 17 s.
  Next("PlaySound1", 2.5f, &PottyTrainingScript::PlaySound1);
  Next("PlaySound2", 7.5f, &PottyTrainingScript::PlaySound2);
  Next("PlaySound3", 13.0f, &PottyTrainingScript::PlaySound3);
  SetAllColliderFalse();
  _camera = engine::Handle<engine::Camera>(engine::Camera::main());
  // Set directly, without a tween, so the story opens on the whole room. Later camera moves go
  // through the handle stored here.
  if (engine::Camera* cam = _camera.Get()) {
    cam->orthographicSize = defaultCamera.orthographicSize;
    cam->transform().SetPosition(defaultCamera.cameraPos);
  }
  Next("CameraZoomInPantDown", 15.0f, &PottyTrainingScript::CameraZoomInPantDown);
  Next("InvokeSetTapHandPositionPantDown", 17.0f, &PottyTrainingScript::InvokeSetTapHandPositionPantDown);
  // Armed now; the pants cannot be tapped before their step switches the collider on.
  if (auto* click = PantDownHit->GetComponent<ClickHandler>())
    click->SetAction(Guarded(&PottyTrainingScript::CheckIfPantRemoved));
}

// Next takes a method without arguments, so each line spoken after a delay needs its own small
// wrapper.
void PottyTrainingScript::PlaySound1() { PlaySounds(1); }
void PottyTrainingScript::PlaySound2() { PlaySounds(2); }
void PottyTrainingScript::PlaySound3() { PlaySounds(3); }
void PottyTrainingScript::PlaySound4() { PlaySounds(4); }
void PottyTrainingScript::PlaySound5() { PlaySounds(5); }
void PottyTrainingScript::PlaySound6() { PlaySounds(6); }
void PottyTrainingScript::PlaySound7() { PlaySounds(7); }

// Position and size change together, as Join runs beside the Append. Callers may ignore the
// returned sequence or append to it.
tween::Sequence PottyTrainingScript::MoveCamera(const CameraData& pose) {
  auto seq = tween::Sequence(*this);
  engine::Camera* cam = _camera.Get();
  // Without a camera an empty interval of the same length keeps an appended callback on time.
  if (!cam) return seq.AppendInterval(CameraSeconds);
  seq.Append(tween::Move(*this, cam->object().handle(), pose.cameraPos, CameraSeconds))
      .Join(tween::OrthoSize(*this, _camera, pose.orthographicSize, CameraSeconds));
  return seq;
}

void PottyTrainingScript::CameraZoomInPantDown() { MoveCamera(PantRemoved); }
void PottyTrainingScript::CameraZoomOut() { MoveCamera(defaultCamera); }

// The underwear comes up only once the camera is close.
void PottyTrainingScript::CameraZoomInPantWore() {
  // The callback fires a second later, when the game may be gone or left, so it goes through a
  // handle and checks both.
  engine::Handle<PottyTrainingScript> self(this);
  MoveCamera(PantWore).AppendCallback([self] {
    if (auto* p = self.Get(); p && !p->left()) p->PlayState("Act_010_Boy_pull_the_undewear_up");
  });
}

// Step 1: the pants down.
void PottyTrainingScript::InvokeSetTapHandPositionPantDown() {
  // At size 3 against the room's 8 things look about 2.7 times larger, hence the small hand.
  SetHandScale(SmallHand);
  setTapHandPosition(PantDownHit->transform().position());
  ToggleCollider(PantDownHit, true);
}

void PottyTrainingScript::CheckIfPantRemoved(engine::Object& tapped) {
  // A rejected tap has to return before Next, or it would schedule the following step as well.
  if (!TapMatches(tapped, PantDownName)) return;
  PlayState("Act_01_Boy_Open");
  Next("InvokeSetTapHandPositionUnderwearDown", 4.0f,
       &PottyTrainingScript::InvokeSetTapHandPositionUnderwearDown);
}

// Step 2: the underwear down.
void PottyTrainingScript::InvokeSetTapHandPositionUnderwearDown() {
  // The camera is still close: it goes back out only after this step's tap.
  SetHandScale(SmallHand);
  ArmTap(UnderwearDownHit, &PottyTrainingScript::CheckIfUnderwearRemoved);
}

void PottyTrainingScript::CheckIfUnderwearRemoved(engine::Object& tapped) {
  if (!TapMatches(tapped, UnderwearDownName)) return;
  PlayState("Act_01_Boy_Open_Underwear");
  // The idle pose comes just before the camera moves at 4 s. The view is wide again at 5 s, when
  // the line starts, and the drag opens at 8 s.
  Next("PlayIdleAnim", 3.7f, &PottyTrainingScript::PlayIdleAnim);
  Next("CameraZoomOut", 4.0f, &PottyTrainingScript::CameraZoomOut);
  Next("PlaySound4", 5.0f, &PottyTrainingScript::PlaySound4);
  Next("SitOnCommode", 8.0f, &PottyTrainingScript::SitOnCommode);
}

void PottyTrainingScript::PlayIdleAnim() { PlayState("Act_08_01_Boy_standup"); }

// The boy must already carry a DragDropHandler, or no callback is attached. BoyDropped must get
// the same `release`, since it removes the callback by that pointer.
void PottyTrainingScript::ArmBoyDrag(const engine::Handle<engine::Object>& target,
                                     void (PottyTrainingScript::*release)(engine::Object&, engine::Vec3)) {
  SetHandScale(LargeHand);
  Tutorial(Raised(Boy->transform().position(), BelowFinger), target->transform().position());
  ToggleCollider(Boy, true);
  ToggleCollider(target, true);
  if (auto* drag = Drag(Boy)) {
    drag->OnCompleteDrag.Add(*this, release);
    drag->OnDrag.Add(*this, &PottyTrainingScript::OnDrag);
  }
}

void PottyTrainingScript::OnDrag(engine::Object& obj, engine::Vec3 point) {
  if (left()) return;
  // The inverse of the hint's offset: a finger at (3, -1.25) puts his feet at (3, -5).
  obj.transform().SetPosition({point.x, point.y - BelowFinger, 0});
}

bool PottyTrainingScript::BoyDropped(engine::Object& obj, engine::Vec3 start,
                                     const engine::Handle<engine::Object>& target,
                                     void (PottyTrainingScript::*release)(engine::Object&, engine::Vec3)) {
  if (left()) return false;
  // A miss returns before the callbacks are removed, so the same step can be tried again without
  // arming it anew.
  if (!Touching(Boy, target)) {
    ReturnMissedDrop(obj, start, true);
    return false;
  }
  ToggleCollider(Boy, false);
  ToggleCollider(target, false);
  // Has to stay ahead of the caller's snap, which is itself a tween of this object.
  killTweens();
  if (auto* drag = Drag(Boy)) {
    // The destroyed component lasts until the end of the frame; without its callbacks it can no
    // longer pull the boy off his snap position.
    drag->OnCompleteDrag.Remove(*this, release);
    drag->OnDrag.Remove(*this, &PottyTrainingScript::OnDrag);
    // The boy cannot be dragged again until a later step gives him a new one.
    engine::Engine::Current().Destroy(drag);
  }
  return true;
}

// Step 3: onto the toilet, with the touch component of the template.
void PottyTrainingScript::SitOnCommode() { ArmBoyDrag(Commode, &PottyTrainingScript::CheckIfMovedToCommode); }

void PottyTrainingScript::CheckIfMovedToCommode(engine::Object& obj, engine::Vec3 start) {
  if (!BoyDropped(obj, start, Commode, &PottyTrainingScript::CheckIfMovedToCommode)) return;
  // Touching the target is enough to count, so the snap brings him to the same seat wherever he
  // was let go.
  tween::Move(*this, Boy, OnCommodePos, SnapSeconds);
  PlayState("Act_04_Boy_On_toilet2");
  Next("PlaySound5", 1.0f, &PottyTrainingScript::PlaySound5);
  Next("PlaySound6", 7.0f, &PottyTrainingScript::PlaySound6);
  Next("TakeToiletPaper", 11.0f, &PottyTrainingScript::TakeToiletPaper);
}

// Step 4: the paper.
void PottyTrainingScript::TakeToiletPaper() {
  ArmTap(ToiletPaper, &PottyTrainingScript::CheckIfToiletPaperTapped);
}

void PottyTrainingScript::CheckIfToiletPaperTapped(engine::Object& tapped) {
  if (!TapMatches(tapped, ToiletPaperName)) return;
  PlayState("Act_05_Boy_On_Toilet_Taking_Toilt_Paper");
  Next("StandUp", 4.5f, &PottyTrainingScript::StandUp);
}

// Step 5: off the toilet; the last drop took the boy's touch component.
void PottyTrainingScript::StandUp() {
  // Must come before ArmBoyDrag, which subscribes to the newest component it finds on the boy.
  Boy->AddComponent<DragDropHandler>();
  ArmBoyDrag(BoyDragEndPoint1, &PottyTrainingScript::CheckIfMovedToStandPos);
}

void PottyTrainingScript::CheckIfMovedToStandPos(engine::Object& obj, engine::Vec3 start) {
  if (!BoyDropped(obj, start, BoyDragEndPoint1, &PottyTrainingScript::CheckIfMovedToStandPos)) return;
  // The target hangs at body height, y -3, while StandPos places his feet at y -6.5.
  tween::Move(*this, Boy, StandPos, SnapSeconds);
  PlayState("Act_08_Boy_standup_Idle");
  Next("ThrowToiletPaper", 1.0f, &PottyTrainingScript::ThrowToiletPaper);
}

// Step 6: the paper into the toilet.
void PottyTrainingScript::ThrowToiletPaper() { ArmTap(Commode, &PottyTrainingScript::CheckIfPaperThrown); }

void PottyTrainingScript::CheckIfPaperThrown(engine::Object& tapped) {
  if (!TapMatches(tapped, CommodeName)) return;
  PlayState("Act_09_Boy_trhrow_the_pepar_Idle");
  Next("WearUnderwear", 2.0f, &PottyTrainingScript::WearUnderwear);
}

// Step 7: the underwear up, in the close-up.
void PottyTrainingScript::WearUnderwear() {
  ArmTap(UnderwearUpHit, &PottyTrainingScript::CheckIfUnderwearWore);
}

void PottyTrainingScript::CheckIfUnderwearWore(engine::Object& tapped) {
  if (!TapMatches(tapped, PullUpName)) return;
  // The tap itself is made in the wide view. The camera arrives after 1 s and the animation
  // starts, the line follows at 2.16 s and the pants target opens at 4.66 s.
  CameraZoomInPantWore();
  Next("PlaySound7", 2.16f, &PottyTrainingScript::PlaySound7);
  Next("WearPant", 4.66f, &PottyTrainingScript::WearPant);
}

// Step 8: the pants up.
void PottyTrainingScript::WearPant() {
  SetHandScale(SmallHand);
  // The hand sits a little above the target: with his feet at -6.5 and the target 0.8 higher, it
  // shows at y -5.3.
  setTapHandPosition(Raised(PantUpHit->transform().position(), 0.4f));
  ToggleCollider(PantUpHit, true);
  if (auto* click = PantUpHit->GetComponent<ClickHandler>())
    click->SetAction(Guarded(&PottyTrainingScript::CheckIfPantWore));
}

void PottyTrainingScript::CheckIfPantWore(engine::Object& tapped) {
  // The underwear target has the same name, so this check cannot tell the two apart; separate
  // callbacks and colliders do.
  if (!TapMatches(tapped, PullUpName)) return;
  PlayState("Act_010_Boy_pull_the_pant_up");
  // Two seconds plus the one-second move end at 3 s, so the next drag is armed in the wide view.
  Next("CameraZoomOut", 2.0f, &PottyTrainingScript::CameraZoomOut);
  Next("MoveBoyNearFlush", 3.0f, &PottyTrainingScript::MoveBoyNearFlush);
}

// Step 9: to the flush.
void PottyTrainingScript::MoveBoyNearFlush() {
  Boy->AddComponent<DragDropHandler>();
  ArmBoyDrag(BoyDragEndPoint2, &PottyTrainingScript::CheckIfMovedNearFlush);
}

void PottyTrainingScript::CheckIfMovedNearFlush(engine::Object& obj, engine::Vec3 start) {
  if (!BoyDropped(obj, start, BoyDragEndPoint2, &PottyTrainingScript::CheckIfMovedNearFlush)) return;
  auto& t = Boy->transform();
  // The turn is relative to his present rotation, so it must happen once; only a counted drop gets
  // here.
  t.SetLocalRotation(t.localRotation() * engine::Quat::Euler({0, 180, 0}));
  // The line about flushing waits for the snap to finish, and the tap on the flush opens 3 s after
  // that.
  tween::Move(*this, Boy, NearFlushPos, SnapSeconds).OnComplete(&PottyTrainingScript::NearFlush);
}

void PottyTrainingScript::NearFlush() {
  PlaySounds(8);
  Next("TapOnFlush", 3.0f, &PottyTrainingScript::TapOnFlush);
}

// Step 10: the flush.
void PottyTrainingScript::TapOnFlush() { ArmTap(FlushHit, &PottyTrainingScript::CheckIfFlushTapped); }

void PottyTrainingScript::CheckIfFlushTapped(engine::Object& tapped) {
  if (!TapMatches(tapped, FlushName)) return;
  PlayState("Act_011_Boy_flush");
  PlaySounds(9);
  // The victory line starts at 6 s and has another 6 s before the game ends.
  Next("PlaySound10", 6.0f, &PottyTrainingScript::PlaySound10);
  Next("InvokeEndGame", 12.0f, &PottyTrainingScript::InvokeEndGame);
}

void PottyTrainingScript::PlaySound10() {
  PlayState("Act_013_Boy_victory 0");
  PlaySounds(10);
}

}  // namespace Zentaly::Games::PottyTraining
