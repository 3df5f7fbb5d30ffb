#include "games/matching/half_picture/half_objects.h"

#include <algorithm>
#include <cmath>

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

using Zentaly::AudioHandler;
using Zentaly::DragDropHandler;
using Zentaly::MainApp::GamePlay::GameLoader;
namespace tween = engine::tween;

namespace {
engine::SpriteRenderer* Renderer(const engine::Object* obj) {
  return obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
}
std::string SpriteName(const engine::Object* obj) {
  auto* r = Renderer(obj);
  return r && r->sprite ? r->sprite->name : std::string();
}
// The drop is judged where the half lies at the release.
bool Touching(const engine::Object& a, const engine::Object& b) {
  auto* ca = a.GetComponent<engine::Collider2D>();
  auto* cb = b.GetComponent<engine::Collider2D>();
  return ca && cb && ca->isActiveAndEnabled() && cb->isActiveAndEnabled() && ca->Distance(*cb) <= 0.0f;
}
bool Contains(const std::vector<engine::Handle<engine::Object>>& list, const engine::Object& obj) {
  for (auto& h : list)
    if (h.Get() == &obj) return true;
  return false;
}
}  // namespace

const std::vector<HalfObjects::GameKind>& HalfObjects::GameKinds() {
  static const std::vector<GameKind> kinds = {
      {"HalfObjects_Food", {"food", "fruits", "vegetables"}, {0, 1}},
      {"HalfObjects_Animals", {"wildanimals", "domestic"}, {2, 3}},
      {"HalfObjects_Birds", {"birds"}, {6}},
      {"HalfObjects_Clothes", {"clothes"}, {6}},
      {"HalfObjects_Vegetables", {"vegetables"}, {4, 5}},
      {"HalfObjects_Furniture", {"furniture"}, {4, 5}},
      {"HalfObjects_Toys", {"toys"}, {4, 5}},
      {"HalfObjects_Vehicles", {"vehicles"}, {4, 5}},
      {"HalfObjects_Random", {}, {4, 5}},
  };
  return kinds;
}

const HalfObjects::GameKind& HalfObjects::KindOf(const std::string& gameName) {
  for (const auto& kind : GameKinds())
    if (kind.gameName == gameName) return kind;
  return GameKinds().back();  // any other name plays random pictures
}

void HalfObjects::Start() {
  mainCamera = engine::Handle<engine::Camera>(engine::Camera::main());
  if (mainCamera) {
    height = mainCamera->viewHeight();
    width = mainCamera->viewWidth();
  }
  if (TutorialHand) {
    TutorialHand->transform().SetLocalScale({HandScale, HandScale, HandScale});
    engine::Object* first = TutorialHand->childCount() > 0 ? TutorialHand->GetChild(0) : nullptr;
    if (auto* r = first && first->childCount() > 0 ? Renderer(first->GetChild(0)) : nullptr) {
      r->color = {1, 1, 1, 0};
      r->SetSortingOrder(DragOrder);
    }
  }
  GameLoader* host = GameLoader::Instance();
  gametype = host ? host->GameName() : "";
  const GameKind& kind = KindOf(gametype);
  catarray = kind.categories;
  const int colour = kind.colours[engine::Random::Range(0, static_cast<int>(kind.colours.size()))];
  if (colour < static_cast<int>(bgColors.size())) GameLoader::SetBgColor(bgColors[colour]);

  auto& provider = Zentaly::CommonData::DataProvider::GetInstance();
  provider.onLoadFailed = BindFn([](const std::string& error) {
    engine::log::Error("Half-picture matching without pictures: " + error);
    if (GameLoader* h = GameLoader::Instance()) h->OnBackButtonClicked(false);
  });
  auto onComplete = Bind(&HalfObjects::OnComplete);
  if (catarray.empty()) {
    provider.GetRandomImages(noOfObj, SetCount, onComplete, true);
  } else {
    category_ = catarray[engine::Random::Range(0, static_cast<int>(catarray.size()))];
    provider.GetImageByCategory(noOfObj, SetCount, onComplete, category_, "", false, true);
  }
}

