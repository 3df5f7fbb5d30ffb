#pragma once

#include "engine/platform/system.h"

struct SDL_Window;

namespace engine::sdl {

// The native two-button alert through SDL's message box. The box is modal and blocks
// while it is up, so it is shown at the start of the next frame (not in the middle of a
// frame's updates) and its answer is delivered right after it closes; the frame that
// follows sees one long delta time, as after any stall of the window.
class SdlAlert : public system::AlertPresenter {
 public:
  explicit SdlAlert(SDL_Window* parent = nullptr) : parent_(parent) {}
  void Present(const system::AlertRequest& request, std::function<void(bool)> done) override;
  // Shows the box now and returns the answer (false when it could not be shown).
  bool ShowNow(const system::AlertRequest& request);

 private:
  SDL_Window* parent_;
};

}  // namespace engine::sdl
