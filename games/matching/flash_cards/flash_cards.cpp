/*
 * Runs a deck of photos as a carousel of three reused card objects, with the centre photo's name
 * spelled in letters below it. Start asks for the photos of the current category; their arrival
 * fills the deck and the first three cards, then builds the word. The letters rise one by one, and
 * when the last is up the name is spoken and the buttons, then the cards, accept taps. A button
 * press locks input, drops the word, slides the cards and builds the next word after the slide.
 * The selObjs order (left, centre, right) and selObjList (the deck indexes loaded) must stay in
 * step.
 */
#include "games/matching/flash_cards/flash_cards.h"

#include <algorithm>

#include "core/audio/audio_handler.h"
#include "core/game_host/game_loader.h"
#include "core/touch/drag_drop_handler.h"
#include "core/tutorial/shuffle_handler.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace Zentaly::Games::Matching {

using MainApp::GamePlay::GameLoader;
namespace tween = engine::tween;

namespace {

// The name must equal the host's game name exactly. photos is the number requested, and bgColor is
// an index into bgColors.
struct Category {
  const char* name;
  int photos;
  int bgColor;
};
// The game name is the photo category; every photo of it is shown.
constexpr Category Categories[] = {{"Vegetables", 11, 5}, {"Fruits", 16, 1},  {"Vehicles", 12, 2},
                                   {"Food", 11, 4},       {"Toys", 8, 4},     {"Animals", 15, 5},
                                   {"School", 15, 5},     {"Furniture", 9, 3}};

constexpr float ButtonScale = 1.2f;
constexpr float ButtonInset = 0.6f;  // of the button's size, from the view's edges
constexpr float BounceScale = 1.2f;
// Must stay below the 0.32 s wait in ScaleToOriginal, which turns the cards' colliders back on.
constexpr float BounceSeconds = 0.3f;
constexpr float LetterRiseSeconds = 0.2f;
// Must stay shorter than CarouselSeconds: destroyletters removes every child of the letter row,
// and the next word is created there once the slide ends.
constexpr float LetterDropSeconds = 0.25f;

// Accepts null, so callers can pass the result of Get() on an empty handle.
engine::SpriteRenderer* RendererOf(const engine::Object* obj) {
  return obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
}

void Tint(engine::Object* obj, float alpha) {
  if (auto* r = RendererOf(obj)) r->color = {1, 1, 1, alpha};
}

}  // namespace

void FlashCards::Start() {
  mainCamera = engine::Camera::main();
  if (engine::Camera* cam = mainCamera.Get()) {
    height = cam->viewHeight();
    width = height * cam->aspect();
  }
  disablelisteners();

  if (GameLoader* host = GameLoader::Instance()) gametype = host->GameName();
  int bg = 0;
  imageNum = 0;
  for (const Category& c : Categories)
    if (gametype == c.name) {
      imageNum = c.photos;
      bg = c.bgColor;
    }
  // An index beyond the palette takes its last colour: 5 with four colours becomes 3. An unknown
  // game name uses colour 0.
  if (!bgColors.empty()) GameLoader::SetBgColor(bgColors[std::min<size_t>(bg, bgColors.size() - 1)]);

  SetListenerOnImages();
  getObjects();
  setPrevNextbtns();
}

// The buttons stay visible at half opacity; enablelisteners is the counterpart.
void FlashCards::disablelisteners() {
  SetButtons(false);
  Tint(nextbtn.Get(), 0.5f);
  Tint(prevbtn.Get(), 0.5f);
}

void FlashCards::SetButtons(bool status) {
  for (auto* b : {nextbtn.Get(), prevbtn.Get()})
    if (b)
      SetEventTriggerState(b->GetComponent<EventTrigger>(), EventTrigger::EventTriggerType::PointerClick,
                           ButtonMethod, status);
}

// Switches every listener with this name. A name that matches none changes nothing and gives no
// message, so ButtonMethod has to equal the name used when the listener was added.
void FlashCards::SetEventTriggerState(EventTrigger* trigger, EventTrigger::EventTriggerType eventID,
                                      const std::string& methodName, bool state) {
  if (!trigger) return;
  for (auto& entry : trigger->triggers)
    if (entry.eventID == eventID)
      for (auto& l : entry.listeners)
        if (l.methodName == methodName) l.enabled = state;
}

