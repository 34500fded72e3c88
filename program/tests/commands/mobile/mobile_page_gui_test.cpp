// Page Settings ▸ Mobile Page in the running program: the page's mobile
// body, menu choice and detection are stored and its mobile file written;
// TEMPLATE edits the frame of that page alone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <filesystem>
#include <memory>
#include <optional>

#include "commands/gui/mini_editor/mini_editor.h"
#include "commands/gui/mobile/mobile_colors2_dialog.h"
#include "commands/gui/mobile/mobile_page_dialog.h"
#include "editor/gui/view/page_editor_view.h"
#include "properties/gui/panels/font_group.h"
#include "site/core/settings/web_ini.h"
#include "editor/core/edit/editor_core.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/gui/text/code_editor.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"
#include "platform/browser/browser_view.h"
#include "platform/dataset/dataset.h"
#include "platform/testing/command_output.h"
#include "program/tests/support/staged_program.h"
#include "program/tests/support/watched_page.h"
#include "shell/gui/window/main_window.h"
#include "program/gui/run_vellomar.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/table/tdm.h"
#include "site/core/tree/web_tree.h"
#include "templates/gui/page_template/page_template_form.h"

namespace vlm {
namespace {

// Counts matches that don't overlap, as each search starts behind the last match: "aa" is found
// once in "aaa". The part must not be empty, since the search would then stay at the same place
// forever.
int CountOf(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

TEST(MobilePageGui, TheIndexPagesMobileVersionIsWrittenWithItsDetection) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"), true);
  const std::string web = program.App() + "data/demo/web/";
  // Filled while the program is open and checked after it has ended.
  std::string mobileFile, scripts, mobileTitle;
  testing::RecordingSink messages;

  ProgramOptions options;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    ASSERT_NE(MainWebTree(), nullptr);
    // Makes the index page the current record of the page table, from which the fields are read
    // further down.
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    auto* button = window.findChild<QToolButton*>("btn_mobilepage");
    ASSERT_NE(button, nullptr);
    testing::ModalResponder responder;
    // Queued before the button is clicked, because the click returns only when the dialog is
    // closed.
    responder.Then([](QWidget* widget) {
      // The cast gives null for a dialog of another type, which the next line reports instead of
      // using it wrongly.
      auto* dialog = qobject_cast<Tfrm_mobilepage*>(widget);
      ASSERT_NE(dialog, nullptr);
      // The page is written in the editor: it takes the dialog's room, a
      // dozen lines at least.
      const int lines = dialog->MiniEditor().mini_richview->height() / dialog->fontMetrics().lineSpacing();
      // The division drops the remainder: at 17 px a line, 215 px count as 12 lines and pass,
      // while 203 px count as 11 and fail.
      EXPECT_GE(lines, 12) << dialog->MiniEditor().mini_richview->height() << " px";
      dialog->MiniEditor().Editor().InsertText("Pocket-sized greetings");
      dialog->dbed_mobileTitle->setText("Pocket home");
      // Both choices go by position, so reordering the entries of these boxes changes what the
      // test picks.
      dialog->cmb_mobiledetection->setCurrentIndex(2);
      dialog->cmb_mobileoption->setCurrentIndex(1);
      dialog->btn_Ok->click();
    });
    button->click();
    EXPECT_TRUE(responder.Done());
    Dataset& pages = dm().tabWeb;
    // Guards the reads that follow: they take their values from whatever record is current.
    ASSERT_EQ(pages.FieldByName("W_ID").AsInteger(), testing::kSampleIndexPageId);
    scripts = pages.FieldByName("W_PAGESCRIPTS").AsString();
    mobileTitle = pages.FieldByName("W_MOBILETITLE").AsString();
    EXPECT_TRUE(pages.FieldByName("W_MOBILEON").AsBoolean());
    // A path relative to the site folder. The same path is looked up under web and under
    // tempmobile after the run.
    mobileFile = GetPageFolder(pages, false) + GetMobilePageFileName(pages, &dm().tabWeb_clone, false);
    // The build has to come before the window is closed, and the pending events get their turn in
    // between.
    window.Action("actBuild")->trigger();
    QApplication::processEvents();
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);
  // Each message recorded during the run, including while it closes, fails the test with its own
  // text.
  for (const auto& message : messages.messages) ADD_FAILURE() << message.text;
  // Exactly one marker: a missing detection fails, and so does one that was put in twice.
  EXPECT_EQ(CountOf(scripts, "<!--mobile_detection-->"), 1) << scripts;
  EXPECT_EQ(mobileTitle, "Pocket home");
  // Stops here if the file is missing, as the checks below read it.
  ASSERT_TRUE(std::filesystem::exists(web + mobileFile)) << mobileFile;
  const std::string page = LoadTextFile(web + mobileFile);
  EXPECT_TRUE(Contains(page, "Pocket-sized greetings")) << page;
  EXPECT_TRUE(Contains(page, "Pocket home"));
  EXPECT_TRUE(std::filesystem::exists(program.App() + "data/demo/tempmobile/" + mobileFile));
  const testing::CommandResult tidy = testing::RunCommand("tidy -e -q '" + web + mobileFile + "'");
  // tidy exits with 1 for warnings and 2 for errors, so warnings are accepted.
  EXPECT_LT(tidy.exitCode, 2) << tidy.output;
}

// Clicks a button that drops down its menu, as a user does, and picks the
// entry by name once the menu shows (the menu runs a loop of its own).
void ChooseFromButtonMenu(QPushButton& button, const char* entry) {
  QMenu* menu = button.menu();
  // A failed ASSERT leaves only this helper; the caller carries on.
  ASSERT_NE(menu, nullptr);
  QAction* action = menu->findChild<QAction*>(entry);
  ASSERT_NE(action, nullptr);
  bool chosen = false;
  QElapsedTimer waited;
  waited.start();
  // Started before the click, because the click doesn't return while the menu is open; the timer
  // goes on ticking inside the menu's own loop.
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (menu->isVisible()) {
      // Stopped before the action runs. If the action ran an event loop of its own, another tick
      // could otherwise come in the middle of it.
      poll.stop();
      chosen = true;
      // Closing the menu ends its loop, which lets the click below return.
      menu->close();
      action->trigger();
    } else if (waited.elapsed() > 30000) {
      // Gives up after 30 s and leaves chosen false, which the check at the end reports.
      poll.stop();
    }
  });
  poll.start(10);
  button.click();
  EXPECT_TRUE(chosen) << "the button's menu never showed";
}

