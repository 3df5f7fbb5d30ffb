/*
 * Plays a level by sliding two rows of bulbs into view, waiting for two right drops, lighting the
 * finished row and sliding both rows out again. StartGame deals letters with GenerateData, and
 * AnimateObjects then opens input. A drop reaches OnBulbPlaced, which leads to OnRightMatch or
 * OnWrong. CheckForGameComplete compares rightAnsCount with NO_OF_QUESTION and either reopens
 * input or goes on to AfterGameComplete, whose closing step may call ClearGameScene and through it
 * StartGame again. Input is off while the rows or a dropped bulb are being animated, so the
 * callback that ends such a step has to turn it on again.
 */
#include "games/patterns/letter_bulbs/game_handler_character_seriation.h"

#include <algorithm>

#include "core/audio/audio_handler.h"
#include "core/game_host/game_loader.h"
#include "core/tutorial/shuffle_handler.h"
#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace Zentaly::Games::Patterns {

namespace tween = engine::tween;
using MainApp::GamePlay::GameLoader;

namespace {
constexpr int RaiseBy = 10;
constexpr float StartDelay = 0.5f;
constexpr float RowTime = 0.5f;
constexpr float RiseTime = 0.2f;
constexpr float ScrewTime = 0.25f;
constexpr float BackTime = 0.5f;
constexpr float CheckDelay = 0.5f;
constexpr float CloseDelay = 1.0f;
constexpr float NextLevelDelay = 1.0f;
const char* const Instruction = "Instructions/fill the missing alphabets_Nubo";

void SetCollider(const engine::Handle<engine::Object>& obj, bool on) {
  if (auto* col = obj ? obj->GetComponent<engine::Collider2D>() : nullptr) col->SetEnabled(on);
}

// Switches the label's object and leaves its text alone, because OnBulbPlaced still compares the
// letter of a socket whose label is hidden.
void ShowLabel(Bulb& bulb, bool on) {
  if (bulb.textField) bulb.textField->object().SetActive(on);
}

// A bulb without a letter yields '\0' and stays silent.
void SayLetter(const Bulb& bulb) {
  if (auto* audio = AudioHandler::Instance(); audio && bulb.GetText())
    audio->PlayLetterSound(std::string(1, bulb.GetText()));
}
}  // namespace

void GameHandler_CharacterSeriation::Start() {
  const int n = bulbsSet ? bulbsSet->childCount() : 0;
  // Half the bulbs, rounded down, are right drops that end a level while two letters are
  // missing: only four or five bulbs can be finished.
  if ((n != 4 && n != 5) || !optionsSet || optionsSet->childCount() < n || !BULB_NORMAL || !BULB_GLOW) {
    engine::log::Error("Letter bulbs: template without four or five bulbs and their options");
    EndGame();
    return;
  }
  // Both 4 / 2 and 5 / 2 give 2, which matches the two letters GenerateData takes out of the run.
  NO_OF_QUESTION = n / 2;
  // Without a main camera the member keeps its default of 10. With that height the rows wait at y
  // = 10 and y = -10, and AnimateObjects brings them to 5 and -5.
  if (engine::Camera* camera = engine::Camera::main()) screenHeight = camera->viewHeight();
  bulbsSet->transform().SetPosition({0, screenHeight, 0});
  optionsSet->transform().SetPosition({0, -screenHeight, 0});
  std::vector<engine::Handle<engine::Object>> optionObjects;
  for (int i = 0; i < n; ++i) {
    bulbs.emplace_back(bulbsSet->GetChild(i)->GetComponent<Bulb>());
    options.emplace_back(optionsSet->GetChild(i)->GetComponent<Bulb>());
    optionObjects.emplace_back(optionsSet->GetChild(i));
  }
  // Later steps dereference these handles without asking again, so the check has to come before
  // any option is hooked. An option needs only its Bulb, while a row bulb also needs the picture
  // object that serves as its drop target.
  if (std::any_of(bulbs.begin(), bulbs.end(), [](auto& b) { return !b || !b->bulb; }) ||
      std::any_of(options.begin(), options.end(), [](auto& b) { return !b; })) {
    engine::log::Error("Letter bulbs: a bulb without its picture");
    EndGame();
    return;
  }
  HookOptions(optionObjects, &GameHandler_CharacterSeriation::OnBulbPlaced,
              &GameHandler_CharacterSeriation::onBeginDrag);
  InitOrdering(Levels, true);
  Invoke("StartGame", StartDelay, &GameHandler_CharacterSeriation::StartGame);
}

