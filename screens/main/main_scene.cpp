/*
 * Builds the main scene in code: a world of sprites in layers, the settings panel and the parental
 * gate, and a canvas with the menu and corner buttons. Two handlers on one object then bring it to
 * life. MainScreenHandler gets the daily-path button with its icons and opens the other scenes,
 * while ParallaxHandler gets the layers and buttons it moves between the home page and the menu
 * page. Everything is created first and wired last, since the handlers need handles to finished
 * objects.
 */
#include "screens/main/main_scene.h"

#include <string>
#include <vector>

#include "core/touch/click_handler.h"
#include "core/ui/ui_builder.h"
#include "engine/core/camera.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/common/screen_helpers.h"
#include "screens/gate/parental_gate.h"
#include "screens/main/main_screen_handler.h"
#include "screens/main/parallax_handler.h"
#include "screens/settings/settings_panel.h"

namespace Zentaly::Screens {
namespace {

using MainApp::MainScreen::MainScreenHandler;
using MainApp::MainScreen::ParallaxHandler;

// One page is one view width at the camera's default size (10 units tall at 16:9).
constexpr float kPageWidth = 17.78f;
// Menu buttons wait below the screen on the home page and stand in a row on the menu page.
constexpr float kMenuHiddenY = -1000;
// Measured from the middle of the canvas, where MenuButton anchors its buttons, so the row stands
// slightly above the centre.
constexpr float kMenuShownY = 40;
const engine::Color kInk = engine::Color::Hex(0x2B2B3A);

// The main screen's pictures, by address.
constexpr char kMeadow[] = "Common/Backgrounds/Meadow";
constexpr char kCloud1[] = "Common/Clouds/Cloud_1";
constexpr char kCloud2[] = "Common/Clouds/Cloud_2";
constexpr char kCloud3[] = "Common/Clouds/Cloud_3";
constexpr char kCat[] = "Characters/Cat";
constexpr char kPanda[] = "Characters/Panda";
constexpr char kFox[] = "Characters/Fox";
constexpr char kBird[] = "Characters/Bird";
constexpr char kLogo[] = "UI/Splash/Logo";
constexpr char kPlay[] = "UI/Buttons/Play";
constexpr char kDailyPath[] = "UI/Buttons/DailyPath";
constexpr char kRoundPurple[] = "UI/Buttons/Round_Purple";
constexpr char kGirl[] = "Characters/Girl";
constexpr char kVideos[] = "UI/Buttons/Videos";
constexpr char kBack[] = "UI/Buttons/Back";
constexpr char kSettings[] = "UI/Buttons/Settings";
constexpr char kWorksheets[] = "UI/Buttons/Worksheets";
constexpr char kStar[] = "UI/Icons/Star";
constexpr char kTick[] = "UI/Icons/Tick";

// The position is local to the parent. The group objects are left at the origin, so until a page
// move it is also the place in the world. Higher orders are drawn in front: meadow 0, clouds 1,
// characters 3, home page 5.
engine::Object& WorldSprite(engine::Object* parent, std::string name, const std::string& address, int order,
                            engine::Vec3 position, float scale) {
  engine::Object& obj = engine::NewObject(std::move(name), parent);
  obj.transform().SetLocalPosition(position);
  obj.transform().SetLocalScale({scale, scale, 1});
  auto& r = obj.AddComponent<engine::SpriteRenderer>();
  r.sprite = UiSprite(address);
  r.SetSortingOrder(order);
  return obj;
}

// A round menu button with its caption underneath.
engine::Button& MenuButton(engine::Object& parent, std::string name, float x, const std::string& sprite,
                           const std::string& caption) {
  // The button starts at the hidden height, and ParallaxHandler puts it at the height of the
  // current page in its Start.
  auto& button = Ui::MakeButton(parent, std::move(name), {0.5f, 0.5f}, {x, kMenuHiddenY}, {360, 360},
                                UiSprite(sprite), engine::Color::White());
  // Anchored to the button's lower edge and made its child, so the caption travels with it.
  engine::Object& label = Ui::MakeRect(button.object(), "Title", {0.5f, 0}, {0, -60}, {440, 90});
  Ui::AddText(label, caption, 50, kInk);
  return button;
}

}  // namespace

const std::vector<std::string>& MainScreenPictures() {
  // Built on the first call and kept, so the returned reference stays valid. A picture added to
  // the scene belongs in this list too, or it is not decoded ahead of time.
  static const std::vector<std::string> pictures = {kMeadow, kCloud1, kCloud2, kCloud3, kCat, kPanda, kFox, kBird, kLogo, kPlay, kDailyPath, kRoundPurple, kGirl, kVideos, kBack, kSettings, kWorksheets, kStar, kTick};
  return pictures;
}

void BuildMainScene(engine::Scene&) {
  engine::Object& camObj = engine::NewObject("Main Camera");
  camObj.transform().SetPosition({0, 0, -10});
  camObj.AddComponent<engine::Camera>().backgroundColor = engine::Color::Hex(0xBFE0F7);

  // The meadow stays; clouds drift a little, the characters and the home page a whole page.
  engine::Object& world = engine::NewObject("World");
  WorldSprite(&world, "Background", kMeadow, 0, {0, 0, 0}, 1.0f);
  engine::Object& clouds = engine::NewObject("Clouds", &world);
  WorldSprite(&clouds, "Cloud1", kCloud1, 1, {-5.5f, 3.3f, 0}, 0.55f);
  WorldSprite(&clouds, "Cloud2", kCloud2, 1, {4.8f, 3.8f, 0}, 0.45f);
  // Clouds 3 and 4 start beyond the right edge, which lies at 8.89. The menu page shifts the group
  // by 0.3 * 17.78 = 5.33, which brings Cloud3 from 12.5 to about 7.17, inside the view.
  WorldSprite(&clouds, "Cloud3", kCloud3, 1, {12.5f, 3.1f, 0}, 0.5f);
  WorldSprite(&clouds, "Cloud4", kCloud1, 1, {19.0f, 3.6f, 0}, 0.4f);
  engine::Object& friends = engine::NewObject("Characters", &world);
  WorldSprite(&friends, "Cat", kCat, 3, {-6.6f, -3.4f, 0}, 0.42f);
  WorldSprite(&friends, "Panda", kPanda, 3, {6.6f, -3.3f, 0}, 0.45f);
  // The fox and the bird belong to the menu page. The fox starts at 17.78 - 7.4 = 10.38, and a
  // full page to the left lands it at -7.4; the bird ends at 7.4, while the cat and the panda
  // leave on the left.
  WorldSprite(&friends, "Fox", kFox, 3, {kPageWidth - 7.4f, -3.9f, 0}, 0.3f);
  WorldSprite(&friends, "Bird", kBird, 3, {kPageWidth + 7.4f, -3.9f, 0}, 0.3f);

  engine::Object& home = engine::NewObject("HomePage", &world);
  WorldSprite(&home, "Logo", kLogo, 5, {0, 1.7f, 0}, 0.75f);
  engine::Object& play = WorldSprite(&home, "PlayButton", kPlay, 5, {0, -2.3f, 0}, 1.05f);
  // Play is a world sprite and not a canvas button, so that it slides away with the home page. It
  // therefore takes its taps through a collider and a ClickHandler.
  play.AddComponent<engine::CircleCollider2D>().radius = 1.2f;
  auto& playTap = play.AddComponent<ClickHandler>();

  // Settings and worksheets stand behind the parental gate.
  BuildSettingsPanel(nullptr);
  // Both panels must be in the scene, because ParallaxHandler looks up their handlers when a
  // button is tapped and does nothing if the gate is absent.
  BuildParentalGate(nullptr);

  // The menu page.
  engine::Object& canvas = Ui::MakeCanvas(nullptr, "MainCanvas", 0);
  // The four centres are 460 apart, which leaves 100 between buttons 360 wide and 20 between
  // captions 440 wide.
  auto& categories = MenuButton(canvas, "CategoriesButton", -690, kPlay, "Games");
  auto& daily = MenuButton(canvas, "DailyPathButton", -230, kDailyPath, "Daily Path");
  engine::Object& statusIcon = Ui::MakeRect(daily.object(), "StatusIcon", {1, 1}, {-45, -45}, {120, 120});
  // Fully transparent until MainScreenHandler has chosen the star or the tick.
  auto& statusImage = Ui::AddImage(statusIcon, nullptr, {1, 1, 1, 0});
  // The icon lies on top of the button, so it must not catch taps meant for it.
  statusImage.raycastTarget = false;
  auto& social = MenuButton(canvas, "SocialGamesButton", 230, kRoundPurple, "Social Games");
  engine::Object& socialArt = Ui::MakeRect(social.object(), "Art", {0.5f, 0.5f}, {0, 10}, {230, 230});
  Ui::AddImage(socialArt, UiSprite(kGirl), engine::Color::White()).raycastTarget = false;
  auto& videos = MenuButton(canvas, "SocialVideosButton", 690, kVideos, "Social Videos");

  // The small buttons hang from the top corners, so they keep their distance from the edges at any
  // canvas width. Worksheets stands 180 to the left of settings, a gap of 30.
  auto& back = Ui::MakeButton(canvas, "BackButton", {0, 1}, {110, -110}, {150, 150},
                              UiSprite(kBack), engine::Color::White());
  auto& settings = Ui::MakeButton(canvas, "SettingsButton", {1, 1}, {-110, -110}, {150, 150},
                                  UiSprite(kSettings), engine::Color::White());
  auto& worksheets = Ui::MakeButton(canvas, "WorksheetsButton", {1, 1}, {-290, -110}, {150, 150},
                                    UiSprite(kWorksheets), engine::Color::White());

  engine::Object& handlers = engine::NewObject("MainScreen");
  auto& main = handlers.AddComponent<MainScreenHandler>();
  // These fields have to be filled before Start, which reads them to dress the daily-path button.
  main.dailyActivitiesButton = &daily;
  main.dailyActivitiesStatusIcon = &statusImage;
  main.playableIcon = UiSprite(kStar);
  main.completedIcon = UiSprite(kTick);
  main.dailyActivitiesUnlocked = UiSprite(kDailyPath);
  // The daily button gets no action here, because MainScreenHandler clears its listeners and adds
  // the one that fits the day.
  categories.onClick.Add(main, &MainScreenHandler::OpenCategoryScene);
  social.onClick.Add(main, &MainScreenHandler::OpenSocialGamesScene);
  videos.onClick.Add(main, &MainScreenHandler::OpenSocialVideosScene);

  auto& parallax = handlers.AddComponent<ParallaxHandler>();
  parallax.backBtn = back.object().handle();
  parallax.settingsBtn = settings.object().handle();
  parallax.worksheetsBtn = worksheets.object().handle();
  // Each list holds the x for page 0 and then for page 1. The meadow is left out, which is why it
  // stands still.
  parallax.animObjs = {{clouds.handle(), {0, -0.3f * kPageWidth}},
                       {friends.handle(), {0, -kPageWidth}},
                       {home.handle(), {0, -kPageWidth}}};
  // The order counts: the buttons rise from the first entry to the last and drop from the last to
  // the first.
  for (engine::Button* b : {&categories, &daily, &social, &videos})
    parallax.animButtons.push_back({&engine::RectTransform::Of(b->object()), {kMenuHiddenY, kMenuShownY}});
  back.onClick.Add(parallax, &ParallaxHandler::GoToHomeScreen);
  settings.onClick.Add(parallax, &ParallaxHandler::OpenSettingsScene);
  worksheets.onClick.Add(parallax, &ParallaxHandler::OpenWorkSheetsScene);
  // The click handler passes the tapped object, which a page change has no use for.
  playTap.SetAction(parallax.BindFn([&parallax](engine::Object&) { parallax.GoToMainScreen(); }));
}

}  // namespace Zentaly::Screens
