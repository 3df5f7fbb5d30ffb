/*
 * Plays the alphabet dots puzzles one after another, from choosing the letter case to leaving the
 * game. Start takes the puzzles, StartGame grows the picture, and LoadGame makes the dots and
 * fills patterns_ with the segments still to draw. While a finger is down, FixedUpdate moves a
 * probe with it and turns the probe's contacts with dots into lines. Lifting the finger with
 * patterns_ empty ends the puzzle and leads to the next one or out of the game. Input is off
 * except from LoadGame to that last release.
 */
#include "games/words/connect_the_dots/game_handler_ctda.h"

#include <algorithm>

#include "core/audio/audio_handler.h"
#include "core/game_host/game_counter.h"
#include "core/game_host/game_loader.h"
#include "core/tutorial/hand_instruction_handler.h"
#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/tween/tween.h"
#include "games/words/common/dot_lines.h"

namespace Zentaly::Games::ConnectTheDotsAlphabets {

using MainApp::GamePlay::GameLoader;
namespace tween = engine::tween;
namespace DotLines = Words::DotLines;

namespace {

// An empty handle or an object without a sprite renderer is skipped, so a template may leave these
// out.
void Show(const engine::Handle<engine::Object>& obj, const CommonData::SpriteRef& sprite) {
  if (auto* r = obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr) r->sprite = sprite;
}

void SayLetter(const std::string& name) {
  if (auto* audio = AudioHandler::Instance()) audio->PlayLetterSound(name);
}

}  // namespace

int GameHandler_CTDA::answerLines() const { return DotLines::CountLive(ansLineRenderers); }
bool GameHandler_CTDA::inputOn() const { return DotLines::InputOn(*this); }
void GameHandler_CTDA::SetListeners(bool status) { DotLines::SetInput(*this, status); }

void GameHandler_CTDA::Start() {
  // One probe and one current line are kept, so a second finger would have nothing of its own to
  // move.
  engine::Input::SetMultiTouchEnabled(false);
  SetListeners(false);
  engine::Vec3 p = transform().position();
  transform().SetPosition({p.x, p.y, -1});
  engine::Camera* cam = engine::Camera::main();
  // Without a camera the values are 5 and 5 * 16/9, about 8.9; SpawnStars gets them as its area.
  screenHeight = cam ? cam->orthographicSize : 5.0f;
  screenWidth = screenHeight * (cam ? cam->aspect() : 16.0f / 9.0f);
  GameLoader* host = GameLoader::Instance();
  bool lower = host && host->GameName() == LowercaseName;
  GAME_TYPE = lower ? GameType::Lowercase : GameType::Uppercase;
  Show(bg, lower ? lowercaseBg : uppercaseBg);
  Show(card, lower ? lowercaseCard : UppercaseCard);
  // With no data handler the list stays empty, and the check below leaves the game.
  if (auto* data = GameDataHandler_CTDA::Instance()) gameDataList_ = data->GetGameData(GAME_TYPE, REPEAT_TIMES);
  // A puzzle of fewer than two dots has nothing to join.
  std::erase_if(gameDataList_, [](const CTDA_GameData& d) { return d.dots.size() < 2; });
  if (gameDataList_.empty()) {
    engine::log::Error("Connect the dots: no puzzles to play");
    Leave();
    return;
  }
  // With fewer puzzles than levels, each is played once.
  GameCounter::Init(static_cast<int>(gameDataList_.size()));
  patternObj->transform().SetLocalScale(ZERO_SCALE);
  card->transform().SetLocalScale(ZERO_SCALE);
  Invoke("StartGame", 1.0f, &GameHandler_CTDA::StartGame);
}

void GameHandler_CTDA::Leave() {
  if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
}

void GameHandler_CTDA::StartGame() {
  // The clamp keeps the index inside the list: with five puzzles, a counter of 5 still gives index
  // 4.
  int level = std::clamp(GameCounter::counter, 0, static_cast<int>(gameDataList_.size()) - 1);
  // Points into gameDataList_, so that list must not change after Start.
  gameData = &gameDataList_[static_cast<size_t>(level)];
  Show(patternObj, gameData->pattern);
  // The dots wait for the end of the growth because LoadGame places them, as children of the
  // picture, at their full-size positions.
  tween::Sequence(*this)
      .Append(tween::Scale(*this, card, 1.0f, 0.5f).SetEase(tween::Ease::OutBack))
      .Join(tween::Scale(*this, patternObj, 1.0f, 0.5f).SetEase(tween::Ease::OutBack))
      .OnComplete(&GameHandler_CTDA::LoadGame);
}

void GameHandler_CTDA::LoadGame() {
  ClearPuzzle();
  for (const Dot& d : gameData->dots) {
    engine::Object* made = dot.Instantiate(engine::Vec3{d.pos.x, d.pos.y, 0}, patternObj.Get());
    if (!made) continue;
    made->SetName(d.name);
    if (auto* label = made->GetComponentInChildren<engine::TextMesh>()) label->text = d.name;
    dots_.push_back(engine::Handle<engine::Object>(made));
    dotsByName_[d.name] = dots_.back();
  }
  // N dots give N - 1 segments: A, B, C give A-B and B-C, and the last dot is not joined back to
  // the first.
  for (size_t i = 0; i + 1 < gameData->dots.size(); ++i)
    patterns_.push_back({gameData->dots[i].name, gameData->dots[i + 1].name});
  SetListeners(true);
  if (auto* audio = AudioHandler::Instance()) audio->PlaySound(InstructionSound);
  if (dots_.size() >= 2)
    if (auto* hand = HandInstructionHandler::Instance()) {
      hand->Init(dots_[0]->transform().position(), dots_[1]->transform().position(), 1.0f, true);
      hand->StartTween();
    }
}

// A filled currentTouchObj means a press is under way, so a further press is ignored until
// OnPointerUp empties it.
void GameHandler_CTDA::OnPointerDown(const engine::PointerEvent& e) {
  if (currentTouchObj) return;
  if (auto* hand = HandInstructionHandler::Instance()) hand->Hide();
  currentTouchObj = engine::Handle<engine::Object>(probe.Instantiate(engine::Vec3{e.worldPosition.x, e.worldPosition.y, 0}));
}

// Without a current line, a touched dot becomes the source of a new one. With a line, another dot
// counts if TakeSegment accepts the pair; a wrong dot changes nothing and the line goes on
// following the finger.
void GameHandler_CTDA::FixedUpdate() {
  if (!currentTouchObj) return;
  engine::Vec3 finger = DotLines::Finger();
  currentTouchObj->transform().SetPosition(finger);
  for (const auto& h : dots_) {
    engine::Object* d = h.Get();
    if (!DotLines::Touching(currentTouchObj.Get(), d)) continue;
    if (!currentLineRenderer) {
      // With the picture complete, the finger resting on the last dot starts nothing.
      if (patterns_.empty()) break;
      currentSourcePoint = h;
      GenerateLineRenderer(*d);
    } else if (d != currentSourcePoint.Get() && currentSourcePoint &&
               DotLines::TakeSegment(patterns_, currentSourcePoint->name(), d->name())) {
      OnRightLine(*d);
    }
  }
  // A line finished in the loop above is no longer current, so its end stays on its dot.
  if (engine::LineRenderer* line = currentLineRenderer.Get()) line->SetPosition(1, finger);
}

// If no line is made, currentLineRenderer stays empty and the next physics step tries again.
void GameHandler_CTDA::GenerateLineRenderer(engine::Object& from) {
  engine::LineRenderer* line = DotLines::Begin(lineRenderer, *patternObj, from, from.name());
  if (!line) return;
  line->startColor = line->endColor = gameData->lineColor;
  line->startWidth = line->endWidth = gameData->lineWidth;
  currentLineRenderer = engine::Handle<engine::LineRenderer>(line);
  SayLetter(from.name());
}

void GameHandler_CTDA::OnRightLine(engine::Object& to) {
  engine::LineRenderer* line = currentLineRenderer.Get();
  if (!line) return;
  line->SetPosition(1, to.transform().position());
  line->object().SetName(line->object().name() + "_" + to.name());
  ansLineRenderers.push_back(currentLineRenderer);
  // Emptying this lets the dot under the finger start the next line, so A, B and C can be joined
  // in one slide.
  currentLineRenderer = {};
  SayLetter(to.name());
}

// Finished lines stay when the finger lifts early, and patterns_ keeps what is left for the next
// press. The puzzle is judged here, not when its last segment is drawn.
void GameHandler_CTDA::OnPointerUp(const engine::PointerEvent&) {
  if (!currentTouchObj) return;
  DotLines::DropTouch(currentTouchObj, currentLineRenderer);
  currentSourcePoint = {};
  if (!patterns_.empty()) return;
  // Keeps presses out during the stars and the change of puzzle; LoadGame turns input on again.
  SetListeners(false);
  DotLines::SpawnStars(spawnStar, screenWidth, screenHeight);
  Invoke("PlayRandomCorrectSound", 0.5f, &GameHandler_CTDA::PlayRandomCorrectSound);
  if (GameCounter::IsGameComplete(false)) {
    if (auto* audio = AudioHandler::Instance()) audio->PlayRandomCompletionSound();
    Invoke("PlayVictoryConfetti", 1.0f, &GameHandler_CTDA::PlayVictoryConfetti);
    Invoke("EndGame", 5.0f, &GameHandler_CTDA::EndGame);
  } else {
    Invoke("RemoveAnimations", 1.0f, &GameHandler_CTDA::RemoveAnimations);
  }
}

void GameHandler_CTDA::PlayRandomCorrectSound() {
  if (auto* audio = AudioHandler::Instance()) audio->PlayRandomCorrectSound();
}

void GameHandler_CTDA::PlayVictoryConfetti() {
  if (GameLoader* host = GameLoader::Instance()) host->PlayVictoryConfetti();
}

void GameHandler_CTDA::RemoveAnimations() {
  // The lines hold world points, which do not shrink with the picture, so FixAll gets them and the
  // dots on each update.
  tween::Sequence(*this)
      .Append(tween::Scale(*this, card, ZERO_SCALE, 0.5f).SetEase(tween::Ease::InBack))
      .Join(tween::Scale(*this, patternObj, ZERO_SCALE, 0.5f).SetEase(tween::Ease::InBack))
      .OnUpdate([this] { DotLines::FixAll(ansLineRenderers, dotsByName_); })
      .OnComplete(&GameHandler_CTDA::OnPuzzleOut);
}

void GameHandler_CTDA::OnPuzzleOut() {
  ClearPuzzle();
  StartGame();
}

// The lines and, so that a puzzle never shows the letters of the one before, its dots.
void GameHandler_CTDA::ClearPuzzle() {
  DotLines::DestroyAll(ansLineRenderers);
  for (auto& h : dots_)
    if (h) engine::Destroy(h.Get());
  // LoadGame appends to all three, so anything left here would mix into the next puzzle.
  dots_.clear();
  dotsByName_.clear();
  patterns_.clear();
}

void GameHandler_CTDA::EndGame() { Leave(); }

}  // namespace Zentaly::Games::ConnectTheDotsAlphabets
