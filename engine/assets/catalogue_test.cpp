/*
 * Exercises the asset catalogue end to end against small folders written to disk for each test.
 * The fixture builds an engine with a fake picture decoder, points the catalogue at a new
 * temporary folder and collects error logs, so a test writes files, opens the manifest and asks
 * for assets. Asynchronous requests make progress when the engine steps, which is why most tests
 * ask, check that nothing has happened yet, step one frame and then look at results. Later
 * sections cover handle release and caching, decoding ahead, strict mode, and templates that draw
 * their pictures from the same catalogue.
 */
#include "engine/assets/catalogue.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/template.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/platform/settings.h"
#include "engine/render/image_decoder.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Reads "PIC <w> <h>" as a picture of that size; anything else is a broken file.
class FakeDecoder : public ImageDecoder {
 public:
  std::shared_ptr<Texture> Decode(std::span<const uint8_t> bytes, const std::string& name) override {
    // The span has no terminating zero, which sscanf needs, so the bytes are copied into a string
    // first.
    std::string s(bytes.begin(), bytes.end());
    int w = 0, h = 0;
    // Both numbers must be read and be positive: "PIC 4 2" gives a 4 by 2 texture, while "not a
    // picture" matches no number and returns null, which the catalogue reports as a decoding
    // failure.
    if (std::sscanf(s.c_str(), "PIC %d %d", &w, &h) != 2 || w <= 0 || h <= 0) return nullptr;
    return Texture::Solid(w, h, Color{1, 0, 0, 1}, name);
  }
  // Fails for any input, so a test that needs vector pictures would have to supply its own
  // decoder.
  std::shared_ptr<Texture> DecodeSvg(std::span<const uint8_t>, int, int, const std::string&) override {
    return nullptr;
  }
};

// A small catalogue in a folder of its own.
class CatalogueFixture : public ::testing::Test {
 protected:
  // Leaves the catalogue without a manifest: each test writes its own files and calls Open, or
  // uses OpenStandard.
  void SetUp() override {
    // The counter separates tests within one process and the process id separates test programs
    // running side by side, so no two share a folder.
    static std::atomic<int> n{0};
    dir_ = fs::temp_directory_path() /
           ("zentaly_assets_" + std::to_string(::getpid()) + "_" + std::to_string(n++));
    fs::create_directories(dir_);
    // The decoder must be registered before the first picture is loaded, because the catalogue
    // reports an error when it finds none.
    engine_.SetService<ImageDecoder>(std::make_unique<FakeDecoder>());
    catalogue_ = &Catalogue::Get();
    catalogue_->SetTemplates(&templates_);
    // Only messages at Error level are kept, so tests can compare exact error counts without
    // warnings or information upsetting them.
    sink_ = log::AddSink([this](log::Level level, std::string_view m) {
      if (level == log::Level::Error) errors_.emplace_back(m);
    });
    // Quiet mode must not silence the sink: many tests count the errors it receives while quiet is
    // on.
    log::SetQuiet(true);
  }
  // The sink goes first, because its lambda captures this fixture and must not be called once the
  // fixture is gone.
  void TearDown() override {
    log::RemoveSink(sink_);
    log::SetQuiet(false);
    std::error_code ec;
    // The overload taking an error code does not throw on a file system error, so a failed
    // clean-up does not fail the test.
    fs::remove_all(dir_, ec);
  }

  // Replaces a file that already exists, which tests use to change a manifest or picture between
  // two opens. The temporary stream closes at the end of its statement, so the content is on disk
  // before the next call reads it.
  void Write(const std::string& rel, const std::string& content) {
    fs::path p = dir_ / rel;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << content;
  }
  // Same as Write, but takes raw bytes with an explicit length, for sound files that contain
  // zeros.
  void WriteBytes(const std::string& rel, const std::vector<uint8_t>& bytes) {
    fs::path p = dir_ / rel;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  // The standard fixture: pictures, a broken picture, a missing file, texts, data, a clip.
  void OpenStandard() {
    // The sizes are chosen to differ, so a test can tell from the width alone which picture it
    // received: 4 for dollhouse, 3 for doll.
    Write("AllImages/dollhouse.png", "PIC 4 2");
    Write("AllImages/doll.png", "PIC 3 3");
    Write("AllImages/broken.png", "not a picture");
    Write("Json/CategoryButtons.json", R"([{"title":"Animals"}])");
    Write("Data/levels.json", R"({"levels":[1,2,3]})");
    // Cut off in the middle of the list, so it can be read as text but not parsed as data.
    Write("Data/broken.json", R"({"levels":[1,2,)");
    // Well-formed JSON with 300,000 lists nested in one another: it can fail only on depth, not on
    // syntax.
    Write("Data/deep.json", R"({"levels":)" + std::string(300'000, '[') + std::string(300'000, ']') + "}");
    // 22,050 samples at 22,050 per second in one channel last one second. At two bytes each they
    // take 44,100 bytes, well under the 256 KiB (262,144 bytes) at which a clip is moved out of
    // memory.
    WriteBytes("Audios/Game/Common/Game_3.wav", EncodeWav(std::vector<int16_t>(22050, 0), 1, 22050));
    // AllImages/gone is listed although its file is never written, which gives tests a known id
    // whose file is missing. Data/levels is the one entry whose address, "Levels", differs from
    // its id. The order of entries matters: label lookups are expected to return it.
    Write("manifest.json", R"({"version":1,"entries":[
      {"id":"AllImages/dollhouse","address":"AllImages/dollhouse","labels":["CommonImage"],"type":"sprite","file":"AllImages/dollhouse.png"},
      {"id":"AllImages/doll","labels":["CommonImage","Toys"],"type":"sprite","file":"AllImages/doll.png"},
      {"id":"Json/CategoryButtons","labels":["Json"],"type":"text","file":"Json/CategoryButtons.json"},
      {"id":"AllImages/broken","labels":["Broken"],"type":"sprite","file":"AllImages/broken.png"},
      {"id":"AllImages/gone","labels":["Broken"],"type":"sprite","file":"AllImages/gone.png"},
      {"id":"Data/levels","address":"Levels","labels":["Json"],"type":"data","file":"Data/levels.json"},
      {"id":"Data/broken","labels":["Broken"],"type":"data","file":"Data/broken.json"},
      {"id":"Data/deep","labels":["Broken"],"type":"data","file":"Data/deep.json"},
      {"id":"Audios/Game/Common/Game_3","labels":["Audio"],"type":"audio","file":"Audios/Game/Common/Game_3.wav"}
    ]})");
    ASSERT_TRUE(catalogue_->Open(dir_)) << catalogue_->openError();
  }

