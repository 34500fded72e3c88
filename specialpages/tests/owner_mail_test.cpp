// The mail that tells a form's owner of a post, as PHP's built-in server
// sends it (kept by sendmail_path): the request form's on each post, the
// newsletter's when a subscription is confirmed. Its message fills
// %FORM_DATA% with the posted values and %field% with one of them, in one
// pass, so a posted text that looks like a macro stays as posted; a message
// that does not place the values is followed by them. The request form's
// visitor gets one reply of the owner's text when the tab switches it on.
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

// Every mail sent once Posted was sent to a form of Kind (-1 request, -2
// newsletter) with Settings, and, for a newsletter, the subscription confirmed.
std::string MailsAfterAPost(int kind, const std::string& settings, const testing::FormFields& posted) {
  FormSite site("COMPANYURL=https://www.example.com/\r\n");
  const bool newsletter = kind == -2;
  const FormHandlerRequest form{.folder = "",
                                .relPrefix = "",
                                .kind = kind,
                                .pageId = 24,
                                .fieldTypes = "\"name\"=>\"varchar(255)\",\"mail\"=>\"varchar(255)\",",
                                .fieldLabels = "\"name\"=>\"Name\",\"mail\"=>\"Mail\",",
                                .uploadFields = "",
                                .requiredFields = "'name'",
                                .emailFields = "'mail'",
                                .firstEmailField = "mail",
                                .settings = "E-MAIL=owner@example.com\r\nE-MAIL_FROM=site@example.com\r\n" + settings,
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
  visitor.Post(script, posted);
  if (newsletter) {
    std::smatch token;
    const std::string stored = site.Read("vlm_data/ne7_unconfirmed_sub.vlm.php");
    if (!std::regex_search(stored, token, std::regex("\"token\":\"([0-9a-f]+)\""))) return "not subscribed: " + stored;
    visitor.Get(script + "?action=confirm&frmid=ne7&id=" + token[1].str());
  }
  return LoadTextFile(mails);
}

// The owner's mail after Case's form was posted.
std::string OwnerMailAfterAPost(const OwnerMailCase& c) {
  const std::string all = MailsAfterAPost(c.kind, std::string("MAIN_MESSAGE=") + c.mainMessage + "\r\n",
                                          {{"name", c.postedName}, {"mail", "ann@example.com"}});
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

// The reply goes once, to the checked address only, and carries the owner's
// text as written: a posted value never reaches it.
TEST(OwnerMail, TheVisitorGetsOneReplyOfTheOwnersTextWhenSwitchedOn) {
  const std::string texts =
      "AUTOREPLY_SUBJECT=Thanks%20from%20the%20dock\r\n"
      "AUTOREPLY_MESSAGE=We%20call%20you%20back##Harbour%20Bikes%20%25name%25\r\n";
  const struct {
    const char* name;
    std::string autoreply, address;
    size_t replies, mails;
  } cases[] = {
      {"switched on", "AUTOREPLY=TRUE\r\n", "ann@example.com", 1, 2},
      {"switched off", "AUTOREPLY=FALSE\r\n", "ann@example.com", 0, 1},
      {"a header in the address", "AUTOREPLY=TRUE\r\n", "ann@example.com\r\nBcc: eve@example.com", 0, 0},
      {"no address", "AUTOREPLY=TRUE\r\n", "ann at example", 0, 0},
  };
  for (const auto& c : cases) {
    const std::string mails = MailsAfterAPost(-1, c.autoreply + texts, {{"name", "Cheap pills"}, {"mail", c.address}});
    EXPECT_EQ(testing::Occurrences(mails, "Subject: "), c.mails) << c.name << ": " << mails;
    EXPECT_EQ(testing::Occurrences(mails, "Subject: Thanks from the dock"), c.replies) << c.name << ": " << mails;
    EXPECT_FALSE(Contains(mails, "eve@example.com")) << c.name << ": " << mails;
    if (c.replies == 0) continue;
    const std::string reply = mails.substr(mails.rfind("To: ", mails.find("Subject: Thanks from the dock")));
    EXPECT_TRUE(Contains(reply, "To: ann@example.com\r\nSubject:")) << reply;
    EXPECT_TRUE(Contains(reply, "From: site@example.com")) << reply;
    EXPECT_TRUE(Contains(reply, "We call you back\r\nHarbour Bikes %name%")) << reply;
    EXPECT_FALSE(Contains(reply, "Cheap pills")) << reply;
  }
}

}  // namespace
}  // namespace vlm
