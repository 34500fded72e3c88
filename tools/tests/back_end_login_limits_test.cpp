// Guessing passwords on a built site: after a few failed logins an account,
// or the address the guesses come from, has to wait, and even the right
// password is refused until the wait is over; the wait ends at most an hour
// after it was set, whatever is tried meanwhile, and a right login starts its
// account and address afresh. The test ages the stored failure counts
// instead of waiting. Run on flat files, with php -n, and on MySQL.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "foundation/core/text/search/text_search.h"

#include "platform/testing/temp_folder.h"
#include "tools/tests/back_end_site.h"

namespace vlm {
namespace {

using testing::BackEndSite;
using testing::CsrfTokenIn;
using testing::HttpAnswer;
using testing::SiteBrowser;

constexpr const char* kConsole = "/documents/centraladmin.php";
constexpr const char* kMember = "rider";
constexpr const char* kMemberPassword = "pedal power";
constexpr int kHour = 3600;

enum class LoginForm { kMember, kAdministrator };

struct LimitCase {
  const char* name;
  LoginForm form;
  std::vector<std::string> guesses;  // the names tried with a wrong password, in turn
  // Then, this many times: the wait is over, and one more wrong password
  // for the last name.
  int laterGuesses = 0;
  // The guesses came from elsewhere: the counts of the addresses are dropped.
  bool fromElsewhere = false;
  // What the administration lists as waiting; "" when the right login passes at once.
  std::string waiting = {};
  int waitMinutes = 0;  // the wait the refusal tells
};

std::string Minutes(int minutes) { return std::to_string(minutes) + (minutes == 1 ? " minute" : " minutes"); }

// Changes the stored failure counts: "age N" moves them N seconds into the
// past, "forget-addresses" drops the counts of addresses.
constexpr const char* kCountsScript = R"(<?php
require $argv[1] . '/vlm_login_limits.php';
$ok = vlm_update_data(vlm_login_file(), function ($data) use ($argv) {
  foreach ($data['counts'] as $key => $count) {
    if ($argv[2] === 'forget-addresses' && strpos($key, 'address ') === 0) unset($data['counts'][$key]);
    if ($argv[2] !== 'age') continue;
    $data['counts'][$key]['last'] -= (int)$argv[3];
    if ($count['until'] > 0) $data['counts'][$key]['until'] -= (int)$argv[3];
  }
  return $data;
});
exit($ok === false ? 1 : 0);
)";

class BackEndLoginLimits : public ::testing::TestWithParam<testing::SiteStore> {
 protected:
  void SetUp() override {
    ASSERT_EQ(site_.Build(), "");
    site_.Serve(GetParam() == testing::SiteStore::kFilesWithoutExtensions);
    admin_ = std::make_unique<SiteBrowser>(site_.Administrator());
    site_.PostForm(*admin_, kConsole, kConsole,
                   {{"ca_do", "adduser"}, {"username", kMember}, {"password", kMemberPassword}, {"pages[]", "95"}});
    ASSERT_TRUE(Contains(admin_->Get(kConsole).body, kMember));
    countsScript_ = site_.Scratch() + "counts.php";
    std::ofstream(countsScript_) << kCountsScript;
  }

  HttpAnswer Login(LoginForm form, const std::string& name, const std::string& password) {
    SiteBrowser visitor = site_.Visitor();
    if (form == LoginForm::kAdministrator)
      return visitor.Post(
          std::string(kConsole) + "?action=login",
          {{"username", name}, {"password", password}, {"csrf", CsrfTokenIn(visitor.Get(kConsole).body)}});
    const std::string token = visitor.Get(std::string(kConsole) + "?process=csrf").body;
    return visitor.Post(std::string(kConsole) + "?pageid=0",
                        {{"pv_username", name}, {"pv_password", password}, {"loginid", "95"}, {"csrf", token}});
  }
  HttpAnswer RightLogin(LoginForm form) {
    return form == LoginForm::kAdministrator ? Login(form, BackEndSite::kAdminName, BackEndSite::kAdminPassword)
                                             : Login(form, kMember, kMemberPassword);
  }

