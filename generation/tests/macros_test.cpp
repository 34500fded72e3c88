// Macro expanders: conditionals, record fields, dates, button CSS, HTML5
// media, counter and logged-in box.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "foundation/core/text/dates/datetime.h"
#include "foundation/testing/fakes.h"
#include "generation/core/macros/button_css.h"
#include "generation/core/macros/conditions.h"
#include "generation/core/macros/counter_login.h"
#include "generation/core/macros/date_macros.h"
#include "generation/core/macros/field_macros.h"
#include "generation/core/macros/html5_media.h"
#include "platform/testing/command_output.h"
#include "platform/dataset/dataset.h"
#include "site/core/project/project_values.h"
#include "foundation/core/text/search/text_search.h"

namespace vlm {
namespace {

// Runs the macro expanders on short strings and compares the full result, or looks for fragments
// where the output is long. FieldMacrosTest gives the field macros a single page record to draw
// on, and a FakeClock in scope decides what the date macros take as now. The counter tests reset
// the shared project values first, and the last test runs the php command on a page that two
// expanders have filled.
struct Case {
  std::string input, expected;
};

TEST(ConditionMacrosTest, EvaluatesInsideOutAndComparesByCharacterCodes) {
  // Operands compare as text: the character 1 sorts before 9, so 10 does not count as greater than
  // 9. A nested macro is expanded first: the inner a = b gives y, then the outer macro picks that
  // y, so the inner commas do not split the outer one.
  const Case cases[] = {
      {"%IF(10 > 9,yes,no)%", "no"},
      {"%IF(b > a,yes,no)%", "yes"},
      {"%IF(1 = 1,%IF(a = b,x,y)%,z)%", "y"},
      {"%IF(1 = 2,%IF(a = a,x,y)%,z)%", "z"},
      {"%IF(x &lt;&gt; y,one&#44two,no)%", "one&#44two"},  // the page pass turns &#44 into ","
      {"%IF(a &lt; b and yes,1,0)%", "1"},
      {"%IF(true,t,f)% and %IF(0,t,f)%", "t and f"},
      {"before %IF(1 = 1,a,b", "before %IF(1 = 1,a,b"},
      {"%IF(1 = 1,a,b)% then %IF(2 = 2,c", "a then %IF(2 = 2,c"},
      {"no macros", "no macros"},
      // ")%" closes only an open macro; the "%" of one that closes cannot open the next.
      {"x)% %IF(1,a,b)%)%", "x)% a)%"},
      {"%IF(1,a,b)%IF(0,c,d)%", "aIF(0,c,d)%"},
      {"%IF(0,a,b)%%IF(1,c,d)%", "bc"},
  };
  for (const Case& c : cases) EXPECT_EQ(ExpandIfMacros(c.input), c.expected) << c.input;
}

class FieldMacrosTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // W_EMPTY gets no value below, and there is no W_CATEGORY_ID column: main_menu is derived from
    // W_CATEGORY, in small letters with an underscore for the space.
    pages.CreateDataSet({FieldDef("W_MENUNAME"), FieldDef("W_DATE", FieldType::DateTime), FieldDef("W_CATEGORY"),
                         FieldDef("W_WAPPAGE"), FieldDef("W_ID", FieldType::Integer), FieldDef("W_EMPTY")});
    pages.Append();
    pages.FieldByName("W_MENUNAME").SetString("Our Team");
    pages.FieldByName("W_DATE").SetDateTime(EncodeDateTime({2019, 3, 7, 10, 30}));
    pages.FieldByName("W_CATEGORY").SetString("Main Menu");
    pages.FieldByName("W_WAPPAGE").SetString("a b");
    pages.FieldByName("W_ID").SetInteger(12);
    pages.Post();
  }
  void ClearDate() {
    pages.Edit();
    pages.FieldByName("W_DATE").Clear();
    pages.Post();
  }
  // Five years to the day after W_DATE, which gives AGE its 5.
  testing::FakeClock clock{FromDateTime(EncodeDateTime({2024, 3, 7, 12}))};
  Dataset pages;
};