TEST(MobilePageGui, TheTemplateButtonEditsThePagesOwnMobileFrame) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"), true);
  std::string mobileFile, frameShown;
  testing::RecordingSink messages;

  ProgramOptions options;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    testing::ModalResponder responder;
    // Switches the dialog to the template, edits and saves the frame, goes back to the page and
    // accepts. The template must be saved before EDIT, because that closes the form.
    responder.Then([&](QWidget* widget) {
      auto* dialog = qobject_cast<Tfrm_mobilepage*>(widget);
      ASSERT_NE(dialog, nullptr);
      ASSERT_TRUE(dialog->btn_mode_html->isVisible() && dialog->btn_mode_html->isEnabled());
      dialog->btn_mode_html->click();
      auto* form = dialog->findChild<Tfrm_pagehtml*>();
      // Reports by hand instead of with ASSERT, since the dialog has to be rejected before
      // leaving; left open, it would keep the click that opened it from returning.
      if (!form || !form->isVisible()) {
        ADD_FAILURE() << "TEMPLATE shows no template form";
        dialog->reject();
        return;
      }
      // Kept as it was before the edit, so the check after the run sees the frame the form first
      // offered.
      frameShown = form->memo_html->Code();
      // The placeholder is written back behind the new paragraph, so the page's body still has its
      // place: "<div>%BODY%</div>" becomes "<div><p>Our own pocket frame</p>%BODY%</div>".
      form->memo_html->SetCode(ReplaceFirst(frameShown, "%BODY%", "<p>Our own pocket frame</p>%BODY%"));
      ChooseFromButtonMenu(*form->btn_savepagetemplate, "SavePageTemplate1");
      dialog->adbtn_mode_edit->click();
      // Looks for the object itself, so a form that is merely hidden would fail.
      EXPECT_EQ(dialog->findChild<Tfrm_pagehtml*>(), nullptr) << "EDIT closes the template form";
      dialog->btn_Ok->click();
    });
    window.findChild<QToolButton*>("btn_mobilepage")->click();
    EXPECT_TRUE(responder.Done());
    Dataset& pages = dm().tabWeb;
    // This test triggers no build, so the edited frame has to reach the mobile file without one.
    mobileFile = GetPageFolder(pages, false) + GetMobilePageFileName(pages, &dm().tabWeb_clone, false);
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);
  for (const auto& message : messages.messages) ADD_FAILURE() << message.text;
  EXPECT_TRUE(Contains(frameShown, "%BODY%")) << "the template's mobile frame: " << frameShown;
  // The page's id is part of the file name, which keeps this frame apart from those of other
  // pages.
  EXPECT_TRUE(std::filesystem::exists(program.App() + "data/demo/template_user/i_noframes" +
                                      std::to_string(testing::kSampleIndexPageId) + ".html"));
  const std::string page = LoadTextFile(program.App() + "data/demo/web/" + mobileFile);
  EXPECT_TRUE(Contains(page, "Our own pocket frame")) << page;
}

