// The sweeps close the windows a press opened. Closing one may free another
// (the template editor frees the element editor's window as it closes): the
// one freed is skipped, never touched.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QWidget>
#include <cstring>

#include "foundation/testing/gui/gui_app.h"
#include "program/tests/sweep/control_sweep.h"

namespace vlm::testing {
namespace {

// A window that frees its partner as it closes. Its storage is poisoned and
// kept when it is freed, so a stale pointer to it fails at once instead of
// now and then, when the memory happens to be reused.
class PartneredWindow : public QWidget {
 public:
  QPointer<QWidget> partner;
  static void* operator new(std::size_t size) { return ::operator new(size); }
  static void operator delete(void* at, std::size_t size) { std::memset(at, 0xA5, size); }

 protected:
  void closeEvent(QCloseEvent* event) override {
    delete partner.data();
    QWidget::closeEvent(event);
  }
};

TEST(SweepClosing, AWindowFreedByClosingAnotherIsSkipped) {
  GuiApplication();
  DialogCloser dialogs;
  SweepWatch watch(SweepWitnesses{.dialogs = &dialogs});
  SweepState before;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->isVisible()) before.windows.insert(top);
  // Each frees the other: whichever the sweep meets first, the second is gone.
  auto* first = new PartneredWindow;
  auto* second = new PartneredWindow;
  first->partner = second;
  second->partner = first;
  const QPointer<QWidget> firstHeld = first, secondHeld = second;
  first->show();
  second->show();

  watch.CloseWindowsSince(before);

  EXPECT_NE(firstHeld.isNull(), secondHeld.isNull()) << "one closed, the other freed by it";
  delete firstHeld.data();
  delete secondHeld.data();
}

}  // namespace
}  // namespace vlm::testing
