// Where the downloader asks for updates and as whom: the lines "KEY value" of
// <program folder>data/vlmutils.ini.
//
//   SERVICE_URL       scheme and host of the member web service
//   MEMBER_NAME       the member account the updates are licensed to
//   SERVICE_USER      the service account for basic authentication ("vlm")
//   SERVICE_PASSWORD  its password, kept protected ("ENC1:…"); one entered
//                     as plain text is protected in the file at the next run
//   VERSION_INFO_URL  the version information page
//
// Missing addresses fall back to the product site.
#pragma once
#include <string>

namespace vlm::update {

inline constexpr const char* kDownloaderSettingsFile = "data/vlmutils.ini";

struct DownloaderSettings {
  std::string serviceUrl;  // without a trailing "/"
  std::string memberName;
  std::string serviceUser = "vlm";
  std::string servicePassword;
  std::string versionInfoUrl;
};

DownloaderSettings LoadDownloaderSettings(const std::string& programFolder);

// Packages are code the program will run: they come only over HTTPS with a
// verified certificate, or from this machine itself (http://127.0.0.1,
// http://localhost, http://[::1]).
bool IsTrustedServiceUrl(const std::string& url);

}  // namespace vlm::update
