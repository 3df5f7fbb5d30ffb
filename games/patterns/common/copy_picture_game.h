#pragma once

#include <string>
#include <vector>

#include "core/catalogue/prefab.h"
#include "engine/core/engine.h"
#include "engine/tween/tween.h"

namespace Zentaly::Games::Patterns {

// Copy the picture: a coloured model on the left, the same picture in white on the right and
// a tray of paint swatches below. The child picks a swatch, then taps the regions of the copy
// that have its colour in the model. Three pictures drawn from the set make a game. Every
// region and swatch carries a hidden number, which names its colour in the palette.
// What the two copy games share; each says where its picture set comes from.
class CopyPictureGame : public engine::Component {
 public:
  // Template fields.
  Prefab starAnim;
  engine::Handle<engine::Object> frame, frame_Colored;

  static constexpr const char* tempColorString1 =
      "FFFF00_FF9900_FF4600_B40000_69240B_FF3CCE_6C0091_3E0080_0000AD_0188FF_03C600_015D00";
  static constexpr int PicturesPerGame = 3;
  static constexpr float EndDelay = 5.0f;
  // The palette colour of number n (1 to 12); white for a number outside the palette.
  static engine::Color selectedColor_main(int n);
  // The variant of a game name: "CopyPattern1" to "CopyPattern3" give 0 to 2, others 0.
  static int TypeOf(const std::string& gameName);
  // The hidden number of a region or swatch ("" once a region is filled).
  static std::string Label(const engine::Object& obj);

  // For tests: the picture being played.
  int type() const { return GAME_TYPE; }
  int started() const { return ActivityCounter; }
  int left() const { return GameCounter; }
  const std::vector<engine::Handle<engine::Object>>& regions() const { return ColorTargetArray; }
  const std::vector<engine::Handle<engine::Object>>& modelRegions() const { return ColorDisplayArray; }
  const std::vector<engine::Handle<engine::Object>>& swatches() const { return ColorOptionArray; }
  engine::Object* selected() const { return SelectedColorPallet.Get(); }
  engine::Object* copy() const { return displayTray.Get(); }
  engine::Object* model() const { return displayTray_Colored.Get(); }
  engine::Object* tray() const { return optionTray.Get(); }
  // The height a picked swatch rises by, and the rise-in row's height.
  static constexpr float PickRise = 1.0f;
  float rowHeight() const { return rowHeight_; }

 protected:
  void Start() override;
  // The game's picture templates, outlines and swatch trays, in matching order; a game that
  // serves several entries chooses them (and its backdrop) from GAME_TYPE here.
  virtual void ChooseSet() = 0;

  int GAME_TYPE = 0;
  // The set being played: pictures, outlines and trays in matching order.
  std::vector<Prefab> pictures_, borders_, trays_;

 private:
  void InstantiateObjects();
  void ActivateLevel();
  void tweenColorsIn();
  void setColorToMax();
  void setTextAlphaTOZero();
  void PlayInstruction();
  void PickColor(engine::Object& swatch);
  void FillColor(engine::Object& region);
  void Held(engine::Object&, engine::Vec3) {}
  void DeactivateOptions();
  void resetAllAfterCompleted();
  void tweencolorminimum();
  void changeImage();
  void endGame();
  bool UsedUp(const std::string& number) const;
  void MoveSwatch(engine::Object& swatch, float y);
  void FadeAll(float alpha);

  std::vector<int> selectPattern;
  int ActivityCounter = 0;
  engine::Handle<engine::Object> displayTray, Border, displayTray_Colored, Border_Colored, optionTray;
  std::vector<engine::Handle<engine::Object>> ColorTargetArray, ColorDisplayArray, ColorOptionArray;
  int GameCounter = 0;
  float tweenXPosition = 0;
  engine::Handle<engine::Object> SelectedColorPallet;
  std::string SelectedNumber;
  engine::Color PickedColor = engine::Color::White();
  float rowHeight_ = 0;
  // Each swatch's own pick move, so that a quick second pick replaces it rather than adding
  // to it (a swatch moved by the whole distance from a height it had not reached would creep).
  std::vector<engine::tween::Tween> swatchMoves_;
};

}  // namespace Zentaly::Games::Patterns
