// Content that reaches the page from outside the editor: text from other
// programs and files, stored fragments, and dropped web addresses.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "document/core/document.h"
#include "editor/core/api/editor.h"

namespace vlm::editor {

// Inserts outside text at the caret as one undo step named UndoName: control
// characters other than tab and line ends are dropped, "\r\n" and a lone "\r"
// end a line like "\n", each line after the first opens a paragraph in the
// current paragraph style; the text takes the typing style. False when
// nothing is left to insert.
bool InsertOutsideText(IEditor& editor, std::string_view utf8, const std::string& undoName);

// A stored fragment (our document form, its styles inside); none when the
// bytes do not load or hold no item. SourceName names them in messages.
std::optional<richdoc::Document> LoadFragment(std::string_view bytes, const std::string& sourceName);

// A web address dropped with the text to show (the address itself when
// empty). The host's link reader sees it first and may change the text, the
// style and the tag or take the drop over; the text is then inserted in
// that style with that tag as one undo step "drop". Without a reader the
// address goes in as plain text. False when the editor took nothing.
bool InsertDroppedLink(IEditor& editor, const std::string& target, const std::string& text, LinkOrigin origin);

}  // namespace vlm::editor
