/*
 * Runs the sink brush as a small state machine driven by drags. A drag start picks the look for
 * the current task, outside events set the wet and brushing flags while the brush is held, and the
 * release sends the brush back and turns those flags into one report to GameHandler. SetTouch
 * supplies the task and ShowObj the brush colour, so both belong before the drag they affect.
 */
#include "games/lifeskills/brushing_teeth/brush_handler.h"

#include "core/touch/drag_drop_handler.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tweens.h"
#include "games/lifeskills/brushing_teeth/character_handler.h"
#include "games/lifeskills/brushing_teeth/game_consts.h"
#include "games/lifeskills/brushing_teeth/game_handler.h"
#include "games/lifeskills/brushing_teeth/instruction_handler.h"
#include "games/lifeskills/brushing_teeth/tutorial_handler.h"

namespace Zentaly::Games::SocialGames::BrushingTeeth {

namespace tween = engine::tween;

BrushHandler* BrushHandler::Find() {
  auto found = engine::Engine::Current().FindComponents<BrushHandler>();
  return found.empty() ? nullptr : found.front();
}

// Follows the picture now on show: the in-use one while it is active, otherwise the normal one.
// Null if that object or its renderer is missing.
engine::SpriteRenderer* BrushHandler::Sprite() const {
  engine::Handle<engine::Object> shown = _currentBrush->brushNormal;
  if (_currentBrush->brushInUse && _currentBrush->brushInUse->activeSelf()) shown = _currentBrush->brushInUse;
  return shown ? shown->GetComponent<engine::SpriteRenderer>() : nullptr;
}

void BrushHandler::Start() {
  // This pose is the home that ResetBrush returns to, so it is taken before any drag or tween can
  // move the brush.
  _orgPosition = transform().position();
  _orgRotation = transform().rotation();
  if (brushingFoam) brushingFoam->SetActive(false);
  ChangeSpriteColor(hideColor, false);
}

void BrushHandler::ChangeSpriteColor(engine::Color colour, bool anim) {
  for (auto& r : allSpriteRenderers) {
    if (!r) continue;
    if (anim)
      tween::Color(*this, r, colour, ColourFade);
    else
      r->color = colour;
  }
}

void BrushHandler::ShowShadow() { ChangeSpriteColor(hintColor, true); }
void BrushHandler::HideObj() { ChangeSpriteColor(hideColor, false); }

// Switches on the one object that matches and switches off the rest of the four, so the two
// colours and two poses never show together.
void BrushHandler::ShowSprite(const engine::Handle<engine::Object>& shown) {
  for (const Brush* b : {&blueBrush, &greenBrush})
    for (const auto& o : {b->brushNormal, b->brushInUse})
      if (o) o->SetActive(o == shown);
}

void BrushHandler::ShowObj(const std::string& brushName) {
  // "BlueBrush" selects blue; a name without "Blue", even an empty one, selects green.
  _currentBrush = brushName.find("Blue") != std::string::npos ? &blueBrush : &greenBrush;
  ShowSprite(_currentBrush->brushNormal);
  ChangeSpriteColor(normalColor, false);
}

// The task is replaced even when touch is being switched off, and it decides how the next drag
// start and return behave.
void BrushHandler::SetTouch(bool status, const std::string& currentTask) {
  if (auto* c = GetComponent<engine::Collider2D>()) c->SetEnabled(status);
  _currentTask = currentTask;
}

void BrushHandler::AddDragDropScript() {
  // Without this guard a second call would subscribe the handlers again, and each release would be
  // reported twice.
  if (GetComponent<DragDropHandler>()) return;
  auto& drag = object().AddComponent<DragDropHandler>();
  drag.OnBeginDrag.Add(*this, &BrushHandler::OnBeginDrag);
  drag.OnCompleteDrag.Add(*this, &BrushHandler::OnCompleteDrag);
}

void BrushHandler::SetPasteY(float y) {
  if (!pasteObj) return;
  engine::Vec3 p = pasteObj->transform().localPosition();
  pasteObj->transform().SetLocalPosition({p.x, y, 0});
}

void BrushHandler::OnBeginDrag(engine::Object&, engine::Vec3) {
  if (auto* clips = InstructionHandler::Instance())
    InstructionHandler::Play(clips->toothbrushAndToothpastePicking);
  if (auto* hand = TutorialHandler::Instance()) hand->KillTweens();
  // A return move from the last release may still be running for up to 0.5 s and would pull the
  // brush away from the finger.
  tween::KillTweensOf(object().handle());
  if (_currentTask == GameConsts::TaskBrushing) {
    ShowSprite(_currentBrush->brushInUse);
    SetPasteY(GameConsts::PasteInUseOffset);
    if (auto* character = CharacterHandler::Instance()) character->PlayAnim(GameConsts::CharacterBrushing);
  } else {
    transform().SetRotation(engine::Quat::Identity());
  }
  if (auto* s = Sprite()) {
    _orgSortingLayer = s->sortingLayerName();
    _orgSortingOrder = s->sortingOrder();
    s->SetSortingLayerName(GameConsts::Foreground);
    s->SetSortingOrder(GameConsts::HighIndex);
  }
}

void BrushHandler::OnCompleteDrag(engine::Object&, engine::Vec3) {
  // Comes before the reports, so the return pose is chosen from the task this drag ran under.
  ResetBrush();
  GameHandler* game = GameHandler::Instance();
  // Wetness is used up by one release. The first wash finds both brushing flags false and reports
  // wet; the rinse finds both true and reports clean.
  if (_isWet) {
    _isWet = false;
    if (!_isBrushingComplete) {
      if (game) game->OnBrushWetComplete();
    } else if (_isBrushingCompleted) {
      if (game) game->OnBrushCleanComplete();
    }
    return;
  }
  // _isBrushingComplete means enough strokes were made; _isBrushingCompleted means that was
  // already reported. The pair keeps later releases from reporting it again.
  if (_isBrushingComplete && !_isBrushingCompleted) {
    if (game) game->OnBrushingComplete();
    _isBrushingCompleted = true;
    return;
  }
  if (auto* hand = TutorialHandler::Instance()) hand->CommonTutorial();
}

void BrushHandler::RestoreSorting() {
  if (auto* s = Sprite()) {
    s->SetSortingLayerName(_orgSortingLayer);
    s->SetSortingOrder(_orgSortingOrder);
  }
}

void BrushHandler::ResetBrush() {
  engine::Handle<engine::Object> self = object().handle();
  bool toBrushingPose = false;
  if (_currentTask == GameConsts::TaskBrushing) {
    ShowSprite(_currentBrush->brushNormal);
    SetPasteY(GameConsts::PasteOffset);
    if (auto* character = CharacterHandler::Instance()) character->PlayAnim(GameConsts::CharacterIdle);
    if (brushingFoam) brushingFoam->SetActive(false);
    // Unfinished brushing returns to the brushing pose, ready for more strokes; once finished, the
    // brush goes to its pose from Start.
    toBrushingPose = !_isBrushingComplete;
  }
  if (toBrushingPose) {
    tween::Rotate(*this, self, GameConsts::BrushRotationBrushing, ReturnTurn);
    tween::Move(*this, self, GameConsts::BrushPosBrushing, ReturnMove)
        .OnComplete(&BrushHandler::RestoreSorting);
  } else {
    tween::Rotate(*this, self, _orgRotation.EulerAngles(), ReturnTurn);
    tween::Move(*this, self, _orgPosition, ReturnMove).OnComplete(&BrushHandler::RestoreSorting);
  }
}

void BrushHandler::OnBrushTouch() {
  // The first touch starts the fade. Later touches skip it while it runs or once alpha is 0, so
  // strokes don't restart it.
  if (pasteObj && !_tweenerPasteAlpha.IsActive() && pasteObj->color.a > 0) {
    _tweenerPasteAlpha = tween::Fade(*this, pasteObj, 0.0f, 0.1f);
  }
  if (brushingFoam && !brushingFoam->activeSelf()) brushingFoam->SetActive(true);
}

}  // namespace Zentaly::Games::SocialGames::BrushingTeeth
