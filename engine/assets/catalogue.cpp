/*
 * Serves text, JSON, pictures and sounds listed in a folder's manifest, and builds object trees
 * from templates registered in code. Open fills entries_ and the two index maps over it, so file
 * assets can be found only after it has succeeded. An asynchronous request becomes a closure in
 * queue_, which Poll runs on a later frame; the synchronous variants do the same work at the call.
 * Both reach files through Acquire, which tries cache_, pinned_ and ahead_ before it decodes, and
 * Release gives the counted references back. Worker threads read a manifest or decode pictures
 * from their own copies, and hand results over through futures.
 */
#include "engine/assets/catalogue.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <span>
#include <sstream>

#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "engine/platform/json_record.h"
#include "engine/platform/settings.h"
#include "engine/render/image_decoder.h"
#include "engine/render/software_device.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// Returns false only when the file cannot be opened or the stream goes bad; an empty file succeeds
// with an empty string.
bool ReadFile(const std::filesystem::path& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  // Read in one go where the size is known (a character at a time showed at start-up);
  // whatever is left (a pipe, a file that grew) is read on to the end.
  out.clear();
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (!ec && size > 0) {
    out.resize(static_cast<size_t>(size));
    in.read(out.data(), static_cast<std::streamsize>(size));
    // Cut back to what really arrived, as the file may have shrunk since its size was taken. A
    // short read also sets the fail bit, so the append below is then skipped.
    out.resize(static_cast<size_t>(in.gcount()));
  }
  if (in) out.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// A manifest path must stay inside the catalogue: relative, without "..".
bool SafeRelative(const std::string& file) {
  // An embedded NUL is refused because system calls end a path there, so the file opened would
  // differ from the name checked.
  if (file.empty() || file.find('\0') != std::string::npos) return false;
  std::filesystem::path p(file);
  if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
  // Whole components are compared: "a/../b" is refused although it would end up inside, while
  // "a/..b" passes.
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

// Reads one manifest entry; false with `why` when a field is missing or wrong.
bool ParseEntry(const nlohmann::json& j, const std::filesystem::path& dir, ResourceLocation& loc,
                std::string& why) {
  // The comma expression used throughout sets why and yields false in one return. On failure loc
  // may be half filled, so the caller has to discard it.
  if (!j.is_object()) return (why = "not an object", false);
  auto text = [&](const char* key, std::string& out, bool required) {
    auto it = j.find(key);
    // A missing optional key leaves out as it was and counts as success; a key that is present
    // must be a string even when it is optional.
    if (it == j.end()) return !required || (why = std::string("no \"") + key + "\"", false);
    if (!it->is_string()) return (why = std::string("\"") + key + "\" is not a string", false);
    out = it->get<std::string>();
    return true;
  };
  std::string type;
  if (!text("id", loc.id, true) || !text("address", loc.address, false) || !text("type", type, true) ||
      !text("file", loc.file, true))
    return false;
  if (loc.id.empty()) return (why = "empty \"id\"", false);
  // Without an address of its own an entry is reached by its id, so byAddress_ never gets an empty
  // address.
  if (loc.address.empty()) loc.address = loc.id;
  // Templates come from the registry in code, so a manifest may not declare one.
  // LoadResourceLocations relies on this to list each kind from one source.
  if (!ParseAssetType(type, loc.type) || loc.type == AssetType::Template)
    return (why = "unknown type " + Quoted(type), false);
  if (!SafeRelative(loc.file)) return (why = "file " + Quoted(loc.file) + " leaves the catalogue", false);
  if (auto it = j.find("labels"); it != j.end()) {
    if (!it->is_array()) return (why = "\"labels\" is not a list", false);
    for (const auto& l : *it) {
      if (!l.is_string()) return (why = "a label is not a string", false);
      loc.labels.push_back(l.get<std::string>());
    }
  }
  loc.path = (dir / loc.file).string();
  return true;
}

// A template has no file behind it, so file and path stay unset and the id doubles as the address.
ResourceLocation TemplateLocation(const TemplateRegistry::Entry& e) {
  ResourceLocation loc;
  loc.id = e.id;
  loc.address = e.id;
  loc.labels = e.labels;
  loc.type = AssetType::Template;
  return loc;
}

// Turns the untyped cached pointer back into what an operation returns. The cast is unchecked, so
// T has to match the Kind the asset was loaded as. Text and JSON are copied out, while sprites and
// clips share the cached object.
template <class T>
T Extract(const std::shared_ptr<void>& asset);
template <>
std::string Extract(const std::shared_ptr<void>& asset) {
  return *std::static_pointer_cast<std::string>(asset);
}
template <>
nlohmann::json Extract(const std::shared_ptr<void>& asset) {
  return *std::static_pointer_cast<nlohmann::json>(asset);
}
template <>
std::shared_ptr<Sprite> Extract(const std::shared_ptr<void>& asset) {
  return std::static_pointer_cast<Sprite>(asset);
}
template <>
std::shared_ptr<AudioClip> Extract(const std::shared_ptr<void>& asset) {
  return std::static_pointer_cast<AudioClip>(asset);
}

}  // namespace

// The hook captures this, so the destructor has to remove it before the members go away.
Catalogue::Catalogue(Engine& engine) : engine_(&engine), templates_(&TemplateRegistry::Global()) {
  hook_ = engine.AddHook(Phase::Poll, [this] { Poll(); });
  InstallSpriteLookup();
}

// Pictures not yet started are skipped once the cancel flag is set, so the joins wait only for
// those already being decoded. A thread still joinable when its std::thread is destroyed would end
// the program.
Catalogue::~Catalogue() {
  engine_->RemoveHook(hook_);
  *aheadCancelled_ = true;
  for (auto& worker : aheadWorkers_)
    if (worker.joinable()) worker.join();
}

// The engine owns the instance as a service, so each engine has its own catalogue and a reference
// kept from here must not outlive that engine.
Catalogue& Catalogue::Get() {
  Engine& e = Engine::Current();
  if (auto* c = e.Service<Catalogue>()) return *c;
  return e.SetService(std::make_unique<Catalogue>(e));
}

// The registry is borrowed, not owned, so it has to outlive its use here. Null goes back to the
// global one.
void Catalogue::SetTemplates(const TemplateRegistry* registry) {
  templates_ = registry ? registry : &TemplateRegistry::Global();
}

// ---------------------------------------------------------------- opening

std::filesystem::path Catalogue::DefaultDir() {
  if (auto dir = Settings::Instance().Find(kDirSetting); dir && !dir->empty()) return *dir;
  if (const char* build = std::getenv("ZENTALY_BUILD_DIR"); build && *build)
    return std::filesystem::path(build) / "catalogue";
  // The Linux link to the running program gives its folder. If it cannot be read, the result is
  // relative to the working directory.
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path("catalogue") : exe.parent_path() / "catalogue";
}

// Static and free of logging, so that it can run on a worker: problems go into failure or notes,
// and Open logs them on its own thread.
Catalogue::Manifest Catalogue::ReadManifest(const std::filesystem::path& dir) {
  Manifest m;
  std::filesystem::path manifest = dir / "manifest.json";
  std::string text;
  if (!ReadFile(manifest, text)) {
    m.failure = "Catalogue manifest missing: " + manifest.string();
    return m;
  }
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    m.failure = "Catalogue manifest is not valid JSON: " + manifest.string() + ": " + e.what();
    return m;
  }
  // The order matters: contains is asked only of an object, and operator[] only once the key is
  // known to exist.
  if (!doc.is_object() || !doc.contains("version") || doc["version"] != 1) {
    m.failure = "Catalogue manifest has no version 1: " + manifest.string();
    return m;
  }
  auto list = doc.find("entries");
  if (list == doc.end() || !list->is_array()) {
    m.failure = "Catalogue manifest has no \"entries\" list: " + manifest.string();
    return m;
  }

  // A bad entry is skipped with its own error, so one typo does not lose the whole catalogue.
  for (size_t i = 0; i < list->size(); ++i) {
    ResourceLocation loc;
    std::string why;
    if (!ParseEntry((*list)[i], dir, loc, why)) {
      m.notes.push_back({true, "Catalogue manifest entry " + std::to_string(i) + " skipped: " + why});
      continue;
    }
    if (m.byId.count(loc.id)) {
      m.notes.push_back({false, "Catalogue manifest lists " + Quoted(loc.id) + " twice; the first one is used"});
      continue;
    }
    // The index counts accepted entries, not manifest positions. If entry 1 of three is skipped,
    // entry 2 gets index 1.
    size_t index = m.entries.size();
    m.byId.emplace(loc.id, index);
    m.byAddress.emplace(loc.address, index);  // a repeated address keeps the first
    m.entries.push_back(std::move(loc));
  }
  return m;
}

