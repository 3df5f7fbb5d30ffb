#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"

namespace engine {

class Catalogue;
class Sprite;
class AudioClip;
class TemplateBuilder;

// A template is a builder function: it states an object tree, its components and their
// field values, exactly as a stored asset would.
using TemplateFn = std::function<void(TemplateBuilder&)>;

// Templates by catalogue id, in registration order. The catalogue lists them after the
// manifest's entries under their labels (type "template").
//
// Registering: prefer an explicit function per family that the app calls at start-up
// (`void RegisterMatchingTemplates(engine::TemplateRegistry& r) { r.Register(...); }`):
// the order is then fixed and nothing depends on the linker. ZENTALY_TEMPLATE registers
// from a static object instead; it only runs when its object file is linked in, which a
// static library does not guarantee (link such a library whole, e.g. CMake's
// $<LINK_LIBRARY:WHOLE_ARCHIVE,...>), and its order across files is unspecified.
class TemplateRegistry {
 public:
  struct Entry {
    std::string id;
    std::vector<std::string> labels;
    TemplateFn build;
  };

  // The process-wide registry (created on first use, so static registrations are safe).
  static TemplateRegistry& Global();

  // A second registration of one id replaces the builder and labels in place.
  void Register(std::string id, std::vector<std::string> labels, TemplateFn build);
  bool Unregister(std::string_view id);
  const Entry* Find(std::string_view id) const;
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

struct TemplateRegistration {
  TemplateRegistration(std::string id, std::vector<std::string> labels, TemplateFn build) {
    TemplateRegistry::Global().Register(std::move(id), std::move(labels), std::move(build));
  }
};

#define ZENTALY_TEMPLATE_CAT2(a, b) a##b
#define ZENTALY_TEMPLATE_CAT(a, b) ZENTALY_TEMPLATE_CAT2(a, b)
// ZENTALY_TEMPLATE("Games/Matching/DragToSpot_Toys", {"MatchingGames"}, BuildDragToSpot);
// See TemplateRegistry about static libraries.
#define ZENTALY_TEMPLATE(id, ...)                                                                \
  static const ::engine::TemplateRegistration ZENTALY_TEMPLATE_CAT(zentalyTemplate_, __LINE__) { \
    id, __VA_ARGS__                                                                              \
  }

// One object of the tree being built. Cheap to copy; every setter returns the node so a
// line of a template reads as one description.
class TemplateNode {
 public:
  TemplateNode() = default;

  // A new child, last in the child list.
  TemplateNode Child(std::string name) const;
  // Builds the template `id` as a child of this node (its root keeps its own name).
  TemplateNode Nest(std::string_view templateId) const;

  TemplateNode& At(float x, float y, float z = 0) { return At(Vec3{x, y, z}); }
  TemplateNode& At(Vec3 localPosition);
  TemplateNode& Scale(float uniform) { return Scale(uniform, uniform, uniform); }
  TemplateNode& Scale(float x, float y, float z = 1);
  TemplateNode& Rotate(Vec3 localEuler);
  TemplateNode& Rotate(float zDegrees) { return Rotate(Vec3{0, 0, zDegrees}); }
  TemplateNode& Active(bool active);
  TemplateNode& Layer(int layer);
  TemplateNode& Tag(std::string tag);

  // A SpriteRenderer showing the catalogue sprite `address`.
  TemplateNode& Sprite(std::string_view address, std::string_view sortingLayer = "Default", int order = 0);
  TemplateNode& BoxCollider(Vec2 size, Vec2 offset = {});
  // A box that takes the size of the object's picture when it wakes.
  TemplateNode& BoxCollider();
  TemplateNode& CircleCollider(float radius, Vec2 offset = {});
  // An outline around the opaque pixels of the object's picture.
  TemplateNode& PolygonCollider();

  // UI. A Canvas (with a 1920 x 1080 scaler at the top; nested ones keep their own order).
  TemplateNode& Canvas(int sortingOrder = 0);
  // A RectTransform with anchors, anchored position and size (pivot at the centre).
  TemplateNode& Rect(Vec2 anchorMin, Vec2 anchorMax, Vec2 anchoredPosition, Vec2 size);
  // An Image showing the catalogue sprite `address` (a plain colour when empty).
  TemplateNode& Image(std::string_view address = {}, Color color = Color::White());
  TemplateNode& Text(std::string text, int fontSize = 36, Color color = Color::Black());
  // A Button on this object; it tints the object's own graphic.
  TemplateNode& Button();

  template <class T, class... A>
  T& Add(A&&... args) const {
    return object_->AddComponent<T>(std::forward<A>(args)...);
  }
  engine::Object& Object() const { return *object_; }
  engine::Handle<engine::Object> Handle() const { return engine::Handle<engine::Object>(object_); }
  explicit operator bool() const { return object_ != nullptr; }

 private:
  friend class TemplateBuilder;
  TemplateNode(TemplateBuilder* builder, engine::Object* object) : builder_(builder), object_(object) {}
  TemplateBuilder* builder_ = nullptr;
  engine::Object* object_ = nullptr;
};

// What a template function is given: makes the root, and reaches the catalogue's assets
// (loaded synchronously, since a builder runs when its template is instantiated).
class TemplateBuilder {
 public:
  TemplateBuilder(Catalogue& catalogue, Object* parent, bool nested = false);
  TemplateBuilder(const TemplateBuilder&) = delete;
  TemplateBuilder& operator=(const TemplateBuilder&) = delete;

  // The root of the tree. The tree stays asleep (no Awake, no OnEnable) until the whole
  // template is built, so every field is set before the components wake.
  TemplateNode Root(std::string name);
  Object* root() const { return root_; }

  std::shared_ptr<engine::Sprite> Sprite(std::string_view address);
  std::vector<std::shared_ptr<engine::Sprite>> Sprites(std::initializer_list<std::string_view> addresses);
  std::vector<std::shared_ptr<engine::Sprite>> Sprites(const std::vector<std::string>& addresses);
  std::shared_ptr<AudioClip> Clip(std::string_view address);
  // A JSON record of the catalogue (level tables and the like); null when missing.
  nlohmann::json Data(std::string_view address);
  Catalogue& catalogue() const { return *catalogue_; }

 private:
  friend class Catalogue;
  friend class TemplateNode;
  Catalogue* catalogue_;
  Object* parent_;
  bool nested_;
  Object* root_ = nullptr;
};

}  // namespace engine
