/*
 * Runs a game in which one picture rides in on a train and the child drags the other pictures of
 * the same object onto it. Start shuffles the picture sets and loads several, one after another;
 * ChooseLevels then keeps those that can be played. SetGame begins each level, and the chain runs
 * through addObjects, TrainEntry, appearoptions and GenerateQuestion to the drags judged in
 * onDragComplete. Once checkAnswerCount has seen enough right pictures, NextLevel sends the train
 * off and SetGame follows. Loaded pictures are indexed by load order, words and answer numbers by
 * table row, and AllImageSet maps the first to the second.
 */
#include "games/counting/train_same/c46_train_game_manager.h"

#include <algorithm>
#include <cctype>
#include <numeric>

#include "core/audio/audio_handler.h"
#include "core/game_host/game_loader.h"
#include "core/touch/drag_drop_handler.h"
#include "core/tutorial/shuffle_handler.h"
#include "core/words/singular_plural.h"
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
// Shared by the rider and by a right picture dropped on the train, so both are drawn at the same
// scale.
constexpr float RiderScale = 0.7f;
constexpr float RowRise = 0.49f;
const std::initializer_list<const char*> Reactions = {"Right", "Move", "Wrong", "Idle"};

// The object is field 1 of a picture name, "owl" in "birds_owl_1_brown_#_fly". Pictures belong
// together when this word is equal, whatever their number or colour.
std::string ObjectWord(const std::string& name) { return PictureField(name, 1); }
std::string NameOf(const CommonData::SpriteRef& s) { return s ? s->name : std::string(); }
engine::SpriteRenderer* RendererOf(engine::Object* obj) {
  return obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
}
std::string PictureOf(engine::Object& obj) {
  auto* r = RendererOf(&obj);
  return r ? NameOf(r->sprite) : std::string();
}
}  // namespace