void Catalogue::ReadAhead(const std::filesystem::path& dir) {
  manifestAheadDir_ = dir;
  // dir is copied into the task. The future comes from std::async, so replacing or destroying one
  // whose task still runs waits for that task.
  manifestAhead_ = std::async(std::launch::async, &Catalogue::ReadManifest, dir);
}

// The old contents go first, so a failed open leaves no entries behind. Pointers from LocatePtr do
// not survive this call.
bool Catalogue::Open(const std::filesystem::path& dir) {
  entries_.clear();
  byAddress_.clear();
  byId_.clear();
  spriteEntries_.clear();
  byName_.clear();
  pinned_.clear();  // a new catalogue may hold other pictures under the same ids
  // Dropping these futures does not stop the workers; they finish into promises nobody reads, and
  // the pictures are freed.
  ahead_.clear();
  standIns_.clear();
  // cache_ is not cleared: assets of the old catalogue stay under keys with the old number until
  // their handles are released.
  ++generation_;  // and handles of the old one must not release the new one's assets
  open_ = false;
  dir_ = dir;
  // What was read ahead is taken only for the same folder, and only once: a later open
  // reads the manifest again (it may have been put right since).
  std::optional<Manifest> ahead;
  if (manifestAhead_.valid()) {
    // This waits for the worker even when it read another folder, since the result has to be
    // collected before it can be thrown away.
    ahead = manifestAhead_.get();
    if (manifestAheadDir_ != dir) ahead.reset();
  }
  Manifest m = ahead ? std::move(*ahead) : ReadManifest(dir);
  // Notes exist only when the manifest as a whole was usable, because each failure returns before
  // the entries are read.
  for (const auto& [error, text] : m.notes) error ? log::Error(text) : log::Warning(text);
  if (!m.failure.empty()) {
    openError_ = std::move(m.failure);
    log::Error(openError_);
    return false;
  }
  entries_ = std::move(m.entries);
  byId_ = std::move(m.byId);
  byAddress_ = std::move(m.byAddress);
  open_ = true;
  openError_.clear();
  return true;
}

