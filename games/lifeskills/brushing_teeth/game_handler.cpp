/*
 * Runs the tooth-brushing story as a chain of one-shot steps, from placing the brush and tube
 * through wetting, pasting, brushing and spitting to the rinse and the confetti. A step speaks,
 * moves or arms something and leaves its successor to a delayed call, to the callback at the end
 * of a tween sequence, or to a report from a prop. The flag left_ is shared by them: once it is
 * set, Next schedules nothing and the props' reports return without effect. Props, clips and the
 * hint hand are looked up at each use and skipped when absent.
 */
#include "games/lifeskills/brushing_teeth/game_handler.h"

#include "core/audio/audio_handler.h"
#include "core/game_host/game_loader.h"
#include "engine/render/tweens.h"
#include "games/lifeskills/brushing_teeth/basin_handler.h"
#include "games/lifeskills/brushing_teeth/bathroom_holder_handler.h"
#include "games/lifeskills/brushing_teeth/brush_handler.h"
#include "games/lifeskills/brushing_teeth/brush_wet_handler.h"
#include "games/lifeskills/brushing_teeth/character_handler.h"
#include "games/lifeskills/brushing_teeth/game_consts.h"
#include "games/lifeskills/brushing_teeth/instruction_handler.h"
#include "games/lifeskills/brushing_teeth/tooth_paste_handler.h"
#include "games/lifeskills/brushing_teeth/tutorial_handler.h"

