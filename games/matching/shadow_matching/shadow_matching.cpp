/*
 * Runs a game of three levels in which pictures are dragged onto their shadows. Start turns the
 * game's name into a category and requests pictures; their arrival calls SetGame, which rebuilds
 * the pieces for each level. Tweens then bring in the panel, the pictures and the shadows, each
 * completion starting the next stage, and dragging is enabled last. onDragComplete settles each
 * drop, and the last right answer leads through exitshadows back to SetGame. mainlevelNum counts
 * the levels begun, anscount the shadows filled in the current level, and objnum is the piece
 * index that the making and placing methods share.
 */
#include "games/matching/shadow_matching/shadow_matching.h"

#include <algorithm>

#include "core/audio/audio_handler.h"
#include "core/game_host/game_loader.h"
#include "core/touch/drag_drop_handler.h"
#include "core/tutorial/shuffle_handler.h"
#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace Zentaly::Games::Matching {

using MainApp::GamePlay::GameLoader;
namespace tween = engine::tween;

namespace {
// The order matters: the index found here also picks the category in catarray and the entries of
// bgname and panelname, so all four lists must stay in step.
const std::array<const char*, 3> kGameNames = {"ShadowMatching_Birds", "ShadowMatching_DomesticAnimals",
                                               "ShadowMatching_Fruits"};
engine::SpriteRenderer* Renderer(const engine::Handle<engine::Object>& obj) {
  return obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
}
// Gives an empty name when the object, its renderer or its sprite is absent, so callers need no
// null checks before comparing.
std::string SpriteName(const engine::Handle<engine::Object>& obj) {
  auto* r = Renderer(obj);
  return r && r->sprite ? r->sprite->name : std::string();
}
}  // namespace

// The visible hand sits two levels down, as child 0 of child 0. The result is null if either level
// is absent.
engine::Object* ShadowMatching::HandSprite() const {
  engine::Object* hand = TutorialHand.Get();
  if (!hand || hand->childCount() == 0 || hand->GetChild(0)->childCount() == 0) return nullptr;
  return hand->GetChild(0)->GetChild(0);
}

// The width includes the object's scale, so sprite and scale must be set before this is called.
// Without a renderer it is 0.
float ShadowMatching::RenderedWidth(const engine::Handle<engine::Object>& obj) const {
  auto* r = Renderer(obj);
  return r ? r->bounds().size.x : 0.0f;
}

void ShadowMatching::Start() {
  mainCamera = engine::Camera::main();
  if (auto* cam = mainCamera.Get()) {
    height = cam->viewHeight();
    width = cam->viewWidth();
  }
  if (GameLoader* host = GameLoader::Instance()) gametype = host->GameName();
  if (TutorialHand) TutorialHand->transform().SetLocalScale({HandScale, HandScale, HandScale});
  if (engine::Object* sprite = HandSprite())
    if (auto* r = sprite->GetComponent<engine::SpriteRenderer>()) {
      // The hand starts fully transparent and stays so until Tutorial makes it opaque.
      r->color = {1, 1, 1, 0};
      r->SetSortingOrder(100);
    }
  catarray = {"birds", "domestic", "fruits"};
  auto row = std::find(kGameNames.begin(), kGameNames.end(), gametype);
  if (row == kGameNames.end()) {
    engine::log::Warning("Shadow matching: unknown game " + gametype);
    return;
  }
  gameIndex_ = static_cast<int>(row - kGameNames.begin());
  auto& provider = CommonData::DataProvider::GetInstance();
  // Pictures that never come would leave the child at an empty stage; the game is left.
  provider.onLoadFailed = BindFn([](const std::string& error) {
    engine::log::Error("Shadow matching without pictures: " + error);
    if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
  });
  provider.GetImageByCategory(noOfObj, 5, Bind(&ShadowMatching::OnComplete), catarray[gameIndex_], "", false,
                              false);
}

void ShadowMatching::OnComplete(CommonData::SpriteSets sets) {
  engine::log::Info("Got Images!");
  gameImageSets = std::move(sets);
  // Empty sets go before the count is used, so a level is never given a set without pictures and
  // the modulo in createObjects never divides by zero.
  std::erase_if(gameImageSets, [](const auto& s) { return s.empty(); });
  if (gameImageSets.empty()) {
    engine::log::Error("Shadow matching: no pictures delivered");
    return;
  }
  SetGame();
}

