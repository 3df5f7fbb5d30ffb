/*
 * Runs the caterpillar levels on timers and drag events. Start takes the kind of game from the
 * host's game name and collects the segments and options once; initializeGame then deals a level:
 * reset, question, option places, crawl in, delayed reveal. Drops arrive at CheckIfMatched, which
 * counts CorrectObjects down and at zero schedules the crawl out and the switch, where
 * levelManager deals the next level or ends the game. Options and blanks are paired by label text,
 * even in the colour game, whose letters are invisible.
 */
#include "games/patterns/caterpillar/cater_pillar_pattern.h"

#include <algorithm>
#include <cctype>

#include "core/audio/audio_handler.h"
#include "core/game_host/game_loader.h"
#include "core/touch/drag_drop_handler.h"
#include "core/tutorial/shuffle_handler.h"
#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "games/patterns/common/pattern_hand.h"

namespace Zentaly::Games::Patterns {

namespace tween = engine::tween;
using MainApp::GamePlay::GameLoader;

namespace {
constexpr float HandScale = 0.3f;
constexpr float StarScale = 2.0f;
constexpr float CrawlInTime = 4.0f;
constexpr float CrawlOutTime = 3.0f;
constexpr float BeyondEdge = 10.0f;
constexpr float InstructionDelay = 4.5f;
// Counted from the start of a level, like the crawl and the instruction: the caterpillar stops at
// 4.0, the options appear at 4.2, and the voice and the hand follow at 4.5.
constexpr float ShowOptionsDelay = 4.2f;
constexpr float OutDelay = 1.0f;
// Counted from the last match. The crawl out ends at OutDelay + CrawlOutTime = 1 + 3 = 4 seconds,
// so the next level starts after it; lengthening either one means raising this too.
constexpr float NextLevelDelay = 4.2f;
constexpr float HandMoveTime = 1.5f;
constexpr size_t HintFrom = 4;  // the hint looks for its blank from the fifth segment on
constexpr int OptionOrder = 25, OptionCanvasOrder = 30;
// A dragged picture at 31 has to cover the labels of the resting options at 30, not just their
// pictures at 25.
constexpr int DragOrder = 31, DragCanvasOrder = 32;
const engine::Vec3 StarElsewhere{5, 0, 0};
const engine::Vec3 OptionPunch{0.5f, 0.5f, 0.5f};
constexpr float PunchTime = 0.15f, PunchElasticity = 0.5f;
constexpr int PunchVibrato = 2;
const char* const Instruction = "Instructions/complete the pattern_Nubo";
const char* const States[] = {"Idle", "Right", "Wrong", "Move"};

engine::SpriteRenderer* RendererOf(const engine::Handle<engine::Object>& obj) {
  return obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
}

void SetLabelAlpha(engine::TextMesh* label, float alpha) {
  if (label) label->color.a = alpha;
}

std::string Lower(std::string s) {
  // tolower is undefined for a negative char, hence the cast to unsigned first.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}
}  // namespace

// Follows the first child twice and gives null when a step is missing. ActivateLevel turns away a
// template with a null label, so later code dereferences the result unchecked.
engine::TextMesh* CaterPillarPattern::SegmentLabel(const engine::Object& segment) {
  if (segment.childCount() == 0 || segment.GetChild(0)->childCount() == 0) return nullptr;
  return segment.GetChild(0)->GetChild(0)->GetComponent<engine::TextMesh>();
}

engine::TextMesh* CaterPillarPattern::OptionLabel(const engine::Object& option) {
  return SegmentLabel(option);  // the canvas, then its text: the same two steps down
}

// A red channel between the four template colours' names it: 0.3 and 0.4 are compared in
// double precision, 0.5 and 1 in single, so a red of 0.4f (just above 0.4) is green.
std::string CaterPillarPattern::ColourWordOf(float red) {
  const double wide = red;
  if (wide > 0.3 && wide < 0.4) return "blue";
  // The bounds are open: 0.5f is neither green nor red and falls through to yellow, as 1.0f and
  // 0.2f do.
  if (wide > 0.4 && red < 0.5f) return "green";
  if (red > 0.5f && red < 1.0f) return "red";
  return "yellow";
}

void CaterPillarPattern::Start() {
  if (GameLoader* host = GameLoader::Instance()) {
    const std::string& name = host->GameName();
    GAME_TYPE = name == "Caterpillar_ColourPattern" ? 1 : name == "Caterpillar_NumberPattern" ? 2 : 0;
  }
  PrepareHand(TutorialHand, HandScale);
  if (GAME_TYPE == 2)
    if (auto* r = RendererOf(Bg)) r->sprite = BgSprite;
  // On false, endGame has already been called, so no level is dealt.
  if (!ActivateLevel()) return;
  initializeGame();
}

bool CaterPillarPattern::ActivateLevel() {
  // Child 0 of the tray is skipped. A segment lies two first children below each later child, and
  // a holder without that depth is passed over.
  for (int i = 1; displayTray && i < displayTray->childCount(); ++i) {
    engine::Object* holder = displayTray->GetChild(i);
    if (holder->childCount() > 0 && holder->GetChild(0)->childCount() > 0)
      DisplayedObjectArray.emplace_back(holder->GetChild(0)->GetChild(0));
  }
  for (int i = 0; optionTray && i < optionTray->childCount(); ++i) {
    engine::Object* option = optionTray->GetChild(i);
    DisplayedOptionArray.emplace_back(option);
    auto* drag = option->GetComponent<DragDropHandler>();
    if (!drag) drag = &option->AddComponent<DragDropHandler>();
    // Subscribed once per option, as only Start calls this. The options are reused on later
    // levels, so subscribing per level would judge one drop several times.
    drag->OnBeginDrag.Add(*this, &CaterPillarPattern::ObjectClicked);
    drag->OnCompleteDrag.Add(*this, &CaterPillarPattern::CheckIfMatched);
  }
  // Three blanks, three options and the hint's segment must all exist.
  const bool labelled = std::all_of(DisplayedObjectArray.begin(), DisplayedObjectArray.end(),
                                    [](const auto& s) { return SegmentLabel(*s) != nullptr; }) &&
                        std::all_of(DisplayedOptionArray.begin(), DisplayedOptionArray.end(),
                                    [](const auto& o) { return OptionLabel(*o) != nullptr; });
  // Six segments leave one full run in view even with three blanks: A B C _ _ _. Three options let
  // later code index DisplayedOptionArray[2] unchecked.
  if (DisplayedObjectArray.size() < 6 || DisplayedOptionArray.size() < 3 || SelectedSprites.empty() ||
      !PlayerCharacter || !labelled) {
    engine::log::Error("Caterpillar: template without its segments or options");
    endGame();
    return false;
  }
  return true;
}

// The order matters: ResetGame clears the count that SetQuestion sets, and activates the third
// option that placeOption may hide. SetAlpha(0) then keeps the dealt options out of sight until
// the delayed reveal.
void CaterPillarPattern::initializeGame() {
  ResetGame();
  SetQuestion(GameCounter_ > 3 ? 3 : 2);
  placeOption(GameCounter_);
  movePlayerIn();
  SetAlpha(0);
  StartRoutine(SetAlphaToMax(ShowOptionsDelay));
}

void CaterPillarPattern::ResetGame() {
  for (auto* list : {&DisplayedObjectArray, &DisplayedOptionArray})
    for (auto& obj : *list) {
      if (auto* r = RendererOf(obj)) r->sprite = DefaultOptionSprite;
      obj->SetActive(true);
    }
  CorrectObjects = 0;
}

void CaterPillarPattern::SetQuestion(int optionCount) {
  CorrectObjects = optionCount;
  textArray.clear();
  // The colour game gets letters as well; they stay hidden and are the keys by which a drop is
  // matched.
  if (GAME_TYPE == 0 || GAME_TYPE == 1) {
    // A run never passes "Z".
    const int start = engine::Random::Range(65, optionCount == 2 ? 90 : 89);
    // Range leaves out its upper bound: a run of two starts at 89 (Y) at the latest and ends in Z,
    // a run of three at 88 (X).
    for (int i = 0; i < optionCount; ++i) textArray.emplace_back(1, static_cast<char>(start + i));
  } else {
    // Nor 9.
    const int start = engine::Random::Range(0, optionCount == 2 ? 9 : 8);
    for (int i = 0; i < optionCount; ++i) textArray.push_back(std::to_string(start + i));
  }
  chooseColour(optionCount);
  setText(optionCount);
}

void CaterPillarPattern::chooseColour(int optionCount) {
  // Taking the front of the shuffled list uses no entry twice; the list must hold at least
  // optionCount colours.
  ShuffleHandler::Shuffle(Colour);
  colourArray.assign(Colour.begin(), Colour.begin() + optionCount);
}

void CaterPillarPattern::setText(int optionCount) {
  // The colour game keeps to one picture, since the tint makes its pattern. The others draw one
  // per level for segments and options alike.
  const SpriteRef segmentSprite =
      GAME_TYPE == 1 ? SelectedSprites.front()
                     : SelectedSprites[engine::Random::Range(0, static_cast<int>(SelectedSprites.size()))];
  const int n = static_cast<int>(DisplayedObjectArray.size());
  for (int b = 0; b < n; ++b) {
    auto& segment = DisplayedObjectArray[b];
    engine::TextMesh* label = SegmentLabel(*segment);
    label->text = textArray[b % optionCount];
    // The last optionCount segments are blank. Being consecutive, they take each text of the run
    // once: six segments and a run of two give A B A B, then blanks for A and B.
    const bool blank = b >= n - optionCount;
    if (auto* r = RendererOf(segment)) r->sprite = blank ? DefaultOptionSprite : segmentSprite;
    // A blank keeps its text for CheckIfMatched and the hint to compare. Shown labels are not
    // raised again here: runs only grow, from two to three, so no blank turns into a shown segment
    // on a later level.
    if (blank) SetLabelAlpha(label, 0);
    if (auto* col = segment->GetComponent<engine::Collider2D>()) col->SetEnabled(blank);
    if (GAME_TYPE == 1) {
      SetLabelAlpha(label, 0);
      if (auto* r = RendererOf(segment)) r->color = colourArray[b % optionCount];
    }
  }
  // Option i carries text i of the run, so the options in play differ in text. With a run of two,
  // the third keeps its old text but is hidden.
  for (int i = 0; i < optionCount; ++i) {
    auto& option = DisplayedOptionArray[i];
    OptionLabel(*option)->text = textArray[i];
    if (auto* r = RendererOf(option)) r->sprite = segmentSprite;
    if (GAME_TYPE == 1) {
      SetLabelAlpha(OptionLabel(*option), 0);
      if (auto* r = RendererOf(option)) r->color = colourArray[i];
    }
  }
}

void CaterPillarPattern::placeOption(int count) {
  // `count` is the level from 0: levels 0 to 3 offer two options, 4 and 5 three, in step with the
  // run length in initializeGame. Without the shuffle the options would lie in the order of the
  // run.
  std::vector<float> xs = count < 4 ? std::vector<float>{-2, 2} : std::vector<float>{-4, 0, 4};
  ShuffleHandler::Shuffle(xs);
  DisplayedOptionArray[2]->SetActive(count >= 4);
  const float y = DisplayedOptionArray[0]->transform().position().y;
  for (size_t j = 0; j < xs.size(); ++j) DisplayedOptionArray[j]->transform().SetPosition({xs[j], y, 0});
}

// Pixel 0 gives the left edge in world units, the screen's width the right one; without a camera
// they count as -9 and 9.
float CaterPillarPattern::ScreenEdgeX(float screenX) const {
  engine::Camera* camera = engine::Camera::main();
  return camera ? camera->ScreenToWorldPoint({screenX, 0}).x : screenX > 0 ? 9.0f : -9.0f;
}

void CaterPillarPattern::movePlayerIn() {
  ToggleCollider(false);
  PlayAnimation("Move");
  engine::Object& body = PlayerCharacter->object();
  engine::Vec3 p = body.transform().position();
  // With the right edge at 9 the crawl starts at x = 19 and ends at 0; height and depth are kept.
  body.transform().SetPosition(
      {ScreenEdgeX(static_cast<float>(engine::Screen::width())) + BeyondEdge, p.y, p.z});
  PlayerTween =
      tween::MoveX(*this, body.handle(), 0, CrawlInTime).OnComplete(&CaterPillarPattern::KillPlayerTween);
  Invoke("PlayInstruction", InstructionDelay, &CaterPillarPattern::PlayInstruction);
}

void CaterPillarPattern::movePlayerOut() {
  PlayerTween =
      tween::MoveX(*this, PlayerCharacter->object().handle(), ScreenEdgeX(0) - BeyondEdge, CrawlOutTime)
          .OnComplete(&CaterPillarPattern::KillPlayerTween);
  PlayAnimation("Move");
}

// Ends both crawls. After the crawl in it enables the option colliders that movePlayerIn had
// switched off; a next level switches them off again.
void CaterPillarPattern::KillPlayerTween() {
  if (PlayerTween.IsActive()) PlayerTween.Kill(false);
  PlayerTween = {};
  PlayAnimation("Idle");
  ToggleCollider(true);
}

void CaterPillarPattern::SetAlpha(float alphaVal) {
  for (auto& option : DisplayedOptionArray) {
    // The tint is the answer in the colour game and writing white would erase it, so the options
    // are switched off and on instead of faded.
    if (GAME_TYPE == 1) {
      option->SetActive(alphaVal == 1);
    } else {
      if (auto* r = RendererOf(option)) r->color = {1, 1, 1, alphaVal};
      SetLabelAlpha(OptionLabel(*option), alphaVal);
    }
  }
  if (alphaVal != 1) return;
  // The options pulse one after another.
  auto pulse = tween::Sequence(*this);
  for (auto& option : DisplayedOptionArray)
    pulse.Append(tween::PunchScale(*this, option, OptionPunch, PunchTime, PunchVibrato, PunchElasticity));
  // In the colour game the loop above has just activated all three options, so the third must be
  // hidden again on levels 0 to 3.
  setActiveChild(GameCounter_);
}

void CaterPillarPattern::setActiveChild(int count) { DisplayedOptionArray[2]->SetActive(count > 3); }

engine::Routine CaterPillarPattern::SetAlphaToMax(float waitTime) {
  co_await engine::Wait(waitTime);
  SetAlpha(1);
}

void CaterPillarPattern::ToggleCollider(bool status) {
  for (auto& option : DisplayedOptionArray)
    if (auto* col = option->GetComponent<engine::Collider2D>()) col->SetEnabled(status);
}

void CaterPillarPattern::PlayInstruction() {
  if (GameCounter_ == 0) StartTutorial();
  if (auto* audio = AudioHandler::Instance()) audio->PlaySound(Instruction);
}

// Pairs the first option with the segment it fits and sends the hand there. With six segments and
// a run of two that is index 4. Tutorial calls this again after each move, so the hand repeats its
// path until a drag stops it.
void CaterPillarPattern::StartTutorial() {
  const engine::TextMesh* want = OptionLabel(*DisplayedOptionArray[0]);
  for (size_t b = HintFrom; b < DisplayedObjectArray.size(); ++b) {
    auto& segment = DisplayedObjectArray[b];
    if (segment->GetComponent<engine::BoxCollider2D>() && SegmentLabel(*segment)->text == want->text) {
      Tutorial(DisplayedOptionArray[0]->transform().position(), segment->transform().position());
      return;
    }
  }
}

void CaterPillarPattern::Tutorial(engine::Vec3 startPos, engine::Vec3 endPos) {
  if (!TutorialHand) return;
  ShowHandAt(TutorialHand, startPos);
  handTween =
      tween::Move(*this, TutorialHand, endPos, HandMoveTime).OnComplete(&CaterPillarPattern::StartTutorial);
}

void CaterPillarPattern::killTweens() { StopHand(handTween, TutorialHand); }

void CaterPillarPattern::ObjectClicked(engine::Object& obj, engine::Vec3) {
  if (auto* r = obj.GetComponent<engine::SpriteRenderer>()) r->SetSortingOrder(DragOrder);
  if (auto* label = OptionLabel(obj)) label->SetSortingOrder(DragCanvasOrder);
  killTweens();
}

// A drop counts when the option touches a segment's box and their texts agree; the first such
// segment wins. A filled blank keeps its collider, but no other option in play has its text, so it
// cannot be counted twice.
void CaterPillarPattern::CheckIfMatched(engine::Object& obj, engine::Vec3 pos) {
  auto* option = obj.GetComponent<engine::Collider2D>();
  engine::TextMesh* optionLabel = OptionLabel(obj);
  engine::Handle<engine::Object> match;
  for (auto& segment : DisplayedObjectArray) {
    auto* box = segment->GetComponent<engine::BoxCollider2D>();
    if (box && option && box->IsTouching(*option) && optionLabel &&
        SegmentLabel(*segment)->text == optionLabel->text) {
      match = segment;
      break;
    }
  }
  if (match) {
    obj.SetActive(false);
    auto* segmentRenderer = RendererOf(match);
    if (auto* r = obj.GetComponent<engine::SpriteRenderer>(); r && segmentRenderer)
      segmentRenderer->sprite = r->sprite;
    if (GAME_TYPE == 1) {
      // setText has already tinted this segment with its colour of the run, so its red channel
      // gives the word.
      if (segmentRenderer) playColorSound(segmentRenderer->color.r);
    } else {
      SetLabelAlpha(SegmentLabel(*match), 1);
      if (auto* audio = AudioHandler::Instance()) audio->PlayObjSound(Lower(SegmentLabel(*match)->text));
    }
    --CorrectObjects;
    spawnStar(match->transform().position());
    PlayAnimation("Right");
  }
  if (auto* r = obj.GetComponent<engine::SpriteRenderer>()) r->SetSortingOrder(OptionOrder);
  if (optionLabel) optionLabel->SetSortingOrder(OptionCanvasOrder);
  if (!match) {
    PlayAnimation("Wrong");
    if (auto* audio = AudioHandler::Instance()) audio->PlayRandomWrongSound();
  }
  // A matched option goes back too, though hidden, because the same object is dealt again on the
  // next level.
  obj.transform().SetLocalPosition(pos);
  if (match && CorrectObjects == 0) {
    Invoke("movePlayerOut", OutDelay, &CaterPillarPattern::movePlayerOut);
    StartRoutine(WaitAndSwitch(NextLevelDelay));
  }
}

void CaterPillarPattern::playColorSound(float Numb) {
  if (auto* audio = AudioHandler::Instance()) audio->PlayObjSound(ColourWordOf(Numb));
}

// Two stars per match: one at the segment's x and half its height (y = 2 gives 1), the other at a
// fixed place.
void CaterPillarPattern::spawnStar(engine::Vec3 spawnPoint) {
  for (engine::Vec3 at : {engine::Vec3{spawnPoint.x, spawnPoint.y * 0.5f, 0}, StarElsewhere})
    if (engine::Object* star = starAnim.Instantiate(at))
      star->transform().SetLocalScale({StarScale, StarScale, StarScale});
}

// Sets one trigger and resets the others, so that one still pending from an earlier call does not
// fire after it.
void CaterPillarPattern::PlayAnimation(const std::string& name) {
  if (!PlayerCharacter) return;
  for (const char* state : States) {
    if (name == state)
      PlayerCharacter->SetTrigger(state);
    else
      PlayerCharacter->ResetTrigger(state);
  }
}

engine::Routine CaterPillarPattern::WaitAndSwitch(float waitTime) {
  co_await engine::Wait(waitTime);
  levelManager();
}

// Counts the finished level first: the sixth brings the counter to Levels, which resets it to 0
// and closes the game after EndGameDelay instead of dealing again.
void CaterPillarPattern::levelManager() {
  ++GameCounter_;
  if (GameCounter_ >= Levels) {
    GameCounter_ = 0;
    if (auto* audio = AudioHandler::Instance()) audio->PlayRandomCompletionSound();
    if (GameLoader* host = GameLoader::Instance()) host->PlayVictoryConfetti();
    Invoke("endGame", EndGameDelay, &CaterPillarPattern::endGame);
    return;
  }
  initializeGame();
}

void CaterPillarPattern::endGame() {
  if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
}

}  // namespace Zentaly::Games::Patterns
