// The Page Settings and Project Settings controls and the page tree's pop-up
// in the running program on the sample project, offscreen: what typing does,
// what the site address turns off, which record the pop-up acts on, and
// pictures of the controls under build/test-screens/.
#include <gtest/gtest.h>

#include <functional>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include "editor/core/edit/editor_core.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/screen_grabs.h"
#include "foundation/testing/launch_fakes.h"
#include "shell/gui/ribbon/floating_site_name_editor.h"
#include "shell/gui/ribbon/page_tree_popup.h"
#include "shell/gui/ribbon/settings_panel_binder.h"
#include "site/core/ports/main_window_port.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "shell/gui/window/main_window.h"
#include "shell/gui/window/shell_status_bar.h"
#include "shell/gui/window/ribbon_bar.h"
#include "program/gui/run_vellomar.h"
#include "site/core/project/project.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/page_cursor.h"
#include "site/core/table/tdm.h"
#include "site/core/tree/web_tree.h"
#include "site/gui/page_tree_view.h"
#include "program/tests/support/staged_program.h"

namespace vlm {
namespace {

// Runs the program on the staged sample with Body at the first showing.
void RunOnSample(testing::StagedProgram& program, const std::function<void(MainWindow&)>& body) {
  // Nothing takes these two recorders as an argument, yet they have to exist for the whole run, so
  // they are declared ahead of RunVellomar and go out of scope only after it has returned.
  testing::RecordingSink messages;
  testing::RecordingUrlOpener opener;
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = body;
  // RunVellomar blocks until the body has closed the window. A failed ASSERT here leaves only this
  // helper, which is why it returns void; the calling test goes on after it.
  ASSERT_EQ(RunVellomar(options), 0);
}

// One run covers three areas in turn: the file-name box, the site address with its sitemap switch,
// and the page tree's pop-up, followed by the floating editor. Each step works on the state the
// one before left behind, so moving a block changes what the later ones see.
TEST(ShellRibbonGui, PageSettingsProjectUrlAndTreePopup) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1300|800|\r\n"));
  RunOnSample(program, [&](MainWindow& window) {
    QApplication::processEvents();
    ASSERT_NE(Project(), nullptr);
    const std::string web = Project()->folder + "web/";

    // Typing into the file-name box keeps lower-case name characters.
    ASSERT_TRUE(window.Ribbon().ShowPage("Page Settings"));
    auto* fileName = window.findChild<QLineEdit*>("ed_filename");
    ASSERT_NE(fileName, nullptr);
    fileName->clear();
    fileName->setFocus();
    // The keys are sent one by one, so the box's own handling sees each of them as it would from a
    // user. Of the seven keys six characters stay: M and P arrive in lower case and the space is
    // dropped, which gives "mypage".
    QTest::keyClicks(fileName, "My Page");
    EXPECT_EQ(fileName->text(), "mypage");
    QImage settingsPage = window.Ribbon().Page("Page Settings")->grab().toImage();
    testing::SaveTestScreen(settingsPage, "ribbon-page-settings");
    EXPECT_TRUE(testing::LooksDrawn(settingsPage));

    // A site address without its scheme: red, no sitemap.
    ASSERT_TRUE(window.Ribbon().ShowPage("Project Settings"));
    // The file has to be there before the address is typed; otherwise its absence below would
    // prove nothing. Write takes a path relative to the staged root while `web` is a full path, so
    // the root's length is cut off the front.
    program.root.Write(web.substr(program.root.path().size()) + "sitemap.xml", "<urlset/>");
    auto* url = window.findChild<QLineEdit*>("ed_SiteUrl");
    auto* sitemap = window.findChild<QAbstractButton*>("chb_xmlSitemap");
    ASSERT_TRUE(url && sitemap);
    url->clear();
    url->setFocus();
    QTest::keyClicks(url, "example.com");
    EXPECT_EQ(url->palette().color(QPalette::Base), QColor(Qt::red));
    EXPECT_FALSE(sitemap->isEnabled());
    EXPECT_EQ(sitemap->text(), "Generate Google XML Sitemap (PROJECT URL MUST BE DEFINED!)");
    // isHidden looks at the label's own hide state, not at whether its parents are on screen, so
    // the check does not depend on the panel being painted.
    EXPECT_FALSE(window.findChild<QLabel*>("lbl_urlwarning")->isHidden());
    EXPECT_FALSE(PathExists(web + "sitemap.xml"));
    // The box is emptied by setText, then typed into again. Typing matters: in Qt setText emits
    // textChanged but not textEdited, while key clicks emit both.
    url->setText("");
    QTest::keyClicks(url, "https://example.com");
    EXPECT_TRUE(sitemap->isEnabled());
    EXPECT_EQ(Project()->settings->COMPANYURL, "https://example.com/");

    // The pop-up on a language node makes the intro page current.
    auto* tree = window.findChild<PageTreeView*>("PageTreeView");
    ASSERT_NE(tree, nullptr);
    auto* popup = tree->findChild<PageTreePopup*>("PageTreePopup");
    ASSERT_NE(popup, nullptr);
    PageTreeNode* language = nullptr;
    // Language nodes are told from page nodes by a negative tag. The loop does not stop at the
    // first match, so with several languages the last root node wins.
    for (const auto& node : MainWebTree()->View().Roots())
      if (node->tag < 0) language = node.get();
    ASSERT_NE(language, nullptr);
    MainWebTree()->View().Select(language);
    const QRect place = tree->visualRect(tree->Model().IndexOf(language));
    // Prepare comes before the menu is shown because it decides which record the menu will act on.
    // It gets the point in the tree's own coordinates, while popup below needs the same point in
    // screen coordinates.
    ASSERT_TRUE(popup->Prepare(place.center()));
    EXPECT_EQ(PageTypeOf(dm().tabWeb), 110);
    // popup returns at once, unlike exec, so the test can go on to grab the open menu; the events
    // are processed first to let it be laid out and painted.
    popup->Menu().popup(tree->mapToGlobal(place.center()));
    QApplication::processEvents();
    const QImage menu = popup->Menu().grab().toImage();
    testing::SaveTestScreen(menu, "page-tree-popup");
    EXPECT_TRUE(testing::LooksDrawn(menu));
    popup->Menu().close();

    // The floating site-name editor over the page.
    FloatingSiteNameEditor* floating =
        OpenFloatingSiteNameEditor(window, false, window.mapToGlobal(QPoint(300, 260)), "font-size:20px;");
    ASSERT_NE(floating, nullptr);
    QApplication::processEvents();
    const QImage editor = floating->grab().toImage();
    testing::SaveTestScreen(editor, "floating-site-name");
    EXPECT_TRUE(testing::LooksDrawn(editor));
    floating->close();
    window.close();
  });
}

// A double click on the keywords box counts the words of the page in the
// editor, with case, and names the file in the status bar.
TEST(ShellRibbonGui, KeywordsDoubleClickWritesThePageWordStatistics) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1300|800|\r\n"));
  RunOnSample(program, [&](MainWindow& window) {
    ASSERT_NE(Project(), nullptr);
    // The editor belongs to the current page, so the page is chosen before the host's editor is
    // fetched.
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    PageEditorHost* host = MainPageEditor();
    ASSERT_NE(host, nullptr);
    editor::EditorCore& editor = host->Editor();
    ASSERT_TRUE(editor.SetCaret(editor::Position{}));
    // The made-up word keeps the counts independent of the sample's own text. Two spellings with a
    // capital and one without must give 2 and 1; a count that ignored case would give 3. The
    // closing space keeps the third word from joining whatever text follows.
    ASSERT_TRUE(editor.InsertText("Zyxwv zyxwv Zyxwv "));

    ASSERT_TRUE(window.Ribbon().ShowPage("Page Settings"));
    auto* keywords = window.findChild<QLineEdit*>("ed_keywords");
    ASSERT_NE(keywords, nullptr);
    QTest::mouseDClick(keywords, Qt::LeftButton);
    const std::string written = Project()->folder + "temp/page_parser.txt";
    ASSERT_TRUE(PathExists(written));
    const std::string counts = LoadTextFile(written);
    // Each line is the count padded to three digits, a bar, the word and CRLF. Searching with the
    // line end included keeps a longer word that begins the same way from matching.
    EXPECT_NE(counts.find("002|Zyxwv\r\n"), std::string::npos) << counts;
    EXPECT_NE(counts.find("001|zyxwv\r\n"), std::string::npos) << counts;
    EXPECT_NE(LoadTextFile(Project()->folder + "temp/page.txt").find("Zyxwv zyxwv"), std::string::npos);
    EXPECT_NE(window.Status().PanelText(3).toStdString().find("page_parser.txt"), std::string::npos);
    window.close();
  });
}

