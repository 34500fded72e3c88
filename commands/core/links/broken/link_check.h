// The status of one link of a generated page: files and anchors inside the
// web folder, outside addresses over the network.
#pragma once
#include <functional>
#include <optional>
#include <map>
#include <string>

#include "commands/core/links/broken/page_links.h"

namespace vlm {

// Status codes: 0 valid, 200 wrong bookmark, 404 URL not found, 405 file not
// found; any other number is the server's HTTP status.
inline constexpr int kLinkValid = 0;
inline constexpr int kWrongBookmark = 200;
inline constexpr int kUrlNotFound = 404;
inline constexpr int kFileNotFound = 405;

// The network as the checker uses it (a test may stand in for it).
struct LinkProbes {
  std::function<int(const std::string& url)> status;  // 0 for 200 and 302, -1 for no answer
  std::function<bool(const std::string& url, std::string& body)> fetch;
};
LinkProbes NetworkProbes();

class LinkChecker {
 public:
  LinkChecker(std::string webFolder, LinkProbes probes);

  int Check(const std::string& link, const PageLinks& page);

 private:
  int CheckLocalFile(const std::string& link, const PageLinks& page) const;
  int CheckLocalAnchor(const std::string& link, const PageLinks& page);
  int CheckRemoteAnchor(const std::string& url);
  int CheckRemoteUrl(const std::string& url);
  // The web folder's file, or nothing when the path leaves the folder.
  std::optional<std::string> WebPath(const std::string& relative) const;

  std::string webFolder_;
  LinkProbes probes_;
  std::map<int, std::string> ownText_;  // each page's file, read once
};

// "valid", "Wrong bookmark", "URL not found", "File not found" or "error: " + code.
std::string LinkStatusText(int status);

// "Link check finished. …" after a run.
std::string LinkCheckResultText(int linksChecked, int errors, bool anyLinks);

// The grid's rows as ";"-terminated cells, CR LF after each line.
std::string LinkReportCsv(const std::vector<std::vector<std::string>>& rows);

}  // namespace vlm
