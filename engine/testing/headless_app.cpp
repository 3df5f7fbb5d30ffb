/*
 * Runs the engine without a window or sound so that tests can drive it frame by frame. The
 * constructor sets up settings, engine, services and catalogue in that order, and the destructor
 * takes the engine down before removing its data. Gestures are made of injected pointer 0 events,
 * each followed by a Step so the engine sees it in a frame of its own. Find and ScreenPointOf turn
 * names and objects into the screen points those gestures need.
 */
#include "engine/testing/headless_app.h"

#include <unistd.h>

#include <cstdlib>

#include "engine/assets/catalogue.h"
#include "engine/audio/null_audio_device.h"
#include "engine/backend/sdl/video/desktop.h"
#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/platform/key_value_store.h"
#include "engine/platform/settings.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine::testing {

namespace fs = std::filesystem;

fs::path BuiltCatalogueDir() {
  const char* build = std::getenv("ZENTALY_BUILD_DIR");
  // An unset variable gives an empty path, which the constructor takes to mean there is no
  // catalogue to open.
  return build ? fs::path(build) / "catalogue" : fs::path();
}

static fs::path MakeTempDir(const char* prefix) {
  std::string pattern = (fs::temp_directory_path() / (std::string(prefix) + "XXXXXX")).string();
  // mkdtemp overwrites the X characters in place, so it needs a writable buffer ending in a null
  // byte.
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  if (!mkdtemp(buf.data())) return fs::temp_directory_path();
  return fs::path(buf.data());
}

TempDir::TempDir() : path_(MakeTempDir("zentaly-test-")) {}
TempDir::~TempDir() {
  // The error_code overload reports a failed removal here instead of throwing out of a destructor.
  std::error_code ec;
  fs::remove_all(path_, ec);
}

HeadlessApp::HeadlessApp(HeadlessOptions options) : options_(std::move(options)) {
  dataDir_ = options_.dataDir.empty() ? MakeTempDir("zentaly-data-") : options_.dataDir;
  // A directory named by the caller is kept, so a second app can be started on the same data.
  if (!options_.dataDir.empty()) keepData_ = true;
  // Settings are filled in before the engine exists, so whatever starts with it already sees this
  // data directory and these servers.
  Settings::Instance().Set(Settings::kDataDir, dataDir_.string());
  // Tests never reach a real server: unless a test names its own, the account and content
  // servers are a loopback port where nothing listens, so every request is refused at once.
  Settings::Instance().RegisterDefault(Settings::kAccountBaseUrl, "https://127.0.0.1:9");
  Settings::Instance().RegisterDefault(Settings::kContentBaseUrl, "https://127.0.0.1:9/files");
  KeyValueStore::ResetDefault();

  engine_ = std::make_unique<Engine>();
  // Seeded after the engine is built, so random numbers drawn during its construction cannot shift
  // the sequence a test gets.
  Random::Seed(options_.seed);
  Screen::SetSize(options_.width, options_.height);
  Screen::ClearSafeArea();
  InstallSdlServices(*engine_, /*headless=*/true);
  audio_ = &NullAudioDevice::Install(*engine_);
  InputSystem::Get();  // pointer dispatch from the first frame

  if (options_.openCatalogue) {
    fs::path dir = options_.catalogueDir.empty() ? BuiltCatalogueDir() : fs::path(options_.catalogueDir);
    Catalogue& catalogue = Catalogue::Get();
    // Without a manifest the catalogue stays unopened and the app still starts; strictness is set
    // either way.
    if (!dir.empty() && fs::exists(dir / "manifest.json")) catalogue.Open(dir);
    catalogue.SetStrict(options_.strictAssets);
  }
}

HeadlessApp::~HeadlessApp() {
  // The engine goes first, so components that save or read files while shutting down still find
  // the data directory.
  engine_.reset();
  KeyValueStore::ResetDefault();
  if (!keepData_) {
    std::error_code ec;
    fs::remove_all(dataDir_, ec);
  }
}

void HeadlessApp::Step(int frames, float dt) {
  for (int i = 0; i < frames; ++i) engine_->Step(dt);
}

void HeadlessApp::StepSeconds(float seconds) {
  // Rounds to the nearest whole frame, with a minimum of one. If kFrame were 1/60, 0.15 seconds
  // would be 9 frames.
  int frames = static_cast<int>(seconds / kFrame + 0.5f);
  Step(frames < 1 ? 1 : frames);
}

bool HeadlessApp::RunUntil(const std::function<bool()>& done, float maxSeconds) {
  // The extra frame means that even maxSeconds = 0 steps once.
  int limit = static_cast<int>(maxSeconds / kFrame) + 1;
  for (int i = 0; i < limit; ++i) {
    // Tested before each step, so a condition that already holds costs no frame; the call after
    // the loop covers the last step.
    if (done()) return true;
    Step();
  }
  return done();
}

// Looks in the active scene, then the persistent one, passing over an inactive match. The
// engine-wide search at the end is tried for plain names and not for paths.
Object* HeadlessApp::Find(std::string_view nameOrPath) const {
  for (Scene* s : {&engine_->activeScene(), &engine_->persistentScene()})
    if (Object* o = s->Find(nameOrPath); o && o->activeInHierarchy()) return o;
  if (nameOrPath.find('/') != std::string_view::npos) return nullptr;
  return engine_->FindObject(nameOrPath);
}

static void Collect(Object& o, std::string_view name, bool includeInactive, std::vector<Object*>& out) {
  // An inactive object ends the search of its whole subtree, since its children are inactive in
  // the hierarchy too.
  if (!includeInactive && !o.activeInHierarchy()) return;
  if (o.name() == name) out.push_back(&o);
  for (Object* c : o.children()) Collect(*c, name, includeInactive, out);
}