// The panels' controls are built elsewhere and found by name: their
// writes reach the settings.
TEST(ShellRibbonGui, PanelControlsFoundByNameWriteTheSettings) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings());
  RunOnSample(program, [&](MainWindow& window) {
    QApplication::processEvents();
    ASSERT_NE(Project(), nullptr);
    TWebIni& settings = *Project()->settings;
    auto* html = window.findChild<QComboBox*>("cmb_html_lang");
    auto* collapsible = window.findChild<QAbstractButton*>("chb_collapsible");
    auto* apply = window.findChild<QAbstractButton*>("btn_refreshMenuSettings");
    ASSERT_TRUE(html && collapsible && apply);
    auto* binder = window.findChild<SettingsPanelBinder*>("SettingsPanelBinder");
    ASSERT_NE(binder, nullptr);
    binder->Bind();  // bound once, however often asked

    // The tag selects which field of LANG_HTML the combo box writes: with 1 set here, the value is
    // read back with GetField at 1.
    mainWindowPort().SetLanguagePageTag(1);
    const int brazilian = html->findText("Brazilian Portuguese");
    ASSERT_GE(brazilian, 0);
    html->setCurrentIndex(brazilian);
    // Qt sends activated only when a user picks an entry, not after setCurrentIndex, so the test
    // emits it itself.
    emit html->activated(brazilian);
    EXPECT_EQ(GetField(settings.LANG_HTML, 1), "pt-br");
    mainWindowPort().SetLanguagePageTag(-1);
    emit html->activated(0);
    EXPECT_EQ(GetField(settings.LANG_HTML, 1), "pt-br");  // no language shown: nothing written

    collapsible->setVisible(true);
    // The box is set to the opposite of the stored setting, so the click on apply has a real
    // change to carry over: FALSE becomes TRUE, or the other way round.
    collapsible->setChecked(!settings.SPACESAVINGMENUS);
    const bool wanted = collapsible->isChecked();
    // Shown first, so that isHidden after the click proves that the click hid the button.
    apply->show();
    apply->click();
    EXPECT_EQ(settings.SPACESAVINGMENUS, wanted);
    EXPECT_TRUE(apply->isHidden());
    // The file is read while the window is still open, so the value must have been saved by the
    // apply button and not by the program's end.
    const std::string saved = program.root.Read("app/data/demo/web.ini");
    EXPECT_NE(saved.find(std::string("SPACESAVINGMENUS=") + (wanted ? "TRUE" : "FALSE")), std::string::npos);
    window.close();
  });
}

}  // namespace
}  // namespace vlm
