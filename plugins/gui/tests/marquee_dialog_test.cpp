// The marquee dialog: a tag shown in the controls and written back, the
// effects list setting the events, and a new marquee's defaults.
#include "plugins/gui/widgets/marquee_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>

#include "foundation/gui/colours/color_edit.h"
#include "foundation/testing/gui/modal_responder.h"
#include "foundation/testing/program_home.h"
#include "platform/browser/browser_profile.h"
#include "platform/browser/browser_view.h"
#include "platform/testing/temp_folder.h"
#include "plugins/gui/preview/widget_preview.h"
#include "properties/gui/panels/background_group.h"
#include "plugins/core/editing/plugin_editors.h"
#include "plugins/core/widgets/marquee_widget.h"

namespace vlm {
namespace {

// The text is percent-encoded inside CODE, with %0D%0A as its line break. A negative height stands
// for a percentage, so -50 means 50%. The tag names no effect, only the events text that an effect
// would set.
const std::string kMarqueeTag =
    "%MARQUEE&type=PLUGIN&<CODE>Sale%0D%0Atoday</CODE><events>onmouseover%3D%22this%2EscrollAmount%3D0%22</events>"
    "<CHRSET>-1</CHRSET>&wordwrap=FALSE&&direction=up&&alignment=center&&behavior=alternate&&loop=3&"
    "&bordercolor=ff0000&&borderstyle=dotted&&bordersize=2&&usefont=TRUE&&font=%22Courier%20New%22%2C%20monospace&"
    "&fontsize=12&&fontcolor=00ff00&&fontspacing=1&&fontvariant=small-caps&&fontitalic=TRUE&&fontbold=FALSE&"
    "&fontunderline=TRUE&&lineheight=120&&pc_on=true&&height=-50&&width=300&&bgcolor=none&&bgrepeat=repeat-x&"
    "&bgposition=10px 5px&&bgimage=div.png&&hspace=4&&vspace=0&&scamount=9&&scdelay=100&&truespeed=59&%";

// Loads a full tag, compares the controls, then judges the written tag by the marquee it
// generates.
TEST(MarqueeDialog, ShowsATagAndWritesItBack) {
  testing::ModalResponder responder;
  Tfrm_marquee dialog;
  dialog.LoadParams(kMarqueeTag);
  // The CR LF pair in the tag shows as a single line break in the text field.
  EXPECT_EQ(dialog.memo_text->toPlainText(), "Sale\ntoday");
  // The effect is found from the events: scrollAmount set to 0 on mouse over selects this entry.
  EXPECT_EQ(dialog.cmb_effects->currentText(), "stop on mouse over");
  EXPECT_EQ(dialog.cmb_direction->currentText(), "up");
  EXPECT_EQ(dialog.cmb_behavior->currentText(), "alternate");
  EXPECT_EQ(dialog.ud_loop->value(), 3);
  EXPECT_EQ(dialog.ed_height->text(), "50%");
  EXPECT_EQ(dialog.ed_Width->text(), "300");
  EXPECT_EQ(dialog.cmb_fontFamily->currentText(), "\"Courier New\", monospace");
  EXPECT_EQ(dialog.group_background->bgPosition->currentText(), "10px 5px");
  EXPECT_EQ(dialog.group_background->BgImage->text(), "div.png");
  EXPECT_TRUE(dialog.tb_italic->isChecked());
  EXPECT_TRUE(dialog.chb_settings->isChecked());
  EXPECT_EQ(dialog.ud_truespeed->value(), 59);

  // Written back, the tag generates the same marquee (the line break again as <br>).
  const std::string again = dialog.Tag();
  // The two tags need not match as text, because the line break is written differently. Comparing
  // the generated HTML shows that the change makes no difference to the result.
  EXPECT_EQ(GenerateMarqueePlugin(again), GenerateMarqueePlugin(kMarqueeTag));
  // The field shows 50%, yet the tag must carry the negative form again.
  EXPECT_NE(again.find("&height=-50&"), std::string::npos);
  EXPECT_NE(again.find("&bgcolor=none&"), std::string::npos) << again;
  // A colour set in the background panel wraps the marquee in its background.
  SetColorEdit(dialog.group_background->BgColor, HtmlToColor("336699"), true);
  // The colour joins the image, position and repeat already loaded from the tag, all in one
  // background value.
  EXPECT_NE(
      GenerateMarqueePlugin(dialog.Tag()).find("<div style=\"background: #336699 url(div.png) 10px 5px repeat-x\">"),
      std::string::npos)
      << GenerateMarqueePlugin(dialog.Tag());

  dialog.cmb_effects->setCurrentIndex(1);
  // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so the
  // signal is sent by hand.
  emit dialog.cmb_effects->activated(1);
  EXPECT_EQ(dialog.memo_events->toPlainText(),
            "onmouseover=\"this.scrollAmount=2\" onmouseout=\"this.scrollAmount=8\"");
}

// Follows the text both ways: from the text field into the page, then from the edited page back
// into the field and the preview's HTML.
TEST(MarqueeDialog, TextEditedInThePreviewPageComesBack) {
  testing::ModalResponder responder;
  browser::PrepareBrowserEngine();
  testing::ScopedProgramFolder home(testing::BuiltProgramFolder());  // the dialog pages
  testing::TempFolder folder;
  Tfrm_marquee dialog(folder / "nfx.html");
  // The text must be set before RefreshPreview so that the loaded page already holds it.
  dialog.memo_text->setPlainText("Old <i>news</i>");
  bool loaded = false;
  QObject::connect(dialog.chrome->chrome, &QWebEngineView::loadFinished, [&](bool) { loaded = true; });
  dialog.RefreshPreview();
  // Before the load ends, the script below would find no marquee_text element.
  ASSERT_TRUE(QTest::qWaitFor([&] { return loaded; }, 60000));
  QString shown;
  bool answered = false;
  dialog.chrome->chrome->page()->runJavaScript("document.getElementById('marquee_text').innerHTML",
                                               [&](const QVariant& result) {
                                                 shown = result.toString();
                                                 answered = true;
                                               });
  // The script's answer arrives through the event loop, so shown stays empty until this wait ends.
  ASSERT_TRUE(QTest::qWaitFor([&] { return answered; }, 60000));
  EXPECT_EQ(shown, "Old <i>news</i>");
  // Changing the element alone is not enough for this test; the click on marquee_apply is what
  // hands the text back to the dialog.
  dialog.chrome->chrome->page()->runJavaScript(
      "document.getElementById('marquee_text').innerHTML = 'Big <b>deal</b> & \"more\"';"
      "document.getElementById('marquee_apply').click();");
  // The text comes back asynchronously, so the wait watches the field itself for a change from the
  // old text.
  ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.memo_text->toPlainText() != "Old <i>news</i>"; }, 60000));
  // Reading innerHTML turns a bare & into &amp;, while quotes in text and the b tags stay as they
  // are.
  EXPECT_EQ(dialog.memo_text->toPlainText(), "Big <b>deal</b> &amp; \"more\"");
  // The preview's HTML holds the new text too, without a further RefreshPreview call from the
  // test.
  EXPECT_NE(dialog.chrome->Html().find(">Big <b>deal</b> &amp; \"more\"</span></div>"), std::string::npos)
      << dialog.chrome->Html();
}

TEST(MarqueeDialog, NewMarqueeDefaultsAndCancel) {
  testing::ModalResponder responder;
  PluginEditRequest request;
  PluginEditorCall call{request};
  // These parameters carry no marquee settings, so whatever the dialog writes on OK comes from its
  // defaults.
  call.params = "</CODE></CODE><CHRSET>-1</CHRSET><PAGEDIR>/p/web/</PAGEDIR>";
  // One click for each EditMarqueePlugin call below, in the same order.
  responder.Click("btn_Ok").Click("btn_Cancel");
  const std::string tag = EditMarqueePlugin(call);
  // The defaults give left-aligned text moving left with a 9s animation, and an empty span because
  // no text was entered.
  EXPECT_EQ(GenerateMarqueePlugin(tag),
            "<div class=\"vlm-marquee\" style=\"text-align:left; \"><span style=\"animation-name:"
            "vlm-marquee-left;animation-duration:9s;\"></span></div>");
  // Cancel hands back the parameters exactly as they came, even though they are not a marquee tag.
  EXPECT_EQ(EditMarqueePlugin(call), call.params);
}

}  // namespace
}  // namespace vlm
