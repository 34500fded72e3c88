// Pages edited as HTML: the body between the page file's markers goes out
// with style names for its classes and comes back with the site's classes;
// large inline pictures become files of the page's folder under plain
// picture names only.
#include <gtest/gtest.h>

#include <filesystem>

#include "commands/core/purehtml/pure_html_page.h"
#include "foundation/core/text/encoding/base64.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

using namespace pure_html;

// Exercises the steps of editing a page as HTML on short strings and temporary folders: taking the
// body out and renaming its classes, moving inline pictures into files, and writing the posted
// body back. The name list here serves both the class mapping and the save. Its order matters,
// because rvts16 pairs with the first name and rvts24 with the second. Each test that touches
// files makes its own folder, so the tests can run in any order.
const std::vector<std::string> kNames = {"normal", "sub", "L"};

TEST(PureHtmlPage, BodyAndClassesGoOutAndComeBack) {
  EXPECT_EQ(ExtractPageBody("a<!--page--><p>b</p><!--/page-->c"), "<p>b</p>");
  // The page builder's wrapper and its inner markers are peeled off as well, leaving only x for
  // the editor.
  EXPECT_EQ(ExtractPageBody("<!--page--><div class=\"containerCB\"><!--cbuilder-->x<!--/cbuilder--></div><!--/page-->"),
            "x");
  // rvts160 begins with rvts16 yet is a different class, so a match must cover the whole class
  // name and not just its start.
  const std::string page = "<p class=\"rvts16\">a</p><span class=\"rvts24\">b</span><i class=\"rvts160\">c</i>";
  const std::string mapped = MapRvtsClasses(page, kNames);
  EXPECT_EQ(mapped, "<p class=\"normal\">a</p><span class=\"sub\">b</span><i class=\"rvts160\">c</i>");
  EXPECT_EQ(UnmapRvtsClasses(mapped, kNames), page);
  EXPECT_EQ(EditorStyleNames({}), (std::vector<std::string>{"normal", "sub", "L", "XL", "XXL", "XXXL"}));
}

TEST(PureHtmlPage, LargeInlinePicturesBecomeFilesUnderPlainNamesOnly) {
  testing::TempFolder folder;
  const std::string large = EncodeBase64(std::string(900, 'p'));  // 1200 characters
  // The limit for staying inline lies somewhere between these two lengths.
  const std::string small = EncodeBase64(std::string(600, 's'));  // 800 characters
  // Builds the input tags and the expected ones alike, so finding the same tag in the output
  // proves it was left as it was.
  const auto img = [](const std::string& name, const std::string& data) {
    return "<img data-name=\"" + name + "\" src=\"data:image/png;base64," + data + "\" alt=\"x\">";
  };
  const std::string html =
      img("big.png", large) + img("small.png", small) + img("../up.png", large) + img("notes.txt", large);
  const std::string out = ExtractDataImages(html, folder.path());
  EXPECT_EQ(folder.Read("big.png"), std::string(900, 'p'));
  EXPECT_NE(out.find("<img data-name=\"big.png\" src=\"big.png \" alt=\"x\">"), std::string::npos) << out;
  EXPECT_NE(out.find(img("small.png", small)), std::string::npos) << "a small picture stays inline";
  EXPECT_NE(out.find(img("../up.png", large)), std::string::npos) << "a name leading elsewhere stays inline";
  // This picture is as large as big.png, so the extension alone keeps it inline.
  EXPECT_NE(out.find(img("notes.txt", large)), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(folder.path() + "../up.png"));
  EXPECT_FALSE(folder.Exists("notes.txt"));
}

TEST(PureHtmlPage, SavedBodyGoesBetweenTheMarkersOfThePageAndItsCopy) {
  testing::TempFolder folder;
  const struct {
    const char* page;
    bool builder;
    const char* posted;
    const char* saved;
  } cases[] = {
      {"<body><!--page--><!--/page--></body>", false, "<p class=\"normal\">a+b</p>",
       "<body><!--page--><p class=\"rvts16\">a+b</p><!--/page--></body>"},
      {"<!--page-->old<!--/page-->", true, "<p>n</p>",
       "<!--page--><div class=\"containerCB\"><!--cbuilder--><p>n</p><!--/cbuilder--></div><!--/page-->"},
      {"<!--page-->old<!--/page-->", true, "<div class=\"containerCB\">w</div>",
       "<!--page--><div class=\"containerCB\">w</div><!--/page-->"},
  };
  for (const auto& c : cases) {
    // The copy under tempdoc must end up with the same text as the page file, wrapper and site
    // classes included.
    PageBodySave save{folder.Write("web/page.html", c.page), folder.path() + "tempdoc/5.html", c.posted, c.builder,
                      kNames};
    ASSERT_TRUE(SavePageBody(save)) << c.page;
    EXPECT_EQ(folder.Read("web/page.html"), c.saved);
    EXPECT_EQ(folder.Read("tempdoc/5.html"), c.saved);
  }
  // Without markers there is no place for the body, so the save reports failure and leaves the
  // page text alone.
  PageBodySave unmarked{folder.Write("web/plain.html", "<p>no markers</p>"), folder.path() + "tempdoc/6.html", "x",
                        false, kNames};
  EXPECT_FALSE(SavePageBody(unmarked));
  EXPECT_EQ(folder.Read("web/plain.html"), "<p>no markers</p>");
}

}  // namespace
}  // namespace vlm