void ShadowMatching::SetGame() {
  engine::log::Info("in SetGame");
  // The counter holds levels already begun: 0, 1 and 2 start another one, 3 means the last is
  // finished.
  if (mainlevelNum > 2) {
    engine::log::Info("BACK TO GAME SELECTION");
    mainlevelNum = 0;
    if (auto* audio = AudioHandler::Instance()) audio->PlayRandomCompletionSound();
    if (GameLoader* host = GameLoader::Instance()) host->PlayVictoryConfetti();
    Invoke("EndGame", 5.0f, &ShadowMatching::EndGame);
    return;
  }
  engine::log::Info("NECXT LEVEL");
  ++mainlevelNum;
  RemoveAll_();
  createObjects();
  // This runs on a timer beside the tween chain. The panel takes 1.5 s and three pictures and
  // three shadows 0.9 s each, 3.3 s in all, so the instruction starts shortly before the pictures
  // can be dragged.
  Invoke("PlayInstruction", 3.0f, &ShadowMatching::PlayInstruction);
}

// The objects are destroyed before the lists are cleared, since these handles are the way to reach
// them. answered_ refers to the same shadows and must be emptied with them.
void ShadowMatching::RemoveAll_() {
  for (auto& o : Objects) engine::Destroy(o.Get());
  for (auto& s : Shadows) engine::Destroy(s.Get());
  Objects.clear();
  Shadows.clear();
  answered_.clear();
}

void ShadowMatching::createObjects() {
  Objects.clear();
  Shadows.clear();
  // A short delivery is reused rather than read past its end.
  allObjectSprite = gameImageSets[mainlevelNum % gameImageSets.size()];
  if (auto* r = Renderer(background); r && gameIndex_ < static_cast<int>(bgname.size()))
    r->sprite = bgname[gameIndex_];
  if (auto* r = Renderer(panelPos); r && gameIndex_ < static_cast<int>(panelname.size()))
    r->sprite = panelname[gameIndex_];
  // Pictures must come first: placeShadows measures the first picture, and addShadows shuffles the
  // list that addObjects reads.
  addObjects();
  addShadows();
  shadowPos->transform().SetLocalPosition({-0.2f * height, 0, 0});
  float panelWidth = RenderedWidth(panelPos);
  // The panel starts just beyond the right edge and slides in by its own width. With a view 16
  // wide and a panel 4 wide, x goes from 10 to 6.
  panelPos->transform().SetLocalPosition({width / 2 + panelWidth / 2, 0, 0});
  tween::MoveX(*this, panelPos, width / 2 - panelWidth / 2, 1.5f).OnComplete(&ShadowMatching::enterobjects);
}

// The name is taken from objnum, so the caller must have set it to the index of the piece being
// made.
engine::Object& ShadowMatching::MakePiece(engine::Object& parent, const SpriteRef& sprite) {
  engine::Object& piece = engine::NewObject("Obj" + std::to_string(objnum + 1));
  piece.SetParent(&parent, true);
  auto* r = piece.GetComponent<engine::SpriteRenderer>();
  if (!r) r = &piece.AddComponent<engine::SpriteRenderer>();
  r->SetSortingLayerName("Foreground");
  r->sprite = sprite;
  return piece;
}

// Both overlap tests and picking use the box; a kinematic body per piece keeps each
// piece's contacts its own.
static void AddBody(engine::Object& piece) {
  auto* box = piece.GetComponent<engine::BoxCollider2D>();
  if (!box) box = &piece.AddComponent<engine::BoxCollider2D>();
  box->size = {2.5f, 3.0f};
  box->offset = {0, 0};
  auto* body = piece.GetComponent<engine::Rigidbody2D>();
  if (!body) body = &piece.AddComponent<engine::Rigidbody2D>();
  body->bodyType = engine::RigidbodyType2D::Kinematic;
}

void ShadowMatching::addObjects() {
  // The counter is a member because MakePiece and placeObjects read it. A set of fewer than three
  // pictures gives fewer pieces instead of a read past the end.
  for (objnum = 0; objnum < noOfObj && objnum < static_cast<int>(allObjectSprite.size()); ++objnum) {
    engine::Object& obj = MakePiece(*objectsPos, allObjectSprite[objnum]);
    obj.transform().SetLocalScale({PictureScale, PictureScale, PictureScale});
    Objects.emplace_back(&obj);
    placeObjects(obj);
    AddBody(obj);
  }
}