// Each row has five names. The first ones show the same object and the number says how many they
// are, including the one that will ride; the rest are distractors. The object's own pictures must
// come first, because getRightImages takes the question word from the first name.
const std::vector<C46_Train_GameManager::PictureSet>& C46_Train_GameManager::Sets() {
  static const std::vector<PictureSet> sets = {
      {{"birds_owl_1_brown_#_fly", "birds_owl_2_brown_#_fly", "birds_owl_3_brown_#_fly",
        "wildanimals_deer_2_brown_#_#", "food_candy_1_#_#_eat"}, 3},
      {{"birds_parrot_1_#_#_fly", "birds_parrot_2_#_#_fly", "birds_parrot_3_#_#_fly",
        "vehicles$land_train_2_#_#_ride", "schoolobjects_book_1_#_#_write"}, 3},
      {{"birds_pigeon_1_#_#_fly", "birds_pigeon_2_white_#_fly", "vegetables_peas_1_green_#_eat",
        "sports_trophy_1_#_#_#", "toys_doll_1_#_#_play"}, 2},
      {{"vehicles$water_boat_1_#_#_ride", "vehicles$water_boat_2_#_#_ride", "vehicles$water_boat_3_#_#_ride",
        "music-instruments_trombone_1_#_#_#", "toys_doll_1_#_#_play"}, 3},
      {{"clothes_cap_1_#_#_wear", "clothes_cap_2_#_#_wear", "schoolobjects_book_3_#_#_write",
        "toys_rubiks-cube_1_#_#_play", "domestic_cat_3_#_#_#"}, 2},
      {{"clothes_dress_1_pink_#_wear", "clothes_dress_2_blue_#_wear", "vehicles$water_boat_2_#_#_ride",
        "food_candy_2_#_#_eat", "domestic_cat_3_#_#_#"}, 2},
      {{"domestic_cat_1_#_#_#", "domestic_cat_2_#_#_#", "domestic_cat_3_#_#_#", "vehicles$air_rocket_3_#_#_fly",
        "sports_trophy_1_#_#_#"}, 3},
      {{"domestic_dog_1_#_#_#", "domestic_dog_2_#_#_#", "domestic_dog_3_brown_#_#", "sports_trophy_1_#_#_#",
        "vegetables_peas_1_green_#_eat"}, 3},
      {{"food_cake_1_#_#_eat", "food_cake_2_#_#_eat", "food_cake_3_pink_#_eat", "domestic_cat_3_#_#_#",
        "toys_doll_3_#_#_play"}, 3},
      {{"food_candy_1_#_#_eat", "food_candy_2_#_#_eat", "furniture_chair_1_brown_#_sit", "toys_doll_2_#_#_play",
        "vegetables_cabbage_2_#_#_eat"}, 2},
      {{"food_ice-cream_1_#_#_eat", "food_ice-cream_2_#_#_eat", "food_ice-cream_3_#_#_eat", "toys_doll_3_#_#_play",
        "furniture_chair_3_#_#_sit"}, 3},
      {{"fruits_banana_1_yellow_#_eat", "fruits_banana_2_yellow_#_eat", "vehicles$water_boat_2_#_#_ride",
        "domestic_dog_3_brown_#_#", "schoolobjects_book_3_#_#_write"}, 2},
      {{"fruits_grapes_1_#_#_eat", "fruits_grapes_2_green_#_eat", "domestic_cat_2_#_#_#", "birds_owl_2_brown_#_fly",
        "toys_doll_3_#_#_play"}, 2},
      {{"furniture_bench_1_brown_#_sit", "furniture_bench_2_brown_#_sit", "furniture_bench_3_#_#_sit",
        "domestic_dog_3_brown_#_#", "birds_parrot_1_#_#_fly"}, 3},
      {{"furniture_chair_1_brown_#_sit", "furniture_chair_2_red_#_sit", "furniture_chair_3_#_#_sit",
        "vegetables_peas_1_green_#_eat", "sports_trophy_1_#_#_#"}, 3},
      {{"schoolobjects_book_1_#_#_write", "schoolobjects_book_2_red_#_write", "schoolobjects_book_3_#_#_write",
        "clothes_dress_1_pink_#_wear", "birds_owl_3_brown_#_fly"}, 3},
      {{"schoolobjects_pen_1_#_#_#", "schoolobjects_pen_2_orange_#_write", "birds_owl_1_brown_#_fly",
        "fruits_banana_1_yellow_#_eat", "furniture_bench_2_brown_#_sit"}, 2},
      {{"vegetables_cabbage_1_green_#_eat", "vegetables_cabbage_2_#_#_eat", "toys_doll_1_#_#_play",
        "furniture_bench_3_#_#_sit", "food_candy_1_#_#_eat"}, 2},
      {{"vehicles$air_helicopter_1_#_#_fly", "vehicles$air_helicopter_1_red_#_fly",
        "vehicles$air_helicopter_2_#_#_fly$ride", "furniture_bench_1_brown_#_sit", "schoolobjects_book_1_#_#_write"}, 3},
      {{"vehicles$air_plane_1_blue_#_fly", "vehicles$air_plane_2_#_#_fly", "vehicles$air_plane_3_#_#_fly",
        "clothes_cap_1_#_#_wear", "vegetables_cabbage_1_green_#_eat"}, 3},
      {{"toys_doll_1_#_#_play", "toys_doll_2_#_#_play", "toys_doll_3_#_#_play", "furniture_bench_3_#_#_sit",
        "fruits_grapes_2_green_#_eat"}, 3},
  };
  return sets;
}

// Null until addObjects has chosen the riding picture of the level.
engine::Object* C46_Train_GameManager::rider() const {
  return questionIsSet && quesindex < static_cast<int>(allObjects.size()) ? allObjects[quesindex].Get() : nullptr;
}

std::string C46_Train_GameManager::Question() const {
  auto* label = ques ? ques->GetComponent<engine::TextMesh>() : nullptr;
  return label ? label->text : std::string();
}

void C46_Train_GameManager::SetQuestion(const std::string& text) {
  if (auto* label = ques ? ques->GetComponent<engine::TextMesh>() : nullptr) label->text = text;
}

