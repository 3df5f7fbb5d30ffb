/*
 * Runs a three-level game in which two named pictures out of four are dragged to a cat or its
 * basket. Start loads the pictures, and SetGame then begins each level: it picks sprites, slides
 * them in, asks the question and has it spoken. Drops arrive in onDragComplete, and the second
 * right one starts the exit, whose last tween calls SetGame again. The steps are chained by Invoke
 * delays and tween endings, so changing one duration shifts what follows. The words in
 * rightanswers drive the label, the narration and the judging of drops alike.
 */
#include "games/counting/give_the_cat/c40.h"

#include <algorithm>
#include <set>

#include "core/audio/audio_handler.h"
#include "core/game_host/game_loader.h"
#include "core/touch/drag_drop_handler.h"
#include "core/tutorial/shuffle_handler.h"
#include "engine/animator/animator.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/render/tweens.h"

namespace Zentaly::Games::Counting {

namespace tween = engine::tween;

namespace {
const BuiltObjectsGame::RowRule Row{0.56f, 1.14f, 1.12f};
constexpr float RowRise = 0.48f;
constexpr int PictureOrder = 120;
const std::initializer_list<const char*> Reactions = {"Idle", "Right1", "Right2", "Right3", "Wrong1"};

std::string NameOf(const CommonData::SpriteRef& s) { return s ? s->name : std::string(); }
// Field 1 of a picture's name is the object's word; field 0, read in OnComplete, is its category.
std::string ObjectOf(const CommonData::SpriteRef& s) { return PictureField(NameOf(s), 1); }
engine::SpriteRenderer* RendererOf(engine::Object* obj) {
  return obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
}
// A word such as "bell-pepper" is spoken as "bell pepper"; the label keeps the hyphen.
std::string Spoken(std::string word) {
  std::replace(word.begin(), word.end(), '-', ' ');
  return word;
}
}  // namespace

// Gives exactly `count` names or none. Each attempt asks the provider afresh, and the attempt
// limit ends the loop when a category is too small. Exclusion goes by substring: excluding "apple"
// also drops "pineapple".
std::vector<std::string> C40::FetchImagesNames(int count, const std::string& category,
                                               const std::vector<std::string>& exclude) {
  auto& provider = CommonData::DataProvider::GetInstance();
  for (int attempt = 0; attempt < CommonData::DataProvider::ErrorBreakLimit; ++attempt) {
    std::vector<std::string> names = provider.GetImageNamesByCategory(100, category, false, false);
    std::erase_if(names, [&](const std::string& n) {
      return std::any_of(exclude.begin(), exclude.end(),
                         [&](const std::string& w) { return n.find(w) != std::string::npos; });
    });
    if (static_cast<int>(names.size()) > count) names.resize(static_cast<size_t>(count));
    if (static_cast<int>(names.size()) == count) return names;
  }
  engine::log::Error("Infinite Loop");
  return {};
}

std::string C40::Question() const {
  auto* label = ques ? ques->GetComponent<engine::TextMesh>() : nullptr;
  return label ? label->text : std::string();
}

void C40::SetQuestion(const std::string& text) {
  auto* label = ques ? ques->GetComponent<engine::TextMesh>() : nullptr;
  if (!label) return;
  label->text = text;
  // The scale goes back to 1 before measuring, or the shrinking done for an earlier, longer
  // question would distort the width. A text 12.5 wide with a limit of 10 is then drawn at 0.8.
  ques->transform().SetLocalScale({1, 1, 1});
  float w = label->bounds().size.x;
  if (w > questionWidth) {
    float s = questionWidth / w;
    ques->transform().SetLocalScale({s, s, 1});
  }
}

// The header is hidden by making it transparent, so it stays in the scene between questions.
void C40::SetHeader(float alpha) {
  if (auto* r = RendererOf(headerpanel.Get())) r->color = {1, 1, 1, alpha};
}

void C40::Start() {
  ReadScreen();
  PlayNextInst = true;
  SetHeader(0);
  if (bottompanel) {
    engine::Vec3 p = bottompanel->transform().localPosition();
    bottompanel->transform().SetLocalPosition({p.x, PanelParkedY(*bottompanel), p.z});
  }
  // The question is drawn above everything the game shows.
  if (canvas)
    for (auto* label : canvas->GetComponentsInChildren<engine::TextMesh>(true)) label->SetSortingLayerName("Overlay");
  SetQuestion("");
  LoadGameSprites();
}

// Asks for up to 15 names from each of three categories, 45 in all. A category that cannot give 15
// adds nothing, and the game ends here only when all three come back empty.
void C40::LoadGameSprites() {
  AllQuestion = {"fruits", "vegetables", "toys"};
  std::vector<std::string> names;
  for (const auto& category : AllQuestion) {
    auto some = FetchImagesNames(PerCategory, category, {});
    names.insert(names.end(), some.begin(), some.end());
  }
  if (names.empty()) {
    engine::log::Error("Give the cat: no picture names");
    EndGame();
    return;
  }
  auto& provider = CommonData::DataProvider::GetInstance();
  // Set before the request goes out, so that a load failing at once already finds its handler. The
  // handler captures nothing of this game and reaches the host through GameLoader.
  provider.onLoadFailed = BindFn([](const std::string& error) {
    engine::log::Error("Give the cat without pictures: " + error);
    if (auto* host = MainApp::GamePlay::GameLoader::Instance()) host->OnBackButtonClicked(false);
  });
  provider.GetImagesByName(names, static_cast<int>(AllQuestion.size()) * PerCategory, 1, Bind(&C40::OnComplete), "");
}

void C40::OnComplete(CommonData::SpriteSets sets) {
  // One list per category, even if it stays empty: createObjects addresses these lists by the
  // index of the category in AllQuestion.
  localGameImageSets.assign(AllQuestion.size(), {});
  for (auto& set : sets)
    for (auto& s : set) {
      if (!s) continue;
      std::string category = PictureField(s->name, 0);
      // The "$" marks on both sides make this a match of the whole word: a category "soft-toys"
      // does not count as "toys".
      for (size_t c = 0; c < AllQuestion.size(); ++c)
        if (("$" + category + "$").find("$" + AllQuestion[c] + "$") != std::string::npos)
          localGameImageSets[c].push_back(s);
    }
  StartRoutine(GameStarted());
}

engine::Routine C40::GameStarted() {
  co_await engine::Wait(4.1f);
  SetGame();
}

void C40::SetGame() {
  // The number goes up on entry, so it reads 1 to 3 while a level is played. The fourth call, made
  // after the third level has left the screen, finds 3 and goes to the victory instead.
  if (mainlevelNum >= Levels) {
    mainlevelNum = 0;
    PlayAnimation("Right2");
    Victory(5.0f);
    return;
  }
  ++mainlevelNum;
  // A level needs two different pictures of each of its categories; without them the game
  // cannot ask its question and leaves.
  if (!createObjects()) {
    engine::log::Error("Give the cat: too few pictures to fill a level");
    EndGame();
    return;
  }
  addObjects();
  // Counted from here, the question is set at 1.0 s by SlideInObjects and the narration starts at
  // 1.5 s, so the words to speak exist before they are needed.
  Invoke("PlayInstruction", 1.5f, &C40::PlayInstruction);
}

// Returns true when the list can serve a level, and leaves it ordered so that its first two
// pictures show different objects. createObjects takes just those two.
bool C40::checkforDuplicate(std::vector<SpriteRef>& list) const {
  const size_t half = static_cast<size_t>(noOfObj / 2);
  std::set<std::string> objects;
  for (auto& s : list) objects.insert(ObjectOf(s));
  // Without two different objects the shuffling below would never end. Passing this check also
  // means the list has at least two entries, so the indexes in `repeated` are valid. For apple,
  // apple, banana it passes, and the list is reshuffled until the first two differ.
  if (objects.size() < half) return false;
  auto repeated = [&] {
    for (size_t i = 0; i < half; ++i)
      for (size_t j = i + 1; j < half; ++j)
        if (ObjectOf(list[i]) == ObjectOf(list[j])) return true;
    return false;
  };
  while (repeated()) ShuffleHandler::Shuffle(list);
  return true;
}

bool C40::createObjects() {
  Objects.clear();
  objSet1Sprite.clear();
  objSet2Sprite.clear();
  allObjectSprite.clear();
  SetHeader(0);
  SetQuestion("");
  std::vector<int> order = {1, 2, 3};
  ShuffleHandler::Shuffle(order);
  std::vector<bool> usable;
  for (auto& list : localGameImageSets) {
    ShuffleHandler::Shuffle(list);
    usable.push_back(checkforDuplicate(list));
  }
  // The shuffled order chooses the pair of categories. Of its six arrangements, the two that begin
  // with 1 give fruits and vegetables, 3-2-1 gives vegetables and toys, and the other three keep
  // the default, fruits and toys.
  size_t first = 0, second = 2;
  if (order[0] == 1)
    first = 0, second = 1;
  else if (order[1] == 2)
    first = 1, second = 2;
  // Only the two chosen categories have to be usable; this must come before the copies below,
  // which take two entries from each without looking at the size.
  if (!usable[first] || !usable[second]) return false;
  const auto half = static_cast<std::ptrdiff_t>(noOfObj / 2);
  objSet1Sprite.assign(localGameImageSets[first].begin(), localGameImageSets[first].begin() + half);
  objSet2Sprite.assign(localGameImageSets[second].begin(), localGameImageSets[second].begin() + half);
  allObjectSprite = objSet1Sprite;
  allObjectSprite.insert(allObjectSprite.end(), objSet2Sprite.begin(), objSet2Sprite.end());
  // Mixes the two categories along the row. From here on entry k of this list belongs to entry k
  // of Objects.
  ShuffleHandler::Shuffle(allObjectSprite);
  for (int n = 1; n <= noOfObj; ++n) {
    engine::Object& picture = NewPicture("Obj" + std::to_string(n), "Foreground", PictureOrder);
    picture.SetParent(objectsPos.Get(), true);
    Objects.push_back(picture.handle());
  }
  return true;
}

void C40::addObjects() {
  for (int k = 0; k < noOfObj; ++k) {
    engine::Object* picture = Objects[static_cast<size_t>(k)].Get();
    // Sprite and scale come before placeObjects, which measures the picture as drawn.
    RendererOf(picture)->sprite = allObjectSprite[static_cast<size_t>(k)];
    picture->transform().SetLocalScale({pictureScale, pictureScale, pictureScale});
    placeObjects(k);
    AddBox(*picture, true);
  }
  // Empties the basket for the new level. A null sprite marks a place as free for addObjinBasket,
  // and the scale undoes the shrinking to 0 in disappearbasketobjs.
  for (auto& place : basketobjs) {
    if (!place) continue;
    if (auto* r = RendererOf(place.Get())) r->sprite = nullptr;
    place->transform().SetLocalScale({1, 1, 1});
  }
}

// Parks picture k below the view. Its x is worked out from the picture two before it, so k must
// run upwards: 2 needs 0 in place, and 3 needs 1. With a height of 10 and a picture 2 wide, y is
// -7. The last picture starts the slide, when the whole row stands.
void C40::placeObjects(int k) {
  engine::Object* picture = Objects[static_cast<size_t>(k)].Get();
  float w = DrawnSize(*picture).x;
  float before = k >= 2 ? Objects[static_cast<size_t>(k - 2)]->transform().localPosition().x : 0;
  picture->transform().SetLocalPosition({RowX(k, w, before, Row), -height / 2 - w, -1});
  if (k == noOfObj - 1) SlideInObjects();
}

void C40::SlideInObjects() {
  float h = DrawnSize(*Objects[0]).y;
  // All pictures rise to a line taken from the first one's height, so they stay level with each
  // other. For a height of 10 and a picture 2 high that is 1 - 4.8 = -3.8.
  for (auto& picture : Objects) tween::MoveY(*this, picture, h / 2 - RowRise * height, 1.0f);
  if (bottompanel) tween::MoveY(*this, bottompanel, PanelUpY(*bottompanel), 1.0f);
  Invoke("GenerateQuestion", 1.0f, &C40::GenerateQuestion);
}

void C40::GenerateQuestion() {
  rightanswers.clear();
  anscount = 0;
  // Dragging becomes possible only now, when the slide has had its second. The check keeps a
  // picture from getting a second handler.
  for (auto& picture : Objects)
    if (picture && !picture->GetComponent<DragDropHandler>()) MakeDraggable(*picture);
  SetHeader(1);
  auto pick = [](const std::vector<SpriteRef>& set) {
    return ObjectOf(set[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(set.size())))]);
  };
  obj1name = pick(objSet1Sprite);
  obj2name = pick(objSet2Sprite);
  rightanswers = {obj1name, obj2name};
  SetQuestion("Give him the " + obj1name + " and " + obj2name);
  if (headerpanel) headerpanel->SetActive(true);
  asking_ = true;
}

