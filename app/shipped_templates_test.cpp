#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/app.h"
#include "engine/assets/template.h"
#include "engine/testing/headless_app.h"

namespace zentaly {
namespace {

namespace fs = std::filesystem;

// The prefab names of every entry of the built game lists.
std::vector<std::string> ListedPrefabNames() {
  std::vector<std::string> names;
  const fs::path lists = engine::testing::BuiltCatalogueDir() / "Lists";
  if (!fs::is_directory(lists)) return names;
  for (const auto& file : fs::directory_iterator(lists)) {
    if (file.path().filename().string().rfind("GameButtons_", 0) != 0) continue;
    std::ifstream in(file.path());
    nlohmann::json list = nlohmann::json::parse(in, nullptr, false);
    if (!list.is_object() || !list.contains("buttons")) continue;
    for (const auto& entry : list["buttons"])
      if (entry.contains("prefabName")) names.push_back(entry["prefabName"].get<std::string>());
  }
  return names;
}

// A game template that no list entry can open (a test's demo game, say) has no place in
// the product: the host finds templates by an entry's prefab name inside their id.
TEST(ShippedTemplates, EveryGameTemplateIsOpenedByAListEntry) {
  engine::testing::HeadlessApp app;
  const std::vector<std::string> prefabNames = ListedPrefabNames();
  if (prefabNames.empty()) GTEST_SKIP() << "no built catalogue";
  BuildApp(app.engine());
  int games = 0;
  for (const auto& entry : engine::TemplateRegistry::Global().entries()) {
    if (std::find(entry.labels.begin(), entry.labels.end(), "GamePrefab") == entry.labels.end()) continue;
    ++games;
    bool listed = false;
    for (const auto& name : prefabNames) listed = listed || entry.id.find(name) != std::string::npos;
    EXPECT_TRUE(listed) << entry.id << " is registered as a game but no list entry opens it";
  }
  EXPECT_GT(games, 0);
}

}  // namespace
}  // namespace zentaly