void HalfObjects::OnComplete(Zentaly::CommonData::SpriteSets sets) {
  engine::log::Info("Got Images!");
  // Only pictures that can be cut take part; a set left empty is dropped.
  for (auto& set : sets)
    std::erase_if(
        set, [](const SpriteRef& s) { return !s || !s->texture || s->rect.width < 1 || s->rect.height < 2; });
  std::erase_if(sets, [](const auto& s) { return s.empty(); });
  gameImageSets = std::move(sets);
  if (gameImageSets.empty()) {
    engine::log::Error("Half-picture matching: no pictures to cut");
    if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
    return;
  }
  SetGame();
}

void HalfObjects::SetGame() {
  if (mainlevelNum > 2) {
    mainlevelNum = 0;
    if (auto* audio = AudioHandler::Instance()) audio->PlayRandomCompletionSound();
    if (GameLoader* host = GameLoader::Instance()) host->PlayVictoryConfetti();
    Invoke("EndGame", EndDelay, &HalfObjects::EndGame);
    return;
  }
  ++mainlevelNum;
  RemoveAll_();
  createObjects();
  cropImages();
  addSet1();
  addSet2();
  Invoke("PlayInstruction", InstructionDelay, &HalfObjects::PlayInstruction);
}

void HalfObjects::RemoveAll_() {
  for (auto* list : {&Objects1, &Objects2})
    for (auto& obj : *list)
      if (obj) engine::Destroy(obj.Get());
  Objects1.clear();
  Objects2.clear();
  finalObjs.clear();
}

void HalfObjects::createObjects() {
  // The levels show the second to fourth sets; a short delivery repeats its sets.
  allObjectSprite = gameImageSets[mainlevelNum % gameImageSets.size()];
  if (static_cast<int>(allObjectSprite.size()) > noOfObj) allObjectSprite.resize(noOfObj);
  for (auto* list : {&Objects1, &Objects2})
    for (size_t i = 0; i < allObjectSprite.size(); ++i) {
      engine::Object& obj = engine::NewObject("Obj" + std::to_string(i + 1));
      obj.AddComponent<engine::SpriteRenderer>().SetSortingLayerName("Foreground");
      list->emplace_back(&obj);
    }
}

// Each picture is copied out and cut into a lower and an upper half that carry one name,
// "Image" + its index, so partners are found by name and the index gives the whole picture.
// The halves follow the picture's own rectangle, so a picture of any size can be cut.
void HalfObjects::cropImages() {
  set1.clear();
  set2.clear();
  for (size_t i = 0; i < allObjectSprite.size(); ++i) {
    const engine::Sprite& picture = *allObjectSprite[i];
    const float w = picture.rect.width, half = std::floor(picture.rect.height / 2);
    auto lower = engine::CutSprite(picture, engine::Rect(0, 0, w, half));
    auto upper = engine::CutSprite(picture, engine::Rect(0, half, w, half));
    if (lower) lower->name = HalfName + std::to_string(i);
    if (upper) upper->name = HalfName + std::to_string(i);
    set1.push_back(lower);
    set2.push_back(upper);
  }
}

float HalfObjects::RenderedWidth(const engine::Handle<engine::Object>& obj) const {
  auto* r = Renderer(obj.Get());
  return r ? r->bounds().size.x : 0;
}

float HalfObjects::RenderedHeight(const engine::Handle<engine::Object>& obj) const {
  auto* r = Renderer(obj.Get());
  return r ? r->bounds().size.y : 0;
}

// World units kept clear at the view's sides: the host's back button stands in the top-left
// corner, 1.65 units wide in the 10-unit-high view, and a half beneath it could not be
// taken (the button takes the press, and leaves the game).
constexpr float kEdgeMargin = 1.8f;

