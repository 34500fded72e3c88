// A newsletter form's script served by PHP's built-in server with several
// workers: subscriptions that arrive together are all kept, the mailed links
// start with the project's site address whatever host a request names, and
// only the token a subscriber was mailed unsubscribes; in flat files and in a
// MySQL database.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/web/php_literal.h"
#include "platform/testing/command_output.h"
#include "platform/testing/mariadb_server.h"
#include "platform/testing/php_server.h"
#include "platform/testing/site_browser.h"
#include "specialpages/core/handlers/newsletter_page.h"
#include "specialpages/tests/form_site.h"
#include "specialpages/tests/text_occurrences.h"

namespace vlm {
namespace {

using testing::FormSite;
using testing::Occurrences;

// The token stored with Address in a subscriber file.
std::string StoredTokenOf(const std::string& file, const std::string& address) {
  std::smatch match;
  const std::regex pattern("\"email\":\"" + address + "\",\"token\":\"([0-9a-f]+)\"");
  return std::regex_search(file, match, pattern) ? match[1].str() : std::string();
}

// Param: the site keeps its subscribers in a MySQL database.
class NewsletterSubscriptions : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    TNewsletterPage page(site_.AddPage(24, 0, "news"));
    FormHandlerRequest form;
    form.kind = -2;
    form.pageId = 24;
    form.fieldLabels = "\"name\"=>\"Name\",\"mail\"=>\"Mail\",";
    form.requiredFields = "'mail'";
    form.emailFields = "'mail'";
    form.firstEmailField = "mail";
    // No subjects of its own: the mails take the label set's.
    form.settings = "E-MAIL_FROM=news@example.com\r\n";
    form.formId = "ne7";
    page.Generate(form);
    if (GetParam()) {
      database_ = testing::MariaDbServer::Shared().CreateDatabase();
      std::filesystem::create_directories(site_.Web() + "vlm_data");
      std::ofstream(site_.Web() + "vlm_data/vlm_db.php")
          << "<?php $vlm_db = array('host' => '127.0.0.1:" << database_.port << "', 'name' => '" << database_.name
          << "', 'user' => '" << database_.user << "', 'password' => '" << PhpSingleQuoted(database_.password)
          << "', 'prefix' => 'v_');\n";
    }
    server_ = std::make_unique<testing::PhpServer>(
        site_.Web(), "",
        testing::PhpServerOptions{.workers = 8, .settings = {"sendmail_path=cat >> '" + mails_ + "'"}});
  }
  // The subscribers of Part as the flat file writes them ("email":"…","token":"…").
  std::string Subscribers(const std::string& part) const {
    if (!GetParam()) return site_.Read("vlm_data/ne7_" + part + ".vlm.php");
    return testing::MariaDbServer::Shared().Query(
        "SELECT CONCAT('\"email\":', email, ',\"token\":', token) FROM v_ne7_" + part, database_.name);
  }

  FormSite site_{"COMPANYURL=https://www.example.com/\r\n"};
  std::string mails_ = site_.Web() + "../mails.txt";
  std::unique_ptr<testing::PhpServer> server_;
  testing::MariaDbDatabase database_;
};

TEST_P(NewsletterSubscriptions, ParallelSubscriptionsAreAllKept) {
  const std::string url = server_->Url("/newsletter_ne7.php");
  testing::RunCommand(
      "for i in $(seq 1 30); do curl -s -o /dev/null --max-time 30 --data \"name=N$i&mail=rider$i@example.com\" '" +
      url + "' & done; wait");
  EXPECT_EQ(Occurrences(Subscribers("unconfirmed_sub"), "\"email\":\"rider"), 30u) << Subscribers("unconfirmed_sub");
}

TEST_P(NewsletterSubscriptions, MailedLinksConfirmAndOnlyTheMailedTokenUnsubscribes) {
  testing::SiteBrowser visitor(server_->Url(""), site_.Web() + "../jar");
  visitor.Post("/newsletter_ne7.php", {{"name", "Ann"}, {"mail", "ann@example.com"}});
  const std::string mail = LoadTextFile(mails_);
  EXPECT_NE(mail.find("https://www.example.com/newsletter_ne7.php?action=confirm&id="), std::string::npos) << mail;
  EXPECT_EQ(mail.find("127.0.0.1"), std::string::npos) << "no link takes the request's host";
  EXPECT_NE(mail.find("Subject: Please confirm your subscription"), std::string::npos) << mail;

  const std::string token = StoredTokenOf(Subscribers("unconfirmed_sub"), "ann@example.com");
  ASSERT_FALSE(token.empty()) << Subscribers("unconfirmed_sub");
  visitor.Get("/newsletter_ne7.php?action=confirm&frmid=ne7&id=" + token);
  ASSERT_EQ(Occurrences(Subscribers("confirmed_sub"), "\"email\":\"ann@example.com\""), 1u)
      << Subscribers("confirmed_sub");

  // Neither a link without token nor the address alone unsubscribes.
  visitor.Get("/newsletter_ne7.php?action=unsubscribe&mail=ann%40example.com&email=ann%40example.com");
  const std::string form = visitor.Get("/newsletter_ne7.php?action=unsubscribe").body;
  visitor.Post("/newsletter_ne7.php?action=unsubscribe",
               {{"email", "ann@example.com"}, {"csrf", testing::CsrfTokenIn(form)}});
  visitor.Post("/newsletter_ne7.php?action=unsubscribe", {{"id", "0000"}, {"csrf", testing::CsrfTokenIn(form)}});
  EXPECT_EQ(Occurrences(Subscribers("confirmed_sub"), "\"email\":\"ann@example.com\""), 1u);

  const std::string own = StoredTokenOf(Subscribers("confirmed_sub"), "ann@example.com");
  const std::string button = visitor.Get("/newsletter_ne7.php?action=unsubscribe&id=" + own).body;
  visitor.Post("/newsletter_ne7.php?action=unsubscribe",
               {{"id", own}, {"csrf", testing::CsrfTokenIn(button)}, {"frmid", "ne7"}});
  EXPECT_EQ(Occurrences(Subscribers("confirmed_sub"), "\"email\":\"ann@example.com\""), 0u);
}

INSTANTIATE_TEST_SUITE_P(Php, NewsletterSubscriptions, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "InMySql" : "InFiles"; });

}  // namespace
}  // namespace vlm
