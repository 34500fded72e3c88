// A protected special page is shown only to who logged in: every page the
// build writes for it (its script, its frame) answers an anonymous visitor
// with the login page or a refusal, its data stores with nothing, and no
// file of it with its text.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/core/text/search/text_search.h"
#include "site/core/pages/page_types.h"
#include "tools/tests/back_end_site.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;
using testing::AddedPage;
using testing::BackEndSite;
using testing::HttpAnswer;

struct ProtectedKind {
  int id;
  int type;
  const char* name;
  const char* script;  // the page's own script, which shows it
};

const ProtectedKind kProtectedKinds[] = {
    {80, page_type::kGuestbook, "guestbook", "80_guestbook.php"},
    {81, page_type::kBlog, "blog", "81_blog.php"},
    {82, page_type::kCalendar, "calendar", "82_calendar.php"},
    {83, page_type::kSurvey, "survey", "83_survey.php"},
    {84, page_type::kOnlineEditable, "editable", "84_vlmedit.php"},
    {85, page_type::kPhotoblog, "photoblog", "85_photoblog.php"},
    {86, page_type::kPodcast, "podcast", "86_podcast.php"},
};
constexpr int kLoginPage = 95;

std::string SecretOf(const ProtectedKind& kind) { return std::string("Secret of the ") + kind.name; }

std::vector<AddedPage> SitePages() {
  std::vector<AddedPage> pages{{.id = kLoginPage, .type = page_type::kLogin, .name = "Members", .text = {"Log in."}}};
  for (const ProtectedKind& kind : kProtectedKinds)
    pages.push_back({.id = kind.id, .type = kind.type, .name = kind.name, .text = {SecretOf(kind)},
                     .isProtected = true, .loginPage = kLoginPage});
  return pages;
}

// The site's files that belong to Id or hold Secret, as paths of the site.
std::vector<std::string> FilesOfPage(const std::string& web, int id, const std::string& secret) {
  std::vector<std::string> files;
  const std::string prefix = std::to_string(id);
  for (const auto& entry : fs::recursive_directory_iterator(web)) {
    if (!entry.is_regular_file()) continue;
    const std::string name = entry.path().filename().string();
    const bool ownName = name.starts_with(prefix) && (name.size() == prefix.size() || !isdigit(name[prefix.size()]));
    if (ownName || Contains(testing::ReadFileBytes(entry.path().string()), secret))
      files.push_back("/" + fs::relative(entry.path(), web).generic_string());
  }
  return files;
}

bool Refused(const HttpAnswer& answer) {
  return (answer.status == 302 && Contains(answer.location, std::to_string(kLoginPage) + ".html")) ||
         answer.status == 403 || answer.status == 404;
}

TEST(ProtectedSpecialPages, EveryFileOfEveryKindAsksAnonymousVisitorsToLogIn) {
  BackEndSite site(SitePages());
  ASSERT_EQ(site.Build(), "");
  site.Serve();
  auto visitor = site.Visitor();
  auto admin = site.Administrator();
  for (const ProtectedKind& kind : kProtectedKinds) {
    SCOPED_TRACE(kind.name);
    const std::vector<std::string> files = FilesOfPage(site.Web(), kind.id, SecretOf(kind));
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
      const HttpAnswer anonymous = visitor.Get(file);
      EXPECT_FALSE(Contains(anonymous.body, SecretOf(kind))) << file;
      // A data store stops at its first line; its style sheet holds no text.
      if (file.ends_with(".vlm.php")) EXPECT_EQ(anonymous.body, "") << file;
      else if (!file.ends_with(".css"))
        EXPECT_TRUE(Refused(anonymous)) << file << ": " << anonymous.status << " " << anonymous.location;
    }
    // Guarding the frame keeps the page whole for who may see it.
    const HttpAnswer shown = admin.Get("/en/" + std::string(kind.script));
    EXPECT_EQ(shown.status, 200) << kind.script;
    EXPECT_TRUE(Contains(shown.body, SecretOf(kind))) << kind.script << shown.body;
  }
  EXPECT_EQ(site.PhpLintFailures(), "");
}

}  // namespace
}  // namespace vlm
