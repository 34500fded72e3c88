// Putting a ready-made layout block at the main page editor's caret: where
// it goes (the editor's width, the cell the caret stands in, the page's
// background), the files it needs, and its properties opened afterwards.
#pragma once
#include <optional>
#include <string>

#include "commands/core/blocks/block_inserts.h"

namespace vlm {

class PageEditorHost;

BlockPlace PlaceAtCaret(PageEditorHost& host);

// The kind's text after "type=" ("div", "ul", "hul", "scr", "tab", "vtab").
std::string BlockKindText(BlockKind kind);

// Count: rows of a list or vertical tabs, else columns. Shift takes a div
// box's sizes from its preset. Answers where the block stands, nothing when
// it was not inserted.
std::optional<editor::Position> InsertBlockAtCaret(PageEditorHost& host, BlockKind kind, int count, bool shift,
                                                   const std::string& presetParams = {});

}  // namespace vlm