// The box of the first element matching `selector` once the page shows it, empty after 30 s.
QRect ElementRect(browser::BrowserView& view, const char* selector) {
  // Gives an empty list when nothing matches, otherwise left, top, width and height relative to
  // the visible part of the page, so the middle of the box can serve as a click position.
  const QString script = QString(
                             "(function(){var e=document.querySelector('%1');if(!e)return [];"
                             "var r=e.getBoundingClientRect();return [r.left,r.top,r.width,r.height];})()")
                             .arg(selector);
  QRect box;
  // Asks again in each round, since the element may appear only after the first answers.
  testing::WaitForLoad([&] {
    // Shared with the callback, so an answer that comes after its round was given up still has
    // somewhere to go. The optional tells "no answer yet" from an empty list.
    auto answer = std::make_shared<std::optional<QVariantList>>();
    view.page()->runJavaScript(script, [answer](const QVariant& value) { *answer = value.toList(); });
    testing::WaitForLoad([&] { return answer->has_value(); });
    // Fractions are cut off when the numbers become integers, so a box 0.5 px wide counts as empty
    // and is asked for again.
    if (answer->has_value() && (*answer)->size() == 4 && (*answer)->at(2).toDouble() > 0)
      box = QRect(int((*answer)->at(0).toDouble()), int((*answer)->at(1).toDouble()), int((*answer)->at(2).toDouble()),
                  int((*answer)->at(3).toDouble()));
    return !box.isEmpty();
  });
  return box;
}

TEST(MobilePageGui, MobilePagesStyleStoresTheClickedElementsColourForTheBuild) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"), true);
  std::string elementCss, picked;

  ProgramOptions options;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    QAction* command = window.Action("actMobilePages");
    ASSERT_TRUE(command && command->isEnabled());
    testing::ModalResponder responder;
    responder.Then([&](QWidget* widget) {
      auto* dialog = qobject_cast<Tfrm_mobilecolors2*>(widget);
      ASSERT_NE(dialog, nullptr);
      // The real preview loads in the browser; a click on the title picks it.
      const QRect title = ElementRect(*dialog->chrome, "#i_title");
      // The web view takes its input through an inner widget, its focus proxy, and the click is
      // sent there. Without a title or that widget the dialog is rejected, so that the run can
      // end.
      if (title.isEmpty() || !dialog->chrome->focusProxy()) {
        ADD_FAILURE() << "the preview shows no title: " << dialog->chrome->url().toString().toStdString();
        dialog->reject();
        return;
      }
      EXPECT_EQ(dialog->chrome->url().query().left(2), "d=");
      QTest::mouseClick(dialog->chrome->focusProxy(), Qt::LeftButton, {}, title.center());
      // The click is handled in the browser, so the chosen element is known only some time later.
      EXPECT_TRUE(testing::WaitForLoad([&] { return !dialog->CurrentElement().empty(); }));
      picked = dialog->CurrentElement();
      // isHidden asks about the group itself, whatever the state of the widgets around it.
      EXPECT_FALSE(dialog->group_font->isHidden());
      dialog->group_font->FontColor->setText("d02030");
      // Setting the text from code isn't an edit by the user, so the end of the edit is signalled
      // by hand.
      emit dialog->group_font->editExit(dialog->group_font);
      dialog->btn_Ok->click();
    });
    command->trigger();
    EXPECT_TRUE(responder.Done());
    // Read before the build, so the colour found here was stored by the dialog.
    elementCss = WebIni()->MOBILE_CSS;
    window.Action("actBuild")->trigger();
    QApplication::processEvents();
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);
  // One element under three spellings: #i_title in the preview page, "title" as the dialog's
  // current element and <title> in the stored CSS. The build turns it back into #i_title.
  EXPECT_EQ(picked, "title");
  EXPECT_TRUE(Contains(elementCss, "<title>")) << elementCss;
  // Compared in lower case, so D02030 is accepted as well.
  EXPECT_TRUE(Contains(LowerAscii(elementCss), "d02030")) << elementCss;
  const std::string runtime = LoadTextFile(program.App() + "data/demo/template/textstyles.css");
  EXPECT_TRUE(Contains(LowerAscii(runtime), "#i_title{")) << "the runtime styles carry the mobile menu CSS";
  EXPECT_TRUE(Contains(LowerAscii(runtime), "d02030")) << runtime.substr(0, 2000);
}

}  // namespace
}  // namespace vlm
