/*
 * Decides at start whether the splash plays at once or waits for the expansion file. In the
 * waiting case Start stores the downloader, and Update polls it each frame until the main file has
 * a path, then starts the splash. A null `_mObbDownloader` means there is nothing to wait for.
 */
#include "screens/splash/download_obb.h"

#include "engine/core/log.h"
#include "engine/platform/system.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/splash/splash_screen_handler.h"

namespace Zentaly {

using MainApp::SplashScreen::SplashScreenHandler;

void DownloadObb::Start() {
  if (auto* p = obbDownloadPanel.Get()) p->SetActive(false);
  if (auto* l = statusLabel.Get()) l->object().SetActive(false);
  engine::log::Info("Install mode = " + engine::system::InstallModeName(engine::system::GetInstallMode()));
  engine::log::Info(std::string("Developer build = ") + (engine::system::IsDebugBuild() ? "True" : "False"));
  // Only a store installation of a non-debug build goes on to wait.
  if (!engine::system::IsStoreInstall() || engine::system::IsDebugBuild()) {
    if (auto* splash = SplashScreenHandler::Instance()) splash->PlaySplashScreen();
    return;
  }
  _mObbDownloader = &engine::system::CurrentExpansionFiles();
}

void DownloadObb::ShowStatus(const char* message) {
  if (auto* l = statusLabel.Get()) {
    l->object().SetActive(true);
    l->SetText(message);
  }
}

void DownloadObb::Fetch() {
  if (_mObbDownloader) _mObbDownloader->Fetch();
}

// Checked every frame while a store installation waits for its file.
void DownloadObb::Update() {
  if (!_mObbDownloader) return;
  if (!_mObbDownloader->IsAvailable()) {
    ShowStatus("Obb Downloader works only on Android device!");
    return;
  }
  if (!_mObbDownloader->Folder()) {
    ShowStatus("External storage is not available!");
    return;
  }
  engine::Object* panel = obbDownloadPanel.Get();
  if (_mObbDownloader->MainFilePath()) {
    // Update keeps running after the file is found; this flag lets the splash start only once.
    if (!_loadSplashScreen) return;
    if (panel) panel->SetActive(false);
    _loadSplashScreen = false;
    if (auto* splash = SplashScreenHandler::Instance()) splash->PlaySplashScreen();
    return;
  }
  // True only while the panel is hidden, so this block runs once per showing, not every frame.
  if (panel && !panel->activeSelf()) {
    IsObbMissing = true;
    panel->SetActive(true);
    if (!fetchBound_)
      if (engine::Object* b = obbDownloadButton.Get())
        if (auto* button = b->GetComponent<engine::Button>()) {
          // Adding Fetch again at a later showing would make one click fetch twice, hence
          // `fetchBound_`.
          button->onClick.Add(*this, &DownloadObb::Fetch);
          fetchBound_ = true;
        }
  }
}

}  // namespace Zentaly
