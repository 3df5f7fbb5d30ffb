/*
 * Turns trigger entries by the brush into strokes, passing each one to BrushHandler for the paste
 * and foam and marking brushing as finished once there are enough.
 */
#include "games/lifeskills/brushing_teeth/character_handler.h"

#include "engine/physics/collider2d.h"
#include "games/lifeskills/brushing_teeth/brush_handler.h"
#include "games/lifeskills/brushing_teeth/game_consts.h"
#include "games/lifeskills/brushing_teeth/instruction_handler.h"

namespace Zentaly::Games::SocialGames::BrushingTeeth {

void CharacterHandler::SetListener(bool status, std::function<void()> onComplete) {
  if (auto* c = GetComponent<engine::Collider2D>()) c->SetEnabled(status);
  _onComplete = std::move(onComplete);
}

void CharacterHandler::PlayAnim(const std::string& state) {
  if (characterAnimator) characterAnimator->Play(state);
}

void CharacterHandler::OnTriggerEnter2D(engine::Collider2D& other) {
  // The name must match exactly, so other colliders entering the trigger add no stroke.
  if (other.object().name() != GameConsts::Brush) return;
  BrushHandler* brush = BrushHandler::Find();
  if (brush) brush->OnBrushTouch();
  if (auto* clips = InstructionHandler::Instance()) InstructionHandler::Play(clips->brushing);
  ++_count;
  // The tenth entry changes nothing here; the eleventh sets the flag, which BrushHandler reports
  // when the brush is let go.
  if (_count >= StrokesToFinish && brush) brush->OnBrushingComplete();
}

}  // namespace Zentaly::Games::SocialGames::BrushingTeeth
