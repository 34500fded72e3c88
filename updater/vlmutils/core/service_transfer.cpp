/*
 * Sets up the downloader's two kinds of request and hands them to the same file download. Both
 * start from the same timeouts and protocols; the service request adds a check of the address,
 * narrower protocols and the login.
 */
#include "updater/vlmutils/core/service_transfer.h"

#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/web/url_download.h"

namespace vlm::update {
namespace {

// The service may keep a request waiting while it assembles a package.
constexpr long kIdleSeconds = 1000;

// Connecting may take 30 seconds, while a connection that has gone quiet is given 1000.
net::DownloadOptions BaseOptions() {
  net::DownloadOptions options;
  options.connectTimeoutSeconds = 30;
  options.stallTimeoutSeconds = kIdleSeconds;
  options.allowedProtocols = "http,https";
  return options;
}

}  // namespace

net::DownloadResult FetchFromService(const std::string& url, const std::string& target,
                                     const DownloaderSettings& settings) {
  // The check looks at settings.serviceUrl and not at `url`, so `url` has to be built from the
  // same settings, as ServiceRequestUrl does.
  if (!IsTrustedServiceUrl(settings.serviceUrl)) {
    net::DownloadResult refused;
    refused.error = "the update service " + settings.serviceUrl + " is neither HTTPS nor on this machine";
    return refused;
  }
  net::DownloadOptions options = BaseOptions();
  // Plain http stays allowed only for a service on this machine.
  if (LowerAscii(settings.serviceUrl).rfind("https://", 0) == 0) options.allowedProtocols = "https";
  options.userName = settings.serviceUser;
  options.password = settings.servicePassword;
  return FetchUrlToFile(url, target, options);
}

net::DownloadResult FetchVersionInfo(const std::string& url, const std::string& target) {
  return FetchUrlToFile(url, target, BaseOptions());
}

}  // namespace vlm::update
