// The properties commands of layout blocks: the block at the caret goes to
// its dialog, and OK writes the dialog's look onto the table and its
// parameter text into the tag as one undo step; Cancel changes nothing.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "document/core/document.h"
#include "properties/core/blocks/div_block_params.h"
#include "properties/core/blocks/scroller_block_params.h"
#include "properties/core/blocks/tab_block_params.h"

namespace vlm {

namespace editor {
class IEditor;
}

// Shows the dialog on the box's table and stored tag; nothing on Cancel.
using DivParamsAsker =
    std::function<std::optional<props::DivBlockParams>(const richdoc::Table& table, const std::string& tag)>;

// The div box whose table holds the caret (or stands at it). False when
// there is none or the dialog was cancelled.
bool EditDivProperties(editor::IEditor& editor, const DivParamsAsker& ask);

// What the tabs dialog answers: the parameters, the block's width and the
// page area's height as typed.
struct TabsChoice {
  props::TabBlockParams params;
  std::string width, pageHeight;
};
using TabsAsker = std::function<std::optional<TabsChoice>(const richdoc::Table& table, const std::string& tag)>;

// Horizontal or vertical tabs at the caret.
bool EditTabsProperties(editor::IEditor& editor, const TabsAsker& ask);

// Shows the list dialog on the list's table and its parameter text (the tag
// without its leading "%" and closing "&"); answers the new text.
using ListAsker = std::function<std::optional<std::string>(const richdoc::Table& table, const std::string& params)>;

// The vertical list at the caret; a caret in a table inside the list's cell
// edits the list.
bool EditListProperties(editor::IEditor& editor, const ListAsker& ask);

// Shows the slide bar dialog on the block's table and stored tag.
using ScrollerAsker =
    std::function<std::optional<props::ScrollerBlockParams>(const richdoc::Table& table, const std::string& tag)>;

// The slide bar at the caret.
bool EditScrollerProperties(editor::IEditor& editor, const ScrollerAsker& ask);

// The horizontal accordion at the caret; the asker gets the parameter text
// as the list's does and answers the new text.
bool EditAccordionProperties(editor::IEditor& editor, const ListAsker& ask);

}  // namespace vlm
