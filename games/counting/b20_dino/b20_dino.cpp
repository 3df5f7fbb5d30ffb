/*
 * Runs a memory game in which a row of pictures is shown, hidden and rebuilt by dragging. Control
 * moves through timed steps: the picture request ends in OnComplete, SetGame builds a row, and
 * routines and tween callbacks lead from slide-in through shrinking and options to slide-out,
 * which calls SetGame again. Drops enter through onDragComplete and reach RightAnswer when they
 * fit. The parallel lists come in two orders: allObjects and the covers follow creation, while
 * poswiseObjs, objspos and actualPositionSprite run from left to right, so an index into one group
 * must not be used in the other.
 */
#include "games/counting/b20_dino/b20_dino.h"

#include <algorithm>
#include <cmath>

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

using MainApp::GamePlay::GameLoader;
namespace tween = engine::tween;

namespace {
// Boxes are drawn larger than options by this factor: with a pictureScale of 0.5 a box gets 1.25 *
// 0.5 = 0.625 and an option 0.5.
constexpr float SlotScale = 1.25f;
constexpr float HiddenScale = 0.001f;
// Lit is also the test for an open box: onDragComplete compares the alpha with it exactly, so a
// box resting at Dim takes no picture.
constexpr float Lit = 1.0f;
constexpr float Dim = 0.3f;
const BuiltObjectsGame::RowRule Row{0.52f, 1.04f, 1.04f};
constexpr float RowRise = 0.49f;
const std::initializer_list<const char*> Reactions = {"Wrong2", "Right1", "Right2", "Right3", "Idle"};

std::string NameOf(const CommonData::SpriteRef& sprite) { return sprite ? sprite->name : std::string(); }
}  // namespace

// Gives null for an empty handle or an object without a renderer. Several callers dereference the
// result at once, so they may pass only pictures that carry one.
engine::SpriteRenderer* B20_Dino::Renderer(const engine::Handle<engine::Object>& obj) {
  return obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
}

// Compares the object (field 1) and the colour (field 3) and ignores the rest, so
// "fruits_apple_1_red_#_eat" matches "food_apple_1_red_#_eat". A name whose object field comes
// back empty matches only an identical name.
bool B20_Dino::LooksSame(const std::string& a, const std::string& b) {
  if (a == b) return true;
  // "#" is the art's own colour, which may be any named one.
  std::string colourA = PictureField(a, 3), colourB = PictureField(b, 3);
  bool sameColour = colourA == colourB || colourA == "#" || colourB == "#";
  return !PictureField(a, 1).empty() && PictureField(a, 1) == PictureField(b, 1) && sameColour;
}

void B20_Dino::Start() {
  ReadScreen();
  if (bottompanel) {
    engine::Vec3 p = bottompanel->transform().localPosition();
    bottompanel->transform().SetLocalPosition({p.x, PanelParkedY(*bottompanel), p.z});
  }
  SetTimerText("");
  CommonData::DataProvider::GetInstance().GetRandomImages(noOfObj, 5, Bind(&B20_Dino::OnComplete), true);
}

// Nulls go first so that the size test counts real pictures: with four places, a set of five with
// two nulls shrinks to three and is dropped. At least one set must remain, because addObjects
// takes the level modulo their number.
void B20_Dino::OnComplete(CommonData::SpriteSets sets) {
  // A row needs as many different pictures as it has places.
  for (auto& set : sets) std::erase(set, nullptr);
  std::erase_if(sets, [&](const auto& set) { return static_cast<int>(set.size()) < noOfObj; });
  if (sets.empty()) {
    engine::log::Error("Remember the row: no full row of pictures arrived");
    EndGame();
    return;
  }
  gameImageSets = std::move(sets);
  StartRoutine(GameStarted());
}

engine::Routine B20_Dino::GameStarted() {
  co_await engine::Wait(4.5f);
  SetGame();
}