// Unlike Find, this accepts inactive objects. If a scene's own lookup fails, the tree is walked
// parent before child and the first object whose name equals the whole string is returned, so the
// walk does not follow paths.
Object* HeadlessApp::FindAny(std::string_view nameOrPath) const {
  for (Scene* s : {&engine_->activeScene(), &engine_->persistentScene()}) {
    if (Object* o = s->Find(nameOrPath)) return o;
    std::vector<Object*> found;
    for (Object* r : s->roots()) Collect(*r, nameOrPath, true, found);
    if (!found.empty()) return found.front();
  }
  return nullptr;
}

// Results are grouped by scene, active before persistent, and follow tree order within each.
std::vector<Object*> HeadlessApp::FindAll(std::string_view name) const {
  std::vector<Object*> out;
  for (Scene* s : {&engine_->activeScene(), &engine_->persistentScene()})
    for (Object* r : s->roots()) Collect(*r, name, false, out);
  return out;
}

Vec2 HeadlessApp::WorldToScreen(Vec3 world) const {
  Camera* cam = Camera::main();
  // With no main camera, world x and y are taken as screen coordinates.
  return cam ? cam->WorldToScreenPoint(world) : Vec2{world.x, world.y};
}

// Picks the point a user would aim at: the middle of a UI rect, else the middle of the collider's
// bounds, else the object's position.
Vec2 HeadlessApp::ScreenPointOf(const Object& obj) const {
  if (auto* rect = obj.GetComponent<RectTransform>()) {
    Vec3 corners[4];
    rect->GetWorldCorners(corners);
    // Corners 0 and 2 lie diagonally opposite, so their average is the centre even when the rect
    // is rotated.
    Vec3 centre = (corners[0] + corners[2]) * 0.5f;
    Canvas* canvas = rect->canvas();
    Camera* cam = canvas ? canvas->eventCamera() : nullptr;
    // Overlay canvases place their children in screen pixels.
    return cam ? cam->WorldToScreenPoint(centre) : Vec2{centre.x, centre.y};
  }
  if (auto* col = obj.GetComponent<Collider2D>()) {
    // A collider can sit away from its object's origin, where a press on the position would miss
    // it.
    Rect b = col->bounds();
    return WorldToScreen({b.x + b.width * 0.5f, b.y + b.height * 0.5f, 0});
  }
  return WorldToScreen(obj.transform().position());
}

void HeadlessApp::Press(Vec2 screen) {
  Input::InjectPointerDown(0, screen);
  Step();
}

void HeadlessApp::MoveTo(Vec2 screen) {
  Input::InjectPointerMove(0, screen);
  Step();
}

void HeadlessApp::Release(Vec2 screen) {
  Input::InjectPointerUp(0, screen);
  Step();
}

void HeadlessApp::Tap(Vec2 screen) {
  Press(screen);
  // The pointer stays down for a few frames, so press and release are not seen together.
  Step(2);
  Release(screen);
  // Taps are decided 0.1 s after the press by some touch components.
  StepSeconds(0.15f);
}

void HeadlessApp::PressHoldRelease(Vec2 screen, float seconds) {
  Press(screen);
  // StepSeconds runs at least one frame, so even a hold of 0 seconds has a frame between press and
  // release.
  StepSeconds(seconds);
  Release(screen);
  Step();
}

void HeadlessApp::Drag(const std::vector<Vec2>& path, float seconds) {
  if (path.empty()) return;
  Press(path.front());
  // Held past the tap-or-drag decision before moving, as a child's drag is.
  StepSeconds(0.15f);
  // At least two moves, so a very short drag still passes through an intermediate point.
  int steps = std::max(2, static_cast<int>(seconds / kFrame));
  size_t last = path.size() - 1;
  for (int i = 1; i <= steps; ++i) {
    // A path with one point becomes a hold in place. It needs its own branch because last - 1
    // below would wrap around at zero.
    if (last == 0) {
      MoveTo(path[0]);
      continue;
    }
    // Each segment gets equal time whatever its length. With 3 points and 10 steps, step 5 gives t
    // = 1, exactly path[1]; step 10 gives t = 2, where the cap keeps seg at 1 and f = 1 lands on
    // path[2].
    float t = static_cast<float>(i) / static_cast<float>(steps) * static_cast<float>(last);
    size_t seg = std::min(static_cast<size_t>(t), last - 1);
    float f = t - static_cast<float>(seg);
    MoveTo(path[seg] + (path[seg + 1] - path[seg]) * f);
  }
  Release(path.back());
  Step(2);
}

void HeadlessApp::DragWorld(Vec3 from, Vec3 to, float seconds) {
  // Both ends are converted before the press, so a camera that moves during the drag does not bend
  // the path.
  Drag({WorldToScreen(from), WorldToScreen(to)}, seconds);
}

void HeadlessApp::Drag(const Object& obj, Vec3 toWorld, float seconds) {
  // The start depends on what the object is, as ScreenPointOf decides, while the target goes
  // through the main camera.
  Drag({ScreenPointOf(obj), WorldToScreen(toWorld)}, seconds);
}

void HeadlessApp::PressBack() {
  Input::InjectKey(Key::Back, true);
  // A frame between key down and key up lets the engine see the key held.
  Step();
  Input::InjectKey(Key::Back, false);
  Step();
}

NullAudioDevice& HeadlessApp::audio() { return *audio_; }

bool HeadlessApp::Screenshot(const std::string& path) { return SaveScreenshotPng(path); }

// Reads the shared Catalogue, whose strictness the constructor set from options_.strictAssets.
std::vector<std::string> HeadlessApp::missingAssets() const { return Catalogue::Get().strictViolations(); }

}  // namespace engine::testing