namespace Zentaly::Games::SocialGames::BrushingTeeth {

using MainApp::GamePlay::GameLoader;
namespace tween = engine::tween;

namespace {
using Line = Clip InstructionHandler::*;
// Taking a pointer to member lets a step name a clip without holding the instance. With no
// InstructionHandler the result is null, which plays nothing and counts as 0 s, so the story goes
// on in silence.
Clip Of(Line line) {
  InstructionHandler* clips = InstructionHandler::Instance();
  return clips ? clips->*line : nullptr;
}
void Say(Line line) { InstructionHandler::Play(Of(line)); }
float Len(Line line) { return InstructionHandler::Length(Of(line)); }
void Hand(void (TutorialHandler::*demo)()) {
  if (auto* hand = TutorialHandler::Instance()) (hand->*demo)();
}
void KillHand() { Hand(&TutorialHandler::KillTweens); }
BrushHandler* Brush() { return BrushHandler::Find(); }
// Looked up through the handle because there are two tubes in the scene; the one at the sink
// carries this component, the one in the stand does not.
ToothPasteHandler* Paste(const engine::Handle<engine::Object>& tube) {
  return tube ? tube->GetComponent<ToothPasteHandler>() : nullptr;
}
BasinHandler* Tap() { return BasinHandler::Instance(); }
CharacterHandler* Child() { return CharacterHandler::Instance(); }
}  // namespace

// Captures a handle and not a bare this, because a prop may hold the callback longer than the
// controller lives. The flag is read when the callback runs, so one handed out before the child
// left does nothing afterwards.
std::function<void()> GameHandler::Report(void (GameHandler::*method)()) {
  engine::Handle<GameHandler> self(this);
  return [self, method] {
    if (GameHandler* g = self.Get(); g && !g->left_) (g->*method)();
  };
}

void GameHandler::Start() {
  _camera = engine::Camera::main();
  // The story is laid out for its own view: the camera starts in it.
  if (engine::Camera* cam = _camera.Get()) {
    cam->orthographicSize = defaultCamera.orthographicSize;
    cam->transform().SetPosition(defaultCamera.cameraPos);
  }
  if (GameLoader* host = GameLoader::Instance())
    host->OnBackButtonClickHandler.Add(*this, &GameHandler::OnBackButtonClicked);
  // The brush and tube at the sink begin as shadows; OnBrushPlaced and OnPastePlaced turn them
  // into the real things.
  if (auto* b = Brush()) b->ShowShadow();
  if (auto* p = Paste(toothPaste)) p->ShowShadow();
  Next("PlayIntroAudio", 0.5f, &GameHandler::PlayIntroAudio);
}

// Leaving stops the story where it is: nothing more is said, armed or celebrated.
void GameHandler::OnBackButtonClicked() {
  // Set before the rest, so that anything the calls below set off already finds the story ended.
  left_ = true;
  CancelInvoke();
  // Cancelling the delayed calls is not enough: a zoom or a carry ends in a callback that does not
  // look at left_, so its sequence has to go too.
  tween::KillAll(false);
  KillHand();
  if (auto* holder = BathroomHolderHandler::Instance()) holder->DisableAll();
  if (auto* b = Brush()) b->SetTouch(false, "");
  if (auto* p = Paste(toothPaste)) {
    p->SetTouch(false, nullptr, false);
    p->SetTouchCap(false, nullptr);
  }
  if (auto* tap = Tap()) tap->SetTapActive(false, nullptr);
  if (auto* child = Child()) child->SetListener(false, nullptr);
}

// Moves and zooms together over one second and returns the sequence, so that the caller can append
// its next step. With no camera at all the sequence is a plain one-second wait, and the appended
// step still comes.
tween::Sequence GameHandler::MoveCamera(const CameraData& pose) {
  auto cam = _camera ? _camera : engine::Handle<engine::Camera>(engine::Camera::main());
  auto seq = tween::Sequence(*this);
  if (!cam) return seq.AppendInterval(OneSecond);
  seq.Append(tween::Move(*this, cam->object().handle(), pose.cameraPos, OneSecond))
      .Join(tween::OrthoSize(*this, cam, pose.orthographicSize, OneSecond));
  return seq;
}

// Both steps are timed from the start of the clip: a 6 s line shows the teeth at 2 s and starts
// the game at 7 s. With the clip missing they come at 0 s and 1 s.
void GameHandler::PlayIntroAudio() {
  Say(&InstructionHandler::healthyAndStrong);
  float length = Len(&InstructionHandler::healthyAndStrong);
  Next("IntroAnim", length / 3, &GameHandler::IntroAnim);
  Next("StartGame", length + OneSecond, &GameHandler::StartGame);
}

void GameHandler::IntroAnim() {
  if (auto* child = Child()) child->PlayAnim(GameConsts::CharacterShowTeeth);
}

void GameHandler::StartGame() {
  Say(&InstructionHandler::firstGrabToothBrush);
  Next("EnableBrush", Len(&InstructionHandler::firstGrabToothBrush), &GameHandler::EnableBrush);
}

void GameHandler::EnableBrush() {
  Hand(&TutorialHandler::BrushOnShadow);
  if (auto* holder = BathroomHolderHandler::Instance()) holder->EnableBrush();
}

// Props call this directly and not through Report, so the check for a child who has left is made
// here, as in the other public reports.
void GameHandler::OnBrushPlaced(const std::string& brushName) {
  if (left_) return;
  Say(&InstructionHandler::toothbrushAndToothpasteDropping);
  if (auto* b = Brush()) b->ShowObj(brushName);
  KillHand();
  Next("InvokeEnablePaste", 0.5f, &GameHandler::InvokeEnablePaste);
}

void GameHandler::InvokeEnablePaste() {
  Say(&InstructionHandler::takeToothPaste);
  Next("EnablePaste", Len(&InstructionHandler::takeToothPaste), &GameHandler::EnablePaste);
}

void GameHandler::EnablePaste() {
  Hand(&TutorialHandler::PasteOnShadow);
  if (auto* holder = BathroomHolderHandler::Instance()) holder->EnablePaste();
}

void GameHandler::OnPastePlaced() {
  if (left_) return;
  Say(&InstructionHandler::toothbrushAndToothpasteDropping);
  if (auto* p = Paste(toothPaste)) {
    p->ShowObj();
    // The tube is now visible but stays out of reach until EnableToothPaste; the tap and the cap
    // come first.
    p->SetTouch(false, nullptr, false);
  }
  KillHand();
  Next("CameraZoomBrushWashing", 0.5f, &GameHandler::CameraZoomBrushWashing);
}

void GameHandler::CameraZoomBrushWashing() {
  MoveCamera(brushWashing).AppendCallback(&GameHandler::AfterZoomBrushWashing);
}

void GameHandler::AfterZoomBrushWashing() {
  Say(&InstructionHandler::turnTapOn);
  Next("EnableTap", Len(&InstructionHandler::turnTapOn), &GameHandler::EnableTap);
}

// Both tap-on passes: before brushing (wetting) and after the spit (rinsing).
void GameHandler::EnableTap() {
  Hand(&TutorialHandler::WaterTapTutorial);
  // Nothing here records which pass it is. Both go on to OnTapOpen with the same task, and they
  // part when either OnBrushWetComplete or OnBrushCleanComplete is reported.
  if (auto* tap = Tap()) tap->SetTapActive(true, Report(&GameHandler::AfterTapOpened));
}

void GameHandler::AfterTapOpened() {
  KillHand();
  Say(&InstructionHandler::washToothBrush);
  Next("OnTapOpen", Len(&InstructionHandler::washToothBrush) + OneSecond, &GameHandler::OnTapOpen);
}

void GameHandler::OnTapOpen() {
  Say(&InstructionHandler::waterFlowing);
  // Disarmed before the brush is armed, so that the water is not turned off halfway through the
  // wetting. The tap is armed again once the brush has reported.
  if (auto* tap = Tap()) tap->SetTapActive(false, nullptr);
  if (auto* b = Brush()) {
    // Reached on both passes, so this is called a second time on the same brush before the rinse.
    b->AddDragDropScript();
    b->SetTouch(true, GameConsts::TaskWetBrush);
  }
  Hand(&TutorialHandler::BrushInSink);
}

void GameHandler::OnBrushWetComplete() {
  if (left_) return;
  Say(&InstructionHandler::turnTapOff);
  KillHand();
  if (auto* b = Brush()) b->SetTouch(false, GameConsts::TaskWetBrush);
  // The tap is armed while the line is still playing; the rinsing pass waits for the line to end.
  if (auto* tap = Tap()) tap->SetTapActive(true, Report(&GameHandler::OnTapClosed));
  Hand(&TutorialHandler::WaterTapTutorial);
}

void GameHandler::OnTapClosed() {
  KillHand();
  Say(&InstructionHandler::goodJob);
  if (auto* tap = Tap()) tap->SetTapActive(false, nullptr);
  Next("CameraZoomTakingPaste", 0.5f, &GameHandler::CameraZoomTakingPaste);
}

void GameHandler::CameraZoomTakingPaste() {
  MoveCamera(takingPaste).AppendCallback(&GameHandler::AfterZoomTakingPaste);
}

void GameHandler::AfterZoomTakingPaste() {
  // Despite the field's name, this line is about the cap of the toothpaste.
  Say(&InstructionHandler::twistCapOfToothBrush);
  Next("SetToothPasteCap", Len(&InstructionHandler::twistCapOfToothBrush), &GameHandler::SetToothPasteCap);
}

void GameHandler::SetToothPasteCap() {
  Hand(&TutorialHandler::PasteCapTapTutorial);
  if (auto* p = Paste(toothPaste)) p->SetTouchCap(true, Report(&GameHandler::OnPasteCapOpened));
}

// After a pause of one second the four joined tweens run side by side, so the squeeze line starts
// 2 s after the cap is off. The camera already waits at x -6.85, about midway between the brush's
// x -8.25 and the tube's -5.5.
void GameHandler::OnPasteCapOpened() {
  KillHand();
  tween::Sequence(*this)
      .AppendInterval(OneSecond)
      .Append(tween::Move(*this, toothBrush, GameConsts::BrushPosTp, OneSecond))
      .Join(tween::Rotate(*this, toothBrush, {0, 0, 0}, OneSecond))
      .Join(tween::Move(*this, toothPaste, GameConsts::PastePosTp, OneSecond))
      .Join(tween::Rotate(*this, toothPaste, GameConsts::PasteRotationTp, OneSecond))
      .AppendCallback(&GameHandler::AfterPastePose);
}

void GameHandler::AfterPastePose() {
  Say(&InstructionHandler::squeezeToothPaste);
  Next("EnableToothPaste", Len(&InstructionHandler::squeezeToothPaste), &GameHandler::EnableToothPaste);
}

void GameHandler::EnableToothPaste() {
  // Ends the demo on the cap before the one for the squeeze begins below.
  KillHand();
  if (auto* p = Paste(toothPaste)) p->SetTouch(true, Report(&GameHandler::OnPasteTaken), true);
  Hand(&TutorialHandler::PasteOnBrushTutorial);
}

// One sequence clears the tube away, pulls the camera back, carries the brush to the child and
// zooms in, 3.5 s in all (0.5 + 0.5 + 1 + 0.5 + 1). Without a camera the two camera parts are left
// out and ReadyToBrush follows after 1.5 s.
void GameHandler::OnPasteTaken() {
  Say(&InstructionHandler::goodJob);
  KillHand();
  if (auto* p = Paste(toothPaste)) p->SetTouch(false, nullptr, false);
  auto seq = tween::Sequence(*this);
  // Far enough to the left to be gone from the wide view: x -20 is 18.5 from that camera's centre
  // at -1.5, about three times its size of 6.
  seq.AppendInterval(0.5f).Append(tween::Move(*this, toothPaste, {-20, 0, 0}, 0.5f));
  auto cam = _camera;
  if (cam)
    seq.Append(tween::Move(*this, cam->object().handle(), defaultCamera.cameraPos, OneSecond))
        .Join(tween::OrthoSize(*this, cam, defaultCamera.orthographicSize, OneSecond));
  // Comes after the wide view, because the brush crosses from the lower left of the sink to the
  // child on the right.
  seq.Append(tween::Move(*this, toothBrush, GameConsts::BrushPosBrushing, 0.5f))
      .Join(tween::Rotate(*this, toothBrush, GameConsts::BrushRotationBrushing, 0.5f));
  if (cam)
    seq.Append(tween::Move(*this, cam->object().handle(), brushing.cameraPos, OneSecond))
        .Join(tween::OrthoSize(*this, cam, brushing.orthographicSize, OneSecond));
  seq.AppendCallback(&GameHandler::ReadyToBrush);
}

void GameHandler::ReadyToBrush() {
  Say(&InstructionHandler::getToothBrush);
  // No callback goes along; the end of the brushing arrives through OnBrushingComplete.
  if (auto* child = Child()) child->SetListener(true, nullptr);
  if (auto* b = Brush()) b->SetTouch(true, GameConsts::TaskBrushing);
  // Enabled here for the coming rinse, since OnTapOpen arms the brush but leaves the sensor as it
  // is.
  if (auto* sensor = BrushWetHandler::Find()) sensor->SetEnabled(true);
  Next("StartBrushingTutorial", 2.0f, &GameHandler::StartBrushingTutorial);
}

void GameHandler::StartBrushingTutorial() {
  Say(&InstructionHandler::brushAllTeeth);
  Hand(&TutorialHandler::BrushTheTeethTutorial);
}

void GameHandler::OnBrushingComplete() {
  if (left_) return;
  KillHand();
  if (auto* child = Child()) child->SetListener(false, nullptr);
  Say(&InstructionHandler::spitInSink);
  MoveCamera(defaultCamera).AppendCallback(&GameHandler::AfterBrushingView);
}

void GameHandler::AfterBrushingView() {
  if (auto* b = Brush()) b->SetTouch(false, "");
  // The line began with the camera move, yet its full length is waited again from here: a 2 s line
  // leads to the spitting 3 s after it started.
  Next("SplitInSink", Len(&InstructionHandler::spitInSink), &GameHandler::SplitInSink);
}

void GameHandler::SplitInSink() {
  if (auto* child = Child()) child->PlayAnim(GameConsts::CharacterSplitting);
  // A fixed time for the spitting animation, as PlayAnim is not asked for a length.
  Next("TurnTapOnAgain", 3.0f, &GameHandler::TurnTapOnAgain);
}

void GameHandler::TurnTapOnAgain() {
  Say(&InstructionHandler::turnTapOnAgain);
  // Rejoins the first pass at EnableTap, so the wetting steps serve for the rinse as well.
  Next("EnableTap", Len(&InstructionHandler::turnTapOnAgain), &GameHandler::EnableTap);
}

void GameHandler::OnBrushCleanComplete() {
  if (left_) return;
  if (auto* b = Brush()) b->SetTouch(false, "");
  Hand(&TutorialHandler::WaterTapTutorial);
  Say(&InstructionHandler::turnTapOff);
  // The hand shows the tap at once, but the tap is armed only when the line has been heard.
  Next("TapCloseInstruction", Len(&InstructionHandler::turnTapOff), &GameHandler::TapCloseInstruction);
}

void GameHandler::TapCloseInstruction() {
  if (auto* tap = Tap()) tap->SetTapActive(true, Report(&GameHandler::OnTapClosedFinal));
}

void GameHandler::OnTapClosedFinal() {
  KillHand();
  if (auto* tap = Tap()) tap->SetTapActive(false, nullptr);
  if (auto* child = Child()) child->PlayAnim(GameConsts::CharacterHappy);
  if (auto* audio = AudioHandler::Instance()) audio->PlayRandomCompletionSound();
  if (GameLoader* host = GameLoader::Instance()) host->PlayVictoryConfetti();
  // Leaves five seconds for the happy child, the sound and the confetti before the game closes.
  Next("EndGame", 5.0f, &GameHandler::EndGame);
}

void GameHandler::EndGame() {
  // A finished story leaves through the host's own back handling and does not close the scene
  // itself.
  if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
}

}  // namespace Zentaly::Games::SocialGames::BrushingTeeth