// Entered once before the first row and again after each row has slid out. The call that finds
// mainlevelNum already at Levels builds nothing: it resets the level, parks the panel and starts
// the victory.
void B20_Dino::SetGame() {
  if (mainlevelNum < Levels) {
    ++mainlevelNum;
    RemoveAll();
    createObjects();
    createOptions();
    addObjects();
    return;
  }
  mainlevelNum = 0;
  if (bottompanel) tween::MoveY(*this, bottompanel, PanelParkedY(*bottompanel), 1.0f);
  SetRightAnim();
  Victory(EndDelay);
}

void B20_Dino::RemoveAll() {
  for (auto* list : {&allObjects, &allOptions, &allcoversObj, &allcoversOpt})
    for (auto& obj : *list)
      if (obj) engine::Destroy(obj.Get());
  allObjects.clear();
  allOptions.clear();
  allcoversObj.clear();
  allcoversOpt.clear();
  poswiseObjs.clear();
  objspos.clear();
}

void B20_Dino::createObjects() {
  for (int n = 1; n <= noOfObj; ++n) {
    allObjects.push_back(NewPicture("Obj" + std::to_string(n), "Foreground", 1).handle());
    engine::Object& card = NewPicture("Cover" + std::to_string(n), "Foreground", 0);
    card.GetComponent<engine::SpriteRenderer>()->sprite = cover;
    allcoversObj.push_back(card.handle());
  }
  actualPositionSprite.clear();
}

// The options start without a sprite and with inactive cards; addOptions fills and places them
// after the row has been memorised.
void B20_Dino::createOptions() {
  for (int n = 1; n <= noOfObj; ++n) {
    allOptions.push_back(NewPicture("Opt" + std::to_string(n), "Default", -4).handle());
    engine::Object& card = NewPicture("OptCover" + std::to_string(n), "Default", -5);
    card.GetComponent<engine::SpriteRenderer>()->sprite = cover;
    card.SetActive(false);
    allcoversOpt.push_back(card.handle());
  }
}

void B20_Dino::addObjects() {
  // The level wraps around the sets that arrived: with two sets, levels 1, 2 and 3 use sets 1, 0
  // and 1. OnComplete dropped shorter sets, so the resize below can only trim.
  allObjectSprite = gameImageSets[mainlevelNum % gameImageSets.size()];
  allObjectSprite.resize(noOfObj);
  float scale = SlotScale * pictureScale;
  for (int k = 0; k < noOfObj; ++k) {
    engine::Object* slot = allObjects[k].Get();
    Renderer(allObjects[k])->sprite = allObjectSprite[k];
    allcoversObj[k]->SetParent(slot, false);
    allcoversObj[k]->transform().SetLocalPosition({0, 0, 0});
    slot->transform().SetLocalScale({scale, scale, scale});
    placeObjects(k);
    AddBox(*slot, true);
    slot->SetParent(objectsPos.Get(), true);
  }
  // The places are read back after the loop because they are local positions, which depend on the
  // parent set there.
  getobjectsplacing();
  StartRoutine(SlideInObjects());
}

// Puts slot k below the lower edge, ready to rise. From the third slot on, x builds on the slot
// two before it, so the slots must be placed in rising k, after their sprite and scale are set,
// since the width comes from the drawn size.
void B20_Dino::placeObjects(int k) {
  engine::Object* slot = allObjects[k].Get();
  float w = DrawnSize(*slot).x;
  float before = k >= 2 ? allObjects[k - 2]->transform().position().x : 0;
  slot->transform().SetPosition({RowX(k, w, before, Row), -height / 2 - w, -1});
}

