/*
 * Shows a face that looks towards one of two or four pictures, and the child taps that picture.
 * Start asks for random picture sets; OnImages keeps the usable ones and calls SetGame. A level
 * then runs through delayed calls and tweens: Enterobjects brings the pictures in and makes them
 * tappable, Lookatobjects turns the eyes, and OnClickAction judges taps. After the right one
 * Reseteyes and Exitobjects lead back to SetGame, which starts the next level or celebrates and
 * leaves. _seldirection links the eyes, the pictures and the answer.
 */
#include "games/questions/eye_direction/eye_direction.h"

#include <algorithm>
#include <set>

#include "core/audio/audio_handler.h"
#include "core/game_host/game_loader.h"
#include "core/touch/drag_drop_handler.h"
#include "core/tutorial/hand_instruction_handler.h"
#include "core/tutorial/shuffle_handler.h"
#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"

namespace Zentaly::Games::Questions {

using MainApp::GamePlay::GameLoader;
namespace tween = engine::tween;

namespace {

const engine::Vec2 PictureBox{2.5f, 3.0f};

AudioHandler* Audio() { return AudioHandler::Instance(); }

engine::SpriteRenderer* RendererOf(const engine::Object* obj) {
  return obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
}

// A level shows pictures that differ from each other: the answer is told by its name.
bool Distinct(const std::vector<std::shared_ptr<engine::Sprite>>& set, int count) {
  if (static_cast<int>(set.size()) < count) return false;
  std::set<std::string> names;
  for (int i = 0; i < count; ++i) {
    if (!set[i]) return false;
    names.insert(set[i]->name);
  }
  return static_cast<int>(names.size()) == count;
}

}  // namespace

// The order is shared with SetGame: picture 0 stands right, 1 left, 2 up, 3 down, so one index
// picks both the look and the answer. Reordering one side alone would make the eyes point at a
// wrong picture.
const std::vector<std::string>& EyeDirection::Triggers() {
  static const std::vector<std::string> triggers = {"Right", "Left", "Up", "Down"};
  return triggers;
}

void EyeDirection::Start() {
  if (engine::Camera* cam = engine::Camera::main()) {
    // orthographicSize is half the view's height: 5 with an aspect of 1.6 gives a view 10 high and
    // 16 wide.
    _height = 2 * cam->orthographicSize;
    _width = _height * cam->aspect();
  }
  _gametype = GameLoader::Instance() ? GameLoader::Instance()->GameName() : std::string();
  if (_gametype != "simple" && _gametype != "complicated") {
    engine::log::Error("Eye direction: unknown game " + _gametype);
    return;
  }
  _noOfObj = _gametype == "simple" ? 2 : 4;
  auto& provider = CommonData::DataProvider::GetInstance();
  // Set before the request, so that a failure reported during the call itself is already handled.
  provider.onLoadFailed = BindFn([this](const std::string& error) {
    engine::log::Error("Eye direction: " + error);
    Leave();
  });
  provider.GetRandomImages(_noOfObj, Levels, Bind(&EyeDirection::OnImages), true);
}

void EyeDirection::OnImages(CommonData::SpriteSets sets) {
  // Only sets of different pictures make a level; with none the game goes back to its list.
  for (auto& set : sets)
    if (Distinct(set, _noOfObj)) _gameImageSets.push_back(set);
  levels_ = std::min(Levels, static_cast<int>(_gameImageSets.size()));
  if (levels_ == 0) {
    engine::log::Error("Eye direction: no pictures");
    Leave();
    return;
  }
  if (_noOfObj == 2) {
    GameLoader::SetBgColor(game1BgColor);
    // Only indices 0 and 1 exist with two pictures, so one of them is listed twice: left is the
    // answer in two of the three entries.
    _directions = {0, 1, 1};
  } else {
    GameLoader::SetBgColor(game2BgColor);
    _directions = {0, 1, 2, 3};
  }
  ShuffleHandler::Shuffle(_directions);
  SetGame();
}

void EyeDirection::Leave() {
  if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
}

float EyeDirection::Height(const engine::Object& picture) const {
  auto* r = RendererOf(&picture);
  return r ? r->bounds().size.y : 0;
}

// Begins a level or, once all are played, ends the game. _mainlevelNum counts levels begun: with
// levels_ at 3, the calls that find 0, 1 and 2 start a level and the one that finds 3 celebrates.
void EyeDirection::SetGame() {
  if (_mainlevelNum >= levels_) {
    _mainlevelNum = 0;
    if (AudioHandler* audio = Audio()) audio->PlayRandomCompletionSound();
    PlayAnimation("Happy");
    if (GameLoader* host = GameLoader::Instance()) host->PlayVictoryConfetti();
    Invoke("EndGame", EndDelay, &EyeDirection::EndGame);
    return;
  }
  ++_mainlevelNum;
  Invoke("PlayInstruction", _gametype == "simple" ? 1.5f : 2.5f, &EyeDirection::PlayInstruction);
  for (auto& o : _objects)
    if (o) engine::Destroy(o.Get());
  _objects.clear();
  if (eyeObject) eyeObject->transform().SetLocalScale({FaceScale, FaceScale, FaceScale});
  const auto& set = _gameImageSets[_mainlevelNum - 1];
  for (int i = 0; i < _noOfObj; ++i) {
    engine::Object& obj = engine::NewObject("Obj" + std::to_string(i + 1), objectsPos.Get());
    auto& r = obj.AddComponent<engine::SpriteRenderer>();
    r.SetSortingLayerName("Foreground");
    r.sprite = set[i];
    obj.transform().SetLocalScale({PictureScale, PictureScale, PictureScale});
    // Needs the sprite set above. The height also serves sideways: in a view 16 wide a picture 2
    // high starts at x = 8 + 1 = 9, out of view if it is no wider than high.
    const float h = Height(obj);
    engine::Vec3 at{0, 0, 0};
    switch (i) {
      case 0: at.x = _width / 2 + h / 2; break;
      case 1: at.x = -_width / 2 - h / 2; break;
      case 2: at.y = _height / 2 + h / 2; break;
      default: at.y = -_height / 2 - h / 2; break;
    }
    obj.transform().SetPosition(at);
    obj.AddComponent<engine::BoxCollider2D>().size = PictureBox;
    obj.AddComponent<engine::Rigidbody2D>().bodyType = engine::RigidbodyType2D::Kinematic;
    _objects.emplace_back(&obj);
  }
  Invoke("Enterobjects", EnterDelay, &EyeDirection::Enterobjects);
  // The list names fewer levels than are played: later levels keep its last direction.
  _seldirection = _directions[std::min<size_t>(_mainlevelNum - 1, _directions.size() - 1)];
}

void EyeDirection::PlayInstruction() {
  if (AudioHandler* audio = Audio())
    audio->PlaySound(std::string(AudioHandler::InstructionSoundPath) + "where is he looking at_Nubo");
}

// Appended moves bring the pictures in one by one. H is the last picture's height and serves all
// of them: in a view 10 high with H = 2 the side pictures stop at 6 and -6, the upper and lower
// ones at 4 and -4.
void EyeDirection::Enterobjects() {
  const float H = _objects.empty() ? 0 : Height(*_objects.back());
  tween::Sequence seq(*this);
  for (int i = 0; i < static_cast<int>(_objects.size()); ++i) {
    switch (i) {
      case 0: seq.Append(tween::MoveX(*this, _objects[i], 0.8f * _height - H, EnterSeconds)); break;
      case 1: seq.Append(tween::MoveX(*this, _objects[i], -0.8f * _height + H, EnterSeconds)); break;
      case 2: seq.Append(tween::MoveY(*this, _objects[i], _height / 2 - H / 2, EnterSeconds)); break;
      default: seq.Append(tween::MoveY(*this, _objects[i], -_height / 2 + H / 2, EnterSeconds)); break;
    }
  }
  // Touch is added only after the last move, so a tap during the entry does nothing. A picture
  // that already has a handler is skipped, which keeps it from being subscribed twice.
  seq.AppendCallback([this] {
    for (auto& o : _objects) {
      if (!o || o->GetComponent<DragDropHandler>()) continue;
      auto& touch = o->AddComponent<DragDropHandler>();
      touch.OnClick.Add(*this, &EyeDirection::OnClickAction);
      touch.OnDrag.Add(*this, &EyeDirection::onDragNothing);
    }
    Lookatobjects();
  });
}

void EyeDirection::Lookatobjects() {
  PlayAnimation(Triggers()[_seldirection]);
  if (_canShowTutorial) Invoke("ShowTutorialHand", HandDelay, &EyeDirection::ShowTutorialHand);
}

void EyeDirection::ShowTutorialHand() {
  engine::Object* target = lookedAt();
  if (!_canShowTutorial || !target) return;
  engine::Vec3 p = target->transform().position();
  // A unit up and right of the picture, but never out of view over the top picture.
  const float y = std::min(p.y + 1, _height / 2 - HandMargin);
  if (auto* hand = HandInstructionHandler::Instance()) hand->ShowTappingTutorial({p.x + 1, y, 0});
}

// Clearing the other triggers keeps an unused one from firing later. lastTrigger_ is recorded even
// when there is no animator.
void EyeDirection::PlayAnimation(const std::string& trigger) {
  lastTrigger_ = trigger;
  auto* a = eyes.Get();
  if (!a) return;
  for (const char* t : {"Right", "Left", "Up", "Down", "Idle", "Happy", "Wrong"})
    if (trigger != t) a->ResetTrigger(t);
  a->SetTrigger(trigger);
}

engine::Object* EyeDirection::lookedAt() const {
  return _seldirection < static_cast<int>(_objects.size()) ? _objects[_seldirection].Get() : nullptr;
}

// The touch component doubles as the mark of a picture that may still answer; OnClickAction
// removes it.
bool EyeDirection::Tappable(const engine::Object& picture) const {
  return picture.GetComponent<DragDropHandler>() != nullptr;
}

// A right tap closes every picture, dims the others and starts the way to the next level. A wrong
// tap closes and dims just that picture, so the child can try the rest, and the eyes look again
// after LookAgainDelay.
void EyeDirection::OnClickAction(engine::Object& picture) {
  if (!Tappable(picture)) return;
  _canShowTutorial = false;
  engine::Object* right = lookedAt();
  if (right && picture.name() == right->name()) {
    PlayAnimation("Happy");
    // The hand's hide stops every running tween: it goes before this answer's own.
    if (auto* hand = HandInstructionHandler::Instance()) hand->Hide();
    for (auto& o : _objects) {
      if (!o) continue;
      if (auto* touch = o->GetComponent<DragDropHandler>()) engine::Destroy(touch);
      if (o.Get() != &picture)
        if (auto* r = RendererOf(o.Get())) r->color = {1, 1, 1, HalfAlpha};
    }
    if (AudioHandler* audio = Audio()) audio->PlayRandomCorrectSound();
    engine::Vec3 p = picture.transform().position();
    stars.Instantiate(engine::Vec3{p.x, p.y, -1});
    tween::PunchScale(*this, engine::Handle<engine::Object>(&picture), {0.2f, 0.2f, 0.2f}, 0.5f, 2, 1);
    Invoke("Reseteyes", ResetDelay, &EyeDirection::Reseteyes);
    return;
  }
  PlayAnimation("Wrong");
  if (auto* touch = picture.GetComponent<DragDropHandler>()) engine::Destroy(touch);
  if (auto* r = RendererOf(&picture)) r->color = {1, 1, 1, HalfAlpha};
  if (AudioHandler* audio = Audio()) audio->PlayRandomWrongSound();
  Invoke("Lookatobjects", LookAgainDelay, &EyeDirection::Lookatobjects);
}

void EyeDirection::Reseteyes() {
  PlayAnimation("Idle");
  Invoke("Exitobjects", ExitDelay, &EyeDirection::Exitobjects);
}

void EyeDirection::Exitobjects() {
  const float H = _objects.empty() ? 0 : Height(*_objects.back());
  tween::Sequence seq(*this);
  for (int i = 0; i < static_cast<int>(_objects.size()); ++i) {
    tween::Tween move;
    switch (i) {
      case 0: move = tween::MoveX(*this, _objects[i], _width / 2 + H / 2, ExitSeconds); break;
      case 1: move = tween::MoveX(*this, _objects[i], -_width / 2 - H / 2, ExitSeconds); break;
      case 2: move = tween::MoveY(*this, _objects[i], _height / 2 + H / 2, ExitSeconds); break;
      default: move = tween::MoveY(*this, _objects[i], -_height / 2 - H / 2, ExitSeconds); break;
    }
    // The first move is appended and the others join it, so all leave together, unlike the entry,
    // where they come one by one.
    if (i == 0)
      seq.Append(move);
    else
      seq.Join(move);
  }
  // SetGame destroys these pictures when it starts a level, so it must wait until they have moved
  // out.
  seq.AppendCallback(&EyeDirection::SetGame);
}

void EyeDirection::EndGame() { Leave(); }

}  // namespace Zentaly::Games::Questions
