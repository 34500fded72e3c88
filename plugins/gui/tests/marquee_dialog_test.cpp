// The marquee dialog: a tag shown in the controls and written back, the
// effects list setting the events, and a new marquee's defaults.
#include "plugins/gui/widgets/marquee_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

#include "foundation/testing/gui/modal_responder.h"
#include "plugins/core/editing/plugin_editors.h"
#include "plugins/core/widgets/marquee_widget.h"

namespace vlm {
namespace {

const std::string kMarqueeTag =
    "%MARQUEE&type=PLUGIN&<CODE>Sale%0D%0Atoday</CODE><events>onmouseover%3D%22this%2EscrollAmount%3D0%22</events>"
    "<CHRSET>-1</CHRSET>&wordwrap=FALSE&&direction=up&&alignment=center&&behavior=alternate&&loop=3&"
    "&bordercolor=ff0000&&borderstyle=dotted&&bordersize=2&&usefont=TRUE&&font=%22Courier%20New%22%2C%20monospace&"
    "&fontsize=12&&fontcolor=00ff00&&fontspacing=1&&fontvariant=small-caps&&fontitalic=TRUE&&fontbold=FALSE&"
    "&fontunderline=TRUE&&lineheight=120&&pc_on=true&&height=-50&&width=300&&bgcolor=none&&bgrepeat=repeat-x&"
    "&bgposition=10px 5px&&bgimage=div.png&&hspace=4&&vspace=0&&scamount=9&&scdelay=100&&truespeed=59&%";

TEST(MarqueeDialog, ShowsATagAndWritesItBack) {
  testing::ModalResponder responder;
  Tfrm_marquee dialog;
  dialog.LoadParams(kMarqueeTag);
  EXPECT_EQ(dialog.memo_text->toPlainText(), "Sale\ntoday");
  EXPECT_EQ(dialog.cmb_effects->currentText(), "stop on mouse over");
  EXPECT_EQ(dialog.cmb_direction->currentText(), "up");
  EXPECT_EQ(dialog.cmb_behavior->currentText(), "alternate");
  EXPECT_EQ(dialog.ud_loop->value(), 3);
  EXPECT_EQ(dialog.ed_height->text(), "50%");
  EXPECT_EQ(dialog.ed_Width->text(), "300");
  EXPECT_EQ(dialog.cmb_fontFamily->currentText(), "\"Courier New\", monospace");
  EXPECT_EQ(dialog.cmb_bgposition->currentText(), "10px 5px");
  EXPECT_TRUE(dialog.tb_italic->isChecked());
  EXPECT_TRUE(dialog.chb_settings->isChecked());
  EXPECT_EQ(dialog.ud_truespeed->value(), 59);

  // Written back, the tag generates the same marquee (the line break again as <br>).
  const std::string again = dialog.Tag();
  EXPECT_EQ(GenerateMarqueePlugin(again), GenerateMarqueePlugin(kMarqueeTag));
  EXPECT_NE(again.find("&height=-50&"), std::string::npos);

  dialog.cmb_effects->setCurrentIndex(1);
  emit dialog.cmb_effects->activated(1);
  EXPECT_EQ(dialog.memo_events->toPlainText(), "onmouseover=\"this.scrollAmount=2\" onmouseout=\"this.scrollAmount=8\"");
}

TEST(MarqueeDialog, NewMarqueeDefaultsAndCancel) {
  testing::ModalResponder responder;
  PluginEditRequest request;
  PluginEditorCall call{request};
  call.params = "</CODE></CODE><CHRSET>-1</CHRSET><PAGEDIR>/p/web/</PAGEDIR>";
  responder.Click("btn_Ok").Click("btn_Cancel");
  const std::string tag = EditMarqueePlugin(call);
  EXPECT_EQ(GenerateMarqueePlugin(tag), "<marquee  scrollamount=\"6\" scrolldelay=\"85\" style=\"text-align:left; \"></marquee>");
  EXPECT_EQ(EditMarqueePlugin(call), call.params);
}

}  // namespace
}  // namespace vlm
