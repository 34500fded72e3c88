/*
 * Watches one popup form at a time through a filter on the application. Watch records the form and
 * its screen rectangle, and an outside left click or the form's own Release ends the watch.
 */
#include "shell/gui/window/popup_watch.h"

#include <QApplication>
#include <QMouseEvent>

namespace vlm {

PopupWatch& PopupWatch::Instance() {
  static PopupWatch watch;
  return watch;
}

void PopupWatch::Watch(QWidget* form) {
  form_ = form;
  area_ = QRect(form->mapToGlobal(QPoint(0, 0)), form->size());
  if (!installed_ && qApp) {
    qApp->installEventFilter(this);
    installed_ = true;
  }
}

void PopupWatch::Remove() {
  if (installed_ && qApp) qApp->removeEventFilter(this);
  installed_ = false;
}

void PopupWatch::Release(const QWidget* form) {
  if (form_ != form) return;
  form_ = nullptr;
  Remove();
}

bool PopupWatch::eventFilter(QObject* watched, QEvent* event) {
  const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease;
  if (press && form_ && watched->isWidgetType()) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton && !area_.contains(mouse->globalPosition().toPoint())) {
      QWidget* form = form_;
      // Forgotten and unhooked before close(), so a Release call from the closing form finds
      // nothing left to do.
      form_ = nullptr;
      Remove();
      form->close();
    }
  }
  return QObject::eventFilter(watched, event);
}

void WatchPopupForm(QWidget* form) { PopupWatch::Instance().Watch(form); }

}  // namespace vlm
