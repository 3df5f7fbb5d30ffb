/*
 * Runs a game in which the player copies line patterns from a question card onto an answer card.
 * Start picks the card size and the levels; StartGame, SetQuestion, AnimateCards and
 * OnCardsSettled then follow one another through completion callbacks, and the last of them opens
 * input. During a press, FixedUpdate begins and finishes lines and uses up the segments in
 * patterns_; once that list is empty the level is done. OnPointerUp then reopens input, ends the
 * game through EndGame, or goes through RemoveAnimations and OnCardsOut back to StartGame.
 */
#include "games/words/connect_the_dots/game_handler_ctd.h"

#include <algorithm>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "core/audio/audio_handler.h"
#include "core/game_host/game_counter.h"
#include "core/game_host/game_loader.h"
#include "core/tutorial/shuffle_handler.h"
#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "games/words/common/dot_lines.h"

namespace Zentaly::Games::ConnectTheDots {

using MainApp::GamePlay::GameLoader;
namespace tween = engine::tween;
namespace DotLines = Words::DotLines;

// Takes the text before the first underscore, or the whole name if there is none, and accepts it
// only when it is all digits: "6_CopyThePattern" gives 6, "x6_CopyThePattern" gives DefaultDots.
int GameHandler_CTD::DotsOf(const std::string& gameName) {
  std::string head = gameName.substr(0, gameName.find('_'));
  if (head.empty() || !std::all_of(head.begin(), head.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return DefaultDots;
  int n = std::atoi(head.c_str());
  // Only three card sizes exist; any other number plays the smallest, as no number does.
  return n == 4 || n == 6 || n == 9 ? n : DefaultDots;
}

std::vector<GameHandler_CTD::Segment> GameHandler_CTD::FetchLevelDetails(const std::string& level, int dots) {
  std::vector<Segment> out;
  size_t from = 0;
  // After a trailing bar `from` equals level.size(); substr still accepts that start and gives an
  // empty piece, which has no dash and is skipped.
  while (from <= level.size()) {
    size_t bar = level.find('|', from);
    std::string seg = level.substr(from, bar == std::string::npos ? std::string::npos : bar - from);
    size_t dash = seg.find('-');
    if (dash != std::string::npos) {
      // atoi gives 0 for text that is no number, and the lower bound of 1 then rejects the
      // segment.
      int a = std::atoi(seg.substr(0, dash).c_str()), b = std::atoi(seg.substr(dash + 1).c_str());
      if (a >= 1 && a <= dots && b >= 1 && b <= dots && a != b)
        out.push_back({a, b});
      else
        engine::log::Warning("Connect the dots: segment \"" + seg + "\" names no two dots of the card");
    }
    if (bar == std::string::npos) break;
    from = bar + 1;
  }
  return out;
}

// Keys are the child index plus one, as text, so the first child is "1", matching the numbers in
// the level texts. A null card gives an empty map, and a card with too few children lacks the
// higher keys.
void GameHandler_CTD::MapDots(const engine::Handle<engine::Object>& card, int n,
                              std::map<std::string, engine::Handle<engine::Object>>& out) {
  out.clear();
  for (int i = 0; card && i < n && i < card->childCount(); ++i)
    out[std::to_string(i + 1)] = engine::Handle<engine::Object>(card->GetChild(i));
}

int GameHandler_CTD::answerLines() const { return DotLines::CountLive(ansLineRenderers); }
int GameHandler_CTD::questionLines() const { return DotLines::CountLive(quesLineRenderers); }
bool GameHandler_CTD::inputOn() const { return DotLines::InputOn(*this); }
void GameHandler_CTD::SetListeners(bool status) { DotLines::SetInput(*this, status); }

void GameHandler_CTD::Start() {
  engine::Input::SetMultiTouchEnabled(false);
  SetListeners(false);
  engine::Camera* cam = engine::Camera::main();
  // orthographicSize is half the view height, so both values run from the centre to an edge: a
  // size of 5 at 16:9 gives a screenWidth of about 8.9.
  screenHeight = cam ? cam->orthographicSize : 5.0f;
  screenWidth = screenHeight * (cam ? cam->aspect() : 16.0f / 9.0f);
  GameLoader* host = GameLoader::Instance();
  GAME_TYPE = DotsOf(host ? host->GameName() : std::string());
  CTDSet* set = &CTD4Dots;
  questionCard_ = questionCard4Dots;
  answerCard_ = answerCard4Dots;
  if (GAME_TYPE == 9) {
    set = &CTD9Dots;
    questionCard_ = questionCard9Dots;
    answerCard_ = answerCard9Dots;
  } else if (GAME_TYPE == 6) {
    set = &CTD6Dots;
    questionCard_ = questionCard6Dots;
    answerCard_ = answerCard6Dots;
  }
  if (pencil) pencilOrgPos = pencil->transform().position();
  GameLoader::SetBgColor(set->bgColor);
  if (auto* r = pencil ? pencil->GetComponent<engine::SpriteRenderer>() : nullptr)
    if (set->pencil) r->sprite = set->pencil;
  // With exceptions switched off, text that does not parse gives a value that is no object; the
  // level list then stays empty and the game leaves below.
  auto json = nlohmann::json::parse(set->JSON, nullptr, false);
  Levels levels;
  if (json.is_object()) levels.levels = json.value("levels", std::vector<std::string>{});
  // A level whose text names no segment of this card could never be finished: it is left out.
  for (const std::string& l : levels.levels)
    if (!FetchLevelDetails(l, GAME_TYPE).empty()) allLevels_.push_back(l);

  for (int i = 0; i < object().childCount(); ++i) {
    engine::Object* child = object().GetChild(i);
    if (child->name().find("Card") != std::string::npos && child != questionCard_.Get() &&
        child != answerCard_.Get())
      child->SetActive(false);
  }
  if (!questionCard_ || !answerCard_ || allLevels_.empty()) {
    engine::log::Error("Connect the dots: no levels for " + std::to_string(GAME_TYPE) + " dots");
    Leave();
    return;
  }
  MapDots(questionCard_, GAME_TYPE, questionDots_);
  MapDots(answerCard_, GAME_TYPE, answerDots_);
  // The resting places are read before the cards are moved, because AnimateCards and OnCardsOut
  // bring the cards back to them.
  quesCardPos = questionCard_->transform().position();
  ansCardPos = answerCard_->transform().position();
  questionCard_->transform().SetPosition({0, 0, 0});
  questionCard_->transform().SetLocalScale(SCALE_DOWN);
  answerCard_->transform().SetLocalScale(SCALE_DOWN);
  if (pencil) pencil->transform().SetPosition(pencilOrgPos - engine::Vec3{0, screenHeight, 0});

  // Shuffling and cutting come before the sort, so the choice of levels is random while play runs
  // from short to long. The stable sort leaves levels of equal length in shuffled order.
  ShuffleHandler::Shuffle(allLevels_);
  if (static_cast<int>(allLevels_.size()) > NO_OF_TIMES) allLevels_.resize(NO_OF_TIMES);
  std::stable_sort(allLevels_.begin(), allLevels_.end(), &GameHandler_CTD::CompareLength);
  // A set with fewer levels plays the ones it has.
  GameCounter::Init(static_cast<int>(allLevels_.size()));
  Invoke("StartGame", 0.5f, &GameHandler_CTD::StartGame);
}

void GameHandler_CTD::Leave() {
  if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
}

void GameHandler_CTD::StartGame() {
  quesLineRenderers.clear();
  ansLineRenderers.clear();
  // The pattern is loaded and drawn once the card has finished growing, because the lines take
  // world positions from the dots, and those move with the card's scale.
  tween::Scale(*this, questionCard_, 1.2f, 1.0f).OnComplete([this] {
    int level = std::clamp(GameCounter::counter, 0, static_cast<int>(allLevels_.size()) - 1);
    patterns_ = FetchLevelDetails(allLevels_[level], GAME_TYPE);
    SetQuestion();
  });
}

void GameHandler_CTD::SetQuestion() {
  auto seq = tween::Sequence(*this);
  seq.SetAutoPlay(false);
  for (const auto& [a, b] : patterns_) {
    engine::Object* from = questionDots_[std::to_string(a)].Get();
    engine::Object* to = questionDots_[std::to_string(b)].Get();
    if (!from || !to) continue;
    engine::LineRenderer* line = DotLines::Begin(lineRenderer, *questionCard_, *from, std::to_string(a));
    if (!line) continue;
    line->object().SetName(line->object().name() + "_" + std::to_string(b));
    engine::Handle<engine::LineRenderer> h(line);
    quesLineRenderers.push_back(h);
    // The line's own object is the moving tip: the tween carries it to the end dot, and each
    // update copies its position into point 1. The handle lets an update find the line gone and do
    // nothing.
    seq.Append(tween::Move(*this, engine::Handle<engine::Object>(&line->object()), to->transform().position(), 0.5f)
                   .OnUpdate([h] {
                     if (engine::LineRenderer* l = h.Get()) l->SetPosition(1, l->object().transform().position());
                   }));
  }
  seq.OnComplete(&GameHandler_CTD::AnimateCards);
  seq.Play();
}

// Takes 1.5 seconds: the question card goes to its place, then the answer card scales up, then the
// pencil arrives. Line points are world positions, so they are set again from the dots while the
// cards move.
void GameHandler_CTD::AnimateCards() {
  tween::Sequence(*this)
      .Append(tween::Scale(*this, questionCard_, 1.0f, 0.5f))
      .Join(tween::Move(*this, questionCard_, quesCardPos, 0.5f))
      .Append(tween::Scale(*this, answerCard_, 1.0f, 0.5f))
      .Append(tween::Move(*this, pencil, pencilOrgPos, 0.5f))
      .OnUpdate([this] { DotLines::FixAll(quesLineRenderers, questionDots_); })
      .OnComplete(&GameHandler_CTD::OnCardsSettled);
}

void GameHandler_CTD::OnCardsSettled() {
  DotLines::FixAll(quesLineRenderers, questionDots_);
  if (auto* audio = AudioHandler::Instance()) audio->PlaySound(InstructionSound);
  SetListeners(true);
}

// Ignores a press while an earlier one still has its probe, so at most one line is in progress.
// The probe is the object that FixedUpdate tests against the dots.
void GameHandler_CTD::OnPointerDown(const engine::PointerEvent& e) {
  if (currentTouchObj) return;
  engine::Vec3 at{e.worldPosition.x, e.worldPosition.y, 0};
  currentTouchObj = engine::Handle<engine::Object>(probe.Instantiate(at));
  if (!pencil) return;
  tween::Rotate(*this, pencil, pencilRotationAngle, 0.1f);
  tween::Move(*this, pencil, at, 0.1f);
}

// Finishing a line clears currentLineRenderer while the finger still rests on the dot, so the next
// fixed update begins a new line there. That is how 1-2 and 2-3 are drawn in one gesture.
void GameHandler_CTD::FixedUpdate() {
  if (!currentTouchObj) return;
  engine::Vec3 finger = DotLines::Finger();
  currentTouchObj->transform().SetPosition(finger);
  if (pencil) pencil->transform().SetPosition(finger);
  for (int n = 1; n <= GAME_TYPE; ++n) {
    engine::Object* dot = answerDots_[std::to_string(n)].Get();
    if (!DotLines::Touching(currentTouchObj.Get(), dot)) continue;
    if (!currentLineRenderer) {
      if (patterns_.empty()) break;  // the pattern is complete
      currentSourcePoint = n;
      GenerateLineRenderer(n);
    } else if (n != currentSourcePoint && DotLines::TakeSegment(patterns_, currentSourcePoint, n)) {
      OnRightLine(n);
    }
    // Any other dot: the line keeps following the finger; a wrong dot is never punished.
  }
  // The handle is read again here: a line finished in this pass is no longer current, so its end
  // stays on the dot.
  if (engine::LineRenderer* line = currentLineRenderer.Get()) line->SetPosition(1, finger);
}

void GameHandler_CTD::GenerateLineRenderer(int dot) {
  engine::Object* from = answerDots_[std::to_string(dot)].Get();
  if (!from) return;
  currentLineRenderer =
      engine::Handle<engine::LineRenderer>(DotLines::Begin(lineRenderer, *answerCard_, *from, std::to_string(dot)));
}

// Pins the end to the dot and hands the line over to ansLineRenderers. Clearing the current handle
// keeps OnPointerUp from dropping the finished line together with the touch.
void GameHandler_CTD::OnRightLine(int dot) {
  engine::LineRenderer* line = currentLineRenderer.Get();
  engine::Object* end = answerDots_[std::to_string(dot)].Get();
  if (!line || !end) return;
  line->SetPosition(1, end->transform().position());
  line->object().SetName(line->object().name() + "_" + std::to_string(dot));
  ansLineRenderers.push_back(currentLineRenderer);
  currentLineRenderer = {};
}

void GameHandler_CTD::OnPointerUp(const engine::PointerEvent&) {
  if (!currentTouchObj) return;
  DotLines::DropTouch(currentTouchObj, currentLineRenderer);
  // Input stays off while the pencil returns, 0.2 seconds. After the last segment it stays off
  // until OnCardsSettled of the next level.
  SetListeners(false);
  currentSourcePoint = 0;
  bool done = patterns_.empty();
  if (pencil) {
    // After a quick tap the 0.1 second tweens of the press may still be running and would pull the
    // pencil against its way back.
    tween::KillTweensOf(pencil);
    auto back = tween::Sequence(*this)
                    .Append(tween::Rotate(*this, pencil, {0, 0, 0}, 0.2f))
                    .Join(tween::Move(*this, pencil, pencilOrgPos, 0.2f));
    if (!done) back.OnComplete([this] { SetListeners(true); });
  } else if (!done) {
    SetListeners(true);
  }
  if (!done) return;
  DotLines::SpawnStars(spawnStar, screenWidth, screenHeight);
  auto* audio = AudioHandler::Instance();
  if (audio) audio->PlayRandomCorrectSound();
  if (GameCounter::IsGameComplete(false)) {
    if (audio) audio->PlayRandomCompletionSound();
    if (GameLoader* host = GameLoader::Instance()) host->PlayVictoryConfetti();
    Invoke("EndGame", 5.0f, &GameHandler_CTD::EndGame);
  } else {
    Invoke("RemoveAnimations", 1.0f, &GameHandler_CTD::RemoveAnimations);
  }
}

// Slides the question card left and the answer card right by half a view width from where they
// stand, while the pencil drops. The lines of both cards follow their dots at each update.
void GameHandler_CTD::RemoveAnimations() {
  DotLines::DropTouch(currentTouchObj, currentLineRenderer);
  SetListeners(false);
  engine::Vec3 q = questionCard_->transform().position(), a = answerCard_->transform().position();
  tween::Sequence(*this)
      .Append(tween::Move(*this, pencil, pencilOrgPos - engine::Vec3{0, screenHeight, 0}, 1.0f))
      .Join(tween::Move(*this, questionCard_, {q.x - screenWidth, 0, 0}, 1.0f))
      .Join(tween::Move(*this, answerCard_, {a.x + screenWidth, 0, 0}, 1.0f))
      .OnUpdate([this] {
        DotLines::FixAll(quesLineRenderers, questionDots_);
        DotLines::FixAll(ansLineRenderers, answerDots_);
      })
      .OnComplete(&GameHandler_CTD::OnCardsOut);
}

// Puts the cards back as Start left them, small, with the question card at the centre. The lines
// are destroyed here, while the lists still name them; StartGame only clears the lists.
void GameHandler_CTD::OnCardsOut() {
  questionCard_->transform().SetLocalScale(SCALE_DOWN);
  answerCard_->transform().SetLocalScale(SCALE_DOWN);
  questionCard_->transform().SetPosition({0, 0, 0});
  answerCard_->transform().SetPosition(ansCardPos);
  DotLines::DestroyAll(quesLineRenderers);
  DotLines::DestroyAll(ansLineRenderers);
  Invoke("StartGame", 0.5f, &GameHandler_CTD::StartGame);
}

// Runs 5 seconds after the last level is finished and leaves the way Start does when it has no
// levels.
void GameHandler_CTD::EndGame() { Leave(); }

}  // namespace Zentaly::Games::ConnectTheDots