void GameHandler_CharacterSeriation::StartGame() {
  // Input stays off until the rows have arrived; AnimateObjects turns it back on.
  SetListeners(false);
  rightAnsCount = 0;
  GenerateData();
  for (size_t i = 0; i < bulbs.size(); ++i) {
    Bulb& bulb = *bulbs[i];
    bulb.SetText(currentQuestionSet[i]);
    // The letter alone decides which sockets are empty. This works because GenerateData keeps its
    // filler letters out of the run: with run DEFG and options QEAG, only the bulbs E and G are
    // found among the options.
    const bool missing = currentOptionSet.find(currentQuestionSet[i]) != std::string::npos;
    ShowLabel(bulb, !missing);
    // This also takes away the glow that the previous level left on the bulbs.
    bulb.SetBulbSprite(missing ? nullptr : BULB_NORMAL);
    SetCollider(bulb.bulb, missing);
    if (auto* body = bulb.bulb->GetComponent<engine::Rigidbody2D>())
      body->sleepMode = missing ? engine::RigidbodySleepMode2D::StartAwake : engine::RigidbodySleepMode2D::StartAsleep;
  }
  for (size_t i = 0; i < options.size(); ++i) options[i]->SetText(currentOptionSet[i]);
  AnimateObjects();
}

// Builds the run first, then the option letters: two picked from the run and fillers from outside
// it. Fillers are refused if they are already in either string, so the options hold no letter
// twice and no filler fits a socket.
void GameHandler_CharacterSeriation::GenerateData() {
  const int n = static_cast<int>(bulbs.size());
  currentQuestionSet.clear();
  currentOptionSet.clear();
  // The upper bound of Range is exclusive. With n = 4 the start lies between 65 and 86, so the
  // last possible run is VWXY.
  const int start = engine::Random::Range(ASCII_A, ASCII_Z + 1 - n);
  for (int i = 0; i < n; ++i) currentQuestionSet.push_back(static_cast<char>(start + i));
  // The two positions must differ, otherwise one letter would be offered twice and only one socket
  // would be empty.
  int p = engine::Random::Range(0, n), q = engine::Random::Range(0, n);
  while (p == q) q = engine::Random::Range(0, n);
  currentOptionSet = {currentQuestionSet[p], currentQuestionSet[q]};
  // Twenty-one or more letters lie outside the run, so the draw soon fills the options.
  const size_t wanted = static_cast<size_t>(optionsSet->childCount());
  do {
    const char c = static_cast<char>(engine::Random::Range(ASCII_A, ASCII_Z + 1));
    if (currentQuestionSet.find(c) == std::string::npos && currentOptionSet.find(c) == std::string::npos)
      currentOptionSet.push_back(c);
  } while (currentOptionSet.size() < wanted);
  // Cuts from the end when the option row has more children than there are bulbs. The two right
  // letters stand at the front and survive, which is why the shuffle comes after this line.
  currentOptionSet.resize(options.size());
  std::vector<char> letters(currentOptionSet.begin(), currentOptionSet.end());
  ShuffleHandler::Shuffle(letters);
  currentOptionSet.assign(letters.begin(), letters.end());
}

// The option row starts only when the bulb row has arrived, so the slide takes twice RowTime, one
// second. The instruction and the input follow after that.
void GameHandler_CharacterSeriation::AnimateObjects() {
  tween::Sequence(*this)
      .Append(tween::MoveY(*this, bulbsSet, screenHeight / 2, RowTime).SetEase(tween::Ease::OutBack))
      .Append(tween::MoveY(*this, optionsSet, -screenHeight / 2, RowTime).SetEase(tween::Ease::OutBack))
      .OnComplete([this] {
        if (auto* audio = AudioHandler::Instance()) audio->PlaySound(Instruction);
        SetListeners(true);
      });
}

// Moves the picture and its label by the same amount, so the letter stays in front of its glass:
// orders 25 and 26 become 35 and 36. A raise at the start of a drag is paired with one lowering,
// in OnRightMatch or in OnWrong; a missing one would let the orders drift from drag to drag.
void GameHandler_CharacterSeriation::Raise(engine::Object& option, int by) {
  if (auto* r = option.GetComponent<engine::SpriteRenderer>()) r->SetSortingOrder(r->sortingOrder() + by);
  if (auto* b = option.GetComponent<Bulb>(); b && b->textField)
    b->textField->SetSortingOrder(b->textField->sortingOrder() + by);
}

void GameHandler_CharacterSeriation::onBeginDrag(engine::Object& option, engine::Vec3) { Raise(option, RaiseBy); }

void GameHandler_CharacterSeriation::OnBulbPlaced(engine::Object& option, engine::Vec3 originalPos) {
  // Only empty sockets have their colliders on: a lit bulb lets the option through silently.
  std::vector<engine::Handle<engine::Object>> sockets;
  for (auto& bulb : bulbs) sockets.push_back(bulb->bulb);
  const Bulb* dropped = option.GetComponent<Bulb>();
  // Index i means the same bulb in sockets and in bulbs, since one was filled from the other in
  // order. The test for a non-empty letter keeps two blank bulbs from counting as a match.
  const Drop drop = TryTargets(option, sockets, [&](int i) {
    return dropped && dropped->GetText() && dropped->GetText() == bulbs[i]->GetText();
  });
  if (drop.taken >= 0) {
    OnRightMatch(bulbs[drop.taken], option.handle(), originalPos);
    return;
  }
  Missed(drop);
  OnWrong(option, originalPos);
}

