#pragma once

#include "engine/core/engine.h"

namespace engine::system {
class ExpansionFiles;
}
namespace engine {
class Text;
}

namespace Zentaly {

// Holds the splash back on a store installation until the store's expansion file is on the
// device; everywhere else it starts the splash at once.
class DownloadObb : public engine::Component {
 public:
  // Template fields.
  engine::Handle<engine::Object> obbDownloadPanel;
  engine::Handle<engine::Object> obbDownloadButton;
  // The one-line notice for a device that cannot fetch the file (drawn as a label here).
  engine::Handle<engine::Text> statusLabel;

  // The download panel was shown because the main file was missing; read and cleared by
  // the splash, and kept across the splash scene's reload.
  static inline bool IsObbMissing = false;

 protected:
  void Start() override;
  void Update() override;

 private:
  void ShowStatus(const char* message);
  void Fetch();

  engine::system::ExpansionFiles* _mObbDownloader = nullptr;
  bool _loadSplashScreen = true;
  bool fetchBound_ = false;
};

}  // namespace Zentaly
