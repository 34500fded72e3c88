/*
 * Follows the text styles that belong to a single page through saving, loading and remapping. They
 * sit behind the site's standard styles in one sheet, so their indexes shift whenever the site
 * gains styles. Saving writes them to an ini file under the page's number and returns their CSS;
 * loading appends them again, after which the runs of a document must be remapped by name.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/core/export/export_context.h"
#include "content/core/styles/page_text_styles.h"
#include "document/core/document.h"
#include "document/core/profile_text.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

using richdoc::StyleSheet;
using richdoc::TextStyle;

// Makes a sheet of standard styles only, on which page styles can be appended.
StyleSheet SiteSheet(int standardStyles) {
  StyleSheet sheet;
  sheet.textStyles.resize(standardStyles);
  return sheet;
}

TextStyle PageStyle(const std::string& name, int height) {
  TextStyle style;
  style.styleName = name;
  style.standard = false;
  // Being non-standard is what marks a style as belonging to the page.
  style.height = height;
  return style;
}

TEST(ContentStyles, PageStylesMoveBehindNewSiteStylesAndRunsFollowByName) {
  testing::TempFolder folder;
  const std::string cfonts = folder.path() + "cfonts.ini";
  StyleSheet sheet = SiteSheet(48);
  sheet.textStyles.push_back(PageStyle("big", 30));
  sheet.textStyles.push_back(PageStyle("small", 9));
  ExportContext context;
  const std::string fonts = SavePageTextStyles(sheet, cfonts, 57, context);
  EXPECT_EQ(fonts.rfind("<fonts>a.rvts48,.rvts48{", 0), 0u);
  EXPECT_NE(folder.Read("cfonts.ini").find("FontStyleName48=big"), std::string::npos);
  // An existing fonts section is replaced whatever the case of its tags; without one the new
  // section is appended.
  EXPECT_EQ(ReplacePageFontsCss("x<FONTS>old</FONTS>y", fonts), "x" + fonts + "y");
  EXPECT_EQ(ReplacePageFontsCss("x", fonts), "x" + fonts);

  // Two site styles were added since.
  StyleSheet grown = SiteSheet(50);
  // There is nothing to remove yet, but clearing before loading keeps page styles from being
  // appended twice.
  RemovePageTextStyles(grown);
  EXPECT_EQ(LoadPageTextStyles(grown, cfonts, 57, true), 2);
  ASSERT_EQ(grown.textStyles.size(), 52u);
  EXPECT_EQ(grown.Text(50).styleName, "big");
  EXPECT_EQ(grown.Text(51).styleName, "small");
  EXPECT_FALSE(grown.Text(51).standard);

  richdoc::Document document;
  // Index 49 was small when there were 48 site styles; now it is a site style, and only the name
  // leads to 51.
  richdoc::Item run = richdoc::TextItem("hello", 49);
  run.styleName = "small";
  document.Splice(0, 0, {run, richdoc::TextItem("site text", 3)});
  EXPECT_TRUE(RemapPageTextStyles(document, grown));
  EXPECT_EQ(document.items()[0].textStyle, 51);
  EXPECT_EQ(document.items()[1].textStyle, 3);
  // The second pass reports no change, so remapping can be repeated.
  EXPECT_FALSE(RemapPageTextStyles(document, grown));

  // A build reads the file once, indexed by page: the same styles.
  StyleSheet indexed = SiteSheet(50);
  const PageStylesFile file(cfonts);
  EXPECT_EQ(LoadPageTextStyles(indexed, file, 57, true), 2);
  EXPECT_EQ(indexed, grown);
  EXPECT_EQ(LoadPageTextStyles(indexed, file, 99, true), 0);

  StyleSheet plain = SiteSheet(48);
  EXPECT_EQ(LoadPageTextStyles(plain, cfonts, 58, true), 0);
  EXPECT_EQ(plain.textStyles.size(), 48u);
  // Saving a sheet without page styles returns no CSS and deletes the page's section, so old
  // styles cannot come back on the next load.
  EXPECT_EQ(SavePageTextStyles(plain, cfonts, 57, context), "");
  EXPECT_FALSE(richdoc::LoadProfile(cfonts).HasSection("57"));
}

TEST(ContentStyles, PageStyleLookUpStopsAtTheSiteStyles) {
  StyleSheet sheet = SiteSheet(48);
  sheet.textStyles[47].styleName = "site";
  sheet.textStyles.push_back(PageStyle("a", 10));
  sheet.textStyles.push_back(PageStyle("b", 10));
  EXPECT_EQ(FindPageTextStyle(sheet, "a"), 48);
  // The search covers only the styles behind the site's, so the name at index 47 is not matched
  // and the last index, 49, is returned.
  EXPECT_EQ(FindPageTextStyle(sheet, "site"), 49);  // not a page style: the last one
  RemovePageTextStyles(sheet);
  EXPECT_EQ(sheet.textStyles.size(), 48u);
}

}  // namespace
}  // namespace vlm
