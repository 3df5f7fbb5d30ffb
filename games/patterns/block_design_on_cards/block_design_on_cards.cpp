/*
 * Runs the game as a chain of timed steps and drag callbacks. Start orders the cards and lays out
 * the option column, then initializeGame sets up one card and schedules the instruction, the fade
 * and the dealing of options. CheckIfMatched judges a drop and moveToPosition sends the option
 * home, where BackToPosition refills it from SelectedSprites and tests whether the card is done.
 * SwitchActivity then leads back to initializeGame or on to endGame. The dragged option, its home
 * and isHitting are single fields shared along this chain, so one drop must finish before the next
 * begins.
 */
#include "games/patterns/block_design_on_cards/block_design_on_cards.h"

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
constexpr float HandScale = 0.4f;
constexpr float ZoomTime = 0.75f;
constexpr float InstructionDelay = 0.1f;
constexpr float FadeOutDelay = 1.25f;
constexpr float OptionsDelay = 1.5f;
constexpr float FadeTime = 1.0f;
constexpr float ColliderDelay = 1.1f;
constexpr float GrowTime = 0.75f;
constexpr float HintDelay = 0.75f;
constexpr float HintMove = 1.0f;
// Above the resting options at 20 and the card's tiles at 10, so a dragged option is drawn over
// both.
constexpr int DragOrder = 31;
constexpr int RestOrder = 20;
constexpr int Tilts = 6;
constexpr float TiltAngle = 7.0f, TiltTime = 0.05f, UntiltTime = 0.1f;
constexpr float BackTime = 0.5f;
constexpr float RefillScale = 0.01f, RefillTime = 0.5f;
constexpr float NextCardDelay = 1.0f;
constexpr float ShrinkTime = 0.75f;
constexpr float NextInitDelay = 1.5f;
constexpr float Hidden = 0.001f;
const char* const Instruction = "Instructions/complete the puzzle_Nubo";
const char* const PlacedSound = "Common/ColorByNumber";

// Gives null for an empty handle as well as for an object without a renderer, so callers need to
// test only the result.
engine::SpriteRenderer* Renderer(const engine::Handle<engine::Object>& obj) {
  return obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
}
}  // namespace

void BlockDesignOnCards::Start() {
  if (GameLoader* host = GameLoader::Instance()) gameName = host->GameName();
  PrepareHand(TutorialHand, HandScale);
  // ActivateLevel dereferences these three handles and initializeGame indexes cards up to
  // CardsPerGame - 1, so a template that falls short has to leave here.
  if (!Cards || Cards->childCount() < CardsPerGame || !OptionTray || OptionTray->childCount() == 0 || !OptionPanel) {
    engine::log::Error("Block designs on cards: template without three cards and the options");
    endGame();
    return;
  }
  ActivateLevel();
  initializeGame();
}

// Keeps every card in a shuffled order, of which ActivityCounter walks only the first three. With
// five cards in the order 3, 0, 4, 1, 2, the game plays cards 3, 0 and 4.
void BlockDesignOnCards::ActivateLevel() {
  Cards->SetActive(true);
  for (int i = 0; i < Cards->childCount(); ++i) {
    Cards->GetChild(i)->SetActive(false);
    tempNumber.push_back(i);
  }
  ShuffleHandler::Shuffle(tempNumber);
  for (int i : tempNumber) cards.emplace_back(Cards->GetChild(i));
  // The panel touches the right edge of the screen, whatever its width.
  float right = 0;
  if (engine::Camera* cam = engine::Camera::main())
    right = cam->ScreenToWorldPoint({static_cast<float>(engine::Screen::width()), 0}).x;
  auto* panel = Renderer(OptionPanel);
  const float w = panel ? panel->bounds().size.x : 0;
  // Positions are centres, hence the half width: with the screen's edge at x = 9.6 and a panel 2.4
  // wide, both go to 8.4. Without a renderer the width counts as 0 and the centre lands on the
  // edge.
  OptionPanel->transform().SetPosition({right - w / 2, 0, 0});
  OptionTray->transform().SetPosition({right - w / 2, 0, 0});
  for (int i = 0; i < OptionTray->childCount(); ++i) {
    engine::Object* option = OptionTray->GetChild(i);
    auto* drag = option->GetComponent<DragDropHandler>();
    if (!drag) drag = &option->AddComponent<DragDropHandler>();
    drag->OnBeginDrag.Add(*this, &BlockDesignOnCards::ObjectClicked);
    drag->OnCompleteDrag.Add(*this, &BlockDesignOnCards::CheckIfMatched);
    options.emplace_back(option);
  }
  // Off until ActivateCollider turns them on, once the first card's pieces have faded.
  SetColliders(false);
}

