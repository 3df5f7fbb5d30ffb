// The transfer functions the network code calls, each handed on to the library opened on
// first use (see SharedLibrary). Where it cannot be opened, each fails as the library itself
// reports a failure: an error code, or no handle.
#define CURL_DISABLE_TYPECHECK
#include "engine/platform/curl_library.h"

#include <curl/curl.h>

#include <cstdarg>

#include "engine/core/shared_library.h"

namespace engine::http::detail {
namespace {

SharedLibrary& Library() {
  static SharedLibrary lib({"libcurl.so.4"});
  return lib;
}

void* TransferSymbol(const char* name) { return Library().Symbol(name); }

}  // namespace

bool OpenTransferLibrary(std::string& why) {
  if (Library().Open()) return true;
  why = "the network library could not be opened: " + Library().error();
  return false;
}

void OpenTransferLibrarySoon() { Library().OpenSoon(); }

}  // namespace engine::http::detail

#define ZENTALY_FORWARD(ret, name, params, args, failed)                                              \
  extern "C" ret name params {                                                                        \
    static const auto fn = reinterpret_cast<decltype(&::name)>(engine::http::detail::TransferSymbol(#name)); \
    if (!fn) return failed;                                                                           \
    return fn args;                                                                                   \
  }
#define ZENTALY_FORWARD_VOID(name, params, args)                                                      \
  extern "C" void name params {                                                                       \
    static const auto fn = reinterpret_cast<decltype(&::name)>(engine::http::detail::TransferSymbol(#name)); \
    if (fn) fn args;                                                                                  \
  }

ZENTALY_FORWARD(CURLcode, curl_global_init, (long flags), (flags), CURLE_FAILED_INIT)
ZENTALY_FORWARD(CURL*, curl_easy_init, (void), (), nullptr)
ZENTALY_FORWARD_VOID(curl_easy_cleanup, (CURL * easy), (easy))
ZENTALY_FORWARD(const char*, curl_easy_strerror, (CURLcode code), (code), "the network library is missing")
ZENTALY_FORWARD_VOID(curl_free, (void* p), (p))
ZENTALY_FORWARD(CURLM*, curl_multi_init, (void), (), nullptr)
ZENTALY_FORWARD(CURLMcode, curl_multi_add_handle, (CURLM * multi, CURL* easy), (multi, easy), CURLM_BAD_HANDLE)
ZENTALY_FORWARD(CURLMcode, curl_multi_remove_handle, (CURLM * multi, CURL* easy), (multi, easy), CURLM_BAD_HANDLE)
ZENTALY_FORWARD(CURLMcode, curl_multi_perform, (CURLM * multi, int* running), (multi, running), CURLM_BAD_HANDLE)
ZENTALY_FORWARD(CURLMcode, curl_multi_cleanup, (CURLM * multi), (multi), CURLM_BAD_HANDLE)
ZENTALY_FORWARD(CURLMsg*, curl_multi_info_read, (CURLM * multi, int* queued), (multi, queued), nullptr)
ZENTALY_FORWARD(struct curl_slist*, curl_slist_append, (struct curl_slist * list, const char* data), (list, data),
                nullptr)
ZENTALY_FORWARD_VOID(curl_slist_free_all, (struct curl_slist * list), (list))
ZENTALY_FORWARD(CURLU*, curl_url, (void), (), nullptr)
ZENTALY_FORWARD_VOID(curl_url_cleanup, (CURLU * url), (url))
ZENTALY_FORWARD(CURLUcode, curl_url_get, (CURLU * url, CURLUPart what, char** part, unsigned int flags),
                (url, what, part, flags), CURLUE_BAD_HANDLE)
ZENTALY_FORWARD(CURLUcode, curl_url_set, (CURLU * url, CURLUPart what, const char* part, unsigned int flags),
                (url, what, part, flags), CURLUE_BAD_HANDLE)

// The library's own declarations put an enum before the "...": its values are int-sized, so
// va_start after it is sound (the library reads its arguments the same way).
#if defined(__clang__)
#pragma clang diagnostic ignored "-Wvarargs"
#endif

// The option's number says the type of its one argument, as the library itself reads it.
extern "C" CURLcode curl_easy_setopt(CURL* easy, CURLoption option, ...) {
  using Fn = CURLcode (*)(CURL*, CURLoption, ...);
  static const auto fn = reinterpret_cast<Fn>(engine::http::detail::TransferSymbol("curl_easy_setopt"));
  if (!fn) return CURLE_FAILED_INIT;
  va_list args;
  va_start(args, option);
  CURLcode result;
  if (option < CURLOPTTYPE_OBJECTPOINT) {
    result = fn(easy, option, va_arg(args, long));
  } else if (option < CURLOPTTYPE_OFF_T) {
    result = fn(easy, option, va_arg(args, void*));  // an object, a string, a list or a function
  } else if (option < CURLOPTTYPE_BLOB) {
    result = fn(easy, option, va_arg(args, curl_off_t));
  } else {
    result = fn(easy, option, va_arg(args, void*));
  }
  va_end(args);
  return result;
}

extern "C" CURLcode curl_easy_getinfo(CURL* easy, CURLINFO info, ...) {
  using Fn = CURLcode (*)(CURL*, CURLINFO, ...);
  static const auto fn = reinterpret_cast<Fn>(engine::http::detail::TransferSymbol("curl_easy_getinfo"));
  if (!fn) return CURLE_FAILED_INIT;
  va_list args;
  va_start(args, info);
  void* out = va_arg(args, void*);  // always where the answer goes
  va_end(args);
  return fn(easy, info, out);
}
