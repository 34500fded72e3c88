// The shop and the catalog of a site keeping its data in MariaDB, with an
// item the administrator entered, as a visitor's browser meets them: checked
// by tools/web_checks/check_pages.mjs at 1366 and 375 px like the sample.
// What is being mended elsewhere is listed with the branch that mends it; a
// listed finding that is gone fails too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/core/text/search/text_search.h"
#include "tools/tests/back_end_site.h"
#include "tools/tests/web_checks.h"

namespace vlm {
namespace {

using testing::AddedPage;
using testing::BackEndSite;
using testing::FormFields;

// Page, check: found today and mended by the branch named (none today).
const std::vector<testing::ExpectedFinding> kShopFindings = {};

// A shop (40 and its six pages) and a catalog (47 and its two pages).
std::vector<AddedPage> ShopPages() {
  const std::vector<std::string> item = {"%name% (%category%)", "%price&amp;decimals=2% %CURRENCY%",
                                         "%SHOP_BUY_BUTTON% %DETAILS%"};
  return {
      {.id = 40, .type = 181, .name = "Parts", .text = item},
      {.id = 41, .type = 187, .name = "Error", .text = {"Sorry."}},
      {.id = 42, .type = 186, .name = "Return", .text = {"Order %ORDER_ID% over %TOTAL%."}},
      {.id = 43, .type = 185, .name = "Checkout", .text = {"Where shall we send it?"}},
      {.id = 44, .type = 184, .name = "Basket", .text = {"%name%: %QUANTITY% x %SHOP_DELETE_BUTTON%"}},
      {.id = 45, .type = 183, .name = "Detail", .text = {"Item %name%", "%short_description%"}},
      {.id = 46, .type = 182, .name = "Categories", .text = item},
      {.id = 47, .type = 190, .name = "Bikes", .text = {"%name% %DETAILS%"}},
      {.id = 48, .type = 192, .name = "Bike", .text = {"Bike %name%"}},
      {.id = 49, .type = 191, .name = "Bike kinds", .text = {"%name%"}},
  };
}

TEST(ShopWebChecks, ShopAndCatalogOnMariaDb) {
  const std::string missing = testing::MissingWebCheckTools(VLM_SOURCE_DIR);
  if (!missing.empty()) GTEST_SKIP() << missing;
  BackEndSite site(ShopPages(), "<ID:40>\r\nCURRENCY=EUR\r\n</ID:40>\r\n",
                   testing::MariaDbServer::Shared().CreateDatabase());
  ASSERT_EQ(site.Build(), "");
  site.Serve();
  const testing::SiteBrowser admin = site.Administrator();
  for (const char* page : {"40", "47"}) {
    const std::string form = std::string("/documents/centraladmin.php?lister=") + page;
    const FormFields item = {{"code", "S1"},   {"name", "Saddle"},       {"category", "Seats"}, {"price", "29.9"},
                             {"publish", "1"}, {"ca_do", "lister_save"}, {"lister", page},      {"id", ""}};
    ASSERT_TRUE(Contains(site.PostForm(admin, form, form, item).body, "The item is stored.")) << page;
  }
  const std::vector<std::string> pages = {"en/40_lister.php", "en/47_lister.php"};
  const testing::WebCheckRun run = testing::RunWebChecks(VLM_SOURCE_DIR, site.Url(""), pages, {});
  ASSERT_TRUE(run.ran) << run.output;
  for (const std::string& problem : testing::CompareFindings(run.findings, kShopFindings, "shop", pages))
    ADD_FAILURE() << problem;
}

}  // namespace
}  // namespace vlm
