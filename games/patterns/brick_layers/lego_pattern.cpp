/*
 * Runs the brick-copying game: a model drops in, and the child rebuilds it one layer at a time
 * from the option bricks. Start checks the template and shuffles the designs, then initializeGame
 * shows one design and SetQuestion loads a layer. A matching drop goes from CheckIfMatched into a
 * flight, and ObjectPlaced counts the landing and moves on to the next layer or, through
 * SwitchActivity, to the next design. levelCounter picks the design, ActivityCounter the layer,
 * and indOptionCount holds the bricks still to lay.
 */
#include "games/patterns/brick_layers/lego_pattern.h"

#include <algorithm>

#include "core/audio/audio_handler.h"
#include "core/game_host/game_loader.h"
#include "core/tutorial/shuffle_handler.h"
#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tweens.h"

namespace Zentaly::Games::Patterns {

namespace tween = engine::tween;
using MainApp::GamePlay::GameLoader;

namespace {
constexpr float DropTime = 0.15f;
constexpr float FirstLayerDelay = 1.25f;
constexpr float LayerFadeTime = 0.5f;
constexpr float OptionZoomTime = 0.25f;
constexpr float FlightTime = 0.15f;
constexpr float ZoomOutDelay = 1.1f;
constexpr float ZoomOutTime = 0.5f;
// Has to exceed ZoomOutDelay + ZoomOutTime, 1.1 + 0.5 = 1.6 s, so that the old design has faded
// before the next one replaces it.
constexpr float NextDesignDelay = 1.75f;
const char* const Instruction = "Instructions/copy the pattern_Nubo";
// The object's name doubles as the mark of a laid place; CheckIfMatched skips places that carry
// it.
const char* const PlacedName = "complete";
const char* const PlacedClick = "Common/ColorByNumber";

engine::SpriteRenderer* RendererOf(engine::Object* obj) {
  return obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
}
}  // namespace

void LegoPattern::Start() {
  PrepareHand(0.3f);
  // On failure ActivateLevel has already ended the game, and the steps below would index designs
  // that aren't there.
  if (!ActivateLevel()) return;
  initializeGame();
}

bool LegoPattern::ActivateLevel() {
  CollectOptions();
  // Has to be read before SetSprites first sets the options to scale 0; all options then grow to
  // the first one's scale.
  if (!optionTrayArray_.empty()) TargetScale = optionTrayArray_.front()->transform().localScale();
  const int designs = DisplayTray ? DisplayTray->childCount() : 0;
  // A list of indices to shuffle: levelCounter picks from it, so different levels get different
  // designs.
  for (int d = 0; d < designs; ++d) AllPattern.push_back(d);
  ShuffleHandler::Shuffle(AllPattern);
  // Each design needs its copy built alike, and each layer bricks that the options can offer.
  bool usable = designs >= Levels && TargetTray && TargetTray->childCount() >= designs;
  for (int d = 0; usable && d < designs; ++d) {
    engine::Object* model = DisplayTray->GetChild(d);
    engine::Object* copy = TargetTray->GetChild(d);
    usable = model->childCount() > 0 && model->childCount() == copy->childCount();
    for (int l = 0; usable && l < model->childCount(); ++l) {
      const int bricks = model->GetChild(l)->childCount();
      // The layer counts are known to be equal here, so the copy has a child l. A layer may not
      // have more bricks than there are options, since each brick is offered by an option of its
      // own.
      usable = bricks > 0 && bricks == copy->GetChild(l)->childCount() &&
               bricks <= static_cast<int>(optionTrayArray_.size());
    }
  }
  if (!usable) {
    engine::log::Error("Brick game: template without its designs");
    endGame();
    return false;
  }
  return true;
}

void LegoPattern::initializeGame() {
  ResetGame();
  SetQuestion();
}

void LegoPattern::ResetGame() {
  for (auto& option : optionTrayArray_) Show(option, false);
  const int d = AllPattern[levelCounter];
  for (int i = 0; i < DisplayTray->childCount(); ++i) DisplayTray->GetChild(i)->SetActive(i == d);
  for (int i = 0; i < TargetTray->childCount(); ++i) TargetTray->GetChild(i)->SetActive(i == d);
  SelectedPattern = DisplayTray->GetChild(d)->handle();
  SelectedTarget = TargetTray->GetChild(d)->handle();
  NoOfLayers = SelectedTarget->childCount();
  // Copy layers stay hidden until SetSprites shows each in its turn.
  for (int l = 0; l < NoOfLayers; ++l) SelectedTarget->GetChild(l)->SetActive(false);
}

engine::Object* LegoPattern::ModelLayer(int layer) const { return SelectedPattern->GetChild(layer); }
engine::Object* LegoPattern::CopyLayer(int layer) const { return SelectedTarget->GetChild(layer); }

void LegoPattern::SetQuestion() {
  engine::Object* model = ModelLayer(ActivityCounter);
  engine::Object* copy = CopyLayer(ActivityCounter);
  indOptionCount = model->childCount();
  engine::log::Info("indOptionCount " + std::to_string(indOptionCount));
  SelectedSprites.clear();
  targetTrayArray_.clear();
  displayTrayArray_.clear();
  for (int i = 0; i < indOptionCount; ++i) {
    auto* r = RendererOf(model->GetChild(i));
    // A brick without a renderer still adds an entry, which keeps the three arrays in step by
    // index; CheckIfMatched relies on that.
    SelectedSprites.push_back(r ? r->sprite : nullptr);
    targetTrayArray_.emplace_back(copy->GetChild(i));
    displayTrayArray_.emplace_back(model->GetChild(i));
  }
  // The first layer waits while the model drops, and the options stay hidden from ResetGame until
  // then. Later layers come at once.
  if (ActivityCounter == 0) {
    EntryAnimation();
    Invoke("SetSprites", FirstLayerDelay, &LegoPattern::SetSprites);
    Invoke("PlayInstruction", FirstLayerDelay, &LegoPattern::PlayInstruction);
    return;
  }
  SetSprites();
}

void LegoPattern::EntryAnimation() {
  AllBlocks.clear();
  AllBlocksPosition.clear();
  AllBlocksTarget.clear();
  // Takes the hidden layers too, so that ZoomOutSprite can fade the whole copy later.
  for (int l = 0; l < SelectedTarget->childCount(); ++l)
    for (int i = 0; i < CopyLayer(l)->childCount(); ++i)
      AllBlocksTarget.emplace_back(CopyLayer(l)->GetChild(i));
  engine::Camera* camera = engine::Camera::main();
  const float top =
      camera ? camera->ScreenToWorldPoint({0, static_cast<float>(engine::Screen::height())}).y : 6;
  auto drop = tween::Sequence(*this);
  for (int l = 0; l < SelectedPattern->childCount(); ++l)
    for (int i = 0; i < ModelLayer(l)->childCount(); ++i) {
      engine::Object* block = ModelLayer(l)->GetChild(i);
      const engine::Vec3 rest = block->transform().position();
      AllBlocks.emplace_back(block);
      AllBlocksPosition.push_back(rest.y);
      auto* r = RendererOf(block);
      const float half = r ? r->bounds().size.y / 2 : 0;
      // Half a height above the top edge puts the brick just out of view: with the top at 5 and a
      // brick 1 high, its centre starts at 5.5 and its lower edge at 5.
      block->transform().SetPosition({rest.x, top + half, 0});
      // The drops are chained at 0.15 s each, layer by layer, so eight bricks take 1.2 s of the
      // 1.25 s before the options appear.
      drop.Append(tween::MoveY(*this, block->handle(), rest.y, DropTime));
    }
  animateTargetSequence = drop;
}

void LegoPattern::SetSprites() {
  engine::Object* copy = CopyLayer(ActivityCounter);
  copy->SetActive(true);
  for (int i = 0; i < copy->childCount(); ++i) {
    // Set to 0 first, so that the fade runs up from invisible.
    if (auto* r = RendererOf(copy->GetChild(i))) r->color.a = 0;
    FadeTo(copy->GetChild(i)->handle(), 1, LayerFadeTime);
  }
  for (size_t i = 0; i < optionTrayArray_.size(); ++i) {
    auto& option = optionTrayArray_[i];
    option->transform().SetLocalScale({0, 0, 0});
    // With three bricks and five options, options 3 and 4 are hidden.
    if (i >= SelectedSprites.size()) {
      Show(option, false);
      continue;
    }
    Show(option, true);
    if (auto* r = Renderer(option)) r->sprite = SelectedSprites[i];
    tween::Scale(*this, option, TargetScale, OptionZoomTime);
  }
}

void LegoPattern::PlayInstruction() {
  if (auto* audio = AudioHandler::Instance()) audio->PlaySound(Instruction);
  if (levelCounter == 0) checkAnsForTut();
}

// Returns the brick's own present scale, so a drag asks for no change of size.
engine::Vec3 LegoPattern::DragScale(const engine::Object& dragged) const {
  return dragged.transform().localScale();
}

void LegoPattern::CheckIfMatched(engine::Object& obj, engine::Vec3) {
  auto* brick = obj.GetComponent<engine::Collider2D>();
  auto* shown = obj.GetComponent<engine::SpriteRenderer>();
  engine::Handle<engine::Object> target;
  for (size_t i = 0; i < targetTrayArray_.size(); ++i) {
    auto& place = targetTrayArray_[i];
    auto* box = place->GetComponent<engine::BoxCollider2D>();
    auto* model = Renderer(displayTrayArray_[i]);
    // Bricks match by sprite, not by index, so like bricks are interchangeable. The whole test
    // runs per place, so a brick that also touches a wrong neighbour still finds its right place.
    if (box && brick && shown && model && box->IsTouching(*brick) && place->name() != PlacedName &&
        shown->sprite == model->sprite) {
      target = place;
      break;
    }
  }
  if (!target) {
    if (auto* audio = AudioHandler::Instance()) audio->PlayRandomWrongSound();
    BackToPosition();
    return;
  }
  // The target travels with the flight rather than in a member, so a brick dragged meanwhile can't
  // change where this one lands.
  Fly(obj, target, FlightTime, [this](const Flight& flight) { ObjectPlaced(flight); });
}

void LegoPattern::ObjectPlaced(const Flight& flight) {
  if (!flight.piece || !flight.target) return;
  // Comes before the count, because the layer's last landing calls SetQuestion, which gives the
  // options new sprites.
  Land(flight);
  flight.target->SetName(PlacedName);
  --indOptionCount;
  if (auto* audio = AudioHandler::Instance()) audio->PlaySound(PlacedClick);
  if (indOptionCount > 0) return;
  ++ActivityCounter;
  if (ActivityCounter < NoOfLayers) {
    SetQuestion();
    return;
  }
  // The next design has to start at layer 0; SetQuestion reads this when initializeGame runs.
  ActivityCounter = 0;
  SwitchActivity();
}

void LegoPattern::SwitchActivity() {
  // When LevelDone returns false, neither the fade nor another design is scheduled.
  if (!LevelDone(levelCounter, EndGameDelay)) return;
  Invoke("ZoomOutSprite", ZoomOutDelay, &LegoPattern::ZoomOutSprite);
  Invoke("initializeGame", NextDesignDelay, &LegoPattern::initializeGame);
}

void LegoPattern::ZoomOutSprite() {
  // Uses the lists that EntryAnimation filled for this design, so it has to run before the next
  // design refills them.
  for (auto& block : AllBlocks) FadeTo(block, 0, ZoomOutTime);
  for (auto& block : AllBlocksTarget) FadeTo(block, 0, ZoomOutTime);
}

}  // namespace Zentaly::Games::Patterns