void FlashCards::SetListenerOnImages() {
  SetSlotColliders(false);
  // Listeners are attached once per card object. The cards later change places in selObjs but are
  // never recreated, so this need not be repeated.
  for (auto& slot : selObjs)
    if (auto* touch = slot ? slot->GetComponent<DragDropHandler>() : nullptr) {
      touch->OnClick.Add(*this, &FlashCards::FillColor);
      touch->OnDrag.Add(*this, &FlashCards::FillColor2);
    }
}

void FlashCards::getObjects() {
  if (imageNum == 0) {
    // No such category: no card, and the back button still leaves.
    engine::log::Error("Flash cards: no photos for the game name \"" + gametype + "\"");
    return;
  }
  CommonData::DataProvider::GetInstance().GetRealImagesByCategory(gametype, imageNum, 1,
                                                                  Bind(&FlashCards::OnComplete));
}

void FlashCards::setPrevNextbtns() {
  engine::Object* prev = prevbtn.Get();
  engine::Object* next = nextbtn.Get();
  if (!prev || !next) return;
  // The deck opens on its first photo, so there is nothing to go back to.
  prev->SetActive(false);
  // Scales are set before the positions because the positions are computed from the rendered size.
  prev->transform().SetLocalScale({ButtonScale, ButtonScale, ButtonScale});
  next->transform().SetLocalScale({-ButtonScale, ButtonScale, ButtonScale});  // the same arrow, mirrored
  // In a view 17.8 wide, a button 2 wide is placed at x = 1.2 - 8.9 = -7.7, and the next button
  // mirrors it at 7.7.
  prev->transform().SetLocalPosition(
      {ButtonInset * RenderedWidth(*prev) - width / 2, ButtonInset * RenderedHeight(*prev) - height / 2, 0});
  next->transform().SetLocalPosition(
      {width / 2 - ButtonInset * RenderedWidth(*next), ButtonInset * RenderedHeight(*next) - height / 2, 0});
}

float FlashCards::RenderedWidth(const engine::Object& obj) {
  auto* r = RendererOf(&obj);
  return r ? r->bounds().size.x : 0;
}

float FlashCards::RenderedHeight(const engine::Object& obj) {
  auto* r = RendererOf(&obj);
  return r ? r->bounds().size.y : 0;
}

void FlashCards::OnComplete(CommonData::SpriteSets sets) {
  // The carousel needs exactly three slots. On this return the buttons remain disabled, as Start
  // left them.
  if (sets.empty() || sets[0].empty() || selObjs.size() != 3) {
    engine::log::Error("Flash cards: no photos arrived for \"" + gametype + "\"");
    return;
  }
  gameImageSets_ = std::move(sets);
  std::vector<CommonData::SpriteRef> photos = gameImageSets_[0];
  ShuffleHandler::Shuffle(photos);
  // Entry 0 repeats the first photo, so that the deck's indexes count photos from 1.
  allObjectSprite.clear();
  // Photos A, B, C give the deck A, A, B, C, so the last index equals the number of photos.
  allObjectSprite.push_back(photos.front());
  allObjectSprite.insert(allObjectSprite.end(), photos.begin(), photos.end());
  SetGame();
}

void FlashCards::SetGame() {
  prepareObjects();
  addObject();
  createletterObject();
}

// The index is clamped to the deck: with a single photo, slot 2 asks for index 2 and gets index 1.
void FlashCards::ShowInSlot(int slot, int deckIndex) {
  int last = static_cast<int>(allObjectSprite.size()) - 1;
  if (auto* r = RendererOf(selObjs[slot].Get())) r->sprite = allObjectSprite[std::clamp(deckIndex, 0, last)];
}

void FlashCards::prepareObjects() {
  for (int j = 0; j < 3; ++j) ShowInSlot(j, j);
  selObjList = {0, 1, 2};
}

