/*
 * Runs the task dialogs for real and checks their buttons, icons, texts and results. A dialog
 * routine blocks until its dialog closes, so each test first queues its steps on a ModalResponder,
 * which inspects the dialog and presses a button while the routine waits. What the responder saw
 * is compared after the routine returns. The later tests reach the same dialogs through the core's
 * port functions, and call one with no application at all.
 */
#include "foundation/gui/dialogs/task_dialogs.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>

#include <QTimer>

#include "foundation/core/ports/event_pump.h"
#include "foundation/core/ports/key_state.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/prompter.h"
#include "foundation/gui/ports/gui_ports.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"

namespace vlm {
namespace {

using testing::GuiApplication;
using testing::ModalResponder;

// Takes a QMessageBox only. The mnemonic marks are removed and the captions sorted, because the
// order of the buttons depends on the platform's style; expected lists must be sorted too.
QStringList ButtonCaptions(QWidget* dialog) {
  QStringList captions;
  auto* box = qobject_cast<QMessageBox*>(dialog);
  for (QAbstractButton* b : box->buttons()) captions << QString(b->text()).remove('&');
  captions.sort();
  return captions;
}

TEST(TaskDialogs, WrappersShowTheirButtonsAndMapThePressedOne) {
  GuiApplication();
  struct Case {
    int (*routine)(QWidget*, const QString&, int);
    QStringList buttons;
    QString press;
    int result;
  } cases[] = {
      {TaskMessage, {"OK"}, "OK", mrOk},
      {TaskAskYesNo, {"No", "Yes"}, "Yes", mrYes},
      {TaskAskYesNo, {"No", "Yes"}, "No", mrNo},
      {TaskAskRetryCancel, {"Cancel", "Retry"}, "Retry", mrRetry},
      {TaskAskRetryCancelClose, {"Cancel", "Close", "Retry"}, "Close", mrClose},
      {TaskAskRetryCancelClose, {"Cancel", "Close", "Retry"}, "Cancel", mrCancel},
  };
  for (const Case& c : cases) {
    QStringList shown;
    // A new responder for each case keeps seen.at(0) the dialog of this case.
    ModalResponder responder;
    // The captions are read before the click, while the dialog is still open.
    responder.Then([&](QWidget* d) { shown = ButtonCaptions(d); }).Click(c.press);
    EXPECT_EQ(c.routine(nullptr, "Go on?", 99), c.result) << c.press.toStdString();
    EXPECT_EQ(shown, c.buttons);
    EXPECT_EQ(responder.seen.at(0).text, "Go on?");
  }
}

TEST(TaskDialogs, IconCodesPickTheStandardIconsAndOthersUseTheApplicationTitle) {
  GuiApplication();
  const std::pair<int, QMessageBox::Icon> cases[] = {{81, QMessageBox::Information}, {84, QMessageBox::Warning},
                                                     {98, QMessageBox::Critical},    {99, QMessageBox::Question},
                                                     {0, QMessageBox::NoIcon},       {7, QMessageBox::NoIcon}};
  for (auto [code, icon] : cases) {
    // The last two rows expect NoIcon, which is also this starting value; the title check below
    // shows that the step really ran for them.
    QMessageBox::Icon shown = QMessageBox::NoIcon;
    QString title;
    ModalResponder responder;
    responder
        .Then([&](QWidget* d) {
          shown = qobject_cast<QMessageBox*>(d)->icon();
          title = d->windowTitle();
        })
        .Click("OK");
    TaskMessage(nullptr, "Saved.", code);
    EXPECT_EQ(shown, icon) << code;
    EXPECT_EQ(title, "Vellomar");
  }
}

TEST(TaskDialogs, TitleAndInstructionKeepTheirUnicodeText) {
  GuiApplication();
  ModalResponder responder;
  responder.Click("OK");
  ShowTaskDialog(nullptr, QString::fromUtf8("Größe – 大小"), QString::fromUtf8("Überschrift"), "Body", 1, 81);
  ASSERT_EQ(responder.seen.size(), 1u);
  EXPECT_EQ(responder.seen[0].title, QString::fromUtf8("Größe – 大小"));
  // The instruction and the body share the message box's text, joined by a line break.
  EXPECT_EQ(responder.seen[0].text, QString::fromUtf8("Überschrift\nBody"));
}

TEST(TaskDialogs, GuiPortsTurnMessagesAndQuestionsIntoDialogs) {
  GuiApplication();
  // The functions called below take no port object, so GuiPorts must be constructed before them
  // and live until the end of the test.
  GuiPorts ports;
  ModalResponder responder;
  // Clicks are used up in the order of the dialogs: OK for the message, Yes for the question,
  // Retry for the last.
  responder.Click("OK").Click("Yes").Click("Retry");
  ShowMessage("Folder created.", kIconInformation);
  EXPECT_TRUE(AskYesNo("Delete page?"));
  EXPECT_EQ(Ask("Upload failed.", kButtonRetry | kButtonCancel, kIconError), mrRetry);
  ASSERT_EQ(responder.seen.size(), 3u);
  EXPECT_EQ(responder.seen[0].text, "Folder created.");
  EXPECT_EQ(responder.seen[1].text, "Delete page?");

  bool ran = false;
  QTimer::singleShot(0, [&] { ran = true; });
  // The timer is due at once but fires only when events are processed, so ran proves that the port
  // reaches Qt's event loop.
  ProcessEvents();
  EXPECT_TRUE(ran);
  EXPECT_FALSE(IsKeyDown(VK_SHIFT));  // nothing is held offscreen
}

// Runs in a fresh process, where no application object was ever made.
TEST(TaskDialogsDeathTest, WithoutAnApplicationNoDialogIsShownAndTheResultIsZero) {
  // The threadsafe style starts the test program anew for the child. A plain fork would inherit
  // the application object that earlier tests had made.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(TaskAskYesNo(nullptr, "Stop?", 99) == mrNone ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace vlm
