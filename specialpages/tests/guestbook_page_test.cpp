/*
 * Checks the PHP script generated for a guestbook page and the data file created along with it. A
 * test writes a template, stores settings under a page number, generates that page and reads the
 * result from the web folder. Most use a one-line template whose parts are split by bars, so the
 * start of the script can be compared as a whole. The last test takes the shipped template
 * instead, lints the script and runs it with PHP.
 */
#include "specialpages/core/generators/guestbook_page.h"

#include <gtest/gtest.h>

#include "specialpages/core/generators/script_literals.h"
#include "specialpages/tests/special_site.h"
#include "foundation/core/text/search/text_search.h"

namespace vlm {
namespace {

// Counts places where the part starts, moving on by one character, so overlapping hits count too:
// "aa" is in "aaa" twice.
int PartsIn(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Mixes placeholders with default assignments such as $columns=1;, which are replaced as literal
// text and must therefore be spelled exactly like this. The placeholder standing three times shows
// how many of its uses get filled.
constexpr const char* kTemplate =
    "%DATA_ID%|%LABELS_POS%|%ARCHIVENAME%|$form_class='';|$form_css='';|$timeline_tsize=60;|$columns=1;|"
    "%USECRDATE_INRSS%|%USECRDATE_INRSS%|%USECRDATE_INRSS%|%GUESTBOOK_FIELDS%";

TEST(GuestbookPage, WithoutSettings) {
  testing::SpecialSite site;
  site.WriteShared("guestbook/guestbook.php", kTemplate);
  site.Generate(42);
  const std::string script = site.ReadWeb("guestbook/42_guestbook.php");
  // The archive name is the page number plus one, 43 for page 42. Just the first two
  // %USECRDATE_INRSS% are filled and the third stays as it is.
  EXPECT_TRUE(script.starts_with(
      "42|\"top\"|43|$form_class='';|$form_css='';|$timeline_tsize=60;|$columns=1;|\"false\"|\"false\"|"
      "%USECRDATE_INRSS%|"))
      << script;
  // Each field is written as one "=>array(", so this counts the fields a guestbook has when none
  // are defined.
  EXPECT_EQ(PartsIn(script, "=>array("), 17);
  EXPECT_TRUE(site.HasWeb("vlm_data/42_db_guestbook.vlm.php"));
}

TEST(GuestbookPage, ALinkedGuestbookShowsTheOtherPagesFieldsAndData) {
  testing::SpecialSite site;
  site.WriteShared("guestbook/guestbook.php", kTemplate);
  site.store.PutPageSettings(42,
                             "GUESTBOOK_DFIELDS=<field name=\"id\" display=\"Id\" type=\"int\" opt=\"\" it=\"dbid\" "
                             "system=\"1\"><field name=\"visits_count\" display=\"V\" type=\"int\" opt=\"\" it=\"\" "
                             "system=\"1\"><field name=\"category\" display=\"C\" type=\"int\" opt=\"\" it=\"cid\" "
                             "system=\"1\">\r\n");
  // Page 43 defines no fields of its own, only the link to page 42.
  site.store.PutPageSettings(43, "LINKEDID=42\r\nTIMELINE_TSIZE=80\r\nCOLUMNS=3\r\n");
  site.Generate(43);
  const std::string script = site.ReadWeb("guestbook/43_guestbook.php");
  // The data id is that of the linked page 42, while the archive name 44, the timeline size and
  // the columns follow page 43 itself.
  EXPECT_TRUE(script.starts_with("42|\"top\"|44|$form_class='';|$form_css='';|$timeline_tsize=80;|$columns=3;|"));
  EXPECT_EQ(PartsIn(script, "=>array("), 3);
}

// A stored list that lacks newer fields gets them at fixed places: category comes to the very
// front, ranking_total ahead of comment_count. A list with neither date nor comment_count is
// returned unchanged.
TEST(GuestbookPage, OlderFieldDefinitionsAreCompleted) {
  const std::string date = "<field name=\"date\" x>";
  const std::string comments = "<field name=\"comment_count\" x>";
  const std::string completed = CompleteGuestbookFields(date + comments);
  EXPECT_TRUE(completed.starts_with("<field name=\"category\""));
  EXPECT_LT(completed.find("name=\"ranking_total\""), completed.find(comments));
  EXPECT_EQ(CompleteGuestbookFields("<field name=\"a\">"), "<field name=\"a\">");
}

TEST(GuestbookPage, FormThemeWithLabelsAndWidth) {
  testing::SpecialSite site;
  site.WriteShared("guestbook/guestbook.php", kTemplate);
  // A theme is the text between its two marker comments, and the markers themselves do not reach
  // the script.
  site.WriteShared("formbuilder/themes.css", "/* theme:Blue */.blue{color:blue}/* end:Blue */");
  site.store.PutPageSettings(42, "GUESTBOOK_THEME=Blue\r\nGUESTBOOK_THEME_LABELS=left\r\nGUESTBOOK_FORMWIDTH=300\r\n");
  site.Generate(42);
  const std::string script = site.ReadWeb("guestbook/42_guestbook.php");
  EXPECT_TRUE(Contains(script, "\"left\"|43|$form_class=" + PhpText(" blue labelsLeft") + ";|$form_css=" +
                                   PhpText(".liveFormInner.blue labelsLeft{width:300px}.blue{color:blue}") + ";|"))
      << script;
  // The width auto adds no width rule, so the theme's own styles are all that is left.
  site.store.PutPageSettings(42, "GUESTBOOK_THEME=Blue\r\nGUESTBOOK_FORMWIDTH=auto\r\n");
  site.Generate(42);
  EXPECT_TRUE(Contains(site.ReadWeb("guestbook/42_guestbook.php"), "$form_css=" + PhpText(".blue{color:blue}")));
}

// Generate(false) leaves a script that already exists alone, yet still creates the data file.
TEST(GuestbookPage, WithoutRegenerateAnExistingScriptStays) {
  testing::SpecialSite site;
  site.WriteShared("guestbook/guestbook.php", kTemplate);
  site.sandbox.root.Write("app/data/Site/web/guestbook/42_guestbook.php", "kept");
  TGuestbookPage(site.Page(42), *site.settings).Generate(false);
  EXPECT_EQ(site.ReadWeb("guestbook/42_guestbook.php"), "kept");
  EXPECT_TRUE(site.HasWeb("vlm_data/42_db_guestbook.vlm.php"));
}

TEST(GuestbookPage, ShippedTemplatePassesLintWithTheTimelineLanguage) {
  testing::SpecialSite site("LANG_INTERFACE=1|\r\n");
  site.UseShippedTemplates();
  // Decoded, the message starts with a quote and a semicolon, which would end a PHP string early
  // if written as it is; the lint check below shows that the script still parses.
  site.store.PutPageSettings(42, "NOTIFICATION_MESSAGE=%22%3B%20die%28%29%3B##x\r\nLINKEDTOVIEW=a%22b\r\n");
  site.Generate(42);
  EXPECT_EQ(site.LintErrors("guestbook/42_guestbook.php"), "");
  const std::string script = site.ReadWeb("guestbook/42_guestbook.php");
  EXPECT_TRUE(Contains(script, "Our \\x22guests\\x22")) << "the page's title as written: " << script;
  // The timeline language follows the interface language of the site: the 1 set above gives dk.
  EXPECT_TRUE(Contains(script, "$timeline_lang=\"dk\";"));
  // Entries are shown as text, whatever a visitor wrote.
  site.sandbox.root.Write("app/data/Site/web/vlm_data/42_db_guestbook.vlm.php",
                          "<?php exit; ?>\n{\"next\":2,\"rows\":[{\"id\":1,\"date\":\"2024-03-01\",\"approved\":true,"
                          "\"fields\":{\"name\":\"Ann\",\"content\":\"<script>alert(1)</script>\"}}]}");
  // Runs the script on the command line, without a web server, and looks at the markup it prints
  // for the stored entry.
  const testing::CommandResult run = testing::RunCommand("php '" + site.Web("guestbook/42_guestbook.php") + "'");
  EXPECT_TRUE(Contains(run.output, "&lt;script&gt;alert(1)&lt;/script&gt;")) << run.output;
  // This setting is not decoded. Its percent sign is written as \x25, so PHP reads a\x2522b back
  // as a%22b, the stored text.
  EXPECT_TRUE(Contains(script, "$linked_to_view=\"a\\x2522b\";"));
}

}  // namespace
}  // namespace vlm
