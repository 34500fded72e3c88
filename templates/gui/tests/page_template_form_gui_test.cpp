// The page-HTML mode's form: the page's own frame saved beside the
// template, its CSS put into the page record, and the CSS panels editing
// the rule under the caret.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <filesystem>
#include <memory>

#include "foundation/gui/text/code_editor.h"
#include "foundation/testing/gui/gui_app.h"
#include "platform/dataset/dataset.h"
#include "site/core/ports/page_view_port.h"
#include "site/core/table/tdm.h"
#include "templates/gui/css_rules/css_rule_panels.h"
#include "templates/gui/page_template/page_template_form.h"
#include "templates/tests/template_store_sandbox.h"

namespace vlm {
namespace {

// Drives the form that edits one page's own HTML frame and CSS, on a demo project in a sandbox.
// SetUp writes the template's frame, puts a fonts part into the CSS field of record 24 and loads
// the form for that page. The tests then type into the two editors, call the save and restore
// methods, and compare the saved file and the record, or follow a panel's value into the CSS text.
class PageTemplateForm : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::GuiApplication();
    project = box.OpenDemo();
    box.root.Write(box.Rel(project + "template/noframes.html"), "<html>%PAGE%</html>\r\n");
    // Makes record 24 the current one; the tests read W_PAGECSS later without another Locate and
    // so depend on the table staying here.
    ASSERT_TRUE(dm().tabWeb.Locate("W_ID", 24));
    dm().tabWeb.Edit();
    dm().tabWeb.FieldByName("W_PAGECSS").SetString("<fonts>Lato|</fonts>");
    dm().tabWeb.Post();
    owned = std::make_unique<Tfrm_pagehtml>();
    form = owned.get();
    form->Load(PageFrameText{"<html>%PAGE%</html>\r\n", "Advanced Users Only!", 24, false, ""}, "");
  }

  testing::TemplateStoreSandbox box;
  std::string project;
  std::unique_ptr<Tfrm_pagehtml> owned;
  Tfrm_pagehtml* form = nullptr;
};

TEST_F(PageTemplateForm, SavesThePageFrameAndItsCss) {
  form->memo_html->SetCode("<html><b>%PAGE%</b></html>");
  form->SavePageTemplate();
  EXPECT_EQ(form->lab_advanced->text(), "Template Saved!");
  // The page's number becomes part of the file name: 24 gives noframes24.html.
  EXPECT_TRUE(std::filesystem::exists(project + "template_user/noframes24.html"));

  form->memo_css->SetCode("p{color:red}");
  form->SavePageCss();
  EXPECT_EQ(dm().tabWeb.FieldByName("W_PAGECSS").AsString(), "<fonts>Lato|</fonts><css>p{color:red}</css>");

  form->RestoreDefaultTemplate();
  EXPECT_FALSE(std::filesystem::exists(project + "template_user/noframes24.html"));
  EXPECT_EQ(form->memo_css->Code(), "");
  // Saving the emptied editor writes an empty css part instead of dropping the tags.
  form->SavePageCss();
  EXPECT_EQ(dm().tabWeb.FieldByName("W_PAGECSS").AsString(), "<fonts>Lato|</fonts><css></css>")
      << "the fonts part stays";
}

TEST_F(PageTemplateForm, PanelChangeLandsInTheRuleAtTheCaret) {
  form->memo_css->SetCode("a {\r\ncolor:red;\r\n}\r\nb{}\r\n");
  form->ToggleCssControls();
  form->memo_css->GoToLine(1);
  emit form->memo_css->caretLineChosen(1);
  EXPECT_EQ(form->CurrentRuleLine(), 0);
  form->panel_csscontrols->ed_positionleft->setText("10");
  // QLineEdit::setText clears the modified flag, so the flag is set after the text and before
  // editingFinished, as if a user had typed.
  form->panel_csscontrols->ed_positionleft->setModified(true);
  emit form->panel_csscontrols->ed_positionleft->editingFinished();
  // The bare 10 gets its unit and goes in as a new declaration just before the closing brace.
  EXPECT_EQ(form->memo_css->Code(), "a {\r\ncolor:red;\r\nleft:10px;}\r\nb{}\r\n");

  form->memo_css->GoToLine(3);
  emit form->memo_css->caretLineChosen(3);
  EXPECT_EQ(form->CurrentRuleLine(), 3);
  EXPECT_EQ(form->panel_csscontrols->lab_editingcaption->text(), "EDITING CSS STYLE: [b]");
}

}  // namespace
}  // namespace vlm
