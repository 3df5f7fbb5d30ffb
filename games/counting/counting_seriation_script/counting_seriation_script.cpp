/*
 * Runs a matching game in which two bowls stand in a numbered row, two gaps are marked by
 * outlines, and three options wait below: the two absent bowls and a decoy. InitializeGame fills
 * the row and then the options; drags go through CheckDrag and CheckAns to Right or Wrong. The
 * second right answer schedules the exit, the removal of the decoy's food and the next level by
 * timers whose delays depend on each other. AllBowls is reshuffled for each level, and its index
 * decides a bowl's role until the next shuffle.
 */
#include "games/counting/counting_seriation_script/counting_seriation_script.h"

#include <algorithm>

#include "core/audio/audio_handler.h"
#include "core/game_host/game_loader.h"
#include "core/touch/drag_drop_handler.h"
#include "core/tutorial/shuffle_handler.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"

namespace Zentaly::Games::Counting {

using MainApp::GamePlay::GameLoader;
namespace tween = engine::tween;

namespace {
// With four slots the row rests at x -7.5, -2.5, 2.5 and 7.5, and the three options at -6, 0 and
// 6. Things enter the row from x 22 on the right and leave towards -22 on the left.
constexpr float RowY = 1.0f;
constexpr float SlotStep = 5.0f;
constexpr float RowLeft = -7.5f;
constexpr float RowEnter = 22.0f;
constexpr float OptionStep = 6.0f;
constexpr float OptionLeft = -6.0f;
constexpr float OptionY = -5.0f;
constexpr float OptionEnterY = -10.0f;
constexpr float Exit = -22.0f;

// Does nothing for an empty handle or an object without a collider, so callers needn't check.
void SetCollider(const engine::Handle<engine::Object>& obj, bool on) {
  if (auto* c = obj ? obj->GetComponent<engine::Collider2D>() : nullptr) c->SetEnabled(on);
}
}  // namespace

// Follows child 2, then its first child, then that one's first child, and gives nullptr if a step
// has no children. The label therefore depends on the order of the children, not on names.
engine::Object* CountingSeriationScript::Question() const {
  engine::Object* panel = object().GetChild(2);
  return panel && panel->childCount() > 0 && panel->GetChild(0)->childCount() > 0
             ? panel->GetChild(0)->GetChild(0)
             : nullptr;
}

// Parts of the bowl picture from `partsFrom` down in steps of 10, back to front as the
// picture lists them; every food item at `items`.
void CountingSeriationScript::SetOrders(engine::Object& bowl, int partsFrom, int items) {
  // Child 0 of a bowl is its picture and the children from 1 on are its food. The loops in the
  // other methods count on the same layout.
  if (bowl.childCount() == 0) return;
  int order = partsFrom;
  for (engine::Object* part : bowl.GetChild(0)->children()) {
    if (auto* r = part->GetComponent<engine::SpriteRenderer>()) r->SetSortingOrder(order);
    order -= 10;
  }
  for (int i = 1; i < bowl.childCount(); ++i)
    if (auto* r = bowl.GetChild(i)->GetComponent<engine::SpriteRenderer>()) r->SetSortingOrder(items);
}

void CountingSeriationScript::Start() {
  StartSkeleton(false);
  levelCount = 0;
  for (engine::Object* bowl : object().GetChild(0)->children()) AllBowls.emplace_back(bowl);
  for (engine::Object* outline : object().GetChild(1)->children()) AllDotted.emplace_back(outline);
  std::vector<std::string> names = ImgNames;
  // The shuffled order decides which food each level shows, since levels take the pictures by
  // index.
  ShuffleHandler::Shuffle(names);
  RequestPictures(names, static_cast<int>(names.size()), 1, "", Bind(&CountingSeriationScript::OnComplete),
                  "Count in order");
}

void CountingSeriationScript::OnComplete(CommonData::SpriteSets sets) {
  // Fewer pictures than levels: the levels take those that came round again; none: leave.
  if (!KeepArrived(sets)) {
    engine::log::Error("Count in order: no food pictures arrived");
    Leave();
    return;
  }
  localGameImageSets = sets[0];
  InitializeGame();
}

// MoveInItems has to come first: it shuffles AllBowls, and OptionsMoveIn reads the roles from that
// order. The text and voice wait 1 s, the length of the slides.
void CountingSeriationScript::InitializeGame() {
  ansCount = 0;
  MoveInItems();
  OptionsMoveIn();
  Invoke("SetText", 1.0f, &CountingSeriationScript::SetText);
}

void CountingSeriationScript::SetText() {
  if (auto* label = Question() ? Question()->GetComponent<engine::TextMesh>() : nullptr)
    label->text = "Count and Match";
  if (auto* audio = AudioHandler::Instance()) audio->PlaySound("Instructions/count and match_Nubo");
}

void CountingSeriationScript::MoveInItems() {
  SpriteRef picture = localGameImageSets[levelCount % localGameImageSets.size()];
  for (auto& bowl : AllBowls)
    for (int i = 1; i < bowl->childCount(); ++i)
      if (auto* r = bowl->GetChild(i)->GetComponent<engine::SpriteRenderer>()) r->sprite = picture;
  ShuffleHandler::Shuffle(AllBowls);
  FinalItems.assign(AllBowls.size(), {});
  // The first two bowls go to the slot of their own count: one with 3 items takes index 2. This
  // needs counts from 1 to the number of bowls, with none repeated. Outlines then fill the empty
  // slots from left to right.
  for (int b = 0; b < 2; ++b) FinalItems[Items(*AllBowls[b]) - 1] = AllBowls[b];
  int dotted = 0;
  for (auto& slot : FinalItems)
    if (!slot && dotted < static_cast<int>(AllDotted.size())) slot = AllDotted[dotted++];
  for (int i = 0; i < static_cast<int>(FinalItems.size()); ++i) {
    auto& slot = FinalItems[i];
    SetCollider(slot, true);
    slot->transform().SetLocalPosition({RowEnter + SlotStep * i, RowY, 0});
    tween::LocalMove(*this, slot, {SlotStep * i + RowLeft, RowY, 0}, 1.0f);
  }
}

// Gives the twin as many items as AllBowls[0], a bowl already in the row, so it looks like an
// answer but has no free slot. It uses the same picture as MoveInItems, or the food would give the
// decoy away.
void CountingSeriationScript::OptionsMoveIn() {
  SpriteRef picture = localGameImageSets[levelCount % localGameImageSets.size()];
  engine::Object* twin = copy();
  int count = Items(*AllBowls[0]);
  for (int k = 0; k < count; ++k) {
    engine::Object& item = engine::NewObject("FoodItem");
    auto& r = item.AddComponent<engine::SpriteRenderer>();
    r.sprite = picture;
    r.SetSortingLayerName("Overlay");
    r.SetSortingOrder(61 + k);
    item.SetParent(twin, false);
    item.transform().SetLocalScale({itemScale, itemScale, itemScale});
    // A single item keeps this position; counts of 2, 3 and 4 take theirs from the tables.
    engine::Vec3 at{0, 1, 0};
    if (count == 2) at = {CountNum2X[k], CountNum2Y[k], 0};
    if (count == 3) at = {CountNum3X[k], CountNum3Y[k], 0};
    if (count == 4) at = {CountNum4X[k], CountNum4Y[k], 0};
    item.transform().SetLocalPosition(at);
    foodItem = item.handle();
  }
  AllOptions = {AllBowls[2], AllBowls[3], twin->handle()};
  ShuffleHandler::Shuffle(AllOptions);
  for (int j = 0; j < static_cast<int>(AllOptions.size()); ++j) {
    auto& option = AllOptions[j];
    SetCollider(option, true);
    option->transform().SetLocalPosition({OptionLeft + OptionStep * j, OptionEnterY, 0});
    tween::LocalMove(*this, option, {OptionLeft + OptionStep * j, OptionY, 0}, 1.0f);
    // Added anew for each level and destroyed in AllMoveOut. Without that, a bowl that is an
    // option twice would carry two handlers and answer each drop twice.
    auto& drag = option->AddComponent<DragDropHandler>();
    drag.OnDrag.Add(*this, &CountingSeriationScript::CheckDrag);
    drag.OnCompleteDrag.Add(*this, &CountingSeriationScript::CheckAns);
  }
  SetInputOpen(true);
}

// The option is moved here, in the drag callback, with its picture and food raised above the
// orders used elsewhere in this game.
void CountingSeriationScript::CheckDrag(engine::Object& option, engine::Vec3 position) {
  SetOrders(option, 150, 141);
  option.transform().SetPosition(position);
}

void CountingSeriationScript::CheckAns(engine::Object& option, engine::Vec3 originalPos) {
  SetOrders(option, 100, 91);
  auto* own = option.GetComponent<engine::Collider2D>();
  // A bowl on its own slot is taken even when it also touches a neighbour.
  engine::Object* right = nullptr;
  for (int i = 0; i < static_cast<int>(FinalItems.size()) && own; ++i) {
    engine::Object* slot = FinalItems[i].Get();
    auto* c = slot ? slot->GetComponent<engine::Collider2D>() : nullptr;
    if (!c || !own->IsTouching(*c)) continue;
    // The copy has its twin's count: it is kept out of the twin's slot.
    if (Items(option) == i + 1 && slot->childCount() != AllBowls[0]->childCount()) {
      right = slot;
      break;
    }
  }
  if (right)
    Right(option, *right);
  else
    Wrong(option, originalPos);
}

// Snaps the option exactly onto the slot, which is also how ColliderChange later recognises it as
// placed. The first right answer returns early; the second ends the level.
void CountingSeriationScript::Right(engine::Object& option, engine::Object& slot) {
  option.transform().SetPosition(slot.transform().position());
  if (auto* audio = AudioHandler::Instance()) audio->PlayNumberSound(Items(option));
  engine::Handle<engine::Object> handle = option.handle();
  tween::PunchScale(*this, handle, {0.2f, 0.2f, 0.2f}, 0.5f, 2, 1.0f).OnComplete([handle] {
    if (handle) SetOrders(*handle, 70, 61);
  });
  SetCollider(handle, false);
  if (GameLoader* host = GameLoader::Instance()) host->SpawnStar(option.transform().position());
  ++ansCount;
  if (ansCount < 2) return;
  ColliderChange(false);
  if (auto* audio = AudioHandler::Instance()) audio->PlaySpecialSound("Completion/completion_clap");
  // Times run from the second right answer: the exit starts at 1 s, the decoy's food is removed at
  // 1.8 s, the slides end at 2 s, and the next level begins at 3 s. The last level closes at 2 s
  // instead.
  Invoke("AllMoveOut", 1.0f, &CountingSeriationScript::AllMoveOut);
  SortLayerBacktToNormal();
  ++levelCount;
  if (levelCount >= gameLevels) {
    if (auto* audio = AudioHandler::Instance()) audio->PlayRandomCompletionSound();
    if (GameLoader* host = GameLoader::Instance()) host->PlayVictoryConfetti();
    Invoke("endGame", 2.0f, &CountingSeriationScript::endGame);
  } else {
    Invoke("InitializeGame", 3.0f, &CountingSeriationScript::InitializeGame);
  }
}

// Also reached by a drop that touches nothing, so that gets the wrong-answer sound too. All
// options stay closed for the 1 s flight back, then the unplaced ones open again.
void CountingSeriationScript::Wrong(engine::Object& option, engine::Vec3 originalPos) {
  ColliderChange(false);
  if (auto* audio = AudioHandler::Instance()) audio->PlayRandomWrongSound();
  engine::Handle<engine::Object> handle = option.handle();
  tween::LocalMove(*this, handle, originalPos, 1.0f).OnComplete([this, handle] {
    ColliderChange(true);
    if (handle) SetOrders(*handle, 70, 61);
  });
}

void CountingSeriationScript::ColliderChange(bool status) {
  SetInputOpen(status);
  // A bowl already in its slot stays there: only the waiting ones open again.
  for (auto& option : AllOptions) {
    // An option counts as placed when it lies within 0.001 of some slot. Waiting options rest at y
    // -5 and the slots at y 1, so they can't be confused.
    bool placed = std::any_of(FinalItems.begin(), FinalItems.end(), [&](const auto& slot) {
      return slot && (slot->transform().position() - option->transform().position()).Length() < 1e-3f;
    });
    SetCollider(option, status && !placed);
  }
}

void CountingSeriationScript::SortLayerBacktToNormal() {
  for (auto& bowl : AllBowls) SetOrders(*bowl, 40, 31);
  SetOrders(*copy(), 40, 31);
}

// The row leaves with its spacing kept, to x -22, -27, -32 and so on. Placed options go out at row
// height, while the decoy, still below, keeps its own y. Both lists are emptied for MoveInItems
// and OptionsMoveIn to fill again.
void CountingSeriationScript::AllMoveOut() {
  for (int i = 0; i < static_cast<int>(FinalItems.size()); ++i)
    tween::LocalMove(*this, FinalItems[i], {Exit - SlotStep * i, RowY, 0}, 1.0f);
  for (auto& option : AllOptions) {
    float y = option.Get() == copy() ? option->transform().localPosition().y : RowY;
    tween::LocalMove(*this, option, {Exit, y, 0}, 1.0f);
    if (auto* drag = option->GetComponent<DragDropHandler>()) engine::Destroy(drag);
  }
  if (auto* label = Question() ? Question()->GetComponent<engine::TextMesh>() : nullptr) label->text = "";
  Invoke("DestroyCreatedObjects", 0.8f, &CountingSeriationScript::DestroyCreatedObjects);
  FinalItems.clear();
  AllOptions.clear();
}

// Keeps child 0, the picture, and removes the food that OptionsMoveIn added; otherwise the next
// level's items would be added to the old ones and the decoy's count would be wrong. Going
// backwards keeps the remaining indexes valid.
void CountingSeriationScript::DestroyCreatedObjects() {
  engine::Object* twin = copy();
  for (int i = twin->childCount() - 1; i >= 1; --i) engine::Destroy(twin->GetChild(i));
}

void CountingSeriationScript::endGame() {
  if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
}

}  // namespace Zentaly::Games::Counting