// Halves stand side by side around the centre, the first two nearest it; they start
// beyond the bottom (or top) edge of the view.
void HalfObjects::placeRow(std::vector<engine::Handle<engine::Object>>& row,
                           const std::vector<SpriteRef>& sprites, bool below) {
  float firstX = 0, secondX = 0;
  for (size_t objnum = 0; objnum < row.size(); ++objnum) {
    engine::Object& obj = *row[objnum];
    if (auto* r = Renderer(&obj)) r->sprite = sprites[objnum];
    obj.transform().SetLocalScale({HalfScale, HalfScale, HalfScale});
    float a = RenderedWidth(row[objnum]);
    // On a wide screen the outer halves (2.2 widths from the centre to their far edge)
    // would run past the edge of the view or under the back button: shrink them just
    // enough to stay clear. Both rows use the same scale, so the halves still fit together.
    const float fit = a > 0 && width > 0 ? (width / 2 - kEdgeMargin) / (2.2f * a) : 1;
    if (fit < 1) {
      obj.transform().SetLocalScale({HalfScale * fit, HalfScale * fit, HalfScale * fit});
      a = RenderedWidth(row[objnum]);
    }
    float x = 0, z = 0;
    switch (objnum) {
      case 0:
        x = firstX = 0.56f * a;
        break;
      case 1:
        x = secondX = -0.56f * a;
        break;
      case 2:
        x = firstX + 1.14f * a;
        z = -1;
        break;
      default:
        x = secondX - NeighbourSpacing * a;
        z = -1;
        break;
    }
    const float y = below ? -height / 2 - a : height / 2 + a;
    obj.transform().SetPosition({x, y, z});
    auto& box = obj.AddComponent<engine::BoxCollider2D>();
    box.size = {ColliderSize, ColliderSize};
    box.offset = {};
    obj.AddComponent<engine::Rigidbody2D>().bodyType = engine::RigidbodyType2D::Kinematic;
  }
}

void HalfObjects::enterRow(std::vector<engine::Handle<engine::Object>>& row,
                           engine::Handle<engine::Object> parent, float targetY) {
  auto sequence = tween::Sequence(*this);
  for (auto& obj : row) {
    if (!obj->GetComponent<DragDropHandler>()) {
      obj->SetParent(parent.Get(), true);
      auto& drag = obj->AddComponent<DragDropHandler>();
      drag.OnDrag.Add(*this, &HalfObjects::onDragStart);
      drag.OnCompleteDrag.Add(*this, &HalfObjects::onDragComplete);
    }
    sequence.Join(tween::MoveY(*this, obj, targetY, RowMove));
  }
}

void HalfObjects::addSet1() {
  placeRow(Objects1, set1, true);
  if (Objects1.empty()) return;
  enterRow(Objects1, set1Pos, 0.6f * RenderedHeight(Objects1[0]) - height / 2);
}

void HalfObjects::addSet2() {
  Zentaly::ShuffleHandler::Shuffle(set2);
  placeRow(Objects2, set2, false);
  if (Objects2.empty()) return;
  enterRow(Objects2, set2Pos, height / 2 - RenderedHeight(Objects2[0]));
}

void HalfObjects::PlayInstruction() {
  if (mainlevelNum == 1) StartTutorial();
  static constexpr const char* instructions[] = {"Instructions/join the two halves_Nubo",
                                                 "Instructions/match the halves_Nubo"};
  if (auto* audio = AudioHandler::Instance()) audio->PlaySound(instructions[engine::Random::Range(0, 2)]);
}

void HalfObjects::StartTutorial() {
  if (handStopped_ || !TutorialHand || Objects1.empty()) return;
  const std::string name = SpriteName(Objects1[0].Get());
  engine::Object* upper = nullptr;
  for (auto& obj : Objects2)
    if (SpriteName(obj.Get()) == name) upper = obj.Get();
  if (!upper) return;
  TutorialHand->SetActive(true);
  engine::Object* first = TutorialHand->childCount() > 0 ? TutorialHand->GetChild(0) : nullptr;
  if (auto* r = first && first->childCount() > 0 ? Renderer(first->GetChild(0)) : nullptr)
    r->color = {1, 1, 1, 1};
  TutorialHand->transform().SetPosition(upper->transform().position());
  handTween = tween::Move(*this, TutorialHand, Objects1[0]->transform().position(), HandMove)
                  .OnComplete(&HalfObjects::StartTutorial);
}

// The hand leaves for good at the first drag, also when the drag comes before it showed.
void HalfObjects::killTweens() {
  handStopped_ = true;
  if (!handTween.IsActive()) return;
  handTween.Kill(false);
  if (TutorialHand) TutorialHand->SetActive(false);
}

void HalfObjects::onDragStart(engine::Object& dragobj, engine::Vec3 pos) {
  if (!dragstate) {
    startpos = dragobj.transform().localPosition();
    dragstate = true;
    if (dragobj.parent() && dragobj.parent()->name() == TopRowName) takepos = startpos.x;
  }
  killTweens();
  dragobj.transform().SetPosition(pos);
  if (auto* r = Renderer(&dragobj)) r->SetSortingOrder(DragOrder);
}

