/*
 * Collects the state of the caret's item, picture, selection, list and table from the editor into
 * one EditorMenuSubject. Picture and table fields are filled only when the editor reports such an
 * object and keep their defaults otherwise.
 */
#include "shell/core/page_editor/caret_subject.h"

#include "editor/core/model/doc_path.h"

namespace vlm {

EditorMenuSubject DescribeCaret(const editor::IEditor& editor) {
  EditorMenuSubject subject;
  const int code = editor.CurrentItemCode();
  // The item count is asked only when no known code matched, to tell an empty document from an
  // item of another kind.
  subject.object = code >= 0                               ? CaretObject::kText
                   : code == editor::kCodePicture          ? CaretObject::kPicture
                   : code == editor::kCodeBreak            ? CaretObject::kLine
                   : code == editor::kCodeBullet           ? CaretObject::kBullet
                   : editor.currentDocument().count() == 0 ? CaretObject::kNone
                                                           : CaretObject::kOther;
  subject.textStyle = code;
  if (auto picture = editor.CurrentPictureInfo()) {
    subject.pictureTag = picture->tag;
    subject.pictureName = picture->name;
    subject.pictureAlign = picture->align;
  }
  subject.hasSelection = editor.HasSelection();
  subject.paragraphInList = editor.IsInList();
  if (auto table = editor.CommandTable()) {
    subject.tableTag = editor.ItemTag(*table).value_or("");
    subject.currentItemIsTable = code == editor::kCodeTable;
    // More than one row or column must be covered: top 1 and bottom 2 count, a single cell with
    // equal bounds does not.
    if (auto cells = editor.SelectedCells())
      subject.cellsSpanLines = cells->bottom > cells->top || cells->right > cells->left;
    const auto edited = editor.EditedCell();
    subject.firstColumnCellOnly = edited && edited->left == 0;
    // The path and the item index are both checked before the table is read; if either fails,
    // blockWidth keeps its default.
    const richdoc::Document* doc = editor::ResolvePath(editor.document(), table->path);
    if (doc && table->item >= 0 && table->item < doc->count() && doc->item(table->item).table)
      subject.blockWidth = doc->item(table->item).table->bestWidth;
  }
  return subject;
}

}  // namespace vlm
