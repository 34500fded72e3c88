// Special pages as crawlers and screen readers meet them: the page a special
// page's script shows may be indexed unless the page's own robots setting
// says otherwise (the frame file the script fills stays one to pass by), and
// their search boxes are named by their buttons' word.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "foundation/core/text/search/text_search.h"
#include "site/core/pages/page_types.h"
#include "tools/tests/back_end_site.h"

namespace vlm {
namespace {

using testing::BackEndSite;

TEST(SpecialPageRobots, ScriptPagesFollowThePagesOwnRobotsSetting) {
  BackEndSite site({{.id = 200, .type = page_type::kGuestbook, .name = "Guestbook", .text = {"Write to us."}},
                    {.id = 210, .type = page_type::kBlog, .name = "Blog", .text = {"News."}}});
  // The blog's owner keeps it out of search engines.
  const std::string table = site.Project() + "Web.xml";
  testing::TempFolder scratch;
  const std::string rows = std::regex_replace(testing::ReadFileBytes(table), std::regex(" W_ID=\"210\""),
                                              " W_ID=\"210\" W_ROBOTSMETA=\"noindex, follow\"");
  std::filesystem::copy_file(scratch.Write("Web.xml", rows), table, std::filesystem::copy_options::overwrite_existing);
  ASSERT_EQ(site.Build(), "");
  site.Serve();

  const testing::HttpAnswer guestbook = site.Visitor().Get("/en/200_guestbook.php");
  ASSERT_EQ(guestbook.status, 200);
  EXPECT_TRUE(Contains(guestbook.body, "Write to us.")) << guestbook.body;
  EXPECT_FALSE(ContainsNoCase(guestbook.body, "name=\"robots\"")) << guestbook.body;
  EXPECT_FALSE(Contains(guestbook.body, "vlm-frame-of"));
  // The frame itself is no page to find.
  EXPECT_TRUE(Contains(site.Read("en/200.html"), "<meta name=\"robots\" content=\"noindex\">"));

  const testing::HttpAnswer blog = site.Visitor().Get("/en/210_blog.php");
  ASSERT_EQ(blog.status, 200);
  EXPECT_TRUE(Contains(blog.body, "<meta name=\"robots\" content=\"noindex, follow\">")) << blog.body;
  EXPECT_EQ(CountText("name=\"robots\"", blog.body), 1);
}

TEST(SpecialPageSearchBoxes, AreNamedByTheirButtonsWord) {
  BackEndSite site({{.id = 200, .type = page_type::kGuestbook, .name = "Guestbook", .text = {"Write to us."}},
                    {.id = 210, .type = page_type::kBlog, .name = "Blog", .text = {"News."}}});
  ASSERT_EQ(site.Build(), "");
  site.Serve();
  for (const char* path : {"/en/200_guestbook.php", "/en/210_blog.php"}) {
    const std::string page = site.Visitor().Get(path).body;
    EXPECT_TRUE(Contains(page,
                         "<input type=\"search\" name=\"search\" aria-label=\"Search\" value=\"\"> "
                         "<button type=\"submit\">Search</button>"))
        << path << "\n"
        << page;
  }
}

}  // namespace
}  // namespace vlm