// Every half of the other row is checked: a touched partner wins wherever it stands in
// the row, and the wrong sound plays only when the drop touched halves of other pictures
// and no partner.
void HalfObjects::onDragComplete(engine::Object& selobj, engine::Vec3) {
  if (auto* r = Renderer(&selobj)) r->SetSortingOrder(0);
  const bool fromLower = Contains(Objects1, selobj);
  const auto& candidates = fromLower ? Objects2 : Objects1;
  const std::string name = SpriteName(&selobj);
  engine::Object* partner = nullptr;
  bool wrongTouched = false;
  for (auto& candidate : candidates) {
    if (!candidate || !Touching(selobj, *candidate)) continue;
    if (SpriteName(candidate.Get()) == name) {
      partner = candidate.Get();
      break;
    }
    wrongTouched = true;
  }
  if (partner) {
    RightAnswer(selobj, *partner);
  } else {
    if (wrongTouched)
      if (auto* audio = AudioHandler::Instance()) audio->PlayRandomWrongSound();
    selobj.transform().SetLocalPosition(startpos);
  }
  dragstate = false;
}

void HalfObjects::RightAnswer(engine::Object& dragged, engine::Object& partner) {
  dragged.transform().SetLocalPosition(startpos);
  if (auto* r = Renderer(&dragged)) r->color = {1, 1, 1, 0};
  // The invisible half stays in its row until the level ends; it no longer answers drops.
  if (auto* c = dragged.GetComponent<engine::Collider2D>()) c->SetEnabled(false);
  if (auto* d = dragged.GetComponent<DragDropHandler>()) engine::Destroy(d);
  if (auto* d = partner.GetComponent<DragDropHandler>()) engine::Destroy(d);
  const std::string name = SpriteName(&dragged);
  const size_t index = name.empty() ? 0 : static_cast<size_t>(name.back() - '0');
  if (index >= allObjectSprite.size()) {
    engine::log::Error("Half-picture matching: no whole picture for " + name);
    return;
  }
  const SpriteRef& whole = allObjectSprite[index];
  if (auto* r = Renderer(&partner)) r->sprite = whole;
  if (auto* audio = AudioHandler::Instance()) audio->PlayObjSoundFromImageName(whole->name);
  partner.transform().SetLocalScale(WholeScale(partner));
  if (partner.parent() && partner.parent()->name() == TopRowName)
    takepos = partner.transform().localPosition().x;
  engine::Handle<engine::Object> moving(&partner);
  tween::Move(*this, moving, {takepos, 0, 0}, CenterMove)
      .OnComplete([done = Bind(&HalfObjects::exitobjects), moving] { done(moving); });
}

// The whole picture is drawn a little larger than its halves (1.3 against 1.1; 1.2 for
// vehicles), and shrinks with them where a narrow view shrank the halves. It never grows
// wider than the distance between two halves of a row, so finished neighbours never overlap.
engine::Vec3 HalfObjects::WholeScale(const engine::Object& half) const {
  const float shrink = half.transform().localScale().x / HalfScale;
  const float scale = (gametype == "HalfObjects_Vehicles" ? 1.2f : 1.3f) * shrink;
  const float s = std::min(scale, NeighbourSpacing * HalfScale * shrink);
  return {s, s, s};
}

void HalfObjects::exitobjects(engine::Handle<engine::Object> obj) {
  ++anscount;
  if (obj) {
    engine::Vec3 p = obj->transform().position();
    stars.Instantiate(engine::Vec3{p.x, p.y, -1});
  }
  if (anscount < static_cast<int>(allObjectSprite.size())) return;
  finalObjs.clear();
  for (size_t i = 0; i < Objects1.size(); ++i)
    for (auto* row : {&Objects1, &Objects2})
      if (i < row->size() && SpriteName((*row)[i].Get()).find(HalfName) == std::string::npos)
        finalObjs.push_back((*row)[i]);
  anscount = 0;
  Invoke("WaitForExit", ExitDelay, &HalfObjects::WaitForExit);
}

void HalfObjects::WaitForExit() {
  const float y = -height / 2 - 1.2f * (Objects1.empty() ? 0 : RenderedHeight(Objects1[0]));
  auto sequence = tween::Sequence(*this);
  for (auto& obj : finalObjs) sequence.Append(tween::MoveY(*this, obj, y, ExitMove));
  sequence.OnComplete(&HalfObjects::SetGame);
  objseq = sequence;
}

void HalfObjects::EndGame() {
  if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
}
