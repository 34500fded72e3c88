// Visitors' comments on the items of shop and catalog pages, over PHP's
// built-in server on a MySQL database: a rated comment waits for approval,
// the owner's mail leads the logged-in administrator to it, and once approved
// the item shows it with the average rating and keeps its counts; the
// page's settings decide who sees the form and what a comment may hold.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "foundation/core/text/search/text_search.h"
#include "tools/tests/back_end_site.h"

namespace vlm {
namespace {

using testing::AnswerTidyErrors;
using testing::BackEndSite;
using testing::FormFields;
using testing::HttpAnswer;
using testing::SiteBrowser;

constexpr const char* kRatedShop = "/en/97_lister.php";
constexpr const char* kMembersCatalog = "/en/104_lister.php";
constexpr const char* kCommentsAdministration = "/documents/centraladmin.php";

// A shop whose comments are rated and wait for approval, and a catalog that
// takes comments only from logged-in visitors and hides its form from others.
constexpr const char* kCommentedPagesSettings =
    "<ID:97>\r\nSHOP_ADMIN_MAIL=owner@example.com\r\nSHOP_FROM_MAIL=shop@example.com\r\nENABLE_COMMENTS=TRUE\r\n"
    "REQUIRE_APPROVAL=TRUE\r\nRATING=TRUE\r\nNOTIFY_COMMENT=TRUE\r\nCOMMENT_NOTIFICATION_SUBJECT=Comment%20on%20%"
    "25name%25\r\n"
    "COMMENT_NOTIFICATION_MESSAGE=Comment%20was%20posted%3A%23%23%25comment%25%23%23approve%20it%20%3A%20%25approveurl%"
    "25\r\n"
    "</ID:97>\r\n"
    "<ID:104>\r\nENABLE_COMMENTS=TRUE\r\nMUST_BE_LOGGED=TRUE\r\nHIDE_NOT_LOGGED=TRUE\r\nREQUIRE_EMAIL=TRUE\r\n"
    "NOTIFY_COMMENT=FALSE\r\n</ID:104>\r\n";

// Each test gets its own site on a freshly created database, already holding one item in each of
// the two pages. Both tests depend on that item having id 1, because every address they use ends
// in "?id=1".
class BackEndShopComments : public ::testing::Test {
 protected:
  // Build returns an empty string on success. A failed build ends SetUp at the assertion, so the
  // site is neither served nor tested.
  void SetUp() override {
    ASSERT_EQ(site_.Build(), "");
    site_.Serve();
    SiteBrowser admin = site_.Administrator();
    // The empty id stores a new item rather than changing one. The answer isn't checked here, so a
    // failed save shows up later as a missing "Item Tube" or a missing form.
    for (const char* page : {"97", "104"}) {
      const std::string form = std::string(kCommentsAdministration) + "?lister=" + page;
      site_.PostForm(admin, form, form,
                     {{"code", "T1"},
                      {"name", "Tube"},
                      {"price", "4.5"},
                      {"publish", "1"},
                      {"ca_do", "lister_save"},
                      {"lister", page},
                      {"id", ""}});
    }
  }

  // Posts a comment on item 1 within the given browser's session. PostForm first loads the item
  // page for the form's token, so this suits only a browser that is shown the form there; the
  // hidden-form case below takes its token from the shop page instead.
  HttpAnswer Comment(const SiteBrowser& browser, const std::string& page, FormFields fields) {
    const std::string item = page + "?id=1";
    return site_.PostForm(browser, item, item + "&action=comment", std::move(fields));
  }