  // Keeps the order of the list, so comparing the result checks the order as well as the members.
  static std::vector<std::string> Ids(const std::vector<ResourceLocation>& list) {
    std::vector<std::string> out;
    for (auto& l : list) out.push_back(l.id);
    return out;
  }

  // Members are destroyed in reverse order of declaration, so this must stay above engine_ for the
  // catalogue's pointer to it to remain valid.
  TemplateRegistry templates_;  // outlives the engine and its catalogue
  Engine engine_;
  // Not owned; set again by SetUp for each test.
  Catalogue* catalogue_ = nullptr;
  fs::path dir_;
  // Error messages in the order logged. Tests clear it when they want to count only what follows.
  std::vector<std::string> errors_;
  int sink_ = 0;
};

// ---------------------------------------------------------------- opening

struct BrokenManifest {
  // Becomes the suffix of the test's name, so it may hold only letters, digits and underscores and
  // must be unique in the list.
  const char* name;
  const char* content;  // nullptr: no manifest at all
  const char* reason;   // part of the error
};

class BrokenManifestTest : public CatalogueFixture, public ::testing::WithParamInterface<BrokenManifest> {};

TEST_P(BrokenManifestTest, IsAClearErrorAndLeavesAnEmptyCatalogue) {
  const BrokenManifest& c = GetParam();
  // A null content writes no file, while an empty string writes an empty file; the two must give
  // different errors.
  if (c.content) Write("manifest.json", c.content);
  EXPECT_FALSE(catalogue_->Open(dir_));
  EXPECT_FALSE(catalogue_->isOpen());
  EXPECT_NE(catalogue_->openError().find(c.reason), std::string::npos) << catalogue_->openError();
  // Counted before the lookups below, so the single error belongs to the failed open.
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_TRUE(catalogue_->LoadResourceLocations("CommonImage").empty());
  EXPECT_FALSE(catalogue_->Exists("AllImages/doll"));
}

// The cases go from the outside in: no file, text that does not parse, a top level that is not an
// object, a wrong version number, and entries given as an object instead of a list.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenManifestTest,
    ::testing::Values(BrokenManifest{"missing", nullptr, "manifest missing"},
                      BrokenManifest{"truncated", R"({"version":1,"entries":[{"id":)", "not valid JSON"},
                      BrokenManifest{"empty", "", "not valid JSON"},
                      BrokenManifest{"list", R"([1,2])", "no version 1"},
                      BrokenManifest{"version", R"({"version":2,"entries":[]})", "no version 1"},
                      BrokenManifest{"entries", R"({"version":1,"entries":{}})", "no \"entries\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CatalogueFixture, BadEntriesAreSkippedOneByOne) {
  // Each bad entry breaks one rule: a path that climbs out of the folder, an absolute path, an
  // unknown type, labels given as a string instead of a list, no id, and an id already used. None
  // of the listed files is written, so opening must not depend on their presence.
  Write("manifest.json", R"({"version":1,"entries":[
    {"id":"A/ok","labels":["L"],"type":"text","file":"A/ok.txt"},
    {"id":"A/escape","labels":["L"],"type":"text","file":"../../etc/passwd"},
    {"id":"A/absolute","labels":["L"],"type":"text","file":"/etc/passwd"},
    {"id":"A/kind","labels":["L"],"type":"movie","file":"A/kind.mp4"},
    {"id":"A/labels","labels":"L","type":"text","file":"A/labels.txt"},
    {"labels":["L"],"type":"text","file":"A/noid.txt"},
    {"id":"A/ok","labels":["L"],"type":"text","file":"A/again.txt"},
    {"id":"A/last","labels":["L"],"type":"text","file":"A/last.txt"}
  ]})");
  ASSERT_TRUE(catalogue_->Open(dir_));
  // A/ok appears once although two entries claim it, and A/last shows that reading goes on after a
  // bad entry.
  EXPECT_EQ(Ids(catalogue_->LoadResourceLocations("L")), (std::vector<std::string>{"A/ok", "A/last"}));
  EXPECT_EQ(errors_.size(), 5u);
}

