// Instant downloads of a shop on a MySQL project, over PHP's built-in
// server, for both download methods: the administration uploads a file for
// sale, which no guessable address serves; the buyer's mail and return page
// carry the order's link, which gives the file only once the order is paid
// and only for the shop's "Download expire in" days (the test ages the
// stored order instead of waiting); streamed at once, or by a redirect to an
// address that serves it once.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "platform/testing/temp_folder.h"
#include "tools/tests/back_end_site.h"

namespace vlm::shop_downloads_test {
namespace {

using testing::AddedPage;
using testing::HttpAnswer;
using testing::SiteBrowser;

constexpr const char* kShop = "/en/97_lister.php";
constexpr const char* kBytes = "MANUAL-7d1f-the-bytes-for-sale";

std::vector<AddedPage> DownloadShopPages() {
  return {
      {.id = 97, .type = 181, .name = "Parts", .text = {"%name% %SHOP_BUY_BUTTON%"}},
      {.id = 98, .type = 187, .name = "Error", .text = {"Sorry."}},
      {.id = 99, .type = 186, .name = "Return", .text = {"Order %ORDER_ID%."}},
      {.id = 100, .type = 185, .name = "Checkout", .text = {"Where shall we send it?"}},
      {.id = 101, .type = 184, .name = "Basket", .text = {"%name%: %QUANTITY%"}},
      {.id = 102, .type = 183, .name = "Detail", .text = {"Item %name%, file %download%"}},
      {.id = 103, .type = 182, .name = "Categories", .text = {"%name%"}},
  };
}

struct MethodCase {
  const char* name;
  const char* method;  // the stored "Downloads method"
};
void PrintTo(const MethodCase& value, std::ostream* out) { *out << value.name; }

class BackEndShopDownloads : public ::testing::TestWithParam<MethodCase> {
 protected:
  void SetUp() override {
    ASSERT_EQ(site_.Build(), "");
    site_.Serve();
  }

  // The bytes a visitor gets at the order's file: the file streamed, or
  // what the one-time address it is redirected to gives (then that address
  // is used up).
  std::string Fetch(const SiteBrowser& visitor, const std::string& url, int& status) {
    const HttpAnswer answer = visitor.Get(url);
    status = answer.status;
    if (std::string(GetParam().method) == "0" || answer.status != 303) return answer.body;
    EXPECT_TRUE(Contains(answer.location, "97_lister.php?action=fetch&ticket=")) << answer.location;
    const std::string once = "/en/" + answer.location;
    const HttpAnswer fetched = visitor.Get(once);
    status = fetched.status;
    const HttpAnswer again = visitor.Get(once);
    EXPECT_EQ(again.status, 410) << "a one-time address serves once";
    EXPECT_FALSE(Contains(again.body, kBytes));
    return fetched.body;
  }

  // The files of the site that hold the bytes for sale; each must lie in a
  // folder the server refuses, under a random name.
  int StoredCopies() const {
    int copies = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(site_.Web())) {
      if (!entry.is_regular_file() || testing::ReadFileBytes(entry.path().string()) != kBytes) continue;
      ++copies;
      EXPECT_TRUE(
          std::regex_match(entry.path().filename().string(), std::regex("[0-9a-f]{32}_manual\\.pdf\\.download")))
          << entry.path();
      EXPECT_TRUE(
          Contains(testing::ReadFileBytes(entry.path().parent_path().string() + "/.htaccess"), "Require all denied"));
    }
    return copies;
  }

  void AgeOrder(int days) {
    site_.DatabaseRows("UPDATE vlm_shop97_orders SET created = created - INTERVAL " + std::to_string(days) +
                       " DAY, paid = paid - INTERVAL " + std::to_string(days) + " DAY");
  }