  // The page ids tie in with the <ID:97> and <ID:104> blocks of the settings. The text of page 102
  // prints the item's stored counts, so the approval test can read them from the page as "1 shown,
  // rated 4 by 1".
  BackEndSite site_{{{.id = 97, .type = 181, .name = "Parts", .text = {"%name% %DETAILS%"}},
                     {.id = 98, .type = 187, .name = "Error", .text = {"Sorry."}},
                     {.id = 99, .type = 186, .name = "Return", .text = {"Thanks."}},
                     {.id = 100, .type = 185, .name = "Checkout", .text = {"Checkout"}},
                     {.id = 101, .type = 184, .name = "Basket", .text = {"%name%"}},
                     {.id = 102,
                      .type = 183,
                      .name = "Detail",
                      .text = {"Item %name%: %comment_count% shown, rated %ranking_total% by %ranking_count%"}},
                     {.id = 103, .type = 182, .name = "Categories", .text = {"%name%"}},
                     {.id = 104, .type = 190, .name = "Bikes", .text = {"%name% %DETAILS%"}},
                     {.id = 105, .type = 192, .name = "Bike", .text = {"Bike %name%"}},
                     {.id = 106, .type = 191, .name = "Bike kinds", .text = {"%name%"}}},
                    kCommentedPagesSettings,
                    testing::MariaDbServer::Shared().CreateDatabase()};
};

// The steps build on each other: Ann's comment is the first one stored, the two refused posts
// after it store nothing, and Dee's is therefore the second. The later approval by the literal id
// 2 relies on this.
TEST_F(BackEndShopComments, ARatedCommentIsApprovedThroughTheOwnersMailAndShownWithTheAverage) {
  SiteBrowser visitor = site_.Visitor();
  const HttpAnswer form = visitor.Get(std::string(kRatedShop) + "?id=1");
  EXPECT_TRUE(Contains(form.body, "<select id=\"vlm_rating\" name=\"rating\">")) << form.body;
  EXPECT_EQ(AnswerTidyErrors(form.body), "");
  // The content carries a tag so that the later checks can show it comes out escaped, both in the
  // administration and on the item page.
  const HttpAnswer sent =
      Comment(visitor, kRatedShop,
              {{"name", "Ann"}, {"email", "ann@example.com"}, {"content", "Holds air <b>well</b>"}, {"rating", "4"}});
  EXPECT_TRUE(Contains(sent.body, "will be shown once it is approved")) << sent.body;
  EXPECT_FALSE(Contains(sent.body, "Holds air"));
  EXPECT_TRUE(Contains(
      Comment(visitor, kRatedShop, {{"name", "Bo"}, {"email", "bo@example.com"}, {"content", "Meh"}, {"rating", "9"}})
          .body,
      "Please check the marked fields."))
      << "a rating is 1 to 5";
  // The settings of page 97 leave REQUIRE_EMAIL out, unlike those of page 104, so this post meets
  // the default.
  EXPECT_TRUE(
      Contains(Comment(site_.Visitor(), kRatedShop, {{"name", "Cy"}, {"content", "No mail"}, {"rating", "3"}}).body,
               "This field is required"))
      << "the e-mail is required by default";

  const std::string mails = site_.Mails();
  EXPECT_TRUE(Contains(mails, "To: owner@example.com")) << mails;
  // The subject is compared in its encoded mail header form, UTF-8 in base64, because that is how
  // it stands in the raw mail.
  EXPECT_TRUE(Contains(mails, "Subject: =?UTF-8?B?Q29tbWVudCBvbiBBbm4=?="));
  std::smatch link;
  // Group 1 is the path with its query and group 2 the comment's id inside it. The host is matched
  // but not captured, since the test's browsers ask the local server by path. The match keeps
  // iterators into mails, so that string has to outlive it.
  ASSERT_TRUE(std::regex_search(
      mails, link,
      std::regex(R"(approve it : https?://[^/\s]+(/documents/centraladmin\.php\?lister=97&comment=(\d+)))")))
      << mails;
  const std::string approveUrl = link[1], commentId = link[2];

  // The link shows the comment to the administrator and changes nothing by itself.
  SiteBrowser stranger = site_.Visitor();
  // Without a login the link answers with the login form, whose token the next post needs; it must
  // come from this same browser's session.
  const std::string login = stranger.Get(approveUrl).body;
  EXPECT_FALSE(Contains(login, "Holds air")) << "only the administrator sees it";
  const HttpAnswer loggedIn =
      stranger.Post(std::string(kCommentsAdministration) + "?action=login", {{"username", BackEndSite::kAdminName},
                                                                             {"password", BackEndSite::kAdminPassword},
                                                                             {"csrf", testing::CsrfTokenIn(login)}});
  // The redirect is relative to /documents/, so ".." followed by the path leads back to
  // /documents/centraladmin.php with the query for this comment intact.
  EXPECT_EQ(loggedIn.location, ".." + approveUrl) << "a login from the mail's link goes on to the comment";
  SiteBrowser admin = site_.Administrator();
  const HttpAnswer shown = admin.Get(approveUrl);
  EXPECT_TRUE(Contains(shown.body, "Holds air &lt;b&gt;well&lt;/b&gt;")) << shown.body;
  EXPECT_TRUE(Contains(shown.body, "value=\"Approve\""));
  EXPECT_FALSE(Contains(visitor.Get(std::string(kRatedShop) + "?id=1").body, "Holds air"));
  // A waiting comment counts neither as a comment nor as a rating, even after the administrator
  // has opened it. Columns come back separated by tabs, each row ended by a newline.
  EXPECT_EQ(site_.DatabaseRows("SELECT comment_count, ranking_count FROM vlm_lister97_items"), "0\t0\n");

  // The table and the id together pick the comment, and the id is the one read from the mail, so
  // this also shows that the link names the right comment.
  const FormFields approve = {{"ca_do", "approve"}, {"table", "97_lister_comments"}, {"id", commentId}};
  EXPECT_TRUE(Contains(site_.PostForm(admin, approveUrl, kCommentsAdministration, approve).body, "Approved."));
  const HttpAnswer item = visitor.Get(std::string(kRatedShop) + "?id=1");
  EXPECT_TRUE(Contains(item.body, "Holds air &lt;b&gt;well&lt;/b&gt;")) << item.body;
  // One rating of 4 gives an average of 4 / 1 = 4.0, with the number of ratings in brackets.
  EXPECT_TRUE(Contains(item.body, "Rating: 4.0 / 5 (1)"));
  EXPECT_TRUE(Contains(item.body, "Item Tube: 1 shown, rated 4 by 1"));
  EXPECT_EQ(AnswerTidyErrors(item.body), "");

  // A second comment, approved at once by the list of the page's comments,
  // moves the average; a deleted one leaves it.
  Comment(visitor, kRatedShop, {{"name", "Dee"}, {"email", "dee@example.com"}, {"content", "Leaks"}, {"rating", "1"}});
  const std::string list = std::string(kCommentsAdministration) + "?lister=97";
  EXPECT_TRUE(Contains(admin.Get(list).body, "Leaks"));
  site_.PostForm(admin, list, kCommentsAdministration,
                 {{"ca_do", "approve"}, {"table", "97_lister_comments"}, {"id", "2"}});
  // The ratings 4 and 1 average (4 + 1) / 2 = 2.5.
  EXPECT_TRUE(Contains(visitor.Get(std::string(kRatedShop) + "?id=1").body, "Rating: 2.5 / 5 (2)"));
  // Deleting Ann's rating of 4 leaves only Dee's 1, so the average becomes 1 / 1 = 1.0. The stored
  // counts have to follow as well, which the query below checks apart from the page.
  site_.PostForm(admin, list, kCommentsAdministration,
                 {{"ca_do", "delete"}, {"table", "97_lister_comments"}, {"id", commentId}});
  const std::string after = visitor.Get(std::string(kRatedShop) + "?id=1").body;
  EXPECT_TRUE(Contains(after, "Rating: 1.0 / 5 (1)") && !Contains(after, "Holds air")) << after;
  EXPECT_EQ(site_.DatabaseRows("SELECT comment_count, ranking_count, ranking_total FROM vlm_lister97_items"),
            "1\t1\t1\n");
  EXPECT_EQ(site_.PhpLintFailures(), "");
}

TEST_F(BackEndShopComments, TheCatalogsLoginAndFieldSettingsDecideWhatIsTaken) {
  const std::string item = std::string(kMembersCatalog) + "?id=1";
  SiteBrowser visitor = site_.Visitor();
  const std::string anonymous = visitor.Get(item).body;
  // The form is recognised by its target address, so a page without "action=comment" has no form
  // to send.
  EXPECT_FALSE(Contains(anonymous, "action=comment")) << anonymous;
  EXPECT_FALSE(Contains(anonymous, "Please log in to post.")) << "the form is hidden, not replaced by a note";
  // The session's token, as the shop's form shows it.
  EXPECT_TRUE(Contains(site_
                           .PostForm(visitor, std::string(kRatedShop) + "?id=1", item + "&action=comment",
                                     {{"name", "Ann"}, {"email", "a@example.com"}, {"content", "Hi"}})
                           .body,
                       "Please log in to post."));

  // The administrator's session counts as a logged-in visitor for MUST_BE_LOGGED, so it stands in
  // for a member here.
  SiteBrowser admin = site_.Administrator();
  const std::string logged = admin.Get(item).body;
  EXPECT_TRUE(Contains(logged, "action=comment")) << logged;
  EXPECT_FALSE(Contains(logged, "name=\"rating\"")) << "this catalog has no rating";
  // One post and the text its answer must contain.
  struct Case {
    FormFields fields;
    const char* says;
  };
  // The three refused posts come first and the accepted one last, so the single row counted below
  // shows that none of the refused ones was stored.
  for (const Case& c :
       {Case{{{"name", "Ann"}, {"content", "No mail given"}}, "This field is required"},
        Case{{{"name", "Ann"}, {"email", "a@example.com"}, {"content", "see https://spam.example"}},
             "Links are not allowed"},
        Case{{{"name", "Ann"}, {"email", "a@example.com"}, {"content", std::string(70000, 'x')}},
             "Your post is too long"},
        Case{{{"name", "Ann"}, {"email", "a@example.com"}, {"content", "Shown at once"}}, "Thank you for your post."}})
    EXPECT_TRUE(Contains(Comment(admin, kMembersCatalog, c.fields).body, c.says)) << c.says;
  // Page 104 doesn't set REQUIRE_APPROVAL, so the comment appears without an administrator's step.
  // A visitor who isn't logged in reads it too: HIDE_NOT_LOGGED hides the form, not the comments.
  const std::string shown = visitor.Get(item).body;
  EXPECT_TRUE(Contains(shown, "Shown at once") && Contains(shown, "Comments: 1")) << shown;
  EXPECT_FALSE(Contains(shown, "spam.example"));
  EXPECT_EQ(site_.DatabaseRows("SELECT COUNT(*) FROM vlm_104_lister_comments"), "1\n");
  EXPECT_TRUE(site_.Mails().empty()) << "Notify on Comment is off";
  // This post skips PostForm and so carries no token. The answer is still 200, which makes the
  // unchanged row count below the real proof that nothing was stored.
  EXPECT_EQ(visitor.Post(item + "&action=comment", {{"name", "X"}, {"email", "x@example.com"}, {"content", "no token"}})
                .status,
            200);
  EXPECT_EQ(site_.DatabaseRows("SELECT COUNT(*) FROM vlm_104_lister_comments"), "1\n");
}

}  // namespace
}  // namespace vlm
