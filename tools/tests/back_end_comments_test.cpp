// Visitors' comments on guestbook entries and calendar events, on pages that
// approve what visitors post: a comment waits, the central administration
// lists it with Approve and Delete, and once approved the entry's or the
// event's page shows it; a deleted one is gone from both. Run with Debian's
// PHP extensions and with php -n on flat files, and on a MySQL database.
#include <gtest/gtest.h>

#include <string>

#include "foundation/core/text/search/text_search.h"
#include "tools/tests/back_end_site.h"

namespace vlm {
namespace {

using testing::BackEndSite;
using testing::SiteBrowser;

class BackEndComments : public ::testing::TestWithParam<testing::SiteStore> {
 protected:
  static constexpr const char* kGuestbook = "/en/90_guestbook.php";
  static constexpr const char* kCalendar = "/en/92_calendar.php";
  static constexpr const char* kAdministration = "/documents/centraladmin.php";

  void SetUp() override {
    ASSERT_EQ(site_.Build(), "");
    site_.Serve(GetParam() == testing::SiteStore::kFilesWithoutExtensions);
  }
  void Administer(SiteBrowser& admin, const std::string& action, const std::string& table, const std::string& id) {
    site_.PostForm(admin, kAdministration, kAdministration, {{"ca_do", action}, {"table", table}, {"id", id}});
  }

  BackEndSite site_{{
                        {.id = 90, .type = 144, .name = "Guests", .text = {"Tell us about your ride."}},
                        {.id = 92, .type = 136, .name = "Events", .text = {"Our dates."}},
                    },
                    "<ID:90>\r\nENABLE_COMMENTS=TRUE\r\nREQUIRE_APPROVAL=TRUE\r\n</ID:90>\r\n"
                    "<ID:92>\r\nENABLE_COMMENTS=TRUE\r\nREQUIRE_APPROVAL=TRUE\r\n</ID:92>\r\n",
                    testing::DatabaseFor(GetParam())};
};

TEST_P(BackEndComments, ACommentWaitsUntilTheAdministratorApprovesIt) {
  auto admin = site_.Administrator();
  auto visitor = site_.Visitor();
  // Something to comment on: a visitor's entry the administrator approved,
  // and the administrator's event.
  site_.PostForm(visitor, kGuestbook, std::string(kGuestbook) + "?action=post",
                 {{"name", "Ann"}, {"email", "ann@example.com"}, {"content", "A fine ride"}});
  Administer(admin, "approve", "90_db_guestbook", "1");
  site_.PostForm(admin, std::string(kCalendar) + "?month=2031-05",
                 std::string(kCalendar) + "?action=event&month=2031-05",
                 {{"date", "2031-05-18"}, {"title", "Ride out"}, {"text", "To the lake"}});

  struct Case {
    const char* page;   // the entry's or event's own page
    const char* table;  // where its comments are kept
  };
  const Case cases[] = {
      {"/en/90_guestbook.php?entry=1", "90_db_guestbook_comments"},
      {"/en/92_calendar.php?event=1", "92_cal_comments"},
  };
  for (const Case& c : cases) {
    const std::string page = c.page;
    const std::string commentAt = std::string(page).replace(page.find('?') + 1, 0, "action=comment&");
    for (const char* words : {"Count me in", "Buy cheap watches"})
      site_.PostForm(visitor, page, commentAt, {{"name", "Bob"}, {"email", "bob@example.com"}, {"content", words}});
    EXPECT_FALSE(Contains(visitor.Get(page).body, "Count me in")) << c.table << ": shown before approval";
    if (site_.UsesDatabase()) {
      EXPECT_EQ(site_.DatabaseRows(std::string("SELECT COUNT(*) FROM vlm_") + c.table), "2\n") << c.table;
    }

    const std::string listed = admin.Get(kAdministration).body;
    for (const char* words : {"Count me in", "Buy cheap watches"})
      EXPECT_TRUE(Contains(listed, words)) << c.table << listed;
    const std::string approve =
        std::string("value=\"approve\"><input type=\"hidden\" name=\"table\" value=\"") + c.table + "\">";
    for (const char* id : {"1", "2"})
      EXPECT_TRUE(Contains(listed, approve + "<input type=\"hidden\" name=\"id\" value=\"" + id + "\">"))
          << c.table << " " << id << ": " << listed;

    Administer(admin, "approve", c.table, "1");
    Administer(admin, "delete", c.table, "2");
    const std::string shown = site_.Visitor().Get(page).body;
    EXPECT_TRUE(Contains(shown, "Count me in")) << c.table << ": " << shown;
    EXPECT_FALSE(Contains(shown, "Buy cheap watches")) << c.table;
    const std::string after = admin.Get(kAdministration).body;
    EXPECT_FALSE(Contains(after, "Buy cheap watches")) << c.table;
    EXPECT_FALSE(Contains(after, approve)) << c.table << ": approved, so no Approve button";
  }
}

INSTANTIATE_TEST_SUITE_P(Php, BackEndComments, testing::kEverySiteStore, testing::SiteStoreName);

}  // namespace
}  // namespace vlm
