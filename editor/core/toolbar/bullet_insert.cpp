/*
 * Inserts a bullet at the caret or, for a text selection, at the start of each paragraph it
 * touches. The paragraph starts are all collected before the first insertion, because inserting
 * shifts the items behind it.
 */
#include "editor/core/toolbar/bullet_insert.h"

#include <algorithm>
#include <vector>

namespace vlm::editor {
namespace {

richdoc::Item Bullet(int imageIndex) {
  richdoc::Item bullet(richdoc::ItemKind::Bullet);
  bullet.imageList = kBulletImageList;
  bullet.imageIndex = imageIndex;
  return bullet;
}

}  // namespace

bool InsertBulletFromMenu(IEditor& editor, int imageIndex) {
  if (editor.readOnly()) return false;
  // A selection of table cells is treated like a bare caret and gets a single bullet.
  if (!editor.HasSelection() || editor.selection().cells) return editor.InsertItem(Bullet(imageIndex));
  const Selection selection = editor.selection();
  const DocPath path = selection.caret.path;
  // The caret may stand before the anchor, so the two are put in order first.
  const int from = std::min(selection.anchor.item, selection.caret.item);
  const int to = std::max(selection.anchor.item, selection.caret.item);
  const richdoc::Document& doc = editor.currentDocument();
  std::vector<int> starts;
  // The selection may begin in the middle of a paragraph; this goes back to its first item.
  int start = from;
  while (start > 0 && doc.item(start).continuesPara) --start;
  for (int i = start; i <= to; ++i)
    if (i == start || !doc.item(i).continuesPara) starts.push_back(i);
  UndoGroupGuard group(editor, "bullets");
  bool inserted = false;
  // From the last paragraph up, so the earlier places stay where they are.
  for (auto it = starts.rbegin(); it != starts.rend(); ++it)
    if (editor.SetCaret(Position{path, *it, 0})) inserted = editor.InsertItem(Bullet(imageIndex)) || inserted;
  return inserted;
}

}  // namespace vlm::editor
