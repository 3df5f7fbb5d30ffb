/*
 * Keeps the list of template builders and carries out what a builder function asks for. A
 * TemplateBuilder makes one root and opens its construction; the nodes it hands out then add
 * children and set fields on the live objects. Nesting looks up another registered template and
 * runs it with a second builder, whose parent is the current node. Only nested roots have their
 * construction ended here, so the outermost one is still open when its builder function returns.
 */
#include "engine/assets/template.h"

#include <algorithm>

#include "engine/assets/catalogue.h"
#include "engine/core/log.h"

namespace engine {

// ---------------------------------------------------------------- registry

TemplateRegistry& TemplateRegistry::Global() {
  static TemplateRegistry registry;
  return registry;
}

// An empty id or an empty function is logged and leaves the registry as it was. Replacing an entry
// keeps its place in the order.
void TemplateRegistry::Register(std::string id, std::vector<std::string> labels, TemplateFn build) {
  if (id.empty() || !build) {
    log::Error("Template registration needs an id and a builder: \"" + id + "\"");
    return;
  }
  for (auto& e : entries_)
    if (e.id == id) {
      e.labels = std::move(labels);
      e.build = std::move(build);
      return;
    }
  entries_.push_back({std::move(id), std::move(labels), std::move(build)});
}

bool TemplateRegistry::Unregister(std::string_view id) {
  return std::erase_if(entries_, [id](const Entry& e) { return e.id == id; }) > 0;
}

// The pointer leads into entries_, so it must not be kept across a Register or Unregister, which
// can move the entries.
const TemplateRegistry::Entry* TemplateRegistry::Find(std::string_view id) const {
  for (const auto& e : entries_)
    if (e.id == id) return &e;
  return nullptr;
}

// ---------------------------------------------------------------- builder

TemplateBuilder::TemplateBuilder(Catalogue& catalogue, Object* parent, bool nested)
    : catalogue_(&catalogue), parent_(parent), nested_(nested) {}

TemplateNode TemplateBuilder::Root(std::string name) {
  if (root_) {
    log::Error("Template root made twice: \"" + name + "\"; the first root \"" + root_->name() +
               "\" is kept");
    return TemplateNode(this, root_);
  }
  Engine& engine = Engine::Current();
  root_ = &engine.NewObject(std::move(name), parent_);
  // Construction opens before the node is handed out, so components added through it already fall
  // under it.
  engine.BeginConstruction(*root_);
  return TemplateNode(this, root_);
}

std::shared_ptr<Sprite> TemplateBuilder::Sprite(std::string_view address) {
  return catalogue_->TemplateSprite(address);
}

std::vector<std::shared_ptr<Sprite>> TemplateBuilder::Sprites(
    std::initializer_list<std::string_view> addresses) {
  // Inside the class, plain Sprite names the member function, so the type has to be qualified.
  std::vector<std::shared_ptr<engine::Sprite>> out;
  out.reserve(addresses.size());
  for (auto a : addresses) out.push_back(catalogue_->TemplateSprite(a));
  return out;
}

std::vector<std::shared_ptr<Sprite>> TemplateBuilder::Sprites(const std::vector<std::string>& addresses) {
  std::vector<std::shared_ptr<engine::Sprite>> out;
  out.reserve(addresses.size());
  for (const auto& a : addresses) out.push_back(catalogue_->TemplateSprite(a));
  return out;
}

std::shared_ptr<AudioClip> TemplateBuilder::Clip(std::string_view address) {
  return catalogue_->TemplateClip(address);
}

// The JSON and any error are read before the handle is released, so the caller owns its copy and
// no load stays held.
nlohmann::json TemplateBuilder::Data(std::string_view address) {
  auto op = catalogue_->LoadData(address);
  nlohmann::json out = op.result();
  if (!op.succeeded()) log::Error(op.error());
  catalogue_->Release(op);
  return out;
}

// ---------------------------------------------------------------- nodes

TemplateNode TemplateNode::Child(std::string name) const {
  return TemplateNode(builder_, &Engine::Current().NewObject(std::move(name), object_));
}

// Gives an empty node when the template is missing, nested too deeply or makes no root. The
// setters dereference object_, so test the node before chaining on it if that can happen.
TemplateNode TemplateNode::Nest(std::string_view templateId) const {
  const TemplateRegistry::Entry* entry = builder_->catalogue_->templates().Find(templateId);
  if (!entry) {
    std::string what = "\"" + std::string(templateId) + "\"";
    builder_->catalogue_->ReportMissing("template " + what);
    log::Error("Missing template " + what + " nested in \"" + object_->name() + "\"");
    return TemplateNode(builder_, nullptr);
  }
  // A template that nests itself, directly or not, would never end.
  static int depth = 0;
  // depth counts the Nest calls now running, across all builders. The first sees 0 and the
  // sixteenth 15, so the seventeenth level is refused.
  if (depth >= 16) {
    log::Error("Templates nested too deeply at \"" + std::string(templateId) + "\"");
    return TemplateNode(builder_, nullptr);
  }
  // A copy, because the builder may itself register templates, which could move or replace the
  // entry while it runs.
  TemplateFn build = entry->build;
  TemplateBuilder sub(*builder_->catalogue_, object_, true);
  ++depth;
  try {
    build(sub);
  } catch (...) {
    // The count must drop on this way out too, or each throwing builder would use up a level for
    // good.
    --depth;
    throw;
  }
  --depth;
  if (!sub.root_) return TemplateNode(builder_, nullptr);
  // Still asleep: the outer root is under construction until the whole tree is built.
  Engine::Current().EndConstruction(*sub.root_);
  return TemplateNode(builder_, sub.root_);
}

TemplateNode& TemplateNode::At(Vec3 p) {
  object_->transform().SetLocalPosition(p);
  return *this;
}

TemplateNode& TemplateNode::Scale(float x, float y, float z) {
  object_->transform().SetLocalScale({x, y, z});
  return *this;
}

TemplateNode& TemplateNode::Rotate(Vec3 euler) {
  object_->transform().SetLocalEulerAngles(euler);
  return *this;
}

TemplateNode& TemplateNode::Active(bool active) {
  object_->SetActive(active);
  return *this;
}

TemplateNode& TemplateNode::Layer(int layer) {
  object_->layer = layer;
  return *this;
}

TemplateNode& TemplateNode::Tag(std::string tag) {
  object_->tag = std::move(tag);
  return *this;
}

}  // namespace engine
