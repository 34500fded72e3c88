/*
 * Watches the whole application for modal windows, notes the editor's change serial as each is
 * shown, and compares it once the window has been hidden. Only a changed serial moves the focus,
 * so a dialog that left the page alone leaves the focus alone too.
 */
#include "shell/gui/page_editor/editor_focus_after_dialogs.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "editor/core/edit/editor_core.h"
#include "editor/gui/view/page_editor_view.h"

namespace vlm {

EditorFocusAfterDialogs::EditorFocusAfterDialogs(editor::EditorCore& editor, editor::PageEditorView& view)
    : QObject(&view), editor_(editor), view_(&view) {
  qApp->installEventFilter(this);
}

bool EditorFocusAfterDialogs::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::Show && type != QEvent::Hide) return false;
  auto* window = qobject_cast<QWidget*>(watched);
  if (!window || !window->isWindow() || !window->isModal()) return false;
  if (type == QEvent::Show) {
    serialAtShow_.insert(window, editor_.changes().serial());
    return false;
  }
  const auto shown = serialAtShow_.constFind(window);
  if (shown == serialAtShow_.constEnd()) return false;
  // Copied out first, since erasing the entry invalidates the iterator.
  const long before = *shown;
  serialAtShow_.erase(shown);
  // The command that opened the dialog changes the page after the dialog
  // closed; look once it has returned to the event loop.
  QTimer::singleShot(0, view_, [this, before] {
    // The view may be gone or hidden by now, or the command may have opened another modal dialog,
    // which must keep the focus.
    if (!view_ || !view_->isVisible() || QApplication::activeModalWidget()) return;
    if (editor_.changes().serial() == before) return;
    view_->window()->activateWindow();
    view_->setFocus(Qt::OtherFocusReason);
  });
  return false;
}

}  // namespace vlm
