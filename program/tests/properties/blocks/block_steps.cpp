/*
 * Shared steps of the layout block tests: a menu entry is looked up only when the returned
 * function runs, the document is saved to text so that two states can be compared, and the caret
 * enters a cell before typing.
 */
#include "program/tests/properties/blocks/block_steps.h"

#include <QAction>

#include "document/core/vdoc.h"
#include "program/tests/support/page_menu.h"
#include "shell/gui/page_editor/page_editor_host.h"

namespace vlm::testing {

std::function<void()> FromPageMenu(PageEditorHost& host, const QString& caption) {
  // The host is held by reference and must outlive the returned function; the caption is copied.
  return [&host, caption] {
    if (QAction* entry = PopupMenuEntry(host, "", caption)) return entry->trigger();
    ADD_FAILURE() << "no entry " << caption.toStdString() << " in the page's menu";
  };
}

std::string PageDocumentText(const editor::EditorCore& core) { return richdoc::SaveVdoc(core.document()); }

void TypeIntoCell(editor::EditorCore& core, const editor::Position& block, int row, int col, const std::string& text) {
  // A failed ASSERT leaves only this helper, so nothing is typed but the calling test runs on.
  ASSERT_TRUE(core.SetCaret({{{block.item, row, col}}, 0, 0})) << "cell " << row << ", " << col;
  core.InsertText(text);
}

}  // namespace vlm::testing
