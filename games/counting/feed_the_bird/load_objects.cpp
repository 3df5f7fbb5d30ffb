/*
 * Runs the game in which a bird thinks of a food and the child then gives it that food from
 * memory. Each level is a chain of tweens and waits: the cloud grows, SetGame builds the hidden
 * foods and the thought, the cloud fades, the foods enter one by one, and asking_ opens the
 * question. A right answer closes it, shrinks the foods and starts the chain again with one food
 * fewer. Steps that run several tweens count their callbacks in cloudparts or noofobjEntered, so
 * each tween must report exactly once.
 */
#include "games/counting/feed_the_bird/load_objects.h"

#include <algorithm>
#include <cmath>

#include "core/audio/audio_handler.h"
#include "core/game_host/game_loader.h"
#include "core/touch/drag_drop_handler.h"
#include "engine/animator/animator.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tweens.h"

namespace Zentaly::Games::Counting {

namespace tween = engine::tween;

// Lets a tapped ClickableObject find the running game. It is null when no game is running, and
// users must check for that.
LoadObjects* LoadObjects::Instance = nullptr;

namespace {

// A picture 3.84 units wide is drawn about 0.004 units wide at this scale, which is too small to
// see.
constexpr float Hidden = 0.001f;
constexpr float CloudScale = 1.3f;
constexpr float ThoughtScale = 0.9f;
// The foods' full size: a 3.84-unit picture drawn at about two units.
constexpr float FoodScale = 0.52f;
const std::initializer_list<const char*> kBirdTriggers = {"Wrong1", "Eating", "Idle"};
const std::initializer_list<const char*> kTapTriggers = {"Wrong1", "Wrong2", "Right1", "Right2", "Idle"};

// Returns a reference, so the empty name for a null picture has to be a static that outlives the
// call.
const std::string& NameOf(const CommonData::SpriteRef& s) {
  static const std::string none;
  return s ? s->name : none;
}

engine::SpriteRenderer* RendererOf(engine::Object* obj) {
  return obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
}

std::string PictureOf(engine::Object& obj) {
  auto* r = obj.GetComponent<engine::SpriteRenderer>();
  return r && r->sprite ? r->sprite->name : std::string();
}

// 10 times the fractional part of v, with v's sign.
float Tenths(float v) { return 10.0f * std::fmod(v, 1.0f); }

}  // namespace

// Reads the picture shown in the cloud, not rightanswer. The name stays empty until addObjinCloud
// has set a sprite, and after that it is that of the current level.
std::string LoadObjects::Wanted() const {
  auto* r = RendererOf(thinkObj.Get());
  return r && r->sprite ? r->sprite->name : std::string();
}

// The picture sits two levels below the hand object. A hand without those children gives null, and
// callers then skip the colouring.
engine::SpriteRenderer* LoadObjects::HandSprite() const {
  engine::Object* hand = TutorialHand.Get();
  if (!hand || hand->childCount() == 0 || hand->GetChild(0)->childCount() == 0) return nullptr;
  return hand->GetChild(0)->GetChild(0)->GetComponent<engine::SpriteRenderer>();
}

bool LoadObjects::HandShown() const {
  auto* sprite = HandSprite();
  return TutorialHand && TutorialHand->activeInHierarchy() && sprite && sprite->color.a > 0.01f;
}

engine::Object* LoadObjects::Beak() const {
  return birdchar ? birdchar->Find("Bird/Bird_Rigg/Body/Beak/BeakPos") : nullptr;
}

void LoadObjects::Start() {
  Instance = this;
  ReadScreen();
  noOfObj = 5;
  mainlevelNum = 1;
  if (engine::Object* cloud = thinkCloud.Get()) {
    // Inactive parts are collected too. CloudAppear starts the level when the second part has
    // grown, so the cloud needs at least two renderers.
    for (auto* r : cloud->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
      sRArr.push_back(r);
      r->transform().SetLocalScale({Hidden, Hidden, Hidden});
    }
  }
  if (TutorialHand) TutorialHand->SetActive(false);
  if (thinkObj) thinkObj->transform().SetLocalScale({Hidden, Hidden, Hidden});
  // The upper bound is exclusive, so this yields 0 or 1.
  const std::string category = engine::Random::Range(0, 2) == 0 ? "fruits" : "vegetables";
  auto& provider = CommonData::DataProvider::GetInstance();
  // Set before the request, so that a request that fails at once already finds its handler.
  provider.onLoadFailed = BindFn([](const std::string& error) {
    engine::log::Error("Feed the bird without pictures: " + error);
    if (auto* host = MainApp::GamePlay::GameLoader::Instance()) host->OnBackButtonClicked(false);
  });
  provider.GetImageByCategory(5, 3, BindFn([this](CommonData::SpriteSets sets) { OnComplete(sets); }), category,
                              "", false, false);
}

void LoadObjects::OnDestroy() {
  // Clears only its own entry: if another instance has already started, its pointer stays.
  if (Instance == this) Instance = nullptr;
}

void LoadObjects::OnComplete(CommonData::SpriteSets sets) {
  // Sets with missing or repeated pictures play the different foods that arrived (a main
  // level then has fewer levels); a main level needs at least two foods, one to want and
  // one to pass over, and without them the game leaves.
  for (auto& set : sets) {
    // Nulls go first, because the search for repeats reads the name of each picture.
    std::erase(set, nullptr);
    std::vector<SpriteRef> unique;
    for (auto& s : set)
      if (std::none_of(unique.begin(), unique.end(), [&](const SpriteRef& u) { return u->name == s->name; }))
        unique.push_back(s);
    set = std::move(unique);
  }
  // Main levels count from 1 and index the sets directly. Set 0 is not played, so two main levels
  // need three sets.
  bool playable = sets.size() > static_cast<size_t>(MainLevels) && sets[1].size() >= 2 && sets[2].size() >= 2;
  if (!playable) {
    engine::log::Error("Feed the bird: too few foods arrived to play");
    EndGame();
    return;
  }
  gameImageSets = std::move(sets);
  StartRoutine(GameStarted());
}

engine::Routine LoadObjects::GameStarted() {
  co_await engine::Wait(2.3f);
  GrowCloud();
}

void LoadObjects::GrowCloud() {
  for (auto* r : sRArr)
    tween::Scale(*this, r->object().handle(), CloudScale, 0.5f).OnComplete(&LoadObjects::CloudAppear);
}

// Called once for each cloud part. The level is set up when the second one is done, not once per
// part.
void LoadObjects::CloudAppear() {
  if (++cloudparts == 2) SetGame();
}

void LoadObjects::CloudDisappear() {
  if (--cloudparts == 0) enterobjects();
}

// Moves on by one level. After the end of a main level the counters start again: main level 1
// becomes 2, the level goes to 0 and then 1, and the food count returns to 5 whatever SetCloud has
// just made of it.
void LoadObjects::SetGame() {
  if (mainDone_) {
    mainDone_ = false;
    levelNum = 0;
    noOfObj = 5;
    ++mainlevelNum;
  }
  ++levelNum;
  RemoveAll();
  createObjects();
  addObjects();
  addObjinCloud();
}

// The foods of the last level have only been shrunk until now; here they are really removed.
void LoadObjects::RemoveAll() {
  for (auto& food : allObjects)
    if (food) engine::Destroy(food.Get());
  allObjects.clear();
}

// A count of 5 marks the start of a main level and loads its set. Later levels keep the list from
// which the eaten food was taken. If only three foods arrived, 5 is cut to 3 here and the next
// level has 2.
void LoadObjects::createObjects() {
  // A level never shows more foods than are left to show.
  if (noOfObj == 5) allObjectSprite = gameImageSets[static_cast<size_t>(mainlevelNum)];
  noOfObj = std::min<int>(noOfObj, static_cast<int>(allObjectSprite.size()));
  for (int n = 1; n <= noOfObj; ++n) {
    engine::Object& food = NewPicture("Obj" + std::to_string(n), "Foreground", 1);
    food.SetParent(objectsPos.Get(), true);
    allObjects.emplace_back(&food);
  }
}

void LoadObjects::addObjects() {
  // The count always matches the length of this list, so whichever picture is picked is also among
  // the foods on show.
  rightanswer = allObjectSprite[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(allObjectSprite.size())))];
  for (int k = 0; k < noOfObj; ++k) {
    RendererOf(allObjects[static_cast<size_t>(k)].Get())->sprite = allObjectSprite[static_cast<size_t>(k)];
    placeObjects(k);
  }
  MoveOwnObject();
}