// ---------------------------------------------------------------- lookups

std::vector<ResourceLocation> Catalogue::LoadResourceLocations(std::string_view label,
                                                               std::optional<AssetType> type) const {
  std::vector<ResourceLocation> out;
  for (const auto& loc : entries_)
    if (loc.HasLabel(label) && (!type || loc.type == *type)) out.push_back(loc);
  if (!type || *type == AssetType::Template)
    for (const auto& t : templates_->entries())
      if (std::find(t.labels.begin(), t.labels.end(), label) != t.labels.end())
        out.push_back(TemplateLocation(t));
  return out;
}

AsyncOperation<std::vector<ResourceLocation>> Catalogue::LoadResourceLocationsAsync(
    std::string_view label, std::optional<AssetType> type) {
  auto op = NewOperation<std::vector<ResourceLocation>>(label);
  // The label is copied because the caller's view may be gone by the next frame. The list is made
  // when the request is served, so it shows the catalogue as it is then.
  Enqueue([this, op, label = std::string(label), type]() mutable {
    if (!op.state_->released) op.Finish(AsyncStatus::Succeeded, "", LoadResourceLocations(label, type));
  });
  return op;
}

// Addresses win over ids: if one entry has the address "apple" and another the id "apple", the
// first is returned. The pointer goes into entries_ and is good only until the next Open.
const ResourceLocation* Catalogue::LocatePtr(std::string_view address) const {
  if (auto it = byAddress_.find(address); it != byAddress_.end()) return &entries_[it->second];
  if (auto it = byId_.find(address); it != byId_.end()) return &entries_[it->second];
  return nullptr;
}

// A manifest entry hides a template of the same name.
std::optional<ResourceLocation> Catalogue::Locate(std::string_view address) const {
  if (const ResourceLocation* loc = LocatePtr(address)) return *loc;
  if (const auto* t = templates_->Find(address)) return TemplateLocation(*t);
  return std::nullopt;
}

