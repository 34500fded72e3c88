// A template area in the running program on the sample: the area's Edit
// button opens its editor, whose entries are linked to pages in the link
// list and drawn in the link schema; OK writes the area's settings and
// entries file, a build shows the page's entries in hidden containers with
// their start-up script (tidy -e clean), and switching the template exports
// the entries again for the new template's area box. The shipped dark style
// has an area of its own, which the user reaches from browse mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

#include "commands/gui/mini_editor/mini_editor.h"
#include "editor/core/edit/editor_core.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"
#include "foundation/testing/name_prompts.h"
#include "platform/testing/command_output.h"
#include "editor/gui/view/page_editor_view.h"
#include "plugins/core/randomizer/edited_area.h"
#include "plugins/gui/randomizer/link_schema.h"
#include "plugins/gui/randomizer/randomizer_dialog.h"
#include "shell/core/pageview/page_view_services.h"
#include "program/tests/support/staged_program.h"
#include "shell/gui/window/main_window.h"
#include "program/gui/run_vellomar.h"
#include "site/core/tree/web_tree.h"
#include "templates/core/apply/template_chosen.h"

namespace vlm {
namespace {

constexpr const char* kMain = "<main id=\"main\" class=\"site-main\" tabindex=\"-1\">";

// Puts an area of the given width at the top of the page frame's main block.
void MarkArea(const std::string& frame, const std::string& width) {
  std::string text = LoadTextFile(frame);
  const size_t old = text.find("<!--%area(");
  if (old != std::string::npos) text.erase(old, text.find(")%-->", old) + 5 - old);
  SaveTextFile(frame, ReplaceFirst(text, kMain, std::string(kMain) + "<!--%area(area1," + width + ",)%-->"));
}

size_t Count(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(AreaRandomizerGui, AnAreasEditButtonOpensItsEditorAndATemplateSwitchExportsItAgain) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"));
  program.AddShippedTemplates();
  const std::string store = program.App() + "webtemplates/vandel21/";
  for (const char* style : {"v4", "v5"}) MarkArea(store + style + "/noframes.html", "300px");
  testing::RecordingSink messages;
  testing::ScriptedNamePrompter names(
      {testing::NameAnswer("Everywhere"), testing::NameAnswer("second"), testing::NameAnswer("Workshop")});
  const std::string project = program.App() + "data/demo/";
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    const std::unique_ptr<MainWindow, void (*)(MainWindow*)> closing(&window, [](MainWindow* w) { w->close(); });
    MainWebTree()->SelectPageById(24);  // the home page, in the menu
    QApplication::processEvents();

    testing::ModalResponder responder;
    responder
        .Then([](QWidget* dialog) {
          auto& area = *static_cast<Tfrm_randomizer*>(dialog);
          EXPECT_EQ(dialog->windowTitle(), "Template Editable Area Editor");
          EXPECT_TRUE(area.cmb_categorylink->isVisibleTo(dialog));
          // The entry editor is as wide as the area; a form made in an entry fits into it.
          EXPECT_EQ(area.MiniEditor().mini_richview->viewport()->width(), 300);
          EXPECT_EQ(NewFormWidthInEntry(), "292");
          area.MiniEditor().Editor().InsertText("Shown everywhere");  // the entry named on opening
          area.btn_add_entry->click();
          area.MiniEditor().Editor().InsertText("Second text");
          // An entry named after a category is linked to it.
          area.btn_add_entry->click();
          EXPECT_EQ(area.cmb_categorylink->currentText().toStdString(), "   Workshop");
          area.MiniEditor().Editor().InsertText("Only at home");
          // Linked to the home page instead.
          const int home = area.cmb_categorylink->findText("   -Home");
          ASSERT_GE(home, 0);
          emit area.cmb_categorylink->activated(home);
          EXPECT_EQ(area.Settings().entries[2].link, "Home#24#0#FALSE#0#");
          const std::vector<std::pair<int, int>> arrows = area.linkSchema->Arrows();
          EXPECT_NE(std::find(arrows.begin(), arrows.end(), std::pair{2, home}), arrows.end());
          EXPECT_NE(std::find(arrows.begin(), arrows.end(), std::pair{0, 0}), arrows.end())
              << "unlinked: the intro's blank row";
          emit area.lb_entries->activated(0);
          EXPECT_EQ(area.cmb_categorylink->currentText().trimmed(), "") << "unlinked";
          emit area.lb_entries->activated(2);
          EXPECT_EQ(area.cmb_categorylink->currentIndex(), home);
        })
        .Click("btn_Ok");
    pageViewServices().EditAreaRandomizer("areaname=area1&width=300px&height=&xx=Edit");
    ASSERT_TRUE(responder.Done());
    ASSERT_EQ(names.titles.size(), 3u);
    ASSERT_EQ(names.explanations.size(), 3u);
    EXPECT_TRUE(names.explanations[0].starts_with("Editable area is used to add random content.\n"))
        << names.explanations[0];
    EXPECT_EQ(EditedAreaWidth(), 0) << "only while the area's editor is open";
    const std::string settings = LoadTextFile(project + "randomizer/area1.ini");
    EXPECT_NE(settings.find("&ID=area1&entries=everywhere|second|workshop&"), std::string::npos) << settings;
    EXPECT_TRUE(IsFile(project + "web/rnd/rnd_area1.html"));

    window.Action("actBuild")->trigger();
    QApplication::processEvents();
    // The home page shows the two unlinked entries and its own.
    const std::string home = project + "web/en/home.html";
    const std::string built = testing::ReadFileBytes(home);
    EXPECT_NE(built.find("$(\"div.area1_x\").getRandomArea()"), std::string::npos) << built;
    EXPECT_EQ(Count(built, "class=\"area1_x\""), 3u) << built;
    for (const char* text : {"Shown everywhere", "Second text", "Only at home"})
      EXPECT_NE(built.find(text), std::string::npos) << text;
    EXPECT_NE(built.find("width:300px;overflow: auto;"), std::string::npos);
    const testing::CommandResult tidy = testing::RunCommand("tidy -e -q \"" + home + "\"");
    EXPECT_LT(tidy.exitCode, 2) << tidy.output;
    // Another page: only the unlinked ones.
    const std::string repairs = testing::ReadFileBytes(project + "web/en/repairs.html");
    EXPECT_EQ(Count(repairs, "class=\"area1_x\""), 2u) << repairs;
    EXPECT_EQ(repairs.find("Only at home"), std::string::npos);

    // A new template's area box: every entry is exported again.
    for (const char* style : {"v4", "v5"}) MarkArea(store + style + "/noframes.html", "500px");
    if (IsFile(project + "template/noframes.html")) MarkArea(project + "template/noframes.html", "500px");
    std::remove((project + "randomizer/area1_workshop.html").c_str());
    AfterTemplateChosen();
    QApplication::processEvents();
    EXPECT_TRUE(IsFile(project + "randomizer/area1_workshop.html"));
    const std::string entries = LoadTextFile(project + "web/rnd/rnd_area1.html");
    EXPECT_NE(entries.find("width:500px;"), std::string::npos) << entries;
    EXPECT_EQ(entries.find("width:300px;"), std::string::npos) << entries;
    EXPECT_FALSE(IsFile(project + "web/documents/nfx.html")) << "the preview goes with its dialog";
  };
  ASSERT_EQ(RunVellomar(options), 0);
}

// The shipped dark style has an editable area below the page: once the user
// chooses that style, browse mode shows the area's Edit button on the sample,
// the editor opens on the area's own name and width, and a build shows the
// entry in the template's area box.
TEST(AreaRandomizerGui, TheShippedDarkStyleHasAnAreaTheUserCanFill) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"));
  program.AddShippedTemplates();
  testing::RecordingSink messages;
  testing::ScriptedNamePrompter names({testing::NameAnswer("Notice")});
  const std::string project = program.App() + "data/demo/";
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    const std::unique_ptr<MainWindow, void (*)(MainWindow*)> closing(&window, [](MainWindow* w) { w->close(); });
    testing::ModalResponder responder;
    responder.Then([](QWidget* gallery) {
      auto* styles = gallery->findChild<QComboBox*>("cmb_TempStyles");
      ASSERT_NE(styles, nullptr);
      const int dark = styles->findText("v5");
      ASSERT_GE(dark, 0);
      styles->setCurrentIndex(dark);
      emit styles->activated(dark);
    });
    responder.Click("btn_Ok");
    window.findChild<QAction*>("action_extra_webtemplate")->trigger();
    ASSERT_TRUE(responder.Done());

