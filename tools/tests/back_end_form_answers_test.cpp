// The form pages New Page makes from the shipped layouts, built and served by
// PHP's built-in server: a newsletter page subscribes the address its visitor
// enters.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "foundation/core/text/search/text_search.h"
#include "tools/tests/back_end_site.h"

namespace vlm {
namespace {

using testing::AddedPage;
using testing::BackEndSite;
using testing::FormFields;
using testing::HttpAnswer;

// The form of a built page: where it posts, and its fields with their
// values as a browser sends them when Email is typed into the address field.
struct PageForm {
  std::string action;
  FormFields fields;
};

PageForm FormOf(const std::string& html, const std::string& email) {
  PageForm form;
  std::smatch match;
  if (std::regex_search(html, match, std::regex("<form action=\"([^\"]+)\""))) form.action = match[1];
  const std::regex input("<input[^>]*type=\"(hidden|text|submit)\"[^>]*name=\"([^\"]+)\"[^>]*?(?:value=\"([^\"]*)\")?");
  for (auto it = std::sregex_iterator(html.begin(), html.end(), input); it != std::sregex_iterator(); ++it)
    form.fields.push_back({(*it)[2], (*it)[2] == "email" ? email : (*it)[3].str()});
  return form;
}

TEST(BackEndFormAnswers, ANewsletterPageFromEitherLayoutSubscribes) {
  for (const char* layout : {"Default.r133", "newsletter.r133"}) {
    SCOPED_TRACE(layout);
    BackEndSite site({{.id = 94, .type = 133, .name = "Letters", .layout = layout}});
    ASSERT_EQ(site.Build(), "");
    site.Serve();
    auto visitor = site.Visitor();
    const std::string page = visitor.Get("/en/94.html").body;
    EXPECT_TRUE(Contains(page, "type=\"text\" name=\"email\" required")) << page;
    const PageForm form = FormOf(page, "ann@example.com");
    ASSERT_TRUE(form.action.starts_with("newsletter_94.php")) << page;

    const HttpAnswer answer = visitor.Post("/en/" + form.action, form.fields);
    EXPECT_TRUE(Contains(answer.body, "Please confirm your subscription")) << answer.body;
    EXPECT_TRUE(Contains(site.Mails(), "https://www.example.com/en/newsletter_94.php?action=confirm&id="))
        << site.Mails();
    EXPECT_TRUE(Contains(site.Read("vlm_data/94_unconfirmed_sub.vlm.php"), "ann@example.com"));
  }
}

}  // namespace
}  // namespace vlm
