/*
 * Runs a game of choosing one of two pictures: a question panel and two options slide in, the
 * player taps one, and a right answer leads to the next pair. The first level starts when both the
 * start delay has passed and the pictures have arrived, in either order. From then on the tweens
 * drive the loop: StartGame, OnObjTapped, RestartGame, RemoveAnimation and back to StartGame.
 * Touch is blocked whenever something moves in that loop, so a tap cannot start a second tween
 * over a running one. The global GameCounter decides which pair is shown and when the game ends.
 */
#include "games/sorting/data_choice/sorting_game_handler.h"

#include <algorithm>

#include "core/audio/audio_handler.h"
#include "core/game_host/game_counter.h"
#include "core/game_host/game_loader.h"
#include "core/tutorial/shuffle_handler.h"
#include "engine/animator/animator.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"

namespace Zentaly::Games::SortingGames {

using MainApp::GamePlay::GameLoader;
namespace tween = engine::tween;

GameDataGenerator::GameDataGenerator(const std::string& imagePrefix, std::uint8_t noOfImages) {
  // Pairs are 1-2, 3-4 and so on. With an odd count the last picture has no partner and is left
  // out: 5 gives two pairs.
  for (int n = 1; n < noOfImages; n += 2)
    _allGameLevels.push_back({imagePrefix + std::to_string(n), imagePrefix + std::to_string(n + 1)});
}

// Shuffles first and then cuts a copy, so the levels are a random choice in which no pair comes
// twice. Fewer pairs than asked for are returned as they are.
std::vector<std::vector<std::string>> GameDataGenerator::GenerateGameLevels(std::uint8_t noOfLevels) {
  ShuffleHandler::Shuffle(_allGameLevels);
  auto levels = _allGameLevels;
  if (levels.size() > noOfLevels) levels.resize(noOfLevels);
  return levels;
}

void SortingGameHandler::Start() {
  // Touch is closed from the start and opens only at the end of the first level's sequence.
  GameLoader* host = GameLoader::Instance();
  if (host) host->BlockTouch(true);
  Place(panel, gameData.panelAnim.startPos, gameData.panelAnim.startScale);
  Place(option1, gameData.option1Anim.startPos, gameData.option1Anim.startScale);
  Place(option2, gameData.option2Anim.startPos, gameData.option2Anim.startScale);
  _gameImagePairs = GameDataGenerator(gameData.imagePrefix, gameData.noOfImages).GenerateGameLevels(RepeatTimes);
  std::vector<std::string> names;
  for (const auto& pair : _gameImagePairs) names.insert(names.end(), pair.begin(), pair.end());
  auto& provider = CommonData::DataProvider::GetInstance();
  // Set before the request so that a load that fails at once is caught too. A failure is handled
  // as a delivery with no pictures.
  provider.onLoadFailed = BindFn([this](const std::string&) { OnComplete({}); });
  provider.GetImagesByName(names, static_cast<int>(names.size()), 1, Bind(&SortingGameHandler::OnComplete),
                           gameData.imagePath);
  GameCounter::Init(RepeatTimes);
  Invoke("StartGame", gameData.startDelay, &SortingGameHandler::StartDelayPassed);
  if (host) host->OnBackButtonClickHandler.Add(*this, &SortingGameHandler::OnBackButtonClicked);
}

void SortingGameHandler::OnComplete(SpriteSets allImages) {
  // Once a delivery has been accepted, a later one, or a late failure, must not replace the
  // sprites of a running game.
  if (_picturesArrived) return;
  _gameSprites = allImages.empty() ? std::vector<SpriteRef>{} : allImages[0];
  // A pair that did not arrive whole cannot be asked: the game plays the pairs that did.
  std::erase_if(_gameImagePairs, [this](const std::vector<std::string>& pair) {
    return !SpriteNamed(pair[0]) || !SpriteNamed(pair[1]);
  });
  if (_gameImagePairs.empty()) {
    engine::log::Error("Two-option choice: no pair of pictures arrived");
    // With no pair left there is no level to index, so the game leaves before _picturesArrived is
    // set, and StartDelayPassed cannot start it.
    if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
    return;
  }
  // The count follows the pairs that are left: if two of five arrived whole, the game ends after
  // two right answers.
  GameCounter::Init(static_cast<int>(_gameImagePairs.size()));
  _picturesArrived = true;
  if (_delayPassed) StartGame();
}

void SortingGameHandler::StartDelayPassed() {
  // The delay is expected to cover the load; when it does not, the first level waits for
  // the pictures rather than coming in blank.
  _delayPassed = true;
  if (_picturesArrived) StartGame();
}

// Null when no sprite has that name. Empty entries in the delivered set are skipped.
SpriteRef SortingGameHandler::SpriteNamed(const std::string& name) const {
  auto it = std::find_if(_gameSprites.begin(), _gameSprites.end(),
                         [&](const SpriteRef& s) { return s && s->name == name; });
  return it == _gameSprites.end() ? nullptr : *it;
}

void SortingGameHandler::Place(const engine::Handle<engine::Object>& obj, engine::Vec3 pos, engine::Vec3 scale) {
  if (!obj) return;
  obj->transform().SetPosition(pos);
  obj->transform().SetLocalScale(scale);
}

void SortingGameHandler::StartGame() {
  _started = true;
  _levelType = engine::Random::Range(0, 2) == 0 ? LevelType::Type1 : LevelType::Type2;
  // A copy, so the shuffle below does not change the stored order, which tells the two kinds
  // apart. The index is held to the last pair in case the counter has gone past it.
  auto pair = _gameImagePairs[std::min<size_t>(GameCounter::counter, _gameImagePairs.size() - 1)];
  int type = static_cast<int>(_levelType);
  // Must be read before the shuffle, while the position still tells the kind. For the pair 3 and
  // 4, type 1 makes 4 the answer and also picks the second question, so questions must be in the
  // same order as the pictures of a pair.
  _ansSpriteName = pair[type];
  if (panelText && type < static_cast<int>(gameData.questions.size())) panelText->text = gameData.questions[type];
  ShuffleHandler::Shuffle(pair);
  for (auto [option, name] : {std::pair{option1, pair[0]}, std::pair{option2, pair[1]}})
    if (auto* r = option ? option->GetComponent<engine::SpriteRenderer>() : nullptr) r->sprite = SpriteNamed(name);

  const auto& p = gameData.panelAnim;
  const auto& o1 = gameData.option1Anim;
  const auto& o2 = gameData.option2Anim;
  // Append waits for what came before and Join runs beside it: the panel comes first, then after 1
  // s both options together, and half a second later the character points.
  _sequence = tween::Sequence(*this)
                  .Append(tween::Move(*this, panel, p.endPos, p.duration))
                  .Join(tween::Scale(*this, panel, p.endScale, p.duration))
                  .AppendInterval(1.0f)
                  .Append(tween::Move(*this, option1, o1.endPos, o1.duration))
                  .Join(tween::Scale(*this, option1, o1.endScale, o1.duration))
                  .Join(tween::Move(*this, option2, o2.endPos, o2.duration))
                  .Join(tween::Scale(*this, option2, o2.endScale, o2.duration))
                  .AppendInterval(0.5f)
                  .AppendCallback([this] {
                    if (characterAnimator) characterAnimator->Play(gameData.pointingAnim);
                    // Only now may the player tap, with both pictures in place.
                    if (GameLoader* host = GameLoader::Instance()) host->BlockTouch(false);
                  })
                  .SetEase(p.ease)
                  .SetAutoPlay(false);
  // Needed because auto play is switched off above.
  _sequence->Play();
}

// Plays one of the given states at random. The upper bound of Range is exclusive, so the size
// itself is never used as an index.
void SortingGameHandler::Play(const std::vector<std::string>& states) {
  if (characterAnimator && !states.empty())
    characterAnimator->Play(states[engine::Random::Range(0, static_cast<int>(states.size()))]);
}

void SortingGameHandler::OnObjTapped(engine::Object& option) {
  GameLoader* host = GameLoader::Instance();
  // Closed at once, so a second tap during the punch cannot count the same level twice.
  if (host) host->BlockTouch(true);
  auto* r = option.GetComponent<engine::SpriteRenderer>();
  engine::Handle<engine::Object> tapped(&option);
  // Compared by sprite name, since the shuffle has put the answer on either side.
  if (r && r->sprite && r->sprite->name == _ansSpriteName) {
    _punch = tween::PunchScale(*this, tapped, {0.2f, 0.2f, 0.2f}, 0.75f, 1, 1.0f)
                 .OnStart([this] {
                   if (auto* audio = AudioHandler::Instance()) audio->PlayRandomCorrectSound();
                   Play(gameData.rightAnims);
                 })
                 .OnComplete(&SortingGameHandler::RestartGame);
    return;
  }
  // A wrong tap changes neither the question nor the counter. Touch opens when the shake ends, and
  // the player tries again.
  _punch = tween::PunchPosition(*this, tapped, {0.2f, 0, 0}, 0.75f, 10, 1.0f, false)
               .OnStart([this] {
                 if (auto* audio = AudioHandler::Instance()) audio->PlayRandomWrongSound();
                 Play(gameData.wrongAnims);
               })
               .OnComplete([] {
                 if (GameLoader* host = GameLoader::Instance()) host->BlockTouch(false);
               });
  engine::log::Info("Wrong Ans");
}

// Runs when the right picture's punch has ended. Unless that was the last level, the objects slide
// out and the next level follows.
void SortingGameHandler::RestartGame() {
  if (!GameCounter::IsGameComplete(false)) {
    RemoveAnimation();
    return;
  }
  // Touch is opened below for the victory, so the options lose their colliders first and can no
  // longer be tapped.
  for (const auto& option : {option1, option2})
    if (auto* c = option ? option->GetComponent<engine::Collider2D>() : nullptr) c->SetEnabled(false);
  GameLoader* host = GameLoader::Instance();
  if (host) host->BlockTouch(false);
  Play(gameData.rightAnims);
  Invoke("PlayCompletionSound", 1.5f, &SortingGameHandler::PlayCompletionSound);
  if (host) host->PlayVictoryConfetti();
  // Both timers start in this call, so the sound comes 1.5 s into the victory and the exit follows
  // after the host's victory duration.
  Invoke("EndGame", GameLoader::VictoryDuration, &SortingGameHandler::EndGame);
}

// Takes the panel and then the options back to their start places. StartGame is the last step, so
// the pictures are swapped only after the slide out has ended.
void SortingGameHandler::RemoveAnimation() {
  const auto& p = gameData.panelAnim;
  const auto& o1 = gameData.option1Anim;
  const auto& o2 = gameData.option2Anim;
  _sequence = tween::Sequence(*this)
                  .Append(tween::Move(*this, panel, p.startPos, p.duration))
                  .Join(tween::Scale(*this, panel, p.startScale, p.duration))
                  .Append(tween::Move(*this, option1, o1.startPos, o1.duration))
                  .Join(tween::Scale(*this, option1, o1.startScale, o1.duration))
                  .Join(tween::Move(*this, option2, o2.startPos, o2.duration))
                  .Join(tween::Scale(*this, option2, o2.startScale, o2.duration))
                  .AppendInterval(0.5f)
                  .AppendCallback(&SortingGameHandler::StartGame)
                  .SetEase(p.ease);
}

void SortingGameHandler::PlayCompletionSound() {
  if (auto* audio = AudioHandler::Instance()) audio->PlayRandomCompletionSound();
}

void SortingGameHandler::EndGame() {
  if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
}

void SortingGameHandler::OnBackButtonClicked() {
  // Drops the timers still waiting, so that neither the start, the completion sound nor the exit
  // fires after the player has left.
  CancelInvoke();
  // Only this game's own moves: the host's buttons and panels keep theirs.
  if (_sequence) _sequence->Kill(false);
  _punch.Kill(false);
}

}  // namespace Zentaly::Games::SortingGames
