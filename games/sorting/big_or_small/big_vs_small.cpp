/*
 * Plays a game of tapping the bigger or the smaller of two pictures, from loading to the closing
 * confetti. Pairs are requested one at a time in shuffled order until enough have arrived whole or
 * none are left. After that the levels run as a chain of tweens and Invoke timers in which each
 * step starts the next. ActivityCounter picks an entry of playable_, and that entry is a play
 * position that indexes both AllImageSet and localGameImageSets. The isClicked flag and the option
 * colliders together hold back further taps while one is being answered.
 */
#include "games/sorting/big_or_small/big_vs_small.h"

#include <algorithm>
#include <numeric>

#include "core/audio/audio_handler.h"
#include "core/game_host/game_loader.h"
#include "core/touch/drag_drop_handler.h"
#include "core/tutorial/shuffle_handler.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/render/tweens.h"
#include "games/sorting/common/tray_parts.h"

namespace Zentaly::Games::Sorting {

using MainApp::GamePlay::GameLoader;
namespace tween = engine::tween;

namespace {

// In each row the big thing comes first and the small one second, and initializeGame relies on
// that order. The names are compared whole with the names of the delivered sprites, so a changed
// letter makes the pair count as not arrived.
const std::array<BigVsSmall::Pair, 10> kHouseHold = {{
    {"furniture_sofa_3_#_#_sit", "furniture_chair_3_#_#_sit"},
    {"furniture_cupboard_2_#_#_store", "furniture_table_1_#_#_#"},
    {"furniture_bed_4_#_#_sleep", "furniture_chair_1_brown_#_sit"},
    {"kitchen_oven_1_#_#_#", "kitchen_bowl_1_#_#_#"},
    {"furniture_cupboard_3_brown_#_store", "furniture_bench_5_brown_#_sit"},
    {"kitchen_kettle_1_#_#_#", "kitchen_coffee-mug_1_#_#_#"},
    {"kitchen_fridge_1_#_#_#", "kitchen_plate_1_blue_#_#"},
    {"kitchen_fruit-basket_1_#_#_#", "kitchen_rolling-pin_1_brown_#_#"},
    {"kitchen_toaster_1_#_#_#", "kitchen_fork_1_#_#_#"},
    {"bathroom_hairdryer_1_#_#_#", "bathroom_toothpaste_1_#_#_#"},
}};

const std::array<BigVsSmall::Pair, 10> kAnimals = {{
    {"wildanimals_elephant_1_#_#_#", "wildanimals_lion_2_#_#_#"},
    {"wildanimals_deer_2_brown_#_#", "domestic_dog_2_#_#_#"},
    {"domestic_cow_1_#_#_#", "domestic$birds_chicken_1_#_#_#"},
    {"fish_shark_1_#_#_swim", "fish_seahorse_1_yellow_#_swim"},
    {"domestic_horse_1_#_#_#", "domestic_sheep_1_white_#_#"},
    {"wildanimals_zebra_1_#_#_#", "domestic$birds_chicken_1_#_#_#"},
    {"wildanimals_fox_1_#_#_#", "domestic_rabbit_1_brown_#_#"},
    {"domestic_buffalo_1_brown_#_#", "domestic_cat_1_#_#_#"},
    {"wildanimals_elephant_2_#_#_#", "wildanimals_monkey_1_#_#_#"},
    {"wildanimals_tiger_2_#_#_#", "wildanimals_wolf_1_#_#_#"},
}};

// Size belongs to the pair and not to the picture: bag 2 is the small one beside the board and the
// big one beside the book. The board stands in three rows, so one game can show it more than once.
const std::array<BigVsSmall::Pair, 10> kSchoolObjects = {{
    {"schoolobjects_bag_1_#_#_store", "schoolobjects_eraser_1_#_#_#"},
    {"schoolobjects_board_1_#_rectangle_write", "schoolobjects_bag_2_#_#_store"},
    {"schoolobjects_board_1_#_rectangle_write", "schoolobjects_chalk_1_#_#_#"},
    {"schoolobjects_bag_2_#_#_store", "schoolobjects_book_3_#_#_write"},
    {"schoolobjects_bag_1_#_#_store", "schoolobjects_sharpener_1_#_#_#"},
    {"schoolobjects_bench_1_brown_#_sit", "schoolobjects_pencil_2_#_#_write"},
    {"schoolobjects_board_1_#_rectangle_write", "schoolobjects_bench_1_brown_#_sit"},
    {"schoolobjects_bag_2_#_#_store", "schoolobjects_pencil_1_purple_#_write"},
    {"schoolobjects_water-bottle_1_blue_#_drink", "schoolobjects_sharpener_1_#_#_#"},
    {"schoolobjects_bench_1_brown_#_sit", "schoolobjects_crayon_1_pink_#_#"},
}};

// The number becomes GAME_TYPE and so selects the table in ImageSets.
const std::pair<const char*, int> kGameNames[] = {
    {"BigVsSmall_HouseHold", 0}, {"BigVsSmall_Animals", 1}, {"BigVsSmall_SchoolObjects", 2}};

// Gives null when no sprite has the name, which OnComplete reads as a picture that did not arrive.
// Null entries in the list are passed over.
SpriteRef Named(const std::vector<SpriteRef>& sprites, const std::string& name) {
  auto it = std::find_if(sprites.begin(), sprites.end(), [&](const SpriteRef& s) { return s && s->name == name; });
  return it == sprites.end() ? nullptr : *it;
}

}  // namespace

// Any type other than 0 and 1 gets the school objects.
const std::array<BigVsSmall::Pair, 10>& BigVsSmall::ImageSets(int gameType) {
  return gameType == 0 ? kHouseHold : gameType == 1 ? kAnimals : kSchoolObjects;
}

// Goes from level to play position to table row. With playable_ {0, 2} and ActivityCounter 1, the
// position is 2, and if AllImageSet[2] is 7 the result is the eighth row. The clamp matters after
// the last right answer, when ActivityCounter equals the size of playable_ and would index past
// its end.
const BigVsSmall::Pair& BigVsSmall::currentPair() const {
  static const Pair none;
  if (playable_.empty()) return none;
  int at = AllImageSet[playable_[std::min<size_t>(ActivityCounter, playable_.size() - 1)]];
  return ImageSets(GAME_TYPE)[at];
}

void BigVsSmall::Start() {
  if (TutorialHand) TutorialHand->transform().SetLocalScale({0.4f, 0.4f, 0.4f});
  if (engine::Object* sprite = HandSprite(TutorialHand))
    if (auto* r = Renderer(*sprite)) {
      // The hand stays transparent until setTapHandPosition gives it full alpha.
      r->color = {1, 1, 1, 0};
      r->SetSortingOrder(100);
    }
  if (textField) textField->object().SetActive(false);
  // Without a host, or with a name not in the list, GAME_TYPE keeps the value it had before.
  std::string gameName = GameLoader::Instance() ? GameLoader::Instance()->GameName() : std::string();
  for (const auto& [name, type] : kGameNames)
    if (gameName == name) GAME_TYPE = type;
  // Both name lists stay in table order and only the indices in AllImageSet are shuffled, so one
  // index still yields the two names that belong together.
  for (const auto& [big, small] : ImageSets(GAME_TYPE)) {
    BigImageSets.push_back(big);
    SmallImageSets.push_back(small);
  }
  AllImageSet.resize(BigImageSets.size());
  std::iota(AllImageSet.begin(), AllImageSet.end(), 0);
  ShuffleHandler::Shuffle(AllImageSet);
  // There is one slot for each play position, so OnComplete can index by SpritesLoop directly. A
  // position that fails keeps its slot and is merely not listed in playable_.
  localGameImageSets.assign(AllImageSet.size(), {});
  // A pair whose pictures did not both arrive is left out and the next in play order
  // taken, so a load that fails costs a level only when no pair is left.
  CommonData::DataProvider::GetInstance().onLoadFailed =
      BindFn([this](const std::string&) { OnComplete({}); });
  LoadNext();
}

// SpritesLoop must be below the size of AllImageSet here; OnComplete checks that before it calls
// again.
void BigVsSmall::LoadNext() {
  int pair = AllImageSet[SpritesLoop];
  std::vector<std::string> names = {BigImageSets[pair], SmallImageSets[pair]};
  CommonData::DataProvider::GetInstance().GetImagesByName(names, 2, 1, Bind(&BigVsSmall::OnComplete), "");
}

// Ends each request, whether it succeeded or failed; a failure comes in with empty sets, so the
// name check below rejects the pair. SpritesLoop is still the position of the request being
// answered, which is why only one request may be under way at a time. If only position 1 fails,
// playable_ ends as {0, 2, 3, 4, 5} after six requests.
void BigVsSmall::OnComplete(SpriteSets gameImageSets) {
  int pair = AllImageSet[SpritesLoop];
  auto& sprites = localGameImageSets[SpritesLoop];
  // The sets are flattened into one list because the pictures are told apart by name, not by the
  // set they came in.
  for (auto& set : gameImageSets) sprites.insert(sprites.end(), set.begin(), set.end());
  if (Named(sprites, BigImageSets[pair]) && Named(sprites, SmallImageSets[pair])) playable_.push_back(SpritesLoop);
  ++SpritesLoop;
  if (static_cast<int>(playable_.size()) < Levels && SpritesLoop < static_cast<int>(AllImageSet.size()))
    return LoadNext();
  if (playable_.empty()) {
    engine::log::Error("Big or small: no pair of pictures arrived");
    if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
    return;
  }
  ActivateLevel();
  initializeGame();
}

// Must run only once, since each run adds the tap and drag listeners again. The places read here
// are the ones initializeGame later deals out.
void BigVsSmall::ActivateLevel() {
  OptionTrayArray = Children(OptionTray);
  StoreOptionPos.clear();
  for (auto& option : OptionTrayArray) {
    StoreOptionPos.push_back(option->transform().position());
    auto* drag = option->GetComponent<DragDropHandler>();
    if (!drag) drag = &option->AddComponent<DragDropHandler>();
    drag->OnClick.Add(*this, &BigVsSmall::ObjectClicked);
    // A held or dragged touch counts as a tap, and the picture stays where it is.
    drag->OnDrag.Add(*this, &BigVsSmall::ObjectClicked2);
  }
  ToggleCollider(false);  // until the first pictures have faded in
}

// Sets up one level. The places are shuffled and not the options, so the object named "Big" shows
// the big picture wherever it stands, and a tap can be judged by the object's name alone.
void BigVsSmall::initializeGame() {
  ShuffleHandler::Shuffle(StoreOptionPos);
  for (size_t i = 0; i < OptionTrayArray.size(); ++i) OptionTrayArray[i]->transform().SetPosition(StoreOptionPos[i]);
  isClicked = false;
  // The value has to be spelled like the option's object name, because ObjectClicked and
  // setTapHandPosition compare the two directly.
  Question = engine::Random::Range(0, 2) == 1 ? "Small" : "Big";
  if (textField) textField->text = Question == "Big" ? "Find the big one" : "Find the small one";
  // Each picture goes to the option of its role by its name: the provider delivers them
  // in random order.
  const auto& sprites = localGameImageSets[playable_[ActivityCounter]];
  const Pair& pair = currentPair();
  for (auto& option : OptionTrayArray) {
    auto* r = Renderer(option);
    if (!r) continue;
    r->color = {1, 1, 1, 0};
    r->sprite = Named(sprites, option->name() == "Big" ? pair.first : pair.second);
  }
  if (ActivityCounter == 0)
    Invoke("ImagesVisible", 0.25f, &BigVsSmall::ImagesVisible);
  else
    ImagesVisible();
}

// The prompt and both pictures fade in over 1 second. The colliders and the spoken instruction
// follow at 1.01 seconds, just after the fades, so no tap is taken on a half-visible picture.
void BigVsSmall::ImagesVisible() {
  if (textField) {
    textField->object().SetActive(true);
    textField->color = {0, 0, 0, 0};
    tween::Fade(*this, textField, 1.0f, 1.0f);
  }
  for (auto& option : OptionTrayArray)
    tween::Fade(*this, engine::Handle<engine::SpriteRenderer>(Renderer(option)), 1.0f, 1.0f);
  Invoke("ActivateCollider", 1.01f, &BigVsSmall::ActivateCollider);
  Invoke("PlayInstruction", 1.01f, &BigVsSmall::PlayInstruction);
}

// Opens the options for a tap, both at the start of a level and after a wrong answer. Without
// clearing isClicked the colliders would be on but ObjectClicked would still return at once.
void BigVsSmall::ActivateCollider() {
  isClicked = false;
  ToggleCollider(true);
}

// Runs once a level: a wrong answer comes back through ActivateCollider, so the instruction is not
// repeated. The hint hand is started on the first level only.
void BigVsSmall::PlayInstruction() {
  if (ActivityCounter == 0) setTapHandPosition();
  if (auto* audio = AudioHandler::Instance())
    audio->PlaySound(Question == "Big" ? "Instructions/find the big one_Nubo" : "Instructions/find the small one_Nubo");
}

// Puts the hand 2 units below the right option and shows it. IsAlpha is set to true because
// TappableHandTut flips it first, so the blinking begins with a fade out from full alpha.
void BigVsSmall::setTapHandPosition() {
  if (handStopped_ || !TutorialHand) return;
  for (auto& option : OptionTrayArray)
    if (option->name() == Question) {
      engine::Vec3 p = option->transform().position();
      TutorialHand->transform().SetPosition({p.x, p.y - 2, p.z});
    }
  if (engine::Object* sprite = HandSprite(TutorialHand))
    if (auto* r = Renderer(*sprite)) r->color = {1, 1, 1, 1};
  TutorialHand->SetActive(true);
  IsAlpha = true;
  TappableHandTut();
}

// Each fade calls this again when it completes, which makes the hand blink at 0.25 seconds each
// way until StopHand. The tween is kept in handTween so that it can be killed midway.
void BigVsSmall::TappableHandTut() {
  if (handStopped_) return;
  engine::Object* sprite = HandSprite(TutorialHand);
  if (!sprite) return;
  IsAlpha = !IsAlpha;
  handTween = tween::Fade(*this, engine::Handle<engine::SpriteRenderer>(Renderer(*sprite)), IsAlpha ? 1.0f : 0.0f, 0.25f)
                  .OnComplete(&BigVsSmall::TappableHandTut);
}

// The flag is set before the tween is killed, so a late completion cannot start another fade. It
// is not cleared again, and the hint stays away for the rest of the game.
void BigVsSmall::StopHand() {
  handStopped_ = true;
  if (handTween.IsActive()) handTween.Kill(false);
  if (TutorialHand) TutorialHand->SetActive(false);
}

void BigVsSmall::ObjectClicked2(engine::Object& option, engine::Vec3) { ObjectClicked(option); }

// Judges a tap. A right one grows the picture, shrinks it back and leads on to the next level; a
// wrong one darkens the picture to black and back, 1 second each way, and leaves the same question
// open. The isClicked test comes first because OnClick and OnDrag both lead here and only one of
// them may count.
void BigVsSmall::ObjectClicked(engine::Object& option) {
  if (isClicked) return;
  isClicked = true;
  CurrentClickedObject = engine::Handle<engine::Object>(&option);
  ToggleCollider(false);
  auto* audio = AudioHandler::Instance();
  if (option.name() == Question) {
    StopHand();
    engine::Vec3 p = option.transform().position();
    starAnim.Instantiate(engine::Vec3{p.x, p.y, 0});
    // From here on level() and currentPair() speak of the next level while the old pictures are
    // still on screen. The sound below is therefore chosen by the sprite on the option and not
    // through currentPair().
    ++ActivityCounter;
    if (audio) audio->PlayObjSoundFromImageName(SpriteName(option));
    tween::Scale(*this, CurrentClickedObject, option.transform().localScale() * 1.1f, 0.2f)
        .OnComplete(&BigVsSmall::ObjectScaleBack);
    return;
  }
  if (audio) audio->PlayRandomWrongSound();
  tween::Color(*this, engine::Handle<engine::SpriteRenderer>(Renderer(option)), engine::Color{0, 0, 0, 1}, 1.0f)
      .OnComplete(&BigVsSmall::SetAlphaToMax);
}

// Undoes the growth by its inverse, so the size does not creep up over the levels: 0.95 grows to
// 1.045 and returns to 0.95.
void BigVsSmall::ObjectScaleBack() {
  if (!CurrentClickedObject) return;
  tween::Scale(*this, CurrentClickedObject, CurrentClickedObject->transform().localScale() * (1 / 1.1f), 0.2f)
      .OnComplete(&BigVsSmall::addDelay);
}

void BigVsSmall::addDelay() { Invoke("SetAlphaToMin", 0.75f, &BigVsSmall::SetAlphaToMin); }

// The timer has the same length as the fades, so the switch comes when the pictures are gone and
// their change of place is not seen.
void BigVsSmall::SetAlphaToMin() {
  for (auto& option : OptionTrayArray)
    tween::Color(*this, engine::Handle<engine::SpriteRenderer>(Renderer(option)), engine::Color{1, 1, 1, 0}, 0.75f);
  if (textField) tween::Fade(*this, textField, 0.0f, 0.75f);
  Invoke("SwitchActivity", 0.75f, &BigVsSmall::SwitchActivity);
}

// ActivityCounter already includes the answer just given. With three playable pairs the third
// right answer makes it 3, the test 3 < 3 fails and the game ends.
void BigVsSmall::SwitchActivity() {
  ToggleCollider(false);
  if (ActivityCounter < levels()) {
    Invoke("initializeGame", 0.2f, &BigVsSmall::initializeGame);
    return;
  }
  if (auto* audio = AudioHandler::Instance()) audio->PlayRandomCompletionSound();
  if (GameLoader* host = GameLoader::Instance()) host->PlayVictoryConfetti();
  Invoke("endGame", GameLoader::VictoryDuration, &BigVsSmall::endGame);
}

// Second half of the reaction to a wrong tap: the picture returns from black to its own colours,
// and only then are taps taken again.
void BigVsSmall::SetAlphaToMax() {
  if (!CurrentClickedObject) return;
  tween::Color(*this, engine::Handle<engine::SpriteRenderer>(Renderer(CurrentClickedObject)),
               engine::Color{1, 1, 1, 1}, 1.0f)
      .OnComplete(&BigVsSmall::ActivateCollider);
}

void BigVsSmall::endGame() {
  if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
}

void BigVsSmall::ToggleCollider(bool status) {
  for (auto& option : OptionTrayArray)
    if (auto* c = option->GetComponent<engine::Collider2D>()) c->SetEnabled(status);
}

}  // namespace Zentaly::Games::Sorting