  void ChangeCounts(const std::string& change) {
    const testing::CommandResult run =
        testing::RunCommand("php -n '" + countsScript_ + "' '" + site_.Web("documents") + "' " + change);
    ASSERT_EQ(run.exitCode, 0) << run.output;
  }
  void Age(int seconds) { ChangeCounts("age " + std::to_string(seconds)); }

  BackEndSite site_{{{.id = 95, .type = 22, .name = "Members", .text = {"Members log in here."}}},
                    "",
                    testing::DatabaseFor(GetParam())};
  std::unique_ptr<SiteBrowser> admin_;
  std::string countsScript_;
};

TEST_P(BackEndLoginLimits, FailedLoginsMakeTheAccountAndTheAddressWaitAnHourAtMost) {
  const std::vector<LimitCase> cases = {
      {.name = "four failures leave the member's login open",
       .form = LoginForm::kMember,
       .guesses = {kMember, kMember, kMember, kMember}},
      {.name = "five failures make the member wait",
       .form = LoginForm::kMember,
       .guesses = {kMember, kMember, kMember, kMember, kMember},
       .waiting = "User rider",
       .waitMinutes = 1},
      {.name = "five failures make the administrator wait",
       .form = LoginForm::kAdministrator,
       .guesses = {"admin", "admin", "admin", "Admin", "admin"},
       .waiting = "Administrator admin",
       .waitMinutes = 1},
      {.name = "five names guessed from one address make the address wait",
       .form = LoginForm::kMember,
       .guesses = {"ann", "bob", "cid", "dan", "eve"},
       .waiting = "Address 127.0.0.1",
       .waitMinutes = 1},
      {.name = "the account waits whichever address its guesses came from",
       .form = LoginForm::kMember,
       .guesses = {kMember, kMember, kMember, kMember, kMember},
       .fromElsewhere = true,
       .waiting = "User rider",
       .waitMinutes = 1},
      {.name = "each further failure doubles the wait up to an hour",
       .form = LoginForm::kMember,
       .guesses = {kMember, kMember, kMember, kMember, kMember},
       .laterGuesses = 8,
       .waiting = "User rider",
       .waitMinutes = 60},
  };
  const std::string counts = site_.Web("vlm_data/login_failures.vlm.php");
  for (const LimitCase& row : cases) {
    SCOPED_TRACE(row.name);
    std::filesystem::remove(counts);
    for (const std::string& name : row.guesses) EXPECT_NE(Login(row.form, name, "wrong guess").status, 302);
    for (int round = 0; round < row.laterGuesses; ++round) {
      Age(kHour + 1);
      EXPECT_NE(Login(row.form, row.guesses.back(), "wrong guess").status, 302);
    }
    if (row.fromElsewhere) ChangeCounts("forget-addresses");

    if (!row.waiting.empty()) {
      const HttpAnswer refused = RightLogin(row.form);
      EXPECT_EQ(refused.status, 429) << refused.body;
      const std::string wait = Minutes(row.waitMinutes);
      EXPECT_TRUE(Contains(refused.body, "Too many failed logins. Please wait " + wait)) << refused.body;
      const std::string console = admin_->Get(kConsole).body;
      EXPECT_TRUE(Contains(console, "<td>" + row.waiting + "</td><td>" + wait)) << console;
      // Attempts during the wait are refused unchecked and make it no longer.
      for (int attempt = 0; attempt < 3; ++attempt)
        EXPECT_EQ(Login(row.form, row.guesses.back(), "wrong guess").status, 429);
      Age(row.waitMinutes * 60 - 30);
      EXPECT_EQ(RightLogin(row.form).status, 429) << "half a minute is left";
      Age(31);
    }
    const HttpAnswer accepted = RightLogin(row.form);
    EXPECT_EQ(accepted.status, 302) << accepted.body;
    EXPECT_TRUE(Contains(admin_->Get(kConsole).body, "No account or address has to wait."));

    // The right login started its account and address afresh.
    for (int guess = 0; guess < 4; ++guess) Login(row.form, row.guesses.back(), "wrong guess");
    EXPECT_EQ(RightLogin(row.form).status, 302);
  }
}

// Guesses sent at the same moment are counted each one before any password
// is checked, so no more get through than one after the other would.
TEST_P(BackEndLoginLimits, GuessesSentTogetherGetNoMoreTries) {
  site_.Serve(GetParam() == testing::SiteStore::kFilesWithoutExtensions, 4);
  std::vector<SiteBrowser> guessers;
  std::vector<std::string> tokens;
  for (int guesser = 0; guesser < 8; ++guesser) {
    guessers.push_back(site_.Visitor());
    tokens.push_back(guessers.back().Get(std::string(kConsole) + "?process=csrf").body);
  }
  std::vector<int> answers(guessers.size());
  std::vector<std::thread> requests;
  for (size_t at = 0; at < guessers.size(); ++at)
    requests.emplace_back([&, at] {
      answers[at] = guessers[at]
                        .Post(std::string(kConsole) + "?pageid=0",
                              {{"pv_username", kMember}, {"pv_password", "wrong guess"}, {"csrf", tokens[at]}})
                        .status;
    });
  for (std::thread& request : requests) request.join();
  EXPECT_EQ(std::count(answers.begin(), answers.end(), 403), 5);
  EXPECT_EQ(std::count(answers.begin(), answers.end(), 429), 3);
  EXPECT_EQ(RightLogin(LoginForm::kMember).status, 429);
}

// However many names and addresses are tried, the stored counts stay at the
// limit: counts a day old go first, then the oldest of those that wait for
// nothing; a wait and the newest attempt are kept.
constexpr const char* kCrowdScript = R"(<?php
require $argv[1] . 'documents/vlm_login_limits.php';
$now = time();
$counts = array('administrator admin' => array('failures' => 5, 'last' => $now - 3000, 'until' => $now + 60));
for ($i = 0; $i < 3000; ++$i)
  $counts['user name' . $i] = array('failures' => 1, 'last' => $now - ($i < 1000 ? 2 * 86400 : $i), 'until' => 0);
vlm_update_data(vlm_login_file(), function () use ($counts) { return array('counts' => $counts); });
$_SERVER['REMOTE_ADDR'] = '198.51.100.7';
vlm_login_attempt('user', 'newcomer');
$data = vlm_read_data(vlm_login_file());
echo count($data['counts']);
foreach (array('administrator admin', 'user newcomer', 'address 198.51.100.7', 'user name999', 'user name1000',
               'user name2999') as $key)
  if (isset($data['counts'][$key])) echo ', ', $key;
)";

TEST(LoginFailureCounts, StayBoundedAndKeepTheWaitsAndTheNewest) {
  testing::TempFolder site;
  const std::string shared = std::string(VLM_PROGRAM_DATA_DIR) + "webtemplates/___shared/";
  for (const char* library : {"utils.php", "vlm_login_limits.php"})
    site.Write(std::string("documents/") + library, testing::ReadFileBytes(shared + library));
  std::filesystem::create_directory(site / "vlm_data");
  const std::string script = site.Write("crowd.php", kCrowdScript);
  const testing::CommandResult run = testing::RunCommand("php -n '" + script + "' '" + site.path() + "'");
  EXPECT_EQ(run.output, "2000, administrator admin, user newcomer, address 198.51.100.7, user name1000");
}

INSTANTIATE_TEST_SUITE_P(Php, BackEndLoginLimits, testing::kEverySiteStore, testing::SiteStoreName);

}  // namespace
}  // namespace vlm
