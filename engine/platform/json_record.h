#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Plain data records read from and written to JSON. A record declares its fields once,
// at namespace scope beside the struct:
//
//   struct Nonce { std::string status, controller, method, nonce; };
//   ZENTALY_RECORD(Nonce, status, controller, method, nonce)
//
// Reading is lenient: absent members keep the field's default, unknown members are
// ignored, a member of the wrong type keeps the default and logs a warning. Nothing
// throws to the caller. Writing keeps the declared field order.
//
// Field types: bool, integers, floating point, std::string, std::optional<T> (absent
// reads as nullopt and nullopt is not written), std::vector<T>, std::map<std::string, T>,
// nested records, and Json itself (kept as it is).

namespace engine::json {

using Json = nlohmann::ordered_json;

// True when `text` is one well-formed JSON value; otherwise false with the parser's
// description of the fault in `error`.
bool IsWellFormedJson(std::string_view text, std::string* error = nullptr);

// The deepest nesting of arrays and objects that a parse accepts. Copying, comparing and
// writing a document recurse once per level, so a deeper one (a damaged or hostile file)
// would overflow the stack; no record of ours comes near it.
inline constexpr int kMaxDepth = 512;

// Parses `text` as `J` (nlohmann::json or ordered_json); nullopt (with `error`) when it is
// not well-formed or nests deeper than kMaxDepth. The parse itself does not recurse, and
// values below the limit are dropped as they are read, so no deep document is ever built.
template <class J>
std::optional<J> ParseJsonAs(std::string_view text, std::string* error = nullptr) {
  bool tooDeep = false;
  typename J::parser_callback_t limit = [&tooDeep](int depth, typename J::parse_event_t event, J&) {
    if ((event == J::parse_event_t::object_start || event == J::parse_event_t::array_start) &&
        depth >= kMaxDepth)
      tooDeep = true;
    return !tooDeep;
  };
  try {
    J doc = J::parse(text.begin(), text.end(), limit);
    if (!tooDeep) return doc;
  } catch (const typename J::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
  if (error) *error = "arrays and objects nested deeper than " + std::to_string(kMaxDepth) + " levels";
  return std::nullopt;
}

// Parses `text`; nullopt (with `error`) as ParseJsonAs.
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr);

namespace detail {
void WarnType(std::string_view path, std::string_view expected, const Json& got);

template <class T, class = void>
struct IsRecord : std::false_type {};
template <class T>
struct IsRecord<T, std::void_t<decltype(ZentalyRecordFields(std::declval<T&>(), std::declval<int&>()))>>
    : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
template <class T, class C, class A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};

template <class T>
void Read(const Json& j, T& out, const std::string& path);
template <class T>
void Write(Json& j, const T& value);

// Visitors handed to a record's field list.
struct Reader {
  const Json& j;
  const std::string& path;
  template <class F>
  void operator()(const char* name, F& field) const {
    auto it = j.find(name);
    if (it == j.end()) return;
    Read(*it, field, path.empty() ? std::string(name) : path + "." + name);
  }
};
struct Writer {
  Json& j;
  template <class F>
  void operator()(const char* name, const F& field) const {
    if constexpr (IsOptional<F>::value) {
      if (!field) return;
      Write(j[name], *field);
    } else {
      Write(j[name], field);
    }
  }
};

template <class T>
void Read(const Json& j, T& out, const std::string& path) {
  if constexpr (std::is_same_v<T, Json>) {
    out = j;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (j.is_boolean())
      out = j.get<bool>();
    else
      WarnType(path, "a boolean", j);
  } else if constexpr (std::is_integral_v<T>) {
    bool fits = false;
    if (j.is_number_unsigned()) {
      fits = j.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max());
    } else if (j.is_number_integer()) {
      int64_t v = j.get<int64_t>();
      fits = std::is_signed_v<T> ? (v >= static_cast<int64_t>(std::numeric_limits<T>::min()) &&
                                    v <= static_cast<int64_t>(std::numeric_limits<T>::max()))
                                 : (v >= 0 && static_cast<uint64_t>(v) <= std::numeric_limits<T>::max());
    }
    if (fits)
      out = j.get<T>();
    else
      WarnType(path, "an integer in range", j);
  } else if constexpr (std::is_floating_point_v<T>) {
    // A number beyond the field's range would read as infinity, which JSON cannot write back.
    if (!j.is_number())
      WarnType(path, "a number", j);
    else if (double v = j.get<double>(); !std::isfinite(v) || std::fabs(v) > std::numeric_limits<T>::max())
      WarnType(path, "a number in range", j);
    else
      out = j.get<T>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (j.is_string())
      out = j.get<std::string>();
    else
      WarnType(path, "a string", j);
  } else if constexpr (IsOptional<T>::value) {
    if (j.is_null()) {
      out.reset();
      return;
    }
    typename T::value_type v{};
    if (out) v = *out;
    Read(j, v, path);
    out = std::move(v);
  } else if constexpr (IsVector<T>::value) {
    if (!j.is_array()) {
      WarnType(path, "an array", j);
      return;
    }
    T items;
    for (size_t i = 0; i < j.size(); ++i) {
      typename T::value_type v{};
      Read(j[i], v, path + "[" + std::to_string(i) + "]");
      items.push_back(std::move(v));
    }
    out = std::move(items);
  } else if constexpr (IsStringMap<T>::value) {
    if (!j.is_object()) {
      WarnType(path, "an object", j);
      return;
    }
    T items;
    for (auto& [key, value] : j.items()) {
      typename T::mapped_type v{};
      Read(value, v, path + "." + key);
      items.emplace(key, std::move(v));
    }
    out = std::move(items);
  } else if constexpr (IsRecord<T>::value) {
    if (!j.is_object()) {
      WarnType(path, "an object", j);
      return;
    }
    ZentalyRecordFields(out, Reader{j, path});
  } else {
    static_assert(IsRecord<T>::value, "no JSON mapping for this field type");
  }
}

