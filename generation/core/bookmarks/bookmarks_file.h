// The project's index of page anchors, so the internal-link picker can offer
// "page + anchor" targets without opening every page: "bookmarks.txt" for the
// desktop pages, "bookmarks_mobile.txt" for the mobile page bodies. One line
// per anchor, "pageId|anchor" (the anchor as the document stores it,
// escaped), CRLF; a line is identified by its first two fields, compared
// exactly, and each pair occurs once, in the order it was added.
//
// projectFolder (ending with "/") defaults to the open project's folder;
// without one nothing is read or written. Every change rewrites the whole
// file through the atomic writer, also when nothing changed, so a missing
// file is then created. A failed write is reported through the message sink
// and returns false.
#pragma once
#include <string>
#include <vector>

namespace vlm {

// The file's full name; "" when no project folder is given and none is open.
std::string BookmarksFileName(bool mobile, const std::string& projectFolder = {});

// The file's text, CRLF after each line; "" when it is missing.
std::string ReadBookmarks(bool mobile, const std::string& projectFolder = {});

// Adds the pair's line, or writes the existing one again in place.
bool SaveBookmark(const std::string& pageId, const std::string& anchor, bool mobile = false,
                  const std::string& projectFolder = {});
bool DeleteBookmark(const std::string& pageId, const std::string& anchor, bool mobile = false,
                    const std::string& projectFolder = {});
// Deletes every line of the page.
bool DeletePageBookmarks(const std::string& pageId, bool mobile = false, const std::string& projectFolder = {});
// Replaces the page's lines by one line per anchor (a repeated anchor once),
// after the other pages' lines.
bool ReplacePageBookmarks(const std::string& pageId, const std::vector<std::string>& anchors, bool mobile = false,
                          const std::string& projectFolder = {});
int CountPageBookmarks(const std::string& pageId, bool mobile = false, const std::string& projectFolder = {});

}  // namespace vlm
