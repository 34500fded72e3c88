// The template editor window on the sample project: a rule chosen by the
// caret or by a ribbon entry, a panel's change written into it, and the
// save question on closing; a generated background shown in the preview.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QToolButton>
#include <QTest>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <filesystem>

#include "commands/gui/tables/table_block_presets_dialog.h"
#include "commands/gui/tables/table_block_presets_window.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/gui/text/code_editor.h"
#include "platform/browser/browser_profile.h"
#include "properties/gui/panels/background_group.h"
#include "properties/gui/panels/font_group.h"
#include "properties/gui/preview_frame/background_sources.h"
#include "site/core/settings/web_ini.h"
#include "templates/core/template_editor/elements_preview.h"
#include "templates/gui/css_rules/css_rule_panels.h"
#include "templates/gui/template_editor/menu_layout_panel.h"
#include "templates/gui/template_editor/menu_state_font_group.h"
#include "templates/gui/template_editor/template_editor_window.h"
#include "templates/tests/template_store_sandbox.h"

namespace vlm {
namespace {

// Runs the whole template editor against a sandbox project: rules are chosen by caret, by ribbon
// numbers or by preview links, changed through the panels, and followed into the CSS text, the
// preview's work files and, after closing, the template's files. A panel's change is first pending
// and reaches the text when the rule is left or the preview is rebuilt. The editor is one shared
// window reached through TemplateEditorWindow, so a test writes its own files before opening it.
// Questions on closing are answered by a ScriptedPrompter, which must exist before the close.
class TemplateEditorGui : public ::testing::Test {
 protected:
  void SetUp() override {
    browser::PrepareBrowserEngine();
    testing::GuiApplication();
    project = box.OpenDemo();
    box.root.Write(box.Rel(project + "template/styles.css"), "body {\r\ncolor:#000;\r\n}\r\n\r\n#xm1{width:900px}\r\n");
    // The copy that an undo link restores from: a rule changed in styles.css gets its text back
    // from here.
    box.root.Write(box.Rel(project + "template/styles.def"), "body {\r\ncolor:#000;\r\n}\r\n#xm1{width:900px}\r\n");
    box.root.Write(box.Rel(project + "template/noframes.html"),
                   "<html><head></head><body><div id=\"xm1\">%PAGE%</div></body></html>\r\n");
    box.root.Write(box.Rel(box.SharedFolder() + "site.ini"),
                   "[TOPICITEMS_XM1]\r\n<div>%TopicName%</div>%TopicBody%\r\n[END]\r\n");
    box.root.Write(box.Rel(project + "template/textstyles.css"),
                   "span.topicheader{color:red}\r\n/* end runtime styles */\r\n");
  }
  // Closes the shared window even when an ASSERT has left a test early, so the next test does not
  // meet an open editor.
  void TearDown() override { CloseTemplateEditor(); }
  std::string Read(const std::string& path) { return box.root.Read(box.Rel(project + path)); }

  testing::TemplateStoreSandbox box;
  std::string project;
};

TEST_F(TemplateEditorGui, BackgroundColourOfTheBodyRuleIsSavedOnYes) {
  OpenTemplateEditor(nullptr, 2, 2, 0);  // Template Background: the body rule
  Tfrm_templateEditor* editor = TemplateEditorWindow();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->CurrentRuleLine(), 0);
  EXPECT_EQ(editor->rulePanels->lab_editingcaption->text(), "EDITING CSS STYLE: [body]");

  editor->rulePanels->group_background->BgColor->setText("123456");
  // Setting the text from code does not announce a change, so the group's signal is emitted by
  // hand with the group as its sender.
  emit editor->rulePanels->group_background->cssChange(editor->rulePanels->group_background);
  editor->syn_css->GoToLine(3);  // the blank line: the rule is left and written back
  emit editor->syn_css->caretLineChosen(3);
  EXPECT_EQ(editor->CurrentRuleLine(), -1);
  EXPECT_NE(editor->syn_css->Code().find("#123456"), std::string::npos) << editor->syn_css->Code();

