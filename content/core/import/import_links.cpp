// Links, named anchors and the completion of addresses by the base address.
#include "content/core/import/import_run.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/web/page_assets.h"

namespace vlm {
namespace {

// "https:", "mailto:", "javascript:", "//host", or a drive "C:".
bool HasScheme(std::string_view address) {
  // A drive letter counts as a scheme, so "C:\page.htm" is left as it stands instead of being
  // joined to a base.
  const bool drive = address.size() >= 2 && address[1] == ':' &&
                     ((address[0] >= 'a' && address[0] <= 'z') || (address[0] >= 'A' && address[0] <= 'Z'));
  return drive || HasUrlScheme(std::string(address));
}

struct WebBase {
  std::string scheme, host, folder;  // folder: the path up to its last "/"
};

// A "scheme://host/path" base; nothing for any other.
std::optional<WebBase> ParseWebBase(std::string_view base) {
  const std::size_t marker = base.find("://");
  // The substring keeps the ":" of "https:", because HasScheme recognises a scheme by it.
  if (marker == std::string_view::npos || !HasScheme(base.substr(0, marker + 1))) return std::nullopt;
  WebBase web{std::string(base.substr(0, marker)), "", "/"};
  const std::string_view rest = base.substr(marker + 3);
  const std::size_t slash = rest.find('/');
  web.host = std::string(rest.substr(0, slash));
  if (slash != std::string_view::npos) {
    const std::string_view path = rest.substr(slash);
    // Cutting after the last "/" drops the page's own name: "/docs/a.html" gives "/docs/". A base
    // with no path keeps "/", so the folder starts and ends with a slash in both cases.
    web.folder = std::string(path.substr(0, path.rfind('/') + 1));
  }
  return web;
}

// Repeated "/" in the path part (not in a query or fragment) become one.
std::string FoldSlashes(const std::string& path) {
  // npos is the largest value, so the minimum is the first "?" or "#" found, and npos only when
  // there is neither.
  const std::size_t end = std::min(path.find('?'), path.find('#'));
  if (end == std::string::npos) return ReplaceUntilGone(path, "//", "/");
  return ReplaceUntilGone(path.substr(0, end), "//", "/") + path.substr(end);
}

}  // namespace

std::string ImportRun::AbsoluteLinkTarget(std::string_view target, std::string_view base) {
  const auto web = ParseWebBase(base);
  if (!web) return std::string(target);
  // This must come before the test for a single "/", which would put the base's host in front of a
  // target that names its own.
  if (target.starts_with("//")) return web->scheme + ":" + std::string(target);
  if (target.empty() || target.front() == '#' || HasScheme(target)) return std::string(target);
  const std::string root = web->scheme + "://" + web->host;
  if (target.front() == '/') return root + std::string(target);
  std::string folder = web->folder;
  while (target.starts_with("../")) {
    // Each "../" removes one folder: "/a/b/" becomes "/a/". At the root "/" nothing is removed, so
    // surplus "../" parts are dropped and never eat into the host.
    if (folder.size() > 1) folder.erase(folder.rfind('/', folder.size() - 2) + 1);
    target.remove_prefix(3);
  }
  return root + FoldSlashes(folder + std::string(target));
}

std::string ImportRun::ExpandImportPath(std::string_view path, std::string_view base) {
  if (ParseWebBase(base)) return AbsoluteLinkTarget(path, base);
  if (path.empty() || path.front() == '#' || HasScheme(path)) return std::string(path);
  if (path.front() == '/' || path.front() == '\\') {
    // Only bases that are no web address get here. The part before the first separator is kept, so
    // "C:\docs\" and "/x.png" give "C:/x.png".
    const std::size_t hostEnd = base.find_first_of("/\\?");
    return std::string(base.substr(0, hostEnd)) + std::string(path);
  }
  // No separator is inserted, so a base that names a folder has to end in one.
  return std::string(base) + std::string(path);
}

void ImportRun::AnchorTag() {
  const std::string href = parser_.GetAttr("href");
  pendingPictureTarget_ =
      href.empty() ? "" : AbsoluteLinkTarget(href + std::string(TRvHtmlImporter::kLinkSuffix), importer_.baseAddress_);
  // "a" is not in WritesPendingTextFirst, so the text before the link is written here, before the
  // font and link state change.
  FlushLines();
  const std::string target = pendingPictureTarget_.empty() ? href : pendingPictureTarget_;
  if (target.empty()) {
    if (const std::string name = parser_.GetAttr("name"); current_ && !name.empty()) pendingCheckpoint_ = Text(name);
    return;
  }
  if (inLink_) return;  // a nested link adds nothing
  inLink_ = true;
  linkTarget_ = target;
  // The depth is taken before MatchTextStyle pushes, so that EndAnchor finds the style from before
  // the link at this index.
  linkDepth_ = top().styleStack.size();
  font_.color = linkColor_;
  font_.bold = importer_.linkBold;
  font_.italic = importer_.linkItalic;
  font_.underline = importer_.linkUnderline;
  font_.strikeOut = importer_.linkStrikeOut;
  MatchTextStyle(true);
}

void ImportRun::EndAnchor() {
  pendingPictureTarget_.clear();
  if (!inLink_) return;
  // The link's last text has to be written while inLink_ and linkTarget_ are still set.
  FlushLines();
  inLink_ = false;
  linkTarget_.clear();
  std::vector<int>& stack = top().styleStack;
  currentStyle_ = linkDepth_ < stack.size() ? stack[linkDepth_] : 0;
  LoadWorkFont(currentStyle_);
  // Styles pushed inside the link and never closed are discarded, after the entry at linkDepth_
  // has been read above.
  if (stack.size() > linkDepth_) stack.resize(linkDepth_);
}

}  // namespace vlm
