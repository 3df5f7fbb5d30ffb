#include "engine/backend/sdl/video/desktop.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <map>
#include <vector>

#include "engine/backend/sdl/video/sdl_services.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/render/software_device.h"

namespace engine {

namespace {

// The window shows the software frame: one streaming texture uploaded per frame, so the
// window and headless runs draw exactly the same pixels.
class SdlWindowDevice : public SoftwareDevice {
 public:
  SdlWindowDevice(SDL_Window* window, SDL_Renderer* renderer, int width, int height)
      : SoftwareDevice(width, height), window_(window), renderer_(renderer) {}
  ~SdlWindowDevice() override {
    if (texture_) SDL_DestroyTexture(texture_);
  }
  void EndFrame() override {
    SoftwareDevice::EndFrame();
    const uint8_t* px = framePixels();
    if (!px) return;
    if (!texture_ || texW_ != width() || texH_ != height()) {
      if (texture_) SDL_DestroyTexture(texture_);
      texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width(),
                                   height());
      texW_ = width();
      texH_ = height();
      if (!texture_) {
        log::Error(std::string("Could not create the window texture: ") + SDL_GetError());
        return;
      }
    }
    SDL_UpdateTexture(texture_, nullptr, px, width() * 4);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
  }

 private:
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  int texW_ = 0, texH_ = 0;
};

// The engine service and the process default share one instance (one font cache).
class SharedFont : public FontRasterizer {
 public:
  explicit SharedFont(std::shared_ptr<FontRasterizer> inner) : inner_(std::move(inner)) {}
  FontMetrics Metrics(int size, FontStyle style) override { return inner_->Metrics(size, style); }
  float MeasureAdvance(std::string_view s, int size, FontStyle style) override {
    return inner_->MeasureAdvance(s, size, style);
  }
  TextRun Rasterize(std::string_view s, int size, FontStyle style) override {
    return inner_->Rasterize(s, size, style);
  }

 private:
  std::shared_ptr<FontRasterizer> inner_;
};

std::shared_ptr<FontRasterizer>& SharedFontInstance() {
  static std::shared_ptr<FontRasterizer> font = std::make_shared<SdlFontRasterizer>();
  return font;
}

Key KeyOf(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Digit0) + (k - SDLK_0));
  switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Return;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_DELETE:
      return Key::Delete;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_HOME:
      return Key::Home;
    case SDLK_END:
      return Key::End;
    default:
      return Key::None;
  }
}

// Window events into the input service: the mouse is pointer 0, touches are fingers 1
// and up (SDL's own ids are large and arbitrary), screen positions have their origin at
// the bottom left and are in drawable pixels (a high-density window has more pixels than
// window units).
class EventPump {
 public:
  void Forward(const SDL_Event& ev, SDL_Window* window) {
    InputSystem& input = InputSystem::Get();
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    float sx = static_cast<float>(Screen::width()) / std::max(1, ww);
    float sy = static_cast<float>(Screen::height()) / std::max(1, wh);
    auto mouse = [&](int x, int y) { return Vec2{x * sx, Screen::height() - (y + 0.5f) * sy}; };
    auto finger = [&](float x, float y) { return Vec2{x * Screen::width(), (1.0f - y) * Screen::height()}; };
    switch (ev.type) {
      case SDL_QUIT:
        input.InjectQuit();
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (ev.button.which != SDL_TOUCH_MOUSEID && ev.button.button == SDL_BUTTON_LEFT)
          input.InjectPointerDown(0, mouse(ev.button.x, ev.button.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (ev.button.which != SDL_TOUCH_MOUSEID && ev.button.button == SDL_BUTTON_LEFT)
          input.InjectPointerUp(0, mouse(ev.button.x, ev.button.y));
        break;
      case SDL_MOUSEMOTION:
        if (ev.motion.which != SDL_TOUCH_MOUSEID) input.InjectPointerMove(0, mouse(ev.motion.x, ev.motion.y));
        break;
      case SDL_FINGERDOWN:
        input.InjectPointerDown(FingerId(ev.tfinger.fingerId), finger(ev.tfinger.x, ev.tfinger.y));
        break;
      case SDL_FINGERMOTION:
        input.InjectPointerMove(FingerId(ev.tfinger.fingerId), finger(ev.tfinger.x, ev.tfinger.y));
        break;
      case SDL_FINGERUP:
        input.InjectPointerUp(FingerId(ev.tfinger.fingerId), finger(ev.tfinger.x, ev.tfinger.y));
        fingers_.erase(ev.tfinger.fingerId);
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        Key k = KeyOf(ev.key.keysym.sym);
        if (k == Key::None) break;
        // Held keys repeat only where repeating means something (editing, moving the caret).
        bool editing = k == Key::Backspace || k == Key::Delete || k == Key::Left || k == Key::Right;
        if (ev.key.repeat && !editing) break;
        input.InjectKey(k, ev.type == SDL_KEYDOWN);
        break;
      }
      case SDL_TEXTINPUT:
        input.InjectText(ev.text.text);
        break;
      default:
        break;
    }
  }

 private:
  int FingerId(SDL_FingerID id) {
    auto it = fingers_.find(id);
    if (it != fingers_.end()) return it->second;
    auto taken = [&](int n) {
      for (auto& [k, v] : fingers_)
        if (v == n) return true;
      return false;
    };
    int next = 1;
    while (taken(next)) ++next;
    fingers_[id] = next;
    return next;
  }
  std::map<SDL_FingerID, int> fingers_;
};

}  // namespace

