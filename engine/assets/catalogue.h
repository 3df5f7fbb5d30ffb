#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/assets/async_operation.h"
#include "engine/assets/location.h"
#include "engine/core/engine.h"

namespace engine {

class Sprite;
class AudioClip;
class TemplateRegistry;

using SpriteList = std::vector<std::shared_ptr<Sprite>>;

// The labelled asset catalogue: one per engine (`Catalogue::Get()`).
//
// Opening reads `<dir>/manifest.json`; templates registered in code (TemplateRegistry) are
// merged in after the manifest's entries. Loads finish on a later frame, on the main
// thread: requests are queued and served by the engine's Poll phase of the next frame.
// Loaded assets are cached by id and counted per handle, so releasing the last handle
// that holds one drops it from the cache (renderers that still show a sprite keep their
// own reference).
//
//   engine::Catalogue::Get().OpenDefault();            // at start-up, after the templates are registered
//   auto op = engine::Catalogue::Get().LoadSpriteAsync("AllImages/apple");
//   op.Completed(*this, &Game::OnApple);                 // runs on a later frame while *this lives
//   ...
//   engine::Catalogue::Get().Release(op);                // when the picture is no longer needed
//
// Services that match names against their own copies of a label's list report a miss
// with ReportMissing, so that strict mode sees it like a miss of Find.
class Catalogue {
 public:
  explicit Catalogue(Engine& engine);
  ~Catalogue();
  Catalogue(const Catalogue&) = delete;
  Catalogue& operator=(const Catalogue&) = delete;

  // The current engine's catalogue, made (empty) on first use.
  static Catalogue& Get();

  // --- opening ---
  // Reads the manifest of `dir`. A missing or broken manifest logs a clear error, leaves
  // the catalogue with no file entries and returns false; the reason is openError().
  bool Open(const std::filesystem::path& dir);
  // Starts reading the manifest of `dir` on a worker thread; the next Open of that folder
  // takes what it read (at start-up the window opens meanwhile).
  void ReadAhead(const std::filesystem::path& dir);
  // The setting that names the catalogue folder (--catalogue-dir, ZENTALY_CATALOGUE_DIR).
  static constexpr std::string_view kDirSetting = "catalogue-dir";
  // That setting, else $ZENTALY_BUILD_DIR/catalogue (tests), else "catalogue" beside the program.
  static std::filesystem::path DefaultDir();
  bool OpenDefault() { return Open(DefaultDir()); }
  bool isOpen() const { return open_; }
  const std::string& openError() const { return openError_; }
  const std::filesystem::path& dir() const { return dir_; }
  // Where templates come from; the process-wide registry unless a test gives its own.
  void SetTemplates(const TemplateRegistry* registry);
  const TemplateRegistry& templates() const { return *templates_; }

  // --- lookups ---
  // Every location that carries `label` (and is of `type`, when given): manifest entries
  // in manifest order, then templates in registration order.
  std::vector<ResourceLocation> LoadResourceLocations(std::string_view label,
                                                      std::optional<AssetType> type = std::nullopt) const;
  // The same, answered on a later frame like the loads.
  AsyncOperation<std::vector<ResourceLocation>> LoadResourceLocationsAsync(
      std::string_view label, std::optional<AssetType> type = std::nullopt);
  // The entry whose address (or else id) is exactly `address`; null when there is none.
  std::optional<ResourceLocation> Locate(std::string_view address) const;
  bool Exists(std::string_view address) const { return Locate(address).has_value(); }
  // The location a short name means under `label` (every entry when the label is empty),
  // by the rule of engine::FindByName: exact stem first, then "contains". A miss counts
  // as a request for a missing asset in strict mode; TryFind is the quiet probe.
  std::optional<ResourceLocation> Find(std::string_view name, std::string_view label = {});
  std::optional<ResourceLocation> TryFind(std::string_view name, std::string_view label = {}) const;

  // --- asynchronous loads (by address or id) ---
  AsyncOperation<std::string> LoadTextAsync(std::string_view address);     // raw bytes
  AsyncOperation<nlohmann::json> LoadDataAsync(std::string_view address);  // a JSON record
  AsyncOperation<std::shared_ptr<Sprite>> LoadSpriteAsync(std::string_view address);
  // One handle for the whole batch; the result keeps the order of `addresses`. When some
  // fail the status is Failed, the error names them and the result holds the others.
  AsyncOperation<SpriteList> LoadSpritesAsync(std::vector<std::string> addresses);
  AsyncOperation<SpriteList> LoadSpritesByLabelAsync(std::string_view label);
  AsyncOperation<std::shared_ptr<AudioClip>> LoadClipAsync(std::string_view address);
  // Builds a template under `parent` (top level when null). With a position the root is
  // placed there in world space, unrotated; without, it keeps the template's local
  // placement. A parent destroyed before the build makes the load fail. Releasing the
  // handle destroys the instance.
  AsyncOperation<Handle<Object>> InstantiateAsync(std::string_view templateId, Object* parent = nullptr,
                                                  std::optional<Vec3> position = std::nullopt);

  // --- synchronous variants for tests and tools: already complete when they return ---
  AsyncOperation<std::string> LoadText(std::string_view address);
  AsyncOperation<nlohmann::json> LoadData(std::string_view address);
  AsyncOperation<std::shared_ptr<Sprite>> LoadSprite(std::string_view address);
  AsyncOperation<std::shared_ptr<AudioClip>> LoadClip(std::string_view address);
  // Null (logged) when the template is unknown or its builder fails.
  Object* Instantiate(std::string_view templateId, Object* parent = nullptr,
                      std::optional<Vec3> position = std::nullopt);