std::optional<ResourceLocation> Catalogue::TryFind(std::string_view name, std::string_view label) const {
  // Pointers, not copies: this runs for every name a screen or game asks for.
  size_t n = entries_.size() + templates_->entries().size();
  std::vector<ResourceLocation> templateLocations;
  templateLocations.reserve(templates_->entries().size());
  for (const auto& t : templates_->entries())
    if (label.empty() || std::find(t.labels.begin(), t.labels.end(), label) != t.labels.end())
      templateLocations.push_back(TemplateLocation(t));
  std::vector<const ResourceLocation*> list;
  list.reserve(n);
  for (const auto& loc : entries_)
    if (label.empty() || loc.HasLabel(label)) list.push_back(&loc);
  // Pointers are taken only now that templateLocations is complete, since a growing vector could
  // move its elements. Manifest entries come before templates in the list that FindByName gets.
  for (const auto& loc : templateLocations) list.push_back(&loc);
  // Returned as a copy, because the match may lie in templateLocations, which ends with this call.
  if (const ResourceLocation* loc = FindByName(list, name)) return *loc;
  return std::nullopt;
}

std::optional<ResourceLocation> Catalogue::Find(std::string_view name, std::string_view label) {
  auto found = TryFind(name, label);
  if (!found && strict_)
    ReportMissing(label.empty() ? Quoted(name) : Quoted(name) + " under label " + Quoted(label));
  return found;
}

void Catalogue::ReportMissing(std::string_view what) { Failure("Missing asset " + std::string(what)); }

// Messages pile up in violations_ until ClearStrictViolations; opening another catalogue does not
// empty it.
void Catalogue::Failure(const std::string& message) {
  if (!strict_) return;  // the caller has the message and logs it as it sees fit
  log::Error("Catalogue (strict): " + message);
  violations_.push_back(message);
}

// Looks only at cache_, so an asset that is merely pinned or decoded ahead does not count. The
// prefixes must stay the same as those in Acquire.
bool Catalogue::IsCached(std::string_view address) const {
  const ResourceLocation* loc = LocatePtr(address);
  if (!loc) return false;
  for (const char* kind : {"text|", "data|", "sprite|", "clip|"})
    if (cache_.count(CacheKey(kind, loc->id))) return true;
  return false;
}

// ---------------------------------------------------------------- loading

template <class T>
AsyncOperation<T> Catalogue::NewOperation(std::string_view request) {
  auto state = std::make_shared<detail::AsyncState<T>>();
  // Kept as an owned string, because the queued loads read their address back from here after the
  // caller's view may have gone.
  state->request = std::string(request);
  return AsyncOperation<T>(std::move(state));
}

void Catalogue::Enqueue(std::function<void()> work) {
  queue_.push_back(std::move(work));
  engine_->RequestFrame();  // completes in the next frame's poll
}

void Catalogue::Poll() {
  // Only what was asked before this frame: a request made by a completion callback
  // waits for the next frame like any other.
  auto work = std::move(queue_);
  // A moved-from vector is valid but its contents are unspecified, so it is emptied explicitly
  // before callbacks add to it.
  queue_.clear();
  const auto start = std::chrono::steady_clock::now();
  // The budget is checked after each item, so every poll serves at least one and the queue keeps
  // moving. With a budget of 4 ms and five loads of 3 ms each, two run (6 ms) and three wait.
  for (size_t i = 0; i < work.size(); ++i) {
    work[i]();
    // With a budget, what is left waits for the next frame, ahead of newer requests.
    if (pollBudget_ > 0 && i + 1 < work.size() &&
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >= pollBudget_) {
      queue_.insert(queue_.begin(), std::make_move_iterator(work.begin() + static_cast<long>(i) + 1),
                    std::make_move_iterator(work.end()));
      engine_->RequestFrame();
      return;
    }
  }
}

// Reads and decodes without touching the cache. Null means failure, with the reason in error.
std::shared_ptr<void> Catalogue::Decode(Kind kind, const ResourceLocation& loc, std::string& error) {
  std::string bytes;
  if (!ReadFile(loc.path, bytes)) {
    error = "Asset file missing for " + Quoted(loc.id) + ": " + loc.path;
    return nullptr;
  }
  switch (kind) {
    case Kind::Text:
      return std::make_shared<std::string>(std::move(bytes));
    case Kind::Data: {
      std::string why;
      auto doc = json::ParseJsonAs<nlohmann::json>(bytes, &why);
      if (!doc) {
        error = "Asset " + Quoted(loc.id) + " is not valid JSON: " + why;
        return nullptr;
      }
      return std::make_shared<nlohmann::json>(std::move(*doc));
    }
    case Kind::Sprite:
      return DecodeSprite(loc, bytes, error);
    case Kind::Clip:
      return DecodeClip(loc, bytes, error);
  }
  return nullptr;
}