TEST_F(FieldMacrosTest, FillsColumnsAndTheirDecodedAndDateForms) {
  // Inside the link's query the space of W_WAPPAGE becomes a plus sign; in plain text it stays.
  // Percent-encoded signs next to a macro are decoded, and a date form around a column that holds
  // no date returns its text.
  const Case cases[] = {
      {"<h1>%W_MENUNAME%</h1>", "<h1>Our Team</h1>"},
      {"<a title=\"%25W_MENUNAME%25\">", "<a title=\"Our Team\">"},
      {"x%28%W_MENUNAME%%29y", "x(Our Team)y"},
      {"%w_menuname% %W_ID%", "Our Team 12"},
      {"%FORMATDATE(%W_DATE%,yyyy)%", "2019"},
      {"%FORMATDATE(%W_DATE%,dd.mm.yy)% on", "07.03.19 on"},
      {"%AGE(%W_DATE%)% years", "5 years"},
      {"%FORMATDATE(%W_MENUNAME%,yyyy)%", "Our Team"},
      {"[%W_EMPTY%]", "[]"},
      {"id=%W_CATEGORY_ID%", "id=main_menu"},
      {"href=\"?p=%W_WAPPAGE%\" %W_WAPPAGE%", "href=\"?p=a+b\" a b"},
      {"%W_MENUNAME& stays", "%W_MENUNAME& stays"},
  };
  for (const Case& c : cases) EXPECT_EQ(ExpandFieldMacros(pages, c.input), c.expected) << c.input;
  // A date counts as a day number from 30 December 1899: 43466 for 1 January 2019 plus 65 gives
  // 43531. DAYS drops the fraction that stands for 10:30.
  EXPECT_EQ(ExpandFieldMacros(pages, "%DAYS(%W_DATE%)%"), "43531");
  // An unclosed date form leaves its opening; the column macro inside is filled.
  EXPECT_EQ(ExpandFieldMacros(pages, "%FORMATDATE(%W_DATE%,yyyy").find("%FORMATDATE(4353"), 0u);
}

TEST_F(FieldMacrosTest, EmptyDateRemovesEveryDateForm) {
  ClearDate();
  // An empty date must not be taken as day 0, which would print as the year 1899.
  EXPECT_EQ(ExpandFieldMacros(pages, "[%FORMATDATE(%W_DATE%,yyyy)%][%AGE(%W_DATE%)%][%W_DATE%]"), "[][][]");
}

TEST(DateMacrosTest, NowFromTheClockPort) {
  testing::FakeClock clock{FromDateTime(EncodeDateTime({2024, 5, 9, 8, 5}))};
  // In these formats mm is the month and nn the minute, so hh:nn gives 08:05. Empty parentheses
  // select the default form: day, month name and year.
  EXPECT_EQ(ExpandDateMacro("%DATE(yyyy-mm-dd)% %DATE()% %date()% %DATE(hh:nn)%"),
            "2024-05-09 09 May 2024 09 May 2024 08:05");
  EXPECT_EQ(ExpandDateMacro("open %DATE(yyyy"), "open %DATE(yyyy");
}

TEST(DateMacrosTest, PaletteDateFieldsFillOrdinaryPagesOnly) {
  testing::FakeClock clock{FromDateTime(EncodeDateTime({2024, 5, 9, 8, 5}))};
  const std::string fields = "<p>%date%</p><p>%datetime%</p>";
  for (const int ordinary : {0, 2, 111, 201})
    EXPECT_EQ(ExpandDateFields(fields, ordinary), "<p>09 May 2024</p><p>09 May 2024 08:05</p>") << ordinary;
  // A blog's entry template and a request form's notification are filled by their scripts.
  for (const int special : {18, 137, 138, 144, 181}) EXPECT_EQ(ExpandDateFields(fields, special), fields) << special;
}

TEST(ButtonCssTest, StyleTextBecomesClassRulesAndRulesStay) {
  // The class name joins the prefix bpr_ and the 0. The button part styles whatever has that
  // class, the font part goes to a, input and button elements with it, and the hover parts repeat
  // both for the pointer state.
  std::string css = ButtonStyleToCss(
      "<button_css>color:red;</button_css><font_css>font-size:9px;</"
      "font_css><hover_css>color:blue;</hover_css>"
      "<hover_font_css>x:1;</hover_font_css>",
      "0", "bpr_");
  EXPECT_EQ(css,
            ".bpr_0{color:red;}a.bpr_0,a.bpr_0:visited,input.bpr_0,button."
            "bpr_0{font-size:9px;}"
            ".bpr_0.hover,.bpr_0:hover{color:blue;}a.bpr_0:hover,input."
            "bpr_0:hover,button.bpr_0:hover{x:1;}");
  EXPECT_EQ(ButtonStyleToCss(".a{b:c}", "1", "bpr_"), ".a{b:c}");
}