  testing::BackEndSite site_{DownloadShopPages(),
                             std::string("<ID:97>\r\nSHOP_ADMIN_MAIL=owner@example.com\r\nCURRENCY=EUR\r\n"
                                         "DOWNLOADS_EXPIRE=3\r\nDOWNLOADS_METHOD=") +
                                 GetParam().method + "\r\n</ID:97>\r\n",
                             testing::MariaDbServer::Shared().CreateDatabase()};
};

TEST_P(BackEndShopDownloads, APaidOrdersFileGoesToItsBuyerForItsDays) {
  SiteBrowser admin = site_.Administrator();
  const std::string console = "/documents/centraladmin.php?lister=97";
  testing::TempFolder files;
  const std::string file = files.Write("manual.pdf", kBytes);
  const testing::FormFields item = {{"csrf", testing::CsrfTokenIn(admin.Get(console).body)},
                                    {"ca_do", "lister_save"},
                                    {"lister", "97"},
                                    {"id", ""},
                                    {"name", "Manual"},
                                    {"price", "5"},
                                    {"publish", "1"}};
  const HttpAnswer stored = admin.PostFiles(console, item, {{"download", file}});
  ASSERT_TRUE(Contains(stored.body, "The item is stored.")) << stored.body;

  // The file lies only in the download folder the server refuses, under a
  // random name; no plain address gives its bytes.
  EXPECT_EQ(StoredCopies(), 1);
  SiteBrowser buyer = site_.Visitor();
  for (const char* guess : {"/vlm_data/lister97/manual.pdf", "/vlm_data/lister97_downloads/manual.pdf",
                            "/vlm_data/lister97_downloads/manual.pdf.download", "/vlm_data/lister97_downloads/"})
    EXPECT_FALSE(Contains(buyer.Get(guess).body, kBytes)) << guess;
  const std::string detail = buyer.Get(std::string(kShop) + "?id=1").body;
  EXPECT_TRUE(Contains(detail, "Item Manual, file manual.pdf")) << detail;
  EXPECT_FALSE(Contains(detail, "vlm_data/lister97"));

  site_.PostForm(buyer, kShop, std::string(kShop) + "?action=add", {{"id", "1"}});
  const std::string checkout = std::string(kShop) + "?action=checkout";
  const HttpAnswer ordered = site_.PostForm(buyer, checkout, std::string(kShop) + "?action=order",
                                            {{"name", "Ann Rider"},
                                             {"email", "ann@example.com"},
                                             {"address", "Dock 4"},
                                             {"city", "Porthaven"},
                                             {"ec_PaymentMethod", "bankwire"}});
  ASSERT_EQ(ordered.status, 303) << ordered.body;
  std::smatch mailed;
  const std::string mails = site_.Mails();
  ASSERT_TRUE(std::regex_search(
      mails, mailed,
      std::regex(R"(https://www\.example\.com(/en/97_lister\.php\?action=downloads&order=1&key=[0-9a-f]{32}))")))
      << mails;
  const std::string link = mailed[1];
  const std::string done = buyer.Get(std::string(kShop) + "?action=done").body;
  EXPECT_TRUE(Contains(done, "action=downloads&amp;order=1&amp;key=")) << "the return page links the order's files";
  EXPECT_EQ(testing::AnswerTidyErrors(done), "");
  const std::string fileUrl = ReplaceFirst(link, "action=downloads", "action=download") + "&line=1&file=download";

  int status = 0;
  EXPECT_EQ(buyer.Get(link).status, 403) << "unpaid";
  EXPECT_FALSE(Contains(Fetch(buyer, fileUrl, status), kBytes));
  EXPECT_EQ(status, 403);

  site_.DatabaseRows("UPDATE vlm_shop97_orders SET status = 'paid', paid = NOW()");
  const std::string listed = buyer.Get(link).body;
  EXPECT_TRUE(Contains(listed, "manual.pdf")) << listed;
  EXPECT_EQ(testing::AnswerTidyErrors(listed), "");
  EXPECT_EQ(Fetch(buyer, fileUrl, status), kBytes);
  EXPECT_EQ(status, 200);
  EXPECT_FALSE(Contains(Fetch(buyer, ReplaceFirst(fileUrl, "&key=", "&key=0"), status), kBytes)) << "a wrong key";
  EXPECT_EQ(status, 404);

  AgeOrder(2);
  EXPECT_EQ(Fetch(buyer, fileUrl, status), kBytes) << "the third day";
  AgeOrder(2);
  EXPECT_FALSE(Contains(Fetch(buyer, fileUrl, status), kBytes)) << "after three days";
  EXPECT_EQ(status, 410);
  EXPECT_EQ(buyer.Get(link).status, 410);
  EXPECT_EQ(site_.PhpLintFailures(), "");

  site_.PostForm(admin, console, "/documents/centraladmin.php",
                 {{"ca_do", "lister_delete"}, {"lister", "97"}, {"id", "1"}});
  EXPECT_EQ(StoredCopies(), 0) << "the file goes with its item";
}

INSTANTIATE_TEST_SUITE_P(Methods, BackEndShopDownloads,
                         ::testing::Values(MethodCase{"Streaming", "0"}, MethodCase{"Redirect", "1"}),
                         [](const ::testing::TestParamInfo<MethodCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vlm::shop_downloads_test
