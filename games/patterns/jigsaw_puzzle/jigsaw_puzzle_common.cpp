/*
 * Runs a jigsaw of several pictures: the whole picture slides in, its pieces move out to the side,
 * and the child drags each onto the slot of the same name. Start picks the variant, checks the
 * template and does the one-time setup; ResetGame and setQuestion then build each picture, and
 * timed calls and tween callbacks carry it on to DisplayOriginalImage, which starts the next one
 * or ends the game. Pieces, slots and resting places are lists used with a common index. The
 * pieces' box colliders act as the input lock during animations.
 */
#include "games/patterns/jigsaw_puzzle/jigsaw_puzzle_common.h"

#include <algorithm>
#include <cstdlib>

#include "core/audio/audio_handler.h"
#include "core/game_host/game_loader.h"
#include "core/touch/drag_drop_handler.h"
#include "core/tutorial/shuffle_handler.h"
#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tweens.h"
#include "games/patterns/common/pattern_hand.h"

namespace Zentaly::Games::Patterns {

namespace tween = engine::tween;
using MainApp::GamePlay::GameLoader;

namespace {
constexpr float HandScale = 0.3f;
constexpr float SlideTime = 1.0f;
constexpr float OffScreen = 7.0f;  // beyond the screen edge the picture comes from
constexpr float OptionSpriteDelay = 1.2f;
constexpr float PlaceTime = 1.0f;
constexpr float AfterPlaceDelay = 1.0f;
constexpr float HintTime = 1.5f;
constexpr float RightColliderDelay = 0.75f;
constexpr float FadeTime = 1.0f;
constexpr float DisplayDelay = 1.2f;
constexpr float NextPictureDelay = 1.2f;
constexpr int ShakeSteps = 6;
constexpr float ShakeDegrees = 7.0f, ShakeTime = 0.05f, UnshakeTime = 0.1f;
constexpr float ReturnTime = 0.5f;
constexpr float DragBox = 1.0f, RestBox = 8.0f;
// Drawn from back to front: the shadow picture at 3, resting pieces at 20, the whole picture at 25
// and the dragged piece at 30.
constexpr int RestOrder = 20, DragOrder = 30, WholeOrder = 25, ShadowOrder = 3;
const engine::Color Shadow{0, 0, 0, 0.5f};
const char* const Grey = "5A5A5A";
const char* const White = "FFFFFF";
const char* const Instruction = "Instructions/complete the picture_Nubo";
const char* const PlacedClick = "Common/ColorByNumber";

const std::pair<const char*, JigsawPuzzle_Common::Variant> GameNames[] = {
    {"Jigsaw_Animals", {0, 4}},    {"Jigsaw_Birds", {1, 4}},  {"Jigsaw_Fruits", {2, 4}},
    {"Jigsaw_Vehicles", {3, 4}},   {"Jigsaw_Flower", {4, 6}}, {"Jigsaw_Houses", {5, 6}},
    {"Jigsaw_UnderWater", {6, 6}}, {"Jigsaw_Farm", {7, 6}}};

// Tray places of the first four pieces by layout type (x, y in the tray; z 0).
const engine::Vec3 SidePlaces[][4] = {
    {{6.86f, 7.38f, 0}, {8.02f, 11.06f, 0}, {6.86f, -0.21f, 0}, {8.12f, 3.61f, 0}},  // types 0, 3
    {{-8.5f, 2, 0}, {-8.5f, 8, 0}, {8.5f, 8, 0}, {8.5f, 2, 0}},                      // types 1, 2
    {{-8.5f, 5, 0}, {-8.5f, 9, 0}, {8.5f, 5, 0}, {8.5f, 9, 0}},                      // types 4 to 7
};

// A colour written as six hexadecimal digits, each pair divided by 255.
engine::Color FromHex(const char* hex) {
  // Copies two digits out first, because strtol on the full text would read on through the other
  // digits. For 5A5A5A each pair is 90, so each channel is about 0.353.
  auto pair = [hex](int i) {
    return static_cast<float>(std::strtol(std::string(hex + i, 2).c_str(), nullptr, 16)) / 255.0f;
  };
  return {pair(0), pair(2), pair(4), 1};
}

engine::SpriteRenderer* Renderer(const engine::Handle<engine::Object>& obj) {
  return obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
}
engine::Handle<engine::SpriteRenderer> RendererHandle(const engine::Handle<engine::Object>& obj) {
  return engine::Handle<engine::SpriteRenderer>(Renderer(obj));
}
AudioHandler* Audio() { return AudioHandler::Instance(); }
}  // namespace

JigsawPuzzle_Common::Variant JigsawPuzzle_Common::VariantOf(const std::string& gameName) {
  for (const auto& [name, variant] : GameNames)
    if (gameName == name) return variant;
  return GameNames[0].second;
}

void JigsawPuzzle_Common::Start() {
  const Variant v = VariantOf(GameLoader::Instance() ? GameLoader::Instance()->GameName() : std::string());
  GAME_TYPE = v.type;
  NumChild = v.pieces;
  PrepareHand(TutorialHand, HandScale);
  // Only pictures that arrived whole with every piece are played.
  const int listed = std::min(static_cast<int>(AllOriginalImages.size()),
                              static_cast<int>(AllOptionImages.size()) / NumChild);
  // The pieces lie in one flat list, NumChild for each picture: with four pieces, picture 2 owns
  // entries 8 to 11. AllImageArray keeps the indices of the complete pictures, not the pictures
  // themselves.
  for (int p = 0; p < listed; ++p) {
    bool complete = AllOriginalImages[p] != nullptr;
    for (int i = 0; i < NumChild; ++i) complete = complete && AllOptionImages[NumChild * p + i] != nullptr;
    if (complete) AllImageArray.push_back(p);
  }
  pictures = static_cast<int>(AllImageArray.size());
  // A template that cannot show one whole picture with its pieces goes back to the list
  // rather than leave the child before an empty board.
  const bool whole = OptionTray && OptionTray->childCount() >= NumChild && displayTray &&
                     displayTray->childCount() > NumChild && OriginalImage && OriginalImage->childCount() > 0;
  // The display tray must have more children than pieces because its last child serves as the
  // background and the first NumChild as slots.
  if (pictures == 0 || !whole) {
    engine::log::Error("JigsawPuzzle_Common: template without pictures, pieces or slots");
    endGame();
    return;
  }
  // SetGameCategory moves the tray and pieces first, since ActivateLevel records their positions
  // as the places to return to.
  SetGameCategory();
  ActivateLevel();
  ResetGame();
  setQuestion();
}

void JigsawPuzzle_Common::SetGameCategory() {
  if (GAME_TYPE > 7) return;
  if (GAME_TYPE != 0 && GAME_TYPE != 3) displayTray->transform().SetLocalPosition({0, 0, 0});
  // Places the first four pieces; in a six-piece game the other two keep their template positions.
  // Type 5, for example, uses the third row.
  const auto& places = SidePlaces[GAME_TYPE == 0 || GAME_TYPE == 3 ? 0 : GAME_TYPE <= 2 ? 1 : 2];
  for (int i = 0; i < 4; ++i) OptionTray->GetChild(i)->transform().SetLocalPosition(places[i]);
}

// One-time setup for the whole game. The drag callbacks are added here and not in ResetGame, where
// each new picture would add them again.
void JigsawPuzzle_Common::ActivateLevel() {
  ShuffleHandler::Shuffle(AllImageArray);
  storeImagePosition = displayTray->transform().position();
  ImageChild = OriginalImage->GetChild(0)->handle();
  Background = displayTray->GetChild(displayTray->childCount() - 1)->handle();
  for (int i = 0; i < NumChild; ++i) TargetTrayArray.emplace_back(displayTray->GetChild(i));
  for (int i = 0; i < NumChild; ++i) {
    engine::Object* piece = OptionTray->GetChild(i);
    OptionTrayArray.emplace_back(piece);
    // Each pass overwrites this, so the last piece's scale serves for all of them.
    storeOptionScale = piece->transform().localScale();
    optionPosition.push_back(piece->transform().position());
    if (auto* r = piece->GetComponent<engine::SpriteRenderer>()) r->SetSortingOrder(RestOrder);
    auto* drag = piece->GetComponent<DragDropHandler>();
    if (!drag) drag = &piece->AddComponent<DragDropHandler>();
    drag->OnBeginDrag.Add(*this, &JigsawPuzzle_Common::ObjectClicked);
    drag->OnCompleteDrag.Add(*this, &JigsawPuzzle_Common::CheckIfMatched);
  }
  // Mixes which piece goes to which resting place; done once, so the assignment stays the same for
  // all pictures.
  ShuffleHandler::Shuffle(optionPosition);
}

void JigsawPuzzle_Common::ResetGame() {
  // The counter keeps counting finished pictures, so that a template of fewer pictures
  // than a game repeats them and the game still ends after the third.
  shownPicture = AllImageArray[ActivityCounter % pictures];
  if (auto* r = Renderer(ImageChild)) r->sprite = AllOriginalImages[shownPicture];
  ImageChild->SetActive(true);
  ToggleCollider(false);
  for (int i = 0; i < NumChild; ++i) {
    OptionTrayArray[i]->SetActive(false);
    const SpriteRef& sprite = AllOptionImages[NumChild * shownPicture + i];
    if (auto* r = Renderer(OptionTrayArray[i])) r->sprite = sprite;
    if (auto* r = Renderer(TargetTrayArray[i])) r->sprite = sprite;
    // Added after the sprite is set, so that it takes the piece's outline.
    TargetTrayArray[i]->AddComponent<engine::PolygonCollider2D>().isTrigger = true;
  }
}

// Puts the tray and the picture beyond a randomly chosen screen edge and slides both in together.
// Either x or y keeps its resting value, so they come in level or upright, and storeTweenPosition
// is kept because DisplayOriginalImage sends them out the same way.
void JigsawPuzzle_Common::setQuestion() {
  engine::Camera* cam = engine::Camera::main();
  auto edge = [cam](float x, float y) { return cam ? cam->ScreenToWorldPoint({x, y}) : engine::Vec3{}; };
  const auto w = static_cast<float>(engine::Screen::width()),
             h = static_cast<float>(engine::Screen::height());
  switch (engine::Random::Range(0, 4)) {
    case 0:
      storeTweenPosition = {edge(w, 0).x + OffScreen, storeImagePosition.y, 0};
      break;
    case 1:
      storeTweenPosition = {storeImagePosition.x, edge(0, 0).y - OffScreen, 0};
      break;
    case 2:
      storeTweenPosition = {storeImagePosition.x, edge(0, h).y + OffScreen, 0};
      break;
    default:
      storeTweenPosition = {edge(0, 0).x - OffScreen, storeImagePosition.y, 0};
      break;
  }
  displayTray->transform().SetPosition(storeTweenPosition);
  ImageChild->transform().SetPosition(storeTweenPosition);
  tween::Move(*this, displayTray, storeImagePosition, SlideTime);
  tween::Move(*this, ImageChild, storeImagePosition, SlideTime);
  if (auto* r = Renderer(ImageChild)) r->SetSortingOrder(WholeOrder);
  // The slide takes 1.0 s and this waits 1.2 s: setOptionSprite copies the slots' positions, which
  // must have come to rest.
  Invoke("setOptionSprite", OptionSpriteDelay, &JigsawPuzzle_Common::setOptionSprite);
}

void JigsawPuzzle_Common::initializeGame() {
  ResetGame();
  setQuestion();
}

// Lays each piece exactly over its slot, so the picture seems to break into pieces when
// scaleAndPlace moves them away.
void JigsawPuzzle_Common::setOptionSprite() {
  for (int i = 0; i < NumChild; ++i) {
    const auto& slot = TargetTrayArray[i];
    const auto& piece = OptionTrayArray[i];
    slot->SetActive(true);
    piece->SetActive(true);
    piece->transform().SetPosition(slot->transform().position());
    piece->transform().SetLocalScale(slot->transform().localScale());
  }
  scaleAndPlace();
}

void JigsawPuzzle_Common::scaleAndPlace() {
  const engine::Color grey = FromHex(Grey);
  for (int i = 0; i < NumChild; ++i) {
    tween::Scale(*this, OptionTrayArray[i], storeOptionScale, PlaceTime);
    tween::Move(*this, OptionTrayArray[i], optionPosition[i], PlaceTime);
    tween::Color(*this, RendererHandle(TargetTrayArray[i]), grey, PlaceTime);
  }
  if (auto* r = Renderer(ImageChild)) {
    r->color = Shadow;
    r->SetSortingOrder(ShadowOrder);
  }
  // The wait equals PlaceTime, so the pieces are unlocked and the hint reads their positions as
  // their move ends.
  Invoke("ActivateAllColliders", AfterPlaceDelay, &JigsawPuzzle_Common::ActivateAllColliders);
  Invoke("PlayInstruction", AfterPlaceDelay, &JigsawPuzzle_Common::PlayInstruction);
}

void JigsawPuzzle_Common::ToggleCollider(bool status) {
  for (const auto& piece : OptionTrayArray)
    if (auto* col = piece ? piece->GetComponent<engine::BoxCollider2D>() : nullptr) col->SetEnabled(status);
}

void JigsawPuzzle_Common::ActivateAllColliders() { ToggleCollider(true); }

void JigsawPuzzle_Common::PlayInstruction() {
  if (ActivityCounter == 0) StartTutorial();
  if (auto* audio = Audio()) audio->PlaySound(Instruction);
}

// Finds the piece that belongs in slot 0 by name and shows the way there. Tutorial calls back here
// when its move ends, so the hint repeats until killTweens stops it; without a match there is no
// hint.
void JigsawPuzzle_Common::StartTutorial() {
  const std::string& name = TargetTrayArray[0]->name();
  for (const auto& piece : OptionTrayArray)
    if (piece->name() == name) {
      Tutorial(piece->transform().position(), TargetTrayArray[0]->transform().position());
      return;
    }
}

void JigsawPuzzle_Common::Tutorial(engine::Vec3 startPos, engine::Vec3 endPos) {
  ShowHandAt(TutorialHand, startPos);
  handTween =
      tween::Move(*this, TutorialHand, endPos, HintTime).OnComplete(&JigsawPuzzle_Common::StartTutorial);
}

// Only the hint's own move stops: the pieces, slots and picture keep their motions.
void JigsawPuzzle_Common::killTweens() { StopHand(handTween, TutorialHand); }

void JigsawPuzzle_Common::spawnStar(engine::Vec3 spawnPoint) {
  starAnim.Instantiate(engine::Vec3{spawnPoint.x, spawnPoint.y, 0});
}

void JigsawPuzzle_Common::SetBoxSize(engine::Object& piece, float side) {
  if (auto* box = piece.GetComponent<engine::BoxCollider2D>()) box->size = {side, side};
}

// Remembers where the piece lay for a refused drop, then brings it to the front at scale 1. Any
// drag ends the hint.
void JigsawPuzzle_Common::ObjectClicked(engine::Object& obj, engine::Vec3) {
  currentBlockClicked = obj.handle();
  currentBlockPosition = obj.transform().position();
  if (auto* r = obj.GetComponent<engine::SpriteRenderer>()) r->SetSortingOrder(DragOrder);
  obj.transform().SetLocalScale({1, 1, 1});
  // A small probe at the piece's middle: the drop counts where the middle lands.
  SetBoxSize(obj, DragBox);
  killTweens();
}

// Compares the dropped piece with each slot whose outline it touches; equal names make a match. A
// right drop hides the piece and whitens the slot's picture in its stead, a wrong one shakes first
// if it touched another slot and otherwise goes straight back. The last match also starts the end
// of the picture.
void JigsawPuzzle_Common::CheckIfMatched(engine::Object& obj, engine::Vec3) {
  currentBlockClicked = obj.handle();
  auto* dropped = obj.GetComponent<engine::Collider2D>();
  bool matched = false, touched = false;
  for (const auto& slot : TargetTrayArray) {
    auto* outline = slot->GetComponent<engine::PolygonCollider2D>();
    if (!dropped || !outline || !outline->enabled() || !outline->IsTouching(*dropped)) continue;
    if (slot->name() != obj.name()) {
      // The probe may overlap two neighbouring outlines, so a wrong slot is only noted and the
      // search goes on.
      touched = true;
      continue;
    }
    obj.SetActive(false);
    // Size and touch box are restored now because the same object serves as a piece of the next
    // picture.
    obj.transform().SetLocalScale(storeOptionScale);
    SetBoxSize(obj, RestBox);
    ++CounterFor3;
    tween::Color(*this, RendererHandle(slot), FromHex(White), FadeTime);
    Invoke("ActivateAllColliders", RightColliderDelay, &JigsawPuzzle_Common::ActivateAllColliders);
    const engine::Vec3 at = slot->transform().position();
    spawnStar({at.x, at.y, 0});
    ToggleCollider(false);
    if (auto* audio = Audio()) {
      audio->PlaySound(PlacedClick);
      audio->PlayRandomCorrectSound();
    }
    matched = true;
    break;
  }
  if (!matched) {
    // Locked until BackToPosition, so that currentBlockClicked still names this piece in the
    // callbacks that follow.
    ToggleCollider(false);
    if (auto* audio = Audio()) audio->PlayRandomWrongSound();
    if (touched) {
      wrongTweenCounter = 0;
      playWrongAnimation();
    } else {
      moveToPosition();
    }
  }
  if (CounterFor3 != static_cast<int>(TargetTrayArray.size())) return;
  if (auto* audio = Audio()) audio->PlayRandomCorrectSound();
  CounterFor3 = 0;
  ++ActivityCounter;
  tween::Fade(*this, RendererHandle(Background), 1.0f, FadeTime);
  if (auto* r = Renderer(ImageChild)) {
    r->color = engine::Color::White();
    r->SetSortingOrder(WholeOrder);
  }
  Invoke("DisplayOriginalImage", DisplayDelay, &JigsawPuzzle_Common::DisplayOriginalImage);
}

// Each finished turn calls this again: six turns alternate between 7 and -7 degrees, then the
// piece is set upright and sent home. That takes 6 * 0.05 + 0.1 = 0.4 s.
void JigsawPuzzle_Common::playWrongAnimation() {
  if (wrongTweenCounter < ShakeSteps) {
    const float a = wrongTweenCounter % 2 == 0 ? ShakeDegrees : -ShakeDegrees;
    ++wrongTweenCounter;
    tween::LocalRotate(*this, currentBlockClicked, {a, a, a}, ShakeTime)
        .OnComplete(&JigsawPuzzle_Common::playWrongAnimation);
    return;
  }
  tween::LocalRotate(*this, currentBlockClicked, {0, 0, 0}, UnshakeTime)
      .OnComplete(&JigsawPuzzle_Common::moveToPosition);
}

// Move and scaling both last 0.5 s, so the piece has its resting size when BackToPosition unlocks
// the board.
void JigsawPuzzle_Common::moveToPosition() {
  tween::Move(*this, currentBlockClicked, currentBlockPosition, ReturnTime)
      .OnComplete(&JigsawPuzzle_Common::BackToPosition);
  tween::Scale(*this, currentBlockClicked, storeOptionScale, ReturnTime);
}

// The pieces are unlocked even if the handle is empty; otherwise the board would stay locked.
void JigsawPuzzle_Common::BackToPosition() {
  if (currentBlockClicked) {
    SetBoxSize(*currentBlockClicked, RestBox);
    if (auto* r = Renderer(currentBlockClicked)) r->SetSortingOrder(RestOrder);
  }
  ToggleCollider(true);
}

void JigsawPuzzle_Common::DisplayOriginalImage() {
  tween::Move(*this, displayTray, storeTweenPosition, SlideTime);
  tween::Move(*this, ImageChild, storeTweenPosition, SlideTime);
  // CheckIfMatched has already raised the counter, so with three pictures a game the third arrives
  // here as 3 and passes the test 3 > 2.
  if (ActivityCounter > PicturesPerGame - 1) {
    if (auto* audio = Audio()) audio->PlayRandomCompletionSound();
    if (GameLoader* host = GameLoader::Instance()) host->PlayVictoryConfetti();
    Invoke("endGame", EndGameDelay, &JigsawPuzzle_Common::endGame);
    return;
  }
  // ResetGame adds a fresh outline for each new sprite, so the old one has to go first; the 1.2 s
  // before the next picture also outlasts the 1.0 s slide.
  removeCollider();
  Invoke("initializeGame", NextPictureDelay, &JigsawPuzzle_Common::initializeGame);
}

void JigsawPuzzle_Common::removeCollider() {
  for (const auto& slot : TargetTrayArray)
    if (auto* outline = slot->GetComponent<engine::PolygonCollider2D>()) engine::Destroy(outline);
}

void JigsawPuzzle_Common::endGame() {
  if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
}

}  // namespace Zentaly::Games::Patterns