  // Drops the handle's references; the last reference frees the asset. A load still
  // running is cancelled (its callbacks never run). False when the handle is empty or
  // was released already.
  bool Release(AsyncHandle& handle);

  // --- sprites for template builders ---
  // A sprite by address, from the cache or loaded now and kept for the catalogue's
  // lifetime (built trees share them). Null and logged when missing; a plain visible
  // stand-in (logged) when the entry is there but its file cannot be read or decoded.
  std::shared_ptr<Sprite> TemplateSprite(std::string_view address);
  std::shared_ptr<AudioClip> TemplateClip(std::string_view address);
  // A sprite by picture name for swaps by name (animation sprite tracks): the sprite
  // entry whose id has that stem (FindByName's rule), kept once found. This is the lookup
  // behind Sprite::Find while this catalogue's engine is current.
  std::shared_ptr<Sprite> SpriteByName(std::string_view name);

  // --- strict mode (end-to-end tests) ---
  // Every request for a missing or unloadable asset logs an error and is recorded.
  void SetStrict(bool strict) { strict_ = strict; }
  bool strict() const { return strict_; }
  const std::vector<std::string>& strictViolations() const { return violations_; }
  void ClearStrictViolations() { violations_.clear(); }
  // For services that match names on their own lists: reports a request that found nothing.
  void ReportMissing(std::string_view what);

  // --- cache (inspection for tests and tools) ---
  bool IsCached(std::string_view address) const;

  // Decodes the pictures at `addresses` on a worker thread, so that a screen still to come
  // finds them ready (the splash has the main screen's decoded while it plays). A picture
  // asked for before it is ready waits for it; one that failed is decoded, and reported,
  // when it is asked for.
  void DecodeAhead(const std::vector<std::string>& addresses);
  size_t cachedCount() const { return cache_.size(); }
  // At most about this much of a frame (seconds) goes to finishing loads; the rest finish
  // on the following frames. 0, the default, finishes all of them at once (tests count
  // frames); a window sets a budget, so that a burst of loads does not stall an animation.
  void SetPollBudget(double seconds) { pollBudget_ = seconds; }
  int pendingCount() const { return static_cast<int>(queue_.size()); }

 private:
  enum class Kind { Text, Data, Sprite, Clip };
  struct CacheEntry {
    std::shared_ptr<void> asset;
    int refs = 0;
  };
  struct Loaded {
    std::shared_ptr<void> asset;
    std::string key;
    std::string error;  // empty on success
  };

  // What a manifest holds, read without touching the catalogue (so on any thread).
  struct Manifest {
    std::vector<ResourceLocation> entries;
    std::map<std::string, size_t, std::less<>> byAddress, byId;
    std::string failure;                             // why nothing could be used
    std::vector<std::pair<bool, std::string>> notes;  // entries skipped (errors) or repeated
  };
  static Manifest ReadManifest(const std::filesystem::path& dir);

  void Poll();
  void Enqueue(std::function<void()> work);
  const ResourceLocation* LocatePtr(std::string_view address) const;
  // Loads one asset through the cache and takes a reference for `holder`.
  Loaded Acquire(Kind kind, std::string_view address);
  std::shared_ptr<void> Decode(Kind kind, const ResourceLocation& loc, std::string& error);
  // Pictures and sounds, in catalogue_media.cpp.
  static std::shared_ptr<void> DecodeSprite(const ResourceLocation& loc, const std::string& bytes,
                                            std::string& error);
  static std::shared_ptr<void> DecodeClip(const ResourceLocation& loc, const std::string& bytes,
                                          std::string& error);
  std::shared_ptr<void> Pinned(Kind kind, std::string_view address);
  // What a template shows for a listed picture that cannot be read or decoded.
  std::shared_ptr<void> StandInSprite(const std::string& key, std::string_view address);
  static void InstallSpriteLookup();
  void Drop(const std::string& key);
  std::string CacheKey(std::string_view kind, std::string_view id) const;
  void Failure(const std::string& message);
  template <class T>
  AsyncOperation<T> NewOperation(std::string_view request);
  template <class T>
  void CompleteFromCache(AsyncOperation<T>& op, Kind kind, std::string_view address);
  Object* Build(std::string_view templateId, Object* parent, std::optional<Vec3> position,
                std::string& error);

  Engine* engine_;
  int hook_ = 0;
  bool open_ = false;
  std::string openError_;
  std::filesystem::path dir_;
  std::vector<ResourceLocation> entries_;
  std::map<std::string, size_t, std::less<>> byAddress_;
  std::map<std::string, size_t, std::less<>> byId_;
  const TemplateRegistry* templates_;
  std::map<std::string, CacheEntry, std::less<>> cache_;
  std::map<std::string, std::shared_ptr<void>, std::less<>> pinned_;
  std::map<std::string, std::shared_ptr<void>, std::less<>> standIns_;
  std::map<std::string, std::shared_future<std::shared_ptr<void>>, std::less<>> ahead_;
  std::vector<std::thread> aheadWorkers_;
  std::future<Manifest> manifestAhead_;
  std::filesystem::path manifestAheadDir_;
  std::shared_ptr<std::atomic<bool>> aheadCancelled_ = std::make_shared<std::atomic<bool>>(false);
  std::vector<std::function<void()>> queue_;
  std::vector<ResourceLocation> spriteEntries_;  // filled on the first swap by name
  std::map<std::string, std::shared_ptr<Sprite>, std::less<>> byName_;
  bool strict_ = false;
  double pollBudget_ = 0;
  uint32_t generation_ = 0;  // of the manifest opened, part of every cache key
  std::vector<std::string> violations_;
};

}  // namespace engine
