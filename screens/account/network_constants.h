/*
 * Texts the answer handlers compare against, case-sensitively: UserExists must equal the whole
 * body and RegistrationResult the status field, while the others are searched for as substrings.
 */
#pragma once

namespace Zentaly::MainApp::Network {

// Markers the account server's answers are recognised by.
struct NetworkConstants {
  static constexpr const char* UserExists = "user exist";
  static constexpr const char* LoginResult = "user_activation_key";
  static constexpr const char* LoginIncorrectPassword = "incorrect_password";
  static constexpr const char* RegistrationResult = "ok";
  static constexpr const char* RegistrationErrorAlreadyRegistered = "Username already exists";
  static constexpr const char* TimeOutError = "Request timeout";
};

}  // namespace Zentaly::MainApp::Network