void C46_Train_GameManager::Start() {
  ReadScreen();
  // The question is drawn above everything the game shows.
  if (canvas)
    for (auto* label : canvas->GetComponentsInChildren<engine::TextMesh>(true)) label->SetSortingLayerName("Overlay");
  PlayNextInst = true;
  noOfObj = 5;
  getRightImages();
  // One empty slot for each set to be loaded, filled by OnComplete in load order.
  localGameImageSets.assign(LoadedSets, {});
  auto& provider = CommonData::DataProvider::GetInstance();
  // A set that fails to load as a whole ends the game: without it the next set is never asked for.
  provider.onLoadFailed = BindFn([](const std::string& error) {
    engine::log::Error("Find the same on the train without pictures: " + error);
    if (auto* host = MainApp::GamePlay::GameLoader::Instance()) host->OnBackButtonClicked(false);
  });
  FetchData();
}

// Splits the table into three lists that share the row number. Only AllImageSet is shuffled, so
// the lists stay in step: if it begins 7, 2, the first set loaded is row 7 and the second is row
// 2.
void C46_Train_GameManager::getRightImages() {
  repeatedImageSets.clear();
  RightAnswerSet.clear();
  QuestionSet.clear();
  for (const auto& set : Sets()) {
    repeatedImageSets.push_back(set.names);
    RightAnswerSet.push_back(set.answers);
    QuestionSet.push_back(ObjectWord(set.names.front()));
  }
  AllImageSet.resize(repeatedImageSets.size());
  std::iota(AllImageSet.begin(), AllImageSet.end(), 0);
  ShuffleHandler::Shuffle(AllImageSet);
}

void C46_Train_GameManager::FetchData() {
  // The provider writes its prefix into the list it is given: it gets a copy.
  std::vector<std::string> names = repeatedImageSets[static_cast<size_t>(AllImageSet[SpritesLoop])];
  CommonData::DataProvider::GetInstance().GetImagesByName(names, noOfObj, 1, Bind(&C46_Train_GameManager::OnComplete),
                                                          "");
}

// Gathers the pictures of one set into a single list, leaving out null entries and names already
// present, so later code can read every entry's name. SpritesLoop tells which slot is being
// filled, so the next set is requested only after this one is stored.
void C46_Train_GameManager::OnComplete(CommonData::SpriteSets sets) {
  auto& pictures = localGameImageSets[static_cast<size_t>(SpritesLoop)];
  for (auto& set : sets)
    for (auto& s : set)
      if (s && std::none_of(pictures.begin(), pictures.end(), [&](const SpriteRef& p) { return p->name == s->name; }))
        pictures.push_back(s);
  ++SpritesLoop;
  if (SpritesLoop < LoadedSets) {
    FetchData();
    return;
  }
  ChooseLevels();
  if (levels_.empty()) {
    engine::log::Error("Find the same on the train: no set arrived with a picture to find");
    EndGame();
    return;
  }
  SetGame();
}

void C46_Train_GameManager::ChooseLevels() {
  // Sets 1 to 6 make the levels; the set loaded first stands in for one that arrived without
  // two pictures of its object (one to ride, one to find).
  levels_.clear();
  for (int n : {1, 2, 3, 4, 5, 6, 0}) {
    if (static_cast<int>(levels_.size()) == Levels) break;
    const std::string word = QuestionSet[static_cast<size_t>(AllImageSet[n])];
    const auto& pictures = localGameImageSets[static_cast<size_t>(n)];
    auto same = std::count_if(pictures.begin(), pictures.end(),
                              [&](const SpriteRef& s) { return ObjectWord(NameOf(s)) == word; });
    // One picture to ride and one to find is the least a level can do with. If only set 3 falls
    // short, levels_ becomes 1, 2, 4, 5, 6, 0.
    if (same >= 2) levels_.push_back(n);
  }
}

// mainlevelNum counts from 1 while a level runs, so this may be called only after SetGame has
// raised it.
int C46_Train_GameManager::LevelSet() const { return levels_[static_cast<size_t>(mainlevelNum - 1)]; }

