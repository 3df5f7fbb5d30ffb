#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class AudioClip;
class Catalogue;
struct ResourceLocation;
}  // namespace engine

namespace Zentaly {

using ClipRef = std::shared_ptr<engine::AudioClip>;

// The built-in clip set: music and the short sounds that play without a load.
struct MainAppDatabase {
  ClipRef appBg;
  ClipRef gameBgDefault;
  std::array<ClipRef, 10> gameBg;  // gameBg1 ... gameBg10
  ClipRef buttonClick;
  ClipRef gameButtonClick;
  ClipRef buzzerSound;
  ClipRef clapSound;

  // The built-in key of each field, in field order, for loading the set.
  static std::vector<std::string> Keys();
  // Sets the field that `key` names; false for a key that is not built in.
  bool Set(const std::string& key, ClipRef clip);
  ClipRef Get(const std::string& key) const;

  // The built-in key a catalogue entry of the set stands for ("Audios/Music/zentaly_app_bg"
  // is "zentaly_app_bg", "Audios/Game/MainApp/Buzzer" is "MainApp/Buzzer").
  static std::string KeyOf(const engine::ResourceLocation& location);
  // The set loaded at once from the entries labelled "MainAppDatabase" (tools and tests;
  // the splash loads it asynchronously). Missing clips stay empty and are logged.
  static MainAppDatabase LoadNow(engine::Catalogue& catalogue);
  static constexpr const char* Label = "MainAppDatabase";
};

}  // namespace Zentaly