// Puts the cards in their opening places, with the centre one at full slot size. selobjnum is the
// deck index of the centre card and runs from 1 to the last index.
void FlashCards::addObject() {
  selObjs[0]->transform().SetLocalPosition({-width / 2, 0, 0});
  selObjs[0]->transform().SetLocalScale({HiddenScale, HiddenScale, HiddenScale});
  selObjs[2]->transform().SetLocalPosition({width / 2, 0, 0});
  selObjs[2]->transform().SetLocalScale({HiddenScale, HiddenScale, HiddenScale});
  selObjs[1]->transform().SetLocalPosition({0, 0, 0});
  selObjs[1]->transform().SetLocalScale({SlotScale, SlotScale, SlotScale});
  selobjnum = 1;
  // A deck of one photo has nowhere to go.
  if (auto* next = nextbtn.Get(); next && static_cast<int>(allObjectSprite.size()) - 1 <= selobjnum)
    next->SetActive(false);
  getname();
}

// Reads the centre card, so after a move it must run once selObjs has been rotated.
void FlashCards::getname() {
  auto* r = RendererOf(selObjs[1].Get());
  tempname = r && r->sprite ? r->sprite->name : std::string();
  noOfLetters = static_cast<int>(tempname.size());
  // The letters are made from the middle outwards, so each one is placed beside one
  // already placed and the word grows evenly about the centre.
  modifiedname.clear();
  if (noOfLetters == 0) return;
  const bool odd = noOfLetters % 2 == 1;
  // For an even length this is the letter just right of the centre. "apple" (m = 2) becomes
  // "plpea"; "kite" (m = 2) becomes "tiek".
  const int m = odd ? (noOfLetters - 1) / 2 : noOfLetters / 2;
  modifiedname.push_back(tempname[m]);
  for (int d = 1; static_cast<int>(modifiedname.size()) < noOfLetters; ++d) {
    // The side order alternates as addletters expects: right first for odd lengths, left first for
    // even ones.
    int first = odd ? m + d : m - d, second = odd ? m - d : m + d;
    // The range checks matter for even lengths, where the left side has one letter more: "kite" at
    // d = 2 has index 0 but no index 4.
    if (first >= 0 && first < noOfLetters) modifiedname.push_back(tempname[first]);
    if (second >= 0 && second < noOfLetters) modifiedname.push_back(tempname[second]);
  }
}

void FlashCards::createletterObject() {
  // Cards cannot be tapped while the word is being built; ActivateCollider allows it again later.
  SetSlotColliders(false);
  engine::log::Info("tempname.Length = " + std::to_string(tempname.size()));
  tempnameObj.clear();
  for (objnum = 0; objnum < noOfLetters; ++objnum) {
    engine::Object& letter = engine::NewObject("Obj" + std::to_string(objnum + 1));
    letter.AddComponent<engine::SpriteRenderer>().SetSortingLayerName("Foreground");
    letter.SetActive(true);
    letter.SetParent(letterObj.Get(), true);
    tempnameObj.push_back(letter.handle());
  }
  addletters();
}

void FlashCards::addletters() {
  // Each position in letters needs a picture at the same index, otherwise the lookup below could
  // run past the end.
  if (all_letters.size() < letters.size()) {
    engine::log::Error("Flash cards: the template has " + std::to_string(all_letters.size()) +
                       " letter pictures");
    return;
  }
  engine::log::Info("Letter pictures = " + std::to_string(all_letters.size()));
  const bool odd = noOfLetters % 2 == 1;
  std::vector<float> x(tempnameObj.size(), 0.0f);
  for (size_t k = 0; k < tempnameObj.size(); ++k) {
    engine::Object* letter = tempnameObj[k].Get();
    auto* r = RendererOf(letter);
    size_t index = letters.find(modifiedname[k]);
    // Blanks, capitals and digits keep a letter-wide gap.
    r->sprite = all_letters[index == std::string::npos ? letters.size() - 1 : index];
    r->color = index == std::string::npos ? engine::Color{1, 1, 1, 0} : engine::Color::White();
    // Scaled before measuring, since the widths decide where the neighbours go.
    letter->transform().SetLocalScale({LetterScale, LetterScale, LetterScale});
    float w = RenderedWidth(*letter);
    // Centre position that makes this letter touch letter j, which must already be placed: half of
    // each width apart.
    auto beside = [&](size_t j, bool right) {
      float wj = RenderedWidth(*tempnameObj[j]);
      return right ? x[j] + wj / 2 + w / 2 : x[j] - wj / 2 - w / 2;
    };
    // Each letter from the third on attaches to the one two places back, the outermost on its
    // side. With letters 1 wide, "kite" (t, i, e, k) gets 0.5, -0.5, 1.5, -1.5, and "apple" (p, l,
    // p, e, a) gets 0, 1, -1, 2, -2.
    if (k == 0)
      x[k] = odd ? 0 : w / 2;
    else if (k == 1)
      x[k] = odd ? beside(0, true) : -w / 2;
    else
      x[k] = beside(k - 2, odd ? k % 2 == 1 : k % 2 == 0);
    letter->transform().SetLocalPosition({x[k], 0, 0});
  }
  float h0 = tempnameObj.empty() ? 0 : RenderedHeight(*tempnameObj[0]);
  // The row waits one letter height below the bottom edge until enterletters raises it.
  letterObj->transform().SetLocalPosition({0, -height / 2 - h0, 0});
  getobjectsplacing();
  Invoke("enterletters", 0.2f, &FlashCards::enterletters);
}

