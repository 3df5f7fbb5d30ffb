/*
 * Runs one yes/no game: it picks picture names for the game type, has them loaded, then shows them
 * one at a time and judges the button pressed. Control passes from Start through loading and
 * OnComplete to SetScreen, then circles through SetScreenAfterCharacterEnters, Pressed and
 * NextPicture until levels_ pictures are answered. _gameType selects the question, the tag lists,
 * the mascot and the scenery. _levelCount indexes both the pictures and their tags, so the two
 * lists must keep the same order once built. The button colliders serve as the input lock: while
 * they are off, a press is ignored.
 */
#include "games/questions/yes_no_category/game_handler.h"

#include <algorithm>

#include "core/audio/audio_handler.h"
#include "core/game_host/game_loader.h"
#include "core/touch/click_handler.h"
#include "core/tutorial/shuffle_handler.h"
#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/render/tweens.h"

namespace Zentaly::Games::Yes_No_Questions {

using MainApp::GamePlay::GameLoader;
namespace tween = engine::tween;

namespace {

AudioHandler* Audio() { return AudioHandler::Instance(); }

engine::SpriteRenderer* RendererOf(const engine::Object* obj) {
  return obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
}

// Cuts at the first '_' and then at the first '$', so "vehicles$water_boat_1" gives
// "vehicles$water" and then "vehicles". A name without either mark comes back whole, since find
// then returns npos.
std::string Tag(const std::string& name) {
  std::string first = name.substr(0, name.find('_'));
  return first.substr(0, first.find('$'));
}

bool Holds(const std::vector<std::string>& tags, const std::string& tag) {
  return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

}  // namespace

// Entries 0 to 2 hold the tags that are a YES for each game type, entries 3 to 5 the NO tags of
// the same types, hence the `_gameType + 3` elsewhere. A tag has a meaning only together with a
// type: "schoolobjects" is a NO for food (entry 3) and a YES for school (entry 1).
const std::vector<std::vector<std::string>>& GameHandler::categoryList() {
  static const std::vector<std::vector<std::string>> lists = {
      {"fruits", "food", "vegetables"}, {"schoolobjects"}, {"playground"},
      {"schoolobjects", "furniture", "vehicles"}, {"vehicles"}, {"bathroom"}};
  return lists;
}

// These are judged by their first field like any other picture, so each name must begin with a tag
// from entry 2 of categoryList().
const std::vector<std::string>& GameHandler::PlaygroundCorrectImgNames() {
  static const std::vector<std::string> names = {
      "playground_ball_1_#_#_#",      "playground_basketball-hoop_1_#_#_#", "playground_merry-go-round_1_#_#_#",
      "playground_monkey-bar_1_#_#_#", "playground_sand-pit_1_#_#_#",        "playground_see-saw_1_#_#_#",
      "playground_skate-board_1_#_#_#", "playground_spring-ride_1_#_#_#",    "playground_swing_1_#_#_#",
      "playground_trampoline_1_#_#_#"};
  return names;
}

// Each name must begin with a tag from entry 5 of categoryList(). Both playground lists need at
// least five names, because LoadGameSprites takes five from each without checking the size.
const std::vector<std::string>& GameHandler::PlaygroundWrongImgNames() {
  static const std::vector<std::string> names = {
      "bathroom_bathtub_1_#_#_#",      "bathroom_hairbrush_1_#_#_#", "bathroom_hairdryer_1_#_#_#",
      "bathroom_handwash_1_pink_#_#",  "bathroom_shower_1_#_#_#",    "bathroom_soap_1_#_#_#",
      "bathroom_toilet-paper_1_#_#_#", "bathroom_toilet_1_#_#_#",    "bathroom_toothbrush_1_#_#_#",
      "bathroom_toothpaste_1_#_#_#"};
  return names;
}

const char* GameHandler::QuestionText(int gameType) {
  switch (gameType) {
    case 1: return "Is this used in school?";
    case 2: return "Is this used on playground?";
    default: return "Can you eat this?";
  }
}

// A game name other than the two tested here leaves _gameType at 0, the food game.
void GameHandler::Start() {
  const std::string name = GameLoader::Instance() ? GameLoader::Instance()->GameName() : std::string();
  if (name == "Yes_No_School") _gameType = 1;
  if (name == "Yes_No_Playground") _gameType = 2;
  // The buttons stop at x = 7 where the view is that wide, and inside it where it is not.
  if (engine::Camera* cam = engine::Camera::main()) {
    const float halfWidth = cam->orthographicSize * cam->aspect();
    auto* r = RendererOf(yesButton.Get());
    const float half = r ? r->bounds().size.x / 2 : 0;
    // With a half view of 6.67 and a button half width of 1, the button stops at 6.67 - 1 - 0.3 =
    // 5.37; with a half view of 8.89 the sum gives 7.59 and ButtonX, 7, wins.
    buttonX_ = std::min(ButtonX, halfWidth - half - ButtonMargin);
  }
  LoadGameSprites();
}

void GameHandler::LoadGameSprites() {
  auto& provider = CommonData::DataProvider::GetInstance();
  if (_gameType == 2) {
    std::vector<std::string> yes = PlaygroundCorrectImgNames(), no = PlaygroundWrongImgNames();
    ShuffleHandler::Shuffle(yes);
    ShuffleHandler::Shuffle(no);
    // Shuffling before the cut varies which five of each list are asked for. The joint shuffle
    // below then mixes YES and NO, so a game of five can hold any split of the two.
    _imageNames.assign(yes.begin(), yes.begin() + 5);
    _imageNames.insert(_imageNames.end(), no.begin(), no.begin() + 5);
  } else {
    // The YES list and the NO list of this type are walked in turn with five names asked for per
    // tag: food has three tags on each side and so asks for 30, school has one on each side and
    // asks for 10.
    for (const auto* list : {&categoryList()[_gameType], &categoryList()[_gameType + 3]})
      for (const auto& tag : *list) {
        auto names = provider.GetImageNamesByCategory(5, tag, false, false);
        _imageNames.insert(_imageNames.end(), names.begin(), names.end());
      }
  }
  ShuffleHandler::Shuffle(_imageNames);
  // Set before the request, so that a failure reported while the request is still being made finds
  // it too.
  provider.onLoadFailed = BindFn([this](const std::string& error) {
    engine::log::Error("Yes/no by category: " + error);
    Leave();
  });
  provider.GetImagesByName(_imageNames, static_cast<int>(_imageNames.size()), 1, Bind(&GameHandler::OnComplete),
                           _gameType == 2 ? IMG_PAth : "");
}

void GameHandler::OnComplete(CommonData::SpriteSets sets) {
  if (!sets.empty()) _localGameImageSets = sets[0];
  // Empty entries must go before the count and the names are taken, as the loop below reads ->name
  // from each picture.
  std::erase(_localGameImageSets, nullptr);
  ShuffleHandler::Shuffle(_localGameImageSets);
  // Fewer pictures than a game's five play as fewer; with none the game goes back.
  levels_ = std::min(_gameLevels, static_cast<int>(_localGameImageSets.size()));
  if (levels_ == 0) {
    engine::log::Error("Yes/no by category: no pictures");
    Leave();
    return;
  }
  // The tags are read after the last shuffle, so tag i belongs to picture i. Pictures past levels_
  // get no tag and are not played.
  for (int i = 0; i < levels_; ++i) _objClassName.push_back(Tag(_localGameImageSets[i]->name));
  InitializeGame();
}

void GameHandler::Leave() {
  if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
}

void GameHandler::InitializeGame() {
  SetColliders(false);
  SetScreen();
}

void GameHandler::SetScreen() {
  auto on = [](const engine::Handle<engine::Object>& o) {
    if (o) o->SetActive(true);
  };
  if (_gameType == 1) {
    for (auto* o : {&bgSchool, &boardSchool, &clock, &books, &hippo}) on(*o);
    if (item) item->transform().SetPosition({0, 0, 0});
  } else {
    on(_gameType == 0 ? bgFood : bgPlayground);
    on(board);
    on(panda);
    if (item) item->transform().SetPosition({0, -2, 0});
  }
  if (auto* a = Mascot()) a->Play(_gameType == 1 ? HippoEntry : PandaEntry);
  StartRoutine(SetScreenAfterCharacterEnters());
}

// Brings in picture _levelCount and opens the buttons for it; it runs once per picture. The long
// wait applies to the first one, while the mascot enters. From the second picture on the buttons
// already stand at buttonX_, so their slide covers no distance.
engine::Routine GameHandler::SetScreenAfterCharacterEnters() {
  SetColliders(false);
  if (_levelCount == 0) co_await engine::Wait(_gameType == 1 ? 4.0f : 8.0f);
  question_ = QuestionText(_gameType);
  if (text && text->childCount() > 0)
    if (auto* label = text->GetChild(0)->GetComponent<engine::TextMesh>()) label->text = question_;
  // White restores full alpha to a button that a wrong press on the previous picture had faded to
  // half.
  for (auto* b : {&yesButton, &noButton})
    if (auto* r = RendererOf(b->Get())) r->color = engine::Color::White();
  // The slides are not awaited: two of 0.5 s one after the other take as long as the 1 s growth
  // that runs beside them.
  tween::Sequence(*this)
      .Append(tween::MoveX(*this, yesButton, buttonX_, ButtonSeconds))
      .Append(tween::MoveX(*this, noButton, buttonX_, ButtonSeconds));
  if (auto* r = RendererOf(item.Get())) {
    // The picture is shrunk to nothing before its colour is restored, because the last right
    // answer faded it to alpha 0 at full size and it would otherwise flash up before growing.
    item->transform().SetLocalScale({0, 0, 0});
    r->color = engine::Color::White();
    r->sprite = _localGameImageSets[_levelCount];
  }
  co_await tween::Scale(*this, item, ItemScale, GrowSeconds);
  // Opened after the growth has ended, so a picture can't be answered while it is still coming in.
  SetColliders(true);
  if (auto* c = yesButton ? yesButton->GetComponent<ClickHandler>() : nullptr)
    c->SetAction(BindFn([this](engine::Object& b) { CheckIfCorrectAnswerClicked(b); }));
  if (auto* c = noButton ? noButton->GetComponent<ClickHandler>() : nullptr)
    c->SetAction(BindFn([this](engine::Object& b) { CheckIfWrongAnswerClicked(b); }));
}

void GameHandler::SetColliders(bool on) {
  for (auto* b : {&yesButton, &noButton})
    if (auto* c = *b ? (*b)->GetComponent<engine::Collider2D>() : nullptr) c->SetEnabled(on);
}

bool GameHandler::Pressable(const engine::Object& button) const {
  auto* c = button.GetComponent<engine::Collider2D>();
  return c && c->enabled();
}

// Gives false for an index without a tag, so answer() points to the NO button before the pictures
// load and after the last one.
bool GameHandler::IsYes(int picture) const {
  return picture < static_cast<int>(_objClassName.size()) && Holds(categoryList()[_gameType], _objClassName[picture]);
}

engine::Object* GameHandler::answer() const { return (IsYes(_levelCount) ? yesButton : noButton).Get(); }

engine::Animator* GameHandler::Mascot() const { return (_gameType == 1 ? HippoAnim : PandaAnim).Get(); }

void GameHandler::CheckIfCorrectAnswerClicked(engine::Object& button) { Pressed(button, true); }

void GameHandler::CheckIfWrongAnswerClicked(engine::Object& button) { Pressed(button, false); }

// Judges a press. YES is right when the tag is in the YES list, NO when it is in the NO list, so
// each picture's tag has to be in one of the two.
void GameHandler::Pressed(engine::Object& button, bool yes) {
  // The second test keeps _levelCount inside _objClassName once the last picture has been
  // answered.
  if (!Pressable(button) || _levelCount >= levels_) return;
  SetColliders(false);
  const std::string& tag = _objClassName[_levelCount];
  _isCorrect = yes && Holds(categoryList()[_gameType], tag);
  _isWrong = !yes && Holds(categoryList()[_gameType + 3], tag);
  // The callbacks below run later, so they hold a handle that can be tested rather than the
  // reference.
  auto handle = engine::Handle<engine::Object>(&button);
  if (_isCorrect || _isWrong) {
    if (auto* a = Mascot()) a->Play(_gameType == 1 ? "Hippo_Happy" : "Panda_happy");
    if (auto* r = RendererOf(item.Get()); r && r->sprite)
      if (AudioHandler* audio = Audio()) audio->PlayObjSoundFromImageName(r->sprite->name);
    spawnStar.Instantiate(button.transform().position());
    // Punch, fade and NextPicture follow one another with the colliders still off, so a right
    // answer counts once. They come on again when the next picture has grown.
    tween::PunchScale(*this, handle, {-0.2f, -0.2f, -0.2f}, 0.5f, 2, 1).OnComplete([this] {
      tween::Fade(*this, engine::Handle<engine::SpriteRenderer>(RendererOf(item.Get())), 0.0f, FadeSeconds)
          .OnComplete(&GameHandler::NextPicture);
    });
    return;
  }
  if (AudioHandler* audio = Audio()) audio->PlayRandomWrongSound();
  if (auto* a = Mascot()) a->Play(_gameType == 1 ? "Hippo_Sad" : "Panda_sad");
  tween::Fade(*this, engine::Handle<engine::SpriteRenderer>(RendererOf(&button)), 0.5f, WrongSeconds);
  // Both buttons are opened and then the pressed one is closed again, which leaves just the other
  // for this picture.
  tween::PunchPosition(*this, handle, {0.2f, 0, 0}, WrongSeconds, 10, 1).OnComplete([this, handle] {
    SetColliders(true);
    if (auto* c = handle ? handle->GetComponent<engine::Collider2D>() : nullptr) c->SetEnabled(false);
  });
}

// With five pictures the counter plays 0 to 4; at 5 the victory starts, and Pressed refuses
// anything further.
void GameHandler::NextPicture() {
  ++_levelCount;
  if (_levelCount < levels_) {
    StartRoutine(SetScreenAfterCharacterEnters());
    return;
  }
  if (AudioHandler* audio = Audio()) audio->PlayRandomCompletionSound();
  if (GameLoader* host = GameLoader::Instance()) host->PlayVictoryConfetti();
  Invoke("endGame", EndDelay, &GameHandler::endGame);
}

void GameHandler::endGame() { Leave(); }

}  // namespace Zentaly::Games::Yes_No_Questions
