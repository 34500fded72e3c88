// The website title form: the preview drawn from the edited settings and
// the arrows that move the text rectangle.
#include <gtest/gtest.h>

#include <QSpinBox>
#include <filesystem>

#include "foundation/testing/gui/gui_app.h"
#include "templates/gui/site_title/site_title_dialog.h"
#include "templates/tests/template_store_sandbox.h"

namespace vlm {
namespace {

TEST(SiteTitleDialog, PreviewIsDrawnAndArrowsMoveTheRectangle) {
  testing::GuiApplication();
  testing::TemplateStoreSandbox box;
  const std::string project = box.OpenDemo();
  box.root.Write(box.Rel(project + "template/site.ini"),
                 "[COMPANYTITLEIMAGE]\r\nFONTNAME DejaVu Sans\r\nFONTSIZE 20\r\nBACKIMAGEON TRUE\r\n"
                 "BACKIMAGEPATH title.png\r\nIMAGEWIDTH 300\r\nIMAGEHEIGHT 60\r\nRECTLEFT 10\r\nRECTRIGHT 290\r\n"
                 "RECTBOTTOM 60\r\n[END]\r\n");
  Tfrm_graphicalSitename form;
  form.Open({});
  EXPECT_TRUE(std::filesystem::exists(project + "bf_temp.png")) << "a title.png template draws a PNG";
  EXPECT_EQ(form.ud_mainopacity->maximum(), 99);

  form.MoveRectSide(0, -40);  // dropped left of the panel
  EXPECT_NE(form.Edits().headline.find("RECTLEFT 0"), std::string::npos) << form.Edits().headline;
  form.MoveRectSide(1, -40);  // the right side never passes the left one
  EXPECT_EQ(form.Edits().headline.find("RECTRIGHT 0\r"), std::string::npos);
  EXPECT_NE(form.Edits().headline.find("IMAGEWIDTH 300"), std::string::npos) << "keys the form does not show stay";
}

}  // namespace
}  // namespace vlm