template <class T>
void Write(Json& j, const T& value) {
  if constexpr (std::is_same_v<T, Json>) {
    j = value;
  } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
    j = value;
  } else if constexpr (IsOptional<T>::value) {
    if (value)
      Write(j, *value);
    else
      j = nullptr;
  } else if constexpr (IsVector<T>::value) {
    j = Json::array();
    for (auto& v : value) {
      Json item;
      Write(item, v);
      j.push_back(std::move(item));
    }
  } else if constexpr (IsStringMap<T>::value) {
    j = Json::object();
    for (auto& [key, v] : value) Write(j[key], v);
  } else if constexpr (IsRecord<T>::value) {
    j = Json::object();
    ZentalyRecordFields(const_cast<T&>(value), Writer{j});
  } else {
    static_assert(IsRecord<T>::value, "no JSON mapping for this field type");
  }
}
}  // namespace detail

// Fills `out` from `j` leniently (see above). A `j` of the wrong kind leaves `out` as it is.
template <class T>
void FromJson(const Json& j, T& out) {
  detail::Read(j, out, "");
}

template <class T>
Json ToJson(const T& value) {
  Json j;
  detail::Write(j, value);
  return j;
}

// Reads a record from text. False (with the reason in `error`) when the text is not
// well-formed JSON or not a JSON object; `out` is then left as it was.
template <class T>
bool ParseRecord(std::string_view text, T& out, std::string* error = nullptr) {
  auto j = ParseJson(text, error);
  if (!j) return false;
  if (!j->is_object()) {
    if (error) *error = "expected a JSON object";
    return false;
  }
  T value = out;
  FromJson(*j, value);
  out = std::move(value);
  return true;
}

// The record as compact JSON text (indent >= 0 pretty-prints), members in declared order.
template <class T>
std::string Serialize(const T& value, int indent = -1) {
  return ToJson(value).dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine::json

#define ZENTALY_RECORD_FIELD_(field) visit(#field, record.field);

// Declares the JSON fields of `Type`, in order. Place it in Type's namespace.
#define ZENTALY_RECORD(Type, ...)                                                   \
  template <class Visitor>                                                          \
  [[maybe_unused]] inline void ZentalyRecordFields(Type& record, Visitor&& visit) { \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ZENTALY_RECORD_FIELD_, __VA_ARGS__))   \
  }
