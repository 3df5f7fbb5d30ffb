/*
 * Runs a picture quiz with YES and NO cards in four variants chosen by gametype: fruits, category,
 * count and Function. Load requests pictures, and OnComplete or OnCompleteType2 filters them and
 * fixes the number of rounds before SetGame starts the first one. A round is a chain of delayed
 * calls and tween callbacks: createObject, addObject, setQuestion, addoptions, BringCardsIn and
 * addlisteners, after which it waits for a tap. The right card leads through exitoptions and
 * exitobjects back to SetGame, which ends the game once the rounds are used up. The steps share
 * allObjectSprite, its parallel word lists and selectedanswer, so each step relies on the one
 * before it having finished.
 */
#include "games/questions/yes_no_cards/yes_no_questions.h"

#include <algorithm>
#include <cctype>

#include "core/audio/audio_handler.h"
#include "core/game_host/game_loader.h"
#include "core/touch/drag_drop_handler.h"
#include "core/tutorial/shuffle_handler.h"
#include "core/words/singular_plural.h"
#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/tweens.h"

namespace Zentaly::Games::Questions {

using MainApp::GamePlay::GameLoader;
namespace tween = engine::tween;

namespace {

// onClickAction compares these strings with the name of the tapped card object, so the two card
// objects must be named exactly YES and NO.
const std::vector<std::string> ansOpt = {"YES", "NO"};
const std::string vowels = "aeiou";

// Splits a picture name at underscores, keeping empty fields, so "fish_dolphin_1_#_#_swim" gives
// six fields with "swim" at index 5. The result has at least one element, even for an empty name.
std::vector<std::string> Fields(const std::string& name) {
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t end; (end = name.find('_', start)) != std::string::npos; start = end + 1)
    out.push_back(name.substr(start, end - start));
  out.push_back(name.substr(start));
  return out;
}

// An index past the last field gives an empty string, so short names need no check by the caller.
std::string Field(const std::string& name, size_t i) {
  auto f = Fields(name);
  return i < f.size() ? f[i] : std::string();
}

// The object field, cut at a '$'.
std::string ObjectWord(const std::string& name) {
  std::string w = Field(name, 1);
  // Without a '$', find returns npos and substr keeps the whole word; "pear$2" would become
  // "pear".
  return w.substr(0, w.find('$'));
}

std::string Capitalised(std::string w) {
  // The cast to unsigned char matters because toupper is undefined for negative char values.
  if (!w.empty()) w[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(w[0])));
  return w;
}

// Used only for the clip name handed to PlayObjSound; the written question keeps its hyphens.
std::string Spoken(std::string w) {
  std::replace(w.begin(), w.end(), '-', ' ');
  return w;
}

// May be null, so callers test the result before playing a sound.
AudioHandler* Audio() { return AudioHandler::Instance(); }

engine::SpriteRenderer* RendererOf(const engine::Object* obj) {
  return obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
}

// The visible hand sprite sits two levels down, on the first child of the first child. Gives null
// when either level or the renderer is absent.
engine::SpriteRenderer* HandSprite(const engine::Object* hand) {
  const engine::Object* inner = hand && hand->childCount() > 0 ? hand->GetChild(0) : nullptr;
  return inner && inner->childCount() > 0 ? RendererOf(inner->GetChild(0)) : nullptr;
}

// The card's sprite takes the whole colour, while its text labels take only the alpha and so keep
// their own colour when a card is faded or restored.
void Tint(engine::Object& card, engine::Color c) {
  if (auto* r = RendererOf(&card)) r->color = c;
  for (int i = 0; i < card.childCount(); ++i)
    if (auto* label = card.GetChild(i)->GetComponent<engine::TextMesh>()) label->color.a = c.a;
}

}  // namespace

// Pairs the provider's category tag with the singular word put in the question. OnComplete drops
// pictures whose tag is not listed here.
const std::vector<std::pair<std::string, std::string>>& YesNo_Questions::Categories() {
  static const std::vector<std::pair<std::string, std::string>> list = {
      {"birds", "bird"},           {"wildanimals", "animal"}, {"fruits", "fruit"},
      {"furniture", "furniture"}, {"vegetables", "vegetable"}, {"vehicles", "vehicle"}};
  return list;
}