TEST(Html5MediaTest, VideoAudioAndOtherTypes) {
  // The macro runs to the ampersand before the closing quote, so the bare quotes in the title do
  // not end it; they come out as entities. Width is written before height although the link names
  // height first, and autostart turns into autoplay.
  EXPECT_EQ(ExpandHtml5Media("<p><a "
                             "href=\"%MEDIA&type=HTML5VIDEO&src=media%2Fa.mp4&height=240&width=320"
                             "&autostart=true&controls=TRUE&title=say \"hi\"&\">v</a></p>"),
            "<p><video controls preload=\"auto\" autoplay width=\"320\" "
            "height=\"240\" title=\"say &quot;hi&quot;\">"
            "<source src=\"media/a.mp4\" type=\"video/mp4\">Your browser does not "
            "support html5 video.</video></p>");
  EXPECT_EQ(ExpandHtml5Media("<A "
                             "HREF=\"%MEDIA&type=HTML5AUDIO&src=a.mp3&preload="
                             "none&class=c&\">a</a>"),
            "<audio preload=\"none\" class=\"c\"><source src=\"a.mp3\" "
            "type=\"audio/mpeg\">"
            "Your browser does not support html5 audio.</audio>");
  // Values are decoded and then escaped for HTML, so %26 ends as an entity. The tag value differs:
  // it goes in as raw attribute text, data-x="1".
  EXPECT_EQ(ExpandHtml5Media("<a href=\"%MEDIA&type=HTML5AUDIO&src=a.mp3&title=Tom%20%26%20Jerry&class=big%20c"
                             "&tag=data%2Dx%3D%221%22&\">a</a>"),
            "<audio preload=\"auto\" class=\"big c\" title=\"Tom &amp; Jerry\" data-x=\"1\"><source src=\"a.mp3\" "
            "type=\"audio/mpeg\">Your browser does not support html5 audio.</audio>");
  // A type without an HTML5 form disappears together with its link text.
  EXPECT_EQ(ExpandHtml5Media("x<a href=\"%MEDIA&type=FLASH&src=a&\">f</a>y"), "xy");
  EXPECT_EQ(ExpandHtml5Media("<a href=\"%MEDIA&type=HTML5AUDIO&src=a&\">open"),
            "<a href=\"%MEDIA&type=HTML5AUDIO&src=a&\">open");
}

TEST(CounterMacroTest, MobileRootPageAndAlignedParagraph) {
  projectValues() = ProjectValues{};
  // With an empty folder argument the counter's path has no ../ and root is true; the folder news/
  // below turns both round. The rvps1 paragraph becomes a centred div.
  std::string page = ExpandCounterMacro("<p class=\"rvps1\">%Counter(VISIBLE)%</p>", 7, 0, "", true);
  EXPECT_TRUE(Contains(page, "<div align=\"center\"><!--counter-->")) << page;
  EXPECT_TRUE(Contains(page, "<!--/counter--></div>")) << page;
  EXPECT_TRUE(Contains(page, "\"documents/counter.php?pid=7&d=1&root=true&visible=1&w=")) << page;
  EXPECT_TRUE(Contains(page, "&m=1&referrer=")) << page;

  page = ExpandCounterMacro("%COUNTER(HIDDEN)%", 7, 0, "news/", false);
  EXPECT_TRUE(Contains(page, "../documents/counter.php?pid=7&d=1&root=false&visible=0")) << page;
  // For 111 the id and visibility stay as macros instead of becoming 7 and 0.
  page = ExpandCounterMacro("%COUNTER(HIDDEN)%", 7, 111, "news/", false);
  EXPECT_TRUE(Contains(page, "pid=%W_ID%&d=1&root=false&visible=%VISIBLE%")) << page;
  EXPECT_EQ(ExpandCounterMacro("<p class=\"rvps2\">%COUNTER(x", 7, 0, "", false), "<p class=\"rvps2\">%COUNTER(x");
}

TEST(LoggedInfoMacroTest, ProtectedPagesScriptsAndOwnGenerators) {
  // The last argument picks the form: true puts the PHP call into the page, false a script tag
  // that asks the server.
  EXPECT_EQ(ExpandLoggedInfoMacro("[%LOGGED_INFO%]", 0, true),
            "[<?php if(method_exists($central_admin,\"user_navigation\")) "
            "$central_admin->user_navigation(); ?>]");
  EXPECT_EQ(ExpandLoggedInfoMacro("[%LOGGED_INFO(&x=1)%]", 0, false),
            "[<script type=\"text/javascript\" "
            "src=\"../documents/centraladmin.php?process=loggedinfo&amp;"
            "pageid=%W_ID%&amp;x=1\"></script>]");
  EXPECT_EQ(ExpandLoggedInfoMacro("[%LOGGED_INFO(a,b)%]", 5, false),
            "[<script type=\"text/javascript\" "
            "src=\"../documents/centraladmin.php?process=loggedinfo&amp;"
            "pageid=%W_ID%\"></script>]");
  EXPECT_EQ(ExpandLoggedInfoMacro("[%LOGGED_INFO%]", 181, true), "[%LOGGED_INFO%]");
}

TEST(LoggedInfoMacroTest, ProtectedPageWithCounterPassesPhpLint) {
  projectValues() = ProjectValues{};
  std::string page =
      "<?php $central_admin = null; ?><html><body>%LOGGED_INFO%<p "
      "class=\"rvps1\">%COUNTER(VISIBLE)%</p>"
      "</body></html>";
  page = ExpandLoggedInfoMacro(page, 1, true);
  page = ExpandCounterMacro(page, 3, 1, "", false);
  auto file = std::filesystem::temp_directory_path() / "vlm_macros_lint.php";
  // The temporary stream closes at the end of the statement, so the file is complete before php
  // reads it.
  std::ofstream(file) << page;
  // Needs php on the path. The command parses the file without running it, so the null
  // $central_admin does not matter; being an EXPECT, the check also lets the removal below run
  // after a failure.
  EXPECT_TRUE(Contains(testing::CommandOutput("php -l " + file.string()), "No syntax errors")) << page;
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace vlm
