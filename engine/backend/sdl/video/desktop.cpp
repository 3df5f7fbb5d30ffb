#include "engine/backend/sdl/video/desktop.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <thread>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/backend/sdl/video/sdl_services.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/platform/settings.h"
#include "engine/platform/system.h"
#include "engine/render/renderer.h"
#include "engine/render/software_device.h"

namespace engine {

namespace {

// RGBA bytes to BGRA bytes (the byte order of a 32-bit ARGB pixel), four pixels at a time.
void SwapRedBlue(const uint32_t* src, uint32_t* dst, int count) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i rb = _mm_set1_epi32(0x00FF00FF), ga = _mm_set1_epi32(static_cast<int>(0xFF00FF00u));
  for (; i + 4 <= count; i += 4) {
    __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    __m128i q = _mm_and_si128(p, rb);
    q = _mm_or_si128(_mm_slli_epi32(q, 16), _mm_srli_epi32(q, 16));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_or_si128(q, _mm_and_si128(p, ga)));
  }
#endif
  for (; i < count; ++i) {
    uint32_t p = src[i];
    dst[i] = (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu);
  }
}

// The window shows the software frame, so the window and headless runs draw exactly the
// same pixels. Only the rectangles a frame damaged are sent on, and a frame that changed
// nothing is neither uploaded nor presented. Two ways to the screen:
//  - the window surface: the damaged rectangles are converted into the window's own
//    buffer and only they are sent to the display. Without a GPU this costs the least CPU
//    and memory: no GL context, no second copy of the frame in a texture, no full-frame
//    copy per present.
//  - an accelerated renderer: the damaged rectangles are uploaded into a streaming
//    texture that the GPU draws to the window; where a real GPU exists the copy and the
//    present cost the CPU next to nothing and follow vsync.
class SdlWindowDevice : public SoftwareDevice {
 public:
  SdlWindowDevice(SDL_Window* window, SDL_Renderer* renderer, int width, int height)
      : SoftwareDevice(width, height), window_(window), renderer_(renderer) {}
  ~SdlWindowDevice() override {
    if (firstTouch_.joinable()) firstTouch_.join();
    if (texture_) SDL_DestroyTexture(texture_);
  }
  void EndFrame() override {
    SoftwareDevice::EndFrame();
    if (!lastDamage().empty()) Present(lastDamage());
  }
  // The window's contents were lost (exposed, shown again): the last frame is sent whole.
  void PresentAll() {
    if (framePixels()) Present({{0, 0, width(), height()}});
  }
  bool presented() const { return presented_; }

  // The window surface's pages are first touched on a thread while the first frame is
  // made (a fresh surface costs a fault per page); it is done before anything is sent.
  void TouchSurfaceAside(SDL_Surface* surface) {
    firstTouch_ = std::thread([pixels = surface->pixels, bytes = static_cast<size_t>(surface->pitch) * surface->h] {
      std::memset(pixels, 0, bytes);
    });
  }

 private:
  void Present(const std::vector<DamageRect>& damage) {
    if (firstTouch_.joinable()) firstTouch_.join();
    const uint8_t* px = framePixels();
    if (!px) return;
    // Damage is counted from the bottom row; the frame and the window count from the top.
    auto sdlRect = [&](const DamageRect& d) {
      return SDL_Rect{d.x0, height() - d.y1, d.width(), d.height()};
    };
    auto source = [&](const SDL_Rect& r) { return px + (static_cast<size_t>(r.y) * width() + r.x) * 4; };
    if (!renderer_) {
      SDL_Surface* surface = SDL_GetWindowSurface(window_);
      // A window being resized may not match the frame yet; the next frame is drawn whole.
      if (!surface || surface->w != width() || surface->h != height()) {
        InvalidateAll();
        return;
      }
      std::vector<SDL_Rect> rects;
      const Uint32 format = surface->format->format;
      for (const DamageRect& d : damage) {
        SDL_Rect r = sdlRect(d);
        uint8_t* dst = static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(r.y) * surface->pitch +
                       static_cast<size_t>(r.x) * surface->format->BytesPerPixel;
        if (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888) {
          // The usual window format: the frame's bytes with red and blue swapped.
          for (int y = 0; y < r.h; ++y)
            SwapRedBlue(reinterpret_cast<const uint32_t*>(source(r) + static_cast<size_t>(y) * width() * 4),
                        reinterpret_cast<uint32_t*>(dst + static_cast<size_t>(y) * surface->pitch), r.w);
        } else {
          SDL_ConvertPixels(r.w, r.h, SDL_PIXELFORMAT_RGBA32, source(r), width() * 4, format, dst,
                            surface->pitch);
        }
        rects.push_back(r);
      }
      SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
      presented_ = true;
      return;
    }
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
      SDL_UpdateTexture(texture_, nullptr, px, width() * 4);
    } else {
      for (const DamageRect& d : damage) {
        SDL_Rect r = sdlRect(d);
        SDL_UpdateTexture(texture_, &r, source(r), width() * 4);
      }
    }
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    presented_ = true;
  }

  SDL_Window* window_;
  SDL_Renderer* renderer_;  // null: the window surface
  SDL_Texture* texture_ = nullptr;
  int texW_ = 0, texH_ = 0;
  bool presented_ = false;
  std::thread firstTouch_;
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
  // The picture decoders start here, once: pictures are decoded on several threads later.
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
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

