/*
 * Runs a series of designs in which the child lays options over invisible pieces, copying a
 * reference that slides in from above. InitializeGame shows a design, EnterOptions dresses the
 * shared options for it and moves in a first batch, and CheckIfMatched brings in the second after
 * enough right drops. When the last option is placed, OptionFade and DestroyOptions clear the
 * table while the NextDesign routine advances levelCount and starts the next round or the ending.
 * RandomNum and levelCount together select the design, its reference and its drop counter.
 */
#include "games/patterns/block_design_without_lines/block_design_without_lines.h"

#include "core/audio/audio_handler.h"
#include "core/game_host/game_loader.h"
#include "core/touch/drag_drop_handler.h"
#include "core/tutorial/shuffle_handler.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/render/tweens.h"
#include "engine/tween/tween.h"

namespace Zentaly::Games::Patterns {

namespace tween = engine::tween;
using MainApp::GamePlay::GameLoader;

namespace {
constexpr float TextDelay = 1.0f;
constexpr float SlideTime = 1.0f;
constexpr float ReferenceY = 3.2f, ReferenceAwayY = 14.0f;
constexpr float EnterDelay = 1.0f, EnterTime = 1.0f;
constexpr float BackTime = 1.0f;
// Placed options are sorted by their index, at most 8 in these designs, so the dragged one stays
// on top.
constexpr int DragOrder = 30;
constexpr float FadeDelay = 2.0f, FadeTime = 1.0f;
constexpr float DestroyDelay = 1.0f;
// LevelPause counts from the last right drop and NextDesignDelay follows it, so InitializeGame
// runs 2 + 3 = 5 s after that drop.
constexpr float LevelPause = 2.0f, NextDesignDelay = 3.0f;
const engine::Vec3 Parked{25, -2, 0};
const char* const Instruction = "Instructions/complete the puzzle_Nubo";
const char* const Clap = "Completion/completion_clap";

engine::SpriteRenderer* Renderer(engine::Object* obj) { return obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr; }

std::string SpriteName(engine::Object* obj) {
  auto* r = Renderer(obj);
  return r && r->sprite ? r->sprite->name : "";
}
}  // namespace

// Where each option goes when its design starts, and which wait for the second batch.
const BlockDesignWithoutLines::Batches* BlockDesignWithoutLines::BatchesOf(const std::string& design) {
  // Each row lists the option, x and y of both batches, then the number of right drops that brings
  // in the second. That number equals the size of the first batch, as in Design3 with four options
  // and 4, so the second comes when the first is used up.
  static const Batches table[] = {
      {"Design1", {{1, 6.5f, -4}}, {{0, 5, -2.6f}, {2, 8, -2.6f}, {3, 5, -5}, {4, 8, -5}}, 1},
      {"Design2", {{0, 6.5f, -2.5f}, {1, 5.7f, -5.7f}, {5, 9, -5.5f}}, {{2, 6.5f, -2}, {3, 7, -4}, {4, 5, -4}}, 3},
      {"Design3",
       {{0, 5, -5}, {1, 8, -5}, {2, 6.5f, -2.5f}, {8, 6.5f, -5}},
       {{3, 5, -2}, {4, 7.2f, -4.5f}, {5, 8.5f, -4.5f}, {6, 5, -4.5f}, {7, 8, -2}},
       4},
      {"Design4", {{0, 6.5f, -2}, {1, 5, -5}, {5, 7.5f, -5}}, {{2, 8, -2}, {3, 8, -5}, {4, 5, -5}, {6, 5, -2}}, 3},
      {"Design5",
       {{1, 4.5f, -2.5f}, {2, 7, -5}, {3, 8.5f, -2.5f}, {4, 6.5f, -2.5f}, {6, 5, -5}},
       {{0, 4.8f, -2.5f}, {5, 8.8f, -3}, {7, 7, -3}, {8, 4.8f, -4.8f}},
       5},
  };
  for (const auto& b : table)
    if (design == b.design) return &b;
  // An unknown name gives null. Start tests each design for this, which is why later calls use the
  // result without a check.
  return nullptr;
}

// RandomNum holds indices in shuffled order, and the same index selects the reference, so the two
// lists must run in the same order.
engine::Object* BlockDesignWithoutLines::CurrentDesign() const {
  if (levelCount >= static_cast<int>(RandomNum.size())) return nullptr;
  return AllDesigns[RandomNum[levelCount]].Get();
}

engine::Object* BlockDesignWithoutLines::Reference() const {
  if (levelCount >= static_cast<int>(RandomNum.size()) || RandomNum[levelCount] >= static_cast<int>(AllReferences.size()))
    return nullptr;
  return AllReferences[RandomNum[levelCount]].Get();
}

// The component's own object has a fixed layout: child 0 leads to the label that ShowText fills,
// child 1 holds the options.
engine::Object* BlockDesignWithoutLines::OptionContainer() const {
  return object().childCount() > 1 ? object().GetChild(1) : nullptr;
}

void BlockDesignWithoutLines::Start() {
  levelCount = 0;
  for (int i = 0; Designs && i < Designs->childCount(); ++i) {
    AllDesigns.emplace_back(Designs->GetChild(i));
    RandomNum.push_back(i);
  }
  for (int i = 0; References && i < References->childCount(); ++i) AllReferences.emplace_back(References->GetChild(i));
  // Each level takes a new entry of RandomNum, so there must be at least gameLevels designs, and a
  // reference for each of them.
  bool usable = AllDesigns.size() >= static_cast<size_t>(gameLevels) && AllReferences.size() >= AllDesigns.size() &&
                OptionContainer();
  for (auto& design : AllDesigns) {
    // Once one design fails, the lookup is skipped and b stays null, so the failure carries
    // through the remaining rounds of the loop.
    const Batches* b = usable ? BatchesOf(design->name()) : nullptr;
    usable = b && design->childCount() == static_cast<int>(b->first.size() + b->second.size()) &&
             OptionContainer()->childCount() >= design->childCount();
  }
  if (!usable) {
    engine::log::Error("Block designs without lines: template without its five designs, references and options");
    endGame();
    return;
  }
  ShuffleHandler::Shuffle(RandomNum);
  InitializeGame();
}

// Only AnsCount starts over here. The counters behind RightDrops need no reset, because a design
// comes up at most once in a game.
void BlockDesignWithoutLines::InitializeGame() {
  AnsCount = 0;
  SetBoard();
  Invoke("SetText", TextDelay, &BlockDesignWithoutLines::SetText);
}

void BlockDesignWithoutLines::SetBoard() {
  for (auto& design : AllDesigns) design->SetActive(false);
  engine::Object* design = CurrentDesign();
  design->SetActive(true);
  // The pieces become transparent but stay active, so their colliders and sprite names still mark
  // where the options belong.
  for (int i = 0; i < design->childCount(); ++i)
    if (auto* r = Renderer(design->GetChild(i))) r->color = {1, 1, 1, 0};
  if (engine::Object* reference = Reference())
    tween::Move(*this, reference->handle(), {reference->transform().position().x, ReferenceY, 0}, SlideTime);
  Invoke("EnterOptions", EnterDelay, &BlockDesignWithoutLines::EnterOptions);
}

void BlockDesignWithoutLines::SetText() {
  ShowText(Label);
  if (auto* audio = AudioHandler::Instance()) audio->PlaySound(Instruction);
}

// Walks down the first child three times to the label; if a link is absent, the text is left as it
// was.
void BlockDesignWithoutLines::ShowText(const std::string& text) {
  engine::Object& self = object();
  engine::Object* holder = self.childCount() > 0 ? self.GetChild(0) : nullptr;
  engine::Object* board = holder && holder->childCount() > 0 ? holder->GetChild(0) : nullptr;
  engine::Object* label = board && board->childCount() > 0 ? board->GetChild(0) : nullptr;
  if (auto* t = label ? label->GetComponent<engine::TextMesh>() : nullptr) t->text = text;
}

// Option i is dressed for piece i, and its index in AllOptions is the number used by the batches.
// This holds because DestroyOptions emptied the list after the previous design.
void BlockDesignWithoutLines::EnterOptions() {
  engine::Object* design = CurrentDesign();
  engine::Object* container = OptionContainer();
  const std::string name = design->name();
  for (int i = 0; i < design->childCount(); ++i) {
    engine::Object* option = container->GetChild(i);
    AllOptions.emplace_back(option);
    option->transform().SetLocalScale({RestScale, RestScale, RestScale});
    // Two options of the hand-laid designs stand for a piece that looks like another one.
    int shown = i;
    if (name == "Design3" && i == 1) shown = 0;
    if (name == "Design5" && i == 7) shown = 5;
    auto* r = Renderer(option);
    auto* piece = Renderer(design->GetChild(shown));
    if (r && piece) r->sprite = piece->sprite;
    // OptionFade left the options of the previous design with alpha 0, so full white makes them
    // visible again.
    if (r) r->color = engine::Color::White();
    // The collider follows the sprite, so it is added once the sprite is set.
    option->AddComponent<engine::BoxCollider2D>();
    auto& drag = option->AddComponent<DragDropHandler>();
    drag.OnDrag.Add(*this, &BlockDesignWithoutLines::ObjectClicked);
    drag.OnCompleteDrag.Add(*this, &BlockDesignWithoutLines::CheckIfMatched);
  }
  // Only the first batch moves in; the other options stay where they are until CheckIfMatched
  // calls MoveIn again.
  MoveIn(BatchesOf(name)->first);
}

void BlockDesignWithoutLines::MoveIn(const std::vector<Place>& places) {
  for (const Place& p : places)
    if (p.option < static_cast<int>(AllOptions.size()))
      tween::Move(*this, AllOptions[p.option], {p.x, p.y, 0}, EnterTime);
}

void BlockDesignWithoutLines::ObjectClicked(engine::Object& option, engine::Vec3 pos) {
  // A drag takes the option from a move still under way (a return or its way in).
  tween::KillTweensOf(option.handle());
  option.transform().SetPosition({pos.x, pos.y, option.transform().position().z});
  if (auto* r = option.GetComponent<engine::SpriteRenderer>()) r->SetSortingOrder(DragOrder);
  option.transform().SetLocalScale({DragScale, DragScale, DragScale});
  // The option's index is kept in x, and CheckIfMatched uses it as the sorting order once the
  // option is let go.
  for (size_t i = 0; i < AllOptions.size(); ++i)
    if (AllOptions[i].Get() == &option) x = static_cast<int>(i);
}

// Returns a reference so that the caller can count up in place. For "Design3" the loop stops at i
// = 2 and yields o3; a name outside the five falls back to o1.
int& BlockDesignWithoutLines::RightDrops() {
  int* counters[] = {&o1, &o2, &o3, &o4, &o5};
  const std::string name = CurrentDesign()->name();
  for (int i = 0; i < 5; ++i)
    if (name == "Design" + std::to_string(i + 1)) return *counters[i];
  return o1;
}

// Matches by sprite name and not by index, so an option fits any free piece of the same picture
// that it touches. With no design or no collider on the option, the drop is treated as wrong.
void BlockDesignWithoutLines::CheckIfMatched(engine::Object& option, engine::Vec3 orgPos) {
  engine::Object* design = CurrentDesign();
  auto* dropped = option.GetComponent<engine::Collider2D>();
  const std::string name = SpriteName(&option);
  auto* audio = AudioHandler::Instance();
  for (int i = 0; design && dropped && i < design->childCount(); ++i) {
    engine::Object* piece = design->GetChild(i);
    auto* col = piece->GetComponent<engine::Collider2D>();
    // An enabled collider means that the place is still free, since a right drop switches it off
    // below.
    if (!col || !col->enabled() || !col->IsTouching(*dropped) || SpriteName(piece) != name) continue;
    const Batches* batches = BatchesOf(design->name());
    // Equality makes this happen once per design: in Design3 the fourth right drop brings in the
    // batch, and the fifth to ninth go past it.
    if (++RightDrops() == batches->k) MoveIn(batches->second);
    if (auto* r = option.GetComponent<engine::SpriteRenderer>()) r->SetSortingOrder(x);
    dropped->SetEnabled(false);
    col->SetEnabled(false);
    // The piece stays invisible and the option itself, snapped onto it, remains as the visible
    // tile.
    option.transform().SetPosition(piece->transform().position());
    if (audio) audio->PlayRandomCorrectSound();
    tween::PunchScale(*this, option.handle(), {0.2f, 0.2f, 0.2f}, 0.5f, 2, 1);
    const engine::Vec3 at = option.transform().position();
    spawnStar.Instantiate(at);
    // Counts against all the options of the design, both batches included, so the first batch
    // alone cannot end it.
    if (++AnsCount == static_cast<int>(AllOptions.size())) {
      if (audio) audio->PlaySpecialSound(Clap);
      Invoke("OptionFade", FadeDelay, &BlockDesignWithoutLines::OptionFade);
      StartRoutine(NextDesign());
    }
    return;
  }
  if (audio) audio->PlayRandomWrongSound();
  // The option glides back for 1 s but takes its resting size at once. ObjectClicked ends this
  // move if the option is picked up again on the way.
  tween::LocalMove(*this, option.handle(), orgPos, BackTime);
  option.transform().SetLocalScale({RestScale, RestScale, RestScale});
  if (auto* r = option.GetComponent<engine::SpriteRenderer>()) r->SetSortingOrder(x);
}

void BlockDesignWithoutLines::OptionFade() {
  for (auto& option : AllOptions)
    if (auto* r = Renderer(option.Get())) tween::Fade(*this, engine::Handle<engine::SpriteRenderer>(r), 0.0f, FadeTime);
  if (engine::Object* reference = Reference())
    tween::Move(*this, reference->handle(), {reference->transform().position().x, ReferenceAwayY, 0}, FadeTime);
  // The delay equals the fade time, so the options are put away once they have become invisible.
  Invoke("DestroyOptions", DestroyDelay, &BlockDesignWithoutLines::DestroyOptions);
}

// Keeps the option objects, which the next design uses again, and removes only what EnterOptions
// added. If the handler and collider stayed, the next round would put a second pair beside them.
void BlockDesignWithoutLines::DestroyOptions() {
  for (auto& option : AllOptions) {
    if (!option) continue;
    option->transform().SetPosition(Parked);
    if (auto* drag = option->GetComponent<DragDropHandler>()) engine::Destroy(drag);
    if (auto* col = option->GetComponent<engine::Collider2D>()) engine::Destroy(col);
  }
  AllOptions.clear();
  ShowText("");
}

// Advances the level after the pause. After the last level it plays the ending and leaves through
// endGame; otherwise it schedules InitializeGame, by which time DestroyOptions, due 3 s after the
// last drop, has cleared the list.
engine::Routine BlockDesignWithoutLines::NextDesign() {
  co_await engine::Wait(LevelPause);
  if (++levelCount >= gameLevels) {
    if (auto* audio = AudioHandler::Instance()) audio->PlayRandomCompletionSound();
    if (GameLoader* host = GameLoader::Instance()) host->PlayVictoryConfetti();
    Invoke("endGame", EndDelay, &BlockDesignWithoutLines::endGame);
    co_return;
  }
  Invoke("InitializeGame", NextDesignDelay, &BlockDesignWithoutLines::InitializeGame);
}

void BlockDesignWithoutLines::endGame() {
  if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
}

}  // namespace Zentaly::Games::Patterns
