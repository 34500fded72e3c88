/*
 * Drives the build progress window and its host, the browser menu, the dialog that confirms
 * deletions and the drop-down form helpers through real widgets. Each test first calls
 * GuiApplication, because widgets need an application object. The progress tests work in both
 * directions: they change a BuildProgress and read the window's labels, or act on the window and
 * read the cancelled state back. The deletion dialog blocks its caller, so the steps that answer
 * it are queued on a ModalResponder beforehand. Prompter, message sink and address opener are
 * replaced by fakes that must be alive while the code under test runs.
 */
#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QPointer>
#include <QTest>

#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"
#include "foundation/testing/launch_fakes.h"
#include "platform/testing/temp_folder.h"
#include "site/core/build/build_progress.h"
#include "site/gui/browser_menu.h"
#include "site/gui/build_progress_host.h"
#include "site/gui/build_progress_window.h"
#include "site/gui/optimization_dialog.h"

namespace vlm {
namespace {

// The button and closing the window cancel at once, while Escape asks first. Each block has its
// own BuildProgress, so a cancel from one cannot make the next pass.
TEST(BuildProgressWindow, CancelButtonCloseAndEscapeYesCancel) {
  testing::GuiApplication();
  {
    BuildProgress progress;
    BuildProgressWindow window(progress);
    window.findChild<QPushButton*>("btn_cancelupload")->click();
    EXPECT_TRUE(progress.Cancelled());
  }
  {
    BuildProgress progress;
    BuildProgressWindow window(progress);
    window.show();
    window.close();
    EXPECT_TRUE(progress.Cancelled());
  }
  {
    // Answers are used in order: the first Escape gets No and the build goes on, the second gets
    // Yes and cancels it.
    testing::ScriptedPrompter answers({mrNo, mrYes});
    BuildProgress progress;
    BuildProgressWindow window(progress);
    QWidget host;
    window.MovePanelTo(&host);  // Escape still reaches the panel in the main window
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(window.ContentPanel(), &escape);
    EXPECT_FALSE(progress.Cancelled());
    QApplication::sendEvent(window.ContentPanel(), &escape);
    EXPECT_TRUE(progress.Cancelled());
  }
}

// The texts are read straight after the calls with no event loop in between, so the window has to
// update its labels within them. The stage goes to the first label, the current page to the
// second.
TEST(BuildProgressWindow, ShowsTheTextsAsTheyChange) {
  testing::GuiApplication();
  BuildProgress progress;
  BuildProgressWindow window(progress);
  progress.SetStageText("Generating graphics");
  progress.ShowBuildProgress("page 3", false);
  EXPECT_EQ(window.findChild<QLabel*>("lab_fullbuild_progress1")->text(), "Generating graphics");
  EXPECT_EQ(window.findChild<QLabel*>("lab_fullbuild_progress2")->text(), "page 3");
}

// Attach makes the panel a descendant of the page area, and after Detach it must no longer be
// found there.
TEST(BuildProgressWindow, HostShowsThePanelInThePageAreaUntilDetached) {
  testing::GuiApplication();
  QWidget mainWindow;
  auto* pageArea = new QWidget(&mainWindow);
  BuildProgress progress;
  BuildProgressHost host(pageArea, &mainWindow);
  host.Attach(progress);
  EXPECT_NE(pageArea->findChild<QFrame*>("panel_progres"), nullptr);
  host.Detach();
  EXPECT_EQ(pageArea->findChild<QFrame*>("panel_progres"), nullptr);
}

// The window has one owner: when the main window goes first, the host only
// forgets it, and detaching or destroying the host touches nothing freed.
TEST(BuildProgressWindow, AnOwnerThatGoesFirstTakesTheWindowAlong) {
  testing::GuiApplication();
  BuildProgress progress;
  // Once with an explicit Detach after the window is gone, and once leaving it to the host's
  // destructor.
  for (bool detach : {true, false}) {
    BuildProgressHost host(nullptr, nullptr);
    {
      auto mainWindow = std::make_unique<QWidget>();
      auto* pageArea = new QWidget(mainWindow.get());
      BuildProgressHost owned(pageArea, mainWindow.get());
      owned.Attach(progress);
      // A QPointer turns null when its object is deleted, so it can tell that the window was freed
      // without touching it.
      QPointer<BuildProgressWindow> window = owned.Window();
      // Deletes the main window with its children, the progress window among them. The host must
      // notice this by itself, as nobody has called Detach yet.
      mainWindow.reset();
      EXPECT_TRUE(window.isNull());
      EXPECT_EQ(owned.Window(), nullptr);
      if (detach) owned.Detach();
    }
    host.Attach(progress);  // without an owner the host deletes it
    QPointer<BuildProgressWindow> window = host.Window();
    // The window must be gone by the time Detach returns, as the pointer is checked with no event
    // loop in between.
    host.Detach();
    EXPECT_TRUE(window.isNull());
  }
}

TEST(BrowserMenu, OneRadioItemPerBrowserThenTheOnlinePreview) {
  testing::GuiApplication();
  QMenu menu;
  // Stays the caller's own: the menu shows this very action, as the pointer comparison below
  // proves, and not a copy of it.
  QAction online("Online Preview");
  std::vector<std::string> chosen;
  FillBrowserMenu(menu, {{"Firefox", "/usr/bin/firefox", 27}, {"Lynx", "/usr/bin/lynx", -1}}, &online,
                  [&](const std::string& path) { chosen.push_back(path); });
  const auto actions = menu.actions();
  // Two browsers, the separator and the online preview make four.
  ASSERT_EQ(actions.size(), 4);
  EXPECT_EQ(actions[0]->text(), "Firefox");
  EXPECT_EQ(actions[0]->toolTip(), "/usr/bin/firefox");
  EXPECT_EQ(actions[0]->property("imageIndex").toInt(), 27);
  EXPECT_TRUE(actions[2]->isSeparator());
  EXPECT_EQ(actions[3], &online);
  // Triggering hands the browser's path, not its name, to the callback and ticks the item.
  actions[1]->trigger();
  EXPECT_EQ(chosen, std::vector<std::string>{"/usr/bin/lynx"});
  EXPECT_TRUE(actions[1]->isChecked());
}

// Real key and mouse events: Space and a click on the tick's box each toggle
// the mark once, and the marks returned are the ticks the user saw.
TEST(OptimizationDialog, TicksPreviewsOpensAndReturnsTheMarks) {
  testing::GuiApplication();
  testing::TempFolder folder;
  // Much taller than wide, so that the preview has to be scaled down to fit the height of its
  // label.
  QImage picture(20, 300, QImage::Format_RGB32);
  picture.fill(Qt::red);
  const std::string good = folder / "tall.png";
  picture.save(QString::fromStdString(good));
  const std::string corrupt = folder.Write("broken.jpg", "not a picture");
  const std::string third = folder.Write("old.css", "x");
  testing::RecordingSink messages;
  testing::RecordingUrlOpener opener;

  std::vector<DeleteEntry> entries{{good, true}, {corrupt, true}, {third, true}};
  testing::ModalResponder responder;
  // Queued first, because ConfirmDeletions blocks in the dialog until these steps click Ok.
  responder.Then([&](QWidget* dialog) {
    auto* d = static_cast<OptimizationDialog*>(dialog);
    QTableWidget* grid = d->Grid();
    EXPECT_FALSE(d->Preview()->pixmap().isNull());  // the first row is previewed on show
    EXPECT_LE(d->Preview()->pixmap().height(), d->Preview()->height());
    EXPECT_GT(grid->columnWidth(1), grid->width() / 2);

    // Space unticks row 0 and the click on the box unticks row 1. A click on the name in column 1
    // leaves the tick alone, and a double click there opens the file. Row 2 is not touched and
    // stays ticked.
    grid->setCurrentCell(0, 0);
    QTest::keyClick(grid, Qt::Key_Space);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(1, 0)).center());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(1, 1)).center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(1, 1)).center());
    for (int row = 0; row < 3; ++row)
      EXPECT_EQ(grid->item(row, 0)->checkState(), row == 2 ? Qt::Checked : Qt::Unchecked) << row;
    QTest::mouseClick(testing::FindButton(dialog, "Ok"), Qt::LeftButton);
  });
  // Being constructed makes it the one deletionConfirmer() returns, so the call goes through the
  // program's own access point.
  OptimizationDialogConfirmer confirmer;
  EXPECT_TRUE(deletionConfirmer().ConfirmDeletions(entries));
  // The marks come back in the caller's own entries. Reaching row 1 also tried to preview the
  // broken picture, which gives the message checked below.
  EXPECT_FALSE(entries[0].marked);
  EXPECT_FALSE(entries[1].marked);
  EXPECT_TRUE(entries[2].marked);
  EXPECT_TRUE(messages.Contains("Corrupt image: " + corrupt));
  ASSERT_EQ(opener.opened.size(), 1u);
  EXPECT_EQ(opener.opened[0], LocalFileUrl(corrupt));

  // Cancel must make the call return false, so that the caller deletes nothing.
  responder.Click("Cancel");
  EXPECT_FALSE(deletionConfirmer().ConfirmDeletions(entries));
}

}  // namespace
}  // namespace vlm