void FlashCards::getobjectsplacing() {
  objspos.clear();
  for (auto& letter : tempnameObj)
    if (letter) objspos.push_back(letter->transform().localPosition().x);
  std::sort(objspos.begin(), objspos.end());
}

void FlashCards::enterletters() {
  // Left to right, as the word is read.
  std::vector<engine::Handle<engine::Object>> ordered = tempnameObj;
  std::erase_if(ordered, [](const auto& h) { return !h; });
  std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
    return a->transform().localPosition().x < b->transform().localPosition().x;
  });
  // A photo without a name has no letters to wait for, so input is enabled at once.
  if (ordered.empty()) {
    enablelisteners();
    return;
  }
  float top = RenderedHeight(*tempnameObj[0]) - height / 2;
  tween::Sequence seq(*this);
  for (auto& letter : ordered) {
    // Invisible gap letters move in zero time, so they cause no pause. Five visible letters take 5
    // x 0.2 = 1 second.
    bool visible = RendererOf(letter.Get())->color.a > 0;
    seq.Append(tween::MoveY(*this, letter, top, visible ? LetterRiseSeconds : 0.0f));
  }
  seq.AppendCallback(&FlashCards::enablelisteners);
}

// Reached when the word is complete. EnableListener is set before the delayed ActivateCollider,
// which checks it.
void FlashCards::enablelisteners() {
  EnableListener = true;
  PlayInstruction();
  SetButtons(true);
  Tint(nextbtn.Get(), 1);
  Tint(prevbtn.Get(), 1);
  Invoke("ActivateCollider", 1.0f, &FlashCards::ActivateCollider);
}

void FlashCards::PlayInstruction() {
  for (size_t i = 0; i < objectsName.size(); ++i)
    if (tempname == objectsName[i]) {
      // Overwrites the photo's name with its sound name. The letters on screen do not depend on it
      // any more, and getname sets it afresh for the next card.
      tempname = objectsSound[i];
      break;
    }
  if (auto* audio = AudioHandler::Instance()) audio->PlayObjSound(tempname);
}

void FlashCards::ActivateCollider() {
  // The delayed call may arrive after a button press has begun the next move; the flag then keeps
  // the cards untouchable.
  if (EnableListener) SetSlotColliders(true);
}

void FlashCards::SetSlotColliders(bool status) {
  for (auto& slot : selObjs)
    if (auto* col = slot ? slot->GetComponent<engine::Collider2D>() : nullptr) col->SetEnabled(status);
}

void FlashCards::FillColor(engine::Object& gameObj) {
  // Stops a second tap during the bounce, which would enlarge the card from an already enlarged
  // scale.
  SetSlotColliders(false);
  SelectedImage = gameObj.handle();
  tween::Scale(*this, SelectedImage, gameObj.transform().localScale() * BounceScale, BounceSeconds)
      .OnComplete(&FlashCards::ScaleToOriginal);
  PlayInstruction();
}

void FlashCards::FillColor2(engine::Object&, engine::Vec3) {}

void FlashCards::ScaleToOriginal() {
  Invoke("ActivateCollider", 0.32f, &FlashCards::ActivateCollider);
  // Undoes the bounce by the inverse factor, so the card's scale before the tap need not be
  // stored.
  if (engine::Object* img = SelectedImage.Get())
    tween::Scale(*this, SelectedImage, img->transform().localScale() * (1.0f / BounceScale), BounceSeconds);
}

