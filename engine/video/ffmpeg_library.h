#pragma once

#include <string>

namespace engine::video {

// The decoding libraries are opened with the first video, not at launch. False, with the
// reason in `why`, when they cannot be opened; every decoding function then fails.
bool OpenDecodingLibraries(std::string& why);

}  // namespace engine::video
