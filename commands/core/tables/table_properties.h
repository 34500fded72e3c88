// Table Properties: what the dialog shows and answers for one table, read
// from the table's own properties and its parameter tag, and written back
// into both: borders, cell borders, padding, spacing and width on the table;
// the CSS, the framed box, the scroll container, the roll-over, the tag
// attributes, header cells and row styles in the tag.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "document/core/document.h"
#include "editor/core/api/position.h"

namespace vlm {

namespace editor {
class IEditor;
}

struct TablePropertiesForm {
  // The table's own properties.
  std::string backgroundColour;  // hexadecimal or "none"
  std::string borderWidth = "0", borderStyle = "solid", borderColour;
  int cellBorderWidth = 0;
  int cellBorderStyle = 2;  // raised, lowered, solid, dashed, dotted
  std::string cellBorderColour;
  int padding = 0, spacing = 0;
  std::string width, height;  // "100%", "640px" or "640"; "" automatic

  // The parameter tag.
  std::string borderCss, backgroundCss, radiusCss;
  std::string backgroundImage, backgroundRepeat, backgroundPosition;
  bool scrollable = false;
  std::string scrollHeight = "150px", scrollWidth = "100%";
  int boxPosition = 0;    // 0 none, 1-3 the built-in kinds, further the presets
  std::string boxName;    // the entry's text
  std::string caption;    // as the user reads it
  int captionAlign = 0;   // left, right, center
  int boxEffect = 0;      // none, drop-down closed, drop-down open
  std::string tagParams;  // the tag attributes panel's parameters
  std::string tableTag;   // its raw attributes ("type=div" …)
  bool rollover = false;
  int rolloverType = 0;  // ROW, CELL, Column, Cross
  std::string rolloverColour = "000000";
  bool rolloverSkipFirstRow = false, rolloverSkipFirstColumn = false;
  bool addCss = false, firstRowHeader = false, firstColumnHeader = false;
  bool collapseBorders = false;
  bool useCssLayout = false;
  std::string rowStyles;  // the row style blocks from "csscode=[" on
  bool settingsShown = true;
};

// Box Name gives the preset list position of a stored "bordername" (0 when
// it is no longer offered).
TablePropertiesForm ReadTablePropertiesForm(const std::string& params, const richdoc::Table& table,
                                            const std::function<int(const std::string& boxName)>& boxPositionOf);

// The parameter text in the order the table's readers expect, without the
// leading "%" and trailing "&" of the tag.
std::string TableParamsOf(const TablePropertiesForm& form);
// Borders, cell borders, padding, spacing, colour and width onto the table.
void ApplyTablePropertiesForm(const TablePropertiesForm& form, richdoc::Table& table);

// The table item at a position (none for another item).
const richdoc::Table* TableAtPosition(const editor::IEditor& editor, const editor::Position& at);

// A table layout preset's own part: "&xcolor=" … "&xcellspacing=" with the
// table's colours, border styles, widths, padding and spacing as numbers.
std::string TableLayoutKeys(const richdoc::Table& table);
// Those keys (each 0 when missing or no number) onto the table.
void ApplyTableLayoutKeys(const std::string& keys, richdoc::Table& table);

// The dialog on a copy of the table and its tag; nothing when cancelled.
using TablePropertiesAsker =
    std::function<std::optional<TablePropertiesForm>(const richdoc::Table& copy, const std::string& tag)>;

// The table at the caret gets the answer, table and tag one undo step.
// False without a table or when cancelled.
bool EditTableProperties(editor::IEditor& editor, const TablePropertiesAsker& ask);

}  // namespace vlm