// Each inner list is loaded as one batch. The sixth field of a name is the ability setQuestion
// compares with "swim" or "sit", so the "write" picture is always answered NO.
const std::vector<std::vector<std::string>>& YesNo_Questions::repeatedImageSets() {
  static const std::vector<std::vector<std::string>> sets = {
      {"fish_dolphin_1_#_#_swim", "fish_shark_1_#_#_swim", "fish_whale_1_#_#_swim"},
      {"furniture_bench_1_brown_#_sit", "furniture_chair_1_brown_#_sit", "furniture_sofa_3_#_#_sit"},
      {"schoolobjects_book_1_#_#_write"}};
  return sets;
}

// Asks again until exactly count names survive the exclusions, since one request may lose some of
// them. After ErrorBreakLimit tries it gives up with nullopt, which callers must handle.
std::optional<std::vector<std::string>> YesNo_Questions::FetchImagesNames(
    int count, const std::string& category, const std::vector<std::string>& exclusions) {
  for (int tries = 0; tries < CommonData::DataProvider::ErrorBreakLimit; ++tries) {
    auto names = CommonData::DataProvider::GetInstance().GetImageNamesByCategory(count, category, false, false);
    std::erase_if(names, [&](const std::string& n) {
      // A name is excluded when it contains an exclusion anywhere as a substring, not only when
      // the two are equal.
      return std::any_of(exclusions.begin(), exclusions.end(),
                         [&](const std::string& x) { return n.find(x) != std::string::npos; });
    });
    if (static_cast<int>(names.size()) > count) names.resize(count);
    if (static_cast<int>(names.size()) == count) return names;
  }
  engine::log::Error("Infinite Loop");
  return std::nullopt;
}

// Picks the index of the word the question will name. With keys apple, apple, pear and shown 0, a
// NO can only pick index 2, as index 1 holds the same word.
int YesNo_Questions::NamedIndex(const std::vector<std::string>& keys, int shown, bool yes) {
  if (yes) return shown;
  // A NO names another word than the shown one: two pictures of one fruit, or of one
  // category, would otherwise make NO the answer for a picture that is what it names.
  std::vector<int> others;
  for (int i = 0; i < static_cast<int>(keys.size()); ++i)
    if (keys[i] != keys[shown]) others.push_back(i);
  // Every picture carries the same word, so no honest NO exists; setQuestion turns -1 into a YES
  // question.
  if (others.empty()) return -1;
  return others[engine::Random::Range(0, static_cast<int>(others.size()))];
}

// Prefers the category the picture was requested under and falls back on the first field of its
// name, as the two can differ. Anything from a '$' on is cut.
std::string YesNo_Questions::AskedCategory(const std::string& pictureName, const std::string& queried) {
  std::string tag = queried.empty() ? Field(pictureName, 0) : queried;
  return tag.substr(0, tag.find('$'));
}

// ---------------------------------------------------------------- set-up

void YesNo_Questions::Start() {
  if (engine::Camera* cam = engine::Camera::main()) {
    // orthographicSize is half the view height. Half of the resulting width is the screen edge
    // from which the cards are placed and moved.
    height = 2 * cam->orthographicSize;
    width = height * cam->aspect();
  }
  if (ques) ques->text.clear();
  PlayNextInst = false;
  if (engine::Object* hand = TutorialHand.Get()) {
    hand->transform().SetLocalScale({HandScale, HandScale, HandScale});
    if (auto* r = HandSprite(hand)) {
      // The hand stays fully transparent until setTapHandPosition gives it its alpha back.
      r->color = {1, 1, 1, 0};
      r->SetSortingOrder(100);
    }
  }
  // addObject shifts this parent to centre a group of copies, so the starting place is kept for
  // createObject to restore each round.
  if (objectPos) objectPosStart_ = objectPos->transform().localPosition();
  gametype = GameLoader::Instance() ? GameLoader::Instance()->GameName() : gametype;
  Load();
}