// Derives the left-to-right order from the x positions, since slots are not created in that order.
// The shuffle has to stay last: until then allObjectSprite[k] is the picture of allObjects[k],
// which is how actualPositionSprite gets the solution.
void B20_Dino::getobjectsplacing() {
  objspos.clear();
  for (auto& slot : allObjects) objspos.push_back(slot->transform().localPosition().x);
  std::sort(objspos.begin(), objspos.end());
  actualPositionSprite.clear();
  poswiseObjs.clear();
  // Exact comparison works here because each x was copied from the same transforms a moment ago.
  for (float x : objspos)
    for (int k = 0; k < noOfObj; ++k)
      if (allObjects[k]->transform().localPosition().x == x) {
        actualPositionSprite.push_back(allObjectSprite[k]);
        poswiseObjs.push_back(allObjects[k]);
        break;
      }
  // The order in which the options receive the pictures.
  ShuffleHandler::Shuffle(allObjectSprite);
}

// The wait of 4 seconds here and the 1 second in DisappearObjects add up to the countdown: 5 shows
// at once, 1 after four seconds, and the row shrinks as the text clears.
engine::Routine B20_Dino::SlideInObjects() {
  float h = DrawnSize(*allObjects[0]).y;
  for (auto& slot : allObjects) tween::MoveY(*this, slot, h / 2 - RowRise * height, 1.0f);
  if (bottompanel) tween::MoveY(*this, bottompanel, PanelUpY(*bottompanel), 1.0f);
  InvokeRepeating("calltimertext", 0.0f, 1.0f, &B20_Dino::calltimertext);
  if (auto* audio = AudioHandler::Instance()) audio->PlaySound("Instructions/memorise the pattern_Nubo");
  co_await engine::Wait(4.0f);
  StartRoutine(DisappearObjects());
}

void B20_Dino::SetTimerText(const std::string& text) {
  if (auto* label = timer ? timer->GetComponent<engine::TextMesh>() : nullptr) label->text = text;
}

// On reaching 0 the text is emptied within the same call, so a "0" does not stay on screen.
// Setting time back to 5 prepares the next level's countdown.
void B20_Dino::calltimertext() {
  SetTimerText(std::to_string(time));
  if (time == 0) {
    CancelInvoke();
    time = 5;
    SetTimerText("");
  } else {
    --time;
  }
}

engine::Routine B20_Dino::DisappearObjects() {
  co_await engine::Wait(1.0f);
  AppearEmptyBox();
}

// Slots and covers shrink together, and the options start only when the joined sequence is
// complete. The covers are children of the slots, so their own scale has to be restored later as
// well.
void B20_Dino::AppearEmptyBox() {
  auto sequence = tween::Sequence(*this);
  for (int k = 0; k < noOfObj; ++k) {
    sequence.Join(tween::Scale(*this, allObjects[k], HiddenScale, 0.3f));
    sequence.Join(tween::Scale(*this, allcoversObj[k], HiddenScale, 0.3f));
  }
  sequence.OnComplete([this] { StartRoutine(StartOptions()); });
}

engine::Routine B20_Dino::StartOptions() {
  co_await engine::Wait(1.0f);
  if (auto* audio = AudioHandler::Instance()) audio->PlaySound("Instructions/complete the pattern_Nubo");
  addOptions();
}

// Turns the shrunken slots into empty boxes and brings out the shuffled options. The sprite is
// swapped while a slot is still at HiddenScale, so the solution does not show as the box grows.
// The slot covers go back to full scale but stay transparent until RightAnswer shows them.
void B20_Dino::addOptions() {
  anscount = 0;
  float slotScale = SlotScale * pictureScale;
  for (int k = 0; k < noOfObj; ++k) {
    engine::Object* option = allOptions[k].Get();
    Renderer(allOptions[k])->sprite = allObjectSprite[k];
    tween::Scale(*this, allObjects[k], slotScale, 0.3f);
    Renderer(allObjects[k])->sprite = emptyoption;
    allcoversObj[k]->transform().SetLocalScale({1, 1, 1});
    Renderer(allcoversObj[k])->color = {1, 1, 1, 0};
    allcoversOpt[k]->SetParent(option, false);
    allcoversOpt[k]->transform().SetLocalPosition({0, 0, 0});
    allcoversOpt[k]->SetActive(true);
    auto fade = tween::Fade(*this, engine::Handle<engine::SpriteRenderer>(Renderer(poswiseObjs[k])),
                            k == answerpos ? Lit : Dim, 1.0f);
    // The lit box takes a picture once it is fully lit.
    if (k == answerpos) fade.OnComplete([this] { asking_ = true; });
    placeOptions(k);
    option->transform().SetLocalScale({HiddenScale, HiddenScale, HiddenScale});
    AddBox(*option, false);
    option->SetParent(optionsPos.Get(), true);
    MakeDraggable(*option);
    tween::Scale(*this, allOptions[k], pictureScale, 0.3f);
  }
}

