// The hidden layer dialog: ids the layer's element and CSS block cannot
// take are refused, older layers' single keys fill the same panels as the
// CSS keys, and the layout it writes is the one the build styles.
#include "plugins/gui/layers/hidden_layer_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/modal_responder.h"
#include "foundation/testing/gui/text_fit.h"
#include "foundation/testing/program_home.h"
#include "plugins/core/layers/hidden_layer.h"
#include "plugins/core/layers/hidden_layer_css.h"
#include "plugins/gui/preview/widget_preview.h"
#include "properties/gui/panels/panel_stack.h"

namespace vlm {
namespace {

// The dialog takes the template text itself, not a path, so each test loads it here.
std::string Templates() { return LoadTextFile(testing::BuiltProgramFolder() + "plugins/hiddendiv.ini"); }

TEST(HiddenLayerDialog, RefusesIdsThatCannotNameTheElement) {
  testing::ModalResponder responder;
  testing::RecordingSink messages;
  Tfrm_HiddenDiv dialog(Templates(), {}, "");
  dialog.LoadParams("");
  // A refused id starts with a digit or an underscore, or has a slash, a space or a quote in it.
  // An empty one is accepted, as the layer can do without an id of its own.
  const struct {
    const char* id;
    bool accepted;
  } cases[] = {{"1box", false}, {"_box", false}, {"a/b", false}, {"a b\"", false}, {"box1", true}, {"", true}};
  for (const auto& c : cases) {
    dialog.ed_id->setText(c.id);
    responder.Click("btn_Ok");
    // exec returns only when the dialog closes. After a refused OK a second step has to cancel it,
    // or the test would wait for ever.
    if (!c.accepted) responder.Reject();  // OK left it open
    EXPECT_EQ(dialog.exec() == QDialog::Accepted, c.accepted) << c.id;
    EXPECT_EQ(messages.Contains(std::string("Id (") + c.id + ") must begin with a letter"), !c.accepted) << c.id;
    // Cleared for each case, so a message from an earlier id cannot answer for a later one.
    messages.messages.clear();
  }
}

// "Settings" shows and hides the layout as a tab beside the content, laid
// out in full when chosen, and the content stays where it was.
TEST(HiddenLayerDialog, SettingsShowsTheLayoutTab) {
  testing::ModalResponder responder;
  Tfrm_HiddenDiv dialog(Templates(), {}, "");
  dialog.LoadParams("");
  // Shown first because the isVisible check on the layout below means nothing while the window is
  // hidden.
  dialog.show();
  auto* tabs = dialog.findChild<QTabWidget*>("tabs_main");
  // The layout is a tab widget that is itself a page of tabs_main, which is why indexOf can find
  // its tab below.
  auto* layout = dialog.findChild<QTabWidget*>("tabs_layout");
  ASSERT_TRUE(tabs && layout);
  auto* settings = dialog.findChild<QPushButton*>("btn_settings");
  ASSERT_NE(settings, nullptr);
  // A tab made invisible stays in the tab widget, so indexOf still gives a valid index.
  EXPECT_FALSE(tabs->isTabVisible(tabs->indexOf(layout)));
  settings->click();
  EXPECT_TRUE(tabs->isTabVisible(tabs->indexOf(layout)));
  EXPECT_EQ(tabs->currentIndex(), 0) << "the content stays in front";
  EXPECT_FALSE(layout->isVisible()) << "no page over the content";
  tabs->setCurrentWidget(layout);
  // Qt posts layout requests as events and no event loop runs here, so they are delivered by hand;
  // otherwise the texts would be measured before the page has its final sizes.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  EXPECT_TRUE(testing::ClippedTexts(&dialog).isEmpty()) << testing::ClippedTexts(&dialog).join("\n").toStdString();
  // The second click comes while the layout is the page in front, so hiding it has to work in that
  // state too.
  settings->click();
  EXPECT_FALSE(tabs->isTabVisible(tabs->indexOf(layout)));
}

TEST(HiddenLayerDialog, OlderKeysFillThePanelsAndTheLayoutStylesTheBuild) {
  testing::ModalResponder responder;
  testing::ScopedProgramFolder home(testing::BuiltProgramFolder());
  Tfrm_HiddenDiv dialog(Templates(), {}, "");
  dialog.LoadParams(
      "%HIDDENDIV&type=PLUGIN&ID=4&userid=promo&hdp_bw=3&hdp_bs=dotted&hdp_bc=123456&hdp_w=320"
      "&hdp_position=0&hd_bac=EEEEEE&hdpc_bac=FF0000&cc=Close&%");
  EXPECT_EQ(dialog.ed_id->text(), "promo");
  EXPECT_EQ(dialog.ed_width->text(), "320");
  EXPECT_EQ(dialog.ed_ctext->text(), "Close");
  // The number 4 is also given to the CSS build below, so marker and styles belong to the same
  // layer.
  const std::string marker = dialog.Params(4);
  // A small template of three placeholders takes the place of the shipped one, so css holds just
  // the three blocks. It is lowered because the colours go in as EEEEEE and are looked for as
  // #eeeeee.
  const std::string css = LowerAscii(BuildHiddenDivCss(marker, "%hdp_css%|%hd_css%|%hdpc_css%", 4));
  // Width, style and colour came in as three older keys, hdp_bw, hdp_bs and hdp_bc, and leave as
  // one border value.
  EXPECT_NE(css.find("3px dotted #123456"), std::string::npos) << css;
  EXPECT_NE(css.find("width:320px"), std::string::npos) << css;
  EXPECT_NE(css.find("#eeeeee"), std::string::npos) << css;
  EXPECT_NE(css.find("#ff0000"), std::string::npos) << css;
  // The user's own id is taken over the number 4, which the marker also carries.
  EXPECT_EQ(HiddenLayerId(marker), "promo");

  // A preset changes the look, not where the layer stands.
  dialog.ed_left->setText("77");
  // The preset brings a width of 500, a left of 5 and position 3, all of which must be ignored.
  // Its close text X must be taken, which shows that the preset was really read.
  dialog.LoadLayoutParams("&hdp_css=border%3A%201px%20solid%20%23000000%3B&hdp_w=500&hdp_l=5&hdp_position=3&cc=X",
                          true);
  EXPECT_EQ(dialog.ed_left->text(), "77");
  EXPECT_EQ(dialog.ed_width->text(), "320");
  EXPECT_EQ(dialog.cmb_position->currentIndex(), 0);
  EXPECT_EQ(dialog.ed_ctext->text(), "X");

  dialog.RefreshPreview();
  // The preview names its layer hdp_17, whatever id the user gave. The element in Html and the
  // rule in Page have to use the same name, or the preview would show the layer without its style.
  EXPECT_NE(dialog.preview->Html().find("id=\"hdp_17\""), std::string::npos) << dialog.preview->Html();
  EXPECT_NE(dialog.preview->Page().find("#hdp_17{"), std::string::npos);
}

}  // namespace
}  // namespace vlm
