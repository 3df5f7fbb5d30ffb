#include "app/app.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "core/app_services.h"
#include "core/game_host/game_loader.h"
#include "core/scenes/scene_handler.h"
#include "core/scenes/touch_block_handler.h"
#include "engine/assets/catalogue.h"
#include "engine/audio/deferred_audio_device.h"
#include "engine/audio/null_audio_device.h"
#include "engine/backend/sdl/audio/sdl_audio_device.h"
#include "engine/backend/sdl/video/desktop.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/platform/http_client.h"
#include "engine/platform/settings.h"
#include "engine/platform/system.h"
#include "games/counting/counting.h"
#include "games/lifeskills/lifeskills.h"
#include "games/matching/fluent_matching/register.h"
#include "games/matching/line_matching/register.h"
#include "games/matching/matching.h"
#include "games/patterns/patterns.h"
#include "games/questions/questions.h"
#include "games/sorting/sorting.h"
#include "games/words/words.h"
#include "screens/daily_path/daily_path_scene.h"
#include "screens/game_list/game_buttons.h"
#include "screens/screens.h"
#include "screens/splash/splash_scene.h"

namespace zentaly {
namespace fs = std::filesystem;

AppOptions ParseArgs(int argc, char** argv) {
  engine::Settings::Instance().ParseCommandLine(argc, argv);
  AppOptions o;
  auto& s = engine::Settings::Instance();
  o.headless = s.GetBool("headless", false);
  o.fullscreen = s.GetBool("fullscreen", false);
  o.screenshotPath = s.Get("screenshot", "");
  o.frames = s.GetInt("frames", 0);
  // No display: run headless rather than fail.
  if (!o.headless && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    engine::log::Warning("No display found; running headless");
    o.headless = true;
  }
  return o;
}

// The catalogue named by the settings, else the one the build made beside the program.
static fs::path CatalogueDir() {
  auto named = engine::Settings::Instance().Find(engine::Catalogue::kDirSetting);
  if (named && !named->empty()) return *named;  // never swapped for another one behind the user's back
  fs::path dir = engine::Catalogue::DefaultDir();
  if (fs::exists(dir / "manifest.json")) return dir;
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec).parent_path();
  for (fs::path candidate : {exe / "catalogue", exe.parent_path() / "catalogue"})
    if (fs::exists(candidate / "manifest.json")) return candidate;
  return dir;
}

std::string CatalogueSettingError() {
  auto named = engine::Settings::Instance().Find(engine::Catalogue::kDirSetting);
  if (!named) return "";
  std::error_code ec;
  fs::path dir = *named;
  if (named->empty()) return "--catalogue-dir names no folder";
  if (!fs::is_directory(dir, ec)) return "The catalogue folder " + dir.string() + " does not exist";
  if (!fs::exists(dir / "manifest.json", ec))
    return "The catalogue folder " + dir.string() + " holds no manifest.json";
  return "";
}

void BuildApp(engine::Engine& engine) {
  engine::Catalogue& catalogue = engine::Catalogue::Get();
  // A catalogue already tried (by a test, or once before) is not swapped for another one:
  // a broken manifest must show as broken.
  if (!catalogue.isOpen() && catalogue.dir().empty() && !catalogue.Open(CatalogueDir()))
    engine::log::Error("The asset catalogue could not be opened: " + catalogue.openError());
  Zentaly::RegisterCoreTemplates();
  Zentaly::Games::Matching::RegisterMatchingTemplates();
  Zentaly::Games::Matching::RegisterLineMatchingTemplates();
  Zentaly::Games::Matching::RegisterFluentMatchingTemplates();
  Zentaly::Games::Sorting::RegisterSortingTemplates();
  Zentaly::Games::Words::RegisterWordsTemplates();
  Zentaly::Games::Questions::RegisterQuestionsTemplates();
  Zentaly::Games::Counting::RegisterCountingTemplates();
  Zentaly::Games::Patterns::RegisterPatternsTemplates();
  Zentaly::Games::LifeSkills::RegisterLifeSkillsTemplates();
  Zentaly::Screens::RegisterScreens(engine);
  Zentaly::Screens::RegisterDailyPathScene(engine);
}

std::vector<Zentaly::GameButtonInfo> ListedGames(size_t count) {
  std::vector<Zentaly::GameButtonInfo> all;
  engine::Catalogue& catalogue = engine::Catalogue::Get();
  for (const auto& loc : catalogue.LoadResourceLocations("Json")) {
    if (loc.id.find("GameButtons_") == std::string::npos) continue;
    std::string error;
    auto list = Zentaly::GameButtons::Parse(catalogue.LoadText(loc.address).result(), error);
    if (!list) continue;
    for (auto& b : list->buttons)
      if (b.gameType != "Coming_Soon" && b.prefabName != "Video") all.push_back(b);
  }
  std::vector<Zentaly::GameButtonInfo> out;
  auto has = [&](auto same) { return std::any_of(out.begin(), out.end(), same); };
  for (auto& g : all)
    if (out.size() < count && !has([&](const auto& o) { return o.prefabName == g.prefabName; }))
      out.push_back(g);
  for (auto& g : all)
    if (out.size() < count && !has([&](const auto& o) { return o.gameName == g.gameName; })) out.push_back(g);
  return out;
}

