/*
 * Runs the level flow shared by the size and colour games. Start hides the objects and loads
 * picture lists one by one; OnPicturesReady then schedules StartGame, which brings the objects in
 * and has SetObjects deal the level and start the spoken question. Colliders go on when the
 * question ends. A right answer leads through ExitObjects and ResetGame to the next StartGame or
 * to EndGame. `_objectsPos` and `dimmed_` go by child index, so the children of `objects` must
 * keep their number and order after Start.
 */
#include "games/words/size_adjectives/c47_adjective_game.h"

#include <algorithm>

#include "core/audio/audio_handler.h"
#include "core/game_host/game_counter.h"
#include "core/game_host/game_loader.h"
#include "core/tutorial/shuffle_handler.h"
#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tweens.h"

namespace Zentaly::Games::Adjectives {

using MainApp::GamePlay::GameLoader;
namespace tween = engine::tween;

namespace {

// Takes null, so callers can pass a child that may not exist.
engine::SpriteRenderer* Renderer(const engine::Object* obj) {
  return obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
}

// Gives part `index` of a name split at underscores, counting from 0, or an empty string if there
// are too few parts. For "a_apron_b_red", index 1 gives "apron" and index 3 gives "red".
std::string Field(const std::string& name, int index) {
  size_t from = 0;
  for (int i = 0; i < index; ++i) {
    from = name.find('_', from);
    if (from == std::string::npos) return {};
    ++from;
  }
  // For the last part find returns npos; npos - from is still longer than the rest, so substr
  // stops at the end of the name.
  return name.substr(from, name.find('_', from) - from);
}

AudioHandler* Audio() { return AudioHandler::Instance(); }

}  // namespace

bool C47AdjectiveGame::Touchable(const engine::Object& child) {
  auto* c = child.GetComponent<engine::Collider2D>();
  return child.activeInHierarchy() && c && c->enabled();
}

std::vector<engine::Object*> C47AdjectiveGame::Children() const {
  std::vector<engine::Object*> out;
  for (int i = 0; objects && i < objects->childCount(); ++i) out.push_back(objects->GetChild(i));
  return out;
}

// Compares addresses among the direct children. Callers must check for -1 before they use the
// result on `dimmed_`.
int C47AdjectiveGame::ChildIndex(const engine::Object& child) const {
  auto all = Children();
  auto it = std::find(all.begin(), all.end(), &child);
  return it == all.end() ? -1 : static_cast<int>(it - all.begin());
}

void C47AdjectiveGame::Start() {
  if (tutorialHand) tutorialHand->SetActive(false);
  if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClickHandler.Add(*this, &C47AdjectiveGame::OnBack);
  // A first value only; OnPicturesReady sets the count again once it knows how many levels have
  // pictures.
  GameCounter::Init(GAME_REPETITION);
  // Must come before the loop below, because PrepareChild uses halfHeight. Without a main camera
  // the default of 5 stays.
  if (engine::Camera* cam = engine::Camera::main()) halfHeight = cam->orthographicSize;
  noOfObjects = objects ? objects->childCount() : 0;
  dimmed_.assign(static_cast<size_t>(noOfObjects), false);
  for (engine::Object* child : Children()) {
    // The resting place has to be stored before PrepareChild moves the child away, or EnterObjects
    // would have nowhere to bring it back to.
    _objectsPos.push_back(child->transform().localPosition());
    PrepareChild(*child);
    BindTouch(*child);
  }
  SetColliders(false);
  LoadPictures();
}

// With halfHeight 5 the child goes to y = -11. x and z stay, so it later rises straight into its
// place.
void C47AdjectiveGame::PrepareChild(engine::Object& child) {
  engine::Vec3 p = child.transform().localPosition();
  child.transform().SetLocalPosition({p.x, -6 - halfHeight, p.z});
}

void C47AdjectiveGame::LoadPictures() {
  auto* table = Table();
  if (!table) return;
  // Table() returns a pointer, so this reorders the member's stored lists themselves, and
  // LoadGameSprites reads the new order through Table().
  ShuffleHandler::Shuffle(*table);
  // Keeps spritesLoop inside the table: five levels wanted from three lists become three.
  gameLevels = std::min(gameLevels, static_cast<int>(table->size()));
  localGameImageSets.assign(static_cast<size_t>(gameLevels), {});
  spritesLoop = 0;
  CommonData::DataProvider::GetInstance().onLoadFailed = Bind(&C47AdjectiveGame::OnLoadFailed);
  LoadGameSprites();
}

// Asks for one list at a time, with spritesLoop as the cursor. OnComplete and OnLoadFailed both
// move it on and call this again, so a failed list does not stop the loading.
void C47AdjectiveGame::LoadGameSprites() {
  if (spritesLoop >= gameLevels) {
    OnPicturesReady();
    return;
  }
  auto& names = (*Table())[static_cast<size_t>(spritesLoop)];
  ShuffleHandler::Shuffle(names);
  std::vector<std::string> copy = names;
  CommonData::DataProvider::GetInstance().GetImagesByName(copy, static_cast<int>(copy.size()), 1,
                                                          Bind(&C47AdjectiveGame::OnComplete), IMG_PAth);
}

void C47AdjectiveGame::OnComplete(CommonData::SpriteSets sets) {
  // An empty reply leaves the level's slot empty, and OnPicturesReady removes it.
  if (!sets.empty()) localGameImageSets[static_cast<size_t>(spritesLoop)] = sets[0];
  ++spritesLoop;
  LoadGameSprites();
}

// A list none of whose pictures arrived is left out, and the next one asked for.
void C47AdjectiveGame::OnLoadFailed(const std::string& error) {
  engine::log::Warning("Adjective pictures of a level did not load: " + error);
  ++spritesLoop;
  LoadGameSprites();
}

void C47AdjectiveGame::OnPicturesReady() {
  // The provider is shared. With the handler left on, a later failure would move spritesLoop and
  // enter the loading steps again.
  CommonData::DataProvider::GetInstance().onLoadFailed = nullptr;
  // A level needs one picture at least; with fewer pictures than distractor sizes the
  // distractors repeat the pictures there are. Levels without pictures are not played.
  std::erase_if(localGameImageSets, [](const std::vector<SpriteRef>& l) { return l.empty(); });
  // With GAME_REPETITION 3 and five lists of which one is empty, four remain and three are played.
  levels_ = std::min(GAME_REPETITION, static_cast<int>(localGameImageSets.size()));
  // Later steps rely on this check: LevelSprites needs at least one list and SetObjects at least
  // one object to choose from.
  if (levels_ == 0 || noOfObjects == 0) {
    engine::log::Error("Adjective game: no pictures to play with");
    EndGame();
    return;
  }
  GameCounter::Init(levels_);
  Invoke("StartGame", 3.0f, &C47AdjectiveGame::StartGame);
}

std::vector<C47AdjectiveGame::SpriteRef>& C47AdjectiveGame::LevelSprites() {
  // A levelNum past the end uses the last list: with three lists, 5 gives index 2.
  return localGameImageSets[static_cast<size_t>(std::clamp(levelNum, 0, static_cast<int>(localGameImageSets.size()) - 1))];
}

void C47AdjectiveGame::StartGame() {
  // The entry starts before the question is made. This works because its callback reads `question`
  // only when the objects have arrived, after SetObjects has filled it.
  EnterObjects();
  // The upper bound is excluded, so this gives 0 or 1.
  int type = engine::Random::Range(0, 2);
  isBig_ = type == 1;
  isSmall_ = !isBig_;
  SetObjects();
}

void C47AdjectiveGame::EnterObjects() {
  auto seq = tween::Sequence(*this);
  auto children = Children();
  // Append runs the moves one after another: four objects at 0.5 seconds each take 2 seconds, and
  // then the question is written.
  for (size_t i = 0; i < children.size(); ++i)
    seq.Append(tween::LocalMoveY(*this, engine::Handle<engine::Object>(children[i]), _objectsPos[i].y, 0.5f)
                   .SetEase(tween::Ease::OutBack));
  seq.OnComplete([this] {
    if (questiontText) questiontText->text = question;
  });
}

std::string C47AdjectiveGame::QuestionLine(const std::string& type, const std::string& colour,
                                           const std::string& object) const {
  return "Find the " + type + " " + colour + " " + object;
}

void C47AdjectiveGame::SetObjects() {
  std::vector<SpriteRef>& list = LevelSprites();
  int n = static_cast<int>(list.size());
  auto children = Children();
  // Place and picture are drawn separately, so the answer's position says nothing about which
  // picture it shows.
  int answer = engine::Random::Range(0, noOfObjects);
  int a = engine::Random::Range(0, n);
  engine::Object* right = children[static_cast<size_t>(answer)];
  right->transform().SetLocalScale(engine::Vec3::One() * (isBig_ ? bigScaleValue : smallScaleValue));
  if (auto* r = Renderer(right)) r->sprite = list[static_cast<size_t>(a)];
  // An empty sprite reference gives an empty name, and Field then gives empty words.
  std::string name = list[static_cast<size_t>(a)] ? list[static_cast<size_t>(a)]->name : std::string();
  std::string colour = Field(name, 3), object = Field(name, 1);
  std::string type = isBig_ ? "big" : "small";
  question = QuestionLine(type, colour, object);
  StartRoutine(PlaySound(type, colour, name));
  correctAnswerObj = engine::Handle<engine::Object>(right);
  // The distractors show the first pictures of the list, each at the size of its place.
  int spread = std::min(n, static_cast<int>(randomScaleValues.size()));
  for (int i = 0; i < noOfObjects; ++i) {
    if (i == answer) continue;
    int b = engine::Random::Range(0, spread);
    children[static_cast<size_t>(i)]->transform().SetLocalScale(engine::Vec3::One() * randomScaleValues[static_cast<size_t>(b)]);
    if (auto* r = Renderer(children[static_cast<size_t>(i)])) r->sprite = list[static_cast<size_t>(b)];
  }
}

// The strings are taken by value because the routine runs on after SetObjects has returned and its
// locals are gone. By default the waits add up to 4.675 seconds for "big" and 4.975 for "small"
// before the children can be touched.
engine::Routine C47AdjectiveGame::PlaySound(std::string type, std::string colour, std::string imageName) {
  co_await engine::Wait(1.0f);
  if (auto* audio = Audio()) audio->PlaySound(findSound);
  co_await engine::Wait(typeWordWait);
  if (auto* audio = Audio()) audio->PlayObjSound(type);
  co_await engine::Wait(type == "small" ? 0.9f : 0.6f);
  if (auto* audio = Audio()) audio->PlayObjSound(colour);
  co_await engine::Wait(1.0f);
  if (auto* audio = Audio()) audio->PlayObjSoundFromImageName(imageName);
  co_await engine::Wait(1.0f);
  // The hint starts before the colliders go on, so a right answer finds the hand already started
  // and KillTweens can stop it.
  if (GameCounter::counter == 0) ShowHint();
  SetColliders(true);
}

void C47AdjectiveGame::ShowHint() { SetTapHandPosition(); }

void C47AdjectiveGame::SetTapHandPosition() {
  if (!tutorialHand || !correctAnswerObj) return;
  tutorialHand->transform().SetPosition(correctAnswerObj->transform().position() + engine::Vec3{0.5f, -1, 0});
  engine::Object* inner = tutorialHand->childCount() ? tutorialHand->GetChild(0) : nullptr;
  // Full opacity is the starting point, as the first fade, with IsAlpha false, goes to 0.
  if (auto* r = Renderer(inner && inner->childCount() ? inner->GetChild(0) : nullptr)) r->color = engine::Color::White();
  tutorialHand->SetActive(true);
  TappableHandTut();
}

// Calls itself again whenever a fade ends and flips IsAlpha each time, so the hand fades out and
// in at 0.25 seconds a step until KillTweens ends the chain.
void C47AdjectiveGame::TappableHandTut() {
  if (!showTapHand || !tutorialHand) return;
  engine::Object* inner = tutorialHand->childCount() ? tutorialHand->GetChild(0) : nullptr;
  engine::Object* blink = inner && inner->childCount() ? inner->GetChild(0) : nullptr;
  if (!blink) return;
  handStarted_ = true;
  handTween = tween::Fade(*this, engine::Handle<engine::SpriteRenderer>(Renderer(blink)), IsAlpha ? 1.0f : 0.0f, 0.25f)
                  .OnComplete(&C47AdjectiveGame::TappableHandTut);
  IsAlpha = !IsAlpha;
}

void C47AdjectiveGame::KillTweens() {
  // Until a hint has started, handTween holds no running tween and there is nothing to stop.
  if (!handStarted_) return;
  handTween.Kill();
  if (tutorialHand) tutorialHand->SetActive(false);
}

void C47AdjectiveGame::SetColliders(bool on) {
  for (engine::Object* child : Children())
    if (auto* c = child->GetComponent<engine::Collider2D>()) c->SetEnabled(on);
}

void C47AdjectiveGame::WakeChildren() {
  auto children = Children();
  for (size_t i = 0; i < children.size(); ++i)
    if (auto* c = children[i]->GetComponent<engine::Collider2D>()) c->SetEnabled(!dimmed_[i]);
}

void C47AdjectiveGame::PlayMascot(const std::vector<std::string>& states) {
  engine::Animator* mascot = Mascot();
  if (!mascot || states.empty()) return;
  mascot->Play(states[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(states.size())))]);
}