std::vector<C46_Train_GameManager::SpriteRef>& C46_Train_GameManager::LevelPictures() {
  return localGameImageSets[static_cast<size_t>(LevelSet())];
}

// Reached after loading and again each time the train has left. mainlevelNum is the number of
// levels begun so far, so when it equals the number of playable levels the game is won.
void C46_Train_GameManager::SetGame() {
  if (mainlevelNum >= static_cast<int>(levels_.size())) {
    mainlevelNum = 0;
    Victory(5.0f);
    return;
  }
  ++mainlevelNum;
  // The old pictures, among them the rider still attached to the train, must go before
  // createObjects fills allObjects again.
  RemoveAll();
  createObjects();
  addObjects();
}

void C46_Train_GameManager::RemoveAll() {
  for (auto& picture : allObjects)
    if (picture) engine::Destroy(picture.Get());
  allObjects.clear();
}

void C46_Train_GameManager::createObjects() {
  const int set = AllImageSet[static_cast<size_t>(LevelSet())];
  const std::string word = QuestionSet[static_cast<size_t>(set)];
  const auto& pictures = LevelPictures();
  // As many to find as arrived, at most the set's own number.
  auto same = static_cast<int>(std::count_if(pictures.begin(), pictures.end(),
                                             [&](const SpriteRef& s) { return ObjectWord(NameOf(s)) == word; }));
  // Counts the rider too: with three owls noOfAns is 3 and two are left to find. ChooseLevels lets
  // through only sets with at least two, so there is at least one to find.
  noOfAns = std::min(RightAnswerSet[static_cast<size_t>(set)], same);
  questionIsSet = false;
  asking_ = false;
  anscount = 0;
  const int count = std::min(noOfObj, static_cast<int>(pictures.size()));
  // One picture rides and the others are options; placeObjects uses this number to recognise the
  // last one.
  options_ = count - 1;
  for (int n = 1; n <= count; ++n) allObjects.push_back(NewPicture("Obj" + std::to_string(n), "Foreground", 1).handle());
}

void C46_Train_GameManager::addObjects() {
  // A copy is shuffled, so the loaded list keeps its order while the rider and the places of the
  // options vary.
  allObjectSprite = LevelPictures();
  rightanswer = QuestionSet[static_cast<size_t>(AllImageSet[static_cast<size_t>(LevelSet())])];
  ShuffleHandler::Shuffle(allObjectSprite);
  placingcounter = 0;
  for (int k = 0; k < static_cast<int>(allObjects.size()); ++k) {
    engine::Object* picture = allObjects[static_cast<size_t>(k)].Get();
    auto* r = RendererOf(picture);
    r->sprite = allObjectSprite[static_cast<size_t>(k)];
    // The first picture of the asked object in shuffled order becomes the rider; later ones become
    // options to find.
    if (!questionIsSet && ObjectWord(NameOf(r->sprite)) == rightanswer) {
      picture->transform().SetLocalScale({0, 0, 0});
      placeQuesObj(k);
      questionIsSet = true;
      picture->SetParent(movingtrain.Get(), true);
      r->SetSortingOrder(2);
      continue;
    }
    // The option is placed and given its box at full size, and only then shrunk to nothing. It
    // stays unseen until appearoptions grows it after the train has arrived.
    placeObjects(k);
    AddBox(*picture, false);
    picture->transform().SetLocalScale({0, 0, 0});
    picture->SetParent(objectsPos.Get(), true);
    r->SetSortingOrder(1);
    MakeDraggable(*picture);
  }
}

void C46_Train_GameManager::placeQuesObj(int k) {
  engine::Object* picture = allObjects[static_cast<size_t>(k)].Get();
  if (trainObjPos) picture->transform().SetPosition(trainObjPos->transform().position());
  float s = RiderScale * pictureScale;
  tween::Scale(*this, allObjects[static_cast<size_t>(k)], s, 0.2f);
  // appearoptions and NextLevel skip this index, so the rider keeps its own scale when the options
  // grow or shrink.
  quesindex = k;
}

