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
#include "program/tests/support/staged_program.h"
#include "program/tests/sweep/control_sweep.h"
#include "program/tests/sweep/controls_fit.h"
#include "program/tests/sweep/sample_on_screen.h"
#include "shell/gui/window/main_window.h"
#include "program/gui/run_vellomar.h"
#include "site/core/tree/web_tree.h"

namespace vlm {
namespace {

// Opens each style editor on the sample with the desktop font scaled by
// FontScale, edits one of its styles, and answers what does not fit.
QStringList StyleEditorFaults(double fontScale) {
  return testing::FaultsOnTheSample(fontScale, [](MainWindow& window, testing::StagedProgram&, QStringList& faults) {
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    for (const auto& [action, editLink] :
         {std::pair{"act_fontstyles", "?id=0"}, std::pair{"act_parastyles", "?id=6"}}) {
      testing::ModalResponder responder;
      responder.Then([&](QWidget* shown) {
        auto* dialog = qobject_cast<props::PreviewDialogFrame*>(shown);
        ASSERT_NE(dialog, nullptr) << action;
        EXPECT_FALSE(dialog->BeforeBrowse(props::PreviewCommandLink(editLink)));
        EXPECT_TRUE(dialog->Editing()) << action;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QApplication::processEvents();
        faults << testing::WindowFitFaults(*dialog) << testing::ControlsCut(*dialog);
        testing::ClickButton(dialog, "btn_Cancel");
      });
      window.findChild<QAction*>(action)->trigger();
      EXPECT_TRUE(responder.Done()) << action;
    }
  });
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
