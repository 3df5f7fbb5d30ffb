#pragma once

#include <string_view>

namespace Zentaly {

// A table of content/ compiled into the app ("pictures/picture_names.json"); empty when
// there is no such table.
std::string_view EmbeddedContent(std::string_view name);

}  // namespace Zentaly