void C47AdjectiveGame::CheckAnswer(engine::Object& child) {
  int index = ChildIndex(child);
  // A touch that arrives after the colliders went off, such as a second tap on an answered object,
  // is dropped here.
  if (index < 0 || !Touchable(child)) return;
  if (&child == correctAnswerObj.Get()) {
    OnRightAnswer(child);
  } else {
    if (auto* audio = Audio()) audio->PlayRandomWrongSound();
    PlayMascot(wrongAnim);
    if (auto* r = Renderer(&child)) r->color = {1, 1, 1, 0.5f};
    dimmed_[static_cast<size_t>(index)] = true;
  }
  // Closes a wrong object while the others stay open for another try. After a right answer all are
  // closed already.
  if (auto* c = child.GetComponent<engine::Collider2D>()) c->SetEnabled(false);
}

void C47AdjectiveGame::OnRightAnswer(engine::Object& child) {
  KillTweens();
  if (auto* audio = Audio()) audio->PlayRandomCorrectSound();
  spawnStar.Instantiate(child.transform().position());
  SetColliders(false);
  tween::PunchScale(*this, engine::Handle<engine::Object>(&child), {0.1f, 0.1f, 0.1f}, 1.0f, 2, 1.0f);
  PlayMascot(rightAnim);
  // The exit takes 0.3 seconds for each object, so up to five are gone when ResetGame runs 1.5
  // seconds later.
  Invoke("ExitObjects", 1.5f, &C47AdjectiveGame::ExitObjects);
  if (questiontText) questiontText->text.clear();
  Invoke("ResetGame", 3.0f, &C47AdjectiveGame::ResetGame);
}

