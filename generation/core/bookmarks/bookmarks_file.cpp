/*
 * Changes the bookmark list by reading the whole file into lines, editing them in memory and
 * writing them all back. The changing functions only supply the edit; Rewrite finds the file,
 * loads and saves it and reports a FileError. PageOf and AnchorOf take a line apart, and the edits
 * choose their lines by them. Reading alone bypasses Rewrite through ReadBookmarks. No lines are
 * kept between calls.
 */
#include "generation/core/bookmarks/bookmarks_file.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/message_sink.h"
#include "site/core/project/project.h"

namespace vlm {
namespace {

using Lines = std::vector<std::string>;

// Without a "|" the whole line is the page, as substr then runs to the end.
std::string PageOf(const std::string& line) { return line.substr(0, line.find('|')); }

// The anchor field: the text after the first "|" up to the next one; "" without "|".
std::string AnchorOf(const std::string& line) {
  const size_t bar = line.find('|');
  if (bar == std::string::npos) return {};
  // For "12|intro|x" the bars are at 2 and 8, so 8 - 2 - 1 = 5 characters give "intro". Without a
  // second bar the count is huge and substr stops at the end of the line.
  return line.substr(bar + 1, line.find('|', bar + 1) - bar - 1);
}

bool IsPair(const std::string& line, const std::string& pageId, const std::string& anchor) {
  return PageOf(line) == pageId && AnchorOf(line) == anchor;
}

Lines LoadLines(const std::string& fileName) { return SplitTextLines(LoadTextFile(fileName)); }

// Loads the lines, lets `change` edit them and writes them all back.
bool Rewrite(bool mobile, const std::string& projectFolder, const std::function<void(Lines&)>& change) {
  const std::string fileName = BookmarksFileName(mobile, projectFolder);
  if (fileName.empty()) return false;
  try {
    Lines lines = LoadLines(fileName);
    // The edit runs before anything is written, so a failed load never reaches the save.
    change(lines);
    SaveTextFile(fileName, JoinTextLines(lines));
    return true;
  } catch (const FileError& e) {
    ShowMessage(std::string("Cannot update the bookmark list: ") + e.what(), kIconError);
    return false;
  }
}

}  // namespace

std::string BookmarksFileName(bool mobile, const std::string& projectFolder) {
  std::string folder = projectFolder;
  // Project() may be null when nothing is open, so it is tested before its folder is read.
  if (folder.empty() && Project()) folder = Project()->folder;
  if (folder.empty()) return {};
  return folder + (mobile ? "bookmarks_mobile.txt" : "bookmarks.txt");
}

std::string ReadBookmarks(bool mobile, const std::string& projectFolder) {
  const std::string fileName = BookmarksFileName(mobile, projectFolder);
  // The flag is not passed on: callers get only the text, and no message is shown here.
  bool failed = false;
  return fileName.empty() ? std::string() : TryLoadTextFile(fileName, failed);
}

bool SaveBookmark(const std::string& pageId, const std::string& anchor, bool mobile, const std::string& projectFolder) {
  return Rewrite(mobile, projectFolder, [&](Lines& lines) {
    const std::string line = pageId + "|" + anchor;
    // Only the first two fields decide, so an existing "12|intro|x" keeps its place but becomes
    // "12|intro".
    auto found =
        std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return IsPair(l, pageId, anchor); });
    if (found == lines.end())
      lines.push_back(line);
    else
      *found = line;
  });
}

bool DeleteBookmark(const std::string& pageId, const std::string& anchor, bool mobile,
                    const std::string& projectFolder) {
  return Rewrite(mobile, projectFolder, [&](Lines& lines) {
    auto found =
        std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return IsPair(l, pageId, anchor); });
    // A pair that is not in the list is no error; the lines are written back as they were.
    if (found != lines.end()) lines.erase(found);
  });
}

bool DeletePageBookmarks(const std::string& pageId, bool mobile, const std::string& projectFolder) {
  return Rewrite(mobile, projectFolder, [&](Lines& lines) {
    // The page field is compared whole, so deleting page "1" leaves the lines of page "12".
    std::erase_if(lines, [&](const std::string& l) { return PageOf(l) == pageId; });
  });
}

bool ReplacePageBookmarks(const std::string& pageId, const std::vector<std::string>& anchors, bool mobile,
                          const std::string& projectFolder) {
  return Rewrite(mobile, projectFolder, [&](Lines& lines) {
    // The old lines must go first, so that the search below finds only anchors added in this call.
    // Anchors a, b, a then give two lines, and an empty list just removes the page.
    std::erase_if(lines, [&](const std::string& l) { return PageOf(l) == pageId; });
    for (const std::string& anchor : anchors)
      if (std::none_of(lines.begin(), lines.end(), [&](const std::string& l) { return IsPair(l, pageId, anchor); }))
        lines.push_back(pageId + "|" + anchor);
  });
}

int CountPageBookmarks(const std::string& pageId, bool mobile, const std::string& projectFolder) {
  const Lines lines = SplitTextLines(ReadBookmarks(mobile, projectFolder));
  return static_cast<int>(
      std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return PageOf(l) == pageId; }));
}

}  // namespace vlm
