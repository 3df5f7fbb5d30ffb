/*
 * Runs a scene puzzle from the template's objects to the victory. Start collects the pictures and
 * the three options, then SetGame runs once per picture: it gathers the places, shuffles their
 * sprites and deals them in batches of up to three. The drag handler's two events drive the rest,
 * a grab through ObjectClicked and a drop through CheckIfMatched, which starts either the flight
 * home or the wobble and return. Both of those chains end in BackToPosition, which frees the
 * options again. Batches, pictures and the end follow as delayed calls, so the constants below
 * must keep each animation shorter than the call that comes after it.
 */
#include "games/patterns/mozaro/mozaro.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "core/audio/audio_handler.h"
#include "core/game_host/game_loader.h"
#include "core/touch/drag_drop_handler.h"
#include "core/tutorial/hand_instruction_handler.h"
#include "core/tutorial/shuffle_handler.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tweens.h"
#include "engine/tween/tween.h"

namespace Zentaly::Games::Patterns {

namespace tween = engine::tween;
using MainApp::GamePlay::GameLoader;

namespace {
// A dragged piece is drawn above the options still waiting, and ObjectMoved lowers it again before
// the option is reused.
constexpr int OptionOrder = 20;
constexpr int DragOrder = 30;
constexpr float GrowTime = 0.3f;
constexpr float SilhouetteFadeTime = 1.0f;
constexpr float ActivateColliderDelay = 1.2f;
constexpr float InstructionDelay = 1.0f;
constexpr float TutorialDelay = 2.0f;
// A right drop takes 0.2 s of flight and two pulses of 0.2 s, 0.6 s in all. That must stay below
// NextBatchDelay: an ObjectMoved running after the next deal would hide an option that has just
// been dealt.
constexpr float FlightTime = 0.2f;
constexpr float PulseTime = 0.2f;
constexpr float PulseScale = 1.1f;
constexpr float NextBatchDelay = 1.0f;
constexpr float NextPictureDelay = 2.0f;
constexpr float PrepareToEndDelay = 2.0f;
constexpr float WobbleStepTime = 0.05f;
constexpr float WobbleBackTime = 0.1f;
// A wrong drop keeps the options locked for 6 * 0.05 s of wobble, 0.1 s to straighten and 0.5 s to
// return, 0.9 s in all.
constexpr int WobbleSteps = 6;
constexpr float WobbleDegrees = 7.0f;
constexpr float ReturnTime = 0.5f;
// Options 0, 1 and 2 stand in the middle, on the right and on the left, so a lone last piece waits
// in the centre; two pieces use the pair places instead.
const engine::Vec3 MiddlePlace{0, 0, 0}, RightPlace{5.4f, 0, 0}, LeftPlace{-5.4f, 0, 0};
const engine::Vec3 PairLeftPlace{-4, 0, 0}, PairRightPlace{4, 0, 0};
const engine::Vec3 AllStars[] = {{0, -5, 0}, {0, 5, 0}, {0, 0, 0}, {-5, 0, 0}, {5, 0, 0}};
const char* const Instruction = "Instructions/complete the picture_Nubo";

// Game names in the order of their game types, with the pictures each plays.
const std::pair<const char*, int> GameTypes[] = {
    {"Mozaro_Farm", 4},    {"Mozaro_City", 4},         {"Mozaro_Jungle", 3}, {"Mozaro_Underwater", 4},
    {"Mozaro_Kitchen", 4}, {"Mozaro_Bathroom", 4},     {"Mozaro_Gym", 3},    {"Mozaro_Space", 4},
    {"Mozaro_Airport", 4}, {"Mozaro_School", 3},       {"Mozaro_Beach", 3},  {"Mozaro_Playground", 3},
    {"Mozaro_Garage", 3},  {"Mozaro_BirthdayParty", 3}};

engine::SpriteRenderer* Renderer(const engine::Object* obj) {
  return obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
}

// Gives an empty string for an object without renderer or sprite, which StartTutorial reads as "no
// piece here".
std::string SpriteName(const engine::Object* obj) {
  auto* r = Renderer(obj);
  return r && r->sprite ? r->sprite->name : std::string();
}

void SetColour(const engine::Object* obj, engine::Color c) {
  if (auto* r = Renderer(obj)) r->color = c;
}

AudioHandler* Audio() { return AudioHandler::Instance(); }
}  // namespace

int Mozaro::PicturesFor(const std::string& gameName) {
  for (const auto& [name, pictures] : GameTypes)
    if (gameName == name) return pictures;
  // An unknown name counts as the first row and plays 4 pictures.
  return GameTypes[0].second;
}

// Takes the text between the first two underscores in lower case: "Farm_Hut_2" gives "hut", which
// the table turns into "barn". Without a second underscore the field runs to the end of the name;
// without a first one the word is empty.
std::string Mozaro::SpokenWord(const std::string& spriteName) {
  std::string lower = spriteName;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  const size_t start = lower.find('_');
  std::string word =
      start == std::string::npos ? "" : lower.substr(start + 1, lower.find('_', start + 1) - start - 1);
  static const std::map<std::string, std::string> said = {{"home", "house"},
                                                          {"hut", "barn"},
                                                          {"plastic-container", "container"},
                                                          {"mixer-grinder", "blender"},
                                                          {"shellfish", "oyster"}};
  // The table is searched before the dashes become blanks, because its keys are written with
  // dashes.
  if (auto it = said.find(word); it != said.end()) return it->second;
  // As the audio service reads a picture name: the first of several values, dashes as blanks.
  word = word.substr(0, word.find('$'));
  // After the cut at '$', "tea-cup$mug" has become "tea-cup" and is returned as "tea cup".
  std::replace(word.begin(), word.end(), '-', ' ');
  return word;
}

int Mozaro::PicturesToPlay(const std::string& gameName) {
  for (int i = 0; i < static_cast<int>(std::size(GameTypes)); ++i)
    if (gameName == GameTypes[i].first) _gameType = i;
  return PicturesFor(gameName);
}

// The counter moves on at the drop of a picture's last piece, so for the two seconds before
// SetGame this already gives the next picture. After the final drop the counter can equal the
// number of pictures, for instance 4 of 4, and the clamp keeps the index at 3.
engine::Object* Mozaro::currentPicture() const {
  if (!_displayTray || _allSetArray.empty()) return nullptr;
  const int i = _allSetArray[std::min<size_t>(_gameCounter, _allSetArray.size() - 1)];
  return i < _displayTray->childCount() ? _displayTray->GetChild(i) : nullptr;
}

void Mozaro::Start() {
  GameLoader* host = GameLoader::Instance();
  // Has to run before the holder is looked up, since the jigsaw's override sets holderChild_ in
  // this call.
  const int wanted = PicturesToPlay(host ? host->GameName() : std::string());
  engine::Object& self = object();
  engine::Object* holder = holderChild_ < self.childCount() ? self.GetChild(holderChild_) : nullptr;
  if (holder && holder->childCount() >= 2) {
    _displayTray = holder->GetChild(0)->handle();
    _bgExtras = holder->GetChild(1)->handle();
  }
  const int pictures = _displayTray ? _displayTray->childCount() : 0;
  // Pictures are played in tray order; only the pieces and places within a picture are shuffled.
  for (int i = 0; i < pictures; ++i) _allSetArray.push_back(i);
  // A template with fewer pictures than its name asks for plays the ones it has.
  _picturesToPlay = std::min(wanted, pictures);
  for (int i = 0; optionTray && i < optionTray->childCount() && i < Options; ++i) {
    engine::Object* option = optionTray->GetChild(i);
    option->SetActive(false);
    _optionTrayArray.emplace_back(option);
    if (auto* r = Renderer(option)) r->SetSortingOrder(OptionOrder);
    auto* drag = option->GetComponent<DragDropHandler>();
    if (!drag) drag = &option->AddComponent<DragDropHandler>();
    drag->OnBeginDrag.Add(*this, &Mozaro::ObjectClicked);
    drag->OnCompleteDrag.Add(*this, &Mozaro::CheckIfMatched);
  }
  // SetGame indexes the first picture and all three options without checking, so a template
  // lacking either leaves the game here. A missing holder also ends up here, as zero pictures.
  if (_picturesToPlay == 0 || _optionTrayArray.size() < static_cast<size_t>(Options)) {
    engine::log::Error("Mozaro: template without pictures or options");
    EndGame();
    return;
  }
  SetGame();
}

void Mozaro::SetGame() {
  ActivateLevel();
  ResetGame();
  SetQuestion();
}

void Mozaro::ActivateLevel() {
  _targetTrayArray.clear();
  _selectedSprites.clear();
  _selectedTarget.clear();
  _totalObjects = 0;
  _tempObjectCounter = 0;
  const int shown = _allSetArray[_gameCounter];
  for (int i = 0; i < _displayTray->childCount(); ++i) _displayTray->GetChild(i)->SetActive(i == shown);
  for (int i = 0; i < _bgExtras->childCount(); ++i) _bgExtras->GetChild(i)->SetActive(i == shown);
  engine::Object* picture = _displayTray->GetChild(shown);
  for (int i = 0; i < picture->childCount(); ++i) {
    engine::Object* slot = picture->GetChild(i);
    auto* r = Renderer(slot);
    // Children without a sprite are not places: counting one would keep _totalObjects from ever
    // reaching zero.
    if (!r || !r->sprite) continue;
    _targetTrayArray.emplace_back(slot);
    _selectedSprites.push_back(r->sprite);
    ++_totalObjects;
  }
  ShuffleHandler::Shuffle(_selectedSprites);
  // Undoes the pair layout that a final batch of two may have left behind from the previous
  // picture.
  _optionTrayArray[0]->transform().SetLocalPosition(MiddlePlace);
  _optionTrayArray[1]->transform().SetLocalPosition(RightPlace);
  _optionTrayArray[2]->transform().SetLocalPosition(LeftPlace);
}

void Mozaro::ResetGame() {
  for (const auto& slot : _targetTrayArray) {
    SetColour(slot.Get(), variant_.waiting);
    // A place stays inactive until its piece is dealt, and CheckIfMatched skips inactive places.
    slot->SetActive(false);
  }
}

void Mozaro::SetQuestion() {
  ShuffleHandler::Shuffle(_targetTrayArray);
  SetOptionSprite();
  // Keeps the pieces locked while the first batch appears; ActivateCollider, scheduled by the deal
  // just above, frees them after 1.2 s.
  ToggleCollider(false);
  Invoke("PlayInstruction", InstructionDelay, &Mozaro::PlayInstruction);
}

// Deals the next pieces from the front of _selectedSprites, which serves as the queue of the
// picture. Eight pieces come as 3, 3 and 2, and only the last batch can be short.
void Mozaro::SetOptionSprite() {
  _selectedTarget.clear();
  if (_selectedSprites.size() == 2) {
    _optionTrayArray[0]->transform().SetLocalPosition(PairLeftPlace);
    _optionTrayArray[1]->transform().SetLocalPosition(PairRightPlace);
  }
  for (const auto& option : _optionTrayArray) option->transform().SetLocalScale({0, 0, 0});
  size_t dealt = 0;
  for (int i = 0; i < Options && dealt < _selectedSprites.size(); ++i, ++dealt) {
    const auto& sprite = _selectedSprites[dealt];
    engine::Object* option = _optionTrayArray[i].Get();
    Renderer(option)->sprite = sprite;
    for (const auto& slot : _targetTrayArray)
      if (slot->name() == sprite->name) {
        // A place is matched to its piece by name alone. One named differently from its sprite
        // would never be activated, and its piece could not be placed.
        Renderer(slot.Get())->sprite = sprite;
        _selectedTarget.push_back(slot);
      }
    option->SetActive(true);
    tween::Scale(*this, _optionTrayArray[i], 1.0f, GrowTime);
    ++_tempObjectCounter;
  }
  // Dropping the dealt sprites leaves just the pieces for later batches, and the test for a pair
  // above relies on that size.
  _selectedSprites.erase(_selectedSprites.begin(), _selectedSprites.begin() + static_cast<long>(dealt));
  SpawnSelectedItem();
  Invoke("ActivateCollider", ActivateColliderDelay, &Mozaro::ActivateCollider);
}

// Activates the batch's places as well as fading them in. The jigsaw fades from alpha 0 to 0, so
// its places stay unseen but can still be matched.
void Mozaro::SpawnSelectedItem() {
  for (const auto& slot : _selectedTarget) {
    slot->SetActive(true);
    auto* r = Renderer(slot.Get());
    r->color = variant_.batchFrom;
    tween::Fade(*this, engine::Handle<engine::SpriteRenderer>(r), variant_.batchAlpha, SilhouetteFadeTime);
  }
}

void Mozaro::PlayInstruction() {
  if (auto* audio = Audio()) audio->PlaySound(Instruction);
  // Runs once per picture, not per batch. On the first picture the hand follows 1 + 2 = 3 s after
  // the deal, unless a piece has been grabbed by then.
  if (variant_.showsHand && _gameCounter == 0) Invoke("StartTutorial", TutorialDelay, &Mozaro::StartTutorial);
}

void Mozaro::StartTutorial() {
  if (!_canShowTutorial) return;
  // The hand shows the piece on the left; with fewer than three pieces dealt it holds
  // none of this picture and no hand is shown.
  engine::Object* left = _optionTrayArray[2].Get();
  const std::string name = left->activeSelf() ? SpriteName(left) : std::string();
  for (const auto& slot : _selectedTarget)
    if (!name.empty() && slot->name() == name) {
      Tutorial(left->transform().position(), slot->transform().position());
      return;
    }
}

void Mozaro::Tutorial(engine::Vec3 from, engine::Vec3 to) {
  auto* hand = HandInstructionHandler::Instance();
  if (!hand) return;
  hand->Init(from, to, 0, true);
  hand->StartTween();
}

// The shared hand's own hide stops every tween of the app: a grab while a batch grows
// would freeze its pieces and silhouettes half-way. Only the hand's move stops here.
void Mozaro::HideHand() {
  auto* service = HandInstructionHandler::Instance();
  engine::Object* hand = service ? service->hand() : nullptr;
  if (!hand || !hand->activeSelf()) return;
  tween::KillTweensOf(*hand);
  hand->SetActive(false);
}

void Mozaro::ToggleCollider(bool status) {
  for (const auto& option : _optionTrayArray)
    if (auto* col = option->GetComponent<engine::Collider2D>()) col->SetEnabled(status);
}

// The delayed switch-on after a deal must not free the options while a piece is still
// flying home or going back: a piece taken on its way would keep a place half-way.
void Mozaro::ActivateCollider() {
  if (!_pieceTravelling) ToggleCollider(true);
}

engine::Object* Mozaro::FirstTargetNamed(const std::string& name) const {
  for (const auto& slot : _targetTrayArray)
    if (slot && slot->name() == name) return slot.Get();
  return nullptr;
}

void Mozaro::ObjectClicked(engine::Object& obj, engine::Vec3) {
  // A piece taken while it still grows is first grown whole, so it comes back at its full
  // size after a wrong drop.
  tween::KillTweensOf(obj, true);
  // Place and scale are saved after the growth is completed and before the piece takes its slot's
  // scale below; otherwise a wrong drop would bring it back at the wrong size.
  _currentBlockPosition = obj.transform().position();
  _storeScale = obj.transform().localScale();
  _selectedOption = obj.handle();
  _canShowTutorial = false;
  if (variant_.showsHand) HideHand();
  if (auto* r = Renderer(&obj)) r->SetSortingOrder(DragOrder);
  if (engine::Object* slot = FirstTargetNamed(SpriteName(&obj))) {
    obj.transform().SetLocalScale(slot->transform().localScale());
    RotateObject(obj, *slot);
  }
}

void Mozaro::RotateObject(engine::Object& piece, const engine::Object& slot) {
  piece.transform().SetRotation(slot.transform().rotation());
}

// Accepts a drop when the piece touches an active place of its own name; touching other places at
// the same time does no harm. The counters change here, at the drop, while the piece still has to
// fly.
void Mozaro::CheckIfMatched(engine::Object& obj, engine::Vec3 pos) {
  _storePosition = pos;
  auto* dropped = obj.GetComponent<engine::Collider2D>();
  const std::string name = SpriteName(&obj);
  engine::Object* match = nullptr;
  for (const auto& slot : _targetTrayArray) {
    auto* col = slot->GetComponent<engine::BoxCollider2D>();
    if (!dropped || !col || !slot->activeSelf() || !col->IsTouching(*dropped)) continue;
    if (slot->name() != name) continue;
    match = slot.Get();
    break;
  }
  ToggleCollider(false);
  // Together with the disabled colliders this keeps _selectedOption, _matchedTarget and the stored
  // places tied to one piece until BackToPosition.
  _pieceTravelling = true;
  if (!match) {
    PlayWrongAnimation();
    if (auto* audio = Audio()) audio->PlayRandomWrongSound();
    return;
  }
  if (variant_.speaksWords) SpeakPiece(name);
  ++_counterFor3;
  --_totalObjects;
  _matchedTarget = match->handle();
  tween::Move(*this, obj.handle(), match->transform().position(), FlightTime)
      .OnComplete(&Mozaro::ObjectMoved);
  if (_totalObjects > 0) {
    // Counting to three is enough to spot a finished batch, because a shorter one is the picture's
    // last and ends with _totalObjects at zero.
    if (_counterFor3 == Options) {
      _counterFor3 = 0;
      Invoke(variant_.setOptionSpriteCall, NextBatchDelay, &Mozaro::SetOptionSprite);
    }
    return;
  }
  _counterFor3 = 0;
  ++_gameCounter;
  if (_gameCounter >= _picturesToPlay) {
    // Both delays count from this drop: confetti at 2 s, then the exit at 7 s, or at 5 s for the
    // jigsaw.
    Invoke("PrepareToEnd", PrepareToEndDelay, &Mozaro::PrepareToEnd);
    Invoke(variant_.endGameCall, variant_.endDelay, &Mozaro::EndGame);
  } else {
    SpawnAllStar();
    Invoke(variant_.setGameCall, NextPictureDelay, &Mozaro::SetGame);
  }
}

void Mozaro::SpeakPiece(const std::string& spriteName) {
  if (auto* audio = Audio()) audio->PlayObjSound(SpokenWord(spriteName));
}

// The flying piece is swapped for the place itself, which turns white and shows the sprite. The
// hidden option then gets back its position, scale, angle and drawing order, since the next deal
// reuses it.
void Mozaro::ObjectMoved() {
  engine::Object* piece = _selectedOption.Get();
  engine::Object* slot = _matchedTarget.Get();
  if (!piece || !slot) return;
  piece->SetActive(false);
  if (auto* r = Renderer(slot)) {
    r->sprite = Renderer(piece)->sprite;
    r->color = engine::Color::White();
  }
  SpawnStar(slot->transform().position());
  piece->transform().SetLocalPosition(_storePosition);
  piece->transform().SetLocalScale(_storeScale);
  piece->transform().SetLocalEulerAngles({0, 0, 0});
  Renderer(piece)->SetSortingOrder(OptionOrder);
  // Kept in a member because ObjectScaleBack, which runs later as a callback, needs the scale from
  // before the pulse.
  _slotScale = slot->transform().localScale();
  tween::Scale(*this, _matchedTarget, _slotScale * PulseScale, PulseTime)
      .OnComplete(&Mozaro::ObjectScaleBack);
}

void Mozaro::ObjectScaleBack() {
  tween::Scale(*this, _matchedTarget, _slotScale, PulseTime).OnComplete(&Mozaro::BackToPosition);
}

void Mozaro::SpawnStar(engine::Vec3 spawnPoint) {
  starAnim.Instantiate(engine::Vec3{spawnPoint.x, spawnPoint.y, 0});
}

void Mozaro::SpawnAllStar() {
  for (const auto& at : AllStars) starAnim.Instantiate(at);
}

// Calls itself through OnComplete, once per swing: six turns alternate between plus and minus 7
// degrees, and the seventh call resets the counter for the next wrong drop and straightens the
// piece.
void Mozaro::PlayWrongAnimation() {
  if (_wrongTweenCounter < WobbleSteps) {
    const float sign = _wrongTweenCounter % 2 == 0 ? 1.0f : -1.0f;
    ++_wrongTweenCounter;
    tween::LocalRotate(*this, _selectedOption, engine::Vec3{1, 1, 1} * (sign * WobbleDegrees), WobbleStepTime)
        .OnComplete(&Mozaro::PlayWrongAnimation);
    return;
  }
  _wrongTweenCounter = 0;
  tween::LocalRotate(*this, _selectedOption, {0, 0, 0}, WobbleBackTime).OnComplete(&Mozaro::MoveToPosition);
}

void Mozaro::MoveToPosition() {
  tween::Move(*this, _selectedOption, _currentBlockPosition, ReturnTime).OnComplete(&Mozaro::BackToPosition);
  // Runs alongside the move for the same time, so the piece has its full size again when
  // BackToPosition frees the options.
  tween::Scale(*this, _selectedOption, _storeScale, ReturnTime);
}

void Mozaro::BackToPosition() {
  _pieceTravelling = false;
  ToggleCollider(true);
}

void Mozaro::PrepareToEnd() {
  if (auto* audio = Audio()) audio->PlayRandomCompletionSound();
  if (GameLoader* host = GameLoader::Instance()) host->PlayVictoryConfetti();
}

void Mozaro::EndGame() {
  if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
}

mozaroJigsaw::mozaroJigsaw() {
  variant_.waiting = {1, 1, 1, 0};
  variant_.batchFrom = {1, 1, 1, 0};
  variant_.batchAlpha = 0;
  variant_.speaksWords = false;
  variant_.showsHand = false;
  // This is the jigsaw's own constant of 5 s, which hides the 7 s of the base class.
  variant_.endDelay = EndGameDelay;
  variant_.setOptionSpriteCall = "setOptionSprite";
  variant_.setGameCall = "setGame";
  variant_.endGameCall = "endGame";
}

// Other game names keep the template's values. Type 7 asks for three pictures and the rest for
// four, and Start lowers that to what the tray holds.
int mozaroJigsaw::PicturesToPlay(const std::string& gameName) {
  if (gameName == "Mozaro_Jigsaw") {
    GAME_TYPE = 0;
    GameChild = 0;
  }
  holderChild_ = GameChild;
  return GAME_TYPE == 7 ? 3 : 4;
}

}  // namespace Zentaly::Games::Patterns
