/*
 * Plays the story's clips and gives their lengths; both methods accept a null clip, so a missing
 * recording costs its line and its waiting time but does not stop the steps.
 */
#include "games/lifeskills/brushing_teeth/instruction_handler.h"

#include "core/audio/audio_handler.h"
#include "engine/core/log.h"

namespace Zentaly::Games::SocialGames::BrushingTeeth {

void InstructionHandler::Play(const Clip& clip) {
  if (!clip) return;
  if (auto* audio = AudioHandler::Instance()) audio->PlaySound(clip);
}

float InstructionHandler::Length(const Clip& clip) {
  if (!clip) {
    engine::log::Error("Brushing teeth: a clip of the story is missing; its step follows at once");
    return 0.0f;
  }
  return clip->length();
}

}  // namespace Zentaly::Games::SocialGames::BrushingTeeth