void YesNo_Questions::Load() {
  auto& provider = CommonData::DataProvider::GetInstance();
  auto setBackground = [this](size_t i) {
    if (background && i < backgroundopt.size()) background->sprite = backgroundopt[i];
  };
  // A batch that fails to load is played as a batch that brought nothing.
  provider.onLoadFailed = BindFn([this](const std::string& error) {
    engine::log::Error("Yes/no questions: " + error);
    // For Function, an empty result still advances to the next group, so one failed batch does not
    // end the loading chain.
    if (gametype == "Function")
      OnCompleteType2({});
    else
      OnComplete({});
  });
  if (gametype == "fruits") {
    setBackground(3);
    // Asks for two more than the rounds need, because OnComplete discards grapes.
    provider.GetImageByCategory(noOfQues + 2, 1, Bind(&YesNo_Questions::OnComplete), "fruits", "", false, false);
  } else if (gametype == "category") {
    setBackground(0);
    std::vector<int> order;
    for (int i = 0; i < static_cast<int>(Categories().size()); ++i) order.push_back(i);
    ShuffleHandler::Shuffle(order);
    std::vector<std::string> names;
    for (int k = 0; k < noOfQues && k < static_cast<int>(order.size()); ++k) {
      const std::string& tag = Categories()[order[k]].first;
      auto got = FetchImagesNames(1, tag, {});
      if (!got) continue;  // a category that gives nothing is left out of this game
      for (const auto& n : *got) {
        names.push_back(n);
        // The callback receives only sprites, so the requested tag is kept under the picture name
        // for OnComplete to look up.
        queriedCategory_[n] = tag;
      }
    }
    // Goes through OnComplete so that having no names takes the same exit as having no pictures.
    if (names.empty()) {
      OnComplete({});
      return;
    }
    provider.GetImagesByName(names, static_cast<int>(names.size()), 1, Bind(&YesNo_Questions::OnComplete), "");
  } else if (gametype == "count") {
    setBackground(engine::Random::Range(1, 3));
    // Count needs one picture more than it has rounds, as index 0 is skipped, and may lose the
    // chalk picture. For 5 rounds it asks for 7; losing chalk leaves 6, which still gives 5
    // rounds.
    provider.GetImageByCategory(noOfQues + 2, 1, Bind(&YesNo_Questions::OnComplete), "schoolobjects", "", false,
                                false);
  } else if (gametype == "Function") {
    setBackground(0);
    functionGroups_ = repeatedImageSets();
    functionGroup_ = 0;
    LoadNextFunctionGroup();
  } else {
    engine::log::Error("Yes/no questions: unknown game " + gametype);
  }
}

// Filters the first delivered set and starts the game. Each kept sprite is pushed together with
// its word or tag, because setQuestion uses one index for both lists; skipping only one of the
// pushes would pair pictures with wrong words.
void YesNo_Questions::OnComplete(CommonData::SpriteSets sets) {
  engine::log::Info("Got Images!");
  std::vector<std::shared_ptr<engine::Sprite>> delivered = sets.empty() ? decltype(delivered){} : sets[0];
  for (auto& sprite : delivered) {
    if (!sprite) continue;
    const std::string& name = sprite->name;
    if (gametype == "fruits") {
      if (ObjectWord(name) == "grapes") continue;
      allObjectSprite.push_back(sprite);
      ObjectNames.push_back(ObjectWord(name));
    } else if (gametype == "category") {
      auto queried = queriedCategory_.find(name);
      std::string tag = AskedCategory(name, queried != queriedCategory_.end() ? queried->second : "");
      auto it = std::find_if(Categories().begin(), Categories().end(),
                             [&](const auto& c) { return c.first == tag; });
      if (it == Categories().end()) continue;  // no question word for it
      allObjectSprite.push_back(sprite);
      selcategorynames.push_back(tag);
      selcategorynamesfortext.push_back(it->second);
    } else if (gametype == "count") {
      if (name == "schoolobjects_chalk_1_#_#_#") continue;
      allObjectSprite.push_back(sprite);
    }
  }
  const int n = static_cast<int>(allObjectSprite.size());
  // "count" shows from the second picture on; with a single one it shows that.
  questions_ = gametype == "count" ? std::min(noOfQues, std::max(n - 1, n > 0 ? 1 : 0)) : std::min(noOfQues, n);
  if (questions_ == 0) {
    engine::log::Error("Yes/no questions: no pictures for " + gametype);
    Leave();
    return;
  }
  SetGame();
}

