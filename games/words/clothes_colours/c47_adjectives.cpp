/*
 * Runs the game as a chain of callbacks, one turn per pair. fetchData asks for the pair, OnLoaded
 * checks it, createObjects drops it in, and addobjlisteners opens it for taps once the drop has
 * ended. The right tap schedules exitobjects, which lifts the pictures out and leads through
 * NextLevel back to fetchData. A pair that fails goes straight to NextLevel, so the level number
 * moves on while played_ does not. At the end played_ decides between the victory and simply
 * leaving.
 */
#include "games/words/clothes_colours/c47_adjectives.h"

#include "core/audio/audio_handler.h"
#include "core/game_host/game_loader.h"
#include "core/touch/drag_drop_handler.h"
#include "core/tutorial/shuffle_handler.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tweens.h"
#include "games/words/common/adjective_pieces.h"

namespace Zentaly::Games::Words {

using MainApp::GamePlay::GameLoader;
namespace tween = engine::tween;

namespace {

AudioHandler* Audio() { return AudioHandler::Instance(); }

}  // namespace

const std::vector<std::vector<std::string>>& C47Adjectives::Pairs() {
  static const std::vector<std::vector<std::string>> pairs = {
      {"clothes_dress_1_pink_#_wear", "clothes_dress_2_blue_#_wear"},
      {"clothes_pants_1_blue_#_wear", "clothes_pants_2_green_#_wear"},
      {"clothes_shirt_1_red_#_wear", "clothes_shirt_2_#_#_wear"},
      {"clothes_skirt_1_green_#_wear", "clothes_skirt_2_orange_#_wear"},
      {"clothes_socks_1_#_#_wear", "clothes_socks_2_pink_#_wear"}};
  return pairs;
}

bool C47Adjectives::Touchable(const engine::Object& o) const { return Words::Touchable(o); }

void C47Adjectives::Start() {
  repeatedImageSets = Pairs();
  // Sized in advance because OnLoaded stores each pair by its index.
  localGameImageSets.assign(repeatedImageSets.size(), {});
  // A pair that does not load is a level that did not arrive.
  CommonData::DataProvider::GetInstance().onLoadFailed = BindFn([this](const std::string& error) {
    engine::log::Error("Clothes colours: " + error);
    // An empty delivery fails the size check in OnLoaded, so a failed load skips the level in the
    // same way as a short one.
    OnLoaded({});
  });
  fetchData();
}

void C47Adjectives::Leave() {
  if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
}

void C47Adjectives::fetchData() {
  if (mainlevelNum > Levels - 1) {
    mainlevelNum = 0;
    // The provider is shared, so this game's handler is taken off once no more pairs will be
    // requested.
    CommonData::DataProvider::GetInstance().onLoadFailed = nullptr;
    // With no level shown there is nothing to celebrate, so the game leaves without sound or
    // confetti.
    if (played_ == 0) {
      engine::log::Error("Clothes colours: no pair arrived");
      Leave();
      return;
    }
    if (AudioHandler* audio = Audio()) audio->PlayRandomCompletionSound();
    if (GameLoader* host = GameLoader::Instance()) host->PlayVictoryConfetti();
    Invoke("EndGame", EndDelay, [this] { Leave(); });
    return;
  }
  std::vector<std::string> names = repeatedImageSets[SpritesLoop];
  CommonData::DataProvider::GetInstance().GetImagesByName(names, noOfObj, 1, Bind(&C47Adjectives::OnLoaded), "");
}

void C47Adjectives::OnLoaded(CommonData::SpriteSets sets) {
  // A short delivery repeats a picture; a level needs both of its pair.
  std::vector<std::shared_ptr<engine::Sprite>> level;
  // Null pictures are dropped too. Comparing with the first picture is enough for a pair: a
  // delivery of the same picture twice leaves one, which is below noOfObj.
  if (!sets.empty())
    for (auto& s : sets[0])
      if (s && (level.empty() || level[0]->name != s->name)) level.push_back(s);
  if (static_cast<int>(level.size()) < noOfObj) {
    engine::log::Error("Clothes colours: a pair did not arrive whole");
    NextLevel();
    return;
  }
  localGameImageSets[SpritesLoop] = level;
  SetGame();
}

void C47Adjectives::NextLevel() {
  // Both counters move together, also for a skipped pair, so the level number keeps matching the
  // index in Pairs().
  ++SpritesLoop;
  ++mainlevelNum;
  fetchData();
}

void C47Adjectives::SetGame() {
  ++played_;
  createObjects();
}

void C47Adjectives::createObjects() {
  Objects.clear();
  for (int i = 0; i < noOfObj; ++i) {
    engine::Object& o = engine::NewObject(i == 0 ? "Obj1" : "Obj2", objectsPos.Get());
    o.AddComponent<engine::SpriteRenderer>().SetSortingLayerName("Foreground");
    o.SetActive(true);
    Objects.emplace_back(&o);
  }
  // The drops are appended, so they run one after the other: two of 0.5 seconds make 1 second.
  // addObjects, called last, sets the sprites and the height of 12 from which they fall.
  auto seq = tween::Sequence(*this);
  const engine::Handle<engine::Object> markers[] = {item1, item2};
  for (int i = 0; i < noOfObj; ++i)
    seq.Append(tween::MoveY(*this, Objects[i], markers[i] ? markers[i]->transform().position().y : 0, DropSeconds));
  // Touch handlers are added only after the drop, so a falling picture cannot be answered.
  seq.OnComplete(&C47Adjectives::addobjlisteners);
  addObjects();
}

void C47Adjectives::addObjects() {
  // This is a copy. The later shuffle reorders it for the draw, while the pictures on screen keep
  // their places.
  SelectedSprites = localGameImageSets[SpritesLoop];
  const engine::Handle<engine::Object> markers[] = {item1, item2};
  for (int i = 0; i < noOfObj; ++i) {
    engine::Object* o = Objects[i].Get();
    o->GetComponent<engine::SpriteRenderer>()->sprite = SelectedSprites[i];
    o->transform().SetLocalScale({ObjectScale, ObjectScale, ObjectScale});
    o->transform().SetLocalPosition({markers[i] ? markers[i]->transform().position().x : 0, StartY, 0});
    if (!o->GetComponent<engine::BoxCollider2D>()) o->AddComponent<engine::BoxCollider2D>().size = {2.5f, 3.0f};
    if (!o->GetComponent<engine::Rigidbody2D>()) {
      // Kinematic, so that gravity does not pull on a picture the tweens are moving.
      o->AddComponent<engine::Rigidbody2D>().bodyType = engine::RigidbodyType2D::Kinematic;
    }
  }
}

void C47Adjectives::addobjlisteners() {
  // The question is set before asking_ turns true, so whoever sees asking() also sees the matching
  // colour and text.
  setQuestionDynamic();
  for (auto& o : Objects) {
    if (!o) continue;
    auto* touch = o->GetComponent<DragDropHandler>();
    if (!touch) {
      touch = &o->AddComponent<DragDropHandler>();
      touch->OnClick.Add(*this, &C47Adjectives::onClickAction);
      // A held press neither moves the picture nor answers.
      touch->OnDrag.Add(*this, std::function<void(engine::Object&, engine::Vec3)>([](engine::Object&, engine::Vec3) {}));
    }
  }
  asking_ = true;
}

void C47Adjectives::setQuestionDynamic() {
  ShuffleHandler::Shuffle(SelectedSprites);
  // The draw gives 0 or 1, so 1 - pick is the other picture. If the shirt without a colour is
  // drawn, the red one is asked for. This needs at least one coloured picture in each pair.
  int pick = engine::Random::Range(0, noOfObj);
  // A picture without a colour cannot be asked for by colour: ask for the coloured one.
  if (PictureField(SelectedSprites[pick]->name, 3) == "#") pick = 1 - pick;
  const std::string& name = SelectedSprites[pick]->name;
  SelectedQuestion = PictureField(name, 3);
  // Fields are counted from 0: "clothes_shirt_1_red_#_wear" has shirt in field 1 and red in field
  // 3, giving "Select red shirt".
  if (question) question->text = "Select " + SelectedQuestion + " " + PictureField(name, 1);
}

void C47Adjectives::onClickAction(engine::Object& obj) {
  auto* collider = obj.GetComponent<engine::Collider2D>();
  if (!collider || !collider->enabled()) return;
  // Switched off before the answer is judged, so a picture counts once. A second tap on the right
  // one cannot schedule another exit, and a wrong one stays out for the rest of the level.
  collider->SetEnabled(false);
  const std::string colour = PictureField(SpriteName(obj), 3);
  if (colour == SelectedQuestion) {
    if (AudioHandler* audio = Audio()) audio->PlayObjSound(colour);
    spawnStar.Instantiate(obj.transform().position());
    tween::PunchScale(*this, engine::Handle<engine::Object>(&obj), {0.2f, 0.2f, 0.2f}, 0.5f, 2, 1);
    asking_ = false;
    // The wait of 2 seconds leaves time for the colour word, the star and the punch before the
    // pictures go.
    Invoke("exitobjects", ExitDelay, &C47Adjectives::exitobjects);
    return;
  }
  if (AudioHandler* audio = Audio()) audio->PlayRandomWrongSound();
  if (auto* r = obj.GetComponent<engine::SpriteRenderer>()) r->color = {0.3f, 0.3f, 0.3f, 0.7f};
}

void C47Adjectives::exitobjects() {
  if (question) question->text.clear();
  auto seq = tween::Sequence(*this);
  for (auto& o : Objects) seq.Append(tween::MoveY(*this, o, StartY, DropSeconds));
  // The pictures are destroyed only after both have risen, and the list is emptied before
  // NextLevel starts the following pair.
  seq.OnComplete([this] {
    for (auto& o : Objects)
      if (o) engine::Destroy(o.Get());
    Objects.clear();
    NextLevel();
  });
}

}  // namespace Zentaly::Games::Words