  // The single scripted answer is Yes; the asked list then shows that exactly one question came
  // up.
  testing::ScriptedPrompter answers({mrYes});
  editor->btn_saveclose->click();
  ASSERT_EQ(answers.asked.size(), 1u);
  EXPECT_EQ(answers.asked[0].text, "Save Changes?");
  EXPECT_NE(Read("template/styles.css").find("#123456"), std::string::npos);
  EXPECT_FALSE(editor->isVisible());
}

TEST_F(TemplateEditorGui, CaretChoosesRulesAndUntouchedEditsAskNothing) {
  OpenTemplateEditor(nullptr, 0, 0, 0);
  Tfrm_templateEditor* editor = TemplateEditorWindow();
  ASSERT_NE(editor, nullptr);
  editor->syn_css->GoToLine(4);
  emit editor->syn_css->caretLineChosen(4);
  EXPECT_EQ(editor->CurrentRuleLine(), 4);
  EXPECT_EQ(editor->rulePanels->lab_editingcaption->text(), "EDITING CSS STYLE: [#xm1]");
  EXPECT_EQ(editor->rulePanels->ed_sizewidth->text(), "900px");

  // Planted by hand to show that closing removes the preview's work file even when there is
  // nothing to save.
  box.root.Write(box.Rel(project + "template/nfx.html"), "preview");
  testing::ScriptedPrompter answers({mrYes});
  editor->close();
  EXPECT_TRUE(answers.asked.empty()) << "nothing changed: no question";
  // The whole text is compared, so merely choosing a rule must not reformat the sheet.
  EXPECT_EQ(Read("template/styles.css"), "body {\r\ncolor:#000;\r\n}\r\n\r\n#xm1{width:900px}\r\n");
  EXPECT_FALSE(std::filesystem::exists(project + "template/nfx.html")) << "work files go in any case";
}

TEST_F(TemplateEditorGui, ClosingFreesTheTableBlocksPresetsWindow) {
  // A QPointer turns null when its object is destroyed, which tells a deleted window from one that
  // is only hidden.
  QPointer<Tfrm_framedtables> presets = &ShowTableBlockPresets(project);
  OpenTemplateEditor(nullptr, 0, 0, 0);
  Tfrm_templateEditor* editor = TemplateEditorWindow();
  ASSERT_NE(editor, nullptr);
  editor->close();
  EXPECT_EQ(TableBlockPresetsWindow(), nullptr);
  // An object released with deleteLater dies only when its DeferredDelete event is delivered; no
  // event loop runs here, so it is delivered by hand before the pointer is checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(presets.isNull()) << "freed, not only hidden";
}

TEST_F(TemplateEditorGui, ReadOnlyStyleSheetKeepsTheEditorOpen) {
  OpenTemplateEditor(nullptr, 2, 2, 0);
  Tfrm_templateEditor* editor = TemplateEditorWindow();
  ASSERT_NE(editor, nullptr);
  // Leaves only the owner's read permission, so that writing the sheet on Yes fails.
  std::filesystem::permissions(project + "template/styles.css", std::filesystem::perms::owner_read);
  // The text has to differ from the file, or closing would ask nothing and try no save.
  editor->syn_css->append("p{}\r\n");
  testing::ScriptedPrompter answers({mrYes});
  testing::RecordingSink messages;
  editor->close();
  EXPECT_TRUE(editor->isVisible());
  EXPECT_TRUE(messages.Contains("Cannot save, file ("));
  // Write permission comes back before TearDown closes the editor, whose text still differs from
  // the file.
  std::filesystem::permissions(project + "template/styles.css", std::filesystem::perms::owner_all);
}

TEST_F(TemplateEditorGui, CogsOfTheElementsPreviewChooseRulesAndTextStylesThatAreSaved) {
  OpenTemplateEditor(nullptr, 2, 0, 0);  // the elements tab, nothing chosen
  Tfrm_templateEditor* editor = TemplateEditorWindow();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->pc->currentIndex(), 2);
  // Opening on the elements tab has already written the preview page, so it can be read without a
  // rebuild.
  const std::string preview = Read("template/nfx.html");
  for (const char* cog : {"lc('xm1')", "lc('body')", "lc('tstyle_topicheader')", "lc('edel_0')"})
    EXPECT_TRUE(Contains(preview, cog)) << cog;
  // True lets the browser load the address. The query after the file name does not stop the
  // preview from being recognised.
  EXPECT_TRUE(editor->BeforeBrowse(project + "template/nfx.html?d=1")) << "the preview itself loads";
  EXPECT_FALSE(editor->BeforeBrowse("https://example.com/")) << "nothing else does";

