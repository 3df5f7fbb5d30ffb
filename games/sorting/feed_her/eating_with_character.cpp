/*
 * Chooses one fruit to ask for from a shuffled picture list, writes and speaks its word, and
 * accepts only the option that bears this word as its name. The order of SelectedSprites is the
 * shared state: Shown() derives the options from it on each call, so the list must not be
 * reordered between ChooseQuestion() and setOptionSprites().
 */
#include "games/sorting/feed_her/eating_with_character.h"

#include <algorithm>
#include <set>

#include "core/audio/audio_handler.h"
#include "core/tutorial/shuffle_handler.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/render/text_mesh.h"
#include "engine/render/tweens.h"
#include "games/sorting/common/tray_parts.h"

namespace Zentaly::Games::Sorting {

namespace tween = engine::tween;

namespace {
// Field 1, counted from 0, is the fruit's word: a name beginning "fruits_apple_" gives "apple". A
// null picture gives an empty word.
std::string FruitOf(const SpriteRef& s) { return s ? PictureField(s->name, 1) : std::string(); }
}  // namespace

void EatingWithCharacter::RequestPictures() {
  CommonData::DataProvider::GetInstance().GetImageByCategory(15, 1, Bind(&EatingWithCharacter::OnComplete),
                                                             questions[0], "", false, false);
}

// The prompt stays hidden from here until ShowCloud() fades it in.
void EatingWithCharacter::initializeGame() {
  if (textField) textField->object().SetActive(false);
  FeedingGame::initializeGame();
}

// Keeps the first picture of each fruit in list order and stops at the number of options. With
// three options, the fruits apple, apple, banana, pear give apple, banana, pear.
std::vector<SpriteRef> EatingWithCharacter::Shown() const {
  std::vector<SpriteRef> shown;
  for (const auto& s : SelectedSprites) {
    if (shown.size() >= OptionTrayArray.size()) break;
    if (std::none_of(shown.begin(), shown.end(), [&](const SpriteRef& o) { return FruitOf(o) == FruitOf(s); }))
      shown.push_back(s);
  }
  return shown;
}

bool EatingWithCharacter::setQuestion() {
  SelectedSprites = gameImageSets.empty() ? std::vector<SpriteRef>{} : gameImageSets[0];
  // Null pictures go first, so that an empty list means there is truly nothing to ask, and none
  // can become a question with an empty word.
  std::erase(SelectedSprites, nullptr);
  if (SelectedSprites.empty()) return false;
  ChooseQuestion();
  textField->text = "Feed her the " + SelectedQuestion;
  setOptionSprites();
  BringLevelIn(2.5f, 2.05f);
  return true;
}

void EatingWithCharacter::ChooseQuestion() {
  std::set<std::string> fruits;
  for (const auto& s : SelectedSprites) fruits.insert(FruitOf(s));
  // With fewer fruits than options the first pictures can never differ; Shown() then
  // offers every fruit there is.
  bool canDiffer = fruits.size() >= 3;
  auto deal = [&] {
    ShuffleHandler::Shuffle(SelectedSprites);
    if (canDiffer) checkforDuplicate(SelectedSprites);
  };
  deal();
  auto shown = Shown();
  // p is drawn once and kept through the new deals. Shown() returns the smaller of the option
  // count and the number of different fruits, so p stays in range while a deal only reorders the
  // list.
  int p = engine::Random::Range(0, static_cast<int>(shown.size()));
  auto asked = [&](const std::string& w) {
    return std::find(questionOccured.begin(), questionOccured.end(), w) != questionOccured.end();
  };
  // Once every fruit has been asked this is false and the loop is skipped, so a repeat is
  // accepted: with two fruits, the third level asks one of them again.
  bool anyNew = std::any_of(fruits.begin(), fruits.end(), [&](const std::string& f) { return !asked(f); });
  SelectedQuestion = FruitOf(shown[p]);
  for (int tries = 0; anyNew && asked(SelectedQuestion); ++tries) {
    if (tries >= CommonData::DataProvider::ErrorBreakLimit) {
      // Chance has not brought a new fruit to the asked place: put one there.
      engine::log::Error("Infinite Loop");
      auto fresh = std::find_if(SelectedSprites.begin(), SelectedSprites.end(),
                                [&](const SpriteRef& s) { return !asked(FruitOf(s)); });
      // The swap changes the order of the list, so the options and the question are both read anew
      // from it below.
      auto at = std::find(SelectedSprites.begin(), SelectedSprites.end(), shown[p]);
      std::iter_swap(fresh, at);
      shown = Shown();
      SelectedQuestion = FruitOf(shown[p]);
      break;
    }
    deal();
    shown = Shown();
    SelectedQuestion = FruitOf(shown[p]);
  }
  questionOccured.push_back(SelectedQuestion);
}

void EatingWithCharacter::setOptionSprites() {
  // Nothing has reordered SelectedSprites since the question was chosen, so this is the same list
  // and the asked fruit is among the options.
  auto shown = Shown();
  for (size_t i = 0; i < OptionTrayArray.size(); ++i) {
    if (i < shown.size())
      ShowPicture(*OptionTrayArray[i], shown[i], FruitOf(shown[i]));
    else
      OptionTrayArray[i]->SetActive(false);  // fewer fruits arrived than there are options
  }
}

void EatingWithCharacter::ShowCloud() {
  if (!textField) return;
  textField->object().SetActive(true);
  textField->color = {0, 0, 0, 0};
  tween::Fade(*this, textField, 1.0f, 1.0f);
}

void EatingWithCharacter::PlayInstruction() {
  if (auto* audio = AudioHandler::Instance()) audio->PlaySound(Instruction);
  Invoke("objectSound", 0.82f, &EatingWithCharacter::objectSound);
}

void EatingWithCharacter::objectSound() {
  if (auto* audio = AudioHandler::Instance()) audio->PlayObjSound(SelectedQuestion);
}

bool EatingWithCharacter::IsRight(engine::Object&, engine::Object& option) const {
  return option.name() == SelectedQuestion;
}

void EatingWithCharacter::PlayObjectSound(engine::Object& option) {
  if (auto* audio = AudioHandler::Instance()) audio->PlayObjSound(PictureField(SpriteName(option), 1));
}

// Clears away the fruits that were not asked for along with the eaten one.
void EatingWithCharacter::BeforeSwitch() {
  for (auto& option : OptionTrayArray) option->SetActive(false);
}

// Hidden options keep the names of the level just played, so only active ones count. The handle is
// empty when no active option bears the asked word.
engine::Handle<engine::Object> EatingWithCharacter::HintOption() const {
  for (auto& option : OptionTrayArray)
    if (option->activeSelf() && option->name() == SelectedQuestion) return option;
  return {};
}

engine::Handle<engine::Object> EatingWithCharacter::HintCharacter(engine::Object&) const {
  return TargetTrayArray.empty() ? engine::Handle<engine::Object>() : TargetTrayArray[0];
}

}  // namespace Zentaly::Games::Sorting