void ShadowMatching::addShadows() {
  // The pictures already stand in the delivered order, so shuffling now changes the shadows alone
  // and a picture's place does not tell where its shadow is.
  ShuffleHandler::Shuffle(allObjectSprite);
  for (objnum = 0; objnum < noOfObj && objnum < static_cast<int>(allObjectSprite.size()); ++objnum) {
    engine::Object& shadow = MakePiece(*shadowPos, allObjectSprite[objnum]);
    // The same sprite tinted black at half opacity makes the shadow; a right answer only has to
    // set the colour back to white.
    shadow.GetComponent<engine::SpriteRenderer>()->color = {0, 0, 0, 0.5f};
    shadow.transform().SetLocalScale({HiddenScale, HiddenScale, HiddenScale});
    Shadows.emplace_back(&shadow);
    placeShadows(shadow);
    AddBody(shadow);
  }
}

// The first picture stands in the middle, the second one width above and the third one width
// below: for a width of 2, y is 0, 2 and -2. All wait beyond the right edge.
void ShadowMatching::placeObjects(engine::Object& obj) {
  float w = RenderedWidth(obj.handle());
  float y = objnum == 0 ? 0 : (objnum == 1 ? w : -w);
  obj.transform().SetLocalPosition({width / 2 + w, y, 0});
}

// The spacing comes from a picture because the shadows are still at HiddenScale and would measure
// almost nothing. For a width of 2, s is 2.4 and the places are (-1.2, 0), (1.2, 1.92) and (1.2,
// -1.92).
void ShadowMatching::placeShadows(engine::Object& shadow) {
  float s = Objects.empty() ? 0 : 1.2f * RenderedWidth(Objects[0]);
  const engine::Vec3 places[] = {{-0.5f * s, 0, 0}, {0.5f * s, 0.8f * s, 0}, {0.5f * s, -0.8f * s, 0}};
  shadow.transform().SetLocalPosition(places[objnum % 3]);
}

// Must run after the panel has stopped, because the pictures take the panel's current x as their
// goal. They enter one after another.
void ShadowMatching::enterobjects() {
  auto sequence = tween::Sequence(*this);
  for (auto& obj : Objects)
    sequence.Append(tween::MoveX(*this, obj, panelPos->transform().localPosition().x, 0.3f));
  sequence.OnComplete(&ShadowMatching::entershadows);
}

void ShadowMatching::entershadows() {
  auto sequence = tween::Sequence(*this);
  for (auto& shadow : Shadows) sequence.Append(tween::Scale(*this, shadow, ShadowScale, 0.3f));
  sequence.OnComplete(&ShadowMatching::addobjlisteners);
}

// Handlers are added only when the last shadow has grown, so no piece can be dragged while a tween
// still moves it.
void ShadowMatching::addobjlisteners() {
  for (auto& obj : Objects) {
    if (obj->GetComponent<DragDropHandler>()) continue;
    auto& drag = obj->AddComponent<DragDropHandler>();
    drag.OnDrag.Add(*this, &ShadowMatching::onDragStart);
    drag.OnCompleteDrag.Add(*this, &ShadowMatching::onDragComplete);
  }
}

void ShadowMatching::PlayInstruction() {
  if (mainlevelNum == 1) StartTutorial();
  if (auto* audio = AudioHandler::Instance()) audio->PlaySound(InstructionSound);
}

void ShadowMatching::StartTutorial() { Tutorial(); }

// Repeats itself: each finished move calls StartTutorial, which puts the hand back on the first
// picture and sends it again to the shadow of the same name. A set handStopped_ ends the loop.
void ShadowMatching::Tutorial() {
  if (handStopped_ || Objects.empty() || !TutorialHand) return;
  std::string first = SpriteName(Objects[0]);
  auto target = std::find_if(Shadows.begin(), Shadows.end(), [&](auto& s) { return SpriteName(s) == first; });
  if (target == Shadows.end()) return;
  TutorialHand->SetActive(true);
  if (engine::Object* sprite = HandSprite())
    if (auto* r = sprite->GetComponent<engine::SpriteRenderer>()) r->color = {1, 1, 1, 1};
  TutorialHand->transform().SetPosition(Objects[0]->transform().position());
  handTween = tween::Move(*this, TutorialHand, (*target)->transform().position(), 1.5f)
                  .OnComplete(&ShadowMatching::StartTutorial);
  handStarted_ = true;
}