  // The link is the address a cog's click would request. BeforeBrowse carries out the action and
  // returns false, so the browser stays on the preview page.
  EXPECT_FALSE(editor->BeforeBrowse(PreviewActionLink("xm1")));
  EXPECT_EQ(editor->CurrentRuleLine(), 4);
  EXPECT_EQ(editor->pc->currentIndex(), 2) << "the preview stays";
  // isVisibleTo asks whether the group would show together with the editor, so the answer does not
  // depend on the window really being on screen.
  EXPECT_TRUE(editor->rulePanels->group_background->isVisibleTo(editor));
  EXPECT_FALSE(editor->rulePanels->group_font->isVisibleTo(editor)) << "the page area offers no font";

  EXPECT_FALSE(editor->BeforeBrowse(PreviewActionLink("tstyle_topicheader")));
  // A text style is identified by its whole rule text, not by a line in the style sheet, because
  // it comes from textstyles.css.
  EXPECT_EQ(editor->CurrentTextStyleRule(), "span.topicheader{color:red}");
  EXPECT_TRUE(editor->rulePanels->group_font->isVisibleTo(editor));
  editor->rulePanels->group_font->FontColor->setText("123456");
  emit editor->rulePanels->group_font->cssChange(editor->rulePanels->group_font);
  // Rebuilding takes in the pending font change and writes it to stylesnf.css, the preview's own
  // sheet; textstyles.css is checked only after Yes.
  editor->RebuildPreview();
  EXPECT_TRUE(Contains(Read("template/stylesnf.css"), "#123456")) << "the preview shows the text style";

  testing::ScriptedPrompter answers({mrYes});
  editor->btn_saveclose->click();
  ASSERT_EQ(answers.asked.size(), 1u);
  // The new colour replaces red inside the existing rule, so no second rule or second colour is
  // added.
  EXPECT_TRUE(Contains(Read("template/textstyles.css"), "span.topicheader{color:#123456;}"))
      << Read("template/textstyles.css");
  EXPECT_FALSE(std::filesystem::exists(project + "template/nfx.html"));
}

TEST_F(TemplateEditorGui, AdministrationCogsEditTheUsersPartOfItsSheetInTheChosenPreset) {
  // The layouts section lists the preset names, and each name has its own section. The marker
  // comment divides a preset's rules from the part that belongs to the user.
  box.root.Write(
      box.Rel(box.SharedFolder() + "images/ca_layouts.css"),
      "[layouts]\r\nWhite\r\nBlack\r\n[END]\r\n[White]\r\nbody{background:#ffffff;}\r\n/*user-editable*/\r\n[END]\r\n"
      "[Black]\r\nbody{background:#000000;}\r\n/*user-editable*/\r\n[END]\r\n");
  box.root.Write(
      box.Rel(box.SharedFolder() + "dialogs_chrome.ini"),
      "[CA_LAYOUT]\r\n<div class=\"a_n\">%EDIT1%<span class=\"a_caption\">Title</span>%EDIT15%</div>\r\n[END]\r\n");
  OpenTemplateEditor(nullptr, 2, 0, 0);
  Tfrm_templateEditor* editor = TemplateEditorWindow();
  ASSERT_NE(editor, nullptr);
  ASSERT_EQ(editor->cmb_ca_layout->count(), 2);
  // Switching to this tab rewrites nfx.html, the same work file the elements tab uses, now with
  // the administration sample.
  editor->pc->setCurrentIndex(3);
  EXPECT_TRUE(Contains(Read("template/nfx.html"), "action=tstyle_.a_caption\""));

  EXPECT_FALSE(editor->BeforeBrowse(PreviewActionLink("tstyle_.a_caption")));
  EXPECT_TRUE(editor->rulePanels->group_font->isVisibleTo(editor));
  editor->rulePanels->group_font->FontColor->setText("224466");
  emit editor->rulePanels->group_font->cssChange(editor->rulePanels->group_font);
  editor->RebuildPreview();
  EXPECT_TRUE(Contains(Read("template/nfx.html"), ".a_caption{color:#224466;}")) << "the sample shows the change";

  editor->cmb_ca_layout->setCurrentIndex(1);
  // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the signal is
  // sent by hand.
  emit editor->cmb_ca_layout->activated(1);
  EXPECT_TRUE(Contains(Read("template/nfx.html"), "background:#000000")) << "the preset changes";
  EXPECT_TRUE(Contains(Read("template/nfx.html"), ".a_caption{color:#224466;}")) << "the user's rule stays";

  testing::ScriptedPrompter answers({mrYes});
  editor->btn_saveclose->click();
  ASSERT_EQ(answers.asked.size(), 1u);
  const std::string saved = Read("template/ca.css");
  // This must be an ASSERT: a failed find returns npos, the largest value, and the comparison on
  // the next line would then pass without the rule being there.
  ASSERT_NE(saved.find(".a_caption{color:#224466;}"), std::string::npos) << saved;
  EXPECT_GT(saved.find(".a_caption{color:#224466;}"), saved.find("/*user-editable*/")) << "in the user's part";
  // Saving writes the sheet twice, once beside the template and once into the site's documents
  // folder.
  EXPECT_TRUE(Contains(Read("web/documents/ca.css"), ".a_caption{color:#224466;}"));
  // The setting keeps the preset's name: index 1 of the list is Black.
  EXPECT_EQ(WebIni()->CA_LAYOUT, "Black");
}

