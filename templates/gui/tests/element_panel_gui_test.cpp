// The template element panel on the sample project: the parts it shows for
// a page header and a menu button, what closing gives back with and without
// a change, and the template editor's Page Headers opening it in place of
// the rule panels.
#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/testing/gui/gui_app.h"
#include "site/core/settings/web_ini.h"
#include "templates/gui/css_rules/css_rule_panels.h"
#include "templates/gui/elements/element_editor.h"
#include "templates/gui/template_editor/template_editor_window.h"
#include "templates/tests/template_store_sandbox.h"

namespace vlm {
namespace {

// A page header's settings as "KEY value" lines. The picture size matches the one the fixture
// draws, 120 by 30, and the text rectangle leaves 4 pixels free on the left and right, 2 at the
// top and none at the bottom.
constexpr const char* kHeaderBlock =
    "FONTNAME DejaVu Sans\r\nFONTSIZE 12\r\nBACKIMAGEON TRUE\r\nBACKIMAGEPATH hbg.png\r\nIMAGEWIDTH 120\r\n"
    "IMAGEHEIGHT 30\r\nRECTLEFT 4\r\nRECTTOP 2\r\nRECTRIGHT 116\r\nRECTBOTTOM 30\r\n";

// Gives each test its own sample project with the header's pictures in place. The box is a member
// so that the project lasts as long as the test uses it.
struct ElementFixture {
  ElementFixture() {
    testing::GuiApplication();
    project = box.OpenDemo();
    QImage picture(120, 30, QImage::Format_ARGB32);
    picture.fill(Qt::darkBlue);
    const std::string images = project + "template/images/";
    std::filesystem::create_directories(images);
    // BACKIMAGEPATH in the header block names this file, so it has to exist before the editor
    // opens.
    picture.save(QString::fromStdString(images + "hbg.png"));
    picture.save(QString::fromStdString(images + "r_hbg.png"));
  }
  testing::TemplateStoreSandbox box;
  std::string project;
};

TEST(ElementPanel, PartsShownAndWhatClosingGivesBack) {
  ElementFixture f;
  QWidget host;
  // The layout belongs to host through its parent, so nothing has to delete it.
  new QVBoxLayout(&host);
  Tweb_editable_elements* panel = OpenElementEditor(nullptr, &host, kHeaderBlock, 1);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->panel_main->parentWidget(), &host);
  // host is never shown, so visibility is asked relative to panel_main.
  EXPECT_TRUE(panel->panel_edel_bg->isVisibleTo(panel->panel_main));
  EXPECT_FALSE(panel->btn_hoverimage->isVisibleTo(panel->panel_main)) << "a page header has no hover picture";
  EXPECT_FALSE(panel->btn_imabg_left->isVisibleTo(panel->panel_main)) << "no left cap: no LEFT";
  EXPECT_TRUE(panel->btn_imabg_right->isVisibleTo(panel->panel_main));
  EXPECT_TRUE(IsFile(f.project + "template/images/hbg.def")) << "the template's picture is kept";
  EXPECT_TRUE(IsFile(f.project + "bf_temp.png")) << "the preview is drawn";

  // With false the editor stays open, and the same panel is used on the next line. With true it is
  // freed, after which ElementEditor() gives null and panel must not be touched.
  EXPECT_EQ(CloseElementEditor(false), (std::pair<bool, std::string>{false, ""})) << "unchanged: nothing";
  panel->DropMargins(15, 9, 95);
  const auto [modified, text] = CloseElementEditor(true);
  EXPECT_TRUE(modified);
  // The dropped 15 and 95 come back as 20 and 100, five more each, and the 9 as a top of 0.
  EXPECT_TRUE(Contains(text, "RECTLEFT 20") && Contains(text, "RECTRIGHT 100") && Contains(text, "RECTTOP 0")) << text;
  EXPECT_TRUE(Contains(text, "BACKIMAGEON TRUE"));
  EXPECT_EQ(ElementEditor(), nullptr);
  EXPECT_EQ(host.findChild<QWidget*>("panel_main"), nullptr) << "the panel went back with its form";

  // The last argument picks the kind of element: 1 was the page header above, 2 is a menu button,
  // which swaps the background part for the hover ones.
  panel = OpenElementEditor(nullptr, &host, "FONTNAME DejaVu Sans\r\nDUALSTATEBUTTONS TRUE\r\n", 2);
  EXPECT_FALSE(panel->panel_edel_bg->isVisibleTo(panel->panel_main)) << "a menu button has no background panel";
  EXPECT_TRUE(panel->btn_hoverimage->isVisibleTo(panel->panel_main));
  EXPECT_TRUE(panel->panel_hovercolor->isVisibleTo(panel->panel_main));
  CloseElementEditor(true);
}

TEST(ElementPanel, PageHeadersOpenItInTheTemplateEditor) {
  ElementFixture f;
  // Set before the editor opens, since the test expects the element panel there at once in place
  // of the rule panels.
  WebIni()->USETEXTPHEADERS = false;
  OpenTemplateEditor(nullptr, 2, 4, 1);
  Tfrm_templateEditor* editor = TemplateEditorWindow();
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(editor->ElementPanelOpen());
  ASSERT_NE(ElementEditor(), nullptr);
  EXPECT_TRUE(editor->panel_rightsettings->isVisibleTo(editor));
  EXPECT_FALSE(editor->rulePanels->isVisibleTo(editor));
  ElementEditor()->DropMargins(15, 9, 95);
  // Choosing a rule closes the element panel, and that must carry the dropped margins into the
  // editor's edits. Block 1 then holds the same RECTLEFT 20 as in the test above.
  editor->SelectRule("body");
  EXPECT_FALSE(editor->ElementPanelOpen());
  EXPECT_TRUE(editor->Edits().blockChanged[1]);
  EXPECT_TRUE(editor->Edits().elementRebuild);
  EXPECT_TRUE(Contains(editor->Edits().blocks[1], "RECTLEFT 20"));
  // Deleted here so that the editor is gone before the fixture takes its project away at the end
  // of the scope.
  delete editor;
}

}  // namespace
}  // namespace vlm
