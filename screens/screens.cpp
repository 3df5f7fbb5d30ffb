/*
 * Gives the engine its table of scenes, tying each scene id to the function that builds it, and
 * registers the button templates that the lists instantiate. Registering builds no scene yet; the
 * engine keeps the builders for when a scene is loaded.
 */
#include "screens/screens.h"

#include "core/app_services.h"
#include "core/scenes/zentaly_scenes.h"
#include "engine/assets/template.h"
#include "screens/account/login_scene.h"
#include "screens/categories/category_selection_scene.h"
#include "screens/common/list_scene.h"
#include "screens/feedback/feedback_screen.h"
#include "screens/game_list/game_selection_scene.h"
#include "screens/main/main_scene.h"
#include "screens/splash/splash_scene.h"
#include "screens/videos/video_panel.h"
#include "screens/worksheets/worksheet_scene.h"

namespace Zentaly::Screens {

using SceneManagement::SceneName;
using SceneManagement::ZentalyScenes;

void RegisterScreenTemplates() {
  auto& r = engine::TemplateRegistry::Global();
  r.Register(CategoryButtonTemplate, {"ScreenTemplate"}, BuildCategoryButton);
  r.Register(GameButtonTemplate, {"ScreenTemplate"}, BuildGameButton);
  r.Register(WorksheetButtonTemplate, {"ScreenTemplate"}, BuildWorksheetButton);
  r.Register(WorksheetTabTemplate, {"ScreenTemplate"}, BuildWorksheetTab);
}

void RegisterScreens(engine::Engine& engine) {
  RegisterScreenTemplates();
  auto add = [&engine](ZentalyScenes scene, engine::SceneBuilder builder) {
    // The enum's number serves as the engine's scene index, so LoadScene(0) opens the splash
    // screen. A scene without an `add` line below makes HasScene return false, and the settings
    // handler then logs a warning instead of switching to it.
    engine.RegisterScene(static_cast<int>(scene), SceneName(scene), std::move(builder));
  };
  add(ZentalyScenes::SplashScreenScene, BuildSplashScreenScene);
  add(ZentalyScenes::MainScene, BuildMainScene);
  add(ZentalyScenes::CategorySelectionScene, BuildCategorySelectionScene);
  add(ZentalyScenes::GameSelectionScene, BuildGameSelectionScene);
  add(ZentalyScenes::GameScene, BuildGameSceneWithVideoPanel);
  add(ZentalyScenes::LoginScene, BuildLoginScene);
  add(ZentalyScenes::FeedBackScene, BuildFeedbackScene);
  add(ZentalyScenes::WorksheetScene, BuildWorksheetScene);
}

}  // namespace Zentaly::Screens
