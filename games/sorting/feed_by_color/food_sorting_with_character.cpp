/*
 * Runs the colour feeding game on top of the shared feeding base. Picture names are fetched colour
 * by colour, loaded in one request and split again into one list per colour. For each level the
 * children are named and dressed, one fruit per colour is chosen, and both rows are shuffled on
 * the screen. The index ties it all together: entry i of the colours, the picture lists, the
 * children and the options means the same colour, so shuffles move positions and never list
 * entries.
 */
#include "games/sorting/feed_by_color/food_sorting_with_character.h"

#include "core/audio/audio_handler.h"
#include "core/tutorial/shuffle_handler.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "games/sorting/common/tray_parts.h"

namespace Zentaly::Games::Sorting {

void foodSortingWithCharacter::Start() {
  // Filled before the base class starts, because assignColor looks costumes up with at(), which
  // throws on a missing key. The pointers refer to this object's own fields.
  characterSprites = {{"Girl1", &Girl1}, {"Boy", &Boy}, {"Girl2", &Girl2}};
  FeedingGame::Start();
}

void foodSortingWithCharacter::RequestPictures() {
  NameQuery query = [](int, const std::string& colour) {
    return CommonData::DataProvider::GetInstance().GetImageNames(3, "fruits", "", colour, "", "", false);
  };
  std::vector<std::string> names;
  for (const auto& colour : colors) {
    // Asked for separately, so a colour with few fruits cannot be crowded out by the others. Three
    // colours of three give at most nine names.
    auto some = FetchImagesNames(query, 3, colour, {}, 3);
    names.insert(names.end(), some.begin(), some.end());
  }
  // SplitByWords gets the words in the order of the colours, and setQuestion relies on list i
  // being colour i.
  AllQuestion.assign(colors.begin(), colors.end());
  if (names.empty()) return Leave("no fruit of any colour");
  CommonData::DataProvider::GetInstance().GetImagesByName(names, static_cast<int>(names.size()), 1,
                                                          Bind(&foodSortingWithCharacter::OnComplete), "");
}

void foodSortingWithCharacter::OnComplete(SpriteSets sets) {
  gameImageSets = std::move(sets);
  // An empty delivery is passed on as an empty list, so setQuestion finds no fruit and returns
  // false.
  localGameImageSets =
      SplitByWords(gameImageSets.empty() ? std::vector<SpriteRef>{} : gameImageSets[0], AllQuestion);
  ActivateLevel();
  initializeGame();
}

bool foodSortingWithCharacter::setQuestion() {
  setCharacterColor();
  // A colour whose fruits came short deals them again; one with none sits the game out.
  SelectedSprites.clear();
  bool any = false;
  for (const auto& list : localGameImageSets) {
    // With two green fruits, levels 0, 1 and 2 take number 0, 1 and 0. A null entry holds the
    // place of an empty colour, so later colours keep their index.
    SelectedSprites.push_back(list.empty() ? nullptr : list[static_cast<size_t>(ActivityCounter) % list.size()]);
    any = any || !list.empty();
  }
  if (!any) return false;
  setOptionSprites();
  ShuffleCharacterPlaces();
  BringLevelIn(2.0f);
  return true;
}

// The name given here is what IsRight later compares with the fruit's name, so it must be the
// plain colour word.
void foodSortingWithCharacter::setCharacterColor() {
  for (size_t i = 0; i < TargetTrayArray.size() && i < colors.size(); ++i) {
    TargetTrayArray[i]->SetName(colors[i]);
    assignColor(i);
  }
}

// Tray places 0, 1 and 2 are Girl1, Girl2 and Boy, the order in which the template adds them. The
// parts and the costume must be chosen by the same rule, or one child would wear another's
// pictures.
void foodSortingWithCharacter::assignColor(size_t index) {
  const Character& parts = index == 0 ? Girl1Character : index == 1 ? Girl2Character : BoyCharacter;
  const CharacterSprites& s = *characterSprites.at(index == 0 ? "Girl1" : index == 1 ? "Girl2" : "Boy");
  const std::string& colour = colors[index];
  auto dress = [](const engine::Handle<engine::Object>& part, const SpriteRef& sprite) {
    if (auto* r = Renderer(part)) r->sprite = sprite;
  };
  if (colour == "red") {
    dress(parts.Body, s.Body_Red), dress(parts.Cap, s.Cap_Red);
    dress(parts.LeftHand, s.LeftHand_Red), dress(parts.RightHand, s.RightHand_Red);
  } else if (colour == "green") {
    dress(parts.Body, s.Body_Green), dress(parts.Cap, s.Cap_Green);
    dress(parts.LeftHand, s.LeftHand_Green), dress(parts.RightHand, s.RightHand_Green);
  } else {
    // Any colour other than red and green ends up here, so a new colour word would need its own
    // branch.
    dress(parts.Body, s.Body_Yellow), dress(parts.Cap, s.Cap_Yellow);
    dress(parts.LeftHand, s.LeftHand_Yellow), dress(parts.RightHand, s.RightHand_Yellow);
  }
}

void foodSortingWithCharacter::setOptionSprites() {
  std::vector<engine::Vec3> places;
  for (size_t i = 0; i < OptionTrayArray.size(); ++i) {
    auto& option = OptionTrayArray[i];
    // Hidden options give their place too, so with one colour absent the gap can fall anywhere in
    // the row.
    places.push_back(option->transform().position());
    if (i < SelectedSprites.size() && SelectedSprites[i]) {
      ShowPicture(*option, SelectedSprites[i], colors[i]);
    } else {
      option->SetActive(false);
      // Without a fruit the child could never be fed, so it leaves together with its option.
      if (i < TargetTrayArray.size()) TargetTrayArray[i]->SetActive(false);
    }
  }
  ShuffleHandler::Shuffle(places);
  for (size_t i = 0; i < OptionTrayArray.size(); ++i) OptionTrayArray[i]->transform().SetPosition(places[i]);
}

void foodSortingWithCharacter::ShuffleCharacterPlaces() {
  std::vector<float> xs;
  for (auto& character : TargetTrayArray) xs.push_back(character->transform().position().x);
  ShuffleHandler::Shuffle(xs);
  for (size_t i = 0; i < TargetTrayArray.size(); ++i) {
    engine::Vec3 p = TargetTrayArray[i]->transform().position();
    // Only x is exchanged; each child keeps its own height and depth.
    TargetTrayArray[i]->transform().SetPosition({xs[i], p.y, p.z});
  }
}

void foodSortingWithCharacter::PlayInstruction() {
  if (auto* audio = AudioHandler::Instance()) audio->PlaySound(Instruction);
}

bool foodSortingWithCharacter::IsRight(engine::Object& character, engine::Object& option) const {
  return character.name() == option.name();
}

void foodSortingWithCharacter::PlayObjectSound(engine::Object& option) {
  // The word spoken is the colour, not the fruit: "fruits_pear_1_green_#_eat" gives "green".
  if (auto* audio = AudioHandler::Instance()) audio->PlayObjSound(PictureField(SpriteName(option), 3));
}

}  // namespace Zentaly::Games::Sorting
