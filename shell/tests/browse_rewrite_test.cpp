// The page copy the page view shows, checked against golden files: the edit
// mode's content box, BROWSE mode, footers by template kind, pages edited as
// HTML and external links. VLM_UPDATE_GOLDEN=1 writes the files anew.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/testing/temp_folder.h"
#include "shell/core/pageview/browse_page_rewriter.h"
#include "shell/core/pageview/page_area_layout.h"

namespace vlm {
namespace {

std::string Fixture(const std::string& name) {
  return testing::ReadFileBytes(testing::FixturePath(VLM_FIXTURES_DIR, "browse/" + name));
}

// With the variable set the file is written before it is read back, so such a run compares the
// output with itself and the new files have to be looked over by hand. The temporary stream closes
// at the end of its statement, ahead of the read.
void ExpectGolden(const std::string& actual, const std::string& name) {
  const std::string path = testing::FixturePath(VLM_FIXTURES_DIR, "browse/" + name);
  if (std::getenv("VLM_UPDATE_GOLDEN")) std::ofstream(path, std::ios::binary) << actual;
  EXPECT_EQ(actual, testing::ReadFileBytes(path)) << name;
}

BrowsePageValues Page(int type) {
  BrowsePageValues page;
  page.pageId = 24;
  page.pageType = type;
  page.folder = "/p/web/documents/";
  page.fileName = "about.html";
  page.root = false;
  return page;
}

// The stamp is fixed so that the ?d= addresses in the golden files stay the same from run to run.
BrowseRewriteOptions Options(int mode) {
  BrowseRewriteOptions options;
  options.editingMode = mode;
  options.stamp = "46000123456";
  options.projectFolder = "/p/";
  options.jqueryCdnUrl = "https://cdnjs.cloudflare.com/ajax/libs/jquery/1.11.2/jquery.min.js";
  options.bmodeEdits = "<script>function toggle_visible(id,on){}</script>";
  options.sharedImagesFolder = "/opt/vellomar/webtemplates/___shared/images/";
  return options;
}

TEST(BrowseRewrite, GoldenPages) {
  const std::string page = Fixture("page.html");
  struct Case {
    const char* golden;
    BrowsePageValues values;
    BrowseRewriteOptions options;
  };
  // The three footer cases share page type 111 and BROWSE mode; only the template kind differs, so
  // a difference between their golden files comes from that kind.
  BrowseRewriteOptions art3 = Options(kModeBrowse);
  art3.artTemplate = true;
  art3.artVersion = 3;
  BrowseRewriteOptions art4 = Options(kModeBrowse);
  art4.artTemplate = true;
  art4.artVersion = 4;
  BrowsePageValues linked = Page(1);
  // The quotes and the angle bracket are there to put the link's escaping to the test.
  linked.externalLink = "other/\"a<b\".html";
  const Case cases[] = {
      {"edit.html", Page(1), Options(kModeEdit)},
      {"browse.html", Page(1), Options(kModeBrowse)},
      {"footer_plain.html", Page(111), Options(kModeBrowse)},
      {"footer_art3.html", Page(111), art3},
      {"footer_art4.html", Page(111), art4},
      {"html_page.html", Page(2), Options(kModeEdit)},
      {"external_link.html", linked, Options(kModeEdit)},
  };
  for (const Case& c : cases) ExpectGolden(RewriteBrowsePage(page, c.values, c.options), c.golden);
}

// The two runs differ in whether banner.map is in the list, whose entries each end in "|", and in
// textSiteNames; logo.map is listed in both.
TEST(BrowseRewrite, GoldenBanners) {
  const std::string page = Fixture("banner.html");
  BrowseRewriteOptions editable = Options(kModeBrowse);
  editable.editableImages = "logo.map|banner.map|";
  editable.textSiteNames = true;
  BrowseRewriteOptions fixed = Options(kModeBrowse);
  fixed.editableImages = "logo.map|";
  ExpectGolden(RewriteBrowsePage(page, Page(1), editable), "banner_editable.html");
  ExpectGolden(RewriteBrowsePage(page, Page(1), fixed), "banner_fixed.html");
}

TEST(BrowseRewrite, EditModeMarks) {
  const std::string out = RewriteBrowsePage(Fixture("page.html"), Page(1), Options(kModeEdit));
  // The search goes on one character after each match, so overlapping matches count too. Exact
  // counts catch a step that runs twice, which a plain search would miss.
  auto count = [&](const std::string& part) {
    size_t n = 0;
    for (size_t at = out.find(part); at != std::string::npos; at = out.find(part, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count(kRandomPlaceholder), 2u);
  EXPECT_EQ(count("visible=0&"), 0u);
  EXPECT_EQ(count("counter placeholder"), 0u);
  EXPECT_EQ(count("http-equiv=\"refresh\""), 0u);
  EXPECT_EQ(count("src=\"../jquery.js\""), 1u);
  EXPECT_EQ(count("<div id=\"xm3\""), 1u);
  EXPECT_EQ(count("showpos()"), 3u);  // defined, run on load and on resize
  EXPECT_EQ(count("textstyles.css?d=46000123456\""), 1u);
  EXPECT_EQ(count("textstyles_nf.css"), 0u);
  EXPECT_EQ(count("<?php"), 0u);
  // rfind from position 0 can match only at the very start, so anything left in front of the
  // doctype fails.
  EXPECT_EQ(out.rfind("<!DOCTYPE", 0), 0u);
}

TEST(BrowseRewrite, PageWithoutDoctypeIsEmpty) {
  EXPECT_EQ(RewriteBrowsePage("<html><body>x</body></html>", Page(1), Options(kModeBrowse)), "");
}

TEST(BrowseRewrite, ExternalLinkIsEscaped) {
  const std::string text = BrowseContentText("a\"<b.html", "/p/");
  EXPECT_NE(text.find("href=\"file:///p/web/a&quot;&lt;b.html\""), std::string::npos) << text;
  EXPECT_EQ(text.find("a\"<b"), std::string::npos);
  EXPECT_NE(BrowseContentText("www.example.org", "/p/").find("href=\"www.example.org\""), std::string::npos);
}

}  // namespace
}  // namespace vlm
