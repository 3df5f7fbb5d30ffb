/*
 * Runs the game as a chain of callbacks and delayed calls. Start asks for the pictures, their
 * arrival asks for the letters, and the arrival of the letters fixes the list of levels and begins
 * the first. Each level grows the picture, then the options, and then enables the colliders, which
 * gate the input while things move or an answer is handled. A right answer leads to the next level
 * or the end, a wrong one dims the option and reopens the colliders. Object names carry state: the
 * picture's name is the answer, an option's name is its spelling or WrongName.
 */
#include "games/words/word_spelling/word_spelling.h"

#include <algorithm>

#include "core/audio/audio_handler.h"
#include "core/game_host/game_loader.h"
#include "core/touch/drag_drop_handler.h"
#include "core/tutorial/shuffle_handler.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tweens.h"
#include "games/words/common/pictured_words.h"

namespace Zentaly::Games::Words {

using MainApp::GamePlay::GameLoader;
namespace tween = engine::tween;

// Row i belongs to row i of ImageSets, so the two tables must change together. The order within a
// row does not matter to the game, since SetTextSprites shuffles it and the right spelling is
// found by comparing it with the picture's word.
const std::array<const char*, 12> WordSpelling::OptionSets = {
    "cat$atc$cta", "owl$olw$wlo", "tap$tpa$atp", "cap$cpa$acp", "cow$cwo$woc", "dog$dgo$odg",
    "bat$bta$tba", "car$cra$rac", "bus$bsu$sub", "fox$fxo$xof", "pig$pgi$gip", "bed$bde$deb"};

namespace {
engine::SpriteRenderer* Renderer(engine::Object* obj) {
  return obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
}
engine::SpriteRenderer* HandSprite(engine::Object* hand) {
  if (!hand || hand->childCount() == 0) return nullptr;
  engine::Object* inner = hand->GetChild(0);
  return inner->childCount() > 0 ? Renderer(inner->GetChild(0)) : nullptr;
}
// The rest after the last separator is added as well: "cat$atc$cta" is cut from 0, 4 and 8 into
// three parts, and an empty text gives one empty part.
std::vector<std::string> Split(const std::string& text, char by) {
  std::vector<std::string> out;
  size_t from = 0;
  for (size_t at; (at = text.find(by, from)) != std::string::npos; from = at + 1)
    out.push_back(text.substr(from, at - from));
  out.push_back(text.substr(from));
  return out;
}
}  // namespace

std::string WordSpelling::answer() const { return DisplayImage ? DisplayImage->name() : std::string(); }

bool WordSpelling::Tappable(const engine::Object& option) const {
  auto* c = option.GetComponent<engine::Collider2D>();
  // The name test is needed beside the collider test, because ActivateCollider enables the
  // colliders of dimmed options too.
  return c && c->enabled() && option.activeInHierarchy() && option.name() != WrongName;
}

bool WordSpelling::handShown() const { return handOn_ && TutorialHand && TutorialHand->activeSelf(); }

void WordSpelling::Start() {
  if (engine::Object* hand = TutorialHand.Get()) {
    hand->transform().SetLocalScale({HandScale, HandScale, HandScale});
    if (auto* r = HandSprite(hand)) {
      r->color = {1, 1, 1, 0};
      r->SetSortingOrder(100);
    }
    hand->SetActive(false);
  }
  if (DisplayImage) {
    // Read before TweenImage first sets the scale to zero; every level grows the picture back to
    // this value.
    imageScale_ = DisplayImage->transform().localScale();
    DisplayImage->SetActive(false);
  }
  auto& provider = CommonData::DataProvider::GetInstance();
  // Pictures or letters that never come would leave the child at an empty board.
  provider.onLoadFailed = BindFn([this](const std::string& error) {
    engine::log::Error("Word spelling without pictures: " + error);
    Leave();
  });
  std::vector<std::string> names(ImageSets.begin(), ImageSets.end());
  provider.GetImagesByName(names, static_cast<int>(names.size()), 1, Bind(&WordSpelling::OnPicturesLoaded),
                           "");
}

void WordSpelling::OnPicturesLoaded(CommonData::SpriteSets sets) {
  ImageType = 1;
  // With no set delivered the list stays empty, and OnLettersLoaded then finds no level and
  // leaves.
  if (!sets.empty()) SelectedSprites = sets[0];
  // Null entries have to go here, since OnLettersLoaded reads the name of each sprite without a
  // check.
  std::erase(SelectedSprites, nullptr);
  // Levels are taken from the front of this order, so the shuffle decides both which pictures are
  // played and when.
  ShuffleHandler::Shuffle(SelectedSprites);
  CommonData::DataProvider::GetInstance().GetUpperCaseLettersImages(26, 1,
                                                                    Bind(&WordSpelling::OnLettersLoaded));
}

void WordSpelling::OnLettersLoaded(CommonData::SpriteSets sets) {
  ImageType = 2;
  if (!sets.empty()) LetterSprites = sets[0];
  std::erase(LetterSprites, nullptr);
  // Only what arrived is played: a picture of the table whose spellings can all be drawn,
  // each once; fewer than six make a shorter game, none leaves it.
  for (const auto& sprite : SelectedSprites) {
    int row = RowOf(sprite->name);
    if (row < 0) continue;
    // All three spellings are checked at once: "cat$atc$cta" becomes "catatccta", and each of its
    // letters needs a sprite.
    std::string all = OptionSets[row];
    std::erase(all, '$');
    if (std::all_of(all.begin(), all.end(), [&](char c) { return FindLetter(c) != nullptr; }) &&
        std::none_of(levelPictures_.begin(), levelPictures_.end(),
                     [&](auto& s) { return s->name == sprite->name; }))
      levelPictures_.push_back(sprite);
  }
  levels_ = std::min(Levels, static_cast<int>(levelPictures_.size()));
  if (levels_ == 0) {
    engine::log::Error("Word spelling: no picture with its letters was delivered");
    Leave();
    return;
  }
  // Has to come before initializeGame, which works on the options collected here. It runs once per
  // game, because another run would add the click and drag handlers again.
  ActivateLevel();
  initializeGame();
}

void WordSpelling::ActivateLevel() {
  OptionTrayArray.clear();
  if (!OptionTray) return;
  for (int i = 0; i < OptionTray->childCount(); ++i) {
    engine::Object* option = OptionTray->GetChild(i);
    OptionTrayArray.emplace_back(option);
    if (auto* drag = option->GetComponent<DragDropHandler>()) {
      drag->OnClick.Add(*this, &WordSpelling::ObjectClicked2);
      drag->OnBeginDrag.Add(*this, &WordSpelling::OptionPressed);
      drag->OnDrag.Add(*this, &WordSpelling::ObjectClicked);
    }
  }
  // The first option's scale stands for all of them, and it must be read before TweenOptions sets
  // the scales to zero.
  if (!OptionTrayArray.empty()) optionScale_ = OptionTrayArray[0]->transform().localScale();
}

WordSpelling::SpriteRef WordSpelling::FindLetter(char letter) const {
  std::string name = LetterSpriteName(letter);
  for (const auto& s : LetterSprites)
    if (s->name == name) return s;
  return nullptr;
}

// Gives -1 for a picture outside the table; OnLettersLoaded drops such pictures, so later lookups
// for a level find a valid row.
int WordSpelling::RowOf(const std::string& pictureName) const {
  for (size_t i = 0; i < ImageSets.size(); ++i)
    if (pictureName == ImageSets[i]) return static_cast<int>(i);
  return -1;
}

void WordSpelling::SetColliders(bool on) {
  for (auto& option : OptionTrayArray)
    if (auto* c = option ? option->GetComponent<engine::Collider2D>() : nullptr) c->SetEnabled(on);
}

// Prepares the level numbered ActivityCounter, which must be below levels_ because it indexes
// levelPictures_; switchActivity checks that before it schedules this call. The old options are
// disabled and hidden first, so they cannot be answered while the new picture grows.
void WordSpelling::initializeGame() {
  SetColliders(false);
  for (auto& option : OptionTrayArray) option->SetActive(false);
  if (!DisplayImage) return;
  DisplayImage->SetActive(false);
  const SpriteRef& picture = levelPictures_[ActivityCounter];
  if (auto* r = Renderer(DisplayImage.Get())) r->sprite = picture;
  // From here on answer() returns the new word, which must be set before ShowHand or a click
  // compares against it.
  DisplayImage->SetName(WordOf(picture->name));
  SetTextSprites(RowOf(picture->name));
  TweenImage();
  PlayInstruction();
}

void WordSpelling::SetTextSprites(int row) {
  std::vector<std::string> spellings = Split(OptionSets[row], '$');
  ShuffleHandler::Shuffle(spellings);
  for (size_t i = 0; i < OptionTrayArray.size() && i < spellings.size(); ++i) {
    engine::Object& option = *OptionTrayArray[i];
    option.SetName(spellings[i]);
    for (int k = 0; k < static_cast<int>(spellings[i].size()) && k < option.childCount(); ++k) {
      auto* r = Renderer(option.GetChild(k));
      if (!r) continue;
      // A letter whose sprite did not come keeps what it showed.
      if (SpriteRef letter = FindLetter(spellings[i][k])) r->sprite = letter;
      // Undoes the dimming of an earlier level.
      r->color = engine::Color::White();
    }
  }
}

// Starts the level's timeline: the picture grows during the first second, the options during the
// next, and the colliders open after two seconds.
void WordSpelling::TweenImage() {
  DisplayImage->transform().SetLocalScale({0, 0, 0});
  DisplayImage->SetActive(true);
  tween::Scale(*this, DisplayImage, imageScale_, GrowSeconds);
  Invoke("TweenOptions", GrowSeconds, &WordSpelling::TweenOptions);
}

void WordSpelling::PlayInstruction() {
  if (auto* audio = AudioHandler::Instance()) audio->PlaySound(InstructionSound);
  SetColliders(false);
}

void WordSpelling::TweenOptions() {
  for (auto& option : OptionTrayArray) {
    option->transform().SetLocalScale({0, 0, 0});
    option->SetActive(true);
    tween::Scale(*this, option, optionScale_, GrowSeconds);
  }
  Invoke("ActivateCollider", GrowSeconds, &WordSpelling::ActivateCollider);
}

// Runs when the options have grown and again after each wrong answer, so on the first level the
// hand also returns after a mistake.
void WordSpelling::ActivateCollider() {
  if (ActivityCounter == 0) ShowHand();
  SetColliders(true);
}

void WordSpelling::ShowHand() {
  engine::Object* hand = TutorialHand.Get();
  if (!hand) return;
  for (auto& option : OptionTrayArray) {
    // The spellings are shuffled, so the right option's place has to be looked up by name.
    if (option->name() != answer()) continue;
    engine::Vec3 p = option->transform().position();
    hand->transform().SetPosition({p.x, p.y - HandDrop, p.z});
    break;
  }
  if (auto* r = HandSprite(hand)) r->color = {1, 1, 1, 1};
  hand->SetActive(true);
  handOn_ = true;
  // The sprite was just made opaque, so the first fade must go to 0: TappableHandTut fades to 0
  // when it finds false, flips the flag, and fades to 1 on the next round.
  IsAlpha = false;
  handTween.Kill(false);
  TappableHandTut();
}

// Each finished fade calls this again, which keeps the hand blinking until StopHand clears
// handOn_.
void WordSpelling::TappableHandTut() {
  if (!handOn_) return;
  bool wasAlpha = IsAlpha;
  IsAlpha = !IsAlpha;
  handTween = tween::Fade(*this, engine::Handle<engine::SpriteRenderer>(HandSprite(TutorialHand.Get())),
                          wasAlpha ? 1.0f : 0.0f, HandBlinkSeconds)
                  .OnComplete(&WordSpelling::TappableHandTut);
}

void WordSpelling::StopHand() {
  // Cleared before the tween is killed, so that a completion arriving even then would stop at the
  // check in TappableHandTut.
  handOn_ = false;
  handTween.Kill(false);
  if (engine::Object* hand = TutorialHand.Get()) hand->SetActive(false);
}

void WordSpelling::OptionPressed(engine::Object& option, engine::Vec3) {
  freshPress_ = engine::Handle<engine::Object>(&option);
}

// A press held past the tap window answers at its first drag report, like a tap; the
// reports after it belong to the same press, and the option stays where it is.
void WordSpelling::ObjectClicked(engine::Object& option, engine::Vec3) {
  if (freshPress_.Get() != &option) return;
  // Forgotten before answering, so further drag reports of the same press fail the check above.
  freshPress_ = {};
  ObjectClicked2(option);
}

// Taps and held presses both end here. The collider test also drops a drag report from a press
// that began before another answer disabled the options.
void WordSpelling::ObjectClicked2(engine::Object& option) {
  auto* c = option.GetComponent<engine::Collider2D>();
  // A dimmed spelling does nothing at all, and the hand goes on blinking.
  if (!c || !c->enabled() || option.name() == WrongName) return;
  StopHand();
  // Only one answer is handled at a time. After a wrong one ActivateCollider opens the options
  // again; after the right one they stay closed until the next level has grown.
  SetColliders(false);
  CurrentClicked = engine::Handle<engine::Object>(&option);
  if (option.name() != answer()) {
    FadeOutOption(option);
    return;
  }
  if (auto* audio = AudioHandler::Instance()) audio->PlayObjSound(option.name());
  engine::Vec3 p = option.transform().position();
  starAnim.Instantiate(engine::Vec3{p.x, p.y, 0});
  tween::Scale(*this, CurrentClicked, option.transform().localScale() * RightScale, RightScaleSeconds)
      .OnComplete(&WordSpelling::BackToOriginalScale);
}

// Divides out the earlier growth: an option at 0.8 grew to 0.96 and returns to 0.8. The level
// switch is counted from the start of this shrink, so it comes 0.5 seconds after the shrink ends.
void WordSpelling::BackToOriginalScale() {
  if (engine::Object* option = CurrentClicked.Get())
    tween::Scale(*this, CurrentClicked, option->transform().localScale() / RightScale, RightScaleSeconds);
  Invoke("switchActivity", SwitchDelay, &WordSpelling::switchActivity);
}

void WordSpelling::FadeOutOption(engine::Object& option) {
  // Renamed at once, so the option counts as answered even while its letters are still fading.
  // SetTextSprites gives it a new spelling on the next level.
  option.SetName(WrongName);
  for (int k = 0; k < option.childCount(); ++k)
    tween::Color(*this, engine::Handle<engine::SpriteRenderer>(Renderer(option.GetChild(k))),
                 engine::Color{1, 1, 1, WrongAlpha}, WrongFadeSeconds);
  if (auto* audio = AudioHandler::Instance()) audio->PlayRandomWrongSound();
  // The delay of 0.51 seconds is just longer than the fade of 0.5, so the options open again once
  // the letters are dim.
  Invoke("ActivateCollider", WrongColliderDelay, &WordSpelling::ActivateCollider);
}

void WordSpelling::switchActivity() {
  // Raised before the comparison: with six levels the sixth right answer makes it 6, which ends
  // the game instead of indexing past the list.
  ++ActivityCounter;
  if (ActivityCounter >= levels_) {
    if (auto* audio = AudioHandler::Instance()) audio->PlayRandomCompletionSound();
    if (GameLoader* host = GameLoader::Instance()) host->PlayVictoryConfetti();
    Invoke("endGame", EndDelay, &WordSpelling::endGame);
    return;
  }
  Invoke("initializeGame", NextLevelDelay, &WordSpelling::initializeGame);
}

void WordSpelling::endGame() { Leave(); }

// Shared way out for a failed load, a game without playable pictures and the normal end. Without a
// GameLoader instance it does nothing.
void WordSpelling::Leave() {
  if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
}

}  // namespace Zentaly::Games::Words