// Options alternate around the first two: in widths, k = 0 to 3 land at 1.12, 0.1, 2.14 and -0.92,
// an even step of 1.02 in the order 3, 1, 0, 2. The full scale is set before measuring, and
// addOptions shrinks the option only afterwards, or the width would be close to zero.
void B20_Dino::placeOptions(int k) {
  engine::Object* option = allOptions[k].Get();
  option->transform().SetLocalScale({pictureScale, pictureScale, pictureScale});
  float w = DrawnSize(*option).x;
  float x = k == 0   ? 1.12f * w
            : k == 1 ? 0.1f * w
                     : allOptions[k - 2]->transform().position().x + (k % 2 == 0 ? 1.02f : -1.02f) * w;
  option->transform().SetPosition({x, 0.49f * height - 0.5f * w, -1});
}

void B20_Dino::DraggedSorting(engine::Object& option) {
  if (auto* r = option.GetComponent<engine::SpriteRenderer>()) {
    r->SetSortingLayerName("Overlay");
    r->SetSortingOrder(100);
  }
  if (option.childCount() > 0)
    if (auto* card = option.GetChild(0)->GetComponent<engine::SpriteRenderer>()) {
      card->SetSortingLayerName("Overlay");
      card->SetSortingOrder(98);
    }
}

// Returns the option to startpos and to the layer and orders from createOptions, undoing
// DraggedSorting; the card stays one order below its picture.
void B20_Dino::SendBack(engine::Object& option) {
  option.transform().SetLocalPosition(startpos);
  if (auto* r = option.GetComponent<engine::SpriteRenderer>()) {
    r->SetSortingLayerName("Default");
    r->SetSortingOrder(-4);
  }
  if (option.childCount() > 0)
    if (auto* card = option.GetChild(0)->GetComponent<engine::SpriteRenderer>()) {
      card->SetSortingLayerName("Default");
      card->SetSortingOrder(-5);
    }
}

// Tests the drop against each slot until one fits. Touching no lit box sends the option back
// silently, while a lit box with another picture also plays a wrong sound; both end in the Wrong2
// reaction. Boxes already filled keep full alpha, so they still count as lit and are compared too.
void B20_Dino::onDragComplete(engine::Object& option, engine::Vec3) {
  if (auto* r = option.GetComponent<engine::SpriteRenderer>()) {
    r->SetSortingLayerName("Foreground");
    r->SetSortingOrder(1);
  }
  answer = false;
  auto* box = option.GetComponent<engine::BoxCollider2D>();
  const std::string picture = NameOf(option.GetComponent<engine::SpriteRenderer>()->sprite);
  for (int i = 0; i < static_cast<int>(allObjects.size()); ++i) {
    engine::Object* slot = allObjects[i].Get();
    auto* slotBox = slot->GetComponent<engine::BoxCollider2D>();
    bool counts = box && slotBox && box->IsTouching(*slotBox) && Renderer(allObjects[i])->color.a == Lit;
    if (!counts) {
      SendBack(option);
      continue;
    }
    float x = slot->transform().localPosition().x;
    // Turns the slot's x into its place from the left, as i follows creation order. If no place is
    // within 1e-4, j ends at the list size and the bounds check below rejects the drop.
    int j = 0;
    while (j < static_cast<int>(objspos.size()) && std::abs(objspos[j] - x) > 1e-4f) ++j;
    if (j < static_cast<int>(actualPositionSprite.size()) &&
        LooksSame(NameOf(actualPositionSprite[j]), picture)) {
      answer = true;
      RightAnswer(option, i);
      break;
    }
    SendBack(option);
    if (auto* audio = AudioHandler::Instance()) audio->PlayRandomWrongSound();
  }
  if (!answer) SetWrongAnim();
  dragstate = false;
}

