// A page's own text styles travel inside its package's document: they come
// out of the project's cfonts.ini behind the site's styles and go into the
// section of the page that takes the package, whose stored document is then
// the page's document as it was, byte for byte.
#include <gtest/gtest.h>

#include "commands/core/pagefiles/package_text_styles.h"
#include "content/core/styles/page_text_styles.h"
#include "document/core/vdoc.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

richdoc::StyleSheet SiteSheet() {
  richdoc::StyleSheet sheet;
  sheet.textStyles.resize(48);
  sheet.paraStyles.resize(1);
  return sheet;
}

richdoc::StyleSheet WithPageStyle(richdoc::StyleSheet sheet) {
  richdoc::TextStyle big;
  big.styleName = "Big";
  big.standard = false;
  big.size = 20;
  sheet.textStyles.push_back(big);
  return sheet;
}

std::string StoredPage(const richdoc::StyleSheet& sheet, bool pageStyle) {
  richdoc::Document page(std::make_shared<richdoc::StyleSheet>(sheet));
  richdoc::Item text = richdoc::TextItem("Large print", pageStyle ? 48 : 0);
  if (pageStyle) text.styleName = "Big";
  page.Append(std::move(text));
  page.Append(richdoc::PictureItem("bike.png"));
  return richdoc::SaveVdoc(page);
}

TEST(PackageTextStyles, APagesOwnStylesTravelInsideItsDocument) {
  testing::TempFolder root;
  const std::string from = root.path() + "from.ini", to = root.path() + "to.ini";
  WritePageTextStylesSection(WithPageStyle(SiteSheet()), from, 7);
  const std::string stored = StoredPage(WithPageStyle(SiteSheet()), true);

  // The editor's sheet may hold another page's styles; they stay out.
  richdoc::StyleSheet editorSheet = WithPageStyle(SiteSheet());
  editorSheet.textStyles.back().styleName = "Other";
  const std::string packaged = DocumentWithPageStyles(stored, editorSheet, from, 7, true);
  ASSERT_NE(packaged, stored);

  EXPECT_EQ(TakePageStyles(packaged, to, 9), stored) << "the page stores its document without a sheet";
  richdoc::StyleSheet taken = SiteSheet();
  LoadPageTextStyles(taken, to, 9, true);
  ASSERT_EQ(taken.textStyles.size(), 49u);
  EXPECT_EQ(taken.textStyles[48].styleName, "Big");
  EXPECT_EQ(taken.textStyles[48].size, 20);
}

TEST(PackageTextStyles, APageWithoutStylesOfItsOwnTravelsAsItIsAndLeavesNone) {
  testing::TempFolder root;
  const std::string cfonts = root.path() + "cfonts.ini";
  const std::string stored = StoredPage(SiteSheet(), false);
  EXPECT_EQ(DocumentWithPageStyles(stored, SiteSheet(), cfonts, 7, true), stored);

  // The page taking it loses the styles it had of its own.
  WritePageTextStylesSection(WithPageStyle(SiteSheet()), cfonts, 9);
  EXPECT_EQ(TakePageStyles(stored, cfonts, 9), stored);
  richdoc::StyleSheet taken = SiteSheet();
  LoadPageTextStyles(taken, cfonts, 9, true);
  EXPECT_EQ(taken.textStyles.size(), 48u);
  EXPECT_EQ(TakePageStyles("not a page", cfonts, 9), "not a page");
}

}  // namespace
}  // namespace vlm