TEST_F(TemplateEditorGui, MenuBandsAreRecolouredAndPutBackWhenTheEditsAreNotKept) {
  // Three bands of ten rows each: 0 to 9 red, 10 to 19 green, 20 to 29 blue. Each stands for one
  // state of the menu, and the middle one is the hover band.
  QImage bands(4, 30, QImage::Format_RGB32);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 4; ++x)
      bands.setPixel(x, y, y < 10 ? qRgb(200, 0, 0) : y < 20 ? qRgb(0, 160, 0) : qRgb(0, 0, 220));
  std::filesystem::create_directories(project + "template/images");
  ASSERT_TRUE(bands.save(QString::fromStdString(project + "template/images/mb.png")));
  // The rule must name the picture, since the band colours are offered for the background of the
  // chosen menu rule.
  box.root.Write(box.Rel(project + "template/styles.css"),
                 ".mmenu{background:url(../images/mb.png);}\r\n#mmenu{margin:0px;}\r\n");
  OpenTemplateEditor(nullptr, 2, 4, 2);  // Menu Font: the main menu's rule
  Tfrm_templateEditor* editor = TemplateEditorWindow();
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(editor->group_menulayout->isVisibleTo(editor));
  ASSERT_TRUE(editor->group_menulayout->panel_imagecolors->isVisibleTo(editor));
  QLineEdit* hover = editor->group_menulayout->ed_LColorPicker[1];
  hover->setText("ffff00");
  // textEdited is emitted only for typing, not for setText, so the test sends it itself.
  emit hover->textEdited("ffff00");
  // Row 15 lies in the middle band and row 5 in the top one, so only the hover band may change.
  // The file on disk is recoloured at once, before any question about saving.
  EXPECT_EQ(QImage(QString::fromStdString(project + "template/images/mb.png")).pixel(1, 15), qRgb(255, 255, 0));
  EXPECT_EQ(QImage(QString::fromStdString(project + "template/images/mb.png")).pixel(1, 5), qRgb(200, 0, 0));

  editor->group_menulayout->btn_menu_toright->click();
  // The single 0px is written out as top, right, bottom and left, and one click to the right makes
  // the left margin 1px.
  EXPECT_NE(editor->syn_css->Code().find("#mmenu{margin:0px 0px 0px 1px;}"), std::string::npos)
      << editor->syn_css->Code();

  testing::ScriptedPrompter answers({mrNo});
  editor->close();
  EXPECT_EQ(QImage(QString::fromStdString(project + "template/images/mb.png")).pixel(1, 15), qRgb(0, 160, 0))
      << "No puts the template's picture back";
  EXPECT_TRUE(std::filesystem::exists(project + "web/images/mb.png")) << "the site gets the picture as it is";
}

