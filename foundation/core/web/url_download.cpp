#include "foundation/core/web/url_download.h"

#include <filesystem>

#include "foundation/core/files/atomic_file.h"
#include "foundation/core/text/text_search.h"
#include "platform/net/http_client.h"

namespace vlm {

int CheckUrlStatus(const std::string& url) {
  net::StatusProbe probe;
  const bool hasScheme = FindAsciiNoCase(url, "http://") != std::string::npos ||
                         FindAsciiNoCase(url, "https://") != std::string::npos;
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
  if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) return false;

  std::string body;
  const net::DownloadResult result = net::Download(url, [&](const char* data, std::size_t size) {
    body.append(data, size);
    return true;
  });
  if (!result.ok) return false;
  return TryWriteFileAtomic(fileName, body) == AtomicWriteResult::kWritten;
}

}  // namespace vlm