TEST_F(CatalogueFixture, AManifestReadAheadIsTakenOnlyByTheNextOpenOfItsFolder) {
  // Overwrites the manifest with one good entry under the given id and one of an unknown type, so
  // a successful open logs exactly one error.
  auto manifest = [&](const char* id) {
    Write("manifest.json", std::string(R"({"version":1,"entries":[
      {"id":")") + id + R"(","labels":["L"],"type":"text","file":"A/a.txt"},
      {"id":"A/bad","labels":["L"],"type":"movie","file":"A/bad.mp4"}]})");
  };
  manifest("A/first");
  catalogue_->ReadAhead(dir_);
  ASSERT_TRUE(catalogue_->Open(dir_));
  EXPECT_EQ(Ids(catalogue_->LoadResourceLocations("L")), (std::vector<std::string>{"A/first"}));
  EXPECT_EQ(errors_.size(), 1u) << "the skipped entry is reported by the open";
  // A later open reads the folder again (it may have been put right since).
  manifest("A/second");
  // The read made ahead was used up by the first open; if it were kept, this would still list
  // A/first.
  ASSERT_TRUE(catalogue_->Open(dir_));
  EXPECT_EQ(Ids(catalogue_->LoadResourceLocations("L")), (std::vector<std::string>{"A/second"}));

  // What was read of another folder is not taken for this one.
  catalogue_->ReadAhead(dir_ / "elsewhere");
  // The folder read ahead has no manifest, so taking that result here would make the open fail.
  ASSERT_TRUE(catalogue_->Open(dir_));
  EXPECT_EQ(Ids(catalogue_->LoadResourceLocations("L")), (std::vector<std::string>{"A/second"}));
  // And a folder without a manifest fails at the open, as it would without the read.
  errors_.clear();
  // The errors were cleared just before because each earlier open logged its bad entry; the one
  // counted below comes from the missing manifest.
  catalogue_->ReadAhead(dir_ / "elsewhere");
  EXPECT_FALSE(catalogue_->Open(dir_ / "elsewhere"));
  EXPECT_NE(catalogue_->openError().find("manifest missing"), std::string::npos) << catalogue_->openError();
  EXPECT_EQ(errors_.size(), 1u);
}

TEST_F(CatalogueFixture, TheFolderComesFromTheSettingBeforeTheBuildFolder) {
  const char* build = std::getenv("ZENTALY_BUILD_DIR");
  Settings::Instance().Set(Catalogue::kDirSetting, "/srv/cat");
  EXPECT_EQ(Catalogue::DefaultDir(), fs::path("/srv/cat"));
  // The settings object is shared by the whole process, so a value left behind would redirect the
  // default folder in later tests.
  Settings::Instance().Unset(Catalogue::kDirSetting);
  // The variable may be unset (null) or empty, and the second half of the rule can be checked only
  // when it names a folder.
  if (build && *build) {
    EXPECT_EQ(Catalogue::DefaultDir(), fs::path(build) / "catalogue");
  }
}

// The generator's manifest, when it has been built: every entry reads and every file is there.
TEST_F(CatalogueFixture, TheBuiltCatalogueOpensWhole) {
  fs::path dir = Catalogue::DefaultDir();
  // The result depends on what has been built on this machine, so without a manifest the test is
  // skipped, not failed.
  if (!fs::exists(dir / "manifest.json")) GTEST_SKIP() << "no catalogue built at " << dir;
  ASSERT_TRUE(catalogue_->Open(dir)) << catalogue_->openError();
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(errors_.empty()) << errors_.front();
  // Guards against an empty pass: if no label matched anything, the loop would check nothing and
  // still succeed.
  int checked = 0;
  for (const char* label : {"CommonImage", "ButtonImage", "Json", "Audio"})
    for (const auto& loc : catalogue_->LoadResourceLocations(label)) {
      EXPECT_TRUE(fs::exists(loc.path)) << loc.id << ": " << loc.path;
      ++checked;
    }
  EXPECT_GT(checked, 0);
}

// ---------------------------------------------------------------- lookups

TEST_F(CatalogueFixture, LabelsListManifestOrderThenTemplatesInRegistrationOrder) {
  OpenStandard();
  // B is registered before A on purpose, so sorting by name would give a different order from the
  // expected one.
  templates_.Register("Games/B", {"CommonImage"}, [](TemplateBuilder& t) { t.Root("B"); });
  templates_.Register("Games/A", {"CommonImage", "GamePrefab"}, [](TemplateBuilder& t) { t.Root("A"); });
  auto list = catalogue_->LoadResourceLocations("CommonImage");
  EXPECT_EQ(Ids(list),
            (std::vector<std::string>{"AllImages/dollhouse", "AllImages/doll", "Games/B", "Games/A"}));
  EXPECT_EQ(list[3].type, AssetType::Template);
  // The type narrows the label's list without changing its order: four locations carry CommonImage
  // and two of them are templates.
  EXPECT_EQ(Ids(catalogue_->LoadResourceLocations("CommonImage", AssetType::Template)),
            (std::vector<std::string>{"Games/B", "Games/A"}));
  EXPECT_EQ(Ids(catalogue_->LoadResourceLocations("Json", AssetType::Data)),
            (std::vector<std::string>{"Data/levels"}));
  EXPECT_EQ(Ids(catalogue_->LoadResourceLocations("Json")),
            (std::vector<std::string>{"Json/CategoryButtons", "Data/levels"}));
  EXPECT_TRUE(catalogue_->LoadResourceLocations("Nothing").empty());
}

TEST_F(CatalogueFixture, LocatesByAddressOrIdAndFindsByExactStem) {
  OpenStandard();
  templates_.Register("Games/Matching/DragToSpot_Toys", {"GamePrefab"},
                      [](TemplateBuilder& t) { t.Root("x"); });
  EXPECT_TRUE(catalogue_->Exists("Levels"));
  EXPECT_TRUE(catalogue_->Exists("Data/levels"));
  EXPECT_TRUE(catalogue_->Exists("Games/Matching/DragToSpot_Toys"));
  // Exists needs the whole address or id; the start of one is not enough.
  EXPECT_FALSE(catalogue_->Exists("AllImages/dol"));
  // The picture dollhouse is listed first and also begins with "doll", so this passes only if an
  // exact last segment wins over a partial match.
  EXPECT_EQ(catalogue_->Find("doll", "CommonImage")->id, "AllImages/doll");
  // No entry has "house" as its last segment, so the search falls back to a name that contains it.
  EXPECT_EQ(catalogue_->Find("house")->id, "AllImages/dollhouse");
  EXPECT_EQ(catalogue_->Find("DragToSpot_Toys", "GamePrefab")->type, AssetType::Template);
  // The label limits the search: the doll picture exists but does not carry Json.
  EXPECT_FALSE(catalogue_->Find("doll", "Json"));
  auto async = catalogue_->LoadResourceLocationsAsync("Toys");
  // Even a lookup that needs no file follows the rule that asynchronous results arrive with a
  // step.
  EXPECT_FALSE(async.isDone());
  engine_.Step(1 / 60.f);
  EXPECT_EQ(Ids(async.result()), (std::vector<std::string>{"AllImages/doll"}));
}

