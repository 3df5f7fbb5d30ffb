/*
 * Gathers the names, poses and offsets that the controller and the template builder use as
 * compile-time constants, so that a value needed in both places is spelt once.
 */
#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace Zentaly::Games::SocialGames::BrushingTeeth {

// The names, states, poses and tasks the tooth-brushing props and their controller share.
struct GameConsts {
  // Names the small stroke collider at the brush's tip; the brush object itself is called
  // ToothBrush.
  static constexpr const char* Brush = "Brush";
  static constexpr const char* Paste = "ToothPaste";
  static constexpr const char* Foreground = "Foreground";
  static constexpr int16_t HighIndex = 1000;
  static constexpr const char* TapON = "BasinOn";
  static constexpr const char* TapOff = "BasinOff";
  static constexpr const char* OpenCap = "ToothPasteOpen";
  static constexpr const char* CharacterIdle = "CharacterIdle";
  static constexpr const char* CharacterYes = "CharacterYes";
  static constexpr const char* CharacterNo = "CharacterNo";
  static constexpr const char* CharacterHappy = "CharacterHappy";
  static constexpr const char* CharacterBrushing = "CharacterBrushingStart";
  static constexpr const char* CharacterSplitting = "CharacterSpliting";
  static constexpr const char* CharacterShowTeeth = "CharacterShowTeeth";
  static constexpr engine::Vec3 BrushPosTp{-8.25f, -6.45f, 0};
  static constexpr engine::Vec3 PastePosTp{-5.5f, -4.25f, 0};
  // In degrees: the cap end, up at rest, then points down towards the brush (cos 150 is about
  // -0.87).
  static constexpr engine::Vec3 PasteRotationTp{0, 0, -150};
  static constexpr engine::Vec3 BrushPosBrushing{3, -2, 0};
  // The half turn about y points the bristles to the left: with the origin at x 3, the stroke
  // collider at local x 3.3 lands at x -0.3.
  static constexpr engine::Vec3 BrushRotationBrushing{0, 180, 0};
  static constexpr const char* TaskWetBrush = "WetBrush";
  static constexpr const char* TaskBrushing = "Brushing";
  static constexpr float PasteOffset = 0.452f;
  static constexpr float PasteInUseOffset = 0.35f;
};

}  // namespace Zentaly::Games::SocialGames::BrushingTeeth
