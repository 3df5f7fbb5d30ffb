/*
 * Tells a two-scene story about biting, then runs a picture quiz on what is safe to bite. Start
 * gathers the answer objects and launches StartGame, a coroutine that plays the story with fixed
 * waits and then asks for the pictures. SetObjectsScene3 and OnComplete take turns, one category
 * at a time, until every set is in, and SetScreen then opens a round. `_spritesLoop` counts the
 * loaded categories; `_levelCount` counts finished rounds and also picks each round's picture.
 */
#include "games/lifeskills/sam_biting/game_handler.h"

#include "core/audio/audio_handler.h"
#include "core/game_host/game_loader.h"
#include "core/touch/click_handler.h"
#include "core/tutorial/shuffle_handler.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/tween/tween.h"

namespace Zentaly::Games::SamBiting {

using MainApp::GamePlay::GameLoader;
namespace tween = engine::tween;

namespace {

void SetActive(const engine::Handle<engine::Object>& obj, bool active) {
  if (obj) obj->SetActive(active);
}

// Null in gives null out, so calls can be nested without checks between them.
engine::Object* FirstChild(engine::Object* obj) {
  return obj && obj->childCount() > 0 ? obj->GetChild(0) : nullptr;
}

void Play(const engine::Handle<engine::Animator>& animator, const char* state) {
  if (animator) animator->Play(state);
}

// "fruits_x" gives "fruits"; a name without an underscore comes back whole, as find then returns
// npos.
std::string FirstField(const std::string& name) { return name.substr(0, name.find('_')); }

// The quiz label: the first child of the first child of the quiz scene's first child.
engine::TextMesh* Label(const engine::Handle<engine::Object>& scene3) {
  engine::Object* label = FirstChild(FirstChild(FirstChild(scene3.Get())));
  return label ? label->GetComponent<engine::TextMesh>() : nullptr;
}

}  // namespace

void GameHandler::Start() {
  StoryQuiz::Start();
  // The direct children of items are the answer slots, and their number caps the pictures in a
  // round.
  if (items)
    for (int i = 0; i < items->childCount(); ++i) _allImages.emplace_back(items->GetChild(i));
  SetAllColliderFalse();
  StartRoutine(StartGame());
}

void GameHandler::PlayLine(const char* line) const {
  if (auto* audio = AudioHandler::Instance()) audio->PlaySound(std::string(Lines) + line);
}

const std::string& GameHandler::quizLabel() const {
  // The function returns a reference, so a missing label needs a lasting empty string to refer to.
  static const std::string none;
  auto* text = Label(Scene3);
  return text ? text->text : none;
}

void GameHandler::SetLabel(const std::string& text) const {
  if (auto* label = Label(Scene3)) label->text = text;
}

// The waits add up, since each starts when the one before ends: the first scene takes 41.9 s, the
// second 29 s. They are fixed times, not tied to the end of a sound, so a replaced recording may
// need its wait changed.
engine::Routine GameHandler::StartGame() {
  SetActive(Scene2, false);
  SetActive(Scene3, false);
  SetActive(Scene1, true);
  SetActive(samSitting, true);
  SetActive(girlStand, false);
  SetActive(girlSitting, false);
  PlayLine("sam is playing with his favorite car");
  co_await engine::Wait(5.5f);
  SetActive(girlStand, true);
  PlayLine("tina come into the room");
  co_await engine::Wait(3.0f);
  SetActive(girlStand, false);
  SetActive(girlSitting, true);
  Play(samSittingAnim, "Act_03_Sam");
  co_await engine::Wait(1.0f);
  PlayLine("tina wants to play with sam");
  co_await engine::Wait(4.0f);
  PlayLine("tina asks sam lets play together");
  co_await engine::Wait(4.5f);
  PlayLine("tina asks sam hey sam can i play with the car");
  co_await engine::Wait(7.0f);
  Play(samSittingAnim, "Act_04_Sam");
  Play(girlSittingAnim, "Act_04Girl_Siting_04");
  PlayLine("tina takes the car from sam");
  co_await engine::Wait(6.5f);
  PlayLine("sam bites tina");
  co_await engine::Wait(3.0f);
  PlayLine("tina is is pain tina leaves the room");
  co_await engine::Wait(0.4f);
  SetActive(girlSitting, false);
  SetActive(girlStand, true);
  // She turns her back on Sam and walks out.
  if (engine::Object* look = FirstChild(FirstChild(girlStand.Get()))) {
    engine::Vec3 euler = look->transform().localEulerAngles();
    look->transform().SetLocalEulerAngles({euler.x, euler.y + 180.0f, euler.z});
  }
  Play(girlStandAnim, "Girl_walk_back");
  co_await engine::Wait(7.0f);
  SetActive(Scene1, false);
  SetActive(Scene2, true);
  SetActive(samBalloon, true);
  SetActive(mom, false);
  PlayLine("one day sam is playing with his balloon");
  co_await engine::Wait(5.0f);
  PlayLine("he bites it");
  co_await engine::Wait(2.0f);
  PlayLine("the balloon bursts");
  co_await engine::Wait(2.5f);
  PlayLine("sam starts crying");
  co_await engine::Wait(3.0f);
  SetActive(mom, true);
  // Copied into the callback, which therefore needs nothing from this object; Play skips a handle
  // that has become empty.
  engine::Handle<engine::Animator> balloon = samBalloonAnim;
  // She walks for 2 s and the routine resumes after 3 s, so Act_07 starts a second before the next
  // line.
  tween::MoveX(*this, mom, MomX, 2.0f).OnComplete([balloon] { Play(balloon, "Act_07"); });
  PlayLine("mom comes into the room");
  co_await engine::Wait(3.0f);
  PlayLine("biting things can hurt you too says mom");
  co_await engine::Wait(4.5f);
  PlayLine("sam remembers biting tina, he understands that tina was hurt too");
  co_await engine::Wait(9.0f);
  SetActive(Scene2, false);
  SetActive(Scene3, true);
  // Only starts the loading; the first round begins once the last set has arrived.
  SetObjectsScene3();
}

void GameHandler::SetObjectsScene3() {
  auto& provider = CommonData::DataProvider::GetInstance();
  // The index must be inside categoryList: the first call uses 0, and OnComplete checks before
  // calling again.
  std::vector<std::string> names =
      provider.GetImageNamesByCategory(3, categoryList[_spritesLoop], false, false);
  // A load that fails entirely would leave the child before an empty quiz.
  provider.onLoadFailed = BindFn([this](const std::string&) { Leave("a picture set failed to load"); });
  provider.GetImagesByName(names, 3, 1, Bind(&GameHandler::OnComplete), "");
}

void GameHandler::OnComplete(CommonData::SpriteSets sets) {
  // A late delivery once both sets are in changes nothing.
  if (left() || _spritesLoop >= static_cast<int>(categoryList.size())) return;
  _gameImageSets = std::move(sets);
  std::vector<CommonData::SpriteRef> set =
      _gameImageSets.empty() ? std::vector<CommonData::SpriteRef>{} : _gameImageSets[0];
  // Empty sets stop here, so SetScreen can take a remainder by the set's size without dividing by
  // zero.
  if (set.empty()) return Leave("no picture of " + categoryList[_spritesLoop] + " arrived");
  _localGameImageSets.push_back(std::move(set));
  ShuffleHandler::Shuffle(_localGameImageSets);
  // Moves on only after the set is stored. With two categories, 0 becomes 1 and requests the
  // second; 1 becomes 2 and starts the quiz.
  ++_spritesLoop;
  if (_spritesLoop < static_cast<int>(categoryList.size())) return SetObjectsScene3();
  StartRoutine(SetScreen());
}

void GameHandler::Leave(const std::string& why) {
  engine::log::Error("Safe to bite: " + why + "; leaving the game");
  // Without a host only the log entry is made.
  if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
}

engine::Routine GameHandler::SetScreen() {
  if (_levelCount > 0) co_await engine::Wait(1.0f);
  PlayLine("select what is safe to bite");
  // Reorders the list of handles, not the objects on screen, so a category can land on a different
  // object each round.
  ShuffleHandler::Shuffle(_allImages);
  SetLabel(QuizText);
  for (size_t i = 0; i < _allImages.size() && i < _localGameImageSets.size(); ++i) {
    const auto& set = _localGameImageSets[i];
    // A set shorter than the levels (names the catalogue lacks are skipped) goes round again.
    const auto& picture = set[_levelCount % set.size()];
    if (auto* r = _allImages[i]->GetComponent<engine::SpriteRenderer>()) {
      r->sprite = picture;
      r->color = engine::Color::White();
    }
    tween::MoveY(*this, _allImages[i], AnswerY, 1.0f);
  }
  // The slide takes 1 s and the colliders open after 3 s, so no answer is open while it moves.
  co_await engine::Wait(3.0f);
  SetAllColliderTrue();
  for (const auto& answer : _allImages)
    if (auto* click = answer->GetComponent<ClickHandler>())
      click->SetAction(Bind(&GameHandler::CheckIfCorrectAnswerClicked));
}

void GameHandler::CheckIfCorrectAnswerClicked(engine::Object& answer) {
  if (left()) return;
  auto* r = answer.GetComponent<engine::SpriteRenderer>();
  // An answer without a renderer or sprite gets an empty name and counts as wrong.
  const std::string name = r && r->sprite ? r->sprite->name : std::string();
  if (FirstField(name) == "fruits") {
    SetLabel(" ");
    if (auto* audio = AudioHandler::Instance()) audio->PlayObjSoundFromImageName(name);
    RightAnswer(answer.handle(), _allImages);
    return;
  }
  // A wrong choice leaves the label and the level as they are, so the same round goes on.
  WrongAnswer(answer.handle());
}

void GameHandler::OnChoicesDropped() {
  // Counted before the comparison: with three levels, 1 and 2 start another round and 3 brings the
  // victory.
  ++_levelCount;
  if (_levelCount < _gameLevels) {
    StartRoutine(SetScreen());
    return;
  }
  Victory();
}

}  // namespace Zentaly::Games::SamBiting