// Each success takes one reference, which must be matched by one Drop of the returned key. On
// failure nothing is cached, so the next request tries the file again.
Catalogue::Loaded Catalogue::Acquire(Kind kind, std::string_view address) {
  // Both tables are indexed by the value of Kind and have to keep its order.
  static constexpr const char* kKindKey[] = {"text|", "data|", "sprite|", "clip|"};
  static constexpr AssetType kWanted[] = {AssetType::Text, AssetType::Data, AssetType::Sprite,
                                          AssetType::Audio};
  Loaded out;
  const ResourceLocation* loc = LocatePtr(address);
  if (!loc) {
    out.error = "Missing asset " + Quoted(address);
    return out;
  }
  size_t k = static_cast<size_t>(kind);
  // Text and data are both files of bytes: either may be read as the other.
  bool textual = kind == Kind::Text || kind == Kind::Data;
  // A Text entry asked for as Data is accepted and parsed. The two forms are cached apart, under
  // "data|" and "text|".
  bool fits =
      loc->type == kWanted[k] || (textual && (loc->type == AssetType::Text || loc->type == AssetType::Data));
  if (!fits) {
    out.error = "Asset " + Quoted(loc->id) + " is " + std::string(AssetTypeName(loc->type)) + ", not " +
                std::string(AssetTypeName(kWanted[k]));
    return out;
  }
  // Set only once the entry exists and has the right type; Pinned tells an unreadable picture from
  // a missing one by this.
  out.key = CacheKey(kKindKey[k], loc->id);
  if (auto it = cache_.find(out.key); it != cache_.end()) {
    ++it->second.refs;
    out.asset = it->second.asset;
    return out;
  }
  if (auto it = pinned_.find(out.key); it != pinned_.end()) {
    out.asset = it->second;
  } else {
    if (auto a = ahead_.find(out.key); a != ahead_.end()) {
      // Blocks until the worker has finished this picture. A null result means it failed or was
      // cancelled, and the decode below then runs here and supplies the error text.
      out.asset = a->second.get();
      ahead_.erase(a);
    }
    if (!out.asset) out.asset = Decode(kind, *loc, out.error);
    if (!out.asset) return out;
  }
  cache_[out.key] = CacheEntry{out.asset, 1};
  return out;
}

// The generation comes first: "apple" as a sprite is "1|sprite|apple" after the first Open and
// "2|sprite|apple" after the second, so a handle from before cannot drop the newer one.
std::string Catalogue::CacheKey(std::string_view kind, std::string_view id) const {
  return std::to_string(generation_) + "|" + std::string(kind) + std::string(id);
}

