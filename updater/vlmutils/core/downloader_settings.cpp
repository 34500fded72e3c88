/*
 * Reads the downloader's settings from its ini file and fills gaps with defaults, and decides by
 * its text whether a service address may be used. Loading can also write: a password found in
 * plain form is put back into the same file in protected form.
 */
#include "updater/vlmutils/core/downloader_settings.h"

#include "foundation/core/settings/line_value_file.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "platform/secrets/secrets.h"
#include "vlm_version.h"

namespace vlm::update {
namespace {

constexpr const char* kVersionInfoPath = "/version/v4/index.php?action=miniview&category=Version+Info";

// Returns the password in plain form for the request. An absent line and a stored value that
// cannot be revealed both give an empty password, not an error.
std::string ServicePassword(const std::string& file) {
  const std::string stored = ReadFileLineValue(file, "SERVICE_PASSWORD", " ");
  if (stored.empty()) return "";
  const std::optional<std::string> plain = secrets::reveal(stored, nullptr);
  if (!plain) return "";
  // Only a value not yet protected is written back, so later runs leave the file alone.
  if (!secrets::IsProtected(stored)) {
    try {
      WriteFileLineValue(file, "SERVICE_PASSWORD", secrets::protect(*plain));
    } catch (const secrets::SecretsError&) {
      // Without a key file the password stays as entered; it still works.
    }
  }
  return *plain;
}

}  // namespace

DownloaderSettings LoadDownloaderSettings(const std::string& programFolder) {
  const std::string file = programFolder + kDownloaderSettingsFile;
  DownloaderSettings s;
  // Request paths are appended with their own leading "/", so the address is kept without one at
  // its end.
  s.serviceUrl = TrimTrailingChar(ReadFileLineValue(file, "SERVICE_URL", " "), '/');
  if (s.serviceUrl.empty()) s.serviceUrl = TrimTrailingChar(build::kProductSite, '/');
  s.memberName = ReadFileLineValue(file, "MEMBER_NAME", " ");
  // An empty or absent line leaves the default user name of the struct in place.
  if (const std::string user = ReadFileLineValue(file, "SERVICE_USER", " "); !user.empty()) s.serviceUser = user;
  s.servicePassword = ServicePassword(file);
  s.versionInfoUrl = ReadFileLineValue(file, "VERSION_INFO_URL", " ");
  if (s.versionInfoUrl.empty()) s.versionInfoUrl = TrimTrailingChar(build::kProductSite, '/') + kVersionInfoPath;
  return s;
}

bool IsTrustedServiceUrl(const std::string& url) {
  const std::string lower = LowerAscii(url);
  if (lower.rfind("https://", 0) == 0) return true;
  for (const char* local : {"http://127.0.0.1", "http://localhost", "http://[::1]"}) {
    const std::string prefix = local;
    if (lower.rfind(prefix, 0) == 0 &&
        (lower.size() == prefix.size() || lower[prefix.size()] == ':' || lower[prefix.size()] == '/'))
      return true;
  }
  return false;
}

}  // namespace vlm::update
