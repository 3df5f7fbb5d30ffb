/*
 * Runs the colour scenes: a shared base loads the levels, picks the question and ends the game,
 * while the scene classes supply the picture table, places, sounds, hint and way of answering.
 * Start collects the items and starts a chain in which LoadNext asks for one kind and OnLoaded
 * keeps or drops it, until Loaded opens the first level. A level then runs from InitializeGame
 * through the move-in and SetText to a right answer, which raises levelCount and schedules either
 * the next level or the end. Items, places and sprites are matched by index, and the answer is
 * recognised by its sprite name.
 */
#include "games/words/colour_scenes/game_script.h"

#include <algorithm>
#include <numeric>
#include <set>

#include "core/audio/audio_handler.h"
#include "core/game_host/game_loader.h"
#include "core/touch/drag_drop_handler.h"
#include "core/tutorial/shuffle_handler.h"
#include "core/words/load_adjectives_images.h"
#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tweens.h"
#include "games/words/common/adjective_pieces.h"

namespace Zentaly::Games::Words {

using MainApp::GamePlay::GameLoader;
namespace tween = engine::tween;

namespace {

AudioHandler* Audio() { return AudioHandler::Instance(); }

// The orthographic size is half the view's height, so times the aspect it gives half the width.
// Without a camera the huge value makes FitX leave places as they are.
float HalfViewWidth() {
  engine::Camera* cam = engine::Camera::main();
  return cam ? cam->orthographicSize * cam->aspect() : 1e9f;
}

}  // namespace

// --- shared ------------------------------------------------------------------------------

std::string ColourSceneGame::question() const {
  engine::TextMesh* label = Label();
  return label ? label->text : std::string();
}

void ColourSceneGame::Start() {
  levelCount = 0;
  if (engine::Object* hand = TutorialHand.Get()) {
    hand->transform().SetLocalScale({HandScale, HandScale, HandScale});
    // The hand's picture sits two levels down. It starts transparent, and the hint gives it its
    // colour.
    if (auto* r = RendererOf(hand->GetChild(0) ? hand->GetChild(0)->GetChild(0) : nullptr)) {
      r->color = {1, 1, 1, 0};
      r->SetSortingOrder(100);
    }
  }
  if (Items)
    for (engine::Object* item : Items->children()) {
      // The order of the children fixes the index by which an item later gets its place and
      // sprite.
      AllItems.emplace_back(item);
      BindItem(*item);
    }
  // Shuffles the order of the kinds in the table itself. Levels are then taken from the front,
  // which gives a different kind for each row used.
  ShuffleHandler::Shuffle(Table());
  auto& provider = CommonData::DataProvider::GetInstance();
  // A batch that does not load counts as a level that did not arrive.
  provider.onLoadFailed = BindFn([this](const std::string& error) {
    engine::log::Error("Colour scene: " + error);
    // An empty result still moves the chain on to the next kind, so a failed load does not stall
    // the game.
    OnLoaded({});
  });
  LoadNext();
}

// At most gameLevels kinds are asked for, one after another, and a dropped kind is not replaced.
// If one of five arrives short the game has four levels, which is why its end is decided by
// levels() and not by gameLevels.
void ColourSceneGame::LoadNext() {
  auto& table = Table();
  if (spritesLoop >= gameLevels || spritesLoop >= static_cast<int>(table.size())) {
    Loaded();
    return;
  }
  ShuffleHandler::Shuffle(table[spritesLoop]);
  std::vector<std::string> names = table[spritesLoop];
  CommonData::DataProvider::GetInstance().GetImagesByName(names, static_cast<int>(names.size()), 1,
                                                          Bind(&ColourSceneGame::OnLoaded), Path());
}

void ColourSceneGame::OnLoaded(CommonData::SpriteSets sets) {
  // A level needs three different colours: a kind that arrives short, or with repeats, is left out.
  std::vector<std::shared_ptr<engine::Sprite>> level;
  std::set<std::string> colours;
  if (!sets.empty())
    for (auto& s : sets[0])
      if (s && colours.insert(PictureField(s->name, 3)).second) level.push_back(s);
  if (static_cast<int>(level.size()) >= ItemCount)
    localGameImageSets.push_back(std::move(level));
  else
    engine::log::Error("Colour scene: a kind with fewer than three colours is left out");
  // Counts kinds asked for, kept or not. Without this step after a dropped kind, LoadNext would
  // ask for the same one again.
  ++spritesLoop;
  LoadNext();
}

void ColourSceneGame::Loaded() {
  // The provider is shared, and this handler belongs to this game's loading, which is over.
  CommonData::DataProvider::GetInstance().onLoadFailed = nullptr;
  if (localGameImageSets.empty()) {
    engine::log::Error("Colour scene: no pictures");
    Leave();
    return;
  }
  // Without a delay the first level starts straight from the last load's callback.
  if (FirstDelay() > 0)
    Invoke("InitializeGame", FirstDelay(), [this] { InitializeGame(); });
  else
    InitializeGame();
}

void ColourSceneGame::Leave() {
  if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
}

void ColourSceneGame::SetColliders(bool on) {
  for (auto& item : AllItems) SetCollider(item.Get(), on);
}

bool ColourSceneGame::Touchable(const engine::Object& item) const { return Words::Touchable(item); }

bool ColourSceneGame::HandShown() const { return TutorialHand && TutorialHand->activeInHierarchy(); }

// Needs levelCount below levels(). A level may hold more pictures than there are items; those
// beyond the last item are not shown.
void ColourSceneGame::SetSprites() {
  const auto& level = localGameImageSets[levelCount];
  for (int i = 0; i < static_cast<int>(AllItems.size()) && i < static_cast<int>(level.size()); ++i)
    if (auto* r = RendererOf(AllItems[i].Get())) r->sprite = level[i];
}

// Half the width of the widest item as it is drawn now. Both MoveIn methods therefore set the
// sprites before they ask for places.
float ColourSceneGame::ItemHalfWidth() const {
  float half = 0;
  for (auto& item : AllItems)
    if (auto* r = RendererOf(item.Get())) half = std::max(half, r->bounds().size.x / 2);
  return half;
}

// Keeps the sign of x and limits its distance from the centre. With half a view of 7.2, the margin
// of 0.3 and a half width of 1.5, room is 5.4: a place at -7 moves to -5.4, and one at 5 stays.
float ColourSceneGame::FitX(float x, float halfWidth) const {
  const float room = HalfViewWidth() - Margin - halfWidth;
  return std::abs(x) > room ? (x < 0 ? -room : room) : x;
}

// Picks the answer among the first ItemCount pictures, the ones SetSprites puts on the items; a
// later picture of the level could be asked for without being on screen. Field 1 of the name is
// the object and field 3 the colour.
void ColourSceneGame::SetText() {
  const auto& level = localGameImageSets[levelCount];
  std::vector<int> order(ItemCount);
  std::iota(order.begin(), order.end(), 0);
  ShuffleHandler::Shuffle(order);
  correctAns = level[order[0]]->name;
  colorName = PictureField(correctAns, 3);
  objName = PictureField(correctAns, 1);
  // QuestionLine reads colorName and objName, so both are set before this.
  if (engine::TextMesh* label = Label()) label->text = QuestionLine();
  // The routine takes its strings by value, so they stay its own across its waits.
  StartRoutine(PlaySound(colorName, correctAns));
  if (levelCount == 0) StartHint();
}

// Compares with the sprites on the items now, so it holds once the level's sprites are set. Null
// means that no hint starts.
engine::Object* ColourSceneGame::AnswerItem() const {
  for (auto& item : AllItems)
    if (item && SpriteName(*item) == correctAns) return item.Get();
  return nullptr;
}

// Does nothing when no hint is running, as on right answers after the first level. The flag is
// lowered before the tween is killed, because Blink and Tutorial check it before they start
// another round.
void ColourSceneGame::KillHint() {
  if (!hintStarted_) return;
  hintStarted_ = false;
  handTween.Kill();
  if (TutorialHand) TutorialHand->SetActive(false);
}

void ColourSceneGame::InvokeEndGame() {
  if (AudioHandler* audio = Audio()) audio->PlayRandomCompletionSound();
  if (GameLoader* host = GameLoader::Instance()) host->PlayVictoryConfetti();
  // Leaves the confetti and the sound four seconds before the game closes.
  Invoke("endGame", EndDelay, &ColourSceneGame::endGame);
}

void ColourSceneGame::endGame() { Leave(); }

// --- playground ----------------------------------------------------------------------------

std::vector<std::vector<std::string>>& GameScript::Table() const {
  return LoadAdjectivesImages::GetInstance().playGroundImgs;
}

// Finds the label by child position, so the order of the scene's children matters: second child,
// then its first.
engine::TextMesh* GameScript::Label() const {
  engine::Object* holder = object().GetChild(1);
  engine::Object* label = holder ? holder->GetChild(0) : nullptr;
  return label ? label->GetComponent<engine::TextMesh>() : nullptr;
}

// Place is virtual, so the home scene gets its own coordinates through this same method.
float GameScript::Xs(int i) const { return FitX(Place(i).x, ItemHalfWidth()); }

void GameScript::BindItem(engine::Object& item) {
  auto* touch = item.GetComponent<DragDropHandler>();
  if (!touch) return;
  touch->OnClick.Add(*this, &GameScript::CheckClick);
  // A held press neither moves the item nor answers.
  touch->OnDrag.Add(*this, std::function<void(engine::Object&, engine::Vec3)>([](engine::Object&, engine::Vec3) {}));
}

void GameScript::InitializeGame() {
  SetColliders(true);
  Invoke("SetText", TextDelay, [this] { SetText(); });
  MoveIn();
}

// Puts each item at its entry point and slides it to its place in one second. In the playground
// the second item goes from (-2, -10) up to (-2, -3) in a wide view.
void GameScript::MoveIn() {
  SetSprites();
  for (int i = 0; i < static_cast<int>(AllItems.size()); ++i) {
    engine::Object* item = AllItems[i].Get();
    if (!item) continue;
    item->transform().SetPosition(EnterFrom(i));
    tween::Move(*this, AllItems[i], {Xs(i), Place(i).y, 0}, MoveSeconds);
  }
}

void GameScript::MoveOut() {
  // The question goes as the items leave, and stays empty until SetText runs for the next level.
  if (engine::TextMesh* label = Label()) label->text.clear();
  for (int i = 0; i < static_cast<int>(AllItems.size()); ++i) tween::Move(*this, AllItems[i], ExitTo(i), MoveSeconds);
}

std::string GameScript::QuestionLine() const { return "Find the " + colorName + " " + objName; }

// The waits leave room for the clip before: the colour comes 1.075 s after the start and the
// object at 2.075 s. The audio handler is looked up again after each wait and not held across it.
engine::Routine GameScript::PlaySound(std::string colour, std::string name) {
  if (AudioHandler* audio = Audio()) audio->PlaySound("Instructions/find the_Nubo");
  co_await engine::Wait(1.075f);
  if (AudioHandler* audio = Audio()) audio->PlayObjSound(colour);
  co_await engine::Wait(1.0f);
  if (AudioHandler* audio = Audio()) audio->PlayObjSoundFromImageName(name);
}

void GameScript::StartHint() {
  engine::Object* answer = AnswerItem();
  engine::Object* hand = TutorialHand.Get();
  if (!answer || !hand) return;
  // The hand takes the answer's position as it is at this moment and does not follow the item
  // afterwards.
  hand->transform().SetPosition(answer->transform().position());
  if (auto* r = RendererOf(hand->GetChild(0) ? hand->GetChild(0)->GetChild(0) : nullptr)) r->color = engine::Color::White();
  hand->SetActive(true);
  // Must be set before Blink, which returns at once while it is false.
  hintStarted_ = true;
  Blink();
}

// Each fade starts the next when it completes, until KillHint lowers the flag. IsAlpha is false at
// first, so the visible hand fades out for 0.25 s and then in for 0.25 s, a cycle of half a
// second.
void GameScript::Blink() {
  engine::Object* hand = TutorialHand.Get();
  engine::Object* sprite = hand && hand->GetChild(0) ? hand->GetChild(0)->GetChild(0) : nullptr;
  if (!sprite || !hintStarted_) return;
  handTween = tween::Fade(*this, RendererHandle(sprite), IsAlpha ? 1.0f : 0.0f, BlinkSeconds)
                  .OnComplete(&GameScript::Blink);
  IsAlpha = !IsAlpha;
}

void GameScript::CheckClick(engine::Object& item) {
  if (!Touchable(item)) return;
  auto handle = engine::Handle<engine::Object>(&item);
  if (SpriteName(item) == correctAns) {
    KillHint();
    // Touch goes off at once, so a second tap cannot raise levelCount again for the same level.
    SetColliders(false);
    if (PlayerAnim) PlayerAnim->Play(RightState());
    tween::PunchScale(*this, handle, {0.2f, 0.2f, 0.2f}, 0.5f, 2, 1);
    spawnStar.Instantiate(item.transform().position());
    if (AudioHandler* audio = Audio()) audio->PlayObjSound(PictureField(SpriteName(item), 3));
    // Raised before AfterRight, which compares it with levels(). With five levels the fifth right
    // answer makes it 5, and 5 < 5 fails, so the game ends.
    ++levelCount;
    AfterRight();
    return;
  }
  // Touch stays off for the 0.75 s of the shake, so another tap cannot start a second shake on top
  // of it.
  SetColliders(false);
  tween::PunchPosition(*this, handle, {0.2f, 0, 0}, 0.75f, 10, 1);
  if (auto* r = RendererOf(&item)) r->color.a = 0.5f;
  if (PlayerAnim) PlayerAnim->Play(WrongState());
  if (AudioHandler* audio = Audio()) audio->PlayRandomWrongSound();
  // Every item takes touches again, the dimmed one too: it is judged wrong again.
  Invoke("InvokeColliderChange", 0.75f, [this] { SetColliders(true); });
}

// Timed from the right answer: the items leave from 1 s to 2 s, turn white again out of sight, and
// the next level starts at 3 s. After the last level the end sequence starts at 2 s instead.
void GameScript::AfterRight() {
  Invoke("MoveOut", 1.0f, [this] { MoveOut(); });
  Invoke("BackToNormalColor", 2.0f, [this] {
    for (auto& item : AllItems) tween::Color(*this, RendererHandle(item.Get()), engine::Color::White(), 0.1f);
  });
  if (levelCount < levels())
    Invoke("InitializeGame", 3.0f, [this] { InitializeGame(); });
  else
    Invoke("InvokeEndGame", 2.0f, [this] { InvokeEndGame(); });
}

// --- home ----------------------------------------------------------------------------------

std::vector<std::vector<std::string>>& HomeScript::Table() const { return LoadAdjectivesImages::GetInstance().home; }

void HomeScript::InitializeGame() {
  SetColliders(true);
  // Clears the dimming left by wrong taps; this scene does it here, as its AfterRight has no step
  // for it.
  for (auto& item : AllItems) tween::Color(*this, RendererHandle(item.Get()), engine::Color::White(), 0.1f);
  MoveIn();
  Invoke("SetText", TextDelay, [this] { SetText(); });
}

void HomeScript::AfterRight() {
  Invoke("MoveOut", 1.0f, [this] { MoveOut(); });
  // The next level starts at 2 s, just as the one-second exit begun at 1 s is due to end.
  if (levelCount < levels())
    Invoke("InitializeGame", 2.0f, [this] { InitializeGame(); });
  else
    Invoke("InvokeEndGame", 2.0f, [this] { InvokeEndGame(); });
}

// --- school --------------------------------------------------------------------------------

std::vector<std::vector<std::string>>& SchoolGameScript::Table() const {
  return LoadAdjectivesImages::GetInstance().schoolObjImgs;
}

engine::Object* SchoolGameScript::box() const { return object().GetChild(1); }

// Here the label's holder is the sixth child, as the second one is the box.
engine::TextMesh* SchoolGameScript::Label() const {
  engine::Object* holder = object().GetChild(5);
  engine::Object* label = holder ? holder->GetChild(0) : nullptr;
  return label ? label->GetComponent<engine::TextMesh>() : nullptr;
}

float SchoolGameScript::Xs(int i) const { return FitX(Place(i).x, ItemHalfWidth()); }

void SchoolGameScript::Start() {
  // The box keeps its distance from the left edge of a narrower view.
  if (engine::Object* b = box()) {
    auto* r = RendererOf(b);
    const engine::Vec3 at = b->transform().position();
    // Only x changes. The box's own half width is used, so its whole picture stays inside the
    // edge.
    b->transform().SetPosition({FitX(at.x, r ? r->bounds().size.x / 2 : 0), at.y, at.z});
  }
  ColourSceneGame::Start();
  // AllItems is filled by the base Start, so the template sizes can be read only after it. They
  // share its index.
  for (auto& item : AllItems) scales_.push_back(item->transform().localScale());
}

void SchoolGameScript::BindItem(engine::Object& item) {
  auto* touch = item.GetComponent<DragDropHandler>();
  if (!touch) return;
  // Dragging moves the item; the answer is judged when the drag is completed.
  touch->OnDrag.Add(*this, &SchoolGameScript::CheckDrag);
  touch->OnCompleteDrag.Add(*this, &SchoolGameScript::CheckAns);
}

void SchoolGameScript::InitializeGame() {
  MoveIn();
  Invoke("SetText", TextDelay, [this] { SetText(); });
}

void SchoolGameScript::MoveIn() {
  // Also brings back items that a wrong drop took out of the last level.
  SetColliders(true);
  SetSprites();
  // One empty slot per item, so CheckDrag can index this list with an item's position in AllItems.
  moves_.assign(AllItems.size(), {});
  for (int i = 0; i < static_cast<int>(AllItems.size()); ++i) {
    engine::Object* item = AllItems[i].Get();
    if (!item) continue;
    if (auto* r = RendererOf(item)) {
      // Undoes the lower order given to the last right item, and the line below undoes the dimming
      // of wrong ones.
      r->SetSortingOrder(10);
      r->color = engine::Color::White();
    }
    // Back to its template size after the last right drop shrank it away.
    item->transform().SetLocalScale(scales_[i]);
    // No entry point is set: the items start from wherever they are, which after a level is x =
    // 22, where MoveOut sent them. The tween is kept so that a drag can stop it.
    moves_[i] = tween::Move(*this, AllItems[i], {Xs(i), Place(i).y, 0}, MoveSeconds);
  }
}

void SchoolGameScript::MoveOut() {
  if (engine::TextMesh* label = Label()) label->text.clear();
  for (auto& item : AllItems) tween::Move(*this, item, {22, 0, 0}, MoveSeconds);
}

std::string SchoolGameScript::QuestionLine() const { return "Drag the " + colorName + " " + objName + " in the box"; }

engine::Routine SchoolGameScript::PlaySound(std::string colour, std::string name) {
  if (AudioHandler* audio = Audio()) audio->PlaySound("Instructions/drag the _____ in the box_part1_Nubo");
  co_await engine::Wait(0.549f);
  if (AudioHandler* audio = Audio()) audio->PlayObjSound(colour);
  co_await engine::Wait(1.0f);
  if (AudioHandler* audio = Audio()) audio->PlayObjSoundFromImageName(name);
  // The second part of the instruction waits for the object's name to finish. It starts 2.749 s
  // after the first part, or 3.482 s for the chalkboard eraser, which gets a longer wait.
  co_await engine::Wait(PictureField(name, 1) == "chalkboard-eraser" ? 1.933f : 1.2f);
  if (AudioHandler* audio = Audio()) audio->PlaySound("Instructions/drag the _____ in the box_part2_Nubo");
}

void SchoolGameScript::StartHint() {
  engine::Object* answer = AnswerItem();
  engine::Object* b = box();
  if (!answer || !b || !TutorialHand) return;
  // Both ends are stored once, so the hand keeps showing the same path even if the child moves the
  // item meanwhile.
  Tutorial_startPoint = answer->transform().position();
  Tutorial_endPoint = b->transform().position();
  hintStarted_ = true;
  Tutorial();
}

// Shows the drag by gliding the hand from the item to the box in one second. On completion it runs
// again from the start point, until KillHint lowers the flag.
void SchoolGameScript::Tutorial() {
  engine::Object* hand = TutorialHand.Get();
  if (!hand || !hintStarted_) return;
  hand->transform().SetPosition(Tutorial_startPoint);
  hand->SetActive(true);
  if (auto* r = RendererOf(hand->GetChild(0) ? hand->GetChild(0)->GetChild(0) : nullptr)) r->color = engine::Color::White();
  handTween = tween::Move(*this, TutorialHand, Tutorial_endPoint, MoveSeconds).OnComplete(&SchoolGameScript::Tutorial);
}

void SchoolGameScript::CheckDrag(engine::Object& item, engine::Vec3 point) {
  // A drag ends the item's move-in, so the item stays under the finger.
  for (size_t i = 0; i < AllItems.size(); ++i)
    if (AllItems[i].Get() == &item && moves_[i]) moves_[i].Kill();
  // Only x and y follow the finger; the item keeps its depth.
  item.transform().SetPosition({point.x, point.y, item.transform().position().z});
}

// There are three outcomes. The right item touching the box ends the level. A wrong item touching
// it is dimmed, loses its collider and goes back to `start`. An item dropped elsewhere, even the
// right one, also counts as wrong and goes back, but can be dragged again.
void SchoolGameScript::CheckAns(engine::Object& item, engine::Vec3 start) {
  auto* mine = item.GetComponent<engine::Collider2D>();
  auto* theirs = box() ? box()->GetComponent<engine::Collider2D>() : nullptr;
  // An item whose touch is off is not judged, so a level cannot be answered twice.
  if (!mine || !mine->enabled()) return;
  auto handle = engine::Handle<engine::Object>(&item);
  // The colliders need only touch; the item's centre does not have to be inside the box.
  const bool touching = theirs && mine->IsTouching(*theirs);
  if (touching && SpriteName(item) == correctAns) {
    KillHint();
    SetColliders(false);
    if (PlayerAnim) PlayerAnim->Play("Bird_Right_01");
    spawnStar.Instantiate(item.transform().position());
    // Drawn below the other items, which have order 10, while it sinks into the box.
    if (auto* r = RendererOf(&item)) r->SetSortingOrder(2);
    if (AudioHandler* audio = Audio()) audio->PlayObjSound(PictureField(SpriteName(item), 3));
    tween::Move(*this, handle, box()->transform().position(), 1.0f);  // the box stands at (-5, -2) in a wide view
    // Shrinks to nothing in the same second as the move, so both are due to end when MoveOut
    // starts.
    tween::Scale(*this, handle, 0.0f, 1.0f);
    Invoke("MoveOut", 1.0f, [this] { MoveOut(); });
    ++levelCount;
    if (levelCount < levels())
      Invoke("InitializeGame", 2.0f, [this] { InitializeGame(); });
    else
      Invoke("InvokeEndGame", 2.0f, [this] { InvokeEndGame(); });
    return;
  }
  if (PlayerAnim) PlayerAnim->Play("Bird_Wrong_01");
  if (touching) {
    // A wrong item dropped on the box is out for the rest of the level.
    mine->SetEnabled(false);
    tween::Fade(*this, RendererHandle(&item), DimAlpha, BackSeconds);
  }
  tween::Move(*this, handle, start, BackSeconds);
  if (AudioHandler* audio = Audio()) audio->PlayRandomWrongSound();
}

}  // namespace Zentaly::Games::Words
