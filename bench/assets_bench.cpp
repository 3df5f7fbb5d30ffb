// Building a game template and throwing it away: what opening and leaving a game costs.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/assets/catalogue.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace {

class Slot : public engine::Component {
 public:
  engine::Handle<engine::Object> target;
  int index = 0;
};

class Board : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Object>> slots;
};

// 50 objects: a root, 7 rows of 7 cells; every cell has a sprite and a slot component.
void BuildFifty(engine::TemplateBuilder& t, const std::shared_ptr<engine::Sprite>& sprite) {
  auto root = t.Root("Board");
  auto& board = root.Add<Board>();
  for (int r = 0; r < 7; ++r) {
    auto row = root.Child("Row" + std::to_string(r)).At(0, static_cast<float>(r), 0);
    for (int c = 0; c < 6; ++c) {
      auto cell = row.Child("Cell").At(static_cast<float>(c), 0, 0).Scale(0.5f);
      cell.Add<engine::SpriteRenderer>().sprite = sprite;
      auto& slot = cell.Add<Slot>();
      slot.index = r * 6 + c;
      slot.target = row.Handle();
      board.slots.push_back(cell.Handle());
    }
  }
}

void BM_InstantiateAndDestroyFiftyObjects(benchmark::State& state) {
  engine::log::SetQuiet(true);
  engine::TemplateRegistry templates;  // outlives the engine and its catalogue
  engine::Engine engine;
  auto sprite = engine::Sprite::FromTexture(engine::Texture::Solid(8, 8, engine::Color{1, 1, 1, 1}));
  templates.Register("Bench/Fifty", {"GamePrefab"},
                     [sprite](engine::TemplateBuilder& t) { BuildFifty(t, sprite); });
  auto& catalogue = engine::Catalogue::Get();
  catalogue.SetTemplates(&templates);
  for (auto _ : state) {
    engine::Object* root = catalogue.Instantiate("Bench/Fifty");
    benchmark::DoNotOptimize(root);
    engine.Destroy(root);
    engine.Step(1 / 60.f);  // frees the tree at the end of the frame
  }
  engine::log::SetQuiet(false);
}
BENCHMARK(BM_InstantiateAndDestroyFiftyObjects)->Unit(benchmark::kMicrosecond);

}  // namespace
