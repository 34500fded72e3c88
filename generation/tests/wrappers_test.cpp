// Editor wrappers taken off special-page markers, and relative paths moved
// for content shown in another folder.
#include <gtest/gtest.h>

#include "generation/core/wrappers/marker_wrappers.h"
#include "generation/core/wrappers/relative_paths.h"
#include "generation/core/wrappers/special_page_markers.h"
#include "site/core/project/project_values.h"
#include "site/core/settings/output_values.h"

namespace vlm {
namespace {

// The project values and output values are reached through functions that hand back a reference,
// so every test changes the same shared state. The fixture empties both before and after each
// test, which lets a test set just the values it needs.
class WrappersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    projectValues() = {};
    projectOutputValues() = {};
    // Plain HTML is the starting point; the HTML 5 test replaces this value after SetUp has run.
    projectOutputValues().htmlOutput = "HTML";
  }
  // Clearing again keeps settings such as the "HTML5" output and the div paragraph tag from
  // reaching tests that run later in the same process.
  void TearDown() override {
    projectValues() = {};
    projectOutputValues() = {};
  }
};

// The expected texts fix three rules. The paragraph class decides the alignment: rvps1 gives a
// centred div, rvps2 a right one, and the calendar lists without a class a left one. The CRLF
// between the two halves of a blog object stays, while the one after a calendar or shop body tag
// goes. Calendar tags written with entities come out as real tags.
TEST_F(WrappersTest, SpecialPageMarkersLoseTheirWrappers) {
  struct Case {
    const char* name;
    int pageType;
    const char* html;
    const char* expected;
  } cases[] = {
      {"blog object paragraph", 137, "<p>%BLOG_OBJECT(</p>\r\n<p>)%</p>", "%BLOG_OBJECT(\r\n)%"},
      {"centred blog image", 137, "<p class=\"rvps1\">%image%</p>", "<div align=\"center\">%image%</div>"},
      {"blog image in a span", 148, "<p><span class=\"rvts8\">%image%</span></p>", "%image%"},
      {"calendar lists", 136, "<p>%CALENDAR_CAT_LIST_HOR%</p><p>%CALENDAR_CAT_LIST%</p>",
       "<div align=\"left\">%CATEGORY_LIST_HOR%</div><div align=\"left\">%CATEGORY_LIST_VER%</div>"},
      {"calendar body tags", 136, "<p>&lt;CALENDAR_BODY&gt;</p>\r\nx<p>&lt;/CALENDAR_BODY&gt;</p>\r\n",
       "<CALENDAR_BODY>x</CALENDAR_BODY>"},
      {"empty paragraphs", 0, "<p>&nbsp;</p><p class=\"rvps2\">&nbsp;</p>", "<br><br>"},
      {"shop body", 181, "<p><SHOP_BODY></p>\r\n<p>%PRODUCTS(</p>", "<SHOP_BODY>%PRODUCTS("},
      {"form error", 18, "<p class=\"rvps2\">%FORM_ERROR_MSG%</p>", "<div align=\"right\">%FORM_ERROR_MSG%</div>"},
  };
  // EXPECT_EQ carries on after a failure, so one run reports each broken case by its name.
  for (const Case& c : cases) EXPECT_EQ(UnwrapSpecialPageMarkers(c.html, c.pageType), c.expected) << c.name;
}

TEST_F(WrappersTest, Html5ParagraphElements) {
  projectOutputValues().htmlOutput = "HTML5";
  projectOutputValues().html5ParagraphTag = "div";
  // The element is a p while the paragraph tag is set to div, so it comes back unchanged, although
  // it holds the marker and the class that is centred in plain HTML.
  EXPECT_EQ(MarkerParagraphToAlignedDiv("<p class=\"rvps1\">%image%</p>", "%image%", true),
            "<p class=\"rvps1\">%image%</p>");
  EXPECT_EQ(StripMarkerWrappers("<div class=\"rvps1\">%BLOG_OBJECT(</div>", "%BLOG_OBJECT("), "%BLOG_OBJECT(");
}

// The folder goes in front of relative href and src values only. The two player cases do not use
// it: page type 143 changes mp3dir alone, and the randomizer flag sends both mp3dir and skindir to
// ../documents/mp3.
TEST_F(WrappersTest, RelativePathsMoveButAnchorsAndAddressesStay) {
  struct Case {
    const char* name;
    const char* html;
    bool randomizer;
    int pageType;
    const char* expected;
  } cases[] = {
      {"link and picture", "<a href=\"page.html\"><img src=\"images/a.gif\"></a>", false, 0,
       "<a href=\"../docs/page.html\"><img src=\"../docs/images/a.gif\"></a>"},
      {"anchor", "<a href=\"#top\">up</a>", false, 0, "<a href=\"#top\">up</a>"},
      {"absolute addresses", "<a href=\"http://x.org/\"></a><a href=\"https://y.org/\"></a><img src=\"/r.gif\">", false,
       0, "<a href=\"http://x.org/\"></a><a href=\"https://y.org/\"></a><img src=\"/r.gif\">"},
      {"script and mail", "<a href=\"javascript:go()\"></a><a href=\"&#109;ailto:a@b\"></a>", false, 0,
       "<a href=\"javascript:go()\"></a><a href=\"&#109;ailto:a@b\"></a>"},
      {"placeholders", "<a href=\"%permalink%\"></a>", false, 0, "<a href=\"%permalink%\"></a>"},
      {"podcast player", "mp3dir=mp3&skindir=mp3", false, 143, "mp3dir=../podcast/php&skindir=mp3"},
      {"randomizer player", "mp3dir=mp3&skindir=mp3", true, 0, "mp3dir=../documents/mp3&skindir=../documents/mp3"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RelocateRelativePaths(c.html, "../docs/", c.randomizer, c.pageType), c.expected) << c.name;
}

}  // namespace
}  // namespace vlm
