#pragma once

#include <cstdint>
#include <string>

#include "engine/platform/json_record.h"

namespace Zentaly::MainApp::Network {

// The server's answers, reduced to the members the app reads. The login and registration
// answers also carry a password hash and session cookies: those are never mapped, so they
// are never held, stored or logged.
struct Nonce {
  std::string status, controller, method, nonce;
};
ZENTALY_RECORD(Nonce, status, controller, method, nonce)

struct Data {
  std::string display_name, user_email;
};
ZENTALY_RECORD(Data, display_name, user_email)

struct LoginDetails {
  Data data;
  int32_t ID = 0;
};
ZENTALY_RECORD(LoginDetails, data, ID)

struct RegistrationDetails {
  std::string status;
  int32_t user_id = 0;
  std::string username;
};
ZENTALY_RECORD(RegistrationDetails, status, user_id, username)

struct ResetPasswordServerResponse {
  std::string code;
};
ZENTALY_RECORD(ResetPasswordServerResponse, code)

// The stored login record under "login_details".
struct UserDetails {
  std::string username, userId, emailId;
};
ZENTALY_RECORD(UserDetails, username, userId, emailId)

}  // namespace Zentaly::MainApp::Network
