/*
 * Points the relative picture paths of a template page at the places they have when seen from a
 * menu folder. Quoted values are collected from the tags, filtered by form, resolved one by one
 * and then replaced throughout the text. The disk is consulted only for paths that start with
 * "..", to find the folder they belong to. CopyTemplatePageFile wraps this rewrite in a load and a
 * save.
 */
#include "generation/core/menus/template_page_file.h"

#include <set>
#include <vector>

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/section_block.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"

namespace vlm {
namespace {

bool Exists(const std::string& path) { return !FindPathNoCase(path).empty(); }

// Double-quoted values inside the tags of Text, each once, in order.
std::vector<std::string> TagValues(const std::string& text) {
  std::vector<std::string> values;
  std::set<std::string> seen;
  size_t at = 0;
  while ((at = text.find('<', at)) != std::string::npos) {
    const size_t end = text.find('>', at);
    if (end == std::string::npos) break;
    // A value must close before the tag's first ">", else the rest of that tag is skipped. An
    // empty value such as alt="" is collected too and is dropped later by IsRewritten.
    for (size_t open = text.find('"', at); open != std::string::npos && open < end;) {
      const size_t close = text.find('"', open + 1);
      if (close == std::string::npos || close > end) break;
      std::string value = text.substr(open + 1, close - open - 1);
      if (seen.insert(value).second) values.push_back(std::move(value));
      open = text.find('"', close + 1);
    }
    at = end + 1;
  }
  return values;
}

// A value needs both a dot and a slash, so a bare "logo.gif" is left alone.
bool IsRewritten(const std::string& value) {
  return value.find('.') != std::string::npos && !StartsTextAscii(value, "http:") &&
         value.find("../extimages") == std::string::npos && value.find("%PAGE_URL%") == std::string::npos &&
         value.find('/') != std::string::npos;
}

// Where a picture path of the template file points from the menu folder.
std::string ResolveImagePath(const std::string& value, const std::string& sourceFolder, const std::string& root) {
  // Blanks are restored so that the path can match a name on disk. Values that are no picture or
  // start at the root are returned in their original spelling.
  const std::string path = ReplaceAll(value, "%20", " ");
  if (!IsWebImageFile(path) || path.starts_with("/")) return value;
  const bool upward = path.starts_with("..");
  std::string resolved;
  std::string rest;
  if (upward) {
    rest = path.substr(path.find('/') + 1);
    // Climbs from the file's folder until the picture is found, never above
    // Root.
    std::string folder = sourceFolder;
    // The first try is the file's own folder, not its parent. With root "P/" and source folder
    // "P/t/m/", "../pics/a.gif" is looked for in P/t/m/pics/, P/t/pics/ and P/pics/. If none has
    // it, the last candidate is used all the same.
    resolved = folder + rest;
    while (!Exists(resolved) && folder.size() > root.size() && folder.starts_with(root)) {
      folder = FileFolderOf(ExcludeTrailingSlash(folder));
      resolved = folder + rest;
    }
  } else {
    resolved = sourceFolder + path;
  }
  const std::string name = FileNameOf(ToSlashPath(resolved));
  // Folders below the images folder are dropped: "images/icons/a.gif" becomes "../images/a.gif".
  if (FindAsciiNoCase(resolved, "images") != std::string::npos) return "../images/" + name;
  if (!upward) return name;
  // The first folder after the "../" is kept: "../pics/a.gif" stays as it is, and "../a.gif",
  // which has none, gives "../a.gif".
  const size_t slash = rest.find('/');
  return "../" + (slash == std::string::npos ? std::string() : rest.substr(0, slash + 1)) + name;
}

}  // namespace

std::string RewriteTemplateImagePaths(const std::string& text, const std::string& sourcePath, const std::string& root) {
  const std::string sourceFolder = FileFolderOf(sourcePath);
  std::string result = text;
  for (const std::string& value : TagValues(text)) {
    // A style value's picture sits inside url(…); it is rewritten there.
    const bool inUrl = FindAsciiNoCase(value, "url(") != std::string::npos;
    const std::string path = inUrl ? ExtractBetween(value, "url(", ")") : value;
    if (!IsRewritten(path)) continue;
    const std::string resolved = ToSlashPath(ResolveImagePath(path, sourceFolder, root));
    if (resolved == path) continue;
    // The search text starts with the quote or "url(", so replacing "images/a.gif" leaves
    // "x/images/a.gif" alone. One pass changes every copy, which is why each value is needed only
    // once.
    result = inUrl ? ReplaceAllNoCase(result, "url(" + path + ")", "url(" + resolved + ")")
                   : ReplaceAllNoCase(result, "\"" + path, "\"" + resolved);
  }
  return result;
}

std::string CopyTemplatePageFile(const std::string& templateFolder, const std::string& sourcePath,
                                 const std::string& outputFolder, const std::string& outputName) {
  EnsureFolder(outputFolder);
  const std::string source = FindPathNoCase(sourcePath);
  const std::string text = source.empty() ? ReadFileSection(templateFolder + "site.ini", FileNameOf(sourcePath), false)
                                          : LoadTextFile(source);
  // The project folder bounds the search for pictures named with "../".
  const std::string root = FileFolderOf(ExcludeTrailingSlash(templateFolder));
  // Block text is still resolved from the folder where the missing file would have been.
  const std::string written = RewriteTemplateImagePaths(text, source.empty() ? sourcePath : source, root);
  SaveTextFile(outputFolder + outputName, written);
  return written;
}

}  // namespace vlm