#include <QLineEdit>

#include "site/gui/drop_down_form.h"

namespace vlm {
namespace {

// An address that starts with neither prefix turns the field red. Marking again after a correction
// must bring back the normal background, so the same field is used twice.
TEST(DropDownForm, MarksAnAddressWithoutSchemeAndPlacesTheForm) {
  testing::GuiApplication();
  QLineEdit edit;
  edit.setText("example.com");
  MarkEditByPrefix(edit, "http://", "https://");
  EXPECT_EQ(edit.palette().color(QPalette::Base), QColor(Qt::red));
  edit.setText("https://example.com");
  MarkEditByPrefix(edit, "http://", "https://");
  EXPECT_EQ(edit.palette().color(QPalette::Base), QApplication::palette(&edit).color(QPalette::Base));

  QWidget window;
  window.setGeometry(50, 50, 200, 100);
  QWidget form;
  form.resize(120, 40);
  PositionDropDownForm(window, form);
  const QPoint origin = window.mapToGlobal(QPoint(0, 0));
  // The form goes one pixel left of the window and one below its lower edge. With the window's
  // origin at (50, 50) and a height of 100 that is (49, 151).
  EXPECT_EQ(form.pos(), QPoint(origin.x() - 1, origin.y() + window.height() + 1));
}

}  // namespace
}  // namespace vlm
