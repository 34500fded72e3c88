// Runs scripts on a built site's index page in the browser engine, as a
// visitor's browser would load it from a web server.
#pragma once
#include <QString>
#include <string>
#include <vector>

namespace vlm::testing {

class TempFolder;

// Writes a php -S router into Folder that serves the files there are and
// writes every path it has none for into MissingLog: a missing file is a 404
// the page's console does not report. Returns the router's path.
std::string WriteMissingFileRouter(const TempFolder& folder, const std::string& missingLog);

// One step: wait its time, then run its script; a step "until" runs its
// script again until it answers true (up to ten seconds).
struct PageStep {
  int waitMs;
  QString script;
  bool until = false;
};

// Serves Web with php -S, opens Page (index.html unless named) and runs the
// steps. The answer is the scripts' results joined by "|". The page must
// raise no script error, open no dialog and ask for no file the site lacks
// (test failures).
QString RunOnBuiltIndex(const std::string& web, const std::vector<PageStep>& steps,
                        const std::string& page = "/index.html");

}  // namespace vlm::testing
