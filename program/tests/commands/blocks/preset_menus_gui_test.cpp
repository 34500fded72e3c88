// The preset menus of Editing Tools in the running program: the Div
// button's menu lists the shipped div presets and the user's, and a chosen
// one puts a div box of its columns carrying its settings into the page; the
// Html button's menu lists the user's snippet before the shipped ones, and a
// chosen one becomes an HTML code object the build writes out (tidy clean);
// the Button button's menu offers the template button, the CSS button
// presets and the Button Factory.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <filesystem>

#include "document/core/vdoc.h"
#include "editor/core/edit/editor_core.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/program_home.h"
#include "platform/testing/command_output.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "program/tests/support/staged_program.h"
#include "shell/gui/window/main_window.h"
#include "program/gui/run_vellomar.h"
#include "site/core/tree/web_tree.h"

namespace vlm {
namespace {

constexpr int kPresetPage = 26;  // built as web/en/wheels.html

// The menu's entries as it shows them when it opens.
QStringList OpenedEntries(QMenu* menu) {
  QStringList entries;
  if (!menu) return entries;
  emit menu->aboutToShow();
  for (QAction* action : menu->actions()) entries << (action->isSeparator() ? "-" : action->text());
  return entries;
}

void Choose(QMenu* menu, const QString& entry) {
  for (QAction* action : menu->actions())
    if (action->text() == entry) return action->trigger();
  ADD_FAILURE() << "no entry " << entry.toStdString();
}

// The program's presets as the test's own copy, with the user's files beside them.
void StageUserPresets(const std::string& home) {
  namespace fs = std::filesystem;
  fs::remove(home + "presets");
  fs::copy(testing::BuiltProgramFolder() + "presets", home + "presets", fs::copy_options::recursive);
  SaveTextFile(home + "presets/div.def",
               "[TEMPLATES]\r\nthree_cols\r\n[END]\r\n[three_cols]\r\n&div_width=600&bg_color=FFEEDD&col_count=3&\r\n"
               "[END]\r\n");
  SaveTextFile(home + "presets/htmlcode.def",
               "[TEMPLATES]\r\nmy_snippet\r\n[END]\r\n[my_snippet]\r\n%3Cb%3EHello%20snippet%3C%2Fb%3E\r\n[END]\r\n");
}

TEST(PresetMenusGui, DivHtmlAndButtonMenusListPresetsAndInsertThem) {
  testing::GuiApplication();
  testing::BuiltSample sample;
  ASSERT_TRUE(sample.built);
  StageUserPresets(sample.home.path());
  testing::RecordingSink messages;
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    MainWebTree()->SelectPageById(kPresetPage);
    QApplication::processEvents();
    editor::IEditor& editor = MainPageEditor()->Editor();

    auto* divs = window.findChild<QMenu*>("pop_divpresets");
    const QStringList divEntries = OpenedEntries(divs);
    for (const char* name : {"light_box", "dark_box", "three_cols"})
      EXPECT_TRUE(divEntries.contains(name)) << name << " in " << divEntries.join(",").toStdString();
    const int before = editor.document().count();
    Choose(divs, "three_cols");
    const richdoc::Item* box = nullptr;
    for (const richdoc::Item& item : editor.document().items())
      if (item.table && item.tag.find("col_count=3") != std::string::npos) box = &item;
    ASSERT_NE(box, nullptr) << "no div box of the preset";
    EXPECT_EQ(box->table->colCount(), 3);
    EXPECT_NE(box->tag.find("type=div"), std::string::npos) << box->tag;
    EXPECT_GT(editor.document().count(), before);

    auto* snippets = window.findChild<QMenu*>("pop_html");
    const QStringList htmlEntries = OpenedEntries(snippets);
    ASSERT_GE(htmlEntries.size(), 3);
    EXPECT_EQ(htmlEntries[0], "my_snippet");
    EXPECT_EQ(htmlEntries[1], "-");
    EXPECT_TRUE(htmlEntries.contains("horizontal_rule"));
    EXPECT_FALSE(htmlEntries.contains("... Manage Presets"));
    Choose(snippets, "my_snippet");
    // The sample writes UTF-8: the marker notes that the code is Unicode.
    const std::string stored = richdoc::SaveVdoc(editor.document());
    EXPECT_NE(stored.find("&lt;/CODE&gt;&lt;UNI&gt;FALSE&lt;/UNI&gt;&amp;%"), std::string::npos)
        << "the snippet's code object";

    const QStringList buttonEntries = OpenedEntries(window.findChild<QMenu*>("pop_buttons"));
    ASSERT_FALSE(buttonEntries.isEmpty());
    EXPECT_EQ(buttonEntries.front(), "Template button");
    EXPECT_EQ(buttonEntries.back(), "Button Factory");
    for (const char* name : {"default", "V1", "outline"})
      EXPECT_TRUE(buttonEntries.contains(name)) << name << " in " << buttonEntries.join(",").toStdString();

    window.Action("actBuild")->trigger();
    QApplication::processEvents();
    const std::string page = sample.Project() + "web/en/wheels.html";
    const std::string built = testing::ReadFileBytes(page);
    EXPECT_NE(built.find("<b>Hello snippet</b>"), std::string::npos);
    const testing::CommandResult tidy = testing::RunCommand("tidy -e -q \"" + page + "\"");
    EXPECT_LT(tidy.exitCode, 2) << tidy.output;
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front().text;
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);
}

}  // namespace
}  // namespace vlm
