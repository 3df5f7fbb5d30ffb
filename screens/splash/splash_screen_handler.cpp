/*
 * Runs the logo animation and the load of the built-in clips side by side, and opens the main
 * scene when both have ended. The load passes from StartLoad to OnDatabaseRecord, then through
 * OnClipLoaded for each clip to FinishLoad and OnAsyncComplete. A load that cannot go on ends in
 * Fail, which shows the retry panel, and RetryLoad begins a new attempt. The two sides meet in
 * OpenApp through _loadComplete and _animComplete: both call it, and it acts only once both flags
 * are set without an error.
 */
#include "screens/splash/splash_screen_handler.h"

#include "core/audio/audio_handler.h"
#include "core/pictures/data_provider.h"
#include "core/scenes/scene_handler.h"
#include "engine/animator/animator.h"
#include "engine/assets/catalogue.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/system.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/splash/download_obb.h"

namespace Zentaly::MainApp::SplashScreen {

void SplashScreenHandler::Awake() {
  instance_ = this;
  InitializeApp();
  engine::log::Info("# Splash screen activity launched... ");
}

void SplashScreenHandler::Start() {
  if (auto* p = loadingPanel.Get()) p->SetActive(false);
  if (auto* p = retryPanel.Get()) p->SetActive(false);
  if (auto* b = retryButton.Get()) b->onClick.Add(*this, &SplashScreenHandler::RetryLoad);
}

// The handle is cleared only while it still points here, so a newer handler that has registered
// itself in Awake is not wiped out by the old one going away.
void SplashScreenHandler::OnDestroy() {
  if (instance_.Get() == this) instance_.Reset();
  ReleaseLoads();
}

void SplashScreenHandler::InitializeApp() {
  // The platform's loading priority and screen sleep have no desktop counterpart; the
  // frame rate and single touch do.
  engine::Engine::Current().targetFrameRate = 300;
  engine::Input::SetMultiTouchEnabled(false);
}

void SplashScreenHandler::PlaySplashScreen() {
  engine::log::Info("Install mode = " + engine::system::InstallModeName(engine::system::GetInstallMode()));
  if (engine::system::IsStoreInstall()) {
    engine::log::Info("Checking files...");
    if (DownloadObb::IsObbMissing) {
      // The expansion file arrived while the download panel showed: start over once, so
      // the splash begins from a clean scene with the file present.
      DownloadObb::IsObbMissing = false;
      // The flag has to be down before the reload: with it still set, the fresh scene would arrive
      // here and load itself again without end.
      engine::Engine& e = engine::Engine::Current();
      e.LoadScene(e.activeScene().buildIndex());
      return;
    }
  }
  // Marked only past the reload above, so a scene about to be rebuilt does not leave a kept object
  // beside its new copy.
  if (engine::Object* keep = doNotDestroyObject.Get()) engine::Engine::Current().DontDestroyOnLoad(*keep);
  if (auto* animator = GetComponent<engine::Animator>()) animator->Play(PlaySplashScreenAnim);
  // The catalogue is opened before the first scene; its loads answer on a later frame.
  StartLoad();
}

// Resets what belongs to one attempt, for the first load and for each retry. _animComplete is left
// alone on purpose of the flow: after a retry no second logo event is needed, and the app opens as
// soon as the clips are in.
void SplashScreenHandler::StartLoad() {
  ReleaseLoads();
  loaded_ = MainAppDatabase{};
  loadError_.clear();
  clipsPending_ = clipsTotal_ = 0;
  _loadComplete = false;
  _loadMainAppDatabase = engine::Catalogue::Get().LoadDataAsync(MainAppDatabaseAddress);
  _loadMainAppDatabase.Completed(*this, &SplashScreenHandler::OnDatabaseRecord);
  _loadingStarted = true;
}

// Tells two failures apart: a catalogue that is not open gets DamagedFilesMessage, a record that
// is lost or has the wrong shape gets DamagedClipListMessage through OnAsyncComplete.
void SplashScreenHandler::OnDatabaseRecord(engine::AsyncOperation<nlohmann::json> op) {
  engine::Catalogue& catalogue = engine::Catalogue::Get();
  if (!catalogue.isOpen()) {
    Fail(DamagedFilesMessage, catalogue.openError());
    return;
  }
  if (!op.succeeded() || !op.result().is_object()) {
    OnAsyncComplete(op.succeeded() ? "the clip set record is not an object" : op.error());
    return;
  }
  for (const auto& [field, value] : op.result().items()) {
    if (!value.is_string()) continue;
    std::string id = value.get<std::string>();
    auto location = catalogue.Locate(id);
    if (!location) {
      // One lost clip costs its sound, not the app.
      engine::log::Error("Built-in clip missing: " + id + "; it stays silent");
      continue;
    }
    // The key comes from the clip's location, not from the record's field name; the splash sound
    // is the exception, and OnClipLoaded recognises it by that fixed key.
    std::string key = MainAppDatabase::KeyOf(*location);
    if (field == "splashScreenClip") {
      // The splash sound has its own field on the audio service.
      key = "splashScreenClip";
    }
    ++clipsTotal_;
    // Relies on clips answering on a later frame: a callback run inside this loop could bring the
    // count back to 0 after the first clip and finish the load early.
    ++clipsPending_;
    auto clip = catalogue.LoadClipAsync(id);
    clipLoads_[key] = clip;
    clip.Completed(*this, [this, key](engine::AsyncOperation<std::shared_ptr<engine::AudioClip>> done) {
      OnClipLoaded(key, done);
    });
  }
  // With no clip to wait for, OnClipLoaded is never called, so the load has to end here.
  if (clipsPending_ == 0) FinishLoad();
}

void SplashScreenHandler::OnClipLoaded(const std::string& key,
                                       engine::AsyncOperation<std::shared_ptr<engine::AudioClip>> op) {
  // Failed clips are counted down as well; otherwise one broken sound would keep the splash
  // waiting for good.
  --clipsPending_;
  if (!op.succeeded())
    engine::log::Error("Built-in clip " + key + " could not be loaded (" + op.error() + "); it stays silent");
  else if (key == "splashScreenClip") {
    if (auto* audio = AudioHandler::Instance(); audio && !audio->splashScreenClip)
      audio->splashScreenClip = op.result();
  } else {
    loaded_.Set(key, op.result());
  }
  if (clipsPending_ == 0) FinishLoad();
}

void SplashScreenHandler::FinishLoad() {
  for (const std::string& key : MainAppDatabase::Keys())
    if (!loaded_.Get(key)) engine::log::Warning("No built-in clip for " + key + "; it stays silent");
  OnAsyncComplete("");
}

void SplashScreenHandler::OnAsyncComplete(const std::string& error) {
  if (!error.empty()) {
    Fail(DamagedClipListMessage, error);
    return;
  }
  // Set before OpenApp, which returns at once without it. The clip set is also handed over before
  // OpenApp can start the switch to the main scene.
  _loadComplete = true;
  ReleaseLoads();
  CommonData::DataProvider::SetMainAppDatabase(loaded_);
  if (auto* audio = AudioHandler::Instance()) audio->InitMainAppDatabaseSounds();
  OpenApp();
  engine::log::Info("MainAppDatabase initialization finished!");
}

void SplashScreenHandler::Fail(const std::string& message, const std::string& error) {
  _loadComplete = true;
  // Falls back to the message so that loadError_ is not left empty: loadFailed() needs the text,
  // and without it RetryLoad would do nothing and OpenApp would count the load as good.
  loadError_ = error.empty() ? message : error;
  ReleaseLoads();
  engine::log::Error("MainAppDatabase initialization failed!");
  engine::log::Error("Clip set: " + loadError_);
  // Without its files the app has nothing to show: say what is damaged and let the
  // child's grown-up try again.
  if (auto* t = retryMessage.Get()) t->SetText(message);
  if (auto* p = loadingPanel.Get()) p->SetActive(false);
  if (auto* p = retryPanel.Get()) p->SetActive(true);
}

void SplashScreenHandler::RetryLoad() {
  // StartLoad clears _loadComplete, so a second tap while the new attempt runs ends here.
  if (!loadFailed()) return;
  if (auto* p = retryPanel.Get()) p->SetActive(false);
  if (_animComplete) LoadingUiEnabled(true);
  // A manifest that could not be read is read again: it may have been put right since.
  engine::Catalogue& catalogue = engine::Catalogue::Get();
  // The outcome of Open needs no check here: OnDatabaseRecord tests isOpen() again and brings the
  // retry panel back.
  if (!catalogue.isOpen() && !catalogue.dir().empty()) catalogue.Open(catalogue.dir());
  StartLoad();
}

void SplashScreenHandler::Update() {
  // Stops once the load has ended, so the final text set by OnAnimComplete is not overwritten with
  // a percentage.
  if (!_loadingStarted || _loadComplete) return;
  if (auto* t = loadingText.Get())
    t->SetText("Please wait... " + std::to_string(static_cast<int>(loadProgress() * 100.0f)) + "%");
}

float SplashScreenHandler::loadProgress() const {
  if (!_loadingStarted) return 0;
  if (_loadComplete) return 1;
  // The record is the first step, then each clip.
  if (!_loadMainAppDatabase.isDone()) return 0;
  // With 4 clips, the record alone gives 1/5, shown as 20%; with one clip still pending it is (1 +
  // 4 - 1)/5, or 80%.
  int steps = clipsTotal_ + 1;
  return static_cast<float>(1 + clipsTotal_ - clipsPending_) / static_cast<float>(steps);
}

void SplashScreenHandler::OpenApp() {
  // Fail sets _loadComplete too, hence the separate test of loadError_; appOpened_ keeps a
  // repeated end event from switching scenes twice.
  if (!_loadComplete || !_animComplete || !loadError_.empty() || appOpened_) return;
  appOpened_ = true;
  LoadingUiEnabled(false);
  if (auto* s = SceneManagement::SceneHandler::Instance())
    s->SwitchScene(SceneManagement::ZentalyScenes::MainScene, true);
  else
    engine::Engine::Current().LoadSceneAsync(static_cast<int>(SceneManagement::ZentalyScenes::MainScene));
}

// OpenApp hides the loading panel and the last step here shows it again, so after an early load it
// stays up with the final text while the scenes change.
void SplashScreenHandler::OnAnimComplete() {
  _animComplete = true;
  if (_loadComplete && loadError_.empty()) {
    if (auto* t = loadingText.Get()) t->SetText("Please wait...");
    OpenApp();
  }
  // After a failed load the retry panel speaks instead of the progress text.
  if (!loadFailed()) LoadingUiEnabled(true);
}

void SplashScreenHandler::PlaySplashScreenSound() {
  if (auto* audio = AudioHandler::Instance()) audio->PlaySplashScreenSound();
}

void SplashScreenHandler::LoadingUiEnabled(bool status) {
  if (auto* p = loadingPanel.Get()) p->SetActive(status);
}

void SplashScreenHandler::OnAnimationEvent(std::string_view name) {
  if (name == "PlaySplashScreenSound")
    PlaySplashScreenSound();
  else if (name == "OnAnimComplete")
    OnAnimComplete();
}

// Runs before a load, after it and on destruction. The validity tests cover a handler that never
// loaded, and clearing the map keeps a clip from being released twice.
void SplashScreenHandler::ReleaseLoads() {
  engine::Catalogue* catalogue = &engine::Catalogue::Get();
  if (_loadMainAppDatabase.IsValid()) catalogue->Release(_loadMainAppDatabase);
  for (auto& [key, op] : clipLoads_)
    if (op.IsValid()) catalogue->Release(op);
  clipLoads_.clear();
}

}  // namespace Zentaly::MainApp::SplashScreen