void OpenListedGame(const Zentaly::GameButtonInfo& game) {
  using namespace Zentaly;
  MainApp::GamePlay::GameLoader::Init(MainApp::GameSelection::GameData(
      game, nullptr, nullptr, "zentaly_game_bg_1", SceneManagement::ZentalyScenes::MainScene));
  SceneManagement::SceneHandler::Instance()->SwitchScene(SceneManagement::ZentalyScenes::GameScene, false);
}

// --open-game NAME: once the main screen takes touches, the listed game NAME (a game or a
// template name) opens as from its list; for measuring a game in the window.
static void OpenGameWhenReady(engine::Engine& engine, const std::string& name) {
  auto hook = std::make_shared<int>(0);
  *hook = engine.AddHook(engine::Phase::EndOfFrame, [&engine, name, hook] {
    auto* blocker = Zentaly::TouchBlockHandler::Instance();
    if (engine.activeScene().name() != "MainScene" || !blocker || !blocker->IsTouchEnabled()) return;
    engine.PostNextFrame([&engine, id = *hook] { engine.RemoveHook(id); });
    for (const auto& g : ListedGames(1000))
      if (g.gameName == name || g.prefabName == name) return OpenListedGame(g);
    engine::log::Error("No listed game is called " + name);
  });
}

int RunApp(const AppOptions& options) {
  if (std::string error = CatalogueSettingError(); !error.empty()) {
    engine::log::Error(error + "; stopping");
    return 2;
  }
  engine::Engine engine;
  engine::Random::SeedFromClock();
  if (options.headless) {
    engine::Screen::SetSize(1920, 1080);
    engine::InstallSdlServices(engine, true);
    engine::NullAudioDevice::Install(engine);
  }
  engine::DesktopOptions desktop;
  desktop.fullscreen = options.fullscreen;
  desktop.screenshotPath = options.screenshotPath;
  desktop.maxFrames = options.frames;
  engine::DesktopWindowPtr window;
  if (!options.headless) {
    // The manifest is read while the window opens; the first frame needs both.
    engine::Catalogue& catalogue = engine::Catalogue::Get();
    if (!catalogue.isOpen() && catalogue.dir().empty()) catalogue.ReadAhead(CatalogueDir());
    // The splash's sounds, a screen's pictures: loads that come in bursts are spread over a
    // few frames rather than holding one up.
    catalogue.SetPollBudget(0.008);
    engine::http::PrepareTransfers();
    engine::InstallSdlServices(engine, false);
    // The sound output opens once the first frame is in the window (see below).
    engine::DeferredAudioDevice::Install(engine);
    engine::system::SetOpener(std::make_unique<engine::system::XdgOpener>());
    window = engine::OpenDesktopWindow(desktop);
    if (!window) return 1;
  }
  BuildApp(engine);
  engine.LoadScene(0);
  if (options.headless) {
    engine::RunHeadless(engine, options.frames > 0 ? options.frames : 180);
    if (!options.screenshotPath.empty() && !engine::SaveScreenshotPng(options.screenshotPath)) return 1;
    return 0;
  }
  // The splash's pictures are decoded on a few threads while the rest gets ready.
  engine::Catalogue::Get().DecodeAhead(Zentaly::Screens::SplashScreenPictures());
  if (engine::Settings::Instance().GetBool("timings", false))
    std::printf("timing: catalogue open and templates registered %.3f s after launch\n",
                engine::system::SecondsSinceProcessStart());
  if (std::string game = engine::Settings::Instance().Get("open-game", ""); !game.empty())
    OpenGameWhenReady(engine, game);
  // Opening the sound output takes from a few to hundreds of milliseconds; it runs beside
  // the splash, which plays its first sound well after the first frame.
  auto* audio = dynamic_cast<engine::DeferredAudioDevice*>(engine::AudioDevice::TryCurrent());
  desktop.onFirstPresent = [audio] {
    if (!audio) return;
    audio->OpenInBackground([timings = engine::Settings::Instance().GetBool("timings", false)] {
      engine::DeferredAudioDevice::Opened opened;
      opened.device = engine::SdlAudioDevice::OpenQuietly({}, opened.warnings);
      if (timings) {
        std::printf("timing: audio output opened %.3f s after launch\n",
                    engine::system::SecondsSinceProcessStart());
        std::fflush(stdout);
      }
      return opened;
    });
  };
  return engine::RunDesktop(engine, desktop, std::move(window));
}

}  // namespace zentaly