// Resets the state of one card and starts its timeline. SelectedSprites needs no clearing: a card
// ends when as many pieces are filled as sprites were queued, and by then dealing and refilling
// have emptied it.
void BlockDesignOnCards::initializeGame() {
  IndividualImagesCount = 0;
  for (auto& card : cards) card->SetActive(false);
  engine::Object& card = *cards[ActivityCounter];
  card.SetActive(true);
  // Must be read before the card is shrunk below. It is the target of the zoom and also the size a
  // dragged option takes.
  storeImageScale = card.transform().localScale();
  pieces.clear();
  for (int i = 1; i < card.childCount(); ++i) {
    pieces.emplace_back(card.GetChild(i));
    // A picture used by several pieces is queued once for each of them, so the options dealt over
    // time add up to the pieces to fill.
    if (auto* r = Renderer(pieces.back())) SelectedSprites.push_back(r->sprite);
  }
  ShuffleHandler::Shuffle(SelectedSprites);
  for (auto& option : options) option->SetActive(false);
  card.transform().SetLocalScale({Hidden, Hidden, Hidden});
  tween::Scale(*this, engine::Handle<engine::Object>(&card), storeImageScale, ZoomTime);
  // Counted from here, the instruction plays at 0.1 s, the zoom ends at 0.75, the fade runs from
  // 1.25 to 2.25, the options grow from 1.5 to 2.25 with the hint following, and ActivateCollider
  // runs at 1.25 + 1.1 = 2.35.
  Invoke("PlayInstruction", InstructionDelay, &BlockDesignOnCards::PlayInstruction);
  Invoke("FadeOutImages", FadeOutDelay, &BlockDesignOnCards::FadeOutImages);
  Invoke("SetOptionSprites", OptionsDelay, &BlockDesignOnCards::SetOptionSprites);
}

void BlockDesignOnCards::PlayInstruction() {
  if (auto* audio = AudioHandler::Instance()) audio->PlaySound(Instruction);
}

void BlockDesignOnCards::FadeOutImages() {
  // The pieces only turn transparent. They stay active and keep their sprites and colliders, which
  // CheckIfMatched needs to find the place for a drop.
  for (auto& piece : pieces)
    if (auto* r = Renderer(piece)) tween::Fade(*this, engine::Handle<engine::SpriteRenderer>(r), 0.0f, FadeTime);
  Invoke("ActivateCollider", ColliderDelay, &BlockDesignOnCards::ActivateCollider);
}

void BlockDesignOnCards::ActivateCollider() { SetColliders(true); }

// Deals from the front of the queue in tray order. Four pieces fill four options and leave nothing
// to refill with; nine pieces leave five sprites waiting. With fewer sprites than options, the
// rest stay hidden.
void BlockDesignOnCards::SetOptionSprites() {
  for (auto& option : options) {
    if (SelectedSprites.empty()) break;
    option->SetActive(true);
    if (auto* r = Renderer(option)) r->sprite = SelectedSprites.front();
    SelectedSprites.erase(SelectedSprites.begin());
    option->transform().SetLocalScale({Hidden, Hidden, Hidden});
    tween::Scale(*this, option, OptionScale, GrowTime);
  }
  Invoke("SetHandTutorial", HintDelay, &BlockDesignOnCards::SetHandTutorial);
}

void BlockDesignOnCards::SetHandTutorial() {
  // The hint belongs to the first card and is dropped once a piece has been placed.
  if (ActivityCounter != 0 || hintDone || options.empty() || !options[0]->activeSelf()) return;
  auto* own = Renderer(options[0]);
  handStart = options[0]->transform().position();
  for (auto& piece : pieces) {
    auto* r = Renderer(piece);
    // Sprites are compared by pointer, as in CheckIfMatched, so the hand leads to the first piece
    // that would accept this option.
    if (own && r && r->sprite == own->sprite) {
      handEnd = piece->transform().position();
      Tutorial();
      return;
    }
  }
}

// Passes itself as the completion callback, so the hand jumps back to handStart and repeats its
// one-second move until StopHint ends handTween.
void BlockDesignOnCards::Tutorial() {
  ShowHandAt(TutorialHand, handStart);
  handTween = tween::Move(*this, TutorialHand, handEnd, HintMove).OnComplete(&BlockDesignOnCards::Tutorial);
}

void BlockDesignOnCards::StopHint() {
  hintDone = true;
  StopHand(handTween, TutorialHand);
}

// Remembers where the option came from, since moveToPosition gets no arguments. The option takes
// the card's scale so that it matches the size of the pieces, which are children of the scaled
// card.
void BlockDesignOnCards::ObjectClicked(engine::Object& option, engine::Vec3) {
  currentBlockClicked = option.handle();
  currentBlockPosition = option.transform().position();
  storeOptionScale = option.transform().localScale();
  option.transform().SetLocalScale(storeImageScale);
  if (auto* r = option.GetComponent<engine::SpriteRenderer>()) r->SetSortingOrder(DragOrder);
}

