/*
 * Carries out one bookmark edit at the caret. The current anchor is decoded for display, the
 * callback asks for the name, and the answer is turned back into the stored form before the editor
 * and the bookmark list are changed. Comparisons and list calls use the stored form; the decoded
 * one is for the callback alone.
 */
#include "commands/core/links/edit_bookmark.h"

#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/web/webtext_url.h"
#include "generation/core/bookmarks/bookmarks_file.h"
#include "site/core/pages/page_charset.h"

namespace vlm {
namespace {

// The name as anchors are stored: the page's 8-bit text, "%"-escaped.
std::string StoredBookmarkName(const std::string& name, int charset) {
  // Encoding comes before escaping, so the escapes stand for bytes of the page's charset;
  // EditBookmark undoes the two in reverse.
  return EscapeNonWordChars(EncodePageText(name, charset), "%");
}

}  // namespace

bool EditBookmark(editor::IEditor& editor, const BookmarkPlace& place, const AskBookmarkName& ask) {
  const std::optional<std::string> current = editor.CurrentCheckpoint();
  std::string name = current ? DecodePageText(UrlDecode(*current), place.charset) : std::string();
  const BookmarkAnswer answer = ask(current.has_value(), name);
  if (answer == BookmarkAnswer::kCancel) return false;
  const std::string stored = StoredBookmarkName(name, place.charset);
  if (answer == BookmarkAnswer::kDelete) {
    DeleteBookmark(place.pageId, stored, place.mobile, place.projectFolder);
    if (current) editor.SetCurrentCheckpoint(std::nullopt);
    return true;
  }
  // An empty name is turned away before the editor or the list is touched.
  if (stored.empty()) return false;
  // A renamed bookmark leaves no line of its old name behind.
  if (current && !current->empty() && *current != stored)
    DeleteBookmark(place.pageId, *current, place.mobile, place.projectFolder);
  DeleteBookmark(place.pageId, stored, place.mobile, place.projectFolder);
  editor.SetCurrentCheckpoint(stored);
  SaveBookmark(place.pageId, stored, place.mobile, place.projectFolder);
  return true;
}

}  // namespace vlm