TEST_F(TemplateEditorGui, MenuHoverAndActiveFontsAreShownAndWrittenWithTheMenusRule) {
  // One rule for each state: the menu itself, hover, the active item as #ma, and link. The first
  // two state groups read their values from the hover and #ma rules.
  box.root.Write(
      box.Rel(project + "template/styles.css"),
      ".mmenu{color:#000000;}\r\na.mmenu:hover{color:#ffffff;text-decoration:underline;}\r\n"
      "a.mmenu#ma{color:#ffff00;font-weight:bold;}\r\na.mmenu:link{color:#111111;}\r\n#xm1{width:900px}\r\n");
  OpenTemplateEditor(nullptr, 2, 4, 2);  // Menu Font: the main menu's rule
  Tfrm_templateEditor* editor = TemplateEditorWindow();
  ASSERT_NE(editor, nullptr);
  TMenuStateFontGroup* hover = editor->group_fonthover;
  TMenuStateFontGroup* active = editor->group_fontactive;
  ASSERT_TRUE(hover->isVisibleTo(editor));
  ASSERT_TRUE(active->isVisibleTo(editor));
  // The field shows the colour in capitals and without the # it has in the sheet.
  EXPECT_EQ(hover->ed_fontcolor->text(), "FFFFFF");
  EXPECT_EQ(hover->cmb_underline->currentText(), "underline");
  EXPECT_FALSE(hover->btn_bold->isChecked());
  EXPECT_TRUE(active->btn_bold->isChecked());

  hover->ed_fontcolor->setText("ff0000");
  // A colour being typed may be incomplete, so it waits; the click on the bold button below is
  // what brings both changes into the text.
  emit hover->ed_fontcolor->textEdited("ff0000");
  active->btn_bold->click();  // a complete change: written and shown
  const std::string css = editor->syn_css->Code();
  EXPECT_TRUE(Contains(css, "a.mmenu:hover{color:#FF0000;text-decoration:underline;}")) << css;
  // The button was checked, so the click turns bold off and font-weight disappears, while the
  // colour stays and is written in capitals.
  EXPECT_TRUE(Contains(css, "a.mmenu#ma{color:#FFFF00;}")) << css;
  // Nobody edited this rule: its #111111 gives way to the #000000 of .mmenu when the menu's rules
  // are written.
  EXPECT_TRUE(Contains(css, "a.mmenu:link{color:#000000;}")) << "the link state follows the menu's colour: " << css;
  EXPECT_TRUE(Contains(Read("template/stylesnf.css"), "a.mmenu:hover{color:#FF0000;")) << "the preview shows it";

  // Choosing the page area makes a rule current that is no menu, so both state groups must hide.
  EXPECT_FALSE(editor->BeforeBrowse(PreviewActionLink("xm1")));
  EXPECT_FALSE(hover->isVisibleTo(editor)) << "only a menu's rule offers them";
  EXPECT_FALSE(active->isVisibleTo(editor));
  testing::ScriptedPrompter answers({mrYes});
  editor->close();
  EXPECT_TRUE(Contains(Read("template/styles.css"), "a.mmenu#ma{color:#FFFF00;}"));
}

TEST_F(TemplateEditorGui, TheRightBarFoldsToItsButtonUntilSomethingIsChosen) {
  // The width differs from the 900px in styles.def, so a restore can be seen.
  box.root.Write(box.Rel(project + "template/styles.css"), "body {\r\ncolor:#000;\r\n}\r\n\r\n#xm1{width:100px}\r\n");
  OpenTemplateEditor(nullptr, 2, 0, 0);  // the elements tab
  Tfrm_templateEditor* editor = TemplateEditorWindow();
  ASSERT_NE(editor, nullptr);
  editor->btn_ResizeGrid->click();
  EXPECT_FALSE(editor->panel_rightcontent->isVisibleTo(editor));
  // Folded, the bar may be no wider than the button that opens it again.
  EXPECT_LE(editor->panel_rightbar->maximumWidth(), editor->btn_ResizeGrid->width());

  // The &undo ending turns the link from choosing the rule into restoring it.
  EXPECT_FALSE(editor->BeforeBrowse(PreviewActionLink("xm1&undo")));
  EXPECT_TRUE(Contains(editor->syn_css->Code(), "#xm1{width:900px}")) << "restored from the template's own";
  EXPECT_FALSE(editor->RightSettingsShown()) << "a restore alone chooses nothing";
  EXPECT_EQ(editor->CurrentRuleLine(), -1);

  // Choosing a rule unfolds the bar by itself, without a click on its button.
  EXPECT_FALSE(editor->BeforeBrowse(PreviewActionLink("xm1")));
  EXPECT_TRUE(editor->panel_rightcontent->isVisibleTo(editor));
  EXPECT_EQ(editor->rulePanels->ed_sizewidth->text(), "900px");
  // Two clicks fold the bar and open it again; with a rule still chosen, its settings must come
  // back.
  editor->btn_ResizeGrid->click();
  editor->btn_ResizeGrid->click();
  EXPECT_TRUE(editor->RightSettingsShown());
  testing::ScriptedPrompter answers({mrNo});
  editor->close();
}

