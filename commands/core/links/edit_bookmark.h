// The bookmark command of the page editors: creates, renames or deletes the
// anchor at the caret and keeps the project's bookmark list, which the link
// dialogs offer as targets, in step at once.
#pragma once
#include <functional>
#include <string>

#include "editor/core/api/editor.h"

namespace vlm {

enum class BookmarkAnswer { kCancel, kOk, kDelete };

// Asks for the name: Existing tells a bookmark at the caret from a new one;
// Name comes in as shown (UTF-8) and goes out as the user left it.
using AskBookmarkName = std::function<BookmarkAnswer(bool existing, std::string& name)>;

struct BookmarkPlace {
  std::string pageId;         // the page's W_ID
  int charset = 0;            // the page text's charset, as the page table stores it
  bool mobile = false;        // the mobile page's list
  std::string projectFolder;  // "" is the open project's
};

// True when the page or the list changed. A name left empty adds nothing.
bool EditBookmark(editor::IEditor& editor, const BookmarkPlace& place, const AskBookmarkName& ask);

}  // namespace vlm