// Requires functionGroup_ to be a valid index. Only one group is requested at a time, and its
// callback moves on to the next.
void YesNo_Questions::LoadNextFunctionGroup() {
  std::vector<std::string> names = functionGroups_[functionGroup_];
  CommonData::DataProvider::GetInstance().GetImagesByName(names, static_cast<int>(names.size()), 1,
                                                          Bind(&YesNo_Questions::OnCompleteType2), "");
}

void YesNo_Questions::OnCompleteType2(CommonData::SpriteSets sets) {
  if (!sets.empty())
    for (auto& s : sets[0])
      if (s) SpritesLoop.push_back(s);
  // Advances before testing, so the shuffle and SetGame below run once, after the last group has
  // reported.
  if (++functionGroup_ < functionGroups_.size()) {
    LoadNextFunctionGroup();
    return;
  }
  allObjectSprite = SpritesLoop;
  ShuffleHandler::Shuffle(allObjectSprite);
  questions_ = std::min(noOfQues, static_cast<int>(allObjectSprite.size()));
  if (questions_ == 0) {
    engine::log::Error("Yes/no questions: no pictures for Function");
    Leave();
    return;
  }
  SetGame();
}

// Shared exit for a finished game and for one that found no pictures.
void YesNo_Questions::Leave() {
  if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
}

// ---------------------------------------------------------------- a question

void YesNo_Questions::SetGame() {
  if (mainlevelNum < questions_) {
    // Raised before the picture is chosen, so count sees 1 in its first round and starts from the
    // second picture.
    ++mainlevelNum;
    PlayNextInst = true;
    // The spoken question reads isVovel, tempnum, functionSound and ObjectSoundToPlay, which
    // setQuestion fills in after AddObjectDelay and the scaling tweens. InstructionDelay has to
    // outlast those, or the previous round's values are spoken.
    if (gametype == "Function")
      Invoke("PlayFunctionInstruction", InstructionDelay, &YesNo_Questions::PlayFunctionInstruction);
    else
      Invoke("PlayInstruction", InstructionDelay, &YesNo_Questions::PlayInstruction);
    for (auto& o : Object)
      if (o) engine::Destroy(o.Get());
    Object.clear();
    createObject();
    Invoke("addObject", AddObjectDelay, &YesNo_Questions::addObject);
    return;
  }
  mainlevelNum = 0;
  if (AudioHandler* audio = Audio()) audio->PlayRandomCompletionSound();
  if (GameLoader* host = GameLoader::Instance()) host->PlayVictoryConfetti();
  Invoke("EndGame", EndDelay, &YesNo_Questions::EndGame);
}

void YesNo_Questions::EndGame() { Leave(); }

// Clears the old question and creates the round's empty picture objects at the Hidden scale;
// addObject later gives them sprites and grows them.
void YesNo_Questions::createObject() {
  question_.clear();
  if (ques) ques->text.clear();
  if (objectPos) objectPos->transform().SetLocalPosition(objectPosStart_);
  const bool count = gametype == "count";
  int n = 1;
  if (count) {
    // The upper bound is exclusive, so 2 to 5 copies appear, the sizes that the centring switch in
    // addObject handles.
    selnumobjs = engine::Random::Range(2, 6);
    n = selnumobjs;
  }
  for (int i = 0; i < n; ++i) {
    engine::Object& obj = engine::NewObject(count ? "Obj" + std::to_string(i) : "SelectedObj", objectPos.Get());
    obj.AddComponent<engine::SpriteRenderer>().SetSortingLayerName("Foreground");
    obj.transform().SetLocalScale({Hidden, Hidden, Hidden});
    Object.emplace_back(&obj);
  }
}

// Count follows the round number, the other games follow selectedSprite, and both are capped at
// the last picture. An empty list gives -1 outside count, which shownCategory checks for.
int YesNo_Questions::PictureIndex() const {
  const int n = static_cast<int>(allObjectSprite.size());
  if (gametype == "count") return n > 1 ? std::min(mainlevelNum, n - 1) : 0;
  return std::min(selectedSprite, n - 1);
}

