// The vertical list dialog's preview page: sample rows take the classes of
// the sections that apply to them, the container its section's CSS and
// width, an accordion its script, and a first-row style an extra row.
#include "properties/core/blocks/ul_preview_page.h"

#include <gtest/gtest.h>

#include <regex>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/section_block.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/testing/program_home.h"

namespace vlm::props {
namespace {

// Rows: header and text, five times.
std::string Skeleton() {
  // Five pairs make ten rows, so header rows fall on odd positions (1, 3, 5, 7, 9) and text rows
  // on even ones.
  std::string rows;
  for (int i = 1; i <= 5; ++i)
    rows += "<div class=\"%LI%\"><p>header" + std::to_string(i) + "</p></div><div class=\"%LI%\">t</div>\n";
  // The container's id placeholder stands twice, in the style rule and on the div; both must be
  // filled alike or the rule would miss the list.
  return "<style>#%UL_ID%{%UL_STYLE%}\n%LIST_STYLES%</style><div id=\"%UL_ID%\">\n" + rows + "</div>%MORE%";
}

// Section 1 (applyto=4) colours the odd rows red and section 2 (applyto=3) the even rows green.
// The text holds no percent sign of its own, which lets a test look for leftovers by that one
// character.
const char* const kStriped =
    "type=ul&[0]&div_width=250&bordercss=border:1px solid #000000;&[/0]"
    "[1]&backgroundcss=background-color:#ff0000;&applyto=4&[/1]"
    "[2]&backgroundcss=background-color:#00ff00;&applyto=3&[/2]";

TEST(UlPreviewPage, RowsTakeTheirSectionsClasses) {
  const std::string page = BuildUlPreviewPage(Skeleton(), {.params = kStriped, .scriptsUrl = "file:///p/"});
  EXPECT_TRUE(Contains(page, "#list{border:1px solid #000000;")) << page;
  EXPECT_TRUE(Contains(page, "width:250px;}")) << page;
  EXPECT_TRUE(Contains(page, ".li_x_1{background-color:#ff0000;}\n.li_x_2{background-color:#00ff00;}\n")) << page;
  EXPECT_TRUE(Contains(page, "<div class=\"li_x_1\"><p>header1</p></div><div class=\"li_x_2\">t</div>")) << page;
  // The last pair is rows 9 and 10, so the alternation must hold to the end of the list, not just
  // for the first rows.
  EXPECT_TRUE(Contains(page, "<div class=\"li_x_1\"><p>header5</p></div><div class=\"li_x_2\">t</div>"));
  EXPECT_FALSE(Contains(page, "%")) << "every placeholder filled, no script without the accordion: " << page;
}

TEST(UlPreviewPage, AccordionAndFirstRow) {
  const std::string page =
      BuildUlPreviewPage(Skeleton(), {.params = kStriped, .accordion = true, .scriptsUrl = "file:///p/"});
  // With the accordion on, the container's id is "accordeon" instead of "list", and the start
  // script selects it by that id.
  EXPECT_TRUE(Contains(page, "<div id=\"accordeon\">"));
  EXPECT_TRUE(Contains(page, "<script src=\"file:///p/jquery_utils.js\"></script>"));
  EXPECT_TRUE(Contains(page,
                       "$(\"#accordeon\").x_accordion({collapsible:true,autoHeight:false,active:0,"
                       "header:\".li_x_1\",tab:\".li_x_2\"})"))
      << "odd rows open the even ones: " << page;

  // Only one section is given, and it applies to the first row alone (applyto=2), so the sample
  // rows themselves match no section and lose their class attribute altogether.
  const std::string first =
      BuildUlPreviewPage(Skeleton(), {.params = "type=ul&[1]&backgroundcss=background-color:#0000ff;&applyto=2&[/1]"});
  EXPECT_TRUE(Contains(first, "<div class=\"li_x_1\"></div>\n<div><p>header1</p></div>"))
      << "an empty first row takes the first-row style: " << first;
  EXPECT_FALSE(Contains(first, "%LI%")) << first;
}

TEST(UlPreviewPage, ShippedSkeletonLeavesNoPlaceholder) {
  // Reads the skeleton from the built program's folder, so the test needs a build whose web
  // templates are in place.
  const std::string chrome = LoadTextFile(testing::BuiltProgramFolder() + "webtemplates/___shared/dialogs_chrome.ini");
  const std::string skeleton = GetTextSection(chrome, "csslist.ini", false);
  ASSERT_TRUE(Contains(skeleton, "%LIST_STYLES%"));
  for (bool accordion : {false, true}) {
    const std::string page = BuildUlPreviewPage(skeleton, {.params = kStriped, .accordion = accordion});
    std::smatch left;
    // Only capitals and underscores between two percent signs count as a placeholder, so a CSS
    // value such as "width:100%" in the skeleton does not fail the test.
    EXPECT_FALSE(std::regex_search(page, left, std::regex("%[A-Z_]+%"))) << left.str();
    EXPECT_TRUE(Contains(page, "class=\"li_x_2\"")) << page;
  }
}

}  // namespace
}  // namespace vlm::props