// ---------------------------------------------------------------- asynchronous loads

class Holder : public Component {
 public:
  std::vector<std::string> texts;
  // Takes the operation by value and appends its result, so the length of texts tells how often
  // the callback ran.
  void OnText(AsyncOperation<std::string> op) { texts.push_back(op.result()); }
};

TEST_F(CatalogueFixture, LoadsCompleteOnALaterFrameNeverInsideTheCall) {
  OpenStandard();
  auto& holder = engine_.NewObject("holder").AddComponent<Holder>();
  auto op = catalogue_->LoadTextAsync("Json/CategoryButtons");
  // Passing the component ties the callback to its lifetime, so it is dropped if the component
  // dies first.
  op.Completed(holder, &Holder::OnText);
  EXPECT_FALSE(op.isDone());
  EXPECT_TRUE(holder.texts.empty());

  // A load asked for from a completion waits for the next frame too.
  AsyncOperation<nlohmann::json> second;
  // Runs during the step below, so second is still an empty handle until then; the test checks
  // IsValid before asking whether it is done.
  op.Completed([&](AsyncOperation<std::string>) { second = catalogue_->LoadDataAsync("Levels"); });
  engine_.Step(1 / 60.f);
  EXPECT_EQ(op.status(), AsyncStatus::Succeeded);
  EXPECT_EQ(holder.texts, (std::vector<std::string>{R"([{"title":"Animals"}])"}));
  ASSERT_TRUE(second.IsValid());
  EXPECT_FALSE(second.isDone());
  // The load requested inside the first step's completion finishes here, one frame later, and its
  // three levels can be read.
  engine_.Step(1 / 60.f);
  EXPECT_EQ(second.result()["levels"].size(), 3u);

  // A callback added after completion is not run inside the call either.
  op.Completed(holder, &Holder::OnText);
  EXPECT_EQ(holder.texts.size(), 1u);
  engine_.Step(1 / 60.f);
  EXPECT_EQ(holder.texts.size(), 2u);
}

TEST_F(CatalogueFixture, ABudgetSpreadsLoadsOverFramesInTheOrderAsked) {
  OpenStandard();
  std::vector<std::string> done;
  auto ask = [&](const char* address) {
    // The returned handle is dropped at once, and the callback must still run. The address is
    // captured by value because the parameter is gone by the time the load completes.
    catalogue_->LoadTextAsync(address).Completed([&done, address](AsyncOperation<std::string>) {
      done.push_back(address);
    });
  };
  // At least one load must still finish per frame when the budget is this small, or the queue
  // would never move.
  catalogue_->SetPollBudget(1e-9);  // spent by any one load
  ask("Json/CategoryButtons");
  ask("Levels");
  // Read as text, so its broken JSON does not matter here.
  ask("Data/broken");
  engine_.Step(1 / 60.f);
  EXPECT_EQ(done, (std::vector<std::string>{"Json/CategoryButtons"}));
  ask("Data/deep");  // asked later: after those still waiting
  // Three loads remain (Levels, Data/broken, Data/deep) and one finishes per frame, so three steps
  // empty the queue.
  engine_.Step(1 / 60.f);
  engine_.Step(1 / 60.f);
  engine_.Step(1 / 60.f);
  EXPECT_EQ(done, (std::vector<std::string>{"Json/CategoryButtons", "Levels", "Data/broken", "Data/deep"}));

  // Without a budget every load asked before the frame finishes in it.
  catalogue_->SetPollBudget(0);
  done.clear();
  ask("Levels");
  ask("Data/broken");
  engine_.Step(1 / 60.f);
  EXPECT_EQ(done.size(), 2u);
}

class Waiter : public Component {
 public:
  // Kept as a member so the test can inspect the load while the routine is suspended.
  AsyncOperation<std::string> op;
  uint64_t arrivedFrame = 0;
  Routine Load() {
    op = Catalogue::Get().LoadTextAsync("Json/CategoryButtons");
    co_await WaitFor(op);
    // Stays zero until the routine resumes, which is how the test tells that it arrived.
    arrivedFrame = Time::frameCount();
  }
};

TEST_F(CatalogueFixture, ARoutineWaitsForALoad) {
  OpenStandard();
  auto& waiter = engine_.NewObject("waiter").AddComponent<Waiter>();
  waiter.StartRoutine(waiter.Load());
  engine_.Step(1 / 60.f);
  EXPECT_TRUE(waiter.op.succeeded());
  // The routine may resume some frames after the load finishes; up to three more are allowed, so
  // the test does not fix the exact frame.
  for (int i = 0; i < 3 && !waiter.arrivedFrame; ++i) engine_.Step(1 / 60.f);
  EXPECT_NE(waiter.arrivedFrame, 0u);
}