// Gives the objects their sprite and grows them; setQuestion runs only when the last scaling tween
// is done, so the question appears with the full picture.
void YesNo_Questions::addObject() {
  if (Object.empty()) return;
  const auto& sprite = allObjectSprite[PictureIndex()];
  if (gametype != "count") {
    engine::Object& obj = *Object[0];
    RendererOf(&obj)->sprite = sprite;
    obj.transform().SetLocalPosition({0, 0, 0});
    tween::Scale(*this, Object[0], PictureScale, ScaleInSeconds).OnComplete([this] { setQuestion(selectedSprite); });
    return;
  }
  for (int i = 0; i < static_cast<int>(Object.size()); ++i) {
    RendererOf(Object[i].Get())->sprite = sprite;
    // Copies must be placed in ascending order, since from the third on each takes its x from the
    // copy two places before it.
    placeObjects(i);
  }
  // Centre the group: the copies were laid out leftwards from the parent's place.
  const float a = Object.size() > 0 ? LocalWidth(0) : 0;
  auto x = [&](int i) { return Object[i]->transform().localPosition().x; };
  float X = 0;
  // X is the distance from the parent to the middle of the group. For two copies of width a, the
  // centres are at -0.5a and -1.5a, so X is a; for five they run from -0.5a to -2.5a, and the
  // third gives 1.5a.
  switch (Object.size()) {
    case 2: X = std::abs(x(1) + 0.5f * a); break;
    case 3: X = std::abs(x(1)); break;
    case 4: X = std::abs(x(3) + 0.5f * a); break;
    case 5: X = std::abs(x(2)); break;
    default: break;
  }
  engine::Vec3 p = objectPosStart_;
  const float parentScale = objectPos ? objectPos->transform().localScale().x : 1.0f;
  // X is in the parent's own units, so it is multiplied by the parent's scale before being added
  // to the parent's position.
  objectPos->transform().SetLocalPosition({p.x + X * parentScale, p.y, p.z});
  tween::Sequence seq(*this);
  for (auto& o : Object) seq.Append(tween::Scale(*this, o, 1.0f, CopyScaleSeconds));
  seq.AppendCallback([this] { setQuestion(selnumobjs); });
}

float YesNo_Questions::LocalWidth(int i) const {
  // The picture's width in its parent's units (the copies are laid out in the parent).
  auto* r = RendererOf(Object[i].Get());
  if (!r || !r->sprite) return 0;
  return r->sprite->size().x;
}

// Two copies stand side by side. Larger groups form two rows, even indices above and odd below;
// with 3 or 5 copies the lower row is offset by half a width, with 4 the rows line up as a square.
void YesNo_Questions::placeObjects(int i) {
  const float a = LocalWidth(i);
  const int n = static_cast<int>(Object.size());
  auto prevX = [&](int k) { return Object[k]->transform().localPosition().x; };
  engine::Vec3 at;
  if (n == 2) {
    at = i == 0 ? engine::Vec3{-0.5f * a, 0, 0} : engine::Vec3{-1.5f * a, 0, 0};
  } else if (i == 0) {
    at = {-0.5f * a, 0.5f * a, 0};
  } else if (i == 1) {
    at = n == 4 ? engine::Vec3{-0.5f * a, -0.5f * a, 0} : engine::Vec3{-a, -0.5f * a, 0};
  } else {
    at = {prevX(i - 2) - a, i % 2 == 0 ? 0.5f * a : -0.5f * a, 0};
  }
  Object[i]->transform().SetLocalPosition(at);
}