// Lays the foods out in two rows from right to left, in steps of the drawn width w. Five foods get
// x = -0.5w, -w, -1.5w, -2w, -2.5w, alternating between the upper and the lower row; four form a
// square of two by two; two share one row. From the third food on, x is taken from the food two
// places back, so the calls must come in order of k.
void LoadObjects::placeObjects(int k) {
  engine::Object* food = allObjects[static_cast<size_t>(k)].Get();
  // The width has to be measured at full size; the food is hidden again once it is placed.
  food->transform().SetLocalScale({FoodScale, FoodScale, FoodScale});
  float w = DrawnSize(*food).x;
  auto xOf = [&](int i) { return allObjects[static_cast<size_t>(i)]->transform().localPosition().x; };
  float x = 0, y = 0;
  if (k == 0) {
    x = -0.5f * w, y = -0.5f * w;
  } else if (k == 1) {
    bool row = noOfObj == 2;
    x = noOfObj == 4 ? -0.5f * w : row ? -1.5f * w : -w;
    y = row ? -0.5f * w : -1.5f * w;
  } else {
    x = xOf(k - 2) - w;
    y = k % 2 == 0 ? -0.5f * w : -1.5f * w;
  }
  food->transform().SetLocalPosition({x, y, -1});
  food->transform().SetLocalScale({Hidden, Hidden, Hidden});
  // The last food starts the time in which the thought can be seen.
  if (k == noOfObj - 1) StartRoutine(BringObjects());
}

