/*
 * Plays two games in which the child taps the picture that does not fit the question, and holds
 * the level loop they share. Start reads the mode from the host's game name and asks the data
 * provider for pictures; the load callback then checks them and schedules the first SetGame. From
 * there each level runs SetGame, BuildPictures, addobjlisteners, CheckIfCorrect and, on a right
 * answer, RightAnswer, exitobjects and destroyObj, which calls SetGame again until it turns to
 * Victory. Objects holds the current level's pictures and must be empty before the next level is
 * built. The games differ in how they pick pictures, word the question and open touch.
 */
#include "games/questions/negation/negation_of_obj.h"

#include <algorithm>
#include <set>

#include "core/audio/audio_handler.h"
#include "core/game_host/game_loader.h"
#include "core/touch/click_handler.h"
#include "core/touch/drag_drop_handler.h"
#include "core/tutorial/shuffle_handler.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tweens.h"

namespace Zentaly::Games::Questions {

using MainApp::GamePlay::GameLoader;
namespace tween = engine::tween;

namespace {

const engine::Color Darkened{0.3f, 0.3f, 0.3f, 0.7f};
const engine::Vec2 PictureBox{2.5f, 3.0f};

// The word lies between the first and second underscore and is cut at a '$': "fruits_apple$2_x"
// gives "apple$2", then "apple". With no second underscore the rest of the name is taken, and with
// no underscore at all the word is empty.
std::string ObjectWord(const std::string& name) {
  size_t a = name.find('_');
  if (a == std::string::npos) return {};
  size_t b = name.find('_', a + 1);
  std::string w = name.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
  return w.substr(0, w.find('$'));
}

std::string ObjectWord(const engine::Object& picture) {
  auto* r = picture.GetComponent<engine::SpriteRenderer>();
  return r && r->sprite ? ObjectWord(r->sprite->name) : std::string();
}

AudioHandler* Audio() { return AudioHandler::Instance(); }

engine::SpriteRenderer* RendererOf(const engine::Object* obj) {
  return obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
}

// The sprite sits two levels down, on the first child of the hand's first child. A missing level
// gives null, so callers must check the result.
engine::SpriteRenderer* HandSprite(const engine::Object* hand) {
  const engine::Object* inner = hand && hand->childCount() > 0 ? hand->GetChild(0) : nullptr;
  return inner && inner->childCount() > 0 ? RendererOf(inner->GetChild(0)) : nullptr;
}

// The order of categories matters: the first is the kind the question names, the other two supply
// the odd picture. Both delays count in seconds from the start of the instruction clip.
struct ObjMode {
  const char* gameName;
  const char* text;
  std::vector<std::string> categories;
  const char* start;
  std::vector<std::string> right, wrong;
  float time;
  const char* word;
  const char* clip;
  float wordDelay, colliderDelay;
};

// The odd picture of the animal game comes from fruits and vehicles: a bird, a fish or an
// insect is an animal, and a child must never be told otherwise.
const std::vector<ObjMode>& ObjModes() {
  static const std::vector<ObjMode> modes = {
      {"NegationCategory_Animals", "Find the picture which is not an animal.", {"wildanimals", "fruits", "vehicles"},
       "Crocodile_pointing", {"Crocodile_Right", "Crocodile_Right2", "Crocodile_Right3"},
       {"Crocodile_Wrong", "Crocodile_Wrong2"}, 4.0f, "animal", "find the picture which is not an_Nubo", 2.6f, 3.6f},
      {"NegationCategory_Fruits", "Find the picture which is not a fruit.", {"fruits", "vegetables", "vehicles"},
       "Bird_Idle_Pointing", {"Bird_Right_01", "Bird_Right_02"}, {"Bird_Wrong_01", "Bird_Wrong_02"}, 3.0f, "fruit",
       "find the picture which is not a_Nubo", 2.2f, 3.2f},
  };
  return modes;
}

const ObjMode* FindObjMode(const std::string& name) {
  for (const auto& m : ObjModes())
    if (name == m.gameName) return &m;
  return nullptr;
}

// Holds no question text or word, since both depend on the object picked for each level.
struct TwoMode {
  const char* gameName;
  const char* category;
  const char* start;
  std::vector<std::string> right, wrong;
  float time;
};

const std::vector<TwoMode>& TwoModes() {
  static const std::vector<TwoMode> modes = {
      {"NegationCategory_Shapes", "2DShapes", "Crocodile_pointing",
       {"Crocodile_Right", "Crocodile_Right2", "Crocodile_Right3"}, {"Crocodile_Wrong", "Crocodile_Wrong2"}, 4.0f},
      {"NegationCategory_SchoolObj", "schoolobjects", "Fox_Pointing", {"Fox_Happy", "Fox_Right_02"},
       {"Fox_Sad", "Fox_Wrong2"}, 5.0f},
  };
  return modes;
}

}  // namespace

// ---------------------------------------------------------------- shared by both games

bool NegationGame::Tappable(const engine::Object& picture) const {
  // A picture gets its listener only after landing, so one that is still falling is not tappable
  // even when its collider is on.
  auto* c = picture.GetComponent<engine::Collider2D>();
  const bool listened = picture.GetComponent<ClickHandler>() || picture.GetComponent<DragDropHandler>();
  return c && c->enabled() && listened;
}

bool NegationGame::handShown() const {
  engine::Object* hand = tutorialHand.Get();
  return hand && hand->activeSelf() && handTween.IsActive();
}

void NegationGame::SetQuestionText(const std::string& text) {
  questionText_ = text;
  if (question) question->text = text;
}

void NegationGame::PlayState(const std::string& state) {
  if (auto* a = animalAnim.Get(); a && !state.empty()) a->Play(state);
}

// Relies on Range leaving out its upper bound, as the result is used directly as an index. An
// empty list leaves the mascot in its current state.
void NegationGame::Play(const std::vector<std::string>& states) {
  if (!states.empty()) PlayState(states[engine::Random::Range(0, static_cast<int>(states.size()))]);
}

// Objects must be empty on entry: pictures are appended to it, and the drop below pairs Objects[i]
// with slots[i]. Sprites beyond the third are ignored.
void NegationGame::BuildPictures(const std::vector<std::shared_ptr<engine::Sprite>>& sprites, bool collidersOn) {
  const engine::Handle<engine::Object> slots[] = {item1, item2, item3};
  for (size_t i = 0; i < sprites.size() && i < 3; ++i) {
    engine::Object& obj = engine::NewObject("Obj" + std::to_string(i + 1), objectsPos.Get());
    auto& r = obj.AddComponent<engine::SpriteRenderer>();
    r.SetSortingLayerName("Foreground");
    r.sprite = sprites[i];
    obj.transform().SetLocalScale({PictureScale, PictureScale, PictureScale});
    engine::Vec3 slot = slots[i] ? slots[i]->transform().position() : engine::Vec3{};
    // Starts at the slot's x but at the DropFrom height, so the drop is purely vertical.
    obj.transform().SetPosition({slot.x, DropFrom, 0});
    obj.AddComponent<engine::BoxCollider2D>().size = PictureBox;
    // A kinematic body is not pulled by gravity, so the tween alone moves the picture.
    obj.AddComponent<engine::Rigidbody2D>().bodyType = engine::RigidbodyType2D::Kinematic;
    Objects.emplace_back(&obj);
  }
  ToggleColliders(collidersOn);
  // Appended tweens run one after another, so three pictures land after 3 x 0.5 = 1.5 seconds and
  // two after 1 second. Listeners are added only then.
  tween::Sequence seq(*this);
  for (size_t i = 0; i < Objects.size(); ++i)
    seq.Append(tween::MoveY(*this, Objects[i], slots[i] ? slots[i]->transform().position().y : 0, DropSeconds));
  seq.AppendCallback([this] { addobjlisteners(); });
}

void NegationGame::ToggleColliders(bool on) {
  for (auto& o : Objects)
    if (auto* c = o ? o->GetComponent<engine::Collider2D>() : nullptr) c->SetEnabled(on);
}

void NegationGame::RightAnswer(engine::Object& picture) {
  // Touch closes first, as the pictures stay on screen for ExitDelay and a further tap would
  // schedule a second exit.
  ToggleColliders(false);
  if (AudioHandler* audio = Audio()) audio->PlayObjSound(ObjectWord(picture));
  engine::Vec3 p = picture.transform().position();
  spawnStar.Instantiate(p);
  tween::PunchScale(*this, engine::Handle<engine::Object>(&picture), {0.2f, 0.2f, 0.2f}, 0.5f, 2, 1);
  Play(rightAnims);
  Invoke("exitobjects", ExitDelay, &NegationGame::exitobjects);
}

void NegationGame::WrongAnswer(engine::Object& picture) {
  if (AudioHandler* audio = Audio()) audio->PlayRandomWrongSound();
  Play(wrongAnims);
  // Only the tapped picture is darkened and closed; the others stay open, so the child goes on
  // until the right one is found.
  if (auto* r = RendererOf(&picture)) r->color = Darkened;
  if (auto* c = picture.GetComponent<engine::Collider2D>()) c->SetEnabled(false);
}

void NegationGame::exitobjects() {
  SetQuestionText("");
  tween::Sequence seq(*this);
  for (auto& o : Objects) seq.Append(tween::MoveY(*this, o, DropFrom, DropSeconds));
  seq.AppendCallback(&NegationGame::destroyObj);
}

void NegationGame::destroyObj() {
  for (auto& o : Objects)
    if (o) engine::Destroy(o.Get());
  // Must come before SetGame, which may build the next level into the same list.
  Objects.clear();
  SetGame();
}

void NegationGame::Victory() {
  // Sets the level count back to zero, so level() reads 0 during the closing celebration.
  mainlevelNum = 0;
  if (AudioHandler* audio = Audio()) audio->PlayRandomCompletionSound();
  if (GameLoader* host = GameLoader::Instance()) host->PlayVictoryConfetti();
  if (!rightAnims.empty()) PlayState(rightAnims.front());
  Invoke("EndGame", EndDelay, &NegationGame::EndGame);
}

void NegationGame::EndGame() { Leave(); }

void NegationGame::Leave() {
  if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
}

// showTapHand starts true and is never set again once a tap clears it, so the hint appears only
// until the first accepted tap of the whole game.
void NegationGame::ScheduleTapHand(float delay) {
  if (showTapHand) Invoke("setTapHandPosition", delay, &NegationGame::setTapHandPosition);
}

void NegationGame::setTapHandPosition() {
  // A tap may have come while the call waited: the hint is only for a child who has not tapped.
  engine::Object* hand = tutorialHand.Get();
  if (!showTapHand || !hand) return;
  // Without a matching picture the hand goes to this point below the centre. Otherwise it sits one
  // unit under the answer: a picture at (3, 0.5) puts it at (3, -0.5).
  engine::Vec3 at{0, -HandOffset, 0};
  for (auto& o : Objects)
    if (o && IsAnswer(*o)) {
      engine::Vec3 p = o->transform().position();
      at = {p.x, p.y - HandOffset, p.z};
      break;
    }
  hand->transform().SetPosition(at);
  // The hand starts opaque because IsAlpha is false at first, which makes the first fade go to 0.
  if (auto* r = HandSprite(hand)) r->color = {1, 1, 1, 1};
  hand->SetActive(true);
  TappableHandTut();
}

// Each finished fade starts the opposite one, so a full blink takes 2 x 0.25 = 0.5 seconds. The
// chain ends when showTapHand is cleared or the tween is killed.
void NegationGame::TappableHandTut() {
  if (!showTapHand) return;
  bool wasAlpha = IsAlpha;
  IsAlpha = !IsAlpha;
  handTween = tween::Fade(*this, engine::Handle<engine::SpriteRenderer>(HandSprite(tutorialHand.Get())),
                          wasAlpha ? 1.0f : 0.0f, HandBlinkSeconds)
                  .OnComplete(&NegationGame::TappableHandTut);
}

// Callers clear showTapHand first, so TappableHandTut cannot start a new fade afterwards. An id of
// zero means there is no fade to stop.
void NegationGame::killTweens() {
  if (engine::Object* hand = tutorialHand.Get()) hand->SetActive(false);
  if (!handTween.id()) return;
  handTween.Kill();
  handTween = {};
}

// ---------------------------------------------------------------- not an animal, not a fruit

std::vector<std::string> NegationOfObj::Categories(const std::string& gameName) {
  const ObjMode* m = FindObjMode(gameName);
  return m ? m->categories : std::vector<std::string>{};
}

// Gives exactly count names or nothing. An exclusion matches any part of a name, so "ant" also
// removes "elephant"; a list left too short is thrown away and requested again, up to
// ErrorBreakLimit times.
std::optional<std::vector<std::string>> NegationOfObj::FetchImagesNames(int count, const std::string& category,
                                                                        const std::vector<std::string>& exclusions) {
  for (int tries = 0; tries < CommonData::DataProvider::ErrorBreakLimit; ++tries) {
    auto names = CommonData::DataProvider::GetInstance().GetImageNamesByCategory(count, category, false, false);
    std::erase_if(names, [&](const std::string& n) {
      return std::any_of(exclusions.begin(), exclusions.end(),
                         [&](const std::string& x) { return n.find(x) != std::string::npos; });
    });
    if (static_cast<int>(names.size()) > count) names.resize(count);
    if (static_cast<int>(names.size()) == count) return names;
  }
  engine::log::Error("Infinite Loop");
  return std::nullopt;
}

// Compares sprite names, not pointers. Before the first level no right image is set and the result
// is false.
bool NegationOfObj::IsAnswer(const engine::Object& picture) const {
  auto* r = RendererOf(&picture);
  return r && currentLevelRightImage && r->sprite && r->sprite->name == currentLevelRightImage->name;
}

void NegationOfObj::Start() {
  gametype = GameLoader::Instance() ? GameLoader::Instance()->GameName() : std::string();
  GetImagesFromDB();
}

void NegationOfObj::GetImagesFromDB() {
  const ObjMode* m = FindObjMode(gametype);
  engine::log::Info(gametype);
  if (!m) return;
  quesText = m->text;
  startAnim = m->start;
  rightAnims = m->right;
  wrongAnims = m->wrong;
  time = m->time;
  word_ = m->word;
  AllQuestion = m->categories;
  // Each level uses two named pictures and one odd one, so five levels need 10 named and 3 + 2 = 5
  // odd. The array has three entries, so a mode must not list more than three categories.
  const int counts[] = {2 * Levels, 3, 2};
  std::vector<std::string> names;
  // A category that cannot be filled is left out and the rest still load; OnImagesLoaded then
  // works out how many levels are possible.
  for (size_t i = 0; i < AllQuestion.size(); ++i)
    if (auto got = FetchImagesNames(counts[i], AllQuestion[i], {}))
      names.insert(names.end(), got->begin(), got->end());
  auto& provider = CommonData::DataProvider::GetInstance();
  // Set before the request so that a failure is caught whenever it comes. It passes an empty
  // delivery on, which ends in Leave instead of a game that waits for pictures.
  provider.onLoadFailed = BindFn([this](const std::string& error) {
    engine::log::Error("Negation: " + error);
    OnImagesLoaded({});
  });
  if (names.empty()) {
    OnImagesLoaded({});
    return;
  }
  provider.GetImagesByName(names, static_cast<int>(names.size()), 1, Bind(&NegationOfObj::OnImagesLoaded), "");
}

void NegationOfObj::OnImagesLoaded(CommonData::SpriteSets sets) {
  std::vector<std::shared_ptr<engine::Sprite>> delivered = sets.empty() ? decltype(delivered){} : sets[0];
  // All categories arrive in one mixed list, so sprites are sorted back into pools by finding the
  // category in their names. Null sprites are dropped here.
  auto collect = [&](const std::string& category, std::vector<std::shared_ptr<engine::Sprite>>& pool) {
    for (auto& s : delivered)
      if (s && s->name.find(category) != std::string::npos) pool.push_back(s);
  };
  // Both odd categories share poolB_, and the shuffle below mixes them so that the odd picture
  // varies in kind.
  if (AllQuestion.size() == 3) {
    collect(AllQuestion[0], poolA_);
    collect(AllQuestion[1], poolB_);
    collect(AllQuestion[2], poolB_);
  }
  ShuffleHandler::Shuffle(poolA_);
  ShuffleHandler::Shuffle(poolB_);
  // A short pool plays the levels it can fill; with none the game goes back to its list.
  levels_ = std::min({Levels, static_cast<int>(poolA_.size()) / 2, static_cast<int>(poolB_.size())});
  // Seven named and five odd pictures give min(5, 7 / 2, 5) = 3 levels; a single named picture
  // gives 1 / 2 = 0, and the game leaves.
  if (levels_ == 0) {
    engine::log::Error("Negation: too few pictures for " + gametype);
    Leave();
    return;
  }
  Invoke("SetGame", time, &NegationOfObj::SetGame);
}

// mainlevelNum counts the levels already built: with levels_ at 3, the calls at 0, 1 and 2 build a
// level and the call at 3 goes to Victory.
void NegationOfObj::SetGame() {
  if (mainlevelNum >= levels_) {
    Victory();
    return;
  }
  createObjects();
  ++mainlevelNum;
}

// Needs two sprites in poolA_ and one in poolB_, which the levels_ limit ensures.
void NegationOfObj::createObjects() {
  ShuffleHandler::Shuffle(poolA_);
  ShuffleHandler::Shuffle(poolB_);
  allObjectSprite = {poolA_[0], poolA_[1], poolB_[0]};
  // Remembered before the shuffle, after which the odd picture may be at any position.
  currentLevelRightImage = poolB_[0];
  ShuffleHandler::Shuffle(allObjectSprite);
  // Used sprites leave their pools, so a later level does not draw them again.
  poolA_.erase(poolA_.begin(), poolA_.begin() + 2);
  poolB_.erase(poolB_.begin());
  // Colliders start off; InvokeToggleCollider turns them on once the question has been spoken.
  BuildPictures(allObjectSprite, false);
}

void NegationOfObj::addobjlisteners() {
  setQuestion();
  for (auto& o : Objects) o->AddComponent<ClickHandler>().SetAction(BindFn([this](engine::Object& picture) {
    CheckIfCorrect(picture);
  }));
  ScheduleTapHand(2.0f);
}

void NegationOfObj::setQuestion() {
  SetQuestionText(quesText);
  PlayState(startAnim);
  PlayInstruction();
}

void NegationOfObj::PlayInstruction() {
  const ObjMode* m = FindObjMode(gametype);
  if (!m) return;
  playNextSound = true;
  if (AudioHandler* audio = Audio()) audio->PlaySound(std::string(AudioHandler::InstructionSoundPath) + m->clip);
  Invoke("PlayInstWord", m->wordDelay, &NegationOfObj::PlayInstWord);
  Invoke("InvokeToggleCollider", m->colliderDelay, &NegationOfObj::InvokeToggleCollider);
}

void NegationOfObj::PlayInstWord() {
  if (playNextSound)
    if (AudioHandler* audio = Audio()) audio->PlayObjSound(word_);
}

void NegationOfObj::InvokeToggleCollider() { ToggleColliders(true); }

void NegationOfObj::CheckIfCorrect(engine::Object& picture) {
  // Drops taps on pictures already answered wrongly or closed by a right answer, before they can
  // change any state.
  if (!Tappable(picture)) return;
  showTapHand = false;
  killTweens();
  playNextSound = false;
  if (IsAnswer(picture))
    RightAnswer(picture);
  else
    WrongAnswer(picture);
}

// ---------------------------------------------------------------- not a <named object>

bool NegationOfObjTwoItems::IsAnswer(const engine::Object& picture) const {
  // Compares words, not sprites, so two different drawings of the asked object both count as
  // wrong.
  return ObjectWord(picture) != SelectedQuestion;
}

void NegationOfObjTwoItems::Start() {
  gametype = GameLoader::Instance() ? GameLoader::Instance()->GameName() : std::string();
  engine::log::Info(gametype);
  const TwoMode* mode = nullptr;
  for (const auto& m : TwoModes())
    if (gametype == m.gameName) mode = &m;
  if (!mode) return;
  category_ = mode->category;
  startAnim = mode->start;
  rightAnims = mode->right;
  wrongAnims = mode->wrong;
  time = mode->time;
  auto& provider = CommonData::DataProvider::GetInstance();
  provider.onLoadFailed = BindFn([this](const std::string& error) {
    engine::log::Error("Negation: " + error);
    OnComplete({});
  });
  // One batch of ten serves the whole game; levels reshuffle it rather than use it up.
  provider.GetImageByCategory(Pictures, 1, Bind(&NegationOfObjTwoItems::OnComplete), category_, "", false, false);
}

void NegationOfObjTwoItems::OnComplete(CommonData::SpriteSets sets) {
  if (!sets.empty()) gameSprites_ = sets[0];
  // Nulls must go first, as the names are read without a check from here on.
  std::erase(gameSprites_, nullptr);
  std::set<std::string> words;
  for (auto& s : gameSprites_) words.insert(ObjectWord(s->name));
  // Two different objects make a question; with fewer there is nothing to ask.
  if (words.size() < 2) {
    engine::log::Error("Negation: fewer than two different pictures for " + gametype);
    Leave();
    return;
  }
  // Needs no limit by picture count, because sprites are reused and two different words are enough
  // for every level.
  levels_ = Levels;
  Invoke("SetGame", time, &NegationOfObjTwoItems::SetGame);
}

void NegationOfObjTwoItems::SetGame() {
  if (mainlevelNum > Levels - 1) {
    Victory();
    return;
  }
  setQuestionDynamic();
}

// Reshuffles until the first two sprites show different objects. It ends only because OnComplete
// has made sure of at least two different words; without that it would loop forever.
bool NegationOfObjTwoItems::checkforDuplicate() {
  while (ObjectWord(gameSprites_[0]->name) == ObjectWord(gameSprites_[1]->name)) {
    engine::log::Info("DUPLICATE");
    ShuffleHandler::Shuffle(gameSprites_);
  }
  return true;
}

void NegationOfObjTwoItems::setQuestionDynamic() {
  ShuffleHandler::Shuffle(gameSprites_);
  checkforDuplicate();
  // Names one of the two pictures about to be shown. If they are a ball and a book and "ball" is
  // picked, the book is the answer.
  SelectedQuestion = ObjectWord(gameSprites_[engine::Random::Range(0, 2)]->name);
  answered_ = false;
  PlayState(startAnim);
  SetQuestionText("Find the picture which is not a " + SelectedQuestion + ".");
  PlayInstruction();
  // Unlike in the three-picture game, the question starts while the pictures fall. Their colliders
  // are on, but Tappable stays false until the listeners are added on landing.
  BuildPictures({gameSprites_[0], gameSprites_[1]}, true);
  ++mainlevelNum;
}

void NegationOfObjTwoItems::PlayInstruction() {
  playNextSound = true;
  if (AudioHandler* audio = Audio())
    audio->PlaySound(std::string(AudioHandler::InstructionSoundPath) + "find the picture which is not a_Nubo");
  Invoke("PlayInstWord", WordDelay, &NegationOfObjTwoItems::PlayInstWord);
}

void NegationOfObjTwoItems::PlayInstWord() {
  if (playNextSound)
    if (AudioHandler* audio = Audio()) audio->PlayObjSound(SelectedQuestion);
}

void NegationOfObjTwoItems::addobjlisteners() {
  ToggleColliders(true);
  // A click and a drag both count as an answer, so a child whose finger slides is still heard.
  for (auto& o : Objects) {
    auto& touch = o->AddComponent<DragDropHandler>();
    touch.OnClick.Add(*this, &NegationOfObjTwoItems::onClickAction);
    touch.OnDrag.Add(*this, &NegationOfObjTwoItems::onDragStart);
    touch.OnBeginDrag.Add(*this, &NegationOfObjTwoItems::onPress);
    touch.OnCompleteDrag.Add(*this, &NegationOfObjTwoItems::onRelease);
  }
  ScheduleTapHand(HandDelay);
}

void NegationOfObjTwoItems::onClickAction(engine::Object& picture) { CheckIfCorrect(picture); }

void NegationOfObjTwoItems::onPress(engine::Object& picture, engine::Vec3) { onePress_.Pressed(picture); }

void NegationOfObjTwoItems::onRelease(engine::Object& picture, engine::Vec3) { onePress_.Released(picture); }

// Only the drag call for which FirstFrame returns true gives an answer; onPress and onRelease keep
// onePress_ informed of when a touch begins and ends.
void NegationOfObjTwoItems::onDragStart(engine::Object& picture, engine::Vec3) {
  if (onePress_.FirstFrame(picture)) CheckIfCorrect(picture);
}

void NegationOfObjTwoItems::CheckIfCorrect(engine::Object& picture) {
  // One touch may arrive both as a click and as a drag. After a right answer answered_ stops the
  // second call until the next question; after a wrong one the picture's disabled collider does.
  if (answered_ || !Tappable(picture)) return;
  showTapHand = false;
  killTweens();
  if (IsAnswer(picture)) {
    answered_ = true;
    RightAnswer(picture);
  } else {
    WrongAnswer(picture);
  }
}

}  // namespace Zentaly::Games::Questions