void C47AdjectiveGame::ExitObjects() {
  auto seq = tween::Sequence(*this);
  for (engine::Object* child : Children())
    seq.Append(tween::LocalMoveY(*this, engine::Handle<engine::Object>(child), -6 - halfHeight, 0.3f)
                   .SetEase(tween::Ease::InSine));
}

void C47AdjectiveGame::ResetGame() {
  // Only colours and `dimmed_` are cleared here; SetObjects overwrites sizes and pictures for the
  // next level.
  for (engine::Object* child : Children())
    if (auto* r = Renderer(child)) r->color = engine::Color::White();
  std::fill(dimmed_.begin(), dimmed_.end(), false);
  OnResetLevel();
  if (GameCounter::IsGameComplete(false)) {
    if (engine::Animator* mascot = Mascot()) mascot->Play(victoryAnim);
    if (auto* audio = Audio()) audio->PlayRandomCompletionSound();
    if (GameLoader* host = GameLoader::Instance()) host->PlayVictoryConfetti();
    Invoke("EndGame", 5.0f, &C47AdjectiveGame::EndGame);
    return;
  }
  ++levelNum;
  Invoke("StartGame", 1.0f, &C47AdjectiveGame::StartGame);
}

void C47AdjectiveGame::EndGame() {
  if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
}

// Leaving mid-level: nothing of the level goes on while the host switches scenes.
void C47AdjectiveGame::OnBack() {
  CancelInvoke();
  StopAllRoutines();
  tween::KillAll(false);
  // The provider is shared and outlasts the game, so it must not keep a handler bound to this
  // component.
  if (CommonData::DataProvider::GetInstance().onLoadFailed) CommonData::DataProvider::GetInstance().onLoadFailed = nullptr;
}

}  // namespace Zentaly::Games::Adjectives
