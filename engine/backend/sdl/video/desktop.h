#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/render/render_device.h"

namespace engine {

struct DesktopOptions {
  std::string title = "Zentaly";
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool vsync = true;
  // Stop after this many frames (0: run until the window closes); for smoke runs.
  int maxFrames = 0;
  // Written from the last frame when the loop ends, if not empty.
  std::string screenshotPath;
  // Called once, right after the first frame reached the window: work the first frame
  // does not need (opening the sound output) starts here, so the window shows sooner.
  std::function<void()> onFirstPresent;
};

// Registers the SDL-backed services on `engine`: ImageDecoder (SDL_image), FontRasterizer
// (SDL_ttf with Andika), and the Renderer with a device: headless, an offscreen software
// device of Screen's size that draws on demand (Renderer::drawEveryFrame is false, and
// SaveScreenshotPng draws the current frame first; set it to true to read the device's
// pixels after every step); otherwise none until RunDesktop opens the window. Also sets
// them as the process defaults (ImageDecoder::Get / FontRasterizer::Get without an engine).
void InstallSdlServices(Engine& engine, bool headless);

// An offscreen software device (no display needed) of the given size.
std::shared_ptr<RenderDevice> CreateHeadlessDevice(int width, int height);

// What the window loop knows when it decides how soon the next frame may come.
struct FramePacing {
  int refresh = 60;          // the display's rate
  int targetFrameRate = 60;  // the app's (0: no limit of its own)
  // The last frame: whether it changed the picture, how far its changed draws moved (in
  // pixels, SoftwareDevice::lastMotion) and the game time it stepped.
  bool changed = false;
  float motion = 0;
  double delta = 1.0 / 60.0;
  double sinceInput = 0;  // seconds since the last input event
  bool pointerHeld = false;
};
// The shortest time between two frames: one frame of the display or of the app, whichever
// is longer. Slow changes that nobody is touching (a bobbing character, a fade) are drawn
// at half the rate: steps of a few pixels at 30 Hz look as smooth there, and each costs the
// rasterising of its whole region. A creeping move (a hint's gentle pulse, under a pixel a
// frame at 60 Hz) is drawn at a quarter, or down to 8 Hz where it barely moves (so that
// each step is about a pixel). Anything fast, new draws, a finger on the screen or
// input in the last second keep the full rate.
double MinFrameSeconds(const FramePacing& pacing);

// A window opened ahead of the frame loop, so that the app loads while it opens.
class DesktopWindow;
struct DesktopWindowDeleter {
  void operator()(DesktopWindow* window) const;
};
using DesktopWindowPtr = std::unique_ptr<DesktopWindow, DesktopWindowDeleter>;
// Null (the reason logged) when the display or the window cannot be opened.
DesktopWindowPtr OpenDesktopWindow(const DesktopOptions& options);

// Runs the frame loop in `window` (opened here when null): events into Input, Screen
// size from the window, Engine::Step from the real clock (at most
// Engine::targetFrameRate frames a second), drawing through the Renderer. Returns the
// exit code when the window closes.
int RunDesktop(Engine& engine, const DesktopOptions& options, DesktopWindowPtr window = nullptr);

// Whether a window can be opened (a display is there); without one the app runs headless.
bool HasDisplay();

// Runs `frames` frames headless at 1/60 s each (a smoke run or a --screenshot run).
void RunHeadless(Engine& engine, int frames);

// Writes the last drawn frame of the current engine's renderer device to a PNG file.
// False (and a logged error) when there is no frame or the file cannot be written.
bool SaveScreenshotPng(const std::string& path);

// A scene that shows the renderer: pictures in sorting order, a line and a text.
class Scene;
void BuildRenderDemoScene(Scene& scene);

}  // namespace engine
