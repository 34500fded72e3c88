// libcurl's process-wide set-up, done once before the first transfer.
#pragma once
#include <curl/curl.h>

#include <mutex>

namespace vlm::net {

inline void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace vlm::net