void Catalogue::DecodeAhead(const std::vector<std::string>& addresses) {
  std::shared_ptr<ImageDecoder> decoder = ImageDecoder::Shared();
  if (!decoder) return;
  struct Job {
    ResourceLocation loc;
    std::promise<std::shared_ptr<void>> done;
  };
  std::vector<Job> jobs;
  for (const auto& address : addresses) {
    const ResourceLocation* loc = LocatePtr(address);
    if (!loc || loc->type != AssetType::Sprite) continue;
    std::string key = CacheKey("sprite|", loc->id);
    // The test of ahead_ also catches an address given twice in one call, as the first occurrence
    // has already registered its key.
    if (cache_.count(key) || pinned_.count(key) || ahead_.count(key)) continue;
    Job job{*loc, {}};
    // Registered before any worker starts, so a request made from now on waits for this picture
    // rather than decoding it a second time. The future stays tied to its promise when the job is
    // moved.
    ahead_[key] = job.done.get_future().share();
    jobs.push_back(std::move(job));
  }
  if (jobs.empty()) return;
  // The previous batch is waited for here, on the calling thread. A call that finds nothing new to
  // decode has returned already and does not wait.
  for (auto& worker : aheadWorkers_)
    if (worker.joinable()) worker.join();
  aheadWorkers_.clear();
  // A few threads share the pictures: the screen that asked may wait for some of them.
  // They read only their own copies and the decoder they hold; what they make is handed
  // over through the futures.
  auto shared = std::make_shared<std::vector<Job>>(std::move(jobs));
  auto next = std::make_shared<std::atomic<size_t>>(0);
  // hardware_concurrency may be 0 when unknown, which the clamp makes 1. With eight cores and
  // three pictures, 8 becomes 4 and then 3.
  size_t threads = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 4);
  threads = std::min(threads, shared->size());
  for (size_t t = 0; t < threads; ++t)
    aheadWorkers_.emplace_back([shared, next, decoder, cancelled = aheadCancelled_] {
      // The atomic increment gives each index to exactly one worker; a worker ends when it draws
      // one past the last job.
      for (size_t i; (i = (*next)++) < shared->size();) {
        Job& job = (*shared)[i];
        std::shared_ptr<Sprite> sprite;
        std::string bytes;
        if (!*cancelled && ReadFile(job.loc.path, bytes)) {
          auto span = std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
          if (auto texture = decoder->DecodeQuietly(span, job.loc.id)) {
            SoftwareDevice::PrepareAhead(*texture);  // its first frame need not convert it
            sprite = Sprite::FromTexture(std::move(texture));
            sprite->name = std::string(job.loc.stem());
          }
        }
        // Set on every path, with null after a failure or a cancel, so that an Acquire waiting on
        // this picture is always woken.
        job.done.set_value(std::move(sprite));
      }
      decoder->WorkerDone();
    });
}

// With two references the first call leaves the entry and the second erases it. The asset itself
// lives on while anything else shares it.
void Catalogue::Drop(const std::string& key) {
  auto it = cache_.find(key);
  if (it == cache_.end()) return;
  if (--it->second.refs <= 0) cache_.erase(it);
}

// T and kind have to belong together, as Extract does not check.
template <class T>
void Catalogue::CompleteFromCache(AsyncOperation<T>& op, Kind kind, std::string_view address) {
  Loaded l = Acquire(kind, address);
  if (!l.error.empty()) {
    Failure(l.error);
    op.Finish(AsyncStatus::Failed, std::move(l.error), T{});
    return;
  }
  // The key is on the handle before Finish, so a completion callback that releases the handle
  // finds the reference to give back.
  op.state_->heldKeys.push_back(l.key);
  op.Finish(AsyncStatus::Succeeded, "", Extract<T>(l.asset));
}

AsyncOperation<std::string> Catalogue::LoadTextAsync(std::string_view address) {
  auto op = NewOperation<std::string>(address);
  Enqueue([this, op]() mutable {
    // A handle released while waiting is passed over, so nothing is loaded and no reference is
    // taken.
    if (!op.state_->released) CompleteFromCache(op, Kind::Text, op.state_->request);
  });
  return op;
}

AsyncOperation<nlohmann::json> Catalogue::LoadDataAsync(std::string_view address) {
  auto op = NewOperation<nlohmann::json>(address);
  Enqueue([this, op]() mutable {
    if (!op.state_->released) CompleteFromCache(op, Kind::Data, op.state_->request);
  });
  return op;
}

AsyncOperation<std::shared_ptr<Sprite>> Catalogue::LoadSpriteAsync(std::string_view address) {
  auto op = NewOperation<std::shared_ptr<Sprite>>(address);
  Enqueue([this, op]() mutable {
    if (!op.state_->released) CompleteFromCache(op, Kind::Sprite, op.state_->request);
  });
  return op;
}

AsyncOperation<std::shared_ptr<AudioClip>> Catalogue::LoadClipAsync(std::string_view address) {
  auto op = NewOperation<std::shared_ptr<AudioClip>>(address);
  Enqueue([this, op]() mutable {
    if (!op.state_->released) CompleteFromCache(op, Kind::Clip, op.state_->request);
  });
  return op;
}

