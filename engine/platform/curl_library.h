#pragma once

#include <string>

namespace engine::http::detail {

// The transfer library is opened with the first request, not at launch. False, with the
// reason in `why`, when it cannot be opened; every transfer then fails with that reason.
bool OpenTransferLibrary(std::string& why);
void OpenTransferLibrarySoon();

}  // namespace engine::http::detail
