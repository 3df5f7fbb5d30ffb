/*
 * Runs the picture-question games as a chain of delayed calls and tween callbacks: the base class
 * drives the flow, the two subclasses supply mode, pool, pictures and spoken question. Start sets
 * up once; then initializeGame, ImagesVisible and ActivateCollider open a level, and ObjectClicked
 * hands the tap to RightAnswer or WrongAnswer. A right answer leads through scaling and fading to
 * SwitchActivity, which loops or ends; a wrong one reopens the same level without that option.
 * ActivityCounter, isClicked and CurrentOptionsArray are the state these steps share.
 */
#include "games/questions/wh_questions/wh_who.h"

#include <algorithm>
#include <cctype>

#include "core/audio/audio_handler.h"
#include "core/game_host/game_loader.h"
#include "core/touch/drag_drop_handler.h"
#include "core/tutorial/shuffle_handler.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tweens.h"

namespace Zentaly::Games::Questions {

using MainApp::GamePlay::GameLoader;
namespace tween = engine::tween;

namespace {

engine::SpriteRenderer* RendererOf(const engine::Object* obj) {
  return obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
}

engine::Handle<engine::SpriteRenderer> RendererHandle(const engine::Object* obj) {
  return engine::Handle<engine::SpriteRenderer>(RendererOf(obj));
}

engine::SpriteRenderer* HandSprite(const engine::Object* hand) {
  const engine::Object* inner = hand && hand->childCount() > 0 ? hand->GetChild(0) : nullptr;
  return inner && inner->childCount() > 0 ? RendererOf(inner->GetChild(0)) : nullptr;
}

std::string Lower(std::string s) {
  // std::tolower is defined only for unsigned char values and EOF, so a negative char has to be
  // converted first.
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Keeps empty fields: n underscores give n + 1 entries, so "a__b" gives "a", "", "b", and an empty
// string gives one empty entry.
std::vector<std::string> Split(const std::string& s) {
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t end; (end = s.find('_', start)) != std::string::npos; start = end + 1)
    out.push_back(s.substr(start, end - start));
  out.push_back(s.substr(start));
  return out;
}

// The member pointer picks the column. Split undoes the joining, so entry i belongs to row i as
// long as every text is non-empty and free of underscores.
std::string Join(const std::vector<WhRow>& rows, const char* WhRow::*field) {
  std::string out;
  for (const WhRow& r : rows) out += (out.empty() ? "" : "_") + std::string(r.*field);
  return out;
}

void Play(const std::string& key) {
  if (AudioHandler* audio = AudioHandler::Instance()) audio->PlaySound(key);
}

void PlayWord(const std::string& word) {
  if (AudioHandler* audio = AudioHandler::Instance()) audio->PlayObjSound(Lower(word));
}

}  // namespace

// ---------------------------------------------------------------- the shared flow

void WhQuestionGame::Start() {
  if (engine::Object* hand = TutorialHand.Get()) {
    hand->transform().SetLocalScale({HandScale, HandScale, HandScale});
    if (auto* r = HandSprite(hand)) {
      r->color = {1, 1, 1, 0};
      r->SetSortingOrder(100);
    }
  }
  if (auto* label = textField.Get()) label->object().SetActive(false);
  // The order matters: BuildPool, called from ActivateLevel, can size the pool from the tables
  // ChooseMode fills, and initializeGame needs the options and positions ActivateLevel collects.
  ChooseMode(GameLoader::Instance() ? GameLoader::Instance()->GameName() : std::string());
  ActivateLevel();
  initializeGame();
}

void WhQuestionGame::SetStates(std::vector<std::string> right, std::vector<std::string> wrong,
                               std::string victory, const std::string& idle) {
  rightAnims = std::move(right);
  wrongAnims = std::move(wrong);
  victoryAnim_ = std::move(victory);
  if (!idle.empty())
    if (auto* a = PlayerCharacter.Get()) a->Play(idle);
}

engine::Object* WhQuestionGame::Option(int i) const {
  return i < static_cast<int>(OptionTrayArray.size()) ? OptionTrayArray[i].Get() : nullptr;
}

void WhQuestionGame::ActivateLevel() {
  BuildPool();
  engine::Object* tray = OptionTray.Get();
  if (!tray) return;
  for (int i = 0; i < tray->childCount(); ++i) {
    engine::Object& option = *tray->GetChild(i);
    OptionTrayArray.emplace_back(&option);
    StoreOptionPos.push_back(option.transform().position());
    if (auto* touch = option.GetComponent<DragDropHandler>()) {
      touch->OnClick.Add(*this, &WhQuestionGame::ObjectClicked);
      touch->OnDrag.Add(*this, &WhQuestionGame::ObjectClicked2);
      touch->OnBeginDrag.Add(*this, &WhQuestionGame::ObjectPressed);
      touch->OnCompleteDrag.Add(*this, &WhQuestionGame::ObjectReleased);
    }
  }
}

void WhQuestionGame::initializeGame() {
  // Only the positions are shuffled; the options keep their order and names. With slots A, B, C
  // shuffled to C, A, B, child 0 moves to C but keeps its name, which is what ObjectClicked tests.
  ShuffleHandler::Shuffle(StoreOptionPos);
  for (size_t i = 0; i < OptionTrayArray.size() && i < StoreOptionPos.size(); ++i)
    OptionTrayArray[i]->transform().SetPosition(StoreOptionPos[i]);
  isClicked = false;
  ShowLevel();
  for (auto& option : OptionTrayArray)
    if (auto* r = RendererOf(option.Get())) r->color = {1, 1, 1, 0};
  // Brings back options that wrong answers removed in the previous level. It must precede
  // SetColliders, which works on this list alone.
  CurrentOptionsArray = OptionTrayArray;
  SetColliders(false);
  if (auto* label = textField.Get()) label->text = question_;
  // The first level waits 1.25 s here and another 1.25 s in ImagesVisible, so its options open
  // after 2.5 s; later levels open after 1.25 s.
  if (ActivityCounter == 0)
    Invoke("ImagesVisible", FirstLevelDelay, &WhQuestionGame::ImagesVisible);
  else
    ImagesVisible();
}

void WhQuestionGame::ImagesVisible() {
  if (auto* label = textField.Get()) {
    label->object().SetActive(true);
    label->color = {0, 0, 0, 0};
    tween::Fade(*this, textField, 1.0f, FadeSeconds);
  }
  for (auto& option : OptionTrayArray) tween::Fade(*this, RendererHandle(option.Get()), 1.0f, FadeSeconds);
  PlayInstruction();
  // The colliders come on 0.25 s after the one-second fade ends, so a half-visible option takes no
  // tap.
  Invoke("ActivateCollider", ColliderDelay, &WhQuestionGame::ActivateCollider);
  Invoke("ShowTapHand", HandDelay, &WhQuestionGame::ShowTapHand);
}

// Opens both locks together: the flag set by ObjectClicked and the colliders. Options erased by
// WrongAnswer are no longer in the list and stay disabled.
void WhQuestionGame::ActivateCollider() {
  isClicked = false;
  SetColliders(true);
}

void WhQuestionGame::SetColliders(bool on) {
  for (auto& option : CurrentOptionsArray)
    if (auto* c = option ? option->GetComponent<engine::Collider2D>() : nullptr) c->SetEnabled(on);
}

bool WhQuestionGame::Tappable(const engine::Object& option) const {
  auto* c = option.GetComponent<engine::Collider2D>();
  return c && c->enabled() && !isClicked;
}

bool WhQuestionGame::handShown() const {
  engine::Object* hand = TutorialHand.Get();
  return hand && hand->activeSelf() && handTween.IsActive();
}

// ---------------------------------------------------------------- the tap hand

void WhQuestionGame::ShowTapHand() {
  if (ActivityCounter == 0) setTapHandPosition();
}

void WhQuestionGame::setTapHandPosition() {
  engine::Object* hand = TutorialHand.Get();
  if (!hand) return;
  // Without an option named "Right" the hand goes to the origin. Otherwise it stands 2 units
  // below: an answer at y = 1 puts it at y = -1.
  engine::Vec3 at{0, 0, 0};
  for (auto& option : OptionTrayArray)
    if (option && option->name() == "Right") {
      engine::Vec3 p = option->transform().position();
      at = {p.x, p.y - HandOffset, p.z};
      break;
    }
  hand->transform().SetPosition(at);
  if (auto* r = HandSprite(hand)) r->color = {1, 1, 1, 1};
  hand->SetActive(true);
  TappableHandTut();
}

// Each finished fade calls this again with the target reversed. IsAlpha starts false, so the first
// fade goes to 0 and the next to 1, a full blink every 0.5 s. The loop has no end of its own;
// storing each new tween in handTween lets killTweens stop the current one.
void WhQuestionGame::TappableHandTut() {
  bool wasAlpha = IsAlpha;
  IsAlpha = !IsAlpha;
  handTween = tween::Fade(*this, engine::Handle<engine::SpriteRenderer>(HandSprite(TutorialHand.Get())),
                          wasAlpha ? 1.0f : 0.0f, HandBlinkSeconds)
                  .OnComplete(&WhQuestionGame::TappableHandTut);
}

// Returns early when no blink was started or it is already cleared. Only RightAnswer calls this,
// so the hand keeps blinking after a wrong tap.
void WhQuestionGame::killTweens() {
  if (!handTween.id()) return;
  handTween.Kill();
  handTween = {};
  if (engine::Object* hand = TutorialHand.Get()) hand->SetActive(false);
}

// ---------------------------------------------------------------- answers

void WhQuestionGame::ObjectPressed(engine::Object& option, engine::Vec3) { onePress_.Pressed(option); }

void WhQuestionGame::ObjectReleased(engine::Object& option, engine::Vec3) { onePress_.Released(option); }

void WhQuestionGame::ObjectClicked2(engine::Object& option, engine::Vec3) {
  if (onePress_.FirstFrame(option)) ObjectClicked(option);
}

void WhQuestionGame::ObjectClicked(engine::Object& option) {
  if (isClicked) return;
  // Set before the branch, so further taps and drag events are dropped until ActivateCollider or
  // initializeGame clears it. The handle is kept because ObjectScaleBack runs as a tween callback
  // without arguments.
  isClicked = true;
  CurrentClickedObject = engine::Handle<engine::Object>(&option);
  SetColliders(false);
  if (option.name() == "Right")
    RightAnswer(option);
  else
    WrongAnswer(option);
}

void WhQuestionGame::PlayRandom(const std::vector<std::string>& states) {
  // An empty list has no valid index to draw, so it must return before Range is asked for one.
  if (states.empty()) return;
  if (auto* a = PlayerCharacter.Get())
    a->Play(states[engine::Random::Range(0, static_cast<int>(states.size()))]);
}

void WhQuestionGame::RightAnswer(engine::Object& option) {
  killTweens();
  engine::Vec3 p = option.transform().position();
  starAnim.Instantiate(engine::Vec3{p.x, p.y, 0});
  PlayRandom(rightAnims);
  // Counted before the animations, so the counter already holds the next level's zero-based index
  // when that level is built. The next level starts 2.1 s later: 0.2 up, 0.2 back, 0.75 wait, 0.75
  // fade, 0.2 pause.
  ++ActivityCounter;
  PlayWord(SoundToPlay);
  auto handle = engine::Handle<engine::Object>(&option);
  tween::Scale(*this, handle, option.transform().localScale() * RightScale, RightScaleSeconds)
      .OnComplete(&WhQuestionGame::ObjectScaleBack);
}

void WhQuestionGame::ObjectScaleBack() {
  engine::Object* option = CurrentClickedObject.Get();
  if (!option) return;
  // Dividing by the same factor restores the size: 1.0 grew to 1.1 and returns to 1.0.
  tween::Scale(*this, CurrentClickedObject, option->transform().localScale() / RightScale, RightScaleSeconds)
      .OnComplete(&WhQuestionGame::addDelay);
}

void WhQuestionGame::addDelay() { Invoke("SetAlphaToMin", RightWait, &WhQuestionGame::SetAlphaToMin); }

void WhQuestionGame::WrongAnswer(engine::Object& option) {
  // ObjectClicked has already disabled every remaining collider, so once erased this option stays
  // off when ActivateCollider turns on the rest.
  std::erase_if(CurrentOptionsArray, [&](const auto& h) { return h.Get() == &option; });
  PlayRandom(wrongAnims);
  if (AudioHandler* audio = AudioHandler::Instance()) audio->PlayRandomWrongSound();
  auto handle = engine::Handle<engine::Object>(&option);
  tween::Fade(*this, RendererHandle(&option), HalfAlpha, PunchSeconds);
  // Both delays count from the end of the 0.75 s punch. With the base values the question repeats
  // 1.75 s after the tap and the options reopen after 3.75 s; the emotion game's overrides make
  // that 1.25 s and 3.25 s.
  tween::PunchPosition(*this, handle, {0.2f, 0, 0}, PunchSeconds, 10, 1).OnComplete([this] {
    Invoke("PlayInstruction", WrongInstructionDelay(), [this] { PlayInstruction(); });
    Invoke("ActivateCollider", WrongColliderDelay(), &WhQuestionGame::ActivateCollider);
  });
}

void WhQuestionGame::SetAlphaToMin() {
  for (auto& option : OptionTrayArray)
    tween::Color(*this, RendererHandle(option.Get()), {1, 1, 1, 0}, FadeOutSeconds);
  if (textField) tween::Fade(*this, textField, 0.0f, FadeOutSeconds);
  Invoke("SwitchActivity", FadeOutSeconds, &WhQuestionGame::SwitchActivity);
}

void WhQuestionGame::SwitchActivity() {
  SetColliders(false);
  // The counter includes the answer just given: after five right answers 5 <= 5 starts the sixth
  // level, after six the test fails and the victory follows.
  if (ActivityCounter <= Levels - 1) {
    Invoke("initializeGame", NextLevelDelay, &WhQuestionGame::initializeGame);
    return;
  }
  if (auto* a = PlayerCharacter.Get(); a && !victoryAnim_.empty()) a->Play(victoryAnim_);
  if (AudioHandler* audio = AudioHandler::Instance()) audio->PlayRandomCompletionSound();
  if (GameLoader* host = GameLoader::Instance()) host->PlayVictoryConfetti();
  Invoke("endGame", EndDelay, &WhQuestionGame::endGame);
}

void WhQuestionGame::endGame() {
  if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
}

// ---------------------------------------------------------------- who, what and where

namespace {

struct WhMode {
  const char* gameName;
  const char* idle;
  std::vector<std::string> right, wrong;
  const char* victory;
};

// A row's position is its GAME_TYPE, which also selects the WhModeRows table and the case in
// PlayInstruction, so a change of order here must be matched in both.
const std::vector<WhMode>& WhModes() {
  static const std::vector<WhMode> modes = {
      {"WH_Who_Proffesion", "", {"Bird_Right", "Bird_Right2"}, {"Bird_wrong", "Bird_Wrong2"}, "Bird_victory"},
      {"WH_What_School", "cat_idle", {"cat_right", "cat_right2"}, {"cat_wrong", "cat_wrong2"}, "cat_right3"},
      {"WH_What_Home", "Panda_idle", {"Panda_happy"}, {"Panda_sad"}, "Panda_happy"},
      {"WH_What_General", "", {"Bird_Right", "Bird_Right2"}, {"Bird_wrong", "Bird_Wrong2"}, "Bird_victory"},
      {"WH_Where", "Fox_Idle", {"Fox_Happy", "Fox_Right_02"}, {"Fox_Sad", "Fox_Wrong2"}, "Fox_Right_02"},
  };
  return modes;
}

}  // namespace

void WH_Who::ChooseMode(const std::string& gameName) {
  const auto& modes = WhModes();
  // A name that matches no row leaves GAME_TYPE at its current value, 0 by default, and sets no
  // animations; the questions of that type are still loaded.
  for (size_t i = 0; i < modes.size(); ++i)
    if (gameName == modes[i].gameName) {
      GAME_TYPE = static_cast<int>(i);
      SetStates(modes[i].right, modes[i].wrong, modes[i].victory, modes[i].idle);
    }
  const auto& rows = WhModeRows(GAME_TYPE);
  SelectedQuestionCat = Split(Join(rows, &WhRow::question));
  SelectedNameCat = Split(Join(rows, &WhRow::answer));
}

void WH_Who::BuildPool() {
  // The pictures may cover fewer rows than the table, never more.
  int n = static_cast<int>(std::min(AllSprite.size(), SelectedQuestionCat.size()));
  tempNumber.clear();
  for (int i = 0; i < n; ++i) tempNumber.push_back(i);
}

void WH_Who::ShowLevel() {
  // The row shuffled to the front becomes the answer on option 0, the next ones the distractors.
  // From 4, 1, 7, 2 the answer is 4 and only 4 leaves the pool, so 1 and 7 can still be asked
  // later. Three options over six levels need at least 8 rows, since the sixth level starts with 8
  // - 5 = 3; a shorter pool leaves options without a sprite.
  ShuffleHandler::Shuffle(tempNumber);
  for (int i = 0; i < static_cast<int>(OptionTrayArray.size()); ++i)
    if (auto* r = RendererOf(Option(i)))
      r->sprite = i < static_cast<int>(tempNumber.size()) ? AllSprite[tempNumber[i]] : nullptr;
  if (tempNumber.empty()) {
    engine::log::Error("WH questions: no question left for mode " + std::to_string(GAME_TYPE));
    return;
  }
  question_ = SelectedQuestionCat[tempNumber[0]];
  SoundToPlay = SelectedNameCat[tempNumber[0]];
  // Saved because the pool entry is erased next, while PlayInstruction needs the row again after a
  // wrong answer.
  QuestionNumber = tempNumber[0];
  tempNumber.erase(tempNumber.begin());
}

void WH_Who::PlayInstruction() {
  switch (GAME_TYPE) {
    case 0:
      Who_Questions_Sounds::ProfessionSound(QuestionNumber);
      break;
    case 1:
      Who_Questions_Sounds::WhatSchoolSound(QuestionNumber);
      break;
    case 2:
      Who_Questions_Sounds::WhatHomeSound(QuestionNumber);
      break;
    case 3:
      Who_Questions_Sounds::WhatGeneralSound(QuestionNumber);
      break;
    case 4:
      Who_Questions_Sounds::WhereSound(QuestionNumber);
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------- who is ...?

const std::vector<std::string>& WH_Who_Emotions::Emotions() {
  // The position in this list is also the index into each child's sprites, so those lists must
  // keep the same order.
  static const std::vector<std::string> list =
      Split("Angry_Confused_Crying_Excited_Afraid_Happy_Laughing_Sad_Surprised");
  return list;
}

void WH_Who_Emotions::ChooseMode(const std::string& gameName) {
  if (gameName == "WH_Who_Emotion")
    SetStates({"Crocodile_Right", "Crocodile_Right2", "Crocodile_Right3"},
              {"Crocodile_Wrong", "Crocodile_Wrong2"}, "Crocodile_Right3", "Crocodile_Idle");
}

// Prepares one level per emotion in advance, nine in shuffled order. The game plays the first six,
// so no emotion is the answer twice.
void WH_Who_Emotions::BuildPool() {
  const int count = static_cast<int>(Emotions().size());
  tempNumber.clear();
  for (int i = 0; i < count; ++i) tempNumber.push_back(i);
  ShuffleHandler::Shuffle(tempNumber);
  const int options = OptionTray ? OptionTray->childCount() : 3;
  const std::vector<std::shared_ptr<engine::Sprite>>* children[] = {&Boy1Sprites, &Boy2Sprites,
                                                                    &Girl1Sprites};
  for (int k : tempNumber) {
    std::vector<int> chosen{k};
    // Duplicates are drawn again. The limit is the smaller of options and count, because asking
    // for more distinct numbers than exist would never end. With k = 4 and draws 4, 7, 7, 2 the
    // result is 4, 7, 2.
    while (static_cast<int>(chosen.size()) < std::min(options, count)) {
      int e = engine::Random::Range(0, count);
      if (std::find(chosen.begin(), chosen.end(), e) == chosen.end()) chosen.push_back(e);
    }
    const auto& faces = *children[engine::Random::Range(0, 3)];
    std::vector<std::shared_ptr<engine::Sprite>> level;
    for (int e : chosen) level.push_back(e < static_cast<int>(faces.size()) ? faces[e] : nullptr);
    AllSprite.push_back(std::move(level));
  }
}

// Level n reads entry n of both AllSprite and tempNumber, which BuildPool filled in the same
// order. Unlike in WH_Who, nothing is taken out of the pool.
void WH_Who_Emotions::ShowLevel() {
  if (ActivityCounter >= static_cast<int>(AllSprite.size())) return;
  const auto& faces = AllSprite[ActivityCounter];
  for (int i = 0; i < static_cast<int>(OptionTrayArray.size()); ++i)
    if (auto* r = RendererOf(Option(i))) r->sprite = i < static_cast<int>(faces.size()) ? faces[i] : nullptr;
  SoundToPlay = Emotions()[tempNumber[ActivityCounter]];
  question_ = "Who is " + SoundToPlay + "?";
}

void WH_Who_Emotions::PlayInstruction() {
  Play(std::string(AudioHandler::InstructionSoundPath) + "who is_Nubo");
  // The emotion follows a second later as a clip of its own, so one "who is" clip serves them all.
  Invoke("PlayNextSound", NextSoundDelay, &WH_Who_Emotions::PlayNextSound);
}

void WH_Who_Emotions::PlayNextSound() { PlayWord(SoundToPlay); }

}  // namespace Zentaly::Games::Questions
