// The downloader's HTTP requests: to the member service with its basic
// authentication, and for the version information page without.
#pragma once
#include <string>

#include "platform/net/http_client.h"
#include "updater/vlmutils/core/downloader_settings.h"

namespace vlm::update {

// Streams the answer into `target` (replaced only by a whole answer below
// status 400). Refused without a request when the service address is not
// trusted (IsTrustedServiceUrl); redirects stay on HTTPS unless the service
// itself is on this machine.
net::DownloadResult FetchFromService(const std::string& url, const std::string& target,
                                     const DownloaderSettings& settings);

// The version information page: any http or https address, no credentials.
net::DownloadResult FetchVersionInfo(const std::string& url, const std::string& target);

}  // namespace vlm::update