AsyncOperation<SpriteList> Catalogue::LoadSpritesAsync(std::vector<std::string> addresses) {
  std::string request;
  for (const auto& a : addresses) request += (request.empty() ? "" : ", ") + a;
  auto op = NewOperation<SpriteList>(request);
  Enqueue([this, op, addresses = std::move(addresses)]() mutable {
    if (op.state_->released) return;
    SpriteList sprites;
    std::string errors;
    // A failed address leaves no gap: of "a", "missing" and "c" the result holds two sprites, so
    // positions match the addresses only on success. An address listed twice takes two references,
    // and both are given back on release.
    for (const auto& a : addresses) {
      Loaded l = Acquire(Kind::Sprite, a);
      if (!l.error.empty()) {
        Failure(l.error);
        errors += (errors.empty() ? "" : "; ") + l.error;
        continue;
      }
      op.state_->heldKeys.push_back(l.key);
      sprites.push_back(Extract<std::shared_ptr<Sprite>>(l.asset));
    }
    // Even a Failed batch holds references to the sprites that did load, so its handle needs
    // releasing too. An empty list succeeds.
    AsyncStatus status = errors.empty() ? AsyncStatus::Succeeded : AsyncStatus::Failed;
    op.Finish(status, std::move(errors), std::move(sprites));
  });
  return op;
}

// The label is matched now, not when the request is served. Ids are passed because entries may
// share an address, which would find the first of them each time.
AsyncOperation<SpriteList> Catalogue::LoadSpritesByLabelAsync(std::string_view label) {
  std::vector<std::string> ids;
  for (const auto& loc : entries_)
    if (loc.type == AssetType::Sprite && loc.HasLabel(label)) ids.push_back(loc.id);
  return LoadSpritesAsync(std::move(ids));
}

AsyncOperation<Handle<Object>> Catalogue::InstantiateAsync(std::string_view templateId, Object* parent,
                                                           std::optional<Vec3> position) {
  auto op = NewOperation<Handle<Object>>(templateId);
  Handle<Object> parentHandle(parent);
  // An empty handle alone could mean either no parent or one since destroyed. The flag keeps the
  // second case from being built at top level.
  bool hasParent = parent != nullptr;
  Enqueue([this, op, parentHandle, hasParent, position]() mutable {
    if (op.state_->released) return;
    std::string error;
    if (hasParent && !parentHandle) {
      // Not a fault of the catalogue: the host left before its game arrived.
      op.Finish(AsyncStatus::Failed,
                "Parent of " + Quoted(op.state_->request) + " was destroyed before it was built", {});
      return;
    }
    Object* root = Build(op.state_->request, parentHandle.Get(), position, error);
    if (!root) {
      Failure(error);
      op.Finish(AsyncStatus::Failed, std::move(error), {});
      return;
    }
    // Kept on the state so that Release can find the instance and destroy it.
    op.state_->instance = Handle<Object>(root);
    op.Finish(AsyncStatus::Succeeded, "", Handle<Object>(root));
  });
  return op;
}

// ---------------------------------------------------------------- synchronous variants

AsyncOperation<std::string> Catalogue::LoadText(std::string_view address) {
  auto op = NewOperation<std::string>(address);
  CompleteFromCache(op, Kind::Text, address);
  return op;
}

AsyncOperation<nlohmann::json> Catalogue::LoadData(std::string_view address) {
  auto op = NewOperation<nlohmann::json>(address);
  CompleteFromCache(op, Kind::Data, address);
  return op;
}

AsyncOperation<std::shared_ptr<Sprite>> Catalogue::LoadSprite(std::string_view address) {
  auto op = NewOperation<std::shared_ptr<Sprite>>(address);
  CompleteFromCache(op, Kind::Sprite, address);
  return op;
}

AsyncOperation<std::shared_ptr<AudioClip>> Catalogue::LoadClip(std::string_view address) {
  auto op = NewOperation<std::shared_ptr<AudioClip>>(address);
  CompleteFromCache(op, Kind::Clip, address);
  return op;
}

// No handle is made, so Release cannot remove this tree; the caller has to destroy it through the
// engine.
Object* Catalogue::Instantiate(std::string_view templateId, Object* parent, std::optional<Vec3> position) {
  std::string error;
  Object* root = Build(templateId, parent, position, error);
  if (!root) {
    Failure(error);
    // In strict mode Failure has logged it already.
    if (!strict_) log::Error(error);
  }
  return root;
}