void ShadowMatching::killTweens() {
  // Set before the early return, so a drag that begins before the hand has appeared also keeps it
  // from appearing later.
  handStopped_ = true;
  if (!handStarted_) return;
  handTween.Kill(false);
  if (TutorialHand) TutorialHand->SetActive(false);
}

void ShadowMatching::onDragStart(engine::Object& dragobj, engine::Vec3 pos) {
  // Position and scale are saved on the first call of a drag only. Later calls would store the
  // moved, enlarged piece and a wrong drop could not be undone.
  if (!dragstate) {
    startpos = dragobj.transform().localPosition();
    pickedObjScale = dragobj.transform().localScale();
    dragstate = true;
  }
  dragobj.transform().SetPosition(pos);
  if (auto* r = dragobj.GetComponent<engine::SpriteRenderer>()) r->SetSortingOrder(100);
  // The dragged picture takes the size of the shadows, 0.55 * 1.5 / 1.2 = 0.6875.
  dragobj.transform().SetLocalScale({ShadowScale, ShadowScale, ShadowScale});
  killTweens();
}

void ShadowMatching::onDragComplete(engine::Object& selobj, engine::Vec3) {
  auto* r = selobj.GetComponent<engine::SpriteRenderer>();
  if (r) r->SetSortingOrder(0);
  std::string name = r && r->sprite ? r->sprite->name : std::string();
  auto* box = selobj.GetComponent<engine::BoxCollider2D>();
  rightanswered = false;
  // Every shadow is tried: the shadow of the same picture wins even when a wrong one is
  // touched too. A shadow that already shows its picture takes no second one.
  for (auto& shadow : Shadows) {
    auto* shadowBox = shadow->GetComponent<engine::BoxCollider2D>();
    if (!box || !shadowBox || !box->IsTouching(*shadowBox) || SpriteName(shadow) != name) continue;
    // When two shadows share a name, skipping the filled one lets the second picture reach the
    // other.
    if (std::find(answered_.begin(), answered_.end(), shadow) != answered_.end()) continue;
    answered_.push_back(shadow);
    rightanswered = true;
    engine::log::Info("Right Answer " + SpriteName(shadow) + " " + name);
    if (auto* audio = AudioHandler::Instance()) audio->PlayObjSoundFromImageName(SpriteName(shadow));
    // The picture is not destroyed here: it goes home invisible and without its handler, and stays
    // in Objects until the next level clears it.
    selobj.transform().SetLocalPosition(startpos);
    selobj.transform().SetLocalScale(pickedObjScale);
    if (r) r->color = {1, 1, 1, 0};
    if (auto* drag = selobj.GetComponent<DragDropHandler>()) engine::Destroy(drag);
    Renderer(shadow)->color = {1, 1, 1, 1};
    engine::Vec3 at = shadow->transform().position();
    spawnStar({at.x, at.y, -1});
    tween::PunchScale(*this, shadow, {0.2f, 0.2f, 0.2f}, 0.5f, 2, 1.0f);
    // The count is reset here because the same component plays the next level.
    if (++anscount == noOfObj) {
      engine::log::Info("GAME OVER");
      anscount = 0;
      Invoke("exitshadows", 2.0f, &ShadowMatching::exitshadows);
    }
    break;
  }
  if (!rightanswered) {
    if (auto* audio = AudioHandler::Instance()) audio->PlayRandomWrongSound();
    selobj.transform().SetLocalPosition(startpos);
    selobj.transform().SetLocalScale(pickedObjScale);
  }
  // Cleared after right and wrong drops alike, so the next drag saves its own start.
  dragstate = false;
}

void ShadowMatching::spawnStar(engine::Vec3 at) { stars.Instantiate(at); }

void ShadowMatching::exitshadows() {
  // The panel takes 1.0 s and three shadows shrink in 0.9 s, so they are gone before SetGame
  // destroys them.
  tween::MoveX(*this, panelPos, width / 2 + RenderedWidth(panelPos) / 2, 1.0f)
      .OnComplete(&ShadowMatching::SetGame);
  auto sequence = tween::Sequence(*this);
  for (auto& shadow : Shadows) sequence.Append(tween::Scale(*this, shadow, HiddenScale, 0.3f));
}

void ShadowMatching::EndGame() {
  if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
}

}  // namespace Zentaly::Games::Matching
