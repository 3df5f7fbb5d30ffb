#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/catalogue/prefab.h"
#include "engine/core/engine.h"
#include "engine/tween/tween.h"

namespace Zentaly::Games::Counting {

// Colour by number: a picture of numbered regions and, at the left, a column of numbered
// colour swatches. The child taps a swatch, then every region of its number; when every
// region is filled the next picture comes. In the sight-word modes words take the numbers'
// places. What the two colouring games share; each says where its tray stands and how its
// swatches behave.
class ColourByNumberGame : public engine::Component {
 public:
  // Template fields.
  std::vector<Prefab> ColorTargetObjects;
  std::vector<Prefab> ColorOptionObjects;
  std::vector<Prefab> BorderObjects;
  engine::Handle<engine::Object> frame;
  Prefab starAnim;

  // The game names and their modes; any other name plays the numbers.
  static int ModeOf(const std::string& gameName);
  static const std::vector<std::string>& Palettes(int gameType);
  static constexpr std::array<const char*, 18> sightWords = {"Him", "Big", "Off", "To",  "My",  "We",
                                                             "An",  "Go",  "Do",  "By",  "Is",  "He",
                                                             "As",  "Of",  "All", "She", "Can", "One"};
  static int Pictures(int gameType) { return gameType == 0 ? 3 : 2; }
  static engine::Color PaletteColour(const std::string& palette, int j);

  // For tests: the mode, the current regions and swatches, regions left, the selection.
  int mode() const { return GAME_TYPE; }
  const std::vector<engine::Handle<engine::Object>>& regions() const { return ColorTargetArray; }
  const std::vector<engine::Handle<engine::Object>>& swatches() const { return ColorOptionArray; }
  int left() const { return GameCounter; }
  int started() const { return ActivityCounter; }
  engine::Object* selected() const { return SelectedColorPallet.Get(); }
  engine::Object* border() const { return Border.Get(); }
  static std::string Label(engine::Object& obj);

 protected:
  void Start() override;
  // Chooses the mode's template lists and shows its background.
  virtual void SetUpMode() {}
  // Where the tray stands right of the screen's left edge.
  virtual float TrayOffset() const = 0;
  // Places what stands beside the picture, once per picture.
  virtual void PlaceSideObject(float) {}
  // The selected swatch takes no taps while it moves.
  virtual bool LockWhileMoving() const = 0;
  virtual engine::Color SwatchWordColour() const = 0;

  int GAME_TYPE = 0;
  std::vector<std::string> ColorString;

 private:
  void SetUpPicture();
  void ShowWords();
  void SlideInSwatches();
  void FadeIn();
  void PlayInstruction();
  void PickColor(engine::Object& swatch);
  void FillColor(engine::Object& region);
  void Still(engine::Object&, engine::Vec3) {}
  void PictureDone();
  void playEndSound();
  void tweencolorminimum();
  void changeImage();
  void endGame();
  float LeftEdge() const;

  std::vector<int> selectPattern;
  int ActivityCounter = 0;
  std::string tempColorString;
  engine::Handle<engine::Object> displayTray;
  engine::Handle<engine::Object> Border;
  engine::Handle<engine::Object> optionTray;
  std::vector<engine::Handle<engine::Object>> ColorTargetArray;
  std::vector<engine::Handle<engine::Object>> ColorOptionArray;
  int GameCounter = 0;
  engine::Color PickedColor = engine::Color::White();
  std::string SelectedNumber;
  engine::Handle<engine::Object> SelectedColorPallet;
  float tweenXPosition = 0;
  engine::tween::Tween animateTargetSequence;
  engine::Vec3 pos;
  // This play's copy of the words, shuffled for every picture.
  std::vector<std::string> words_;
};

}  // namespace Zentaly::Games::Counting
