// Putting a ready-made layout block at an editor's caret (the page editor or
// a mini editor): where
// it goes (the editor's width, the cell the caret stands in, the page's
// background), the files it needs, and its properties opened afterwards;
// Cancel there takes the block out again.
#pragma once
#include <optional>
#include <string>

#include "commands/core/blocks/block_inserts.h"

namespace vlm {

class PageEditorHost;
namespace editor {
class EditorCore;
class PageEditorView;
}  // namespace editor
namespace richdoc {
class Document;
}  // namespace richdoc

BlockPlace PlaceAtCaret(editor::EditorCore& editor, editor::PageEditorView& view);

// The kind's text after "type=" ("div", "ul", "hul", "scr", "tab", "vtab").
std::string BlockKindText(BlockKind kind);

// Count: rows of a list or vertical tabs, else columns. Shift takes a div
// box's sizes from its preset. Answers where the block stands, nothing when
// it was not inserted or its properties were cancelled.
std::optional<editor::Position> InsertBlockAtCaret(editor::EditorCore& editor, editor::PageEditorView& view,
                                                   BlockKind kind, int count, bool shift,
                                                   const std::string& presetParams = {});
// Undoes the editor's steps back to the page as it was `before` an insert
// whose dialog the user cancelled.
void UndoBackTo(editor::EditorCore& editor, const richdoc::Document& before);

// The same at the main page editor's caret.
std::optional<editor::Position> InsertBlockAtCaret(PageEditorHost& host, BlockKind kind, int count, bool shift,
                                                   const std::string& presetParams = {});

}  // namespace vlm