// A drop counts when the option touches a piece that is still free and shows the same sprite. The
// first such piece in child order wins, even if the option touches several.
void BlockDesignOnCards::CheckIfMatched(engine::Object& option, engine::Vec3) {
  currentBlockClicked = option.handle();
  isHitting = false;
  auto* dropped = option.GetComponent<engine::Collider2D>();
  auto* own = option.GetComponent<engine::SpriteRenderer>();
  for (auto& piece : pieces) {
    auto* col = piece->GetComponent<engine::Collider2D>();
    auto* r = Renderer(piece);
    if (!dropped || !col || !r || !own || !col->IsTouching(*dropped)) continue;
    if (piece->name() == Completed || r->sprite != own->sprite) continue;
    // The name is the only mark of a filled piece; the check above relies on it to refuse a second
    // option of the same picture.
    piece->SetName(Completed);
    ++IndividualImagesCount;
    // The option vanishes and the piece itself fades in at its place. Hidden, the option still
    // makes the trip home, where it may be refilled.
    option.SetActive(false);
    option.transform().SetLocalScale(storeOptionScale);
    tween::Fade(*this, engine::Handle<engine::SpriteRenderer>(r), 1.0f, FadeTime);
    const engine::Vec3 at = piece->transform().position();
    starAnim.Instantiate(engine::Vec3{at.x, at.y, 0});
    isHitting = true;
    break;
  }
  // Off until BackToPosition, so that no other pick-up overwrites the option and home position
  // still in use.
  SetColliders(false);
  auto* audio = AudioHandler::Instance();
  if (isHitting) {
    StopHint();
    if (audio) audio->PlaySound(PlacedSound);
    moveToPosition();
    return;
  }
  if (audio) audio->PlayRandomWrongSound();
  playWrongAnimation();
}

void BlockDesignOnCards::playWrongAnimation() {
  auto tilt = tween::Sequence(*this);
  for (wrongTweenCounter = 0; wrongTweenCounter < Tilts; ++wrongTweenCounter) {
    const float a = wrongTweenCounter % 2 == 0 ? TiltAngle : -TiltAngle;
    tilt.Append(tween::LocalRotate(*this, currentBlockClicked, {a, a, a}, TiltTime));
  }
  tilt.Append(tween::LocalRotate(*this, currentBlockClicked, {0, 0, 0}, UntiltTime))
      .OnComplete(&BlockDesignOnCards::moveToPosition);
}

// Shared ending of right and wrong drops: position and scale return together in 0.5 s, and only
// then does BackToPosition run.
void BlockDesignOnCards::moveToPosition() {
  tween::Sequence(*this)
      .Append(tween::Move(*this, currentBlockClicked, currentBlockPosition, BackTime))
      .Join(tween::Scale(*this, currentBlockClicked, OptionScale, BackTime))
      .OnComplete(&BlockDesignOnCards::BackToPosition);
}

void BlockDesignOnCards::BackToPosition() {
  engine::Handle<engine::Object> option = currentBlockClicked;
  // Only a right drop frees the option for a new sprite. With the queue empty it stays inactive,
  // so the column thins out towards the end of a card.
  if (isHitting && option && !SelectedSprites.empty()) {
    option->SetActive(true);
    if (auto* r = Renderer(option)) r->sprite = SelectedSprites.front();
    SelectedSprites.erase(SelectedSprites.begin());
    option->transform().SetLocalScale({RefillScale, RefillScale, RefillScale});
    tween::Scale(*this, option, OptionScale, RefillTime);
  }
  if (auto* r = Renderer(option)) r->SetSortingOrder(RestOrder);
  SetColliders(true);
  // By now the last sprite is placed and no option is shown, so this test cannot pass twice for
  // one card.
  if (IndividualImagesCount == static_cast<int>(pieces.size())) {
    if (auto* audio = AudioHandler::Instance()) audio->PlayRandomCorrectSound();
    Invoke("SwitchActivity", NextCardDelay, &BlockDesignOnCards::SwitchActivity);
  }
}

void BlockDesignOnCards::SwitchActivity() {
  ++ActivityCounter;
  if (ActivityCounter >= CardsPerGame) {
    if (auto* audio = AudioHandler::Instance()) audio->PlayRandomCompletionSound();
    if (GameLoader* host = GameLoader::Instance()) host->PlayVictoryConfetti();
    Invoke("endGame", EndDelay, &BlockDesignOnCards::endGame);
    return;
  }
  // The counter has already moved on, so the finished card is one back. It shrinks for 0.75 s, and
  // initializeGame hides it at 1.5 s along with the rest.
  tween::Scale(*this, cards[ActivityCounter - 1], Hidden, ShrinkTime);
  Invoke("initializeGame", NextInitDelay, &BlockDesignOnCards::initializeGame);
}

void BlockDesignOnCards::endGame() {
  if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
}

// Covers hidden options too, so one that is shown again later already has the right collider
// state.
void BlockDesignOnCards::SetColliders(bool on) {
  for (auto& option : options)
    if (auto* col = option ? option->GetComponent<engine::Collider2D>() : nullptr) col->SetEnabled(on);
}

}  // namespace Zentaly::Games::Patterns
