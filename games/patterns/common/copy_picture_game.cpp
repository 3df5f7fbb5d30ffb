/*
 * Runs a game in which a white copy of a picture is filled in to match a coloured model. Start
 * draws a random selection of pictures, InstantiateObjects builds one, and changeImage removes it
 * and either builds the next or ends the game. Within a picture, PickColor sets the current number
 * and colour, and FillColor checks a region's label against them. The label text ties the parts
 * together: it pairs regions with swatches, and an emptied label marks a filled region.
 * GameCounter holds how many regions are left.
 */
#include "games/patterns/common/copy_picture_game.h"

#include <algorithm>
#include <numeric>

#include "core/audio/audio_handler.h"
#include "core/game_host/game_loader.h"
#include "core/touch/drag_drop_handler.h"
#include "core/tutorial/shuffle_handler.h"
#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/render/tweens.h"

namespace Zentaly::Games::Patterns {

namespace tween = engine::tween;
using MainApp::GamePlay::GameLoader;

namespace {
const engine::Vec3 ModelPos{-5, 1, 0};
const engine::Vec3 CopyPos{5, 1, 0};
constexpr float PictureScale = 0.9f;
constexpr float TrayScale = 0.8f;
constexpr float TrayAboveBottom = 1.45f;
constexpr float RiseStep = 0.1f;
constexpr float PickTime = 0.25f;
constexpr float FadeTime = 1.0f;
constexpr float FillTime = 0.5f;
// Equal to FadeTime, so the spoken instruction starts as the pictures finish fading in.
constexpr float InstructionDelay = 1.0f;
constexpr float FadeOutDelay = 1.5f;
constexpr float NextPictureDelay = 3.0f;
const engine::Vec3 StarPlaces[] = {{0, -5, 0}, {0, 5, 0}, {0, 0, 0}, {-5, 0, 0}, {5, 0, 0}};
const char* const Instruction = "Instructions/copy the picture_Nubo";
const char* const FilledSound = "Common/ColorByNumber";

// A number label is child 0 of the object's child 0.
engine::TextMesh* LabelOf(const engine::Object& obj) {
  if (obj.childCount() == 0 || obj.GetChild(0)->childCount() == 0) return nullptr;
  return obj.GetChild(0)->GetChild(0)->GetComponent<engine::TextMesh>();
}
engine::SpriteRenderer* SpriteOf(const engine::Handle<engine::Object>& obj) {
  return obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
}
engine::Handle<engine::SpriteRenderer> Sprite(engine::SpriteRenderer* r) { return engine::Handle<engine::SpriteRenderer>(r); }
// Every picture under an object (an outline's lines, a frame).
std::vector<engine::SpriteRenderer*> SpritesUnder(const engine::Handle<engine::Object>& obj) {
  return obj ? obj->GetComponentsInChildren<engine::SpriteRenderer>() : std::vector<engine::SpriteRenderer*>{};
}
std::vector<engine::Handle<engine::Object>> Children(const engine::Handle<engine::Object>& obj) {
  std::vector<engine::Handle<engine::Object>> out;
  if (obj)
    for (engine::Object* child : obj->children()) out.push_back(child->handle());
  return out;
}
}  // namespace

// Reads entry n, counted from 1, of a string of six hex digits per colour with one separator
// between entries. For n = 2 the digits start at 7, and "FF8000" there gives 1, 0.5 and 0. A
// number below 1 or past the end gives white, which also covers a label that is no number, since
// atoi turns it into 0. Characters that are not hex digits would make stoi throw.
engine::Color CopyPictureGame::selectedColor_main(int n) {
  const std::string palette = tempColorString1;
  const size_t at = static_cast<size_t>(n - 1) * 7;
  if (n < 1 || at + 6 > palette.size()) return engine::Color::White();
  auto channel = [&](size_t k) { return std::stoi(palette.substr(at + k, 2), nullptr, 16) / 255.0f; };
  return {channel(0), channel(2), channel(4), 1};
}

int CopyPictureGame::TypeOf(const std::string& gameName) {
  if (gameName == "CopyPattern2") return 1;
  if (gameName == "CopyPattern3") return 2;
  return 0;
}

std::string CopyPictureGame::Label(const engine::Object& obj) {
  auto* label = LabelOf(obj);
  return label ? label->text : std::string();
}

void CopyPictureGame::Start() {
  GameLoader* host = GameLoader::Instance();
  GAME_TYPE = TypeOf(host ? host->GameName() : std::string());
  ChooseSet();
  // The three lists are parallel: index k picks a picture, its border and its tray. Taking the
  // shortest length keeps k valid in all of them.
  const size_t sets = std::min({pictures_.size(), borders_.size(), trays_.size()});
  selectPattern.resize(sets);
  std::iota(selectPattern.begin(), selectPattern.end(), 0);
  // Shuffling a list of distinct indices and cutting it short gives a random choice in which no
  // picture index comes twice.
  ShuffleHandler::Shuffle(selectPattern);
  if (selectPattern.size() > PicturesPerGame) selectPattern.resize(PicturesPerGame);
  if (selectPattern.empty()) {
    // A set without pictures leaves for the list rather than stranding the child.
    engine::log::Error("Copy the picture: no pictures in the set");
    endGame();
    return;
  }
  InstantiateObjects();
}

void CopyPictureGame::InstantiateObjects() {
  const int k = selectPattern[ActivityCounter];
  // Counts pictures started, not finished. It moves on before anything is built, so a picture that
  // fails to build is passed over by changeImage instead of being tried again.
  ++ActivityCounter;
  auto make = [&](const Prefab& prefab, engine::Vec3 at, float scale) -> engine::Handle<engine::Object> {
    engine::Object* obj = prefab.Instantiate(engine::Vec3{0, 0, 0}, &object());
    // An empty handle is enough to report failure: Children turns it into an empty list, which the
    // check after ActivateLevel catches, and a missing border is simply skipped when fading.
    if (!obj) return {};
    obj->transform().SetPosition(at);
    obj->transform().SetLocalScale({scale, scale, scale});
    return obj->handle();
  };
  displayTray = make(pictures_[k], CopyPos, PictureScale);
  Border = make(borders_[k], CopyPos, PictureScale);
  displayTray_Colored = make(pictures_[k], ModelPos, PictureScale);
  Border_Colored = make(borders_[k], ModelPos, PictureScale);
  engine::Vec3 trayAt{0, -5 + TrayAboveBottom, 0};
  if (engine::Camera* cam = engine::Camera::main()) {
    const engine::Vec3 bottom =
        cam->ScreenToWorldPoint({static_cast<float>(engine::Screen::width() / 2), 0});
    // The world point's z is replaced by 0 to keep the tray in the plane of the pictures. Without
    // a camera, the bottom is taken to be at y = -5, which puts the tray at -3.55.
    trayAt = {bottom.x, bottom.y + TrayAboveBottom, 0};
  }
  optionTray = make(trays_[k], trayAt, TrayScale);
  ActivateLevel();
  if (ColorTargetArray.empty() || ColorDisplayArray.empty() || ColorOptionArray.empty()) {
    // A picture that did not build could never be finished: go on to the next one.
    engine::log::Error("Copy the picture: picture " + std::to_string(k) + " has no regions or swatches");
    Invoke("changeImage", NextPictureDelay, &CopyPictureGame::changeImage);
    return;
  }
  // The order of these calls matters. setColorToMax turns the regions white and transparent, and
  // setTextAlphaTOZero then tints the model; the other way round, the white would wipe out the
  // model's colours.
  tweenColorsIn();
  setColorToMax();
  setTextAlphaTOZero();
  SelectedColorPallet = {};
  // With no number selected, a press on an unfilled region counts as wrong until a swatch is
  // picked.
  SelectedNumber.clear();
  PickedColor = engine::Color::White();
}

void CopyPictureGame::ActivateLevel() {
  ColorTargetArray = Children(displayTray);
  // Counts all direct children, while FillColor lowers the count only for a region with a number.
  // So each region prefab child needs a label whose number some swatch carries, or the count
  // cannot reach 0.
  GameCounter = static_cast<int>(ColorTargetArray.size());
  for (auto& region : ColorTargetArray) {
    auto* drag = region->GetComponent<DragDropHandler>();
    if (!drag) drag = &region->AddComponent<DragDropHandler>();
    // One attempt per press: the tap, or the moment a held press becomes a drag. The
    // per-frame report has a receiver that does nothing, so the region never moves.
    drag->OnClick.Add(*this, &CopyPictureGame::FillColor);
    drag->OnBeginDrag.Add(*this, [this](engine::Object& r, engine::Vec3) { FillColor(r); });
    drag->OnDrag.Add(*this, &CopyPictureGame::Held);
  }
  ColorDisplayArray = Children(displayTray_Colored);
  // The model is made from the same prefab as the copy, so drag handlers that come with it are
  // removed to keep it from reacting to touch.
  for (auto& region : ColorDisplayArray)
    for (auto* drag : region->GetComponents<DragDropHandler>()) engine::Destroy(drag);
  ColorOptionArray = Children(optionTray);
  // One tween slot per swatch, under the same index as ColorOptionArray; MoveSwatch and
  // DeactivateOptions rely on the two lists having equal length.
  swatchMoves_.assign(ColorOptionArray.size(), {});
  for (auto& swatch : ColorOptionArray) {
    auto* drag = swatch->GetComponent<DragDropHandler>();
    if (!drag) drag = &swatch->AddComponent<DragDropHandler>();
    drag->OnClick.Add(*this, &CopyPictureGame::PickColor);
    drag->OnBeginDrag.Add(*this, [this](engine::Object& s, engine::Vec3) { PickColor(s); });
    drag->OnDrag.Add(*this, &CopyPictureGame::Held);
  }
}

// Lowers the swatches out of place, then raises them one after another, 0.1 seconds each, to the
// height of the first. It also records the two world heights used for the rest of the picture:
// rowHeight_, read before the lowering, is where an unpicked swatch rests, and tweenXPosition,
// read after it, is the y to which a used-up swatch sinks.
void CopyPictureGame::tweenColorsIn() {
  if (ColorOptionArray.empty()) return;
  engine::Object& first = *ColorOptionArray.front();
  auto* sprite = first.GetComponent<engine::SpriteRenderer>();
  const float w = sprite ? sprite->bounds().size.x : 1.0f;
  const float h = first.transform().position().y;
  rowHeight_ = h;
  for (auto& s : ColorOptionArray) {
    engine::Vec3 p = s->transform().localPosition();
    s->transform().SetLocalPosition({p.x, p.y - 3 * w, 0});
  }
  tweenXPosition = first.transform().position().y;
  auto rise = tween::Sequence(*this);
  for (auto& s : ColorOptionArray) rise.Append(tween::MoveY(*this, s, h, RiseStep));
}

// Sets the starting point of the fade-in: pictures white at alpha 0, then FadeAll brings them to
// full. The alpha has to be zeroed before the fades start, or there would be nothing to fade.
void CopyPictureGame::setColorToMax() {
  auto hide = [](engine::SpriteRenderer* r) {
    if (r) r->color = {1, 1, 1, 0};
  };
  for (auto* list : {&ColorTargetArray, &ColorDisplayArray})
    for (auto& region : *list) hide(SpriteOf(region));
  for (auto* border : {&Border, &Border_Colored})
    for (auto* r : SpritesUnder(*border)) hide(r);
  for (auto& region : ColorTargetArray)
    if (auto* label = LabelOf(*region)) label->color = {0, 0, 0, 0};
  FadeAll(1.0f);
  Invoke("PlayInstruction", InstructionDelay, &CopyPictureGame::PlayInstruction);
}

// Makes the numbers invisible but leaves their text, which the matching still reads.
void CopyPictureGame::setTextAlphaTOZero() {
  for (auto* list : {&ColorTargetArray, &ColorDisplayArray, &ColorOptionArray})
    for (auto& obj : *list)
      if (auto* label = LabelOf(*obj)) label->color.a = 0;
  // The model fades in coloured, the copy white.
  for (auto& swatch : ColorOptionArray) {
    const std::string number = Label(*swatch);
    const engine::Color colour = selectedColor_main(std::atoi(number.c_str()));
    for (auto& region : ColorDisplayArray)
      if (auto* r = SpriteOf(region); r && Label(*region) == number) r->color = {colour.r, colour.g, colour.b, r->color.a};
  }
}

void CopyPictureGame::FadeAll(float alpha) {
  auto fade = [&](engine::SpriteRenderer* r) {
    if (r) tween::Fade(*this, Sprite(r), alpha, FadeTime);
  };
  for (auto& region : ColorTargetArray) fade(SpriteOf(region));
  for (auto* r : SpritesUnder(Border)) fade(r);
  for (auto* r : SpritesUnder(frame)) fade(r);
  for (auto& region : ColorDisplayArray) fade(SpriteOf(region));
  for (auto* r : SpritesUnder(Border_Colored)) fade(r);
  for (auto* r : SpritesUnder(frame_Colored)) fade(r);
}

void CopyPictureGame::PlayInstruction() {
  if (auto* audio = AudioHandler::Instance()) audio->PlaySound(Instruction);
}

// Works because FillColor empties the label of a filled region. With three regions numbered 2,
// this turns true for 2 once the third is filled. A number that no region carries counts as used
// up from the start, so its swatch cannot be picked.
bool CopyPictureGame::UsedUp(const std::string& number) const {
  return std::none_of(ColorTargetArray.begin(), ColorTargetArray.end(),
                      [&](const auto& r) { return r && Label(*r) == number; });
}

void CopyPictureGame::MoveSwatch(engine::Object& swatch, float y) {
  for (size_t i = 0; i < ColorOptionArray.size(); ++i) {
    if (ColorOptionArray[i].Get() != &swatch) continue;
    // The swatch's earlier move is killed first; two running tweens would both set its y.
    swatchMoves_[i].Kill();
    swatchMoves_[i] = tween::MoveY(*this, swatch.handle(), y, PickTime);
  }
}

void CopyPictureGame::PickColor(engine::Object& swatch) {
  if (SelectedColorPallet.Get() == &swatch) return;
  const std::string number = Label(swatch);
  // A swatch whose colour is used up is on its way out of view and takes no more picks.
  if (UsedUp(number)) return;
  // The previous swatch goes back down to the row, unless its colour is used up and it is
  // sinking out of view.
  if (engine::Object* before = SelectedColorPallet.Get(); before && !UsedUp(SelectedNumber))
    MoveSwatch(*before, rowHeight_);
  PickedColor = selectedColor_main(std::atoi(number.c_str()));
  SelectedNumber = number;
  SelectedColorPallet = swatch.handle();
  MoveSwatch(swatch, rowHeight_ + PickRise);
  for (auto& s : ColorOptionArray)
    if (auto* r = SpriteOf(s)) r->color.a = 1;
}

// A region that is already filled, or has no label, is ignored without a sound. A wrong number, or
// no number picked yet, plays the wrong sound and changes nothing else.
void CopyPictureGame::FillColor(engine::Object& region) {
  auto* label = LabelOf(region);
  if (!label || label->text.empty()) return;
  auto* audio = AudioHandler::Instance();
  if (SelectedNumber.empty() || label->text != SelectedNumber) {
    if (audio) audio->PlayRandomWrongSound();
    return;
  }
  // The text is cleared at once rather than after the half-second colour tween, so a second press
  // cannot lower GameCounter again. DeactivateOptions below also depends on it, as UsedUp looks at
  // the labels.
  label->text.clear();
  if (auto* r = region.GetComponent<engine::SpriteRenderer>()) tween::Color(*this, Sprite(r), PickedColor, FillTime);
  --GameCounter;
  if (audio) {
    audio->PlaySound(FilledSound);
    if (GameCounter == 0) audio->PlayRandomCorrectSound();
  }
  DeactivateOptions();
}

// Does nothing while regions with the selected number remain. Filling the last region of a picture
// also uses up its number, so the sinking started here leads to the end of the picture as well.
void CopyPictureGame::DeactivateOptions() {
  if (!UsedUp(SelectedNumber) || !SelectedColorPallet) return;
  for (size_t i = 0; i < ColorOptionArray.size(); ++i) {
    if (ColorOptionArray[i] != SelectedColorPallet) continue;
    swatchMoves_[i].Kill();
    swatchMoves_[i] = tween::MoveY(*this, SelectedColorPallet, tweenXPosition, PickTime)
                          .OnComplete(&CopyPictureGame::resetAllAfterCompleted);
  }
}

// Called after a used-up swatch has sunk, which happens for each colour of a picture. It goes on
// only when no region is left to fill.
void CopyPictureGame::resetAllAfterCompleted() {
  if (GameCounter != 0) return;
  for (auto& s : ColorOptionArray) s->SetActive(false);
  for (const auto& at : StarPlaces) starAnim.Instantiate(at);
  Invoke("changeImage", NextPictureDelay, &CopyPictureGame::changeImage);
  Invoke("tweencolorminimum", FadeOutDelay, &CopyPictureGame::tweencolorminimum);
}

void CopyPictureGame::tweencolorminimum() { FadeAll(0.0f); }

// Removes the five objects of the current picture and drops the handles to their children before
// anything new is built. With three pictures selected, ActivityCounter is 3 once the third has
// been started, so the next call goes on to the praise, the confetti and the delayed exit.
void CopyPictureGame::changeImage() {
  for (auto* obj : {&displayTray, &Border, &displayTray_Colored, &Border_Colored, &optionTray})
    if (*obj) engine::Destroy(obj->Get());
  ColorTargetArray.clear();
  ColorDisplayArray.clear();
  ColorOptionArray.clear();
  swatchMoves_.clear();
  SelectedColorPallet = {};
  if (ActivityCounter < static_cast<int>(selectPattern.size())) {
    InstantiateObjects();
    return;
  }
  if (auto* audio = AudioHandler::Instance()) audio->PlayRandomCompletionSound();
  if (GameLoader* host = GameLoader::Instance()) host->PlayVictoryConfetti();
  Invoke("endGame", EndDelay, &CopyPictureGame::endGame);
}

void CopyPictureGame::endGame() {
  if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
}

}  // namespace Zentaly::Games::Patterns