TEST_F(CatalogueFixture, ACallbackWhoseOwnerDiedIsDropped) {
  OpenStandard();
  Object& obj = engine_.NewObject("holder");
  auto& holder = obj.AddComponent<Holder>();
  bool lambdaRan = false;
  auto op = catalogue_->LoadTextAsync("Json/CategoryButtons");
  // Both forms of callback, a member function and a lambda, name the component as owner, and the
  // calls chain because Completed returns an operation.
  op.Completed(holder, &Holder::OnText).Completed(holder, [&](AsyncOperation<std::string>) {
    lambdaRan = true;
  });
  // Destroyed between the request and the step, so the load is still pending when its listener
  // goes.
  engine_.Destroy(&obj);
  engine_.Step(1 / 60.f);
  // Losing the listener does not cancel the load. The holder's texts are not read any more; the
  // lambda's flag shows that owned callbacks were dropped.
  EXPECT_TRUE(op.succeeded());
  EXPECT_FALSE(lambdaRan);
}

struct FailureCase {
  const char* name;
  // Selects the loader in the switch of the test, where 3 falls to the default branch.
  int kind;  // 0 text, 1 data, 2 sprite, 3 clip
  const char* address;
  // Matched as part of the error, so the rest of the wording may change.
  const char* message;
};

class LoadFailureTest : public CatalogueFixture, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(LoadFailureTest, FailsWithAMessage) {
  OpenStandard();
  const FailureCase& c = GetParam();
  // The common handle type can hold the operation of each loader, whatever its result type, so the
  // checks after the switch are written once.
  AsyncHandle op;
  bool called = false;
  // Generic because each loader passes its callback a different operation type.
  auto mark = [&](auto) { called = true; };
  switch (c.kind) {
    case 0:
      op = catalogue_->LoadTextAsync(c.address).Completed(mark);
      break;
    case 1:
      op = catalogue_->LoadDataAsync(c.address).Completed(mark);
      break;
    case 2:
      op = catalogue_->LoadSpriteAsync(c.address).Completed(mark);
      break;
    default:
      op = catalogue_->LoadClipAsync(c.address).Completed(mark);
      break;
  }
  engine_.Step(1 / 60.f);
  // A completion runs on failure too, so callers must check the status before using the result.
  EXPECT_TRUE(called);
  EXPECT_EQ(op.status(), AsyncStatus::Failed);
  EXPECT_NE(op.error().find(c.message), std::string::npos) << op.error();
  // A failed load must leave nothing in the cache, or a later request could be served from it.
  EXPECT_EQ(catalogue_->cachedCount(), 0u);
  EXPECT_TRUE(errors_.empty()) << "outside strict mode the caller logs";
}

// An id missing from the manifest and a listed id whose file is missing give different messages.
// The last two cases name existing assets but ask through the wrong loader.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadFailureTest,
    ::testing::Values(FailureCase{"missing_id", 0, "Json/Nope", "Missing asset \"Json/Nope\""},
                      FailureCase{"missing_file", 2, "AllImages/gone",
                                  "Asset file missing for \"AllImages/gone\""},
                      FailureCase{"broken_picture", 2, "AllImages/broken", "Cannot decode the picture"},
                      FailureCase{"broken_json", 1, "Data/broken", "is not valid JSON"},
                      FailureCase{"deep_json", 1, "Data/deep", "nested deeper than"},
                      FailureCase{"wrong_type", 3, "AllImages/doll", "is sprite, not audio"},
                      FailureCase{"text_as_sprite", 2, "Json/CategoryButtons", "is text, not sprite"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CatalogueFixture, SpritesAndClipsAreNamedAfterTheirStem) {
  OpenStandard();
  auto sprite = catalogue_->LoadSpriteAsync("AllImages/doll");
  auto clip = catalogue_->LoadClipAsync("Audios/Game/Common/Game_3");
  engine_.Step(1 / 60.f);
  ASSERT_TRUE(sprite.succeeded()) << sprite.error();
  EXPECT_EQ(sprite.result()->name, "doll");
  // The picture is 3 pixels wide, and 0.03 units corresponds to 100 pixels per unit.
  EXPECT_FLOAT_EQ(sprite.result()->size().x, 0.03f);
  ASSERT_TRUE(clip.succeeded()) << clip.error();
  EXPECT_EQ(clip.result()->name(), "Game_3");
  EXPECT_NEAR(clip.result()->length(), 1.0f, 1e-4);
}

// A dozen music tracks are listed and one plays at a time: long clips keep their bytes on
// disk until a device asks for them; words and effects stay in memory.
TEST_F(CatalogueFixture, LongClipsWaitOnDiskUntilTheyPlay) {
  // Ten seconds make 220,500 samples, or 441,000 bytes, above the 262,144 byte limit. The
  // one-second word below takes about 44,100 bytes and stays under it.
  const auto music = EncodeWav(std::vector<int16_t>(22050 * 10, 0), 1, 22050);
  WriteBytes("Audios/Music/zentaly_app_bg.wav", music);
  WriteBytes("Audios/Game/Common/Game_3.wav", EncodeWav(std::vector<int16_t>(22050, 0), 1, 22050));
  Write("manifest.json", R"({"version":1,"entries":[
      {"id":"Audios/Music/zentaly_app_bg","labels":["Audio"],"type":"audio","file":"Audios/Music/zentaly_app_bg.wav"},
      {"id":"Audios/Game/Common/Game_3","labels":["Audio"],"type":"audio","file":"Audios/Game/Common/Game_3.wav"}
    ]})");
  ASSERT_TRUE(catalogue_->Open(dir_)) << catalogue_->openError();
  auto track = catalogue_->LoadClipAsync("Audios/Music/zentaly_app_bg");
  auto word = catalogue_->LoadClipAsync("Audios/Game/Common/Game_3");
  engine_.Step(1 / 60.f);
  ASSERT_TRUE(track.succeeded()) << track.error();
  ASSERT_TRUE(word.succeeded()) << word.error();
  EXPECT_FALSE(track.result()->bytesInMemory());
  EXPECT_NEAR(track.result()->length(), 10.0f, 1e-4);
  EXPECT_TRUE(word.result()->bytesInMemory());
  // Asking for the bytes of a clip kept on disk must give back the complete file, unchanged.
  EXPECT_EQ(track.result()->bytes(), music);
}

