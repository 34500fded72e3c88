// The Macros/Fields palette in the running program: Editing Tools ▸ Macros/
// Fields shows the current page's entries, follows a change of page, and a
// double click puts the entry at the page editor's caret.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QListWidget>

#include "editor/core/edit/editor_core.h"
#include "foundation/testing/gui/gui_app.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "shell/gui/window/main_window.h"
#include "shell/program/run_vellomar.h"
#include "site/core/tree/web_tree.h"
#include "specialpages/gui/palette/fields_palette.h"
#include "shell/gui/tests/staged_program.h"

namespace vlm {
namespace {

constexpr int kAboutPageId = 24;  // an ordinary page of the sample

int RowOf(const Tfrm_FieldsWeb& palette, const std::string& name) {
  for (size_t i = 0; i < palette.Items().size(); ++i)
    if (palette.Items()[i].name == name) return static_cast<int>(i);
  return -1;
}

std::string DocumentText(const richdoc::Document& page) {
  std::string text;
  page.Walk([&](const richdoc::Document&, const richdoc::Item& item, int) { text += item.text; });
  return text;
}

TEST(FieldsPaletteGui, TheMacrosButtonShowsThePagesEntriesAndADoubleClickInsertsOne) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"));
  std::filesystem::copy(std::string(VLM_SHIPPED_FOLDER) + "dll", program.App() + "dll");
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    ASSERT_NE(MainWebTree(), nullptr);
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    QAction* macros = window.findChild<QAction*>("btn_macrosfields");
    ASSERT_NE(macros, nullptr);
    macros->trigger();
    Tfrm_FieldsWeb* palette = FieldsPalette();
    ASSERT_NE(palette, nullptr);
    EXPECT_TRUE(palette->isVisible());
    EXPECT_EQ(palette->PageType(), 110);
    EXPECT_GE(RowOf(*palette, "%date%"), 0);

    MainWebTree()->SelectPageById(kAboutPageId);
    QApplication::processEvents();
    EXPECT_EQ(palette->PageType(), 0) << "the palette follows the current page";
    const int row = RowOf(*palette, "%date%");
    ASSERT_GE(row, 0);
    palette->lb_fields->setCurrentRow(row);
    emit palette->lb_fields->itemDoubleClicked(palette->lb_fields->item(row));
    EXPECT_NE(DocumentText(MainPageEditor()->Editor().document()).find("%date%"), std::string::npos);
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);
}

}  // namespace
}  // namespace vlm
