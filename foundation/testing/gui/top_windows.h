// The program's top-level windows as guarded pointers, for tests that close
// or press what they find. Closing one window can delete another (the
// template editor deletes its element editor's window as it closes), so a
// plain snapshot of QApplication::topLevelWidgets() may hold freed windows by
// the time it is read; a guarded one reads them as null.
#pragma once

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace vlm::testing {

inline QList<QPointer<QWidget>> TopLevelWindows() {
  QList<QPointer<QWidget>> windows;
  for (QWidget* top : QApplication::topLevelWidgets()) windows.append(top);
  return windows;
}

}  // namespace vlm::testing