TEST_F(TemplateEditorGui, ADoubleClickOnTheMenuLayoutWritesPendingChangesAndShowsThem) {
  QImage bands(4, 30, QImage::Format_RGB32);
  bands.fill(qRgb(0, 160, 0));
  std::filesystem::create_directories(project + "template/images");
  ASSERT_TRUE(bands.save(QString::fromStdString(project + "template/images/mb.png")));
  // The rule starts without a colour, so a later color:#123456 can only come from the pending font
  // change.
  box.root.Write(box.Rel(project + "template/styles.css"), ".mmenu{background:url(../images/mb.png);}\r\n");
  OpenTemplateEditor(nullptr, 2, 4, 2);
  Tfrm_templateEditor* editor = TemplateEditorWindow();
  ASSERT_NE(editor, nullptr);
  editor->rulePanels->group_font->FontColor->setText("123456");
  emit editor->rulePanels->group_font->cssChange(editor->rulePanels->group_font);
  ASSERT_FALSE(Contains(editor->syn_css->Code(), "color:#123456")) << "still pending";
  QTest::mouseDClick(editor->group_menulayout, Qt::LeftButton, {}, QPoint(4, 4));  // on the group's caption
  EXPECT_TRUE(Contains(editor->syn_css->Code(), "color:#123456")) << editor->syn_css->Code();
  EXPECT_TRUE(Contains(Read("template/stylesnf.css"), "color:#123456")) << "the preview shows it";
  // The double click must write the CSS only and leave the picture's pixels as they were.
  EXPECT_EQ(QImage(QString::fromStdString(project + "template/images/mb.png")).pixel(1, 15), qRgb(0, 160, 0));
  testing::ScriptedPrompter answers({mrNo});
  editor->close();
}

TEST_F(TemplateEditorGui, AGeneratedBackgroundShowsInThePreviewAtOnce) {
  // The generator is replaced by one that saves a small blue tile, puts its path into the request
  // and returns whether the save worked, so no generator dialog is needed.
  props::SetBackgroundGenerator([this](props::BackgroundGeneratorRequest& request) {
    QImage tile(4, 4, QImage::Format_ARGB32);
    tile.fill(Qt::blue);
    request.generatedFile = project + "back.png";
    return tile.save(QString::fromStdString(request.generatedFile), "PNG");
  });
  OpenTemplateEditor(nullptr, 2, 0, 0);  // the elements tab
  Tfrm_templateEditor* editor = TemplateEditorWindow();
  ASSERT_NE(editor, nullptr);
  EXPECT_FALSE(editor->BeforeBrowse(PreviewActionLink("body")));
  editor->rulePanels->group_background->GeneratorButton->click();
  // The generator is set for the whole program and holds this fixture's pointer, so it is taken
  // out before the fixture is destroyed.
  props::SetBackgroundGenerator({});
  // The tile back.png is copied under the fixed name templatebg.png, to the template for editing
  // and to the site for its pages.
  EXPECT_TRUE(std::filesystem::exists(project + "template/images/templatebg.png"));
  EXPECT_TRUE(std::filesystem::exists(project + "web/images/templatebg.png"));
  EXPECT_TRUE(Contains(Read("template/stylesnf.css"), "url(images/templatebg.png)"))
      << "the preview shows it without Refresh: " << Read("template/stylesnf.css");
  // The sheet and the preview name the same picture by different relative paths: ../images in the
  // edited text, images in stylesnf.css.
  EXPECT_TRUE(Contains(editor->syn_css->Code(), "url(../images/templatebg.png)")) << editor->syn_css->Code();
  testing::ScriptedPrompter answers({mrNo});
  editor->close();
}

}  // namespace
}  // namespace vlm
