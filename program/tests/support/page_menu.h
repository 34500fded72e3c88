// Entries of the page editor's pop-up menu as a user sees them: by caption
// (without "&"), inside a submenu where one is named.
#pragma once
#include <QString>

class QAction;
class QMenu;

namespace vlm {
class PageEditorHost;
}

namespace vlm::testing {

// The entry of the shown menu, or of its submenu, that shows Caption; none
// when it is hidden or missing.
QAction* MenuEntry(QMenu& menu, const QString& submenu, const QString& caption);
// The same in the page editor's pop-up menu as it opens at the caret.
QAction* PopupMenuEntry(PageEditorHost& host, const QString& submenu, const QString& caption);

}  // namespace vlm::testing