namespace {

// Whether a GL renderer runs on a real GPU: a software rasteriser behind GL (what a
// machine without one, or a virtual display, gives) costs more CPU and memory than the
// window surface.
bool OnRealGpu(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !(info.flags & SDL_RENDERER_ACCELERATED)) return false;
  std::string name = info.name ? info.name : "";
  if (name.rfind("opengl", 0) != 0) return true;  // another accelerated backend
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* gl = getString ? getString(0x1F01) : nullptr;  // GL_RENDERER
  std::string what = gl ? reinterpret_cast<const char*>(gl) : "";
  for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software", "software"})
    if (what.find(soft) != std::string::npos) return false;
  return !what.empty();
}

// A render node is where a GPU shows itself; without one no GL context is tried at all
// (creating one loads a software rasteriser, slow to start and heavy to keep).
bool HasRenderNode() {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
    if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
  return false;
}

}  // namespace

double MinFrameSeconds(const FramePacing& p) {
  const int fps = p.targetFrameRate > 0 ? std::min(p.targetFrameRate, p.refresh) : p.refresh;
  const double frame = 1.0 / std::max(1, fps);
  constexpr double kSlowPixelsPerSecond = 120;  // a 384 px card crosses the screen in 16 s
  constexpr double kCreepPixelsPerSecond = 40;  // a 5% pulse of a card over a second
  constexpr double kAfterInput = 1.0;           // the answer to a touch plays at full rate
  constexpr double kAmbientFrame = 1.0 / 30.0, kCreepFrame = 1.0 / 15.0, kSlowestCreepFrame = 1.0 / 8.0;
  const bool slow =
      p.changed && std::isfinite(p.motion) && p.delta > 0 && p.motion / p.delta < kSlowPixelsPerSecond;
  if (!slow || p.pointerHeld || p.sinceInput < kAfterInput) return frame;
  // A fade or tint does not move (motion 0) and keeps the half rate: its steps show in colour.
  const double speed = p.motion / p.delta;
  if (p.motion <= 0 || speed >= kCreepPixelsPerSecond) return std::max(frame, kAmbientFrame);
  // A creeping move steps about a pixel at a time: where a pulse turns and barely moves,
  // its frames come further apart.
  return std::max(frame, std::clamp(1.0 / speed, kCreepFrame, kSlowestCreepFrame));
}

// A touch, a click, a key: what the child does (the system's own events do not count).
static bool IsInput(const SDL_Event& ev) {
  switch (ev.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
    case SDL_TEXTEDITING:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      return true;
    default:
      return false;
  }
}

// Hands memory that is free inside the heap back to the system (the C library keeps it
// otherwise, and it counts as the program's).
static void ReturnFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

