// The ready-made layout blocks the block pickers put into the page: a
// vertical list, a horizontal accordion, a slide bar, tabs, vertical tabs
// and a div box, each a table whose tag holds the block's parameter text,
// sized from where it goes and coloured from the page's background.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "document/core/document.h"
#include "editor/core/api/position.h"
#include "foundation/core/colours/colours.h"

namespace vlm {

namespace editor {
class IEditor;
}

// Where a block goes: the editor's width, the width of the cell the caret
// stands in (none outside a table) and the page's background colour.
struct BlockPlace {
  int editorWidth = 0;
  std::optional<int> cellWidth;
  TColor background = clNone;
};

// The block kinds by the texts their tags carry after "type=".
enum class BlockKind { List, Accordion, Scroller, Tabs, VTabs, Div };

// The parameter texts of new blocks, placeholders filled in.
std::string NewListParams(TColor background);
std::string NewAccordionParams(int width, int id, TColor background);
std::string NewScrollerParams(int width, TColor background);
std::string NewTabsParams(TColor background);
std::string NewVTabsParams(TColor background);
std::string NewDivParams(bool overflowVisible);

// Ready-made block tables; count is rows for lists and vertical tabs,
// columns (tabs, slides) for the others.
richdoc::Item MakeListBlock(int rows, const BlockPlace& place, const richdoc::SharedStyleSheet& styles);
richdoc::Item MakeAccordionBlock(int columns, int id, const BlockPlace& place, const richdoc::SharedStyleSheet& styles);
richdoc::Item MakeScrollerBlock(int slides, const BlockPlace& place, const richdoc::SharedStyleSheet& styles);
richdoc::Item MakeTabsBlock(int tabs, const BlockPlace& place, const richdoc::SharedStyleSheet& styles);
richdoc::Item MakeVTabsBlock(int tabs, const BlockPlace& place, const richdoc::SharedStyleSheet& styles);
// Sizes from the preset's "div_width", "div_height" and "sN_div_width" keys
// when presetSizes, else shared out of the place's width.
richdoc::Item MakeDivBlock(int columns, bool overflowVisible, const BlockPlace& place, bool presetSizes,
                           const std::string& presetParams, const richdoc::SharedStyleSheet& styles);

// A div preset's column count: the number after "col_count=", 1 when there
// is none.
int DivPresetColumns(std::string_view presetParams);
// A div box of the preset's columns, shared out of the place's width, that
// carries the preset's settings as its parameters.
richdoc::Item MakeDivPresetBlock(const std::string& presetParams, const BlockPlace& place,
                                 const richdoc::SharedStyleSheet& styles);

// Inserts the block at the caret in one undo step; a selection moves into
// its first cell, which ends selected. Answers where the block stands.
std::optional<editor::Position> InsertBlockTable(editor::IEditor& editor, richdoc::Item block);

}  // namespace vlm
