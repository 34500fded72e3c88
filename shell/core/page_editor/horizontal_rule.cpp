/*
 * Builds a Break item with the given line width and the editor's current paragraph style, then
 * inserts it.
 */
#include "shell/core/page_editor/horizontal_rule.h"

#include "editor/core/api/editor.h"

namespace vlm {

bool InsertHorizontalRule(editor::IEditor& editor, int width) {
  richdoc::Item rule(richdoc::ItemKind::Break);
  rule.lineWidth = width;
  rule.paraStyle = editor.CurrentParaStyle();
  return editor.InsertItem(std::move(rule));
}

}  // namespace vlm
