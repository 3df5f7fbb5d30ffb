/*
 * Holds the non-template part of the JSON record layer: parsing into ordered_json, a syntax check
 * that builds no document, and the warning a field read logs when it keeps its default.
 */
#include "engine/platform/json_record.h"

#include "engine/core/log.h"

namespace engine::json {

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
  return ParseJsonAs<Json>(text, error);
}

bool IsWellFormedJson(std::string_view text, std::string* error) {
  if (Json::accept(text.begin(), text.end())) return true;
  // accept answers only yes or no, so a second parse fetches the message.
  if (error) ParseJson(text, error);
  return false;
}

namespace detail {
void WarnType(std::string_view path, std::string_view expected, const Json& got) {
  log::Warning("JSON field \"" + std::string(path.empty() ? "(root)" : path) + "\" should be " +
               std::string(expected) + " but is " + got.type_name() + "; keeping its default");
}
}  // namespace detail

}  // namespace engine::json
