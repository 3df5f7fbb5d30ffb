/*
 * Runs the scene games: a question is shown and spoken, and the player taps the part of the
 * picture that answers it. Start picks the scene from the game's name, collects its children as
 * targets and shuffles their indices; GameCounter then walks through that list. One index stands
 * for both a question and its target, so the order of the texts and of the scene's children must
 * agree. Taps are held back by isClicked and by the targets' colliders, which close on a tap and
 * open again when the next text has faded in or a wrong part has regained its colour.
 */
#include "games/questions/picture_comprehension/picture_comprehension.h"

#include <algorithm>

#include "core/audio/audio_handler.h"
#include "core/game_host/game_loader.h"
#include "core/touch/drag_drop_handler.h"
#include "core/tutorial/shuffle_handler.h"
#include "engine/physics/collider2d.h"
#include "engine/render/tweens.h"

namespace Zentaly::Games::Questions {

using MainApp::GamePlay::GameLoader;
namespace tween = engine::tween;

namespace {

engine::SpriteRenderer* RendererOf(const engine::Object* obj) {
  return obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
}

// The sprite sits two levels below the hand object. A missing level gives null, so callers test
// the result before they use it.
engine::SpriteRenderer* HandSprite(const engine::Object* hand) {
  const engine::Object* inner = hand && hand->childCount() > 0 ? hand->GetChild(0) : nullptr;
  return inner && inner->childCount() > 0 ? RendererOf(inner->GetChild(0)) : nullptr;
}

// May be null when there is no audio handler, which is why callers check it before playing.
AudioHandler* Audio() { return AudioHandler::Instance(); }

}  // namespace

// The outer index is the scene number from SceneOf, the inner one the position of the answering
// child in that scene. Moving a line without moving the child makes another object the answer.
// Text and clip are kept apart because they can differ: "wearing cap?" is spoken from "wearing a
// cap".
const std::vector<std::vector<PictureComprehension::Question>>& PictureComprehension::Scenes() {
  static const std::vector<std::vector<Question>> scenes = {
      {
          {"Who is sitting on the bench?", "who is sitting on the bench"},
          {"Who is wearing a red dress?", "who is wearing a red dress"},
          {"Who is wearing a pink dress?", "who is wearing a pink dress"},
          {"Where is the pond?", "where is the pond"},
          {"Where is the ball?", "where is the ball"},
          {"Where is the brown bench?", "where is the brown bench"},
          {"Where is the pink slide?", "where is the pink slide"},
          {"Where is the tube slide?", "where is the tube slide"},
          {"Find the merry go round.", "find the merry go round"},
          {"Where are the swings?", "where are the swings"},
          {"Find the tree which is beside the swing.", "find the tree which is beside the swing"},
          {"Find the tree which is beside the slide.", "find the tree which is beside the slide"},
          {"Where is the spring ride?", "where is the spring ride"},
      },
      {
          {"Which shovel is not blue in color?", "which shovel is not blue in color"},
          {"Which shovel is not green in color?", "which shovel is not green in color"},
          {"Which chair is not green in color?", "which chair is not green in color"},
          {"Which chair is not pink in color?", "which chair is not pink in color"},
          {"Which boat is not on the land?", "which boat is not on the land"},
          {"Which umbrella is not yellow in color?", "which umbrella is not yellow in color"},
          {"Which umbrella is not orange in color?", "which umbrella is not orange in color"},
          {"Which seashell is not green in color?", "which seashell is not green in color"},
          {"Which seashell is not purple in color?", "which seashell is not purple in color"},
          {"Which ball is not in the water?", "which ball is not in the water"},
          {"Which boy is not wearing cap?", "which boy is not wearing a cap"},
          {"Which girl is not wearing a pink cap?", "which girl is not wearing a pink cap"},
          {"Which girl is not wearing a red cap?", "which girl is not wearing a red cap"},
      },
      {
          {"Where is the boy with pitchfork?", "where is the boy with the pitchfork"},
          {"Where is the girl with a shovel?", "where is the girl with the shovel"},
          {"Where is the barn?", "where is the barn"},
          {"Where is the cow?", "where is the cow"},
          {"Where is the buffalo?", "where is the buffalo"},
          {"Where is the pig?", "where is the pig"},
          {"Where are sheep?", "where are sheep"},
          {"Where is the goat?", "where is the goat"},
          {"Where are all the chickens?", "where are all the chickens"},
          {"Where is duck in the lake?", "where is the duck in the lake"},
          {"Where is the swan in the lake?", "where is the swan in the lake"},
          {"Where is the sun?", "where is the sun"},
          {"Where are the clouds?", "where are the clouds"},
      },
      {
          {"Which present is not big?", "which present is not big"},
          {"Which present is not small?", "which present is not small"},
          {"Which girl is not wearing a blue cap?", "which girl is not wearing a blue cap"},
          {"Which girl is not wearing a green cap?", "which girl is not wearing a green cap"},
          {"Find the boy who is not wearing a green T-shirt?", "find the boy who is not wearing a green tshirt"},
          {"Find the boy who is not wearing a blue T-shirt?", "find the boy who is not wearing a blue tshirt"},
          {"Which balloons are not yellow and purple?", "which balloons are not yellow and purple"},
          {"Which balloons are not red and pink?", "which balloons are not red and pink"},
      },
  };
  return scenes;
}

// Yields 0 to 3 for any name, which keeps the unchecked lookups Scenes()[GAME_TYPE] within the
// four scenes.
int PictureComprehension::SceneOf(const std::string& gameName) {
  if (gameName == "Picture_Comprehension") return 0;
  if (gameName == "Picture_Comprehension2") return 2;
  if (gameName == "Picture_Negation2") return 3;
  return 1;  // "Picture_Negation", and any other name
}

void PictureComprehension::Start() {
  // Without a loader the name is empty, and SceneOf then falls through to scene 1.
  GAME_TYPE = SceneOf(GameLoader::Instance() ? GameLoader::Instance()->GameName() : std::string());
  if (engine::Object* hand = TutorialHand.Get()) {
    hand->transform().SetLocalScale({HandScale, HandScale, HandScale});
    if (auto* r = HandSprite(hand)) {
      r->color = {1, 1, 1, 0};
      r->SetSortingOrder(100);
    }
  }
  if (BG && GAME_TYPE < static_cast<int>(AllBG.size())) BG->sprite = AllBG[GAME_TYPE];
  // Tray and extra background hold one child per scene in the same order; just the child with the
  // scene's number stays active.
  for (engine::Object* parent : {displayTray.Get(), BGExtra.Get()})
    if (parent)
      for (int i = 0; i < parent->childCount(); ++i) parent->GetChild(i)->SetActive(i == GAME_TYPE);
  if (engine::Object* tray = displayTray.Get(); tray && GAME_TYPE < tray->childCount()) {
    engine::Object* scene = tray->GetChild(GAME_TYPE);
    for (int i = 0; i < scene->childCount(); ++i) {
      engine::Object& target = *scene->GetChild(i);
      // Every child goes into the list, even one without a touch handler, because skipping one
      // would shift the later indices away from their questions.
      ClickTargetArray.emplace_back(&target);
      if (auto* touch = target.GetComponent<DragDropHandler>()) {
        // A tap arrives through OnClick, a finger that moves or rests through the drag events.
        // Both lead to ObjectClicked, and the begin and complete events keep onePress_ informed
        // about the press.
        touch->OnClick.Add(*this, &PictureComprehension::ObjectClicked);
        touch->OnDrag.Add(*this, &PictureComprehension::ObjectClicked2);
        touch->OnBeginDrag.Add(*this, &PictureComprehension::ObjectPressed);
        touch->OnCompleteDrag.Add(*this, &PictureComprehension::ObjectReleased);
      }
    }
  }
  // A scene with fewer targets than questions asks only the questions it can show.
  const int n = std::min(static_cast<int>(Scenes()[GAME_TYPE].size()), static_cast<int>(ClickTargetArray.size()));
  // Shuffling a list of distinct indices gives a random order in which no question comes twice.
  // Scene 0 has 13 entries, of which a game uses the first 8.
  for (int i = 0; i < n; ++i) AllObjects.push_back(i);
  ShuffleHandler::Shuffle(AllObjects);
  InitializeGame();
}

// Null once GameCounter has run past AllObjects, which also covers a scene that has no targets at
// all.
engine::Object* PictureComprehension::answer() const {
  if (GameCounter >= static_cast<int>(AllObjects.size())) return nullptr;
  int i = AllObjects[GameCounter];
  return i < static_cast<int>(ClickTargetArray.size()) ? ClickTargetArray[i].Get() : nullptr;
}

// Starts one question, both the first and the later ones. The text begins invisible and the
// colliders stay off for the second it takes to fade in; TextIn then opens the targets. The spoken
// question is scheduled for the same moment, one second after this call.
void PictureComprehension::InitializeGame() {
  isClicked = false;
  if (!answer()) return;
  question_ = Scenes()[GAME_TYPE][AllObjects[GameCounter]].text;
  if (auto* label = textField.Get()) {
    label->text = question_;
    label->color.a = 0;
    tween::PunchScale(*this, engine::Handle<engine::Object>(&label->object()), {0.5f, 0.5f, 0.5f}, TextPunchSeconds,
                      2, 1);
    SetColliders(false);
    tween::Fade(*this, textField, 1.0f, TextFadeSeconds).OnComplete(&PictureComprehension::TextIn);
  }
  Invoke("PlayInstruction", InstructionDelay, &PictureComprehension::PlayInstruction);
}

void PictureComprehension::TextIn() {
  isClicked = false;
  SetColliders(true);
}

void PictureComprehension::PlayInstruction() {
  engine::Object* target = answer();
  if (!target) return;
  // The counter is 0 for the first question alone, and a wrong answer does not call this method
  // again, so the hand appears at most once in a game.
  if (GameCounter == 0)
    if (engine::Object* hand = TutorialHand.Get()) {
      if (auto* r = HandSprite(hand)) r->color = {1, 1, 1, 1};
      hand->transform().SetPosition(target->transform().position());
      hand->SetActive(true);
      // The hand was just made opaque, so the first fade must go to 0; IsAlpha = false makes Blink
      // choose that direction.
      IsAlpha = false;
      Blink();
    }
  if (AudioHandler* audio = Audio())
    audio->PlaySound(std::string(AudioHandler::InstructionSoundPath) + Scenes()[GAME_TYPE][AllObjects[GameCounter]].clip +
                     "_Nubo");
}

void PictureComprehension::Blink() {
  bool wasAlpha = IsAlpha;
  IsAlpha = !IsAlpha;
  handTween = tween::Fade(*this, engine::Handle<engine::SpriteRenderer>(HandSprite(TutorialHand.Get())),
                          wasAlpha ? 1.0f : 0.0f, HandBlinkSeconds)
                  .OnComplete(&PictureComprehension::Blink);
}

// Without a tween id the hint has not started or is already gone, and nothing happens. Clearing
// handTween afterwards makes repeated calls harmless.
void PictureComprehension::killHint() {
  if (!handTween.id()) return;
  handTween.Kill();
  handTween = {};
  if (engine::Object* hand = TutorialHand.Get()) hand->SetActive(false);
}

bool PictureComprehension::handShown() const {
  engine::Object* hand = TutorialHand.Get();
  return hand && hand->activeSelf() && handTween.IsActive();
}

// Switches all targets together; a handle that is empty or a target without a collider is passed
// over.
void PictureComprehension::SetColliders(bool on) {
  for (auto& t : ClickTargetArray)
    if (auto* c = t ? t->GetComponent<engine::Collider2D>() : nullptr) c->SetEnabled(on);
}

// The first target's collider speaks for all of them, since SetColliders changes them as a group.
// isClicked is asked as well, because it marks an answer that is still being dealt with.
bool PictureComprehension::Open() const {
  if (isClicked || ClickTargetArray.empty()) return false;
  auto* c = ClickTargetArray[0]->GetComponent<engine::Collider2D>();
  return c && c->enabled();
}

void PictureComprehension::ObjectPressed(engine::Object& target, engine::Vec3) { onePress_.Pressed(target); }

void PictureComprehension::ObjectReleased(engine::Object& target, engine::Vec3) { onePress_.Released(target); }

// Drag events can keep coming while one finger is down. FirstFrame lets the press count once, so a
// finger held into the next question does not answer that one too.
void PictureComprehension::ObjectClicked2(engine::Object& target, engine::Vec3) {
  if (onePress_.FirstFrame(target)) ObjectClicked(target);
}

// The hint goes first, before the test of isClicked, so that even a tap which is otherwise ignored
// ends it. The flag and the colliders are then closed before the answer is judged, and Right or
// Wrong arranges for them to open again.
void PictureComprehension::ObjectClicked(engine::Object& target) {
  killHint();
  if (isClicked) return;
  isClicked = true;
  CurrentClickedObject = engine::Handle<engine::Object>(&target);
  SetColliders(false);
  auto it = std::find_if(ClickTargetArray.begin(), ClickTargetArray.end(),
                         [&](const auto& h) { return h.Get() == &target; });
  // A target that is not in the list gives an index equal to the list's size. No entry of
  // AllObjects is that large, so such a tap counts as wrong.
  int index = static_cast<int>(it - ClickTargetArray.begin());
  if (GameCounter < static_cast<int>(AllObjects.size()) && index == AllObjects[GameCounter])
    Right(target);
  else
    Wrong(target);
}

// Pops the target, moves the counter on and schedules what follows. After a tap the text starts to
// fade at 1.0 s and is gone at 2.0, the next question starts at 2.5, and the targets open at 3.5.
// Until then isClicked or the disabled colliders hold back further answers.
void PictureComprehension::Right(engine::Object& target) {
  matchedTarget = engine::Handle<engine::Object>(&target);
  engine::Vec3 p = target.transform().position();
  starAnim.Instantiate(engine::Vec3{p.x, p.y, 0});
  // The present scale is kept so that the second tween returns to exactly this size after the
  // growth to 1.1 times.
  engine::Vec3 scale = target.transform().localScale();
  tween::Sequence(*this)
      .Append(tween::Scale(*this, matchedTarget, scale * RightScale, RightScaleSeconds))
      .Append(tween::Scale(*this, matchedTarget, scale, RightScaleSeconds));
  ++GameCounter;
  // The game ends after 8 answers, or sooner if the scene has fewer questions. With 13 indices the
  // total is 8: a counter of 7 leads to another question, 8 to the victory.
  const int total = std::min(Questions, static_cast<int>(AllObjects.size()));
  if (GameCounter < total) {
    if (AudioHandler* audio = Audio()) audio->PlayRandomCorrectSound();
    Invoke("alphaTextZero", TextOutDelay, &PictureComprehension::alphaTextZero);
    Invoke("InitializeGame", NextQuestionDelay, &PictureComprehension::InitializeGame);
    return;
  }
  if (AudioHandler* audio = Audio()) audio->PlayRandomCompletionSound();
  if (GameLoader* host = GameLoader::Instance()) host->PlayVictoryConfetti();
  Invoke("endGame", EndDelay, &PictureComprehension::endGame);
}

// Darkens the target and its child sprites for one second and brings them back in the next. The
// counter and the text are left alone, so the same question stays open for another try and is not
// spoken again.
void PictureComprehension::Wrong(engine::Object& target) {
  if (AudioHandler* audio = Audio()) audio->PlayRandomWrongSound();
  auto own = engine::Handle<engine::SpriteRenderer>(RendererOf(&target));
  for (auto* r : target.GetComponentsInChildren<engine::SpriteRenderer>()) {
    // The target's own renderer is left out here because the last sequence handles it; otherwise
    // two tweens would work on the same colour.
    if (r == own.Get()) continue;
    auto child = engine::Handle<engine::SpriteRenderer>(r);
    tween::Sequence(*this)
        .Append(tween::Color(*this, child, engine::Color::Black(), WrongSeconds))
        .Append(tween::Color(*this, child, engine::Color::White(), WrongSeconds));
  }
  tween::Sequence(*this)
      .Append(tween::Color(*this, own, engine::Color::Black(), WrongSeconds))
      .Append(tween::Color(*this, own, engine::Color::White(), WrongSeconds))
      .AppendCallback([this] {
        isClicked = false;
        SetColliders(true);
      });
}

void PictureComprehension::alphaTextZero() {
  if (textField) tween::Fade(*this, textField, 0.0f, TextFadeSeconds);
}

void PictureComprehension::endGame() {
  // Leaves through the same host call that serves the back button, 5 seconds after the last right
  // answer, which gives the confetti and the closing sound time to play.
  if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
}

}  // namespace Zentaly::Games::Questions
