/*
 * Runs the feeding game in which each child wishes for one picture, shown in a cloud beside it.
 * The delivered pictures form a queue that levels draw from, with a full copy kept for when it
 * runs dry. For each level the drawn pictures are first given to the children as wishes, then
 * shuffled and given to the options, so both sides hold the same set. The object names carry the
 * match: picture and option bear the sprite's name, and a drop is right when the two are equal.
 */
#include "games/sorting/feed_by_wish/fruit_vegetable_sorting_with_character.h"

#include <algorithm>
#include <set>

#include "core/audio/audio_handler.h"
#include "core/tutorial/shuffle_handler.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tweens.h"
#include "games/sorting/common/tray_parts.h"

namespace Zentaly::Games::Sorting {

namespace tween = engine::tween;

namespace {
// Wrapped in a handle because a fade runs on after the call that starts it has returned.
engine::Handle<engine::SpriteRenderer> RendererOf(const engine::Handle<engine::Object>& obj) {
  return engine::Handle<engine::SpriteRenderer>(Renderer(obj));
}
}  // namespace

void FruitVegetableSortingWithCharacter::RequestPictures() {
  // Asks for one set of six pictures, enough for two children over three levels without a repeat.
  CommonData::DataProvider::GetInstance().GetImageByCategory(
      6, 1, Bind(&FruitVegetableSortingWithCharacter::OnComplete), questions[0], "", false, false);
}

void FruitVegetableSortingWithCharacter::ActivateLevel() {
  FeedingGame::ActivateLevel();
  CloudArray.clear();
  DisplayImageArray.clear();
  for (auto& character : TargetTrayArray) {
    // Child 1 is the cloud and child 2 the picture in it. A missing one still adds an empty
    // handle, so index i stays the same child in both arrays and the tray.
    CloudArray.emplace_back(character->childCount() > 1 ? character->GetChild(1) : nullptr);
    DisplayImageArray.emplace_back(character->childCount() > 2 ? character->GetChild(2) : nullptr);
  }
  // Empty sprites go before the copy is made, because TakeLevelPictures reads every name without a
  // check.
  if (!gameImageSets.empty()) std::erase(gameImageSets[0], nullptr);
  delivered_ = gameImageSets.empty() ? std::vector<SpriteRef>{} : gameImageSets[0];
}

void FruitVegetableSortingWithCharacter::initializeGame() {
  // Hidden before the base class sets the game up; ShowCloud brings them back.
  for (auto* list : {&CloudArray, &DisplayImageArray})
    for (auto& obj : *list)
      if (obj) obj->SetActive(false);
  FeedingGame::initializeGame();
}

void FruitVegetableSortingWithCharacter::TakeLevelPictures(size_t count) {
  std::set<std::string> names;
  for (const auto& s : delivered_) names.insert(s->name);
  // Capped by the number of different names, since one level never takes the same picture twice.
  // One pear for two children gives 1.
  size_t want = std::min(count, names.size());
  if (gameImageSets.empty()) gameImageSets.emplace_back();
  auto& queue = gameImageSets[0];
  SelectedSprites.clear();
  // Two pictures of one fruit in a level would look alike to the child, yet each child
  // takes only the picture in its own cloud: a level takes different fruits where it can,
  // the fruit with most pictures left first, so that no level is left with two of one.
  auto fruit = [](const SpriteRef& s) { return PictureField(s->name, 1); };
  // The same picture is always barred; with sameFruit set, so is another picture of a fruit
  // already chosen.
  auto taken = [&](const SpriteRef& s, bool sameFruit) {
    return std::any_of(SelectedSprites.begin(), SelectedSprites.end(), [&](const SpriteRef& p) {
      return p->name == s->name || (sameFruit && fruit(p) == fruit(s));
    });
  };
  auto left = [&](const SpriteRef& s) {
    return std::count_if(queue.begin(), queue.end(), [&](const SpriteRef& q) { return fruit(q) == fruit(s); });
  };
  // For pear, pear, pear, apple, plum and fig, each of three levels takes one pear and one other.
  // Taking the others first would leave two pears for the last level. On a tie the earlier picture
  // wins.
  auto pick = [&](bool sameFruit) {
    auto best = queue.end();
    for (auto it = queue.begin(); it != queue.end(); ++it)
      if (!taken(*it, sameFruit) && (best == queue.end() || left(*it) > left(*best))) best = it;
    return best;
  };
  bool refilled = false;
  while (SelectedSprites.size() < want) {
    // Tries a different fruit first, then another picture of the same fruit, and refills only when
    // both fail.
    auto it = pick(true);
    if (it == queue.end()) it = pick(false);
    if (it == queue.end()) {
      // The set has run short: the pictures that arrived come round again.
      if (refilled) break;
      // Added behind whatever is left in the queue. If even a fresh copy offers nothing, the flag
      // ends the loop instead of refilling forever.
      queue.insert(queue.end(), delivered_.begin(), delivered_.end());
      refilled = true;
      continue;
    }
    SelectedSprites.push_back(*it);
    // Erased after the copy above, because erasing makes the iterator invalid.
    queue.erase(it);
    refilled = false;
  }
}

bool FruitVegetableSortingWithCharacter::setQuestion() {
  // The shorter tray sets the number, so no wish is dealt without an option to meet it.
  TakeLevelPictures(std::min(TargetTrayArray.size(), OptionTrayArray.size()));
  if (SelectedSprites.empty()) return false;
  setOptionSprites();
  BringLevelIn(2.5f, 2.05f);
  return true;
}

void FruitVegetableSortingWithCharacter::setOptionSprites() {
  for (size_t i = 0; i < DisplayImageArray.size(); ++i) {
    if (!DisplayImageArray[i]) continue;
    if (i < SelectedSprites.size()) {
      ShowPicture(*DisplayImageArray[i], SelectedSprites[i], SelectedSprites[i]->name);
    } else {
      // Fewer pictures arrived than there are children: this one wishes for nothing.
      DisplayImageArray[i]->SetName("");
      TargetTrayArray[i]->SetActive(false);
    }
  }
  // Shuffled only after the wishes are dealt, so the order of the options gives no hint of who
  // wants what.
  ShuffleHandler::Shuffle(SelectedSprites);
  for (size_t j = 0; j < OptionTrayArray.size(); ++j) {
    if (j < SelectedSprites.size())
      ShowPicture(*OptionTrayArray[j], SelectedSprites[j], SelectedSprites[j]->name);
    else
      OptionTrayArray[j]->SetActive(false);
  }
}

void FruitVegetableSortingWithCharacter::ShowCloud() {
  for (auto* list : {&CloudArray, &DisplayImageArray})
    for (size_t i = 0; i < list->size(); ++i) {
      auto& obj = (*list)[i];
      if (!obj || !TargetTrayArray[i]->activeSelf()) continue;
      obj->SetActive(true);
      // Made transparent before the fade, so the cloud does not flash up at full strength first.
      if (auto* r = Renderer(obj)) r->color = {1, 1, 1, 0};
      tween::Fade(*this, RendererOf(obj), 1.0f, 1.0f);
    }
}

void FruitVegetableSortingWithCharacter::HideCloud() {
  // Only the opacity changes here; the objects stay active.
  for (auto* list : {&CloudArray, &DisplayImageArray})
    for (auto& obj : *list)
      if (obj) tween::Fade(*this, RendererOf(obj), 0.0f, 1.0f);
}

void FruitVegetableSortingWithCharacter::PlayInstruction() {
  if (auto* audio = AudioHandler::Instance()) audio->PlaySound(Instruction);
}

// Compares addresses, not names. An unknown child, or one without a picture object, gives an empty
// wish.
std::string FruitVegetableSortingWithCharacter::WishOf(const engine::Object& character) const {
  for (size_t i = 0; i < TargetTrayArray.size(); ++i)
    if (TargetTrayArray[i].Get() == &character && i < DisplayImageArray.size() && DisplayImageArray[i])
      return DisplayImageArray[i]->name();
  return {};
}

bool FruitVegetableSortingWithCharacter::IsRight(engine::Object& character, engine::Object& option) const {
  std::string wish = WishOf(character);
  // The check for an empty wish keeps a child without one from matching an option whose name is
  // empty too.
  return !wish.empty() && wish == option.name();
}

void FruitVegetableSortingWithCharacter::PlayObjectSound(engine::Object& option) {
  // Speaks the fruit: "fruits_pear_1_green_#_eat" gives "pear".
  if (auto* audio = AudioHandler::Instance()) audio->PlayObjSound(PictureField(SpriteName(option), 1));
}

void FruitVegetableSortingWithCharacter::OnLevelDone() {
  FeedingGame::OnLevelDone();
  // The clouds stay for one second and then take another to fade, so they are gone about two
  // seconds after the level ends.
  Invoke("HideCloud", 1.0f, &FruitVegetableSortingWithCharacter::HideCloud);
}

}  // namespace Zentaly::Games::Sorting
