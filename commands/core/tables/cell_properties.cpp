/*
 * Puts the answers of a cell dialog into the page. EditCellProperties settles on the selected
 * cells, or else the edited one, shows the top left cell to the asker, and only after an answer
 * opens a single ModifyTable call. Inside it ApplyCellProperties overwrites the settings of each
 * cell in the range that is not covered, so the cells change together. Leaving before that call
 * returns false with the page untouched.
 */
#include "commands/core/tables/cell_properties.h"

#include "editor/core/api/editor.h"
#include "foundation/core/colours/colours.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/text/search/text_replace.h"

namespace vlm {
namespace {

// Descends one nested table per path step and gives null when a step or the final item is out of
// range or holds no table. Rows and columns are not checked, so the path's cells must exist.
const richdoc::Table* CellPropertiesTableAt(const richdoc::Document& page, const editor::Position& at) {
  const richdoc::Document* doc = &page;
  for (const editor::CellStep& step : at.path) {
    if (step.item >= doc->count() || !doc->item(step.item).table) return nullptr;
    doc = doc->item(step.item).table->cell(step.row, step.col).document.get();
  }
  return at.item < doc->count() ? doc->item(at.item).table.get() : nullptr;
}

}  // namespace

void ApplyCellProperties(richdoc::CellProperties& cell, const CellPropertiesChoice& choice) {
  cell.cellCss = choice.css;
  cell.color = choice.colour.empty() || choice.colour == "none" ? richdoc::kNoColour : HtmlToColor(choice.colour);
  // Unlike the colour, an alignment outside 0 to 3, such as -1 for none chosen, keeps what the
  // cell had.
  if (choice.vAlign >= 0 && choice.vAlign <= 3) cell.vAlign = static_cast<richdoc::CellVAlign>(choice.vAlign);
  // The picture is a file of the site's extimages folder, named without its folder.
  const std::string picture = ReplaceAll(ReplaceAll(choice.image, "extimages/", ""), "../", "");
  // "extimages/a.png" has become "a.png" here; a bare "extimages/" is empty and clears the
  // picture.
  if (!picture.empty()) {
    cell.backgroundStyle = richdoc::kBackgroundTiled;
    cell.backgroundImageFileName = picture;
    cell.backgroundRepeat = choice.repeat;
    cell.backgroundPosition = choice.position;
  } else {
    cell.backgroundStyle = richdoc::kBackgroundNone;
    cell.backgroundImageFileName.clear();
  }
  cell.bestWidth = choice.bestWidth.value_or(0);
  cell.bestHeight = choice.bestHeight.value_or(0);
}

bool EditCellProperties(editor::IEditor& editor, const CellPropertiesAsker& ask) {
  const std::optional<editor::Position> table = editor.CommandTable();
  if (!table) return false;
  std::optional<editor::CellRange> cells = editor.SelectedCells();
  if (!cells) cells = editor.EditedCell();
  if (!cells) {
    ShowMessage("There is no cell selected!", kIconInformation);
    return false;
  }
  const editor::Position at = cells->table;
  const richdoc::Table* shown = CellPropertiesTableAt(editor.document(), at);
  if (!shown) return false;
  // A copy, so the dialog holds no reference into the page while it is open.
  const richdoc::CellProperties first = shown->cell(cells->top, cells->left);
  const std::optional<CellPropertiesChoice> choice =
      ask(first, cells->bottom > cells->top || cells->right > cells->left);
  if (!choice) return false;
  return editor.ModifyTable(at, [&](richdoc::Table& t) {
    for (int row = cells->top; row <= cells->bottom; ++row)
      for (int col = cells->left; col <= cells->right; ++col)
        if (!t.cell(row, col).covered) ApplyCellProperties(t.cell(row, col), *choice);
    // The tooltip was edited for the cell the dialog showed.
    if (choice->hint) t.cell(cells->top, cells->left).hint = *choice->hint;
  });
}

}  // namespace vlm
