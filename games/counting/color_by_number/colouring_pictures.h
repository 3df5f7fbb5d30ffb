#pragma once

#include <nlohmann/json.hpp>

namespace Zentaly::Games::Counting {

// The colouring pictures of the four modes ("Number", "Animals", "Vehicles", "Birds").
const nlohmann::json& ColouringPictures();

}  // namespace Zentaly::Games::Counting
