/*
 * Holds the fixed English texts of the account dialogs as static constants, so they are used
 * without creating an object. The texts contain no placeholders.
 */
#pragma once

namespace Zentaly::MainApp::Login {

// The texts of the login screen's and the account client's dialogs.
struct LoginConstants {
  static constexpr const char* NonceLoadingTitle = "Connecting";
  static constexpr const char* NonceLoadingMsg = "Please wait, connecting to server...";
  static constexpr const char* NonceErrorTitle = "Connection failed.";
  static constexpr const char* NonceErrorMsg = "Unable to connect to server.";
  static constexpr const char* ErrorTitle = "Error";
  static constexpr const char* ErrorPasswordMismatch = "Both passwords do not match.";
  static constexpr const char* MessageAlmostThere = "Almost there...";
  static constexpr const char* MessagePleaseWaitSigningUp = "Signing you up. Please wait...";
  static constexpr const char* MessagePleaseWaitSigningIn = " Verifying your credentials. Please wait...";
  // This is the short question "Forgot Password?"; the longer text that asks for confirmation is
  // MessageResetConfirmation.
  static constexpr const char* MessageConfirmRequest = "Forgot Password?";
  static constexpr const char* MessagePleaseWait = "Please wait...";
  static constexpr const char* MessageProcessing = "We are processing your request.";
  // The adjacent literals are joined at compile time, so the space before the first closing quote
  // is what keeps "email" and "inbox" apart.
  static constexpr const char* MessageResetConfirmation =
      "Are you sure you want to reset your password? Confirm below to receive a reset link in your email "
      "inbox.";
  static constexpr const char* ErrorEmailTitle = "Invalid Email ID";
  static constexpr const char* ErrorEmailMsg = "Enter a valid email address.";
  // The 4 is plain text, not tied to any length check, so a change of the limit has to be repeated
  // here by hand.
  static constexpr const char* ErrorPasswordLength =
      "Password should be atleast 4 characters. Try again with letters, numbers and symbols.";
  static constexpr const char* ErrorNoInternetTitle = "No Internet Connection.";
  static constexpr const char* ErrorNoInternetMsg =
      "Looks like there is no Internet. Please check your connection and try again.";
  // Written with a capital F, unlike NonceErrorTitle, so the two titles do not compare equal.
  static constexpr const char* ErrorTimeOutTitle = "Connection Failed.";
  static constexpr const char* ErrorTimeOutMsg =
      "Unable to login. Please try again after sometime. You can close this window and continue.";
  static constexpr const char* ErrorLoginFailedTitle = "Login Failed";
  // Leaves open which of the two entries was wrong, while the next text names the password alone.
  static constexpr const char* ErrorLoginFailedMsg = "Incorrect Username or Password.";
  static constexpr const char* ErrorIncorrectPasswordMsg = "The password you entered is incorrect.";
  // Has the same value as ErrorTitle but is a constant of its own, so either can be reworded
  // without touching the other.
  static constexpr const char* ErrorRegistrationAlreadyRegisteredTitle = "Error";
  static constexpr const char* ErrorRegistrationAlreadyRegisteredMsg = "Username already exists.";
  static constexpr const char* ErrorRegistrationTitle = "Registration Failed";
  static constexpr const char* ErrorRegistrationMsg =
      "Something went wrong. Please try again after sometime.";
  static constexpr const char* LoginCompleteTitle = "Success!";
  static constexpr const char* SuccessRegistrationMsg = "Thank you for signing up with Zentaly.";
  static constexpr const char* SuccessLoginMsg = "Login Successful.";
  static constexpr const char* SuccessResetLinkTitle = "Reset Link Sent";
  static constexpr const char* SuccessResetLinkMsg =
      "Please check your email inbox. Follow the instructions given in the email to reset your password.";
  static constexpr const char* ErrorResetLinkTitle = "Request Failed";
  static constexpr const char* ErrorResetLinkMsg = "User not found";
  // The texts from here on are labels of one or two words. Retry and TryAgain differ in wording
  // and are not interchangeable.
  static constexpr const char* Skip = "Skip";
  static constexpr const char* Retry = "Retry";
  static constexpr const char* Ok = "OK";
  static constexpr const char* Yes = "YES";
  static constexpr const char* No = "NO";
  static constexpr const char* TryAgain = "Try Again";
  // Reads "Continue", not the words of its name, so go by the value when choosing a label.
  static constexpr const char* PlayNow = "Continue";
  static constexpr const char* Login = "Login";
};

}  // namespace Zentaly::MainApp::Login
