/*
 * Runs the counting game with birds: a random number of them fly in one after another, the number
 * bubbles rise, and the child taps the bubble that shows how many there are. Each stage starts the
 * next from a tween's completion or a named call, from StartGame through SetBirds, SetNumberBubble
 * and QuestionEntry to OnClick, and a right answer leads through ResetGame, BubblesOut and
 * BirdsOut back to StartGame or to the victory. noOfBirds is the answer throughout a level, and
 * the input flag set by ToggleCollider tells whether a tap may still count.
 */
#include "games/counting/count_the_bird/count_the_bird.h"

#include <algorithm>

#include "core/audio/audio_handler.h"
#include "core/game_host/game_counter.h"
#include "core/touch/drag_drop_handler.h"
#include "core/tutorial/shuffle_handler.h"
#include "engine/animator/animator.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"

namespace Zentaly::Games::Counting {

namespace tween = engine::tween;

namespace {
constexpr float BubbleMove = 1.0f;
constexpr float WiggleStep = 0.05f;
constexpr float WiggleBack = 0.1f;
constexpr float WiggleAngle = 7.0f;
constexpr int WiggleSteps = 6;

// Handles whose bird is gone and birds without an animator are passed over.
void PlayAll(const std::vector<engine::Handle<engine::Object>>& birds, const char* state) {
  for (auto& bird : birds)
    if (bird)
      if (auto* animator = bird->GetComponentInChildren<engine::Animator>()) animator->Play(state);
}
}  // namespace

engine::Object* CountTheBird::Bubble(int i) const { return numberBubbleGameObj->GetChild(i); }
// Counts 0 once the bubble object is gone, so the loops over the bubbles end before Bubble would
// follow a dead handle.
int CountTheBird::BubbleCount() const { return numberBubbleGameObj ? numberBubbleGameObj->childCount() : 0; }

void CountTheBird::Start() {
  if (quesCanvas) quesCanvas->SetActive(false);
  ShuffleHandler::Shuffle(birdTemplateList);
  GameCounter::Init(GAME_REPETITION);
  StartSkeleton();
  // The resting place has to be read before the bubbles are moved away below, because BubbleEntry
  // brings them back to it. The exit place needs halfHeight from StartSkeleton: with 5 it lies at
  // y = -8.
  BUBBLE_ORIGINAL_POS = numberBubbleGameObj->transform().position();
  BUBBLE_EXIT_POS = {BUBBLE_ORIGINAL_POS.x, -3 - halfHeight, BUBBLE_ORIGINAL_POS.z};
  numberBubbleGameObj->transform().SetPosition(BUBBLE_EXIT_POS);
  ToggleCollider(false);
  for (int i = 0; i < BubbleCount(); ++i) {
    auto* drag = Bubble(i)->GetComponent<DragDropHandler>();
    if (!drag) continue;
    drag->OnClick.Add(*this, &CountTheBird::OnClick);
    drag->OnDrag.Add(*this, &CountTheBird::OnDrag);
    drag->OnCompleteDrag.Add(*this, &CountTheBird::OnCompleteDrag);
  }
  Invoke("StartGame", 1.0f, &CountTheBird::StartGame);
}

void CountTheBird::ToggleCollider(bool status) {
  // The flag is set along with the colliders because a wiggling bubble switches its own collider;
  // the flag alone tells whether the question stands.
  SetInputOpen(status);
  for (int i = 0; i < BubbleCount(); ++i)
    if (auto* box = Bubble(i)->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(status);
}

void CountTheBird::StartGame() {
  bubbleNumberList.clear();
  instantiatedBirds.clear();
  int slots = birdsGameObj->childCount();
  // The upper bound is exclusive, so five slots give 1 to 5 birds, never none.
  noOfBirds = engine::Random::Range(1, slots + 1);
  // Fewer bird templates than levels: the levels take them round again.
  if (!birdTemplateList.empty()) currentBirdTemplate = birdTemplateList[levelNo % birdTemplateList.size()];
  // The right answer enters the list first, so it is among the bubbles whatever SetNumberBubble
  // draws afterwards.
  bubbleNumberList.push_back(noOfBirds);
  for (int k = 0; k < slots; ++k) {
    engine::Object* slot = birdsGameObj->GetChild(k);
    slot->SetActive(k < noOfBirds);
    // The first slot's x depends on the number of birds and every later slot stands SPACE to the
    // right of the one before. The loop must therefore run upwards, as slot k reads the place just
    // given to slot k - 1.
    float x = k == 0 ? startPoint[noOfBirds - 1]
                     : birdsGameObj->GetChild(k - 1)->transform().localPosition().x + SPACE;
    slot->transform().SetLocalPosition({x, 0, 0});
  }
  SetBirds();
}

void CountTheBird::SetBirds() {
  auto sequence = tween::Sequence(*this);
  for (int k = 0; k < noOfBirds; ++k) {
    engine::Object* slot = birdsGameObj->GetChild(k);
    engine::Vec3 at = slot->transform().position();
    // The bird starts one unit above the view's top edge. The moves are appended to the sequence,
    // so the birds land in turn, one second each: four birds take four seconds.
    engine::Object* bird = currentBirdTemplate.Instantiate(engine::Vec3{at.x, halfHeight + 1, at.z});
    if (!bird) continue;
    instantiatedBirds.emplace_back(bird);
    bird->SetParent(slot, true);
    // The slot's local y read as a world height, as the birds are placed.
    sequence.Append(tween::MoveY(*this, bird->handle(), slot->transform().localPosition().y + at.y, 1.0f));
  }
  sequence.OnComplete(&CountTheBird::BirdsLanded);
}

void CountTheBird::BirdsLanded() {
  PlayAll(instantiatedBirds, "Bird_Idle");
  SetNumberBubble();
}

void CountTheBird::SetNumberBubble() {
  int slots = birdsGameObj->childCount();
  // Only as many different numbers exist as there are slots. Without this cap the loop below would
  // search forever when there are more bubbles than slots.
  int wanted = std::min(BubbleCount(), slots);
  while (static_cast<int>(bubbleNumberList.size()) < wanted) {
    int n = engine::Random::Range(1, slots + 1);
    // Repeats are drawn again, so just one bubble is right. With three bubbles, five slots and the
    // answer 4, the draws 4, 2, 5 leave the list 4, 2, 5.
    if (std::find(bubbleNumberList.begin(), bubbleNumberList.end(), n) == bubbleNumberList.end())
      bubbleNumberList.push_back(n);
  }
  // Without the shuffle the right answer would always stand on the first bubble.
  ShuffleHandler::Shuffle(bubbleNumberList);
  for (int i = 0; i < BubbleCount() && i < static_cast<int>(bubbleNumberList.size()); ++i)
    if (auto* label = LabelAt(Bubble(i), CountLabel)) label->text = std::to_string(bubbleNumberList[i]);
  BubbleEntry();
}

void CountTheBird::BubbleEntry() {
  tween::MoveY(*this, numberBubbleGameObj, BUBBLE_ORIGINAL_POS.y, BubbleMove)
      .OnComplete(&CountTheBird::QuestionEntry);
}

void CountTheBird::QuestionEntry() {
  if (quesCanvas) quesCanvas->SetActive(true);
  if (auto* audio = AudioHandler::Instance()) audio->PlaySound(Question);
  // The bubbles open only now that they have risen and the question is being asked; a tap during
  // their entry does nothing.
  ToggleCollider(true);
  if (levelNo == 0 && showTapHand)
    for (int i = 0; i < BubbleCount(); ++i)
      if (LabelText(Bubble(i), CountLabel) == std::to_string(noOfBirds)) {
        // The hand is set a little right of and below the bubble, so the number stays readable: a
        // bubble at (2, -3) puts it at (2.5, -4).
        engine::Vec3 at = Bubble(i)->transform().position();
        TappableHandTut({at.x + 0.5f, at.y - 1, at.z});
      }
}

void CountTheBird::OnClick(engine::Object& bubble) {
  // A press taken before the bubbles closed answers nothing once the level is judged.
  if (!inputOpen()) return;
  selectedObj = bubble.handle();
  if (LabelText(&bubble, CountLabel) == std::to_string(noOfBirds)) {
    KillTweens();
    // Closes the level at once, so a second tap in the second before ResetGame cannot score again.
    ToggleCollider(false);
    if (auto* audio = AudioHandler::Instance()) audio->PlayNumberSound(noOfBirds);
    SpawnStarAt(bubble.transform().position());
    tween::PunchScale(*this, bubble.handle(), {0.2f, 0.2f, 0.2f}, 0.5f, 2, 1.0f);
    // The praise waits until the spoken number has had 0.7 s. The punch lasts 0.5 s and so is over
    // before ResetGame moves the bubbles at 1.0 s.
    Invoke("PlaySound", 0.7f, &CountTheBird::PlaySound);
    Invoke("ResetGame", 1.0f, &CountTheBird::ResetGame);
    return;
  }
  // A wrong tap on another bubble while one still wiggles: the first stands straight and
  // open again before the new wiggle starts.
  if (wrongTweenCounter != 0 && wiggling_ && wiggling_ != selectedObj) {
    tween::KillTweensOf(wiggling_);
    wiggling_->transform().SetLocalEulerAngles({0, 0, 0});
    if (auto* box = wiggling_->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(true);
    // Without this the new bubble would take over the old one's step count and wiggle too briefly.
    wrongTweenCounter = 0;
  }
  wiggling_ = selectedObj;
  ++wrongClickCount;
  // Wrong taps are counted over all bubbles. The first two bring only the sound and the wiggle;
  // the third closes the bubbles and has the birds counted aloud.
  if (wrongClickCount < 3) {
    if (auto* audio = AudioHandler::Instance()) audio->PlayRandomWrongSound();
    PlayWrongAnimation();
    return;
  }
  PlayWrongAnimation();
  ToggleCollider(false);
  if (auto* audio = AudioHandler::Instance()) audio->PlayRandomWrongSound();
  // A full wiggle lasts 6 times 0.05 s plus 0.1 s, that is 0.4 s, so the bubble stands still
  // before the counting begins.
  Invoke("NarrateSequence", 0.7f, &CountTheBird::NarrateSequence);
}

void CountTheBird::PlaySound() {
  if (auto* audio = AudioHandler::Instance()) audio->PlayRandomCorrectSound();
}

// One step of the wiggle, called again by each step's completion. The counter runs from 0 to 5
// with the angle going 7, -7, 7 and so on, and the call after that turns the bubble upright and
// ends the chain.
void CountTheBird::PlayWrongAnimation() {
  engine::Object* bubble = wiggling_.Get();
  if (!bubble) return;
  auto* box = bubble->GetComponent<engine::BoxCollider2D>();
  if (wrongTweenCounter < WiggleSteps) {
    // The wiggling bubble takes no taps, so the same wrong answer is not counted twice in one
    // wiggle.
    if (box) box->SetEnabled(false);
    float z = wrongTweenCounter % 2 == 0 ? WiggleAngle : -WiggleAngle;
    ++wrongTweenCounter;
    tween::Rotate(*this, wiggling_, {0, 0, z}, WiggleStep).OnComplete(&CountTheBird::PlayWrongAnimation);
    return;
  }
  wrongTweenCounter = 0;
  tween::Rotate(*this, wiggling_, {0, 0, 0}, WiggleBack);
  // Only a standing question reopens the bubble: after a right answer, or while the birds
  // are counted aloud, it stays closed with the others.
  if (box && wrongClickCount != 3 && inputOpen()) box->SetEnabled(true);
}

void CountTheBird::NarrateSequence() {
  auto sequence = tween::Sequence(*this);
  for (size_t i = 0; i < instantiatedBirds.size(); ++i) {
    int number = static_cast<int>(i) + 1;
    // The callback runs long after this loop has ended, so it holds its number by value. Each bird
    // is named as its punch begins, and the next waits the 0.75 s until that punch is over.
    sequence.AppendCallback([number] {
      if (auto* audio = AudioHandler::Instance()) audio->PlayNumberSound(number);
    });
    sequence.Append(tween::PunchScale(*this, instantiatedBirds[i], {0.3f, 0.3f, 0.3f}, 0.75f, 1, 1.0f));
  }
  sequence.OnComplete(&CountTheBird::AfterNarration);
}

void CountTheBird::AfterNarration() {
  // The count starts afresh, so two more wrong taps pass before the birds are counted aloud again.
  wrongClickCount = 0;
  ToggleCollider(true);
}

void CountTheBird::ResetGame() {
  if (quesCanvas) quesCanvas->SetActive(false);
  // The bubbles leave first and the birds only after them, as BubblesOut hangs on this move's
  // completion.
  tween::MoveY(*this, numberBubbleGameObj, BUBBLE_EXIT_POS.y, BubbleMove)
      .OnComplete(&CountTheBird::BubblesOut);
}

void CountTheBird::BubblesOut() {
  for (int i = 0; i < BubbleCount(); ++i)
    if (auto* r = Bubble(i)->GetComponent<engine::SpriteRenderer>()) r->color = {1, 1, 1, 1};
  PlayAll(instantiatedBirds, "Bird_Flying");
  auto sequence = tween::Sequence(*this);
  // Joined, not appended: all birds rise together within two seconds, back to the height they came
  // from.
  for (auto& bird : instantiatedBirds) sequence.Join(tween::MoveY(*this, bird, halfHeight + 1, 2.0f));
  sequence.OnComplete(&CountTheBird::BirdsOut);
}

void CountTheBird::BirdsOut() {
  // The birds must be destroyed here, since StartGame only clears the handles and would leave the
  // old birds in their slots.
  for (auto& bird : instantiatedBirds) engine::Destroy(bird.Get());
  instantiatedBirds.clear();
  wrongClickCount = 0;
  if (GameCounter::IsGameComplete(false)) {
    Victory(5.0f);
    return;
  }
  // Raised before StartGame, which picks the bird template by level number. From here on the tap
  // hint no longer appears, as it belongs to level 0.
  ++levelNo;
  StartGame();
}

}  // namespace Zentaly::Games::Counting