// Decides the answer first and then words a question to fit it, except in Function, where the
// picture decides. The argument is the number of copies for count and the picture index otherwise.
void YesNo_Questions::setQuestion(int selectednum) {
  selectedanswer = ansOpt[engine::Random::Range(0, 2)];
  const auto& sprite = allObjectSprite[PictureIndex()];
  const std::string object = ObjectWord(sprite->name);
  namedCategory_.clear();
  if (gametype == "Function") {
    functionSound = engine::Random::Range(0, 2) == 0 ? "swim" : "sit";
    question_ = functionSound == "swim" ? "Can a " + Capitalised(object) + " Swim?"
                                        : "Can we Sit on a " + Capitalised(object) + "?";
    ObjectSoundToPlay = object;
    // Replaces the random answer: a dolphin asked about "swim" gives YES, and asked about "sit"
    // gives NO.
    selectedanswer = Field(sprite->name, 5) == functionSound ? "YES" : "NO";
  } else if (gametype == "count") {
    if (selectedanswer == "YES") {
      tempnum = selectednum;
    } else {
      do tempnum = engine::Random::Range(2, 6);
      while (tempnum == selectednum);
    }
    std::string plural = SingularPlural::Instance().GetPlural(object);
    question_ = "Do you see " + std::to_string(tempnum) + " " + Capitalised(plural) + "?";
    ObjectSoundToPlay = object;
  } else {
    const auto& keys = gametype == "fruits" ? ObjectNames : selcategorynames;
    int named = NamedIndex(keys, selectednum, selectedanswer == "YES");
    // NamedIndex found no differing word, so the question names the shown picture and the answer
    // must change with it.
    if (named < 0) {
      selectedanswer = "YES";
      named = selectednum;
    }
    tempnum = named;
    std::string word = gametype == "fruits" ? ObjectNames[tempnum] : selcategorynamesfortext[tempnum];
    if (gametype == "category") namedCategory_ = selcategorynames[tempnum];
    // Tested on the word before it is capitalised, because vowels holds lower-case letters only.
    // The flag also selects the recorded phrase and its delay in PlayInstruction.
    isVovel = !word.empty() && vowels.find(word[0]) != std::string::npos;
    question_ = (isVovel ? "Is this an " : "Is this a ") + Capitalised(word) + "?";
    ObjectSoundToPlay = word;
  }
  if (ques) ques->text = question_;
  // Moves on to the next round's picture, so the lookups above have to come before this line.
  ++selectedSprite;
  Invoke("addoptions", OptionsDelay, &YesNo_Questions::addoptions);
}

std::string YesNo_Questions::shownCategory() const {
  int i = PictureIndex();
  return i >= 0 && i < static_cast<int>(selcategorynames.size()) ? selcategorynames[i] : std::string();
}

// ---------------------------------------------------------------- the spoken question

void YesNo_Questions::PlayInstruction() {
  AudioHandler* audio = Audio();
  if (!audio) return;
  const std::string path = AudioHandler::InstructionSoundPath;
  if (gametype == "count") {
    audio->PlaySound(path + "are these_Nubo");
    Invoke("numberSound", 0.92f, &YesNo_Questions::numberSound);
    Invoke("objectSound", 0.92f + 0.85f, &YesNo_Questions::objectSound);
    return;
  }
  audio->PlaySound(path + (isVovel ? "is this an_Nubo" : "is this a_Nubo"));
  Invoke("objectSound", isVovel ? 0.9f : 0.76f, &YesNo_Questions::objectSound);
}

// The word order differs: "can a", object, "swim", but "can we", "sit on a", object. The two later
// clips therefore swap places in time.
void YesNo_Questions::PlayFunctionInstruction() {
  AudioHandler* audio = Audio();
  if (!audio) return;
  const std::string path = AudioHandler::InstructionSoundPath;
  if (functionSound == "swim") {
    audio->PlaySound(path + "can a_Nubo");
    Invoke("objectSound", 0.89f, &YesNo_Questions::objectSound);
    Invoke("FunctionSound", 0.89f + 1.0f, &YesNo_Questions::FunctionSound);
  } else {
    audio->PlaySound(path + "can we_Nubo");
    Invoke("FunctionSound", 0.75f, &YesNo_Questions::FunctionSound);
    Invoke("objectSound", 0.75f + 1.21f, &YesNo_Questions::objectSound);
  }
}

void YesNo_Questions::objectSound() {
  // A tap clears PlayNextInst, which silences an object word that is still scheduled.
  if (PlayNextInst)
    if (AudioHandler* audio = Audio()) audio->PlayObjSound(Spoken(ObjectSoundToPlay));
}

