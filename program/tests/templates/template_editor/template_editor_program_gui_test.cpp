// The template editor and the page template form in the running program on
// the sample: Edit Template ▸ CSS, the body rule's background colour saved
// on closing and built into the site; in TEMPLATE mode the page's own frame
// and CSS saved for the page alone.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QWebEngineView>
#include <filesystem>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/form_placement.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/gui/text/code_editor.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "platform/browser/browser_view.h"
#include "platform/dataset/dataset.h"
#include "platform/testing/command_output.h"
#include "properties/gui/panels/background_group.h"
#include "program/tests/support/staged_program.h"
#include "program/tests/support/watched_page.h"
#include "shell/gui/window/main_window.h"
#include "program/gui/run_vellomar.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/table/tdm.h"
#include "site/core/tree/web_tree.h"
#include "templates/gui/css_rules/css_rule_panels.h"
#include "templates/gui/page_template/page_template_form.h"
#include "templates/gui/template_editor/template_editor_window.h"

namespace vlm {
namespace {

// Every style sheet under Folder, one after the other.
std::string StyleSheetsUnder(const std::string& folder) {
  std::string sheets;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.path().extension() == ".css") sheets += LoadTextFile(entry.path().string());
  return sheets;
}

// The body rule's background colour, chosen as a user does and saved with Yes.
void SetBodyBackgroundAndSave(MainWindow& window) {
  QAction* css = window.findChild<QAction*>("action_template_css");
  ASSERT_NE(css, nullptr);
  css->trigger();
  Tfrm_templateEditor* editor = TemplateEditorWindow();
  ASSERT_NE(editor, nullptr);
  const std::vector<std::string> lines = editor->syn_css->CodeLines();
  int body = -1;
  for (int line = 0; line < static_cast<int>(lines.size()) && body < 0; ++line)
    if (lines[line].rfind("body", 0) == 0) body = line;
  ASSERT_GE(body, 0) << "the template has a body rule";
  editor->syn_css->GoToLine(body);
  emit editor->syn_css->caretLineChosen(body);
  ASSERT_EQ(editor->CurrentRuleLine(), body);
  editor->syn_css->append("\r\n.ownrule{color:#abcdef}\r\n");  // a rule of the user's own
  props::TBackgroundGroup* background = editor->rulePanels->group_background;
  background->BgColor->setText("123456");
  emit background->cssChange(background);
  testing::ScriptedPrompter answers({mrYes});
  editor->btn_saveclose->click();
  ASSERT_EQ(answers.asked.size(), 1u);
  EXPECT_FALSE(editor->isVisible());
}

// TEMPLATE mode on the current page: its own frame and CSS saved.
void SavePageFrameAndCss(MainWindow& window) {
  Dataset& pages = dm().tabWeb;
  pages.Edit();
  pages.FieldByName("W_PAGECSS").SetString("<fonts>Lato|</fonts>");
  pages.Post();
  QAction* mode = window.findChild<QAction*>("actModeTemplate");
  ASSERT_NE(mode, nullptr);
  mode->trigger();
  QApplication::processEvents();
  auto* form = window.findChild<Tfrm_pagehtml*>();
  ASSERT_NE(form, nullptr);
  const std::string frame = form->memo_html->Code();
  ASSERT_TRUE(Contains(frame, "<body>")) << frame;
  form->memo_html->SetCode(ReplaceFirst(frame, "<body>", "<body><div id=\"ownframe\"></div>"));
  QAction* save = form->findChild<QAction*>("SavePageTemplate1");  // the Save Page Template button's menu
  ASSERT_NE(save, nullptr);
  save->trigger();
  form->memo_css->SetCode(".ownpage{color:#654321}");
  form->btn_savepagecss->click();
  EXPECT_EQ(pages.FieldByName("W_PAGECSS").AsString(), "<fonts>Lato|</fonts><css>.ownpage{color:#654321}</css>");
}

TEST(TemplateEditorGuiProgram, TheBodyBackgroundReachesTheSiteAndAPageKeepsItsOwnFrameAndCss) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"), true);
  const std::string project = program.App() + "data/demo/";
  std::string pageCss, pageFile;
  int pageId = 0;
  ProgramOptions options;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    ASSERT_NE(MainWebTree(), nullptr);
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    SetBodyBackgroundAndSave(window);
    // Saving rebuilt the project, which starts again on its first page: a
    // page in the template's frame, unlike the index page.
    Dataset& pages = dm().tabWeb;
    pageId = pages.FieldByName("W_ID").AsInteger();
    pageFile = GetPageFolder(pages, false) + GetPageLinkFileName(pages, &dm().tabWeb_clone);
    SavePageFrameAndCss(window);
    pageCss = pages.FieldByName("W_PAGECSS").AsString();
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);
  EXPECT_EQ(pageCss, "<fonts>Lato|</fonts><css>.ownpage{color:#654321}</css>") << "the fonts part stays";
  EXPECT_TRUE(Contains(LoadTextFile(project + "template/styles.css"), "#123456"));
  EXPECT_TRUE(Contains(LoadTextFile(project + "template/styles.css"), ".ownrule{color:#abcdef}"));
  EXPECT_TRUE(Contains(LoadTextFile(project + "projectstyles.ini"), ".ownrule{color:#abcdef}"))
      << "the user's own rules are kept for the next template";
  const std::string ownFrame = project + "template_user/noframes" + std::to_string(pageId) + ".html";
  EXPECT_TRUE(Contains(LoadTextFile(ownFrame), "ownframe"));

  const std::string build = "VELLOMAR_HOME='" + program.App() + "' " + VLM_BUILD_TOOL + " '" + project + "' 2>&1";
  const testing::CommandResult built = testing::RunCommand(build);
  EXPECT_EQ(built.exitCode, 0) << built.output;
  EXPECT_TRUE(Contains(StyleSheetsUnder(project + "web/"), "#123456")) << "the site's style sheet has the colour";
  ASSERT_FALSE(pageFile.empty());
  const std::string page = LoadTextFile(project + "web/" + pageFile);
  EXPECT_TRUE(Contains(page, "<div id=\"ownframe\"></div>")) << "the page is built in its own frame";
  EXPECT_TRUE(Contains(page, ".ownpage{color:#654321}")) << "and carries its own CSS";
  for (const std::string& built : {std::string("web/index.html"), "web/" + pageFile}) {
    const testing::CommandResult tidy = testing::RunCommand("tidy -e -q '" + project + built + "'");
    EXPECT_LT(tidy.exitCode, 2) << built << tidy.output;
  }
}

