// The account server's answers as the account client reads them (the nonce, login,
// registration and password-reset answers) and the login record it stores from them.
// The first byte picks the answer. An answer that reads writes back as text that reads the
// same, as the stored login record must.

#include "fuzz/fuzz_support.h"
#include "screens/account/account_records.h"

namespace {
template <class Record>
void ReadAndRewrite(std::string_view text) {
  Record record;
  std::string error;
  if (!engine::json::ParseRecord(text, record, &error)) {
    FUZZ_CHECK(!error.empty());
    return;
  }
  std::string written = engine::json::Serialize(record);
  Record again;
  FUZZ_CHECK(engine::json::ParseRecord(written, again, &error));
  FUZZ_CHECK(engine::json::Serialize(again) == written);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace N = Zentaly::MainApp::Network;
  fuzz::QuietLogs();
  if (size == 0) return 0;
  std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 5) {
    case 0:
      ReadAndRewrite<N::Nonce>(text);
      break;
    case 1:
      ReadAndRewrite<N::LoginDetails>(text);
      break;
    case 2:
      ReadAndRewrite<N::RegistrationDetails>(text);
      break;
    case 3:
      ReadAndRewrite<N::ResetPasswordServerResponse>(text);
      break;
    default:
      ReadAndRewrite<N::UserDetails>(text);
      break;
  }
  return 0;
}