// Starts the spoken question: the first word follows after 1.0 s, "and" after 2.0 s and the second
// word after 2.9 s. onDragComplete clears PlayNextInst, and each later step looks at it before
// speaking, so a drop anywhere silences the words still to come.
void C40::PlayInstruction() {
  PlayNextInst = true;
  if (auto* audio = AudioHandler::Instance()) audio->PlaySound("Instructions/give the cat_Nubo");
  Invoke("PlayNextSound", 1.0f, &C40::PlayNextSound);
}

void C40::PlayNextSound() {
  if (!PlayNextInst || rightanswers.size() < 2) return;
  if (auto* audio = AudioHandler::Instance()) audio->PlayObjSound(Spoken(rightanswers[0]));
  Invoke("PlayAndSound", 1.0f, &C40::PlayAndSound);
}

void C40::PlayAndSound() {
  if (!PlayNextInst) return;
  if (auto* audio = AudioHandler::Instance()) audio->PlayObjSound("and");
  Invoke("PlayFinalSound", 0.9f, &C40::PlayFinalSound);
}

void C40::PlayFinalSound() {
  if (!PlayNextInst) return;
  if (auto* audio = AudioHandler::Instance()) audio->PlayObjSound(Spoken(rightanswers[1]));
}

void C40::DraggedSorting(engine::Object& picture) {
  if (auto* r = picture.GetComponent<engine::SpriteRenderer>()) r->SetSortingOrder(PictureOrder);
}

