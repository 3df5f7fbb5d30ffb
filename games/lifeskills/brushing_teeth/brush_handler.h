#pragma once

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/tween/tween.h"

namespace engine {
class SpriteRenderer;
}

namespace Zentaly::Games::SocialGames::BrushingTeeth {

// The brush at the sink: a shadow until a brush is placed, then the chosen brush, wetted
// under the tap, given paste, brushed with and rinsed. It reports the finished steps to the
// controller when the child lets go.
class BrushHandler : public engine::Component {
 public:
  struct Brush {
    engine::Handle<engine::Object> brushNormal;
    engine::Handle<engine::Object> brushInUse;
  };
  static BrushHandler* Find();

  // Template fields.
  engine::Color hideColor{1, 1, 1, 0};
  engine::Color hintColor{0, 0, 0, 0.3f};
  engine::Color normalColor{1, 1, 1, 1};
  engine::Handle<engine::SpriteRenderer> pasteObj;
  engine::Handle<engine::Object> brushingFoam;
  std::vector<engine::Handle<engine::SpriteRenderer>> allSpriteRenderers;
  Brush blueBrush, greenBrush;

  static constexpr float ColourFade = 0.5f;
  static constexpr float ReturnMove = 0.5f;
  static constexpr float ReturnTurn = 0.2f;

  void ShowShadow();
  void ShowObj(const std::string& brushName);
  void HideObj();
  void ChangeSpriteColor(engine::Color colour, bool anim);
  void SetTouch(bool status, const std::string& currentTask);
  void AddDragDropScript();
  void ResetBrush();
  void OnBrushTouch();
  void OnBrushingComplete() { _isBrushingComplete = true; }
  void SetWet() { _isWet = true; }

  bool isWet() const { return _isWet; }
  bool blue() const { return _currentBrush == &blueBrush; }
  const std::string& task() const { return _currentTask; }

 protected:
  void Start() override;

 private:
  void OnBeginDrag(engine::Object& obj, engine::Vec3 position);
  void OnCompleteDrag(engine::Object& obj, engine::Vec3 position);
  void ShowSprite(const engine::Handle<engine::Object>& shown);
  void SetPasteY(float y);
  void RestoreSorting();
  engine::SpriteRenderer* Sprite() const;

  Brush* _currentBrush = &greenBrush;
  engine::Vec3 _orgPosition;
  engine::Quat _orgRotation;
  std::string _orgSortingLayer = "Default";
  int _orgSortingOrder = 0;
  std::string _currentTask;
  bool _isWet = false;
  bool _isBrushingComplete = false;
  bool _isBrushingCompleted = false;
  engine::tween::Tween _tweenerPasteAlpha;
};

}  // namespace Zentaly::Games::SocialGames::BrushingTeeth
