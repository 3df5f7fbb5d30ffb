#include "engine/assets/template.h"

#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "games/patterns/common/solid_sprite.h"
#include "games/patterns/letter_trees/game_handler.h"
#include "games/patterns/patterns.h"

namespace Zentaly::Games::Patterns {

namespace {

namespace Letters = Seriation::AlphabetSeriation;

constexpr int Sets = 3;
constexpr int Trees = 4;
// Each row of trees stands on the landscape one view further right: the landscape glides
// left by that much at every level and brings the next row into view.
constexpr float SetStep = 20.0f;
constexpr float CloudStep = 3.0f;
constexpr float TreeStep = 3.0f;
constexpr float TreeY = 0.4f;
constexpr float TreeScale = 0.8f;
constexpr float HolderY = 0.55f;  // on the crown, in tree units
constexpr float DiscScale = 0.42f;
constexpr float LetterScale = 0.7f;
constexpr float OptionStep = 3.0f;
constexpr float OptionY = 2.0f;  // in the panel, which the game shows at y -5.65
constexpr float OptionScale = 0.34f;
const char* const TreeArt[Sets] = {"AllImages/Seriation/Letters/tree_1", "AllImages/Seriation/Letters/tree_2",
                                   "AllImages/Seriation/Letters/tree_3"};

void LetterOnDisc(engine::TemplateNode disc, const std::shared_ptr<engine::Sprite>& picture, int order) {
  auto& r = disc.Add<engine::SpriteRenderer>();
  r.sprite = picture;
  r.SetSortingOrder(order);
  disc.Child("Letter").Scale(LetterScale).Add<engine::SpriteRenderer>().SetSortingOrder(order + 1);
}

void BuildLetterTrees(engine::TemplateBuilder& t) {
  auto root = t.Root("AlphabetSeriation");
  const auto disc = t.Sprite("AllImages/Seriation/Letters/letterdisc");
  const auto empty = t.Sprite("AllImages/Seriation/Letters/emptydisc");
  auto clouds = root.Child("BgCloud");
  for (int i = 0; i < 6; ++i)
    clouds.Child("Cloud_" + std::to_string(i))
        .At(-7.0f + 4.5f * i, (i % 2) * 0.5f)
        .Scale(0.5f)
        .Sprite("Common/Clouds/Cloud_" + std::to_string(i % 3 + 1), "Default", -15);
  auto land = root.Child("BgMountains");
  auto grass = land.Child("Grass").At(SetStep, -1.4f).Scale(SetStep * 4, 4);
  grass.Add<engine::SpriteRenderer>().sprite = SolidSprite({0.49f, 0.76f, 0.43f, 1}, {0.5f, 1.0f}, "TreesGrass");
  grass.Object().GetComponent<engine::SpriteRenderer>()->SetSortingOrder(-12);
  std::vector<engine::Handle<engine::Object>> sets;
  for (int k = 0; k < Sets; ++k) {
    for (int m = 0; m < 3; ++m)
      land.Child("Mountain_" + std::to_string(k) + "_" + std::to_string(m))
          .At(SetStep * k - 6.0f + 6.0f * m, 0.2f)
          .Scale(0.9f)
          .Sprite("AllImages/Seriation/Letters/seriationmountain", "Default", -13);
    auto set = land.Child("Set_" + std::to_string(k)).At(SetStep * k, 0);
    for (int i = 0; i < Trees; ++i) {
      auto tree = set.Child("Tree_" + std::to_string(i))
                      .At(TreeStep * (i - (Trees - 1) / 2.0f), TreeY)
                      .Scale(TreeScale)
                      .Sprite(TreeArt[k], "Default", 0);
      tree.BoxCollider({3.0f, 3.0f}, {0, 0.4f});
      // The given first and last trees show their letter on a disc; the others wait empty.
      LetterOnDisc(tree.Child("Holder").At(0, HolderY).Scale(DiscScale), i == 0 || i == Trees - 1 ? disc : empty, 5);
    }
    sets.push_back(set.Handle());
  }
  // The panel's place is the game's: it rises to y -5.65 and hides at y -10.
  auto panel = root.Child("OptionsPanel");
  for (int i = 0; i < Trees; ++i) {
    auto option = panel.Child("Option_" + std::to_string(i))
                      .At(OptionStep * (i - (Trees - 1) / 2.0f), OptionY)
                      .Scale(OptionScale);
    LetterOnDisc(option, disc, 25);
    option.CircleCollider(1.6f);
  }

  auto& game = root.Add<Letters::GameHandler>();
  game.sets = sets;
  game.optionsPanel = panel.Handle();
  game.bgCloud = clouds.Handle();
  game.bgMountains = land.Handle();
  for (int k = 0; k < Sets; ++k)
    game.animDetails.push_back({{-CloudStep * k, 3.6f, 0}, {-SetStep * k, 0, 0}});
  game.bgColor = engine::Color{0.78f, 0.9f, 0.98f, 1};
}

}  // namespace

void RegisterLetterTreesTemplates() {
  engine::TemplateRegistry::Global().Register("Games/Patterns/AlphabetSeriation", {"GamePrefab"}, BuildLetterTrees);
}

}  // namespace Zentaly::Games::Patterns
