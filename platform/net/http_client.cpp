/*
 * Runs single blocking HTTP requests over libcurl, each on a fresh easy handle that is freed on
 * return, so no connection or option carries over between calls. Both entry points get their
 * handle from one factory with the common options, add their own and perform it on the calling
 * thread. One yields just the response status; the other streams the body to the caller's sink and
 * reports status, content type and error in a result.
 */
#include "platform/net/http_client.h"
#include "platform/net/curl_global.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace vlm::net {
namespace {

struct EasyDeleter {
  void operator()(CURL* h) const { curl_easy_cleanup(h); }
};
struct ListDeleter {
  void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
using EasyHandle = std::unique_ptr<CURL, EasyDeleter>;
using HeaderList = std::unique_ptr<curl_slist, ListDeleter>;

EasyHandle NewHandle(const std::string& url, long connectTimeout) {
  InitCurlOnce();
  EasyHandle h(curl_easy_init());
  if (!h) return h;
  curl_easy_setopt(h.get(), CURLOPT_URL, url.c_str());
  // Keeps libcurl from using signals for its time-outs, which would be unsafe in a program with
  // several threads.
  curl_easy_setopt(h.get(), CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h.get(), CURLOPT_CONNECTTIMEOUT, connectTimeout);
  curl_easy_setopt(h.get(), CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(h.get(), CURLOPT_SSL_VERIFYHOST, 2L);
  return h;
}

// Stops the probe at the first byte of the body: the status is known by then.
size_t StopAtBody(char*, size_t, size_t, void*) { return 0; }

// libcurl takes any count other than the one it offered as a write error, so a sink that answers
// false ends the transfer.
size_t ToSink(char* data, size_t size, size_t count, void* user) {
  const auto& sink = *static_cast<const BodySink*>(user);
  const size_t bytes = size * count;
  return sink(data, bytes) ? bytes : 0;
}

// Progress of a download; a non-zero answer aborts the transfer.
int ToProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
  // The total is 0 while the size is unknown, so a callback must not divide by it unchecked.
  const auto& progress = *static_cast<const std::function<bool(long long, long long)>*>(user);
  return progress(static_cast<long long>(now), static_cast<long long>(total)) ? 0 : 1;
}

}  // namespace

// Redirects are not followed, so a 301 is returned as 301. The result of the perform is ignored
// because a body makes it fail by design: a 200 with a body ends in a write error yet returns 200,
// while a refused connection leaves the status at 0 and returns -1.
int ProbeStatus(const StatusProbe& probe) {
  EasyHandle h = NewHandle(probe.url, probe.connectTimeoutSeconds);
  if (!h) return -1;
  // libcurl does not copy the list, so it is held at function scope to outlive the perform.
  HeaderList headers;
  if (probe.bypassCache) {
    curl_slist* list = curl_slist_append(nullptr, "Cache-Control: no-cache");
    list = curl_slist_append(list, "Pragma: no-cache");
    headers.reset(list);
    curl_easy_setopt(h.get(), CURLOPT_HTTPHEADER, headers.get());
  }
  if (!probe.userAgent.empty()) curl_easy_setopt(h.get(), CURLOPT_USERAGENT, probe.userAgent.c_str());
  curl_easy_setopt(h.get(), CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(h.get(), CURLOPT_TIMEOUT, probe.totalTimeoutSeconds);
  curl_easy_setopt(h.get(), CURLOPT_WRITEFUNCTION, StopAtBody);
  curl_easy_perform(h.get());  // ends with a write error once the body starts

  long status = 0;
  if (curl_easy_getinfo(h.get(), CURLINFO_RESPONSE_CODE, &status) != CURLE_OK || status <= 0) return -1;
  return static_cast<int>(status);
}

DownloadResult Download(const std::string& url, const BodySink& sink, const DownloadOptions& options) {
  DownloadResult result;
  EasyHandle h = NewHandle(url, options.connectTimeoutSeconds);
  if (!h) {
    result.error = "cannot start a transfer";
    return result;
  }
  char errorText[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(h.get(), CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(h.get(), CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(h.get(), CURLOPT_MAXREDIRS, options.maxRedirects);
  // A status of 400 or above fails the transfer, which keeps an error page out of the sink.
  curl_easy_setopt(h.get(), CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(h.get(), CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(h.get(), CURLOPT_LOW_SPEED_TIME, options.stallTimeoutSeconds);
  curl_easy_setopt(h.get(), CURLOPT_WRITEFUNCTION, ToSink);
  curl_easy_setopt(h.get(), CURLOPT_WRITEDATA, &sink);
  if (options.totalTimeoutSeconds > 0) curl_easy_setopt(h.get(), CURLOPT_TIMEOUT, options.totalTimeoutSeconds);
  if (!options.userName.empty()) {
    curl_easy_setopt(h.get(), CURLOPT_HTTPAUTH, CURLAUTH_BASIC);
    curl_easy_setopt(h.get(), CURLOPT_USERNAME, options.userName.c_str());
    curl_easy_setopt(h.get(), CURLOPT_PASSWORD, options.password.c_str());
  }
  if (!options.allowedProtocols.empty()) {
    curl_easy_setopt(h.get(), CURLOPT_PROTOCOLS_STR, options.allowedProtocols.c_str());
    // Redirect targets have their own protocol list, so both are set.
    curl_easy_setopt(h.get(), CURLOPT_REDIR_PROTOCOLS_STR, options.allowedProtocols.c_str());
  }

  if (options.post) {
    curl_easy_setopt(h.get(), CURLOPT_POST, 1L);
    // Without a body set here, libcurl would ask its read callback for one, by default from stdin.
    curl_easy_setopt(h.get(), CURLOPT_POSTFIELDS, "");
  }
  if (options.progress) {
    curl_easy_setopt(h.get(), CURLOPT_XFERINFOFUNCTION, ToProgress);
    curl_easy_setopt(h.get(), CURLOPT_XFERINFODATA, &options.progress);
    // Progress is off by default, and the callback would never run.
    curl_easy_setopt(h.get(), CURLOPT_NOPROGRESS, 0L);
  }
  const CURLcode code = curl_easy_perform(h.get());
  // Read after a failure too: a 404 gives ok false with status 404.
  curl_easy_getinfo(h.get(), CURLINFO_RESPONSE_CODE, &result.status);
  const char* contentType = nullptr;
  if (curl_easy_getinfo(h.get(), CURLINFO_CONTENT_TYPE, &contentType) == CURLE_OK && contentType)
    result.contentType = contentType;
  // On failure the sink may already hold part of the body.
  result.ok = code == CURLE_OK;
  if (!result.ok) result.error = errorText[0] ? errorText : curl_easy_strerror(code);
  return result;
}

}  // namespace vlm::net
