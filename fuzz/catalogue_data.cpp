// A data asset of the catalogue as the app loads it (the catalogue parses the file as JSON),
// here the clip-set record that the splash screen walks: every text member names a clip
// by catalogue id, and the clip's key follows from where the id lives.

#include "core/audio/main_app_database.h"
#include "engine/assets/catalogue.h"
#include "engine/assets/template.h"
#include "fuzz/fuzz_support.h"

namespace {
constexpr const char* kManifest = R"({"version": 1, "entries": [
  {"id": "Data/MainAppDatabase", "labels": ["Data", "MainAppDatabase"], "type": "data",
   "file": "Data/MainAppDatabase.json"},
  {"id": "Audios/Music/zentaly_app_bg", "labels": ["Audio"], "type": "audio", "file": "a.wav"},
  {"id": "Audios/Game/MainApp/Buzzer", "labels": ["Audio"], "type": "audio", "file": "b.wav"},
  {"id": "Audios/Game/Completion/completion_clap", "labels": ["Audio"], "type": "audio", "file": "c.wav"},
  {"id": "Splash", "labels": ["Audio"], "type": "audio", "file": "d.wav"}
]})";
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLogs();
  static engine::Engine& engine = *new engine::Engine;  // outlives the handle tables at exit
  (void)engine;
  static engine::TemplateRegistry templates;
  static const std::filesystem::path& dir = fuzz::ScratchDir("catalogue_data");
  static engine::Catalogue& catalogue = []() -> engine::Catalogue& {
    std::filesystem::create_directories(dir / "Data");
    fuzz::WriteFile(dir / "manifest.json", reinterpret_cast<const uint8_t*>(kManifest),
                    std::char_traits<char>::length(kManifest));
    auto& c = engine::Catalogue::Get();
    c.SetTemplates(&templates);
    FUZZ_CHECK(c.Open(dir));
    return c;
  }();
  fuzz::WriteFile(dir / "Data/MainAppDatabase.json", data, size);

  auto op = catalogue.LoadData("Data/MainAppDatabase");
  FUZZ_CHECK(op.isDone());
  if (op.succeeded() && op.result().is_object()) {
    Zentaly::MainAppDatabase loaded;
    for (const auto& [field, value] : op.result().items()) {
      if (!value.is_string()) continue;
      auto location = catalogue.Locate(value.get<std::string>());
      if (!location) continue;
      std::string key =
          field == "splashScreenClip" ? "splashScreenClip" : Zentaly::MainAppDatabase::KeyOf(*location);
      (void)loaded.Set(key, nullptr);
    }
  } else if (!op.succeeded()) {
    FUZZ_CHECK(!op.error().empty());
  }
  catalogue.Release(op);
  FUZZ_CHECK(catalogue.cachedCount() == 0);
  return 0;
}
