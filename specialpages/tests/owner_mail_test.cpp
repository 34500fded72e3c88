// The mail that tells a form's owner of a post, as PHP's built-in server
// sends it (kept by sendmail_path): the request form's on each post, the
// newsletter's when a subscription is confirmed. Its message fills
// %FORM_DATA% with the posted values and %field% with one of them, in one
// pass, so a posted text that looks like a macro stays as posted; a message
// that does not place the values is followed by them.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_search.h"
#include "platform/testing/php_server.h"
#include "platform/testing/site_browser.h"
#include "specialpages/core/handlers/newsletter_page.h"
#include "specialpages/core/handlers/request_page.h"
#include "specialpages/tests/form_site.h"
#include "specialpages/tests/text_occurrences.h"

namespace vlm {
namespace {

using testing::FormSite;

struct OwnerMailCase {
  const char* name;
  int kind;                 // -1 request form, -2 newsletter form
  const char* mainMessage;  // as the tab stores it
  const char* postedName;
  std::vector<std::string> expected;  // parts of the owner's mail
};

// The owner's mail after Case's form was posted (and, for a newsletter, the
// subscription confirmed).
std::string OwnerMailAfterAPost(const OwnerMailCase& c) {
  FormSite site("COMPANYURL=https://www.example.com/\r\n");
  const bool newsletter = c.kind == -2;
  const FormHandlerRequest form{.folder = "",
                                .relPrefix = "",
                                .kind = c.kind,
                                .pageId = 24,
                                .fieldTypes = "\"name\"=>\"varchar(255)\",\"mail\"=>\"varchar(255)\",",
                                .fieldLabels = "\"name\"=>\"Name\",\"mail\"=>\"Mail\",",
                                .uploadFields = "",
                                .requiredFields = "'name'",
                                .emailFields = "'mail'",
                                .firstEmailField = "mail",
                                .settings = std::string("E-MAIL=owner@example.com\r\nE-MAIL_FROM=site@example.com\r\n"
                                                        "MAIN_MESSAGE=") +
                                            c.mainMessage + "\r\n",
                                .scriptName = "vlmmail_24_f.php",
                                .pageName = "contact.html",
                                .formId = newsletter ? "ne7" : "f"};
  if (newsletter) {
    TNewsletterPage(site.AddPage(24, 0, "news")).Generate(form);
  } else {
    TRequestPage(site.AddPage(24, 0, "contact")).Generate(form);
  }
  const std::string mails = site.Web() + "../mails.txt";
  testing::PhpServer server(site.Web(), "",
                            testing::PhpServerOptions{.settings = {"sendmail_path=cat >> '" + mails + "'"}});
  testing::SiteBrowser visitor(server.Url(""), site.Web() + "../jar");
  const std::string script = newsletter ? "/newsletter_ne7.php" : "/vlmmail_24_f.php";
  visitor.Post(script, {{"name", c.postedName}, {"mail", "ann@example.com"}});
  if (newsletter) {
    std::smatch token;
    const std::string stored = site.Read("vlm_data/ne7_unconfirmed_sub.vlm.php");
    if (!std::regex_search(stored, token, std::regex("\"token\":\"([0-9a-f]+)\""))) return "not subscribed: " + stored;
    visitor.Get(script + "?action=confirm&frmid=ne7&id=" + token[1].str());
  }
  const std::string all = LoadTextFile(mails);
  const size_t owner = all.find("To: owner@example.com");
  return owner == std::string::npos ? "no mail to the owner: " + all : all.substr(owner);
}

TEST(OwnerMail, TheMessageHoldsThePostedValues) {
  const OwnerMailCase cases[] = {
      {"request form, the tab's message", -1, "%25FORM_DATA%25", "Ann", {"\r\nName: Ann\r\nMail: ann@example.com"}},
      {"request form, a value by its macro",
       -1,
       "From%20%25name%25##%25FORM_DATA%25",
       "Ann",
       {"\r\nFrom Ann\r\nName: Ann\r\nMail: ann@example.com"}},
      {"request form, a message without the values",
       -1,
       "New%20request",
       "Ann",
       {"\r\nNew request\r\n\r\nName: Ann\r\nMail: ann@example.com"}},
      {"request form, a value that looks like a macro", -1, "%25FORM_DATA%25", "%mail%", {"\r\nName: %mail%\r\n"}},
      {"newsletter, the tab's message",
       -2,
       "New%20reader:##%25FORM_DATA%25",
       "Ann",
       {"\r\nNew reader:\r\nemail: ann@example.com\r\nname: Ann\r\nmail: ann@example.com"}},
  };
  for (const OwnerMailCase& c : cases) {
    const std::string mail = OwnerMailAfterAPost(c);
    for (const std::string& part : c.expected) EXPECT_TRUE(Contains(mail, part)) << c.name << ": " << mail;
    EXPECT_FALSE(Contains(mail, "%FORM_DATA%")) << c.name << ": " << mail;
    EXPECT_EQ(testing::Occurrences(mail, "Name: "), c.kind == -1 ? 1u : 0u) << c.name << ": the values once: " << mail;
  }
}

}  // namespace
}  // namespace vlm