// Judges a drop. Basket and cat count the same, and the basket is tested first, so a picture
// touching both is handled once. On either target the picture loses its handler, right or wrong,
// so it gets a single try; dropped elsewhere it returns to startpos and can be dragged again.
void C40::onDragComplete(engine::Object& picture, engine::Vec3) {
  PlayNextInst = false;
  auto* box = picture.GetComponent<engine::Collider2D>();
  bool onBasket = box && basketcol && box->IsTouching(*basketcol);
  bool onCat = !onBasket && box && catcol && box->IsTouching(*catcol);
  auto* r = picture.GetComponent<engine::SpriteRenderer>();
  auto* audio = AudioHandler::Instance();
  if (onBasket || onCat) {
    const SpriteRef sprite = r ? r->sprite : nullptr;
    const std::string word = ObjectOf(sprite);
    bool right = std::find(rightanswers.begin(), rightanswers.end(), word) != rightanswers.end();
    if (auto* drag = picture.GetComponent<DragDropHandler>()) engine::Destroy(drag);
    picture.transform().SetLocalPosition(startpos);
    if (right) {
      // Counted before addObjinBasket, which compares the count with the number of answers to see
      // whether the level is over.
      ++anscount;
      // Made invisible instead of removed: addObjinBasket still copies its sprite, and exitobjects
      // still moves it with the others.
      if (r) r->color = {1, 1, 1, 0};
      addObjinBasket(picture);
      if (audio) audio->PlayObjSoundFromImageName(NameOf(sprite));
      PlayAnimation("Right3");
    } else {
      if (r) r->color = {1, 1, 1, 0.5f};
      if (audio) audio->PlayRandomWrongSound();
      PlayAnimation("Wrong1");
    }
  } else {
    picture.transform().SetLocalPosition(startpos);
  }
  dragstate = false;
}

