#include "commands/gui/blocks/block_place.h"

#include "commands/gui/objects/font_image_commands.h"
#include "editor/core/edit/editor_core.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/copy_if_changed.h"
#include "shell/core/page_editor/editor_command_port.h"
#include "editor/gui/view/page_editor_view.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

// The width of the innermost cell holding the caret; a cell of no set
// pixel width counts as its table's width share.
std::optional<int> CaretCellWidth(const editor::IEditor& editor, int editorWidth) {
  const editor::DocPath& path = editor.selection().caret.path;
  if (path.empty()) return std::nullopt;
  const richdoc::Document* doc = &editor.document();
  int width = editorWidth;
  for (const editor::CellStep& step : path) {
    const richdoc::Table& table = *doc->item(step.item).table;
    const int tableWidth = table.bestWidth > 0   ? table.bestWidth
                           : table.bestWidth < 0 ? width * -table.bestWidth / 100
                                                 : width;
    const richdoc::Cell& cell = table.cell(step.row, step.col);
    width = cell.bestWidth > 0   ? cell.bestWidth
            : cell.bestWidth < 0 ? tableWidth * -cell.bestWidth / 100
                                 : tableWidth / std::max(table.colCount(), 1);
    doc = cell.document.get();
  }
  return width;
}

// The look of a new accordion's title pictures: white text on a blue
// ground, to be edited by a double click.
constexpr const char* kAccordionTitleImage =
    "xfi_temp.gif|DBL-CLICK TO EDIT|arial||14|16777215|12615680|FALSE|FALSE|0|FALSE|FALSE|40|0|60|6|186|1|198|29|";

// Every title column of a new accordion gets a title picture below its
// "tab(n)", drawn with the title look; the project's own font picture
// settings stay as they were.
void AddAccordionTitleImages(editor::EditorCore& editor, const editor::Position& table) {
  TWebIni* settings = WebIni();
  if (!settings) return;
  const std::string kept = settings->NETFONTIMAGE;
  settings->NETFONTIMAGE = kAccordionTitleImage;
  const int columns = editor.document().item(table.item).table->colCount();
  for (int c = columns - 1; c >= 0; --c) {
    if (c % 2 == 1) continue;
    editor::Position cell{table.path, 0, 0};
    cell.path.push_back({table.item, 1, c});
    if (editor.SetCaret(cell)) InsertFontImage(editor, /*autoApply=*/true);
  }
  settings->NETFONTIMAGE = kept;
  editor.SetCaret(table);
}

}  // namespace

BlockPlace PlaceAtCaret(editor::EditorCore& editor, editor::PageEditorView& view) {
  BlockPlace place;
  place.editorWidth = view.clientWidth();
  place.cellWidth = CaretCellWidth(editor, place.editorWidth);
  place.background = view.BackgroundColour();
  return place;
}

std::string BlockKindText(BlockKind kind) {
  switch (kind) {
    case BlockKind::List: return "ul";
    case BlockKind::Accordion: return "hul";
    case BlockKind::Scroller: return "scr";
    case BlockKind::Tabs: return "tab";
    case BlockKind::VTabs: return "vtab";
    case BlockKind::Div: return "div";
  }
  return "div";
}

std::optional<editor::Position> InsertBlockAtCaret(editor::EditorCore& editor, editor::PageEditorView& view,
                                                   BlockKind kind, int count, bool shift,
                                                   const std::string& presetParams) {
  const richdoc::Document before = editor.document().Clone();
  const BlockPlace place = PlaceAtCaret(editor, view);
  const richdoc::SharedStyleSheet& styles = editor.document().styles();
  richdoc::Item block;
  switch (kind) {
    case BlockKind::List: block = MakeListBlock(count, place, styles); break;
    case BlockKind::Accordion: {
      int id = 1;
      if (TWebIni* ini = WebIni()) id = ini->CSSTAB_ID++;
      block = MakeAccordionBlock(count, id, place, styles);
      break;
    }
    case BlockKind::Scroller:
      block = MakeScrollerBlock(count, place, styles);
      // The new slide bar's arrows are drawn from this picture.
      if (TWebIni* ini = WebIni())
        CopyFileIfChanged(ProgramFolder() + "presets/media/nav.gif", ini->ProjectFolder() + "web/extimages/nav.gif");
      break;
    case BlockKind::Tabs: block = MakeTabsBlock(count, place, styles); break;
    case BlockKind::VTabs: block = MakeVTabsBlock(count, place, styles); break;
    case BlockKind::Div: block = MakeDivBlock(count, true, place, shift, presetParams, styles); break;
  }
  const std::optional<editor::Position> table = InsertBlockTable(editor, std::move(block));
  if (!table) return std::nullopt;
  if (kind == BlockKind::Accordion) AddAccordionTitleImages(editor, *table);
  view.CaretMoved();
  // Vertical tabs share the tabs' properties, which tell the two apart by the
  // tag.
  const bool confirmed =
      editorCommandPort().EditBlockProperties(editor, kind == BlockKind::VTabs ? "tab" : BlockKindText(kind));
  if (!confirmed) {
    UndoBackTo(editor, before);  // Cancel inserts nothing
    view.CaretMoved();
    return std::nullopt;
  }
  view.CaretMoved();
  return table;
}

void UndoBackTo(editor::EditorCore& editor, const richdoc::Document& before) {
  // An insert is a step or two (the block, then its pictures).
  for (int step = 0; step < 4 && !(editor.document() == before) && editor.CanUndo(); ++step) editor.Undo();
}

std::optional<editor::Position> InsertBlockAtCaret(PageEditorHost& host, BlockKind kind, int count, bool shift,
                                                   const std::string& presetParams) {
  return InsertBlockAtCaret(host.Editor(), host.View(), kind, count, shift, presetParams);
}

}  // namespace vlm
