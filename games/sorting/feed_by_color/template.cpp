/*
 * Builds the scene of the colour feeding game and registers it under its template path. Three
 * children, a row of options and a tutorial hand are made first, then the game component receives
 * their handles and costume pictures. The children's order in the tray decides their colours in
 * play.
 */
#include "engine/assets/template.h"

#include "games/sorting/common/feeding_template.h"
#include "games/sorting/feed_by_color/food_sorting_with_character.h"
#include "games/sorting/sorting.h"

namespace Zentaly::Games::Sorting {

namespace {

// Puts the three children at x -4, 0 and 4.
constexpr float ChildGap = 4.0f;
// The fruits wait in a row above the children.
const std::vector<engine::Vec2> OptionPlaces = {{-3.0f, 3.0f}, {0, 3.0f}, {3.0f, 3.0f}};
constexpr float OptionScale = 0.5f;

// The pictures fill CharacterSprites by position: body, cap, second cap, left hand, right hand,
// each in blue, green, red, yellow. Swapping two entries still compiles but dresses a child in the
// wrong colour or part.
CharacterSprites CostumeOf(engine::TemplateBuilder& t, const std::string& who) {
  auto s = [&](const char* part, const char* colour) { return t.Sprite(CostumeAddress(who, part, colour)); };
  return {s("body", "blue"),       s("body", "green"),       s("body", "red"),       s("body", "yellow"),
          s("cap", "blue"),        s("cap", "green"),        s("cap", "red"),        s("cap", "yellow"),
          s("cap2", "blue"),       s("cap2", "green"),       s("cap2", "red"),       s("cap2", "yellow"),
          s("left-hand", "blue"),  s("left-hand", "green"),  s("left-hand", "red"),  s("left-hand", "yellow"),
          s("right-hand", "blue"), s("right-hand", "green"), s("right-hand", "red"), s("right-hand", "yellow")};
}

// Also filled by position, and here the cap comes before the body, unlike in the costume.
Character PartsOf(const FeedingChildParts& p) {
  return {p.cap.Handle(), p.body.Handle(), p.leftHand.Handle(), p.rightHand.Handle()};
}

void BuildFeedByColor(engine::TemplateBuilder& t) {
  auto root = t.Root("foodSortingWithCharacter");
  root.Child("Bg").Sprite("Common/Backgrounds/Meadow", "Default", -20);
  auto targets = root.Child("TargetTray").At(0, 0, 0);
  // The game dresses them in their colours; the tray's order is the order of the colours.
  auto girl1 = AddFeedingChild(targets, "girl1", -ChildGap, "red");
  auto girl2 = AddFeedingChild(targets, "girl2", 0, "green");
  // The boy has to come third: assignColor takes Girl2's parts for index 1 and the boy's for index
  // 2.
  auto boy = AddFeedingChild(targets, "boy", ChildGap, "yellow");
  auto options = AddFeedingOptions(root, OptionPlaces, OptionScale);
  auto hand = AddFeedingHand(root);

  auto& game = root.Add<foodSortingWithCharacter>();
  game.TargetTray = targets.Handle();
  game.OptionTray = options.Handle();
  game.TutorialHand = hand.Handle();
  // All four colours are loaded for each child, since the game picks the one to wear while it
  // runs.
  game.Girl1 = CostumeOf(t, "girl1");
  game.Girl2 = CostumeOf(t, "girl2");
  game.Boy = CostumeOf(t, "boy");
  game.Girl1Character = PartsOf(girl1);
  game.Girl2Character = PartsOf(girl2);
  game.BoyCharacter = PartsOf(boy);
}

}  // namespace

void RegisterFeedByColorTemplate() {
  engine::TemplateRegistry::Global().Register("Games/Sorting/foodSortingWithCharacter", {"GamePrefab"},
                                              BuildFeedByColor);
}

}  // namespace Zentaly::Games::Sorting
