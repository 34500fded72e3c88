/*
 * Checks the links of a site's pages and words the results. LinkChecker::Check sorts a link by
 * whether it holds "http" and an anchor, and sends it to one of four checks: local ones look in
 * the web folder, remote ones go through the probes given to the constructor. The answer is a
 * status number that LinkStatusText turns into words. The text of the page being checked is kept
 * by page id, so its many anchors cost one read.
 */
#include "commands/core/links/broken/link_check.h"

#include <filesystem>
#include <optional>

#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/url_download.h"
#include <unistd.h>

namespace vlm {
namespace {

// Without the character find gives npos, and substr then returns the whole text.
std::string BeforeFirst(const std::string& text, char c) { return text.substr(0, text.find(c)); }

// Whether the page text holds the anchor as a link target, an id or a name.
bool HoldsAnchor(const std::string& text, const std::string& anchor) {
  // The closing quote in each pattern keeps the anchor "part" from matching an id "part2".
  return ContainsNoCase(text, "<a href=\"#" + anchor + "\"") || ContainsNoCase(text, "id=\"" + anchor + "\"") ||
         ContainsNoCase(text, "name=\"" + anchor + "\"");
}

}  // namespace

LinkProbes NetworkProbes() {
  LinkProbes probes;
  probes.status = [](const std::string& url) { return CheckUrlStatus(url); };
  probes.fetch = [](const std::string& url, std::string& body) {
    std::error_code error;
    // The download writes to a file, so the page passes through a temporary one, named by process
    // id to keep two running programs apart, and removed once its text is loaded.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path(error) / ("vlm-linkcheck-" + std::to_string(::getpid()) + ".html");
    if (!DownloadUrlToFile(url, file.string())) return false;
    bool failed = false;
    body = TryLoadTextFile(file.string(), failed);
    std::filesystem::remove(file, error);
    return !failed;
  };
  return probes;
}

LinkChecker::LinkChecker(std::string webFolder, LinkProbes probes)
    : webFolder_(std::move(webFolder)), probes_(std::move(probes)) {}

// The folder and the link are joined as they are, so webFolder_ must end with a slash. An empty
// link, one starting with "/" and one leading out of the web folder give no path, and the callers
// then treat the file as not found.
std::optional<std::string> LinkChecker::WebPath(const std::string& relative) const {
  const std::string path = webFolder_ + relative;
  if (relative.empty() || relative[0] == '/' || !IsInsideFolder(path, webFolder_)) return std::nullopt;
  return path;
}

int LinkChecker::Check(const std::string& rawLink, const PageLinks& page) {
  // Links come as written in HTML, so "&amp;" is decoded first and the checks below see the real
  // address.
  const std::string link = ReplaceAll(rawLink, "&amp;", "&");
  const bool hasAnchor = link.find('#') != std::string::npos;
  if (!ContainsNoCase(link, "http")) return hasAnchor ? CheckLocalAnchor(link, page) : CheckLocalFile(link, page);
  const std::string url = ReplaceAll(link, " ", "+");
  // "#!" marks an address handled by the page's script, not a bookmark in its text, so the whole
  // URL is asked for its status.
  if (!hasAnchor || Contains(url, "#!")) return CheckRemoteUrl(url);
  return CheckRemoteAnchor(url);
}

int LinkChecker::CheckLocalFile(const std::string& link, const PageLinks& page) const {
  const std::string path = BeforeFirst(link, '?');
  std::error_code error;
  // The link is tried from the web folder first, then from the page's own folder: "a.pdf" on a
  // page in "docs/" also finds "docs/a.pdf".
  for (const std::string& candidate : {path, page.folder + path}) {
    const std::optional<std::string> file = WebPath(candidate);
    if (file && std::filesystem::exists(*file, error)) return kLinkValid;
  }
  return kFileNotFound;
}

int LinkChecker::CheckLocalAnchor(const std::string& link, const PageLinks& page) {
  const std::string target = BeforeFirst(BeforeFirst(link, '#'), '?');
  const std::string anchor = link.substr(link.find('#') + 1);
  // An empty target or either spelling of the page's own name means the page itself: for "a.html"
  // in "docs/", both "a.html#x" and "docs/a.html#x" skip this block.
  if (!target.empty() && target != page.folder + page.fileName && target != page.fileName) {
    // Like a file link, the target is read from the web folder or beside the page.
    std::string text;
    for (const std::string& candidate : {target, page.folder + target}) {
      const std::optional<std::string> file = WebPath(candidate);
      bool failed = false;
      if (file && text.empty()) text = TryLoadTextFile(*file, failed);
    }
    if (text.empty()) return kFileNotFound;
    return HoldsAnchor(text, anchor) ? kLinkValid : kWrongBookmark;
  }
  if (link == page.fileName + "#1") return kLinkValid;
  // Read on the first anchor and kept for the checker's lifetime, so a page changed later needs a
  // new checker.
  auto own = ownText_.find(page.pageId);
  if (own == ownText_.end()) {
    bool failed = false;
    own = ownText_.emplace(page.pageId, TryLoadTextFile(webFolder_ + page.folder + page.fileName, failed)).first;
  }
  return HoldsAnchor(own->second, anchor) ? kLinkValid : kWrongBookmark;
}

int LinkChecker::CheckRemoteAnchor(const std::string& url) {
  std::string body;
  // The part after "#" is not sent; it is looked for in the fetched text. The body is not kept, so
  // each anchor fetches its page again.
  if (!probes_.fetch || !probes_.fetch(BeforeFirst(url, '#'), body)) return kUrlNotFound;
  return HoldsAnchor(body, url.substr(url.find('#') + 1)) ? kLinkValid : kWrongBookmark;
}

int LinkChecker::CheckRemoteUrl(const std::string& url) {
  if (!probes_.status) return kUrlNotFound;
  const int status = probes_.status(url);
  // Negative answers become the one "not found" status, since LinkStatusText would read them as
  // valid; others pass through unchanged.
  return status < 0 ? kUrlNotFound : status;
}

std::string LinkStatusText(int status) {
  if (status <= kLinkValid) return "valid";
  if (status == kWrongBookmark) return "Wrong bookmark";
  if (status == kUrlNotFound) return "URL not found";
  if (status == kFileNotFound) return "File not found";
  return "error: " + std::to_string(status);
}

std::string LinkCheckResultText(int linksChecked, int errors, bool anyLinks) {
  // Comes first, so the counts do not matter when there were no links.
  if (!anyLinks) return "Link check finished. No external links found.";
  if (errors > 0)
    return "Link check finished. " + std::to_string(linksChecked) + " links checked, " + std::to_string(errors) +
           " errors found.";
  return "Link check finished. (" + std::to_string(linksChecked) + ") links are valid.";
}

std::string LinkReportCsv(const std::vector<std::vector<std::string>>& rows) {
  std::string csv;
  for (const std::vector<std::string>& row : rows) {
    // The last cell gets its ";" too: "a" and "b" give "a;b;" and a line end.
    for (const std::string& cell : row) csv += cell + ";";
    csv += "\r\n";
  }
  return csv;
}

}  // namespace vlm