class DesktopWindow {
 public:
  ~DesktopWindow() {
    device.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  int width = 0, height = 0;
  std::shared_ptr<SdlWindowDevice> device;
};

void DesktopWindowDeleter::operator()(DesktopWindow* window) const { delete window; }

DesktopWindowPtr OpenDesktopWindow(const DesktopOptions& options) {
  const bool timings = Settings::Instance().GetBool("timings", false);
  // The window surface is kept as plain memory; SDL is not to put a renderer behind it.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    log::Error(std::string("Could not open the display: ") + SDL_GetError());
    return nullptr;
  }
  DesktopWindowPtr result(new DesktopWindow);
  // A full-screen request waits for the window manager's answer, a tenth of a second where
  // there is none (a kiosk, a virtual display). So a full-screen window opens borderless at
  // the display's size, which covers the display already, and asks to be full screen at the
  // first still moment, where the wait stalls nothing that moves.
  Uint32 flags = SDL_WINDOW_RESIZABLE | (options.fullscreen ? SDL_WINDOW_BORDERLESS : 0);
  int width = options.width, height = options.height;
  SDL_DisplayMode desktopMode;
  if (options.fullscreen && SDL_GetDesktopDisplayMode(0, &desktopMode) == 0)
    width = desktopMode.w, height = desktopMode.h;
  SDL_Window* window =
      SDL_CreateWindow(options.title.c_str(), options.fullscreen ? 0 : SDL_WINDOWPOS_CENTERED,
                       options.fullscreen ? 0 : SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!window) {
    log::Error(std::string("Could not open the window: ") + SDL_GetError());
    return nullptr;
  }
  result->window = window;
  // "gpu" or "surface" force a way to the screen; otherwise the GPU where there is one.
  const std::string present = Settings::Instance().Get("present", "auto");
  SDL_Renderer* sdlRenderer = nullptr;
  if (present == "gpu" || (present != "surface" && HasRenderNode())) {
    Uint32 rflags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    sdlRenderer = SDL_CreateRenderer(window, -1, rflags);
    if (sdlRenderer && present != "gpu" && !OnRealGpu(sdlRenderer)) {
      SDL_DestroyRenderer(sdlRenderer);
      sdlRenderer = nullptr;
    }
  }
  result->renderer = sdlRenderer;
  int w = options.width, h = options.height;
  SDL_Surface* surface = nullptr;
  if (sdlRenderer) {
    SDL_GetRendererOutputSize(sdlRenderer, &w, &h);
  } else if ((surface = SDL_GetWindowSurface(window))) {
    w = surface->w, h = surface->h;
  } else {
    log::Error(std::string("Could not draw to the window: ") + SDL_GetError());
    return nullptr;
  }
  result->width = w;
  result->height = h;
  result->device = std::make_shared<SdlWindowDevice>(window, sdlRenderer, w, h);
  if (surface) result->device->TouchSurfaceAside(surface);
  log::Info(std::string("Presenting through ") + (sdlRenderer ? "the GPU renderer" : "the window surface"));
  if (timings) std::printf("timing: window open %.3f s after launch\n", system::SecondsSinceProcessStart());
  return result;
}

