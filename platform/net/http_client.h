// Blocking HTTP requests over libcurl: a status probe and a streamed download.
// TLS certificates are verified and proxies come from the environment
// (http_proxy, https_proxy, no_proxy), as libcurl reads them.
#pragma once
#include <cstddef>
#include <functional>
#include <string>

namespace vlm::net {

struct StatusProbe {
  std::string url;
  std::string userAgent;
  bool bypassCache = false;  // sends no-cache request headers
  long connectTimeoutSeconds = 15;
  long totalTimeoutSeconds = 30;
};

// The HTTP status of the first answer (redirects are not followed), or -1
// when no status line came back. Only the headers are read.
int ProbeStatus(const StatusProbe& probe);

// Receives the body in pieces; returning false aborts the transfer.
using BodySink = std::function<bool(const char* data, std::size_t size)>;

struct DownloadOptions {
  long connectTimeoutSeconds = 15;
  // Aborts when fewer than one byte per second arrives for this long.
  long stallTimeoutSeconds = 60;
  long maxRedirects = 20;
  // Whole transfer limit; 0 sets none.
  long totalTimeoutSeconds = 0;
  // Comma-separated schemes ("http,https") the address and every redirect
  // may use; empty leaves libcurl's own list. Addresses taken from page text
  // name these, so that no file:// or ftp:// address is read on their behalf.
  std::string allowedProtocols;
  // HTTP basic authentication, sent only to the address's own host (never
  // to the host of a redirect); none when the user name is empty.
  std::string userName;
  std::string password;
  // POST instead of GET (with an empty body).
  bool post = false;
  // Called as the body arrives with the bytes so far and the length the
  // server announced (0 when it gave none); returning false aborts.
  std::function<bool(long long received, long long total)> progress;
};

struct DownloadResult {
  bool ok = false;
  long status = 0;          // the final HTTP status, 0 when none
  std::string error;        // why it failed, empty on success
  std::string contentType;  // of the final answer, "" when none was given
};

// Follows redirects; an HTTP status of 400 or more is a failure.
DownloadResult Download(const std::string& url, const BodySink& sink, const DownloadOptions& options = {});

}  // namespace vlm::net