void C46_Train_GameManager::placeObjects(int k) {
  engine::Object* picture = allObjects[static_cast<size_t>(k)].Get();
  // Full scale has to be set before measuring, since the drawn size depends on it.
  picture->transform().SetLocalScale({pictureScale, pictureScale, pictureScale});
  float w = DrawnSize(*picture).x;
  const int p = placingcounter;
  // Fills the row outwards from the middle, right and left in turn: places 0, 1, 2 and 3 come to
  // 0.5, -0.5, 1.5 and -1.5 widths. The rider takes no place, so it leaves no gap.
  float x = p % 2 == 0 ? 0.5f * w * static_cast<float>(p + 1) : -0.5f * w * static_cast<float>(p);
  picture->transform().SetPosition({x, 0.5f * w - RowRise * height, 0});
  ++placingcounter;
  // The last option placed starts the train, so options_ must match the number of pictures that do
  // not ride.
  if (placingcounter == options_) {
    placingcounter = 0;
    TrainEntry();
  }
}

void C46_Train_GameManager::TrainEntry() {
  SetQuestion("");
  if (!movingtrain) return;
  engine::Vec3 at = movingtrain->transform().localPosition();
  // Starts one width to the left and rolls in for two seconds; the options and the question wait
  // until it has stopped.
  movingtrain->transform().SetLocalPosition({-width, at.y, 0});
  float trainWidth = trainObj ? DrawnSize(*trainObj).x : 0;
  tween::LocalMove(*this, movingtrain, engine::Vec3{0.2f * trainWidth, at.y, 0}, 2.0f)
      .OnComplete(&C46_Train_GameManager::appearoptions);
}

void C46_Train_GameManager::appearoptions() {
  for (int k = 0; k < static_cast<int>(allObjects.size()); ++k)
    if (k != quesindex) tween::Scale(*this, allObjects[static_cast<size_t>(k)], pictureScale, 0.3f);
  GenerateQuestion();
}

void C46_Train_GameManager::TrainExit() {
  SetQuestion("");
  if (!movingtrain) return;
  // When the train has left on the right, SetGame starts the next level or ends the game.
  tween::MoveX(*this, movingtrain, width, 2.5f).OnComplete(&C46_Train_GameManager::SetGame);
}

void C46_Train_GameManager::GenerateQuestion() {
  // noOfAns includes the rider, so more than 2 means at least two to find and calls for the
  // plural. PlayInstruction draws the line at the same point, and both must change together to
  // keep text and voice alike.
  if (noOfAns > 2)
    SetQuestion("Find all the " + SingularPlural::Instance().GetPlural(rightanswer));
  else
    SetQuestion("Find the " + rightanswer);
  // From here on a drop on the train is judged; before this it only goes back to its place.
  asking_ = true;
  PlayNextInst = true;
  PlayInstruction();
}

void C46_Train_GameManager::PlayInstruction() {
  auto* audio = AudioHandler::Instance();
  if (noOfAns < 3) {
    if (audio) audio->PlaySound("Instructions/find the_Nubo");
    Invoke("PlayNextSound", 1.075f, &C46_Train_GameManager::PlayNextSound);
  } else {
    if (audio) audio->PlaySound("Instructions/find all the_Nubo");
    Invoke("PlayNextSound", 1.4f, &C46_Train_GameManager::PlayNextSound);
  }
}

void C46_Train_GameManager::PlayNextSound() {
  // A drag that ended during the delay has cleared the flag, so the word is not spoken over the
  // reaction to the drop.
  if (!PlayNextInst) return;
  std::string word = rightanswer;
  // A word such as "ice-cream" is looked up among the sounds as "ice cream".
  std::replace(word.begin(), word.end(), '-', ' ');
  if (auto* audio = AudioHandler::Instance()) audio->PlayObjSound(word);
}

