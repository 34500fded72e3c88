// The style editors on the screen the test runs on (ctest runs it at
// 1280×720 and at 1366×768), with the desktop's font as it is and a quarter
// larger: Font Styles and Paragraph Styles opened from the ribbon, a style
// opened by its edit link, and every control of the dialog lies inside it,
// whole, or in a part that scrolls to it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"
#include "properties/core/preview_frame/preview_commands.h"
#include "properties/gui/preview_frame/preview_dialog_frame.h"
#include "shell/gui/tests/staged_program.h"
#include "shell/gui/tests/sweep/control_sweep.h"
#include "shell/gui/window/main_window.h"
#include "shell/program/run_vellomar.h"
#include "site/core/tree/web_tree.h"

namespace vlm {
namespace {

bool IsControl(const QWidget* widget) {
  const auto* label = qobject_cast<const QLabel*>(widget);
  return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QComboBox*>(widget) ||
         qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
         (label && !label->text().isEmpty());
}

QString FitText(const QWidget* widget) {
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
  if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
  if (const auto* list = qobject_cast<const QComboBox*>(widget)) return list->currentText();
  if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->text();
  return {};
}

// Each control the window shows that reaches past one of the widgets around
// it, in a direction no scroll bar on the way reaches: "title: name (class
// 'text') at x,y w×h reaches past around, w×h".
QStringList ControlsCut(QWidget& window) {
  QStringList cut;
  for (QWidget* control : window.findChildren<QWidget*>()) {
    if (!control->isVisibleTo(&window) || !IsControl(control)) continue;
    if (control->parentWidget() && IsControl(control->parentWidget())) continue;  // a combo box's own edit
    bool acrossScrolls = false, downScrolls = false;
    for (QWidget* up = control->parentWidget(); up; up = up->parentWidget()) {
      // A scroll area's view reaches what lies past it in the directions it scrolls.
      if (auto* area = qobject_cast<QAbstractScrollArea*>(up->parentWidget()); area && area->viewport() == up) {
        acrossScrolls = acrossScrolls || area->horizontalScrollBar()->isVisible();
        downScrolls = downScrolls || area->verticalScrollBar()->isVisible();
      }
      const QRect at(control->mapTo(up, QPoint(0, 0)), control->size());
      const bool pastSide = at.left() < 0 || at.right() >= up->width();
      const bool pastEnd = at.top() < 0 || at.bottom() >= up->height();
      if ((pastSide && !acrossScrolls) || (pastEnd && !downScrolls)) {
        cut << QString("%1: %2 (%3 '%4') at %5,%6 %7x%8 reaches past %9, %10x%11")
                   .arg(window.windowTitle(), control->objectName(), control->metaObject()->className(), FitText(control))
                   .arg(at.x())
                   .arg(at.y())
                   .arg(at.width())
                   .arg(at.height())
                   .arg(up->objectName().isEmpty() ? up->metaObject()->className() : up->objectName())
                   .arg(up->width())
                   .arg(up->height());
        break;
      }
      if (up == &window) break;
    }
  }
  return cut;
}

// Opens each style editor on the sample with the desktop font scaled by
// FontScale, edits one of its styles, and answers what does not fit.
QStringList StyleEditorFaults(double fontScale) {
  testing::GuiApplication();
  const QFont desktopFont = QApplication::font();
  QFont font = desktopFont;
  font.setPointSizeF(font.pointSizeF() * fontScale);
  QApplication::setFont(font);
  testing::StagedProgram program(testing::SampleSettings());
  QStringList faults;
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    window.showMaximized();
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    for (const auto& [action, editLink] : {std::pair{"act_fontstyles", "?id=0"}, std::pair{"act_parastyles", "?id=6"}}) {
      testing::ModalResponder responder;
      responder.Then([&](QWidget* shown) {
        auto* dialog = qobject_cast<props::PreviewDialogFrame*>(shown);
        ASSERT_NE(dialog, nullptr) << action;
        EXPECT_FALSE(dialog->BeforeBrowse(props::PreviewCommandLink(editLink)));
        EXPECT_TRUE(dialog->Editing()) << action;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QApplication::processEvents();
        faults << testing::WindowFitFaults(*dialog) << ControlsCut(*dialog);
        testing::ClickButton(dialog, "btn_Cancel");
      });
      window.findChild<QAction*>(action)->trigger();
      EXPECT_TRUE(responder.Done()) << action;
    }
    window.close();
  };
  EXPECT_EQ(RunVellomar(options), 0);
  QApplication::setFont(desktopFont);
  faults.removeDuplicates();
  return faults;
}

TEST(StyleEditorsFit, WithTheDesktopFont) {
  const QStringList faults = StyleEditorFaults(1.0);
  EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
}

TEST(StyleEditorsFit, WithTheDesktopFontAQuarterLarger) {
  const QStringList faults = StyleEditorFaults(1.25);
  EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
}

}  // namespace
}  // namespace vlm
