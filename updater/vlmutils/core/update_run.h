// One run of the update downloader: fetch the update list from the member
// service, download every package not yet installed into downloads/, record
// what was fetched for the unpacker and report each step to the main window.
// Nothing is installed here.
#pragma once
#include <string>

#include "updater/vlmutils/core/downloader_settings.h"
#include "updater/vlmutils/core/status_poster.h"

namespace vlm::update {

struct UpdateRunOutcome {
  bool listRead = false;  // a well-formed update list arrived
  int downloaded = 0;
  int failed = 0;
  std::string fetchedNames;  // "a.zip|b.zip|", as vlupdate.ini gets it
  std::string errors;        // one line (CRLF-ended) per failed package
};

// programFolder ends with "/". Ends with a 10-second pause (the clock port),
// so the main window may show the last status before the program exits.
UpdateRunOutcome RunUpdate(const std::string& programFolder, const DownloaderSettings& settings, StatusPoster& status);

}  // namespace vlm::update
