#include "generation/core/engine/folder_links.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_case.h"

namespace vlm {
namespace {

bool IsMimeTopLevelType(const std::string& name) {
  const std::string lower = LowerAscii(name);
  return lower == "application" || lower == "text" || lower == "image" || lower == "video";
}

// The site's folders, with the bytes a link into one begins with ("/" for
// an empty name): a page has a thousand quotes and more, and most are passed
// over after one look at the byte that follows.
class Folders {
 public:
  explicit Folders(std::vector<std::string> names) : names_(std::move(names)) {
    for (const std::string& name : names_) starts_[static_cast<unsigned char>(name.empty() ? '/' : name[0])] = true;
  }
  // Whether Text holds one of the folders followed by "/" at At.
  bool At(std::string_view text, size_t at) const {
    if (at >= text.size() || !starts_[static_cast<unsigned char>(text[at])]) return false;
    for (const std::string& name : names_)
      if (text.size() - at > name.size() && text.compare(at, name.size(), name) == 0 && text[at + name.size()] == '/')
        return true;
    return false;
  }

 private:
  std::vector<std::string> names_;
  std::array<bool, 256> starts_ = {};
};

// A page in a folder: every quoted link into one of the folders gets "../",
// found in one walk over the quotes.
std::string LinksIntoFolders(std::string_view html, const Folders& folders) {
  std::string out;
  size_t copied = 0;
  for (size_t quote = html.find('"'); quote != std::string_view::npos; quote = html.find('"', quote + 1)) {
    if (!folders.At(html, quote + 1)) continue;
    if (out.empty()) out.reserve(html.size() + 256);
    out.append(html, copied, quote + 1 - copied).append("../");
    copied = quote + 1;
  }
  if (copied == 0) return std::string(html);
  out.append(html, copied);
  return out;
}

// The same with a MIME type among the folders, whose type="image/…" values
// must stay as they are: one pass per folder, each putting such values back.
std::string LinksIntoFoldersBesideTypes(std::string html, const std::vector<std::string>& folders) {
  for (const std::string& name : folders) {
    ReplaceAllIn(html, "\"" + name + "/", "\"../" + name + "/");
    if (IsMimeTopLevelType(name)) ReplaceAllCasesIn(html, "type=\"../" + name + "/", "type=\"" + name + "/");
  }
  return html;
}

// A page in the root: "../" goes from every double-quoted link, and from a
// single-quoted or url() link into one of the folders; one walk over the
// "../" the page holds.
std::string LinksFromRoot(std::string_view html, std::vector<std::string> names) {
  names.insert(names.end(), {"images", "extdocs", "extimages"});
  const Folders folders(std::move(names));
  std::string out;
  size_t copied = 0;
  for (size_t up = FindText(html, "../"); up != std::string_view::npos; up = FindText(html, "../", up + 1)) {
    const std::string_view before = html.substr(0, up);
    const bool drop =
        before.ends_with('"') || ((before.ends_with('\'') || before.ends_with("url(")) && folders.At(html, up + 3));
    if (!drop) continue;
    if (out.empty()) out.reserve(html.size());
    out.append(html, copied, up - copied);
    copied = up + 3;
    up += 2;  // the next "../" starts after this one
  }
  if (copied == 0) return std::string(html);
  out.append(html, copied);
  return out;
}

}  // namespace

std::string AdjustFolderLinks(const std::string& html, const std::string& pageFolder, const std::string& webFolders) {
  std::vector<std::string> folders;
  SplitToList('|', webFolders, folders);
  std::string result;
  if (pageFolder.empty())
    result = LinksFromRoot(html, folders);
  else if (std::ranges::any_of(folders, IsMimeTopLevelType))
    result = LinksIntoFoldersBesideTypes(html, folders);
  else
    result = LinksIntoFolders(html, Folders(folders));
  ReplaceAllCasesIn(result, "target=\"split\"", "");
  return ReplaceAllCases(result, ",'main'", ",'_self'");
}

}  // namespace vlm