void FlashCards::gotoAction(engine::Object& clickedobj) {
  const int last = static_cast<int>(allObjectSprite.size()) - 1;
  // The direction comes from the object's name; anything other than "NextBtn" means back.
  const bool next = clickedobj.name() == "NextBtn";
  // With three photos (last = 3), next works from 1 and 2, and back from 2 and 3.
  if (selObjs.size() != 3 || (next ? selobjnum >= last : selobjnum <= 1)) return;
  EnableListener = false;
  disablelisteners();
  exitletters();
  if (next) {
    ++selobjnum;
    // A refill is needed when the new index is not among the three loaded. From {0, 1, 2} the step
    // to 2 needs none, while the step to 3 reloads around 2. It must come before the rotation,
    // because it fills the slots by their current left, centre and right roles.
    if (std::find(selObjList.begin(), selObjList.end(), selobjnum) == selObjList.end())
      RefillAround(selObjList.back());
    ShowNextObject();
  } else {
    --selobjnum;
    if (std::find(selObjList.begin(), selObjList.end(), selobjnum) == selObjList.end())
      RefillAround(selObjList.front());
    ShowPrevObject();
  }
  getname();
  SetSlotColliders(false);
  Invoke("createletterObject", CarouselSeconds, &FlashCards::createletterObject);
}

// k is the deck index now in the centre: the last entry of selObjList when going forward, the
// first when going back.
void FlashCards::RefillAround(int k) {
  selObjList = {k - 1, k, k + 1};
  // The centre keeps its photo; the slot about to come in gets the right one.
  for (int j = 0; j < 3; ++j) ShowInSlot(j, selObjList[j]);
}

void FlashCards::exitletters() {
  if (tempnameObj.empty()) {
    destroyletters();
    return;
  }
  float below = -height / 2 - RenderedHeight(*tempnameObj[0]);
  tween::Sequence seq(*this);
  // Joined rather than appended, so all letters fall together and the drop takes 0.25 s whatever
  // the word's length.
  for (auto& letter : tempnameObj)
    if (letter) seq.Join(tween::MoveY(*this, letter, below, LetterDropSeconds));
  seq.AppendCallback(&FlashCards::destroyletters);
}

void FlashCards::destroyletters() {
  if (engine::Object* row = letterObj.Get())
    for (engine::Object* child : row->children()) engine::Destroy(child);
}

// The centre card leaves to the left, the right one takes its place, and the old left card jumps
// to the far right for reuse. Cards [A, B, C] become [B, C, A].
void FlashCards::ShowNextObject() {
  prevbtn->SetActive(true);
  nextbtn->SetActive(selobjnum < static_cast<int>(allObjectSprite.size()) - 1);
  tempObj = selObjs;
  tempObj[0]->transform().SetLocalPosition({width, 0, 0});
  tempObj[0]->transform().SetLocalScale({HiddenScale, HiddenScale, HiddenScale});
  tween::MoveX(*this, tempObj[1], -width, CarouselSeconds);
  tween::Scale(*this, tempObj[1], HiddenScale, CarouselSeconds);
  tween::MoveX(*this, tempObj[2], 0, CarouselSeconds);
  tween::Scale(*this, tempObj[2], SlotScale, CarouselSeconds);
  selObjs = {tempObj[1], tempObj[2], tempObj[0]};
}

// The mirror of ShowNextObject: [A, B, C] becomes [C, A, B], with the old right card reused on the
// far left. Going back straight after going forward therefore restores the earlier order.
void FlashCards::ShowPrevObject() {
  nextbtn->SetActive(true);
  prevbtn->SetActive(selobjnum > 1);
  tempObj = selObjs;
  tween::MoveX(*this, tempObj[0], 0, CarouselSeconds);
  tween::Scale(*this, tempObj[0], SlotScale, CarouselSeconds);
  tween::MoveX(*this, tempObj[1], width, CarouselSeconds);
  tween::Scale(*this, tempObj[1], HiddenScale, CarouselSeconds);
  tempObj[2]->transform().SetLocalPosition({-width, 0, 0});
  tempObj[2]->transform().SetLocalScale({HiddenScale, HiddenScale, HiddenScale});
  selObjs = {tempObj[2], tempObj[0], tempObj[1]};
}

}  // namespace Zentaly::Games::Matching
