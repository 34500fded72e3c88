/*
 * Installs the administration back end into a temporary site and checks it from several sides: the
 * text of the generated files, PHP's own syntax check, and a real login over HTTP. The settings
 * and project files must be in place before Install runs, because the scripts take their values
 * from them. Other tests call the parts behind it directly: the password hash, the layout sheet
 * and the list of guarded pages.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>

#include "foundation/core/text/encoding/md5_hex.h"
#include "platform/testing/php_server.h"
#include "specialpages/core/admin/admin_css.h"
#include "specialpages/core/admin/admin_password.h"
#include "specialpages/core/admin/admin_site_pages.h"
#include "foundation/core/dataset/dataset_file.h"
#include "platform/dataset/dataset.h"
#include "platform/testing/temp_folder.h"
#include "specialpages/tests/admin_site.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;
using testing::AdminSite;

// The bcrypt hash the script carries (the literal after $ca_password_hash).
std::string HashIn(const std::string& script) {
  // The hash runs from this mark to the next single quote, which is no character of a bcrypt hash.
  // A script without the mark gives an empty string.
  const std::string mark = "$ca_password_hash = '";
  const size_t at = script.find(mark);
  if (at == std::string::npos) return {};
  const size_t start = at + mark.size();
  return script.substr(start, script.find('\'', start) - start);
}

// Maps every regular file below the folder to its time of writing. Comparing two such maps reveals
// changed times as well as added or missing files.
std::map<std::string, fs::file_time_type> FileTimes(const std::string& folder) {
  std::map<std::string, fs::file_time_type> times;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) times[entry.path().string()] = entry.last_write_time();
  return times;
}

// The values carry quotes on purpose, to test their escaping in PHP. Lists end each entry with a
// bar. Of a login form entry such as 12@0 the part before the @ reaches the script, of an area
// macro such as 3@area_one the part after it.
constexpr const char* kSettings =
    "CA_USERNAME=ad'min\r\nLOGIN_FORMS=12@0|15@1|\r\nEAREA_MACROS=3@area_one|\r\nPOLL_USEDIDS=7|\r\n"
    "SEARCH_DIRS=docs|it's|\r\nHDID=vlm-1\r\n";

TEST(CentralAdminTest, InstallsABackEndThatPhpAcceptsAndThatHoldsNoPassword) {
  AdminSite site(std::string(kSettings) + "CA_PASSWORD=" + testing::StoredPassword("s3cret pass") + "\r\n");
  // The poll's number matches POLL_USEDIDS in the settings. Its title holds double quotes and one
  // of its answers a dollar sign, both special in a PHP string.
  site.WriteProjectFile("polls.ini", "[7]\r\n<title>Best \"bike\"?</title><data>Red\r\nBlue $x</data>[END]\r\n");
  site.Install();

  for (const char* script :
       {"documents/centraladmin.php", "documents/search.php", "documents/counter.php", "documents/utils.php",
        "vlm_data/functions.php", "vlm_data/poll.php", "vlm_data/mail5.php", "vlm_data/menu.php"}) {
    ASSERT_TRUE(site.Has(script)) << script;
    EXPECT_EQ(testing::PhpLintErrors(site.Web(script)), "") << script;
  }
  const std::string admin = site.Read("documents/centraladmin.php");
  EXPECT_EQ(admin.find("s3cret"), std::string::npos);
  // Neither the password nor its plain MD5 may stand in the script, only the bcrypt hash checked
  // next.
  EXPECT_EQ(admin.find(MD5Hex("s3cret pass")), std::string::npos);
  EXPECT_TRUE(AdminPasswordMatches("s3cret pass", HashIn(admin)));
  // PHP has to accept the hash made here, since it is PHP that checks logins on the site. The hash
  // is passed in single quotes because it contains dollar signs, which the shell would otherwise
  // expand.
  const std::string verify =
      "php -r 'echo password_verify(\"s3cret pass\", $argv[1]) ? \"yes\" : \"no\";' '" + HashIn(admin) + "'";
  EXPECT_EQ(testing::CommandOutput(verify), "yes");
  EXPECT_NE(admin.find("$ca_username = 'ad\\'min';"), std::string::npos);
  EXPECT_NE(admin.find("array('12','15')"), std::string::npos);
  EXPECT_NE(admin.find("array('area_one')"), std::string::npos);
  EXPECT_NE(admin.find("\"first_name\"=>array("), std::string::npos) << "default registration fields";

  for (const char* data :
       {"centraladmin_conf.vlm.php", "centraladmin.vlm.php", "centraladmin_sec.vlm.php", "centraladmin_reglog.vlm.php",
        "counter_db.vlm.php", "counter_totals_db.vlm.php", "search_db_1.vlm.php", "ca_lang_set.txt"})
    EXPECT_TRUE(site.Has("vlm_data/" + std::string(data))) << data;
  EXPECT_NE(site.Read("documents/ca.css").find(".a_body{max-width:960px"), std::string::npos);
  EXPECT_NE(site.Read("documents/print.css").find(".art-header,.art-bar,.art-nav{display:none;}"), std::string::npos);
  EXPECT_NE(site.Read("vlm_data/poll.php").find(R"~("7"=>array("title"=>"Best \"bike\"?")~"), std::string::npos);
  EXPECT_NE(site.Read("documents/search.php").find("$s_moredirs='docs|it\\'s|';"), std::string::npos);
  EXPECT_FALSE(site.ini->CA_GRAPH_COLORS.empty()) << "filled from the program's ca.css";
}

// Curl against the running site, keeping the session cookie in Jar.
std::string Fetch(const testing::PhpServer& server, const std::string& jar, const std::string& path,
                  const std::string& post = "") {
  // The same file is read for cookies and written to, so successive calls share one session. A
  // non-empty body turns the request into a POST and must already be form-encoded, with a plus for
  // a space.
  std::string command = "curl -s -c '" + jar + "' -b '" + jar + "' ";
  if (!post.empty()) command += "--data '" + post + "' ";
  return testing::CommandOutput(command + "'" + server.Url(path) + "'");
}

// The login needs the right password and the token of the form together, and each is tried wrong
// once while the other is right.
TEST(CentralAdminTest, TheAdministratorLogsInWithThePasswordAndNoOtherOne) {
  AdminSite site("CA_USERNAME=admin\r\nCA_PASSWORD=" + testing::StoredPassword("right one") + "\r\n");
  site.Install();
  testing::PhpServer server(site.Web());
  const std::string jar = site.box.root.path() + "cookies.txt";
  const std::string form = Fetch(server, jar, "/documents/centraladmin.php");
  const std::string mark = "name=\"csrf\" value=\"";
  ASSERT_NE(form.find(mark), std::string::npos) << form;
  // The token is cut out of the form's hidden field. The form is fetched with the same cookie jar
  // as the logins, because the token is tied to that session.
  const size_t start = form.find(mark) + mark.size();
  const std::string token = form.substr(start, form.find('"', start) - start);
  const std::string login = "/documents/centraladmin.php?action=login";

  EXPECT_NE(Fetch(server, jar, login, "username=admin&password=wrong&csrf=" + token).find("Wrong name or password."),
            std::string::npos);
  EXPECT_EQ(Fetch(server, jar, login, "username=admin&password=right+one&csrf=bad").find("Logout"), std::string::npos);
  // The reply is ignored on purpose. The next request sends no credentials, so a Logout link there
  // proves that the session remembers the login.
  Fetch(server, jar, login, "username=admin&password=right+one&csrf=" + token);
  EXPECT_NE(Fetch(server, jar, "/documents/centraladmin.php").find("Logout"), std::string::npos);
}

TEST(CentralAdminTest, ASecondInstallationRewritesNothing) {
  AdminSite site(std::string(kSettings) + "CA_PASSWORD=" + testing::StoredPassword("pw") + "\r\n");
  site.Install();
  const auto before = FileTimes(site.Web());
  // Without any files the comparison at the end would hold trivially.
  ASSERT_FALSE(before.empty());
  // The files are moved 30 seconds back, so that a rewrite shows even where file times are coarse
  // or both installations happen within the same instant.
  for (const auto& [file, time] : before) fs::last_write_time(file, time - std::chrono::seconds(30));
  // The times are read back from the disk instead of being computed, so rounding by the file
  // system can't cause a false difference.
  const auto aged = FileTimes(site.Web());
  site.Install();
  EXPECT_EQ(FileTimes(site.Web()), aged);
}

// An empty hash matches no password in PHP's password_verify, and the script must still be valid
// PHP with it.
TEST(CentralAdminTest, WithoutAPasswordNoLoginCanSucceed) {
  AdminSite site("CA_USERNAME=admin\r\n");
  site.Install();
  const std::string admin = site.Read("documents/centraladmin.php");
  EXPECT_NE(admin.find("$ca_password_hash = '';"), std::string::npos);
  EXPECT_EQ(testing::PhpLintErrors(site.Web("documents/centraladmin.php")), "");
}

TEST(CentralAdminTest, PasswordHashIsKeptWhileThePasswordStaysAndRenewedWhenItChanges) {
  const std::string first = AdminPasswordHash("one", "");
  EXPECT_TRUE(AdminPasswordMatches("one", first));
  EXPECT_FALSE(AdminPasswordMatches("two", first));
  // The second argument is the text of the old script, from which the earlier hash is taken if it
  // still fits. Bcrypt salts each hash anew, so hashing the same password again would give another
  // text and change the script at every installation.
  EXPECT_EQ(AdminPasswordHash("one", "x = '" + first + "';"), first);
  const std::string second = AdminPasswordHash("two", "x = '" + first + "';");
  EXPECT_NE(second, first);
  EXPECT_TRUE(AdminPasswordMatches("two", second));
  // An empty password gives an empty hash even though an old one is at hand, so removing the
  // password doesn't leave the former one valid.
  EXPECT_EQ(AdminPasswordHash("", first), "");
}

TEST(CentralAdminTest, LayoutBlocksAndTheUserPartOfTheTemplateSheet) {
  const std::string program = VLM_PROGRAM_DATA_DIR;
  // Both "0" and an unknown name fall back to the White layout. The name black is given in lower
  // case further down and still finds its block.
  EXPECT_EQ(GetCaLayoutCss(program, "0"), GetCaLayoutCss(program, "White"));
  EXPECT_EQ(GetCaLayoutCss(program, "no such layout"), GetCaLayoutCss(program, "White"));
  EXPECT_NE(GetCaLayoutCss(program, "black").find("background:#000000"), std::string::npos);

  AdminSite site("CA_LAYOUT=Dark\r\n");
  // The marker divides the sheet. What stands above it is replaced by the chosen layout, while the
  // marker and the user's rules below it are carried over.
  site.WriteProjectFile("template/ca.css", "old layout\r\n/*user-editable*/\r\n.mine{color:red;}\r\n");
  WriteCentralAdminCss(*site.ini, program, false);
  const std::string css = site.Read("documents/ca.css");
  EXPECT_NE(css.find("background:#2b2b2b"), std::string::npos);
  EXPECT_NE(css.find("/*user-editable*/\r\n.mine{color:red;}"), std::string::npos);
  EXPECT_EQ(css.find("old layout"), std::string::npos);
}