void C40::addObjinBasket(engine::Object& picture) {
  auto* shown = picture.GetComponent<engine::SpriteRenderer>();
  for (auto& place : basketobjs) {
    auto* r = RendererOf(place.Get());
    if (!r || r->sprite) continue;
    r->sprite = shown ? shown->sprite : nullptr;
    spawnStar(place->transform().position());
    break;
  }
  // The first right picture stops here with 1 of 2. The second goes on, takes the handlers off the
  // pictures left over so that nothing can be dropped during the exit, and leaves time for the
  // cat's reaction.
  if (anscount != static_cast<int>(rightanswers.size())) return;
  anscount = 0;
  asking_ = false;
  for (auto& other : Objects)
    if (auto* drag = other ? other->GetComponent<DragDropHandler>() : nullptr) engine::Destroy(drag);
  Invoke("exitobjects", rightanimtime, &C40::exitobjects);
}

void C40::PlayAnimation(const char* name) {
  React(cat.Get(), Reactions, name);
  rightanimtime = 1.5f;
}

void C40::exitobjects() {
  float h = DrawnSize(*Objects[0]).y;
  // Joined tweens run together, so pictures and panel are gone after 0.5 s, and only then is the
  // basket emptied.
  auto down = tween::Sequence(*this);
  for (auto& picture : Objects) down.Join(tween::MoveY(*this, picture, -height / 2 - h, 0.5f));
  if (bottompanel) down.Join(tween::MoveY(*this, bottompanel, PanelParkedY(*bottompanel), 0.5f));
  down.OnComplete(&C40::disappearbasketobjs);
}

void C40::disappearbasketobjs() {
  SetQuestion("");
  SetHeader(0);
  // Appended tweens run one after another: two places take 0.6 s. Then SetGame begins the next
  // level or the victory.
  auto shrink = tween::Sequence(*this);
  for (auto& place : basketobjs)
    if (place) shrink.Append(tween::Scale(*this, place, 0.0f, 0.3f));
  shrink.OnComplete(&C40::SetGame);
}

}  // namespace Zentaly::Games::Counting