// Moves the picture into slot i by copying the sprite. The option itself goes home, turns
// transparent and loses its drag handler, so it cannot be picked up again; RemoveAll destroys it
// with the row.
void B20_Dino::RightAnswer(engine::Object& option, int i) {
  tempVal = i;
  option.transform().SetLocalPosition(startpos);
  if (auto* r = option.GetComponent<engine::SpriteRenderer>()) r->color = {1, 1, 1, 0};
  if (option.childCount() > 0)
    if (auto* card = option.GetChild(0)->GetComponent<engine::SpriteRenderer>()) card->color = {1, 1, 1, 0};
  if (auto* drag = option.GetComponent<DragDropHandler>()) engine::Destroy(drag);
  engine::Object* slot = allObjects[i].Get();
  Renderer(allObjects[i])->sprite = option.GetComponent<engine::SpriteRenderer>()->sprite;
  Renderer(allcoversObj[i])->color = {1, 1, 1, 1};
  tween::PunchScale(*this, allObjects[i], {0.2f, 0.2f, 0.2f}, 0.5f, 2, 1.0f);
  tween::PunchScale(*this, allcoversObj[i], {0.2f, 0.2f, 0.2f}, 0.5f, 2, 1.0f);
  // Order 2 marks a filled box. Unfilled ones drop to 0, so the filled picture at 2 and its card
  // at 1 draw above them.
  Renderer(allObjects[i])->SetSortingOrder(2);
  for (auto& other : allObjects)
    if (Renderer(other)->sortingOrder() != 2) Renderer(other)->SetSortingOrder(0);
  Renderer(allcoversObj[i])->SetSortingOrder(1);
  spawnStar(slot->transform().position());
  if (auto* audio = AudioHandler::Instance()) audio->PlayRandomCorrectSound();
  if (answerpos < noOfObj - 1) {
    // The index stops at the last box, 3 of 0 to 3. A fade to Dim may still be running on the new
    // box, and unless it is killed it would pull the alpha down again and close the box to drops.
    ++answerpos;
    // The next box to the right is lit at once.
    tween::KillTweensOf(poswiseObjs[answerpos]);
    Renderer(poswiseObjs[answerpos])->color = {1, 1, 1, 1};
  }
  ++anscount;
  SetRightAnim();
  // answerpos returns to 0 so that the next addOptions lights the leftmost box; anscount is
  // cleared there instead.
  if (anscount == noOfObj) {
    asking_ = false;
    StartRoutine(SlideOutObjects());
    answerpos = 0;
  }
}

engine::Routine B20_Dino::SlideOutObjects() {
  co_await engine::Wait(2.0f);
  exitobjectsaftersequence();
}

// Appended moves run one after another, so four slots take 4 * 0.3 = 1.2 seconds. SetGame destroys
// the slots, so it must wait for the end of the sequence.
void B20_Dino::exitobjectsaftersequence() {
  float h = DrawnSize(*allObjects[0]).y;
  auto sequence = tween::Sequence(*this);
  for (auto& slot : allObjects) sequence.Append(tween::MoveY(*this, slot, -height / 2 - h, 0.3f));
  sequence.OnComplete(&B20_Dino::SetGame);
}

void B20_Dino::SetRightAnim() {
  rananim = engine::Random::Range(1, 4);
  React(anim.Get(), Reactions, ("Right" + std::to_string(rananim)).c_str());
}

void B20_Dino::SetWrongAnim() { React(anim.Get(), Reactions, "Wrong2"); }

}  // namespace Zentaly::Games::Counting
