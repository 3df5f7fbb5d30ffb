#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/engine.h"

namespace Zentaly::Games::SocialGames::TakingBath {

using Clip = std::shared_ptr<engine::AudioClip>;

// The clips of the bath story, loaded with the template so that their lengths, which time
// the story, are known before it starts. Reached through `Instance` while the story runs.
class InstructionHandler : public engine::Component {
 public:
  // Template fields: the lines.
  Clip takingABath, iShowerAtLeastOnceADay, firstIRemoveMyClothes, thenIGoInside,
      thenITurnOnTheShowerAndWetMyBody, thenIUseSomeShampooAndMassageMyHair,
      thenITakeTheSoapAndApplyItToMyBody, thenIWashOffTheSoap, thenITurnTheTapOff, iTakeTheTowelAndWipeMyBody,
      thenIGetDressed;
  // Template fields: the effects.
  Clip doorOpen, doorClose, shower, applyingSoapAndShampoo, wipingbody;

  static InstructionHandler* Instance() { return instance_.Get(); }

 protected:
  void Awake() override { instance_ = engine::Handle<InstructionHandler>(this); }
  void OnDestroy() override {
    if (instance_.Get() == this) instance_.Reset();
  }

 private:
  static inline engine::Handle<InstructionHandler> instance_;
};

}  // namespace Zentaly::Games::SocialGames::TakingBath
