#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/engine.h"
#include "games/lifeskills/brushing_teeth/scene_instance.h"

namespace Zentaly::Games::SocialGames::BrushingTeeth {

using Clip = std::shared_ptr<engine::AudioClip>;

// The clips of the tooth-brushing story, loaded with the template so that their lengths,
// which time the steps, are known before the game starts.
class InstructionHandler : public SceneInstance<InstructionHandler> {
 public:
  // Template fields.
  Clip healthyAndStrong, firstGrabToothBrush, toothbrushAndToothpastePicking, toothbrushAndToothpasteDropping,
      takeToothPaste, turnTapOn, washToothBrush, waterFlowing, turnTapOff, goodJob, twistCapOfToothBrush,
      squeezeToothPaste, toothpasteSquish, getToothBrush, brushAllTeeth, brushing, spitInSink, turnTapOnAgain;

  // Plays a clip on the sound channel (nothing for a missing one).
  static void Play(const Clip& clip);
  // A clip's length in seconds; a missing clip logs an error and counts as 0 s, so the
  // story neither stalls nor breaks.
  static float Length(const Clip& clip);
};

}  // namespace Zentaly::Games::SocialGames::BrushingTeeth