// ---------------------------------------------------------------- release and cache

TEST_F(CatalogueFixture, ReleasingTheLastHandleFreesTheAsset) {
  OpenStandard();
  // Each request gives its own handle to release, although both share one sprite.
  auto a = catalogue_->LoadSpriteAsync("AllImages/doll");
  auto b = catalogue_->LoadSpriteAsync("AllImages/doll");
  engine_.Step(1 / 60.f);
  ASSERT_TRUE(a.succeeded());
  EXPECT_EQ(a.result(), b.result()) << "one cached sprite is shared";
  // Watches the sprite without keeping it alive, so the test can see when the last owner lets go.
  std::weak_ptr<Sprite> weak = a.result();

  EXPECT_TRUE(catalogue_->Release(a));
  EXPECT_FALSE(catalogue_->Release(a)) << "a second release has nothing to release";
  // The second handle still holds the asset, so the first release must not remove it.
  EXPECT_TRUE(catalogue_->IsCached("AllImages/doll"));
  std::shared_ptr<Sprite> shown = b.result();  // a renderer still showing it keeps it
  EXPECT_TRUE(catalogue_->Release(b));
  EXPECT_FALSE(catalogue_->IsCached("AllImages/doll"));
  EXPECT_EQ(catalogue_->cachedCount(), 0u);
  // Leaving the cache and being destroyed are separate: the catalogue has let go, but shown still
  // owns the sprite.
  EXPECT_FALSE(weak.expired());
  shown.reset();
  // The handles are emptied as well, so that nothing in the test can keep the sprite alive.
  a = {};
  b = {};
  EXPECT_TRUE(weak.expired());

  AsyncHandle none;
  // Releasing an empty handle does nothing and returns false.
  EXPECT_FALSE(catalogue_->Release(none));
}

TEST_F(CatalogueFixture, HandlesOfAnEarlierManifestNeverFreeTheNewOnesAssets) {
  OpenStandard();
  auto old = catalogue_->LoadSprite("AllImages/doll");
  // Changes the picture from 3 by 3 to 5 by 5 under the same id, so the width shows which version
  // was loaded.
  Write("AllImages/doll.png", "PIC 5 5");
  ASSERT_TRUE(catalogue_->Open(dir_));
  auto fresh = catalogue_->LoadSprite("AllImages/doll");
  EXPECT_EQ(fresh.result()->texture->width(), 5) << "the new file, not the old cached picture";
  // The old handle carries the same id as the fresh one. If release went by id alone, it would
  // drop the asset that fresh still holds.
  catalogue_->Release(old);
  EXPECT_TRUE(catalogue_->IsCached("AllImages/doll"));
  catalogue_->Release(fresh);
  EXPECT_EQ(catalogue_->cachedCount(), 0u);
}

TEST_F(CatalogueFixture, ReleasingARunningLoadCancelsIt) {
  OpenStandard();
  bool called = false;
  auto op = catalogue_->LoadSpriteAsync("AllImages/doll").Completed([&](auto) { called = true; });
  // Released before any step, so the load has not finished; the callback must not run and the
  // handle itself becomes invalid.
  EXPECT_TRUE(catalogue_->Release(op));
  engine_.Step(1 / 60.f);
  EXPECT_FALSE(called);
  EXPECT_EQ(catalogue_->cachedCount(), 0u);
  EXPECT_FALSE(op.IsValid());
}

TEST_F(CatalogueFixture, ABatchIsOneHandleInRequestOrder) {
  OpenStandard();
  // Asks in the reverse of manifest order, which the label request next to it follows, so the two
  // orders can be told apart.
  auto batch = catalogue_->LoadSpritesAsync({"AllImages/doll", "AllImages/dollhouse"});
  auto byLabel = catalogue_->LoadSpritesByLabelAsync("CommonImage");
  auto partial = catalogue_->LoadSpritesAsync({"AllImages/gone", "AllImages/doll", "AllImages/nope"});
  engine_.Step(1 / 60.f);
  ASSERT_TRUE(batch.succeeded());
  ASSERT_EQ(batch.result().size(), 2u);
  EXPECT_EQ(batch.result()[0]->name, "doll");
  EXPECT_EQ(batch.result()[1]->name, "dollhouse");
  ASSERT_EQ(byLabel.result().size(), 2u);
  EXPECT_EQ(byLabel.result()[0]->name, "dollhouse");

  // What could be loaded is there; the failure names the rest.
  EXPECT_EQ(partial.status(), AsyncStatus::Failed);
  // Failed pictures are left out of the result, not stored as null, so positions in a partial
  // batch do not match the request.
  ASSERT_EQ(partial.result().size(), 1u);
  EXPECT_NE(partial.error().find("AllImages/gone"), std::string::npos);
  EXPECT_NE(partial.error().find("AllImages/nope"), std::string::npos);

  catalogue_->Release(batch);
  catalogue_->Release(partial);
  // Three batches took hold of doll and two are released, so the label batch alone keeps it
  // cached. A failed batch must be released too, as it holds what it did load.
  EXPECT_TRUE(catalogue_->IsCached("AllImages/doll"));
  catalogue_->Release(byLabel);
  EXPECT_EQ(catalogue_->cachedCount(), 0u);
}