void InstallSdlServices(Engine& engine, bool headless) {
  ImageDecoder::SetDefault(std::make_shared<SdlImageDecoder>());
  FontRasterizer::SetDefault(SharedFontInstance());
  engine.SetService<ImageDecoder>(std::make_unique<SdlImageDecoder>());
  engine.SetService<FontRasterizer>(std::make_unique<SharedFont>(SharedFontInstance()));
  Renderer& r =
      Renderer::Install(engine, headless ? CreateHeadlessDevice(Screen::width(), Screen::height()) : nullptr);
  // Headless runs (tests, smoke runs) draw only when a frame is looked at: a screenshot
  // draws the current frame first. Visibility events still follow the view every frame.
  if (headless) r.drawEveryFrame = false;
}

std::shared_ptr<RenderDevice> CreateHeadlessDevice(int width, int height) {
  return std::make_shared<SoftwareDevice>(width, height);
}

bool HasDisplay() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  bool ok = SDL_GetNumVideoDisplays() > 0;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return ok;
}

void RunHeadless(Engine& engine, int frames) {
  for (int i = 0; i < frames; ++i) engine.Step(1.0f / 60.0f);
}

bool SaveScreenshotPng(const std::string& path) {
  Renderer* r = Renderer::Get();
  if (r && r->device() && !r->drawEveryFrame) {
    r->RequestDraw();
    r->Render();
  }
  std::vector<uint8_t> px;
  int w = 0, h = 0;
  if (!r || !r->device() || !r->device()->ReadPixels(px, w, h)) {
    log::Error("Screenshot: no frame has been drawn");
    return false;
  }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) {
    log::Error(std::string("Screenshot: ") + SDL_GetError());
    return false;
  }
  bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  if (!ok) log::Error("Screenshot: could not write " + path + ": " + IMG_GetError());
  SDL_FreeSurface(s);
  return ok;
}

int RunDesktop(Engine& engine, const DesktopOptions& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    log::Error(std::string("Could not open the display: ") + SDL_GetError());
    return 1;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.width, options.height, flags);
  if (!window) {
    log::Error(std::string("Could not open the window: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return 1;
  }
  Uint32 rflags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  SDL_Renderer* sdlRenderer = SDL_CreateRenderer(window, -1, rflags);
  if (!sdlRenderer) sdlRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!sdlRenderer) {
    log::Error(std::string("Could not create a renderer: ") + SDL_GetError());
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return 1;
  }
  int w = options.width, h = options.height;
  SDL_GetRendererOutputSize(sdlRenderer, &w, &h);
  Screen::SetSize(w, h);
  auto device = std::make_shared<SdlWindowDevice>(window, sdlRenderer, w, h);
  Renderer& renderer = Renderer::Install(engine, device);
  renderer.drawEveryFrame = true;

  const Uint64 freq = SDL_GetPerformanceFrequency();
  Uint64 last = SDL_GetPerformanceCounter();
  bool running = true;
  int frames = 0;
  EventPump pump;
  InputSystem::Get().ClearQuit();
  while (running) {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) pump.Forward(ev, window);
    // The window was closed, or the app asked to end (the quit is seen at once).
    if (InputSystem::Get().quitRequested()) break;
    SDL_GetRendererOutputSize(sdlRenderer, &w, &h);
    if (w != Screen::width() || h != Screen::height()) Screen::SetSize(w, h);

    // At most targetFrameRate frames a second, whether or not vsync holds us back.
    double minFrame = engine.targetFrameRate > 0 ? 1.0 / engine.targetFrameRate : 0.0;
    Uint64 now = SDL_GetPerformanceCounter();
    double elapsed = static_cast<double>(now - last) / freq;
    if (elapsed < minFrame) {
      SDL_Delay(static_cast<Uint32>((minFrame - elapsed) * 1000.0));
      now = SDL_GetPerformanceCounter();
      elapsed = static_cast<double>(now - last) / freq;
    }
    last = now;
    // A long stall (a breakpoint, a dragged window) counts as one slow frame.
    engine.Step(static_cast<float>(std::min(elapsed, 0.1)));
    ++frames;
    if (options.maxFrames > 0 && frames >= options.maxFrames) running = false;
  }
  if (!options.screenshotPath.empty()) SaveScreenshotPng(options.screenshotPath);
  renderer.SetDevice(nullptr);
  device.reset();
  SDL_DestroyRenderer(sdlRenderer);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  return 0;
}

}  // namespace engine
