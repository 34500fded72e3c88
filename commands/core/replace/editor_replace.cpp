/*
 * Replaces text in the open page, either in its visible text or in the parameters stored as item
 * tags. Visible hits are found one at a time from the caret, so where the caret is left after each
 * replacement decides where the search goes on. ReplaceHit also restores the link a hit belonged
 * to. Each of the two entry points gathers its changes in one undo group.
 */
#include "commands/core/replace/editor_replace.h"

#include <vector>

#include "editor/core/find/item_walk.h"
#include "editor/core/find/text_find.h"
#include "editor/core/text/code_points.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/text/search/search_options.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"

namespace vlm {
namespace {

constexpr int kLinkStyleBit = 4;          // a text style of a link: group × 8 + 4 … 7
constexpr int kMaxReplacements = 100000;  // a guard, never reached by a page

// Gives the earlier end whichever way the selection was made. Paths are not compared, so both ends
// are taken to lie in the same document.
editor::Position SelectionStart(const editor::IEditor& editor) {
  const editor::Selection& selection = editor.selection();
  const editor::Position& a = selection.anchor;
  const editor::Position& c = selection.caret;
  if (a.item != c.item) return a.item < c.item ? a : c;
  return a.offset <= c.offset ? a : c;
}

// The item holding the first character after a place: a place at the end
// of a text run stands before the next item.
editor::Position FirstCharacterAt(const richdoc::Document& doc, editor::Position at) {
  const richdoc::Item* item = editor::ItemAt(doc, at);
  // Offsets count code points: in a run "abc", offset 3 lies past the last character and becomes
  // offset 0 of the next item.
  if (item != nullptr && item->kind == richdoc::ItemKind::Text && at.offset >= editor::CodePointCount(item->text)) {
    ++at.item;
    at.offset = 0;
  }
  return at;
}

// Replaces the selected hit by the text; a hit inside a link stays that link.
void ReplaceHit(editor::IEditor& editor, const std::string& replacement) {
  editor.NormalizeSelection();
  const editor::Position start = SelectionStart(editor);
  const editor::Position first = FirstCharacterAt(editor.document(), start);
  const int style = editor::TextStyleAt(editor.document(), first);
  std::optional<std::string> tag;
  // Style 12 leaves 4 and is a link style, while 11 leaves 3 and is not. The tag must be read
  // before the replacement removes the hit.
  if (style >= 0 && (style % 8) >= kLinkStyleBit) tag = editor.ItemTag(first);
  editor.ReplaceSelection(replacement);
  const editor::Position end = editor.selection().caret;
  const int length = editor::CodePointCount(replacement);
  // An offset smaller than the length means the new text does not lie wholly in the caret's item,
  // so it cannot be selected as below.
  if (!tag || tag->empty() || length == 0 || end.offset < length) return;
  // With the caret at offset 9 and a replacement of 4 characters, this selects 5 to 9.
  editor.SetSelection({end.path, end.item, end.offset - length}, end);
  editor.RestyleText([style](int) { return style; });
  editor.LinkSelectedText(*tag);
  editor.SetCaret(end);
}

}  // namespace

int ReplaceTextInEditor(editor::IEditor& editor, const std::string& search, const std::string& replacement,
                        const EditorReplaceRules& rules) {
  if (search.empty()) return 0;
  editor::UndoGroupGuard undo(editor, "Replace");
  int count = 0;
  editor.SelectAll();
  // A page whose whole text is the search text is replaced in one go and counts as one hit.
  if (editor.SelectedText() == search) {
    editor.ReplaceSelection(replacement);
    return 1;
  }
  const auto& positions = editor::ItemPositions(editor.document());
  if (rules.projectUtf8) {
    if (!positions.empty()) editor.SetCaret(positions.front());
    while (count < kMaxReplacements && editor::Find(editor, search, kSearchDown | kSearchMultiItem)) {
      ReplaceHit(editor, replacement);
      ++count;
    }
    return count;
  }
  // Backward from the end; after each hit the search goes on before it.
  editor.SelectAll();
  editor.NormalizeSelection();
  editor.SetCaret(editor.selection().caret);
  while (count < kMaxReplacements && editor::Find(editor, search, kSearchWholeWord | kSearchMultiItem)) {
    editor.NormalizeSelection();
    // The start is noted before the replacement moves the selection. Putting the caret back there
    // keeps the backward search from meeting the new text again.
    const editor::Position start = SelectionStart(editor);
    ReplaceHit(editor, replacement);
    editor.SetCaret(start);
    ++count;
  }
  return count;
}

int ReplaceInObjectTags(editor::IEditor& editor, const std::string& search, const std::string& replacement) {
  // Tags hold escaped text, so both strings are escaped the same way before they are compared or
  // inserted.
  const std::string escapedSearch = EscapeNonWordChars(search, "%");
  if (escapedSearch.empty()) return 0;
  const std::string escapedReplacement = EscapeNonWordChars(replacement, "%");
  // Positions are collected first, so that no tag is changed while the document is being walked.
  std::vector<editor::Position> tagged;
  editor::WalkItems(
      editor.document(), [&](const editor::Position& at, const richdoc::Document&, const richdoc::Item& item) {
        if (item.kind != richdoc::ItemKind::Table && !item.tag.empty() && ContainsNoCase(item.tag, escapedSearch))
          tagged.push_back(at);
      });
  editor::UndoGroupGuard undo(editor, "Replace");
  int count = 0;
  for (const editor::Position& at : tagged) {
    const std::optional<std::string> tag = editor.ItemTag(at);
    if (!tag) continue;
    // An object counts once, however many hits its tag holds, and only when the editor accepts the
    // new tag.
    if (editor.SetItemTag(at, ReplaceAllNoCase(*tag, escapedSearch, escapedReplacement))) ++count;
  }
  return count;
}

}  // namespace vlm