TEST_F(CatalogueFixture, ATemplatePictureThatCannotBeReadIsAPlainVisibleStandIn) {
  OpenStandard();
  // Covers both ways a listed picture can fail: a file that does not decode and a file that is
  // absent.
  for (const char* address : {"AllImages/broken", "AllImages/gone"}) {
    errors_.clear();
    auto sprite = catalogue_->TemplateSprite(address);
    ASSERT_TRUE(sprite) << address;
    EXPECT_GT(sprite->rect.width, 0) << address;
    EXPECT_EQ(sprite->texture->GetPixel(128, 128).a, 1.0f) << "opaque, so it shows: " << address;
    EXPECT_EQ(sprite->name, std::string(address).substr(std::string("AllImages/").size()));
    EXPECT_EQ(errors_.size(), 1u) << "the failure is still logged: " << address;
  }
  EXPECT_FALSE(catalogue_->LoadSprite("AllImages/broken").succeeded()) << "a load still reports the failure";
  EXPECT_FALSE(catalogue_->TemplateSprite("AllImages/nope")) << "an unlisted picture has no stand-in";
}

// ---------------------------------------------------------------- decoding ahead

// Counts where pictures were decoded: on the caller's thread (Decode) or ahead (quietly).
class CountingDecoder : public FakeDecoder {
 public:
  std::shared_ptr<Texture> Decode(std::span<const uint8_t> bytes, const std::string& name) override {
    ++decoded;
    return FakeDecoder::Decode(bytes, name);
  }
  // Calls the base class's Decode by name; a plain call would reach the counting override and
  // raise both counters.
  std::shared_ptr<Texture> DecodeQuietly(std::span<const uint8_t> bytes, const std::string& name) override {
    ++decodedAhead;
    return FakeDecoder::Decode(bytes, name);
  }
  // Atomic because decoding ahead may run on another thread while the test reads the counts.
  std::atomic<int> decoded{0}, decodedAhead{0};
};

TEST_F(CatalogueFixture, PicturesDecodedAheadAreHandedOverAndAFailureIsReportedWhenAskedFor) {
  auto counting = std::make_unique<CountingDecoder>();
  // The engine takes over the pointer on the next line; the decoder stays at the same place in
  // memory, so this reference remains usable for reading the counters.
  CountingDecoder& decoder = *counting;
  engine_.SetService<ImageDecoder>(std::move(counting));
  OpenStandard();
  // Data and unknown addresses are not pictures to decode.
  catalogue_->DecodeAhead({"AllImages/dollhouse", "AllImages/broken", "Levels", "AllImages/nope"});

  auto house = catalogue_->TemplateSprite("AllImages/dollhouse");
  ASSERT_TRUE(house);
  EXPECT_EQ(house->name, "dollhouse");
  EXPECT_EQ(house->texture->width(), 4);
  EXPECT_EQ(decoder.decoded, 0) << "a picture decoded ahead is not decoded again";

  // Decoded ahead and failed: decoded once more when asked for, and its error logged then.
  errors_.clear();
  catalogue_->TemplateSprite("AllImages/broken");
  EXPECT_EQ(decoder.decoded, 1);
  // Four addresses were given, but only the two listed as sprites were decoded ahead; the data
  // entry and the unknown address were passed over.
  EXPECT_EQ(decoder.decodedAhead, 2);
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("AllImages/broken"), std::string::npos) << errors_[0];
}

// ---------------------------------------------------------------- strict mode

TEST_F(CatalogueFixture, StrictModeRecordsEveryRequestForAMissingAsset) {
  OpenStandard();
  // Outside strict mode nothing is recorded.
  catalogue_->Find("teddy");
  catalogue_->LoadTextAsync("Json/Nope");
  engine_.Step(1 / 60.f);
  EXPECT_TRUE(catalogue_->strictViolations().empty());

  catalogue_->SetStrict(true);
  // TryFind is for callers that expect a miss: it records nothing even in strict mode.
  EXPECT_FALSE(catalogue_->TryFind("teddy")) << "a quiet probe";
  EXPECT_TRUE(catalogue_->Find("doll"));
  EXPECT_TRUE(catalogue_->strictViolations().empty());

  catalogue_->Find("teddy", "CommonImage");
  catalogue_->LoadSpriteAsync("AllImages/gone");
  // Only the missing member of the batch is recorded, so this request adds one violation, not two.
  catalogue_->LoadSpritesAsync({"AllImages/doll", "AllImages/nope"});
  catalogue_->InstantiateAsync("Games/Nope");
  engine_.Step(1 / 60.f);
  const auto& v = catalogue_->strictViolations();
  // One for each of the four requests, in the order they were made.
  ASSERT_EQ(v.size(), 4u);
  EXPECT_NE(v[0].find("teddy"), std::string::npos);
  EXPECT_NE(v[1].find("AllImages/gone"), std::string::npos);
  EXPECT_NE(v[2].find("AllImages/nope"), std::string::npos);
  EXPECT_NE(v[3].find("Games/Nope"), std::string::npos);
  // The errors were never cleared, so this also shows that the two misses before strict mode
  // logged nothing.
  EXPECT_EQ(errors_.size(), 4u) << "each one is logged as an error";
}

// ---------------------------------------------------------------- templates with assets

class Backgrounds : public Component {
 public:
  // Filled while the template is built. Positions follow the requested list, so an entry may be
  // null.
  std::vector<std::shared_ptr<Sprite>> bgname;
};