// The TEMPLATE ELEMENTS tab, chosen as a user does, shows the template with
// its cogs and the sample page, and no macro of the frame as text. The
// preview had stayed blank when its address lost its file.
TEST(TemplateEditorGuiProgram, TheElementsTabShowsTheTemplateWithItsCogs) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1600|1000|\r\n"), true);
  QString shown;
  ProgramOptions options;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    ASSERT_NE(MainWebTree(), nullptr);
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    window.findChild<QAction*>("action_template_css")->trigger();
    Tfrm_templateEditor* editor = TemplateEditorWindow();
    ASSERT_NE(editor, nullptr);
    // The preview reports where its banner stands from its onload handler,
    // a navigation the editor takes and cancels, so the load ends as stopped
    // (ok false) with the page shown: any end of the load will do.
    bool loaded = false;
    QObject::connect(editor->chrome, &QWebEngineView::loadFinished, [&](bool) { loaded = true; });
    for (int tab = 0; tab < editor->pc->count(); ++tab)
      if (editor->pc->tabText(tab) == "TEMPLATE ELEMENTS") editor->pc->setCurrentIndex(tab);
    EXPECT_TRUE(testing::WaitForLoad([&] { return loaded; })) << editor->chrome->url().toString().toStdString();
    bool answered = false;
    editor->chrome->page()->runJavaScript(
        "[document.querySelectorAll('input.tools').length > 5, !!document.getElementById('xm4'),"
        " (document.body.innerText.match(/%[A-Za-z0-9_:-]+%/g) || []).join(' ')].join(',')",
        [&](const QVariant& value) {
          shown = value.toString();
          answered = true;
        });
    EXPECT_TRUE(testing::WaitForLoad([&] { return answered; }));
    testing::ScriptedPrompter answers({}, mrNo);  // nothing was changed, nothing to save
    editor->close();
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);
  EXPECT_EQ(shown.toStdString(), "true,true,") << "cogs, the sample page, no macro left as text";
}

// The template editor reopens where and as large as it was closed. A build
// closes it, so each opening makes the window anew: it took the stored
// outer size for its inner one and grew by its frame each time.
TEST(TemplateEditorGuiProgram, ReopensAtThePlaceAndSizeItWasClosedAt) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"), true);
  const auto box = [](int x, int y, int width, int height) {
    return std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(width) + "x" + std::to_string(height);
  };
  std::vector<std::string> opened, stored;
  ProgramOptions options;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    for (int opening = 0; opening < 3; ++opening) {
      window.findChild<QAction*>("action_template_css")->trigger();
      Tfrm_templateEditor* editor = TemplateEditorWindow();
      ASSERT_NE(editor, nullptr);
      QApplication::processEvents();
      const QPoint corner = editor->frameGeometry().topLeft();
      opened.push_back(box(corner.x(), corner.y(), editor->width(), editor->height()));
      editor->btn_saveclose->click();  // nothing changed: nothing to ask
      ASSERT_FALSE(editor->isVisible());
      FormPlacement entry;
      ASSERT_TRUE(ReadFormPlacement(entry, FormPlacementFile(), "frm_templateEditor"));
      stored.push_back(box(entry.left, entry.top, entry.width, entry.height));
      window.Action("actBuild")->trigger();
      ASSERT_EQ(TemplateEditorWindow(), nullptr) << "the build closed the editor";
    }
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);
  ASSERT_EQ(opened.size(), 3u);
  EXPECT_EQ(stored[0], opened[0]) << "the frame's corner and the size inside it are stored";
  for (std::size_t i = 1; i < opened.size(); ++i) {
    EXPECT_EQ(opened[i], opened[0]) << "opening " << i + 1;
    EXPECT_EQ(stored[i], stored[0]) << "opening " << i + 1;
  }
}

}  // namespace
}  // namespace vlm
