/*
 * Runs a game in which the child finds the parts of a picture one after another, over several
 * pictures. Start tidies and hides the pictures, then a single routine does all the sequencing:
 * show a picture, ask for a part, wait, remove the part, move on. Taps never advance the game
 * themselves; they set a flag that the routine is waiting for. The base class owns this flow, and
 * the two handlers supply the list of parts not to ask for and the way pictures and question come
 * and go.
 */
#include "games/questions/identify_parts/identify_the_parts.h"

#include <algorithm>
#include <cctype>

#include "core/audio/audio_handler.h"
#include "core/game_host/game_loader.h"
#include "core/prefs/app_constants.h"
#include "core/touch/click_handler.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tweens.h"

namespace Zentaly::Games::Questions {

using MainApp::GamePlay::GameLoader;
using MainApp::PlayerPreferences::AppConstants;
namespace tween = engine::tween;

namespace {

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

engine::Handle<engine::SpriteRenderer> RendererOf(engine::Object& o) {
  return engine::Handle<engine::SpriteRenderer>(o.GetComponent<engine::SpriteRenderer>());
}

}  // namespace

void IdentifyThePartsGame::Start() {
  // Empty slots have to go first: HideAll follows every entry, and the count below must be of real
  // pictures.
  std::erase_if(sets, [](const engine::Handle<engine::Object>& p) { return !p; });
  HideAll();
  // A template with fewer pictures than a game's four plays the ones it has.
  pictures_ = std::min(GameRepeatCount, static_cast<int>(sets.size()));
  // Without this exit the routine would pick from, and erase in, an empty list.
  if (pictures_ == 0) {
    engine::log::Error("Identify the parts: the template has no pictures");
    Leave();
    return;
  }
  StartRoutine(StartGame());
}

void IdentifyThePartsGame::BlockTouch(bool status) {
  if (GameLoader* host = GameLoader::Instance()) host->BlockTouch(status);
}

void IdentifyThePartsGame::Leave() {
  if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
}

engine::Routine IdentifyThePartsGame::StartGame() {
  co_await engine::Wait(FirstWait);
  while (true) {
    const int pick = engine::Random::Range(0, static_cast<int>(sets.size()));
    picture_ = sets[pick];
    // Removing the pick keeps a picture from coming up twice. The list can't run dry, because
    // pictures_ is at most its starting size: with six pictures and four to play, two are left
    // over.
    sets.erase(sets.begin() + pick);
    picture_->SetActive(true);
    tween::Sequence(*this).Append(Show(*picture_)).Append(QuestionIn());
    co_await engine::Wait(Duration);
    // The picture can be destroyed while the routine sleeps, so the handle is tested again after
    // the wait.
    if (!picture_) co_return;
    // Each part gets the same action, including those that won't be asked for; CheckTap decides
    // whether the tapped one counts.
    for (engine::Object* part : picture_->children()) {
      auto& click = part->GetComponent<ClickHandler>() ? *part->GetComponent<ClickHandler>()
                                                       : part->AddComponent<ClickHandler>();
      click.SetAction(BindFn([this](engine::Object& tapped) { CheckTap(tapped); }));
    }
    // Takes the first child each time, so the loop moves on only because parts are destroyed. The
    // skip branch repeats without a wait and relies on a destroyed part leaving the picture's
    // children at once.
    while (picture_ && picture_->childCount() > 0) {
      engine::Object* part = picture_->GetChild(0);
      BlockTouch(true);
      // Cleared before each question; a value left from the last answer would end the wait below
      // immediately.
      done_ = false;
      const auto& skip = BlackListed();
      if (std::find(skip.begin(), skip.end(), part->name()) != skip.end()) {
        engine::Destroy(part);
        continue;
      }
      part_ = engine::Handle<engine::Object>(part);
      currentPart_ = part->name();
      // The one lower-case word serves as both the text and the clip name: a part called "Left
      // Ear" is shown and spoken as "left ear".
      const std::string word = Lower(currentPart_);
      if (question) question->text = "Find the " + word;
      if (AudioHandler* audio = AudioHandler::Instance()) audio->PlaySound("Instructions/find the_Nubo");
      co_await engine::Wait(WordDelay);
      if (AudioHandler* audio = AudioHandler::Instance()) audio->PlayObjSound(word);
      co_await engine::Wait(OpenDelay);
      BlockTouch(false);
      open_ = true;
      // Also ends if the part disappears without a tap, which would otherwise leave the routine
      // waiting for good.
      co_await engine::WaitUntil([this] { return done_ || !part_; });
      open_ = false;
      if (part_) engine::Destroy(part_.Get());
      co_await engine::Wait(PartGoneWait);
    }
    co_await engine::Wait(PictureDoneWait);
    ++_counter;
    // The last picture stays on screen through the confetti, as the hiding below is reached only
    // when another picture follows.
    if (_counter >= pictures_) {
      if (GameLoader* host = GameLoader::Instance()) host->PlayVictoryConfetti();
      co_await engine::Wait(EndDelay);
      Leave();
      co_return;
    }
    // The callback keeps its own handle because picture_ is given the next picture when the loop
    // comes round.
    auto shown = picture_;
    tween::Sequence(*this).Append(Hide(*picture_)).Append(QuestionOut()).OnComplete([shown] {
      if (shown) engine::Destroy(shown.Get());
    });
    co_await engine::Wait(NextPictureWait);
  }
}

void IdentifyThePartsGame::CheckTap(engine::Object& part) {
  // open_ rejects taps while the question is still being spoken, and done_ rejects a second tap
  // made before the routine wakes. A tap on another part ends here too, without a sound or a
  // penalty.
  if (!open_ || done_ || part_.Get() != &part) return;
  if (GameLoader* host = GameLoader::Instance()) host->SpawnStarWithSound(part.transform().position());
  done_ = true;
}

// --- IdentifyThePartsHandler ---------------------------------------------------------------

const std::vector<std::string>& IdentifyThePartsHandler::SkipList() {
  // Compared with the part's name exactly, before it is lower-cased, so capitals and spaces must
  // match: "Toilet Seat" is skipped, "toilet seat" would be asked.
  static const std::vector<std::string> names = {"Face",   "Headlight", "Wheels",      "Wings", "Paws",
                                                 "Handle", "Flush",     "Toilet Seat", "Pedals"};
  return names;
}

void IdentifyThePartsHandler::Start() {
  GameLoader::SetBgColor(bgColor);
  IdentifyThePartsGame::Start();
}

void IdentifyThePartsHandler::HideAll() {
  // Hides by size because Show animates the scale back to 1; the two must work on the same
  // property.
  for (auto& p : sets) p->transform().SetLocalScale(AppConstants::ZeroScale);
}

tween::Tween IdentifyThePartsHandler::Show(engine::Object& picture) {
  return tween::Scale(*this, engine::Handle<engine::Object>(&picture), engine::Vec3{1, 1, 1}, Duration)
      .SetEase(engine::tween::Ease::OutBack);
}

tween::Tween IdentifyThePartsHandler::Hide(engine::Object& picture) {
  return tween::Scale(*this, engine::Handle<engine::Object>(&picture), AppConstants::ZeroScale, Duration)
      .SetEase(engine::tween::Ease::InBack);
}

tween::Tween IdentifyThePartsHandler::QuestionIn() {
  // The label is optional, and without one the tween is given an empty handle.
  engine::Handle<engine::Object> label(question ? &question->object() : nullptr);
  return tween::LocalMoveY(*this, label, QuestionInY, Duration).SetEase(engine::tween::Ease::OutBack);
}

tween::Tween IdentifyThePartsHandler::QuestionOut() {
  engine::Handle<engine::Object> label(question ? &question->object() : nullptr);
  return tween::LocalMoveY(*this, label, QuestionOutY, Duration).SetEase(engine::tween::Ease::InBack);
}

// --- IdentifyTheParts2Handler --------------------------------------------------------------

const std::vector<std::string>& IdentifyTheParts2Handler::SkipList() {
  static const std::vector<std::string> names = {"Stairs", "Wheels", "Sand Castle"};
  return names;
}

void IdentifyTheParts2Handler::HideAll() {
  // Sets the colour of the picture's own renderer, the one Show fades to white; a picture without
  // a renderer is passed over.
  for (auto& p : sets)
    if (auto* r = p->GetComponent<engine::SpriteRenderer>()) r->color = _alpha;
}

tween::Tween IdentifyTheParts2Handler::Show(engine::Object& picture) {
  return tween::Color(*this, RendererOf(picture), engine::Color::White(), Duration);
}

tween::Tween IdentifyTheParts2Handler::Hide(engine::Object& picture) {
  return tween::Color(*this, RendererOf(picture), _alpha, Duration);
}

tween::Tween IdentifyTheParts2Handler::QuestionIn() {
  // Moves the whole panel, where the other handler moves only the label.
  return tween::LocalMoveY(*this, questionPanelRect, QuestionInY, Duration);
}

tween::Tween IdentifyTheParts2Handler::QuestionOut() {
  return tween::LocalMoveY(*this, questionPanelRect, QuestionOutY, Duration).SetEase(engine::tween::Ease::InBack);
}

}  // namespace Zentaly::Games::Questions