TEST_F(CatalogueFixture, TemplatesTakeTheirPicturesFromTheCatalogue) {
  OpenStandard();
  catalogue_->SetStrict(true);
  templates_.Register("Games/Pictures", {"GamePrefab"}, [](TemplateBuilder& t) {
    auto root = t.Root("Pictures");
    root.Child("Doll").At(1, 0, 0).Sprite("AllImages/doll", "Foreground", 3).BoxCollider();
    root.Child("Round").CircleCollider(0.25f, {0, 1});
    root.Child("Box").BoxCollider({2, 1}, {0.5f, 0});
    // Unlike a batch load, this keeps a place for each name asked for: the third stays null
    // because nothing by that id is listed.
    root.Add<Backgrounds>().bgname = t.Sprites({"AllImages/dollhouse", "AllImages/doll", "AllImages/nope"});
  });
  Object* root = catalogue_->Instantiate("Games/Pictures");
  ASSERT_NE(root, nullptr);
  auto* renderer = root->Find("Doll")->GetComponent<SpriteRenderer>();
  ASSERT_NE(renderer, nullptr);
  ASSERT_NE(renderer->sprite, nullptr);
  EXPECT_EQ(renderer->sprite->name, "doll");
  EXPECT_EQ(renderer->sortingLayerName(), "Foreground");
  EXPECT_EQ(renderer->sortingOrder(), 3);
  // The box woke after the sprite was set, so it fits the picture.
  EXPECT_EQ(root->Find("Doll")->GetComponent<BoxCollider2D>()->size, Vec2(0.03f, 0.03f));
  EXPECT_EQ(root->Find("Box")->GetComponent<BoxCollider2D>()->size, Vec2(2, 1));
  EXPECT_FLOAT_EQ(root->Find("Round")->GetComponent<CircleCollider2D>()->radius, 0.25f);

  const auto& bg = root->GetComponent<Backgrounds>()->bgname;
  ASSERT_EQ(bg.size(), 3u);
  EXPECT_EQ(bg[0]->name, "dollhouse");
  EXPECT_EQ(bg[2], nullptr) << "a missing picture leaves its place empty";
  ASSERT_EQ(catalogue_->strictViolations().size(), 1u);
  EXPECT_NE(catalogue_->strictViolations()[0].find("AllImages/nope"), std::string::npos);

  // A second instance and a later load share the one decoded picture.
  Object* again = catalogue_->Instantiate("Games/Pictures");
  // Compares pointers, not names: both instances must share one sprite object.
  EXPECT_EQ(again->GetComponent<Backgrounds>()->bgname[1], bg[1]);
  auto op = catalogue_->LoadSprite("AllImages/doll");
  EXPECT_EQ(op.result(), bg[1]);
  // Releasing the load's handle must not take the picture away from objects already showing it.
  catalogue_->Release(op);
  EXPECT_EQ(renderer->sprite, bg[1]) << "kept for the trees built from the template";
}

TEST_F(CatalogueFixture, UiTemplatesDescribeCanvasesAndWidgets) {
  OpenStandard();
  templates_.Register("Screens/Panel", {}, [](TemplateBuilder& t) {
    auto root = t.Root("Canvas").Canvas(5);
    // An empty picture name leaves the sprite null without counting as a missing asset, which
    // gives a plain coloured panel.
    auto panel = root.Child("Panel").Rect({0, 0}, {1, 1}, {0, 0}, {0, 0}).Image("", Color{0, 0, 0, 0.5f});
    auto play =
        panel.Child("Play").Rect({0.5f, 0}, {0.5f, 0}, {0, 120}, {300, 100}).Image("AllImages/doll").Button();
    play.Child("Label").Canvas(7).Rect({0, 0}, {1, 1}, {0, 0}, {0, 0}).Text("Play", 48);
  });
  Object* root = catalogue_->Instantiate("Screens/Panel");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->GetComponent<Canvas>()->sortingOrder, 5);
  // The root canvas gets a scaler, while the nested one checked below must not.
  EXPECT_NE(root->GetComponent<CanvasScaler>(), nullptr);
  Object* play = root->Find("Panel/Play");
  ASSERT_NE(play, nullptr);
  auto* rect = play->GetComponent<RectTransform>();
  EXPECT_EQ(rect->anchorMin(), Vec2(0.5f, 0));
  EXPECT_EQ(rect->anchoredPosition(), Vec2(0, 120));
  EXPECT_EQ(rect->sizeDelta(), Vec2(300, 100));
  EXPECT_EQ(play->GetComponent<Image>()->sprite->name, "doll");
  EXPECT_NE(play->GetComponent<Button>(), nullptr);
  EXPECT_EQ(root->Find("Panel")->GetComponent<Image>()->sprite, nullptr);
  Object* label = play->Find("Label");
  EXPECT_TRUE(label->GetComponent<Canvas>()->overrideSorting) << "a nested canvas keeps its own order";
  EXPECT_EQ(label->GetComponent<CanvasScaler>(), nullptr);
  EXPECT_EQ(label->GetComponent<Text>()->text(), "Play");
  EXPECT_EQ(label->GetComponent<Text>()->fontSize, 48);
}

TEST_F(CatalogueFixture, SwapsByNameFindTheExactPicture) {
  OpenStandard();
  catalogue_->SetStrict(true);
  auto& renderer = engine_.NewObject("swap").AddComponent<SpriteRenderer>();
  // Goes through the process-wide lookup, which asks the current engine's catalogue. SpriteByName
  // searches only the sprite entries, then remembers the result under that name.
  renderer.SetSpriteByName("doll");
  ASSERT_NE(renderer.sprite, nullptr);
  // "doll" also begins the name dollhouse, which is listed first, so the exact name must win.
  EXPECT_EQ(renderer.sprite->name, "doll");
  auto first = renderer.sprite;
  renderer.SetSpriteByName("dollhouse");
  EXPECT_EQ(renderer.sprite->name, "dollhouse");
  renderer.SetSpriteByName("doll");
  EXPECT_EQ(renderer.sprite, first) << "found once, then shared";
  // The lookup reports the miss and returns null, and the renderer then leaves its sprite as it
  // was.
  renderer.SetSpriteByName("teddy");
  EXPECT_EQ(renderer.sprite, first) << "an unknown name keeps the picture";
  EXPECT_EQ(catalogue_->strictViolations().size(), 1u);
}

}  // namespace
}  // namespace engine