    window.Action("actBuild")->trigger();
    QApplication::processEvents();
    window.findChild<QAction*>("actModeBrowse")->trigger();
    QApplication::processEvents();
    for (const int page : {25, 24}) {  // the built home page, shown afresh
      MainWebTree()->SelectPageById(page);
      QApplication::processEvents();
    }
    // The area's Edit button carries what the editor opens on.
    const std::string shown = LoadTextFile(project + "web/en/nf.html");
    EXPECT_NE(shown.find("<form action=\"vlmarea.php\""), std::string::npos) << shown;
    std::string post;
    for (const char* field : {"areaname", "width", "height"}) {
      const std::string input = std::string("<input type=\"hidden\" name=\"") + field + "\" value=\"";
      const size_t at = shown.find(input);
      ASSERT_NE(at, std::string::npos) << field;
      const size_t value = at + input.size();
      post += std::string(field) + "=" + shown.substr(value, shown.find('"', value) - value) + "&";
    }
    EXPECT_EQ(post, "areaname=area1&width=300px&height=&");

    responder
        .Then([](QWidget* dialog) {
          auto& area = *static_cast<Tfrm_randomizer*>(dialog);
          EXPECT_EQ(dialog->windowTitle(), "Template Editable Area Editor");
          EXPECT_EQ(area.MiniEditor().mini_richview->viewport()->width(), 300);
          area.MiniEditor().Editor().InsertText("Open on holidays");
        })
        .Click("btn_Ok");
    pageViewServices().EditAreaRandomizer(post + "xx=Edit");
    ASSERT_TRUE(responder.Done());
    EXPECT_TRUE(IsFile(project + "randomizer/area1.ini"));

    window.Action("actBuild")->trigger();
    QApplication::processEvents();
    const std::string home = project + "web/en/home.html";
    const std::string built = testing::ReadFileBytes(home);
    const size_t box = built.find("<div class=\"site-area\">");
    ASSERT_NE(box, std::string::npos) << built;
    EXPECT_LT(box, built.find("Open on holidays")) << built;
    EXPECT_LT(built.find("Open on holidays"), built.find("</main>")) << built;
    const testing::CommandResult tidy = testing::RunCommand("tidy -e -q \"" + home + "\"");
    EXPECT_LT(tidy.exitCode, 2) << tidy.output;
  };
  ASSERT_EQ(RunVellomar(options), 0);
}

}  // namespace
}  // namespace vlm