// Shifts the game's object to suit the number of foods. At scale 1.2, Tenths gives 2, so five
// foods put it at x = 1.5 * 1.2 * 2 = 3.6 and y = 1.2 * 2 = 2.4. A scale without a fraction gives
// 0 in both.
void LoadObjects::MoveOwnObject() {
  engine::Vec3 s = transform().localScale();
  float x = 0, y = 0;
  switch (noOfObj) {
    case 5: x = 1.5f * s.x * Tenths(s.x), y = s.y * Tenths(s.y); break;
    case 4: x = s.x * Tenths(s.x), y = s.y * Tenths(s.y); break;
    case 3: x = s.x, y = s.y * Tenths(s.y); break;
    default: x = 0.75f * s.x * Tenths(s.x), y = s.y; break;
  }
  transform().SetPosition({x, y, 0});
}

void LoadObjects::addObjinCloud() {
  engine::Object* thought = thinkObj.Get();
  if (!thought) return;
  auto* r = thought->GetComponent<engine::SpriteRenderer>();
  if (!r) r = &thought->AddComponent<engine::SpriteRenderer>();
  // From here on Wanted() names this level's food.
  r->sprite = rightanswer;
  r->SetSortingOrder(2);
  thought->transform().SetLocalScale({Hidden, Hidden, Hidden});
  fadeInTween = tween::Scale(*this, thinkObj, ThoughtScale, 0.5f);
  fadeInSet_ = true;
}

void LoadObjects::CloudObjIsVisible() {
  if (fadeInSet_) fadeInTween.Kill(false);
  fadeInSet_ = false;
}

// Of the 3 s, the first 0.5 s goes into growing the thought, so it can be seen in full for about
// 2.5 s.
engine::Routine LoadObjects::BringObjects() {
  co_await engine::Wait(3.0f);
  fadeInSet_ = false;
  tween::Scale(*this, thinkObj, Hidden, 0.5f).OnComplete(&LoadObjects::CloudFade);
}

void LoadObjects::CloudFade() {
  // Set before the tweens start, because CloudDisappear counts down from it and lets the foods in
  // at 0.
  cloudparts = 2;
  for (auto* r : sRArr)
    tween::Scale(*this, r->object().handle(), Hidden, 0.5f).OnComplete(&LoadObjects::CloudDisappear);
}

void LoadObjects::enterobjects() {
  noofobjEntered = 0;
  if (allObjects.empty()) return;
  tween::Scale(*this, allObjects[0], FoodScale, 0.2f).OnComplete(&LoadObjects::checkObjEntry);
}

