/*
 * Probes a URL for its status and streams a URL into a file, both through the platform's HTTP
 * client. DownloadUrlToFile adds a folder check and narrows the answer to a bool. The transfer
 * runs in FetchUrlToFile, where received blocks go to an atomic writer that is committed after
 * success.
 */
#include "foundation/core/web/url_download.h"

#include <cstring>
#include <filesystem>

#include "foundation/core/files/writing/atomic_file.h"
#include "foundation/core/text/search/text_search.h"
#include "platform/net/http_client.h"

namespace vlm {

int CheckUrlStatus(const std::string& url) {
  net::StatusProbe probe;
  const bool hasScheme =
      FindAsciiNoCase(url, "http://") != std::string::npos || FindAsciiNoCase(url, "https://") != std::string::npos;
  probe.url = hasScheme ? url : "http://" + url;
  probe.userAgent = "InetURL:/1.0";
  probe.bypassCache = true;
  probe.connectTimeoutSeconds = 15;
  probe.totalTimeoutSeconds = 30;
  const int status = net::ProbeStatus(probe);
  return status == 200 || status == 302 ? 0 : status;
}

bool DownloadUrlToFile(const std::string& url, const std::string& fileName) {
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::path(fileName).parent_path();
  // A bare name such as "a.zip" has an empty parent and skips the check; with ec a failing look-up
  // counts as no folder instead of throwing.
  if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) return false;
  return FetchUrlToFile(url, fileName, {}).ok;
}

net::DownloadResult FetchUrlToFile(const std::string& url, const std::string& fileName,
                                   const net::DownloadOptions& options) {
  AtomicFileWriter file(fileName);
  net::DownloadResult result = net::Download(
      url, [&](const char* data, std::size_t size) { return file.Append(std::string_view(data, size)); }, options);
  if (!result.ok) {
    if (file.ErrorNumber() != 0) result.error = "cannot write " + fileName + ": " + std::strerror(file.ErrorNumber());
    return result;
  }
  // The target changes at this step, so the return above leaves the old file in place.
  if (file.Commit() != AtomicWriteResult::kWritten) {
    result.ok = false;
    result.error = "cannot write " + fileName + ": " + std::strerror(file.ErrorNumber());
  }
  return result;
}

}  // namespace vlm