void YesNo_Questions::numberSound() {
  if (PlayNextInst)
    if (AudioHandler* audio = Audio()) audio->PlayObjSound(std::to_string(tempnum));
}

void YesNo_Questions::FunctionSound() {
  if (AudioHandler* audio = Audio())
    audio->PlaySound(std::string(AudioHandler::InstructionSoundPath) +
                     (functionSound == "swim" ? "swim_Nubo" : "sit on a_Nubo"));
}

// ---------------------------------------------------------------- the cards

float YesNo_Questions::CardWidth() const {
  auto* r = yesOpt ? RendererOf(yesOpt.Get()) : nullptr;
  return r ? r->bounds().size.x : 0;
}

// The same two card objects serve every round, so components are added only where absent, and the
// white tint undoes the fading of a wrong tap in the round before.
void YesNo_Questions::addoptions() {
  Options = {yesOpt, noOpt};
  for (auto& card : Options) {
    if (!card) continue;
    card->SetActive(true);
    card->transform().SetLocalScale({CardScale, CardScale, CardScale});
    if (!card->GetComponent<engine::Collider2D>()) card->AddComponent<engine::BoxCollider2D>();
    if (!card->GetComponent<engine::Rigidbody2D>()) card->AddComponent<engine::Rigidbody2D>();
    // A kinematic body is not moved by gravity or collisions, leaving the card's position to the
    // tweens.
    card->GetComponent<engine::Rigidbody2D>()->bodyType = engine::RigidbodyType2D::Kinematic;
    Tint(*card, engine::Color::White());
  }
  const float w = CardWidth();
  for (int i = 0; i < 2; ++i)
    if (Options[i]) {
      engine::Vec3 p = Options[i]->transform().localPosition();
      // YES waits beyond the right edge and NO beyond the left. With width 16, card width 2 and an
      // inset of 1, they start at 9 and -9, and BringCardsIn takes them to 7 and -7.
      float side = i == 0 ? 1.0f : -1.0f;
      Options[i]->transform().SetLocalPosition({side * (0.5f * width + CardInset * w), 0, p.z});
    }
  if (gametype == "Function")
    Invoke("bringFunctionOptionsIn", FunctionOptionsDelay, &YesNo_Questions::bringFunctionOptionsIn);
  else
    BringCardsIn();
}

void YesNo_Questions::bringFunctionOptionsIn() { BringCardsIn(); }

void YesNo_Questions::BringCardsIn() {
  const float w = CardWidth();
  tween::Sequence(*this)
      .Append(tween::MoveX(*this, yesOpt, 0.5f * width - CardInset * w, CardMoveSeconds))
      .Append(tween::MoveX(*this, noOpt, -0.5f * width + CardInset * w, CardMoveSeconds))
      .AppendCallback(&YesNo_Questions::addlisteners);
}

// Runs after both cards have arrived. Handlers destroyed by the previous round's taps are added
// again here, and a card that still has one is skipped so its click is not registered twice.
void YesNo_Questions::addlisteners() {
  for (auto& card : Options) {
    if (!card || card->GetComponent<DragDropHandler>()) continue;
    auto& touch = card->AddComponent<DragDropHandler>();
    touch.OnClick.Add(*this, &YesNo_Questions::onClickAction);
    // A drag neither moves a card nor answers.
    touch.OnDrag.Add(*this, &YesNo_Questions::onDragNothing);
  }
  cardsIn_ = true;
  // The hint goes on the answer once it stands still, and only until the child's first tap.
  if (mainlevelNum == 1 && !tapped_) setTapHandPosition();
}

// A tap counts only between the cards' arrival and the right answer. The destroyed test covers a
// handler that is marked for removal but still found on the card.
bool YesNo_Questions::Tappable(const engine::Object& card) const {
  auto* touch = card.GetComponent<DragDropHandler>();
  return cardsIn_ && touch && !touch->destroyed();
}