// Runs each time a food has finished growing and starts the next one, so five foods take 1 s. The
// counter serves as the index of the next food.
void LoadObjects::checkObjEntry() {
  ++noofobjEntered;
  if (noofobjEntered < noOfObj) {
    tween::Scale(*this, allObjects[static_cast<size_t>(noofobjEntered)], FoodScale, 0.2f)
        .OnComplete(&LoadObjects::checkObjEntry);
    return;
  }
  // Reached only when the last food is in place, so no food can be dragged while others are still
  // coming.
  for (auto& food : allObjects) {
    if (!food || food->GetComponent<DragDropHandler>()) continue;
    AddBox(*food, false);
    MakeDraggable(*food);
  }
  for (auto& food : allObjects)
    if (PictureOf(*food) == NameOf(rightanswer)) saveanswerpos = food->transform().position();
  // The routine can start before asking_ is set, because it reads the flag only after its wait of
  // 2 s.
  if (FirstLevel()) StartRoutine(showtaphand());
  asking_ = true;
  if (auto* audio = AudioHandler::Instance()) audio->PlaySound("Instructions/feed the bird with the correct food_Nubo");
}

engine::Routine LoadObjects::showtaphand() {
  co_await engine::Wait(2.0f);
  // Gives up if a drag has begun or the answer has been given. After Rearm two of these waits can
  // run at once; the first to show the hand sets taphandstate, and the other then ends here.
  if (taphandstate || !asking_ || !FirstLevel()) co_return;
  taphandstate = true;
  if (auto* sprite = HandSprite()) sprite->color = {1, 1, 1, 1};
  if (engine::Object* hand = TutorialHand.Get()) {
    hand->SetActive(true);
    hand->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
  }
  if (birdchar) Tutorial(saveanswerpos, birdchar->transform().position());
}

// Starts itself again at the end of each move, so the hand keeps going from the food to the bird.
// tweenHand always holds the latest move, which is the one StopHand has to end.
void LoadObjects::Tutorial(engine::Vec3 start, engine::Vec3 end) {
  engine::Object* hand = TutorialHand.Get();
  if (!hand) return;
  hand->transform().SetPosition(start);
  tweenHand = tween::Move(*this, TutorialHand, end, 1.5f).OnComplete(BindFn([this] {
    if (birdchar) Tutorial(saveanswerpos, birdchar->transform().position());
  }));
  tweenHandSet_ = true;
}

void LoadObjects::StopHand() {
  // Dragging marks the hint as unwanted before any hand has shown: there is then no move
  // to stop.
  if (tweenHandSet_) tweenHand.Kill(false);
  if (TutorialHand) TutorialHand->SetActive(false);
}

// Starts the wait for the hint again after a drop that did not answer. Once the hand has moved it
// goes on by itself, so nothing more is started.
void LoadObjects::Rearm() {
  if (tweenHandSet_ || !FirstLevel()) return;
  StartRoutine(showtaphand());
  taphandstate = false;
}

void LoadObjects::onDragStart(engine::Object& picture, engine::Vec3 position) {
  // A drag outside the question stops here and neither reaches the base class nor counts against
  // the hint.
  if (!asking_) return;
  taphandstate = true;
  BuiltObjectsGame::onDragStart(picture, position);
}

void LoadObjects::DraggedSorting(engine::Object& picture) {
  if (auto* r = picture.GetComponent<engine::SpriteRenderer>()) r->SetSortingOrder(100);
}

// Sorts a drop into three cases. The wanted food on the bird ends the level, a food beside the
// bird goes back in silence, and another food on the bird goes back faded and can no longer be
// dragged.
void LoadObjects::onDragComplete(engine::Object& food, engine::Vec3) {
  if (auto* r = food.GetComponent<engine::SpriteRenderer>()) r->SetSortingOrder(1);
  if (!dragstate) return;
  dragstate = false;
  auto* box = food.GetComponent<engine::Collider2D>();
  auto* target = birdchar ? birdchar->GetComponent<engine::Collider2D>() : nullptr;
  bool touches = asking_ && box && target && box->IsTouching(*target);
  std::string name = PictureOf(food);
  if (touches && name == Wanted()) {
    // Closed first, so that nothing after this can be taken as a second answer.
    asking_ = false;
    if (levelNum == 1 && taphandstate) StopHand();
    if (auto* audio = AudioHandler::Instance()) audio->PlayObjSoundFromImageName(NameOf(rightanswer));
    // The food shrinks at the beak, which makes it look eaten.
    if (engine::Object* beak = Beak()) food.transform().SetPosition(beak->transform().position());
    tween::Scale(*this, food.handle(), Hidden, 0.5f);
    spawnStar(birdchar->transform().position());
    SetRightAnim();
    RightAnswerTransition(name);
    return;
  }
  food.transform().SetLocalPosition(startpos);
  if (!touches) {
    Rearm();
    return;
  }
  if (auto* audio = AudioHandler::Instance()) audio->PlayRandomWrongSound();
  Rearm();
  SetWrongAnim();
  if (auto* r = food.GetComponent<engine::SpriteRenderer>()) r->color = {1, 1, 1, 0.5f};
  RemoveClickListener(name);
}

