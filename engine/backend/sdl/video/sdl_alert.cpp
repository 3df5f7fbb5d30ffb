/*
 * Shows a yes/no question in SDL's modal message box and passes the answer to a callback. Present
 * puts the box off to the next frame through the current engine, or shows it at once when no
 * engine exists. ShowNow does the blocking work, and a box that fails to open answers "no".
 */
#include "engine/backend/sdl/video/sdl_alert.h"

#include <SDL.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine::sdl {
namespace {
constexpr int kYes = 1;
constexpr int kNo = 0;
}  // namespace

bool SdlAlert::ShowNow(const system::AlertRequest& request) {
  SDL_MessageBoxButtonData buttons[2] = {};
  // Escape answers "no", Return answers "yes".
  buttons[0].flags = SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
  buttons[0].buttonid = kNo;
  buttons[0].text = request.no.c_str();
  buttons[1].flags = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
  buttons[1].buttonid = kYes;
  buttons[1].text = request.yes.c_str();

  SDL_MessageBoxData box = {};
  box.flags = SDL_MESSAGEBOX_INFORMATION;
  box.window = parent_;
  box.title = request.title.c_str();
  box.message = request.message.c_str();
  box.numbuttons = 2;
  box.buttons = buttons;

  int pressed = -1;
  if (SDL_ShowMessageBox(&box, &pressed) != 0) {
    log::Error(std::string("Could not show the alert: ") + SDL_GetError());
    return false;
  }
  // Closing the box without a button (-1) counts as "no".
  return pressed == kYes;
}

void SdlAlert::Present(const system::AlertRequest& request, std::function<void(bool)> done) {
  // Captures a copy of the request, as the caller's may be gone by the next frame; this presenter
  // has to live until then.
  auto show = [this, request, done = std::move(done)] {
    bool answer = ShowNow(request);
    if (done) done(answer);
  };
  if (Engine* e = Engine::TryCurrent())
    e->PostNextFrame(std::move(show));
  else
    show();
}

}  // namespace engine::sdl
