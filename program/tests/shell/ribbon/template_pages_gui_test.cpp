// Insert Page ▸ Blank ▸ Template Pages in the running program: a button of
// the bar opens "New Page" on its ready-made page kind, and the page builds.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QToolButton>
#include <filesystem>

#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/named_child.h"
#include "platform/dataset/dataset.h"
#include "platform/testing/command_output.h"
#include "shell/gui/ribbon/template_pages_bar.h"
#include "program/tests/site/dialogs/new_page_steps.h"
#include "program/tests/support/staged_program.h"
#include "shell/gui/window/main_window.h"
#include "program/gui/run_vellomar.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/table/tdm.h"
#include "site/core/tree/web_tree.h"

namespace vlm {
namespace {

// The path runs from the Blank action's menu to the bar, from its button to the New Page dialog,
// and from there to the build. What the run finds is kept in locals and judged after it.
TEST(TemplatePagesGui, FaqFromTheBlankDropDownAddsAPageOfItsKindThatBuilds) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"), true);
  const std::string web = program.App() + "data/demo/web/";
  std::string pageFile;
  QString kindShown;

  ProgramOptions options;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    ASSERT_NE(MainWebTree(), nullptr);
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    QAction* blank = window.findChild<QAction*>("actBlankPage");
    ASSERT_TRUE(blank && blank->menu());
    // With exactly one entry in the menu, front() below can only be the one that opens the bar.
    ASSERT_EQ(blank->menu()->actions().size(), 1);
    blank->menu()->actions().front()->trigger();
    auto* bar = window.findChild<Tweb_morepages2_frm*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    QToolButton* faq = bar->findChild<QToolButton*>("btn_Faq");
    ASSERT_NE(faq, nullptr);

    // Set up before the click, because the dialog opens as a result of it. The kind is read before
    // Ok is pressed, while the dialog still exists.
    testing::WhenNewPageOpens(&window, [&](QWidget& dialog) {
      kindShown = testing::Child<QComboBox>(&dialog, "cmb_pagetype")->currentText();
      EXPECT_TRUE(testing::PressNewPageOk(dialog));
    });
    faq->click();
    QApplication::processEvents();
    EXPECT_EQ(window.findChild<Tweb_morepages2_frm*>(), nullptr) << "the bar frees itself";
    Dataset& pages = dm().tabWeb;
    EXPECT_EQ(pages.FieldByName("W_PAGETYPE").AsInteger(), 207) << "the new page is current";
    // Without this condition a failed insert would leave another page current, whose file could
    // exist and pass the checks below. pageFile then stays empty and the assertion after the run
    // fails instead.
    if (pages.FieldByName("W_PAGETYPE").AsInteger() == 207)
      pageFile = GetPageFolder(pages, false) + GetPageLinkFileName(pages, &dm().tabWeb_clone);
    window.Action("actBuild")->trigger();
    QApplication::processEvents();
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);
  EXPECT_EQ(kindShown, "Faq");
  ASSERT_FALSE(pageFile.empty());
  ASSERT_TRUE(std::filesystem::exists(web + pageFile)) << pageFile;
  // tidy exits with 0 for no findings, 1 for warnings and 2 for errors, so warnings are accepted
  // here.
  const testing::CommandResult tidy = testing::RunCommand("tidy -e -q '" + web + pageFile + "'");
  EXPECT_LT(tidy.exitCode, 2) << tidy.output;
}

}  // namespace
}  // namespace vlm