bool Catalogue::Release(AsyncHandle& handle) {
  auto& s = handle.state_;
  if (!s || s->released) return false;
  // Set before anything is given back: a queued load sees it and does nothing, and a second
  // release through a copy of the handle returns false without dropping the keys twice.
  s->released = true;
  for (const auto& key : s->heldKeys) Drop(key);
  s->heldKeys.clear();
  // Null unless this was an instantiation whose object still exists.
  if (Object* obj = s->instance.Get()) engine_->Destroy(obj);
  return true;
}

// ---------------------------------------------------------------- templates

Object* Catalogue::Build(std::string_view templateId, Object* parent, std::optional<Vec3> position,
                         std::string& error) {
  const TemplateRegistry::Entry* entry = templates_->Find(templateId);
  if (!entry) {
    error = "Missing template " + Quoted(templateId);
    return nullptr;
  }
  TemplateFn build = entry->build;  // the builder may register more templates
  TemplateBuilder t(*this, parent);
  try {
    build(t);
  } catch (const std::exception& e) {
    error = "Template " + Quoted(templateId) + " failed to build: " + e.what();
    // The builder may have thrown halfway, so the part of the tree already made is removed.
    if (t.root_) engine_->Destroy(t.root_);
    return nullptr;
  }
  Object* root = t.root_;
  if (!root) {
    error = "Template " + Quoted(templateId) + " built no root object";
    return nullptr;
  }
  root->SetName(root->name() + "(Clone)");
  // Name and placement are settled before EndConstruction is called. Without a position the
  // transform stays as the builder left it.
  if (position) {
    root->transform().SetPosition(*position);
    root->transform().SetRotation(Quat{});
  }
  engine_->EndConstruction(*root);
  return root;
}

std::shared_ptr<Sprite> Catalogue::TemplateSprite(std::string_view address) {
  return std::static_pointer_cast<Sprite>(Pinned(Kind::Sprite, address));
}

std::shared_ptr<AudioClip> Catalogue::TemplateClip(std::string_view address) {
  return std::static_pointer_cast<AudioClip>(Pinned(Kind::Clip, address));
}

// Kept by cache key, so all trees share one card for a picture. It never enters cache_ or pinned_,
// so the next request tries the real file again.
std::shared_ptr<void> Catalogue::StandInSprite(const std::string& key, std::string_view address) {
  if (auto it = standIns_.find(key); it != standIns_.end()) return it->second;
  // A light card with a dark frame: plainly there, plainly not the picture.
  constexpr int kSize = 256, kFrame = 12;
  std::vector<uint8_t> rgba(kSize * kSize * 4);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      // The frame is 12 pixels wide on each side: columns 0 to 11 and 244 to 255, and the same
      // rows.
      bool frame = x < kFrame || y < kFrame || x >= kSize - kFrame || y >= kSize - kFrame;
      // Four bytes per pixel, row by row: the pixel at x 1, y 1 starts at byte (256 + 1) * 4 =
      // 1028.
      uint8_t* p = &rgba[(y * kSize + x) * 4];
      p[0] = frame ? 0x5A : 0xE4;
      p[1] = frame ? 0x66 : 0xE8;
      p[2] = frame ? 0x73 : 0xEE;
      p[3] = 0xFF;
    }
  auto sprite = Sprite::FromTexture(Texture::Create(kSize, kSize, std::move(rgba), "stand-in"));
  const ResourceLocation* loc = LocatePtr(address);
  sprite->name = loc ? std::string(loc->stem()) : std::string(address);
  standIns_[key] = sprite;
  return sprite;
}

std::shared_ptr<void> Catalogue::Pinned(Kind kind, std::string_view address) {
  // Taken and given back at once: the asset then lives on in pinned_ (or in the cache
  // when a handle holds it too), shared by every tree built from the template.
  Loaded l = Acquire(kind, address);
  if (!l.error.empty()) {
    Failure(l.error);
    if (!strict_) log::Error(l.error);
    // A listed picture whose file is unreadable still needs a place on screen: a button
    // without its picture would be invisible. (A key is set once the entry is known to be
    // a picture.)
    if (kind == Kind::Sprite && !l.key.empty()) return StandInSprite(l.key, address);
    return nullptr;
  }
  pinned_[l.key] = l.asset;
  // If no handle holds the asset, this takes it out of cache_. A later Acquire finds it in pinned_
  // and caches it again without reading the file.
  Drop(l.key);
  return l.asset;
}

}  // namespace engine