// Shared by dropping and tapping. Removing the picture from the list is what makes the next level
// one food shorter; the food objects themselves stay until RemoveAll.
void LoadObjects::RightAnswerTransition(const std::string& spname) {
  asking_ = false;
  for (auto& food : allObjects)
    if (auto* drag = food ? food->GetComponent<DragDropHandler>() : nullptr) engine::Destroy(drag);
  std::erase_if(allObjectSprite, [&](const SpriteRef& s) { return NameOf(s) == spname; });
  StartRoutine(showStars());
}

// Matches by picture name, so a tapped picture can switch off the food that looks the same. Names
// do not repeat within a set, so at most one food is affected.
void LoadObjects::RemoveClickListener(const std::string& spname) {
  for (auto& food : allObjects)
    if (food && PictureOf(*food) == spname)
      if (auto* drag = food->GetComponent<DragDropHandler>()) engine::Destroy(drag);
}

engine::Routine LoadObjects::showStars() {
  co_await engine::Wait(2.0f);
  exitobjects();
}

// The eaten food is already hidden but gets a tween too. Each food then reports once, and the
// count from noOfObj reaches 0.
void LoadObjects::exitobjects() {
  noofobjEntered = noOfObj;
  for (auto& food : allObjects) tween::Scale(*this, food, Hidden, 0.2f).OnComplete(&LoadObjects::checkObjExit);
}

void LoadObjects::checkObjExit() {
  if (--noofobjEntered == 0) StartRoutine(pauseCloud());
}

engine::Routine LoadObjects::pauseCloud() {
  co_await engine::Wait(1.5f);
  // A main level ends after its fourth level, or sooner when fewer foods came: the last
  // level always offers two.
  mainDone_ = levelNum == LevelsPerMain || noOfObj <= 2;
  // Only the end of the last main level brings the victory. After the first one the game goes on
  // through SetCloud, and SetGame reads mainDone_ to move up.
  if (mainlevelNum == MainLevels && mainDone_) {
    mainlevelNum = 0;
    Victory(5.0f);
    co_return;
  }
  SetCloud();
}

// Resets the part counter before the cloud grows, since CloudAppear counts up from 0.
void LoadObjects::SetCloud() {
  cloudparts = 0;
  --noOfObj;
  GrowCloud();
}

void LoadObjects::SetRightAnim() { React(anim.Get(), kBirdTriggers, "Eating"); }
void LoadObjects::SetWrongAnim() { React(anim.Get(), kBirdTriggers, "Wrong1"); }

void ClickableObject::Start() {
  sR = object().GetComponent<engine::SpriteRenderer>();
  if (sR) sR->SetSortingOrder(18);
}

void ClickableObject::OnPointerClick(const engine::PointerEvent&) {
  LoadObjects* game = LoadObjects::Instance;
  if (!game || !sR) return;
  std::string name = sR->sprite ? sR->sprite->name : std::string();
  // The upper bound is exclusive: 1 or 2, which completes a trigger name such as "Right2".
  rananim = engine::Random::Range(1, 3);
  auto* anim = game->anim.Get();
  if (name == game->Wanted()) {
    game->Spawn(transform().position());
    if (anim) {
      // Clears triggers left from earlier reactions, so that only the new one is pending.
      for (const char* t : kTapTriggers) anim->ResetTrigger(t);
      anim->SetTrigger("Right" + std::to_string(rananim));
    }
    game->RightAnswerTransition(name);
    return;
  }
  if (anim) {
    for (const char* t : kTapTriggers) anim->ResetTrigger(t);
    anim->SetTrigger("Wrong" + std::to_string(rananim));
  }
  // Fades the tapped picture itself; the food with the same picture keeps its colour and only
  // loses its handler.
  sR->color = {1, 1, 1, 0.5f};
  game->RemoveClickListener(name);
}

}  // namespace Zentaly::Games::Counting
