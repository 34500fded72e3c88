// The form pages New Page makes from the shipped layouts, built and served by
// PHP's built-in server: a newsletter page subscribes the address its visitor
// enters, and what the newsletter, the request form and the site search
// answer a visitor without scripts stands in the site, between its header and
// its footer, with no form inside another.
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
  const std::regex input(
      "<input[^>]*type=\"(hidden|text|email|submit)\"[^>]*name=\"([^\"]+)\"[^>]*?(?:value=\"([^\"]*)\")?");
  for (auto it = std::sregex_iterator(html.begin(), html.end(), input); it != std::sregex_iterator(); ++it)
    form.fields.push_back({(*it)[2], (*it)[2] == "email" ? email : (*it)[3].str()});
  return form;
}

// What is wrong with Answer as a page of the site holding Text ("" when nothing).
std::string OutsideTheSite(const std::string& answer, const std::string& text) {
  const size_t header = answer.find("<header class=\"site-header\">");
  const size_t shown = answer.find(text);
  const size_t footer = answer.find("<footer class=\"page-footer\">");
  if (header == std::string::npos || footer == std::string::npos) return "no header or footer";
  if (shown == std::string::npos) return "no \"" + text + "\"";
  if (!(header < shown && shown < footer)) return "\"" + text + "\" outside the page's content";
  if (answer.find("<html") != answer.rfind("<html")) return "two documents";
  const size_t secondForm = answer.find("<form", answer.find("<form") + 1);
  if (secondForm != std::string::npos && secondForm < answer.find("</form>")) return "a form inside a form";
  return testing::AnswerTidyErrors(answer);
}

TEST(BackEndFormAnswers, ANewsletterPageFromEitherLayoutSubscribes) {
  for (const char* layout : {"Default.r133", "newsletter.r133"}) {
    SCOPED_TRACE(layout);
    BackEndSite site({{.id = 94, .type = 133, .name = "Letters", .layout = layout}});
    ASSERT_EQ(site.Build(), "");
    site.Serve();
    auto visitor = site.Visitor();
    const std::string page = visitor.Get("/en/94.html").body;
    EXPECT_TRUE(Contains(page, "type=\"email\" name=\"email\" aria-label=\"E-mail\" required")) << page;
    const PageForm form = FormOf(page, "ann@example.com");
    ASSERT_TRUE(form.action.starts_with("newsletter_94.php")) << page;

    const HttpAnswer answer = visitor.Post("/en/" + form.action, form.fields);
    EXPECT_EQ(OutsideTheSite(answer.body, "Please confirm your subscription"), "");
    EXPECT_TRUE(Contains(site.Mails(), "https://www.example.com/en/newsletter_94.php?action=confirm&id="))
        << site.Mails();
    EXPECT_TRUE(Contains(site.Read("vlm_data/94_unconfirmed_sub.vlm.php"), "ann@example.com"));
  }
}

TEST(BackEndFormAnswers, AnswersWithoutScriptsStandInTheSite) {
  BackEndSite site({{.id = 94, .type = 133, .name = "Letters", .layout = "newsletter.r133"},
                    {.id = 95, .type = 18, .name = "Ask", .layout = "request.r18"}});
  ASSERT_EQ(site.Build(), "");
  site.Serve();
  auto visitor = site.Visitor();
  visitor.Post("/en/newsletter_94.php", {{"email", "ann@example.com"}});
  std::smatch link;
  const std::string mails = site.Mails();
  ASSERT_TRUE(std::regex_search(mails, link, std::regex("newsletter_94\\.php\\?action=confirm[^\\s]*"))) << mails;

  const struct {
    const char* what;
    std::string path;
    FormFields posted;
    const char* text;
  } kAnswers[] = {
      {"a subscription", "/en/newsletter_94.php", {{"email", "bo@example.com"}}, "Please confirm your subscription"},
      {"a subscription refused", "/en/newsletter_94.php", {{"email", "no address"}}, "valid e-mail address"},
      {"the confirmation", "/en/" + link.str(), {}, "Your subscription is confirmed."},
      {"the unsubscribe page", "/en/newsletter_94.php?action=unsubscribe", {}, "value=\"Unsubscribe\""},
      {"a request refused", "/en/vlmmail_95.php", {{"name", "Ann"}}, "&laquo;"},
      {"the search results", "/documents/search.php?q=wheel&id=95", {}, "href=\"../en/wheels.html\""},
  };
  for (const auto& answer : kAnswers) {
    const HttpAnswer shown =
        answer.posted.empty() ? visitor.Get(answer.path) : visitor.Post(answer.path, answer.posted);
    EXPECT_EQ(OutsideTheSite(shown.body, answer.text), "") << answer.what << ":\n" << shown.body;
  }
}

}  // namespace
}  // namespace vlm
