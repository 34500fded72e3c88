// The HTTP status probe of the broken-link checker and the download of one
// URL into a file. Both block the calling thread, bounded by time-outs.
#pragma once
#include <string>

#include "platform/net/http_client.h"

namespace vlm {

// 0 when the URL answers 200 or 302, any other status as it is (301 and 304
// included), -1 when no answer came within the time-out. A URL without
// "http://" or "https://" is probed with "http://" in front.
int CheckUrlStatus(const std::string& url);

// Downloads the resource into fileName, following redirects. True only when
// the whole body arrived with a status below 400 and the file was written;
// otherwise no file of that name is created or changed.
bool DownloadUrlToFile(const std::string& url, const std::string& fileName);

// Streams the resource into fileName through a temporary beside it, so a
// large file never sits in memory. The file is replaced only when the whole
// body arrived with a status below 400; otherwise it is left as it was. The
// folder must exist. The result's status is the server's last answer.
net::DownloadResult FetchUrlToFile(const std::string& url, const std::string& fileName,
                                   const net::DownloadOptions& options);

}  // namespace vlm
