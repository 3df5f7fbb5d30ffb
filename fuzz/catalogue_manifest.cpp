// The catalogue's manifest as the app opens it: read from <dir>/manifest.json, then the
// lookups the screens and services make by label, address and short name.

#include <array>

#include "core/audio/main_app_database.h"
#include "engine/assets/catalogue.h"
#include "engine/assets/template.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLogs();
  static engine::Engine& engine = *new engine::Engine;  // outlives the handle tables at exit
  (void)engine;
  static engine::TemplateRegistry templates;
  static engine::Catalogue& catalogue = []() -> engine::Catalogue& {
    auto& c = engine::Catalogue::Get();
    c.SetTemplates(&templates);
    return c;
  }();
  const auto& dir = fuzz::ScratchDir("catalogue_manifest");
  fuzz::WriteFile(dir / "manifest.json", data, size);

  if (!catalogue.Open(dir)) {
    FUZZ_CHECK(!catalogue.isOpen() && !catalogue.openError().empty());
    return 0;
  }
  static constexpr std::array kLabels = {"Json",  "ButtonImage", "GamePrefab",      "CommonImage",
                                         "Audio", "AllImages",   "MainAppDatabase", "Data"};
  for (const char* label : kLabels) {
    for (const auto& loc : catalogue.LoadResourceLocations(label)) {
      FUZZ_CHECK(loc.HasLabel(label));
      auto found = catalogue.Locate(loc.address);
      FUZZ_CHECK(found.has_value());
      (void)Zentaly::MainAppDatabase::KeyOf(loc);
      (void)engine::PathStem(loc.file);
      if (!loc.stem().empty()) FUZZ_CHECK(catalogue.TryFind(loc.stem(), label).has_value());
      // Text and data entries can name the manifest itself, the one file that exists.
      if (loc.type == engine::AssetType::Text) {
        auto op = catalogue.LoadText(loc.address);
        catalogue.Release(op);
      } else if (loc.type == engine::AssetType::Data) {
        auto op = catalogue.LoadData(loc.address);
        catalogue.Release(op);
      }
    }
  }
  (void)catalogue.TryFind("CategoryButtons", "Json");
  (void)catalogue.TryFind("apple");
  FUZZ_CHECK(catalogue.cachedCount() == 0);
  return 0;
}