int RunDesktop(Engine& engine, const DesktopOptions& options, DesktopWindowPtr opened) {
  const bool timings = Settings::Instance().GetBool("timings", false);
  if (!opened) opened = OpenDesktopWindow(options);
  if (!opened) return 1;
  SDL_Window* window = opened->window;
  SDL_Renderer* sdlRenderer = opened->renderer;
  int w = opened->width, h = opened->height;
  auto outputSize = [&](int& ow, int& oh) {
    if (sdlRenderer)
      SDL_GetRendererOutputSize(sdlRenderer, &ow, &oh);
    else
      SDL_GetWindowSize(window, &ow, &oh);
  };
  Screen::SetSize(w, h);
  std::shared_ptr<SdlWindowDevice> device = std::move(opened->device);
  Renderer& renderer = Renderer::Install(engine, device);
  renderer.drawEveryFrame = true;

  // Frames come at most as often as the display shows them (the app may ask for more).
  int refresh = 60;
  if (SDL_DisplayMode mode;
      SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0 && mode.refresh_rate > 0)
    refresh = mode.refresh_rate;
  const Uint64 freq = SDL_GetPerformanceFrequency();
  auto seconds = [&](Uint64 a, Uint64 b) { return static_cast<double>(b - a) / static_cast<double>(freq); };
  Uint64 last = SDL_GetPerformanceCounter();
  int frames = 0;
  bool firstShown = false, fullscreenDue = options.fullscreen;
  std::string sceneShown;
  int trimmedScene = -1;
  double trimDue = std::numeric_limits<double>::infinity(), lastTrim = 0;
  constexpr double kTrimAfterScene = 3.0, kTrimWhileStill = 5.0;
  EventPump pump;
  InputSystem::Get().ClearQuit();
  Uint64 lastInput = last;
  FramePacing pacing;
  auto handle = [&](const SDL_Event& ev) {
    if (IsInput(ev)) lastInput = SDL_GetPerformanceCounter();
    if (ev.type == SDL_WINDOWEVENT &&
        (ev.window.event == SDL_WINDOWEVENT_EXPOSED || ev.window.event == SDL_WINDOWEVENT_SHOWN ||
         ev.window.event == SDL_WINDOWEVENT_RESTORED)) {
      device->PresentAll();
      return;
    }
    pump.Forward(ev, window);
  };
  for (;;) {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) handle(ev);
    // The window was closed, or the app asked to end (the quit is seen at once).
    if (InputSystem::Get().quitRequested()) break;
    outputSize(w, h);
    if (w != Screen::width() || h != Screen::height()) Screen::SetSize(w, h);

    pacing.refresh = refresh;
    pacing.targetFrameRate = engine.targetFrameRate;
    double minFrame = 0, elapsed = 0;
    Uint64 now = 0;
    for (;;) {
      // Input during the wait shortens a half-rate wait to one frame.
      now = SDL_GetPerformanceCounter();
      pacing.sinceInput = seconds(lastInput, now);
      pacing.pointerHeld = Input::GetMouseButton(0) || Input::touchCount() > 0;
      minFrame = MinFrameSeconds(pacing);
      elapsed = seconds(last, now);
      if (elapsed >= minFrame || InputSystem::Get().quitRequested()) break;
      int ms = std::max(1, static_cast<int>((minFrame - elapsed) * 1000.0));
      if (SDL_WaitEventTimeout(&ev, ms) == 1) handle(ev);
    }
    last = now;
    // A long stall (a breakpoint, a dragged window) counts as one slow frame.
    const double delta = std::min(elapsed, 0.1);
    engine.Step(static_cast<float>(delta));
    ++frames;
    pacing.changed = !device->lastDamage().empty();
    pacing.motion = device->lastMotion();
    pacing.delta = delta;
    if (!firstShown && device->presented()) {
      firstShown = true;
      if (timings) {
        std::printf("timing: first frame presented %.3f s after launch\n",
                    system::SecondsSinceProcessStart());
        std::fflush(stdout);
      }
      if (options.onFirstPresent) options.onFirstPresent();
    }
    if (timings) {
      if (engine.activeScene().name() != sceneShown) {
        sceneShown = engine.activeScene().name();
        std::printf("timing: scene %s at %.3f s after launch, %.3f s of game time\n", sceneShown.c_str(),
                    system::SecondsSinceProcessStart(), engine.time());
      }
      std::fflush(stdout);
    }
    if (options.maxFrames > 0 && frames >= options.maxFrames) break;

    // Loading a screen frees much (decoding buffers, parsed files) in the middle of the
    // heap, where the allocator keeps it. What is free is handed back to the system a few
    // seconds after a screen came, and now and then while the screen is still.
    if (engine.activeScene().buildIndex() != trimmedScene) {
      trimmedScene = engine.activeScene().buildIndex();
      trimDue = engine.time() + kTrimAfterScene;
    }
    const bool still = device->lastDamage().empty();
    if (engine.time() >= trimDue || (still && engine.time() - lastTrim >= kTrimWhileStill)) {
      trimDue = std::numeric_limits<double>::infinity();
      lastTrim = engine.time();
      ReturnFreedMemory();
    }

    // Nothing changed on screen and nothing is due: sleep until input comes or the next
    // delayed call, timed wait or timed destroy is due. The slept time is handed to the
    // clock as idle time, so the next frame's delta time is a frame's.
    if (!still) continue;
    double wait = engine.NextDueTime() - engine.time();
    if (wait <= minFrame) continue;
    constexpr double kFullscreenWait = 0.1;
    if (fullscreenDue && firstShown && wait - minFrame >= kFullscreenWait) {
      fullscreenDue = false;
      Uint64 requested = SDL_GetPerformanceCounter();
      SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
      // The request makes SDL set up a new window surface. Sent the frame now, while the
      // screen is still, the new surface's first filling does not hold up a later frame
      // (the next screen's first one, at the least).
      device->PresentAll();
      // The time it took passes like a sleep: the next frame steps one frame's time.
      double spent = seconds(requested, SDL_GetPerformanceCounter());
      engine.PassIdleTime(spent);
      last += static_cast<Uint64>(spent * static_cast<double>(freq));
      continue;
    }
    // Bounded, so work that no subsystem announced is still looked at now and then.
    constexpr double kMaxSleep = 0.5;
    int ms = static_cast<int>(std::min(wait - minFrame, kMaxSleep) * 1000.0);
    if (ms <= 0) continue;
    Uint64 sleepStart = SDL_GetPerformanceCounter();
    bool woken = SDL_WaitEventTimeout(&ev, ms) == 1;
    double slept = seconds(sleepStart, SDL_GetPerformanceCounter());
    engine.PassIdleTime(slept);
    last += static_cast<Uint64>(slept * static_cast<double>(freq));
    if (woken) handle(ev);
  }
  if (!options.screenshotPath.empty()) SaveScreenshotPng(options.screenshotPath);
  renderer.SetDevice(nullptr);
  device.reset();
  opened.reset();
  return 0;
}

}  // namespace engine
