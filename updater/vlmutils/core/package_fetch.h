// Downloading the packages of an update list that are not installed yet.
#pragma once
#include <string>
#include <vector>

#include "updater/vlmutils/core/downloader_settings.h"
#include "updater/vlmutils/core/status_poster.h"
#include "updater/vlmutils/core/update_run.h"

namespace vlm::update {

// The member service's address of one request ("update=1&id=0" or
// "update_file=<name>"), the member name and package name encoded.
std::string ServiceRequestUrl(const DownloaderSettings& settings, const std::string& query);

// Fetches each line of `listLines` that is not empty and not in `installed`
// (whole lines, letter case ignored) into <folder>downloads/, checking its
// size, its SHA-256 when the line gives one, and that it is a whole zip
// archive. Fetched lines are added to `installed`; counts, names and error
// texts go to `outcome`. A failed package's file is not kept.
void DownloadPackages(const std::string& programFolder, const DownloaderSettings& settings,
                      const std::vector<std::string>& listLines, std::vector<std::string>& installed,
                      StatusPoster& status, UpdateRunOutcome& outcome);

}  // namespace vlm::update