// Any accepted tap hides the hint and stops pending speech. The right card closes the round; a
// wrong one is only disabled, so the round stays open for the other card.
void YesNo_Questions::onClickAction(engine::Object& card) {
  if (!Tappable(card)) return;
  killTweens();
  tapped_ = true;
  PlayNextInst = false;
  auto handle = engine::Handle<engine::Object>(&card);
  if (card.name() == selectedanswer) {
    // Cleared at once, so further taps are ignored while the cards celebrate and leave.
    cardsIn_ = false;
    if (AudioHandler* audio = Audio()) audio->PlayRandomCorrectSound();
    engine::Vec3 p = card.transform().position();
    stars.Instantiate(engine::Vec3{p.x, p.y, -1});
    for (auto& c : Options)
      if (auto* touch = c ? c->GetComponent<DragDropHandler>() : nullptr) engine::Destroy(touch);
    tween::PunchScale(*this, handle, {0.2f, 0.2f, 0.2f}, 0.5f, 2, 1);
    Invoke("exitoptions", ExitDelay, &YesNo_Questions::exitoptions);
    return;
  }
  if (AudioHandler* audio = Audio()) audio->PlaySound("Common/Buzzer_WrongSound");
  // Without its handler the faded card fails Tappable and cannot be answered twice in one round.
  if (auto* touch = card.GetComponent<DragDropHandler>()) engine::Destroy(touch);
  Tint(card, {1, 1, 1, WrongAlpha});
  tween::PunchPosition(*this, handle, {0.2f, 0, 0}, 0.75f, 10, 1);
}

void YesNo_Questions::exitoptions() {
  const float w = CardWidth();
  tween::Sequence(*this)
      .Append(tween::MoveX(*this, yesOpt, 0.5f * width + CardInset * w, CardMoveSeconds))
      .Append(tween::MoveX(*this, noOpt, -0.5f * width - CardInset * w, CardMoveSeconds))
      .AppendCallback(&YesNo_Questions::exitobjects);
}

// Shrinks the pictures one after another and calls SetGame only after the last, because SetGame
// destroys these objects.
void YesNo_Questions::exitobjects() {
  question_.clear();
  if (ques) ques->text.clear();
  tween::Sequence seq(*this);
  const float seconds = gametype == "count" ? CopyScaleSeconds : ScaleInSeconds;
  for (auto& o : Object) seq.Append(tween::Scale(*this, o, Hidden, seconds));
  seq.AppendCallback(&YesNo_Questions::SetGame);
}

// ---------------------------------------------------------------- the tap hand

void YesNo_Questions::setTapHandPosition() {
  engine::Object* hand = TutorialHand.Get();
  if (!hand) return;
  engine::Vec3 at{0, 0, 0};
  for (auto& card : Options)
    if (card && card->name() == selectedanswer) {
      engine::Vec3 p = card->transform().position();
      at = {p.x, p.y - HandOffset, p.z};
      break;
    }
  hand->transform().SetPosition(at);
  if (auto* r = HandSprite(hand)) r->color = {1, 1, 1, 1};
  hand->SetActive(true);
  TappableHandTut();
}

// Each call fades one way and schedules itself on completion, so the hand blinks until killTweens
// stops it. IsAlpha flips each time: true on entry fades to 1, false to 0.
void YesNo_Questions::TappableHandTut() {
  bool wasAlpha = IsAlpha;
  IsAlpha = !IsAlpha;
  handTween = tween::Fade(*this, engine::Handle<engine::SpriteRenderer>(HandSprite(TutorialHand.Get())),
                          wasAlpha ? 1.0f : 0.0f, HandBlinkSeconds)
                  .OnComplete(&YesNo_Questions::TappableHandTut);
}

void YesNo_Questions::killTweens() {
  // An id of zero means no hint was started, so taps in later rounds return here.
  if (!handTween.id()) return;
  handTween.Kill();
  // Resetting the handle brings the id back to zero, which makes repeated calls harmless.
  handTween = {};
  if (engine::Object* hand = TutorialHand.Get()) hand->SetActive(false);
}

bool YesNo_Questions::handShown() const {
  engine::Object* hand = TutorialHand.Get();
  return hand && hand->activeSelf() && handTween.IsActive();
}

}  // namespace Zentaly::Games::Questions
