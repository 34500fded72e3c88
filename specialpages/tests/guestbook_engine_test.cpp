// A guestbook page as a visitor gets it: its layout, form, entry lengths,
// sidebar, comments and timeline follow the settings of the page's tab.
#include <gtest/gtest.h>

#include "foundation/core/text/search/text_search.h"
#include "specialpages/tests/engine_site.h"

namespace vlm {
namespace {

// The 42 here, in the record store's name and in each EngineSite is the same page number; they
// have to change together.
constexpr const char* kGuestbookPage = "/guestbook/42_guestbook.php";
constexpr const char* kGuestbookEntries = "42_db_guestbook";

// Builds a record as PHP source. Date and name land in single quotes and the text in double
// quotes, so a \n in the text becomes a line break when PHP reads it, while an apostrophe in a
// name would end its literal.
std::string GuestbookEntry(const std::string& date, const std::string& name, const std::string& text) {
  return "['date' => '" + date + "', 'approved' => true, 'fields' => ['name' => '" + name + "', 'content' => \"" +
         text + "\"]]";
}

// Each row rebuilds the page with its settings and requests it with its query. Two rows cut Ann's
// text differently: MAX_LINES_PERENTRY=2 ends it after "line two", while the excerpt runs to the
// blank line and so keeps "line three" but not "second part". In the sidebar row a length of 4
// turns "line one" into "line…".
TEST(GuestbookEngine, LayoutFormAndEntriesFollowTheTab) {
  struct Case {
    // The present parts are looked for in the whole page, the absent ones only ahead of the
    // sidebar.
    std::string settings, query;
    std::vector<std::string> present, absent;
  } cases[] = {
      {"",
       "",
       {"<div class=\"guestbook_entries\">", "line one<br />\nline two"},
       {"grid-template-columns", "guestbook_wall"}},
      {"COLUMNS=2\r\nWALL=TRUE\r\n",
       "",
       {"guestbook_wall",
        "<div class=\"guestbook_entries wall\" style=\"display:grid;grid-template-columns:repeat(2,1fr)"},
       {}},
      {"MAX_LINES_PERENTRY=2\r\n", "", {"line one<br />\nline two …", "entry_more"}, {"line three"}},
      {"USE_EXCERPT_ON_FRONTPAGE=TRUE\r\n", "", {"line one<br />\nline two<br />\nline three …"}, {"second part"}},
      {"GUESTBOOK_THEME_LABELS=inside\r\n", "", {"labels_inside", "placeholder=\"Name *\""}, {}},
      {"MAX_RECENT_ENTRIES=1\r\nMAX_SIDEBAR_ENTRIES_LEN=4\r\n",
       "",
       {"<ul class=\"recent_entries\"><li>", "Ann</a>: line…</li></ul>"},
       {}},
      {"", "?month=2030-04", {"<h2 class=\"guestbook_heading\">2030-04</h2>", "Short"}, {"line one"}},
      {"MAX_SEARCH_RESULTS=1\r\n", "?search=line", {"Search results for line", "line one"}, {"Short"}},
      {"", "?timeline=1", {"vlm_timeline", "3 April 2030", "5 May 2030"}, {"guestbook_entries"}},
      {"MINI_EDITOR=TRUE\r\n", "", {"<b>bold</b>", "vlm_mini_editor"}, {"[b]"}},
  };
  testing::EngineSite guestbook(42, "");
  guestbook.Add(kGuestbookEntries, GuestbookEntry("2030-04-03 10:00:00", "Bob", "Short [b]bold[/b]"));
  // Ann's entry is the newer one, which is why she is the one listed when MAX_RECENT_ENTRIES is 1.
  // The doubled backslashes leave \n for PHP to turn into line breaks.
  guestbook.Add(kGuestbookEntries,
                GuestbookEntry("2030-05-05 10:00:00", "Ann", "line one\\nline two\\nline three\\n\\nsecond part"));
  for (const Case& c : cases) {
    // Rebuild replaces the tab's settings and keeps the stored entries, so both serve all rows.
    guestbook.Rebuild(c.settings);
    const std::string page = guestbook.Visitor().Get(kGuestbookPage + c.query).body;
    // When the page has no sidebar, find gives npos and substr takes the whole page.
    const std::string entries = page.substr(0, page.find("guestbook_sidebar"));  // the sidebar lists entries too
    for (const std::string& part : c.present)
      EXPECT_TRUE(Contains(page, part)) << c.settings << c.query << ": " << part;
    for (const std::string& part : c.absent)
      EXPECT_FALSE(Contains(entries, part)) << c.settings << c.query << ": " << part;
  }
  // A wall puts the form before the entries; otherwise it comes after them.
  guestbook.Rebuild("WALL=TRUE\r\n");
  std::string page = guestbook.Visitor().Get(kGuestbookPage).body;
  EXPECT_LT(page.find("<form class=\"vlm_post"), page.find("line one"));
  guestbook.Rebuild("");
  page = guestbook.Visitor().Get(kGuestbookPage).body;
  EXPECT_GT(page.find("<form class=\"vlm_post"), page.find("line one"));
  const std::string shown = guestbook.site.sandbox.root.Write("guestbook.html", page);
  // Tidy exits with 1 for warnings and 2 for errors, so warnings alone do not fail the test.
  const testing::CommandResult tidy = testing::RunCommand("tidy -e -q '" + shown + "'");
  EXPECT_LT(tidy.exitCode, 2) << tidy.output;
}

// Runs the same steps with comments on and off, and each expectation compares against the flag, so
// the off run proves that the link, the stored comment and the sidebar item are all missing.
TEST(GuestbookEngine, CommentsOnAnEntryAreTakenOnlyWhenTheTabAllowsThem) {
  for (const bool comments : {true, false}) {
    testing::EngineSite guestbook(42, std::string("ENABLE_COMMENTS=") + (comments ? "TRUE" : "FALSE") + "\r\n");
    guestbook.Add(kGuestbookEntries, GuestbookEntry("2030-05-05 10:00:00", "Ann", "Hello"));
    const testing::SiteBrowser visitor = guestbook.Visitor();
    const std::string entry = visitor.Get(std::string(kGuestbookPage) + "?entry=1").body;
    // The link stands in markup, hence the &amp; here and the plain & in the address posted to
    // below.
    EXPECT_EQ(Contains(entry, "action=comment&amp;entry=1"), comments) << entry;
    // The comment is posted even when the page offers no link for it. This shows that the engine
    // itself refuses it and does not merely hide the way in.
    visitor.Post(std::string(kGuestbookPage) + "?action=comment&entry=1", {{"name", "Cy"},
                                                                           {"email", "cy@example.com"},
                                                                           {"content", "Nice words"},
                                                                           {"csrf", testing::CsrfTokenIn(entry)}});
    EXPECT_EQ(Contains(visitor.Get(std::string(kGuestbookPage) + "?entry=1").body, "Nice words"), comments);
    // The opening list item belongs to the search text: it is found only if the sidebar list has
    // at least one comment.
    EXPECT_EQ(Contains(visitor.Get(kGuestbookPage).body, "<ul class=\"recent_comments\"><li>"), comments);
  }
}

// Starts from a tab without an upload setting, where files are taken, then posts a script, then a
// picture, and at last switches uploads off. Both posts go through the same form and differ in the
// kind of file, so the refusal is due to the file.
TEST(GuestbookEngine, VisitorsAttachAPictureOnlyWhenThePageTakesFiles) {
  testing::EngineSite guestbook(42, "");
  // A picture of one pixel.
  const std::string png = guestbook.site.sandbox.root.path() + "bike.png";
  testing::RunCommand("php -r \"file_put_contents('" + png +
                      "', base64_decode('iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAf"
                      "FcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5ErkJggg=='));\"");
  const std::string php = guestbook.site.sandbox.root.Write("bike.php", "<?php echo 'run';");
  const testing::SiteBrowser visitor = guestbook.Visitor();
  std::string page = visitor.Get(kGuestbookPage).body;
  ASSERT_TRUE(Contains(page, "enctype=\"multipart/form-data\"")) << "files are taken unless the tab says otherwise";
  const std::string action = std::string(kGuestbookPage) + "?action=post";
  // The reply replaces the page variable because the next post takes its token from the form in
  // this reply.
  page = visitor
             .PostFiles(action,
                        {{"name", "Eve"},
                         {"email", "eve@example.com"},
                         {"content", "Sneaky"},
                         {"csrf", testing::CsrfTokenIn(page)}},
                        {{"picture", php}})
             .body;
  EXPECT_TRUE(Contains(page, "This kind of file cannot be uploaded here")) << page;
  // A refused file turns down the whole post: the entry's text must not be stored without its
  // picture.
  EXPECT_FALSE(Contains(guestbook.Records(kGuestbookEntries), "Sneaky"));
  page = visitor
             .PostFiles(action,
                        {{"name", "Ann"},
                         {"email", "ann@example.com"},
                         {"content", "My bike"},
                         {"csrf", testing::CsrfTokenIn(page)}},
                        {{"picture", png}})
             .body;
  // The picture's address is relative to the guestbook folder, so it climbs one level to reach
  // vlm_data, where the next check finds the file itself.
  EXPECT_TRUE(Contains(page, "<img src=\"../vlm_data/42_files/bike.png\" alt=\"\">")) << page;
  EXPECT_TRUE(guestbook.site.HasWeb("vlm_data/42_files/bike.png"));
  guestbook.Rebuild("ENUPLOADFILE=FALSE\r\n");
  EXPECT_FALSE(Contains(visitor.Get(kGuestbookPage).body, "type=\"file\""));
}

// The owner's mail of a new entry fills the notification's macros: what was
// posted where, with the posted fields; a posted text that looks like a macro
// stays as it was posted.
TEST(GuestbookEngine, TheOwnersMailNamesTheEntryAndItsPage) {
  // The settings hold percent-encoded text: %25TYPE%25 stands for %TYPE% and %20 for a space. The
  // %23%23 in the message is a doubled #, which comes out as a line break in the mail, so the form
  // data starts on a line of its own.
  testing::EngineSite guestbook(
      42,
      "BLOG_OWNER_EMAIL=owner@example.com\r\nNOTIFY_POST=TRUE\r\nNOTIFICATION_SUBJECT=%25TYPE%25%20from%20%25name%"
      "25\r\n"
      "NOTIFICATION_MESSAGE=%25TYPE%25%20was%20posted%20at%20%25URL%25%23%23%25FORM_DATA%25\r\n");
  const testing::SiteBrowser visitor = guestbook.Visitor();
  const std::string form = visitor.Get(kGuestbookPage).body;
  visitor.Post(std::string(kGuestbookPage) + "?action=post", {{"name", "Ann"},
                                                              {"email", "ann@example.com"},
                                                              {"content", "Look: %URL%"},
                                                              {"csrf", testing::CsrfTokenIn(form)}});
  const std::string mails = guestbook.Mails();
  // The subject travels as a Base64 encoded word, so the failure text spells out what it says.
  EXPECT_TRUE(Contains(mails, "Subject: =?UTF-8?B?R3Vlc3Rib29rIGVudHJ5IGZyb20gQW5u?="))
      << "Guestbook entry from Ann: " << mails;
  // A site that names no address of its own links from its root.
  EXPECT_TRUE(Contains(mails, "Guestbook entry was posted at " + std::string(kGuestbookPage) + "\r\nname: Ann\r\n"))
      << mails;
  // If macros were filled again after the form data went in, the posted %URL% would turn into the
  // page's path.
  EXPECT_TRUE(Contains(mails, "content: Look: %URL%\r\n")) << mails;
}

}  // namespace
}  // namespace vlm
