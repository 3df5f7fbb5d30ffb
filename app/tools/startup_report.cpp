// Start-up and memory figures of the headless app, as a whole process:
//  - how long after the process started the splash's first frame is drawn;
//  - when the main screen takes a tap: the game time its prescribed delays and animations
//    take, and the wall time the process needed to get there;
//  - resident memory after opening one game and after opening ten different ones, one after
//    another.
// Usage: zentaly_startup_report [--catalogue-dir DIR]

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "app/app.h"
#include "core/game_host/game_loader.h"
#include "core/pictures/data_provider.h"
#include "core/scenes/scene_handler.h"
#include "core/scenes/touch_block_handler.h"
#include "engine/assets/catalogue.h"
#include "engine/audio/null_audio_device.h"
#include "engine/backend/sdl/video/desktop.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/platform/settings.h"
#include "engine/platform/system.h"
#include "engine/render/renderer.h"
#include "screens/game_list/game_buttons.h"

namespace {

bool Ready(engine::Engine& e, const char* scene) {
  auto* blocker = Zentaly::TouchBlockHandler::Instance();
  return e.activeScene().name() == scene && blocker && blocker->IsTouchEnabled();
}

bool StepUntil(engine::Engine& e, const std::function<bool()>& done, float seconds) {
  for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
    if (done()) return true;
    e.Step(1 / 60.f);
  }
  return done();
}

}  // namespace

int main(int argc, char** argv) {
  double launched = engine::system::SecondsSinceProcessStart();
  auto wall0 = std::chrono::steady_clock::now();
  auto wall = [&] {
    return launched + std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
  };
  engine::Settings::Instance().ParseCommandLine(argc, argv);
  engine::log::SetQuiet(true);

  engine::Engine e;
  engine::Screen::SetSize(1920, 1080);
  engine::InstallSdlServices(e, true);
  engine::NullAudioDevice::Install(e);
  zentaly::BuildApp(e);
  e.LoadScene(0);
  e.Step(1 / 60.f);  // the splash is built at the end of this frame
  if (auto* r = engine::Renderer::Get()) {
    r->RequestDraw();
    e.Step(1 / 60.f);
  }
  double firstFrame = wall();

  bool mainReady = StepUntil(
      e, [&] { return Ready(e, "MainScene"); }, 30);
  double readyWall = wall();
  double readyGame = e.time();

  // Ten different games of the lists, opened and left one after another through the host.
  std::vector<Zentaly::GameButtonInfo> games = zentaly::ListedGames(10);
  double afterFirst = 0, afterTenth = 0;
  int opened = 0;
  for (auto& g : games) {
    using namespace Zentaly;
    zentaly::OpenListedGame(g);
    if (!StepUntil(
            e,
            [] {
              auto* host = MainApp::GamePlay::GameLoader::Instance();
              return host && host->sceneOpened();
            },
            15))
      break;
    StepUntil(
        e, [] { return false; }, 2);  // the game deals its first level
    MainApp::GamePlay::GameLoader::Instance()->OnBackButtonClicked(false);
    if (!StepUntil(
            e, [&] { return Ready(e, "MainScene"); }, 15))
      break;
    // What the game list does when the child comes back to it.
    Zentaly::CommonData::DataProvider::GetInstance().ReleaseAddressablesAssets();
    ++opened;
    if (opened == 1) afterFirst = engine::system::ResidentMegabytes();
    afterTenth = engine::system::ResidentMegabytes();
    std::printf("  after %-40s %.1f MB, %zu assets cached\n", (g.prefabName + " " + g.gameName).c_str(),
                afterTenth, engine::Catalogue::Get().cachedCount());
  }

  std::printf("splash first frame: %.3f s after launch\n", firstFrame);
  std::printf(
      "main screen ready: %s at %.2f s of game time (prescribed delays and animations), %.3f s of wall "
      "time\n",
      mainReady ? "yes" : "NO", readyGame, readyWall);
  std::printf("resident memory: %.1f MB after the first game, %.1f MB after %d games\n", afterFirst,
              afterTenth, opened);
  return mainReady ? 0 : 1;
}