void C46_Train_GameManager::DraggedSorting(engine::Object& picture) {
  // Lifts the picture above the others, whose orders are 1 and 2; onDragComplete sets it back to
  // 1.
  if (auto* r = picture.GetComponent<engine::SpriteRenderer>()) r->SetSortingOrder(100);
}

// Sorts a finished drag into three cases. A right picture on the train sinks into it and is
// counted, a wrong one fades to half opacity and can no longer be dragged, and a picture dropped
// elsewhere returns to its start and may be tried again.
void C46_Train_GameManager::onDragComplete(engine::Object& picture, engine::Vec3) {
  PlayNextInst = false;
  auto* r = picture.GetComponent<engine::SpriteRenderer>();
  if (r) {
    r->SetSortingLayerName("Default");
    r->SetSortingOrder(1);
  }
  auto* box = picture.GetComponent<engine::Collider2D>();
  // Needs asking_ as well as contact, so a drop before the question or after the last find is
  // treated as a miss and has no penalty.
  bool onTrain = asking_ && box && traincol && box->IsTouching(*traincol);
  auto* audio = AudioHandler::Instance();
  if (onTrain && ObjectWord(PictureOf(picture)) == rightanswer) {
    // The picture counts once: it can no longer be dragged while it sinks into the train.
    if (auto* drag = picture.GetComponent<DragDropHandler>()) engine::Destroy(drag);
    float trainHeight = trainObj ? DrawnSize(*trainObj).y : 0;
    engine::Vec3 seat = trainObjPos ? trainObjPos->transform().position() : engine::Vec3{};
    float s = RiderScale * pictureScale;
    // The scale must change before the height is measured in the next line, as the starting point
    // above the seat depends on the reduced size.
    picture.transform().SetLocalScale({s, s, s});
    float own = DrawnSize(picture).y;
    picture.transform().SetPosition({seat.x, seat.y + 0.2f * trainHeight + 0.6f * own, 0});
    spawnStar(seat);
    if (audio) audio->PlayObjSoundFromImageName(PictureOf(picture));
    SetRightAnim();
    float bottom = trainObj ? trainObj->transform().position().y : seat.y;
    engine::Handle<engine::Object> handle = picture.handle();
    // The count waits for the one-second sinking to end. The callback holds a handle, which
    // checkAnswerCount tests in case the picture is gone by then.
    tween::MoveY(*this, handle, bottom, 1.0f).OnComplete(BindFn([this, handle] { checkAnswerCount(handle); }));
  } else if (onTrain) {
    if (r) r->color = {1, 1, 1, 0.5f};
    if (auto* drag = picture.GetComponent<DragDropHandler>()) engine::Destroy(drag);
    if (audio) audio->PlayRandomWrongSound();
    SetWrongAnim();
    picture.transform().SetLocalPosition(startpos);
  } else {
    picture.transform().SetLocalPosition(startpos);
  }
  dragstate = false;
}

void C46_Train_GameManager::checkAnswerCount(engine::Handle<engine::Object> picture) {
  if (!picture) return;
  picture->transform().SetLocalPosition(startpos);
  picture->SetActive(false);
  ++anscount;
  // The rider is one of noOfAns, so with 3 the level is done after two finds.
  if (anscount == noOfAns - 1) {
    anscount = 0;
    // Closes the question during the two seconds before NextLevel, so further drops are no longer
    // judged.
    asking_ = false;
    Invoke("NextLevel", 2.0f, &C46_Train_GameManager::NextLevel);
  }
}

void C46_Train_GameManager::NextLevel() {
  allObjectSprite.clear();
  for (int k = 0; k < static_cast<int>(allObjects.size()); ++k)
    if (k != quesindex) tween::Scale(*this, allObjects[static_cast<size_t>(k)], 0.0f, 0.3f);
  TrainExit();
}

void C46_Train_GameManager::SetRightAnim() { React(anim.Get(), Reactions, "Right"); }
void C46_Train_GameManager::SetWrongAnim() { React(anim.Get(), Reactions, "Wrong"); }

}  // namespace Zentaly::Games::Counting