// The back-end's list of the site's pages: login pages, pages with a login
// form and protected pages, each with its address and a protected page with
// its login page's; other pages stay out, and the cursor stays where it was.
TEST(CentralAdminTest, TheSitePagesListNamesTheGuardedPagesWithTheirAddresses) {
  Dataset pages;
  pages.Open(ReadDataSetFile(testing::FixturePath(VLM_SITE_TESTING_DIR, "demo/Web.xml")));
  // Moves the cursor to the page and stores one value between Edit and Post. A failed ASSERT in
  // here leaves only the lambda, so the test itself would go on.
  auto set = [&](int id, const char* column, const Value& value) {
    ASSERT_TRUE(pages.Locate("W_ID", Value(id)));
    pages.Edit();
    pages.FieldByName(column).SetValue(value);
    pages.Post();
  };
  set(24, "W_PAGETYPE", Value(22));   // Home: a login page
  set(25, "W_PROTECT", Value(true));  // About: guarded by Home
  set(25, "ICON", Value(24));
  // The cursor is parked on a page that is not listed, so the check after the call can tell
  // whether it was put back.
  ASSERT_TRUE(pages.Locate("W_ID", Value(23)));
  // The second argument names page 26 as one with a login form. That alone brings Contact into the
  // list, since it is neither a login page nor protected.
  const std::string list = GetSitePagesArray(&pages, "26@0|");
  EXPECT_EQ(pages.FieldByName("W_ID").AsInteger(), 23);
  const std::string home = "'24'=>array('name'=>'Home','url'=>'";
  const std::string about = "'25'=>array('name'=>'About','url'=>'";
  const std::string contact = "'26'=>array('name'=>'Contact','url'=>'";
  // Home has to come first: the next line cuts its address out by counting from the start of the
  // list.
  ASSERT_EQ(list.find(home), 0u) << list;
  const std::string homeUrl = list.substr(home.size(), list.find('\'', home.size()) - home.size());
  EXPECT_NE(homeUrl.find("home"), std::string::npos) << list;
  EXPECT_NE(list.find("','type'=>22,'login'=>'','login_url'=>''),"), std::string::npos) << list;
  EXPECT_NE(list.find(about), std::string::npos) << list;
  // About's entry must repeat Home's address as its login_url, so the value found above is reused
  // instead of a fixed one.
  EXPECT_NE(list.find(",'type'=>0,'login'=>'24','login_url'=>'" + homeUrl + "')"), std::string::npos) << list;
  EXPECT_NE(list.find(contact), std::string::npos) << list;
  EXPECT_EQ(list.find("'22'=>"), std::string::npos) << list;
  EXPECT_EQ(list.find("'23'=>"), std::string::npos) << list;
}

}  // namespace
}  // namespace vlm
