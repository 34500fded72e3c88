#include "generation/core/engine/folder_links.h"

#include <vector>

#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"

namespace vlm {
namespace {

bool IsMimeTopLevelType(const std::string& name) {
  const std::string lower = LowerAscii(name);
  return lower == "application" || lower == "text" || lower == "image" || lower == "video";
}

std::string LinksIntoFolders(std::string html, const std::vector<std::string>& folders) {
  for (const std::string& name : folders) {
    html = ReplaceAll(html, "\"" + name + "/", "\"../" + name + "/");
    if (IsMimeTopLevelType(name)) html = ReplaceAllCases(html, "type=\"../" + name + "/", "type=\"" + name + "/");
  }
  return html;
}

std::string LinksFromRoot(std::string html, std::vector<std::string> folders) {
  folders.insert(folders.end(), {"images", "extdocs", "extimages"});
  for (const std::string& name : folders) {
    html = ReplaceAll(html, "\"../" + name + "/", "\"" + name + "/");
    html = ReplaceAll(html, "'../" + name + "/", "'" + name + "/");
    html = ReplaceAll(html, "url(../" + name + "/", "url(" + name + "/");
  }
  return ReplaceAll(html, "\"../", "\"");
}

}  // namespace

std::string AdjustFolderLinks(const std::string& html, const std::string& pageFolder, const std::string& webFolders) {
  std::vector<std::string> folders;
  SplitToList('|', webFolders, folders);
  std::string result = pageFolder.empty() ? LinksFromRoot(html, folders) : LinksIntoFolders(html, folders);
  result = ReplaceAllCases(result, "target=\"split\"", "");
  return ReplaceAllCases(result, ",'main'", ",'_self'");
}

}  // namespace vlm
