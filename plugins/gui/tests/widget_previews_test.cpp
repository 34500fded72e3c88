// The sitemap, drop-down, inline frame and marquee dialogs preview exactly
// what the build writes for their current settings; a border set in a
// border panel reaches the generated CSS; the sitemap's text style is one of
// the project's styles.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/testing/gui/modal_responder.h"
#include "foundation/testing/program_home.h"
#include "platform/testing/temp_folder.h"
#include "plugins/core/widgets/dropdown_widget.h"
#include "plugins/core/widgets/inline_frame_widget.h"
#include "plugins/core/widgets/marquee_widget.h"
#include "plugins/core/widgets/sitemap_widget.h"
#include "plugins/gui/preview/widget_preview.h"
#include "plugins/gui/widgets/dropdown_dialog.h"
#include "plugins/gui/widgets/inline_frame_dialog.h"
#include "plugins/gui/widgets/marquee_dialog.h"
#include "plugins/gui/widgets/sitemap_dialog.h"
#include "properties/gui/panels/border_group.h"

namespace vlm {
namespace {

// The preview's page holds the widget HTML it shows.
void ExpectShownInPage(const WidgetPreview& preview) {
  // Checked first because searching for an empty string always succeeds, which would let the next
  // check pass with no HTML at all.
  EXPECT_FALSE(preview.Html().empty());
  EXPECT_NE(LoadTextFile(preview.File()).find(preview.Html()), std::string::npos);
}

// The size is typed without a unit; the generated CSS is expected to read 3px dashed.
void SetBorder(props::TBorderGroup& border) {
  border.BorderSize->setText("3");
  border.BorderStyle->setCurrentText("dashed");
  border.BorderColor->setText("#123456");
}

// For each dialog the preview's HTML is compared with the generator's output for the same Tag(),
// so a preview that builds its own markup fails here.
TEST(WidgetPreviews, ShowTheGeneratorsHtmlForTheCurrentSettings) {
  testing::ModalResponder responder;
  testing::ScopedProgramFolder home(testing::BuiltProgramFolder());  // the dialog page
  testing::TempFolder folder;
  const TemplateLookup noTemplate{};

  // Each dialog gets its own file in the temporary folder, so one preview page does not overwrite
  // another.
  Tfrm_sitemaps sitemap(nullptr, 0, folder / "sitemap.html");
  sitemap.LoadParams("");
  sitemap.cmb_sitemaps->setCurrentText("BREAD-CRUMB");
  sitemap.RefreshPreview();
  // Html() must equal the generator's output, with the build's name markers still in it.
  EXPECT_EQ(sitemap.chrome->Html(), GenerateSitemapPlugin(sitemap.Tag(), nullptr, noTemplate).html);
  // The trail's names, which only a page build knows, show as stand-ins.
  const std::string trail = LoadTextFile(sitemap.chrome->File());
  EXPECT_NE(trail.find(">Menu Title</a>"), std::string::npos) << trail;
  EXPECT_NE(trail.find(">Page Title</span>"), std::string::npos) << trail;
  for (const char* name : {"%W_CATEGORY%", "%W_MENUNAME%", "%W_SUBMENUNAME%"})
    EXPECT_EQ(trail.find(name), std::string::npos) << name;
  // On a language footer the list sits in the template's footer box.
  Tfrm_sitemaps footer(nullptr, 0, folder / "footer.html", 111);
  footer.LoadParams("");
  footer.RefreshPreview();
  ExpectShownInPage(*footer.chrome);
  // The box must enclose the list directly, so the search joins the opening tag, the exact HTML
  // and the closing tag into one string.
  EXPECT_NE(LoadTextFile(footer.chrome->File())
                .find("<div id=\"footer\" class=\"art-footer art-footer-body\" style=\"z-index:1\">" +
                      footer.chrome->Html() + "</div>"),
            std::string::npos)
      << footer.chrome->Page();

  Tfrm_DROPDOWN dropdown(0, folder / "dropdown.html");
  dropdown.LoadParams("%DROPDOWN&type=PLUGIN&style=&Values=Shop|shop.html|&target=\"\"&default=1&size=1&%");
  // Writes a second item straight into the grid. Its quotes have to come out as &quot; in the
  // generated options.
  dropdown.sgDropDownFields->setItem(1, 0, new QTableWidgetItem("News \"today\""));
  dropdown.RefreshPreview();
  EXPECT_EQ(dropdown.chrome->Html(), GenerateDropDownPlugin(dropdown.Tag()));
  EXPECT_NE(dropdown.chrome->Html().find("News &quot;today&quot;"), std::string::npos) << dropdown.chrome->Html();
  ExpectShownInPage(*dropdown.chrome);

  TfrmIFrame frame(0, folder / "frame.html");
  frame.LoadParams("");
  frame.ed_iframe_url->setText("https://example.org/");
  frame.RefreshPreview();
  // The preview matches the generator called with true; the border test below calls it with false.
  EXPECT_EQ(frame.chrome->Html(), GenerateInlineFramePlugin(frame.Tag(), true, noTemplate).html);
  ExpectShownInPage(*frame.chrome);

  Tfrm_marquee marquee(folder / "marquee.html");
  marquee.memo_text->setPlainText("Sale <b>now</b>");
  marquee.RefreshPreview();
  EXPECT_EQ(marquee.chrome->Html(), GenerateMarqueePlugin(marquee.Tag()));
  // The marquee text is HTML, so the b tags must come through unescaped.
  EXPECT_NE(marquee.chrome->Html().find("Sale <b>now</b></span></div>"), std::string::npos) << marquee.chrome->Html();
  ExpectShownInPage(*marquee.chrome);
}

// Sets the same border in three dialogs and looks for it in what the generators write, which
// covers the way from panel through tag to CSS.
TEST(WidgetPreviews, ABorderPanelReachesTheGeneratedCss) {
  testing::ModalResponder responder;
  const TemplateLookup noTemplate{};

  // The page links' border, on their tab.
  Tfrm_sitemaps sitemap;
  sitemap.LoadParams("");
  // The border panel edits the style of the open tab, so the tab has to be chosen before the
  // border is set.
  sitemap.pc_styles->setCurrentIndex(1);
  SetBorder(*sitemap.findChild<props::TBorderGroup*>("group_borders"));
  const std::string css = SitemapCss(ReadSitemapSettings(sitemap.Tag()), noTemplate);
  const size_t rule = css.find("#sitemap a{");
  // A missing rule must stop the test, because its position is the starting point of the next
  // search.
  ASSERT_NE(rule, std::string::npos) << css;
  // Searching from the rule onwards keeps a border in an earlier rule from counting.
  EXPECT_NE(css.find("3px dashed", rule), std::string::npos) << css;

  Tfrm_DROPDOWN dropdown;
  dropdown.LoadParams("%DROPDOWN&type=PLUGIN&style=&Values=Shop|shop.html|&target=\"\"&default=1&size=1&%");
  SetBorder(*dropdown.findChild<props::TBorderGroup*>("group_borders"));
  const std::string select = GenerateDropDownPlugin(dropdown.Tag());
  EXPECT_NE(select.find("<select style=\""), std::string::npos) << select;
  EXPECT_NE(select.find("3px dashed"), std::string::npos) << select;

  TfrmIFrame frame;
  frame.LoadParams("");
  frame.ed_iframe_url->setText("https://example.org/");
  SetBorder(*frame.gr_border);
  const std::string html = GenerateInlineFramePlugin(frame.Tag(), false, noTemplate).html;
  EXPECT_NE(html.find("3px dashed"), std::string::npos) << html;
  // A chosen border takes the place of "border: none;", so the two must not appear together.
  EXPECT_EQ(html.find("border: none;"), std::string::npos) << html;
}

// Links three things about a style: its row in the list, its name and the number saved in the tag.
TEST(WidgetPreviews, TheSitemapsTextStyleIsOneOfTheStyles) {
  testing::ModalResponder responder;
  Tfrm_sitemaps sitemap;
  QComboBox& styles = *sitemap.cmb_sitemapfont_style;
  // Stops the test if the list is too short for the rows read below.
  ASSERT_GE(styles.count(), 5);
  EXPECT_EQ(styles.itemText(0), "normal");
  EXPECT_EQ(styles.itemText(3), "XL");
  // A saved style number (a bold variant here) shows its style, and the chosen one is written.
  sitemap.LoadParams(
      "%SITEMAP&type=PLUGIN&ImageName=sitemap.jpg&<params><smap_catstyleid>25</smap_catstyleid>"
      "</params>&%");
  // Saved number 25 selects the XL entry, which is in row 3, so the number is not the row.
  EXPECT_EQ(styles.currentText(), "XL");
  styles.setCurrentIndex(1);
  // The same holds for writing: row 1 is saved as style number 8.
  EXPECT_NE(sitemap.Tag().find("<smap_catstyleid>8</smap_catstyleid>"), std::string::npos) << sitemap.Tag();
}

}  // namespace
}  // namespace vlm