// Flies the option to just below the socket, pushes it up into place, then lets the row's own bulb
// take over its look. The option itself goes home hidden, ready for the next level.
void GameHandler_CharacterSeriation::OnRightMatch(engine::Handle<Bulb> matchedBulb,
                                                  engine::Handle<engine::Object> option, engine::Vec3 originalPos) {
  SetListeners(false);
  ++rightAnsCount;
  const engine::Vec3 socket = matchedBulb->bulb->transform().position();
  auto* r = option->GetComponent<engine::SpriteRenderer>();
  // The approach point is a quarter of the picture's height below the socket, so a picture 2 units
  // high stops 0.5 below it. Without a renderer the height is 0 and the first move already ends at
  // the socket.
  const float h = r ? r->bounds().size.y : 0;
  tween::Sequence(*this)
      .Append(tween::Move(*this, option, {socket.x, socket.y - h / 4, 0}, RiseTime))
      .AppendCallback([option] {
        if (option) Raise(*option, -RaiseBy);
      })
      .Append(tween::Move(*this, option, {socket.x, socket.y, 0}, ScrewTime))
      .AppendCallback([this, matchedBulb] {
        if (!matchedBulb) return;
        matchedBulb->SetBulbSprite(BULB_NORMAL);
        ShowLabel(*matchedBulb, true);
        // A filled socket stops being a drop target, like the bulbs that were lit from the start.
        SetCollider(matchedBulb->bulb, false);
        if (GameLoader* host = GameLoader::Instance()) host->SpawnStar(matchedBulb->bulb->transform().position());
        SayLetter(*matchedBulb);
      })
      .OnComplete([this, option, originalPos] {
        if (option) {
          // originalPos is a local position, the same kind OnWrong tweens back to. Restoring it
          // here means ClearGameScene only has to make the option active again.
          option->transform().SetLocalPosition(originalPos);
          option->SetActive(false);
        }
        Invoke("CheckForGameComplete", CheckDelay, &GameHandler_CharacterSeriation::CheckForGameComplete);
      });
}

void GameHandler_CharacterSeriation::OnWrong(engine::Object& option, engine::Vec3 originalPos) {
  SetListeners(false);
  // The tween ends after this call has returned, so the callback keeps a handle it can test
  // instead of the reference.
  engine::Handle<engine::Object> handle = option.handle();
  tween::LocalMove(*this, handle, originalPos, BackTime).OnComplete([this, handle] {
    if (handle) Raise(*handle, -RaiseBy);
    SetListeners(true);
  });
}

// Input was turned off by the drop and comes back on only if a letter is still missing. After the
// last one it stays off until the next level's rows have arrived.
void GameHandler_CharacterSeriation::CheckForGameComplete() {
  if (rightAnsCount == NO_OF_QUESTION) {
    Invoke("AfterGameComplete", CloseDelay, &GameHandler_CharacterSeriation::AfterGameComplete);
    return;
  }
  SetListeners(true);
}

// Queues one punch per bulb in row order, with the letter spoken at its start and the glow set at
// its end. Four bulbs take 4 x 0.75 = 3 seconds before LevelClosed is called.
void GameHandler_CharacterSeriation::AfterGameComplete() {
  auto light = tween::Sequence(*this);
  for (auto& bulb : bulbs) {
    engine::Handle<Bulb> b = bulb;
    // The punch scales the object that carries the Bulb component, while the glow goes to the
    // picture object the component refers to; in a row these can be two different objects.
    light.Append(tween::PunchScale(*this, engine::Handle<engine::Object>(&bulb->object()), {0.1f, 0.1f, 0.1f}, 0.75f, 1, 1)
                     .OnStart([b] {
                       if (b) SayLetter(*b);
                     })
                     .OnComplete([this, b] {
                       if (b) b->SetBulbSprite(BULB_GLOW);
                     }));
  }
  light.OnComplete([this] { LevelClosed("ClearGameScene", NextLevelDelay, [this] { ClearGameScene(); }); });
}

void GameHandler_CharacterSeriation::ClearGameScene() {
  tween::Sequence(*this)
      .Append(tween::MoveY(*this, bulbsSet, screenHeight, RowTime).SetEase(tween::Ease::InBack))
      .Join(tween::MoveY(*this, optionsSet, -screenHeight, RowTime).SetEase(tween::Ease::InBack))
      .OnComplete([this] {
        // The placed options come back only once the row is out of view, so they are not seen
        // reappearing. StartGame then gives them new letters.
        for (auto& option : options) option->object().SetActive(true);
        Invoke("StartGame", StartDelay, &GameHandler_CharacterSeriation::StartGame);
      });
}

}  // namespace Zentaly::Games::Patterns
