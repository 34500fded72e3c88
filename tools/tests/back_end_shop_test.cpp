// Shop and catalog pages of a built site on a project that keeps its data in
// MySQL, as the administrator and the visitors use them over PHP's built-in
// server: the administration enters the items, the shop lists them by
// category, search and page, shows their details and decides their
// conditions, keeps a basket per visitor and takes an order (stored with its
// lines, mailed to the owner and the buyer). Every answer passes tidy, every
// value comes back as text.
#include <gtest/gtest.h>

#include <string>

#include "foundation/core/text/search/text_search.h"
#include "platform/testing/command_output.h"
#include "tools/tests/back_end_site.h"

namespace vlm {
namespace {

using testing::AddedPage;
using testing::AnswerTidyErrors;
using testing::BackEndSite;
using testing::CsrfTokenIn;
using testing::FormFields;
using testing::HttpAnswer;
using testing::SiteBrowser;

// The address is made of the page's folder and id: the added pages keep the default folder "en",
// so row 97 is served as 97_lister.php. Changing an id in ShopAndCatalogPages means changing it
// here, in the settings and in the table names the tests query.
constexpr const char* kShop = "/en/97_lister.php";
constexpr const char* kCatalog = "/en/104_lister.php";

// A shop (97 and its six pages) and a catalog (104 and its two pages) whose
// texts hold the field macros, buttons and a condition.
std::vector<AddedPage> ShopAndCatalogPages() {
  // Row puts each paragraph between <text> tags as it stands, so a macro's & and > have to be
  // written as entities here or the page's document would not be well-formed.
  const std::vector<std::string> item = {"%name% (%category%)", "%price&amp;decimals=2% %CURRENCY%",
                                         "%IF(%stock% &gt; 0,in stock,sold out)%", "%SHOP_BUY_BUTTON% %DETAILS%"};
  // Row writes the id into both W_ID and W_INDEX and adds the rows after the sample's own in this
  // order, each shop or catalog page followed by the pages that belong to it.
  return {
      {.id = 97, .type = 181, .name = "Parts", .text = item},
      {.id = 98, .type = 187, .name = "Error", .text = {"Sorry."}},
      {.id = 99, .type = 186, .name = "Return", .text = {"Order %ORDER_ID% over %TOTAL%, paid by %PAYMENT_TYPE%."}},
      {.id = 100, .type = 185, .name = "Checkout", .text = {"Where shall we send it?"}},
      {.id = 101, .type = 184, .name = "Basket", .text = {"%name%: %QUANTITY% x = %LINE_TOTAL% %SHOP_DELETE_BUTTON%"}},
      {.id = 102, .type = 183, .name = "Detail", .text = {"Item %name%", "%short_description%", "%html_description%"}},
      {.id = 103, .type = 182, .name = "Categories", .text = item},
      {.id = 104, .type = 190, .name = "Bikes", .text = {"%name% %DETAILS%"}},
      {.id = 105, .type = 192, .name = "Bike", .text = {"Bike %name%"}},
      {.id = 106, .type = 191, .name = "Bike kinds", .text = {"%name%"}},
  };
}

// The section names page 97 only; catalog 104 runs without settings. Two records a page, ordered
// by name, is what splits three published items into two pages in the listing test.
constexpr const char* kShopSettings =
    "<ID:97>\r\nSHOP_ADMIN_MAIL=owner@example.com\r\nSHOP_FROM_MAIL=shop@example.com\r\nCURRENCY=EUR\r\n"
    "MAXRECORDS=2\r\nORDERBY=name\r\n</ID:97>\r\n";

// GoogleTest makes a new fixture for each test, so each has a newly built site and a database
// created for it. The tests rely on that: they address items by the ids 1, 2, 3 that follow from
// the order of entry.
class BackEndShop : public ::testing::Test {
 protected:
  // A failed build ends SetUp before Serve, and GoogleTest then skips the test body. Serve has to
  // come before a visitor or the administrator is made, since both take their address from the
  // server it starts.
  void SetUp() override {
    ASSERT_EQ(site_.Build(), "");
    site_.Serve();
  }

  // Enters an item through the administration's form of page Page.
  std::string AddItem(const SiteBrowser& admin, FormFields fields, const std::string& page = "97") {
    const std::string form = "/documents/centraladmin.php?lister=" + page;
    // The empty id asks for a new item rather than a change to a stored one. The fields are a copy
    // of the caller's, so a test can use its list again.
    fields.insert(fields.end(), {{"ca_do", "lister_save"}, {"lister", page}, {"id", ""}});
    // The form's address serves twice: PostForm first reads it with the administrator's browser to
    // get that session's token, then posts to it.
    return site_.PostForm(admin, form, form, fields).body;
  }

  // Posts a form of the shop page Page with the token it shows.
  HttpAnswer Post(const SiteBrowser& visitor, const std::string& page, const std::string& action, FormFields fields) {
    // Action is only the query, such as "?action=add", and is appended to the shop's address. Page
    // is where the token is read, which for an order is the checkout and not the address posted
    // to.
    return site_.PostForm(visitor, page, std::string(kShop) + action, std::move(fields));
  }

  BackEndSite site_{ShopAndCatalogPages(), kShopSettings, testing::MariaDbServer::Shared().CreateDatabase()};
};

TEST_F(BackEndShop, ListsTheAdministratorsItemsAndTakesAnOrderOfTwo) {
  SiteBrowser admin = site_.Administrator();
  EXPECT_TRUE(Contains(admin.Get("/documents/centraladmin.php").body, "centraladmin.php?lister=97"));
  // The order of entry fixes the ids used below: Tube 1, Saddle 2, Rim 3, the prototype 4. The
  // prototype leaves out "publish" and so stays unpublished; Saddle and Rim leave out "stock" and
  // so keep none.
  for (const FormFields& item :
       {FormFields{{"code", "T1"},
                   {"name", "Tube"},
                   {"category", "Wheels"},
                   {"price", "4.5"},
                   {"stock", "3"},
                   {"publish", "1"}},
        FormFields{{"code", "S1"},
                   {"name", "Saddle"},
                   {"category", "Seats"},
                   {"price", "29.9"},
                   {"publish", "1"},
                   {"short_description", "Soft leather"}},
        FormFields{{"code", "R1"}, {"name", "Rim"}, {"category", "Wheels"}, {"price", "40"}, {"publish", "1"}},
        FormFields{{"code", "X1"}, {"name", "Hidden prototype"}, {"price", "1"}}})
    EXPECT_TRUE(Contains(AddItem(admin, item), "The item is stored."));

  SiteBrowser visitor = site_.Visitor();
  const HttpAnswer first = visitor.Get(kShop);
  ASSERT_EQ(first.status, 200) << first.body;
  EXPECT_EQ(AnswerTidyErrors(first.body), "");
  // Ordered by name, two a page; an unpublished item is never shown.
  EXPECT_TRUE(Contains(first.body, "Rim (Wheels)")) << first.body;
  EXPECT_TRUE(Contains(first.body, "Saddle (Seats)"));
  // By name the order is Rim, Saddle, Tube; with two a page Tube falls to page 2.
  EXPECT_FALSE(Contains(first.body, "Tube"));
  // The price was entered as 29.9; the second decimal comes from decimals=2 in the page's macro
  // and EUR from the CURRENCY setting.
  EXPECT_TRUE(Contains(first.body, "29.90 EUR"));
  EXPECT_TRUE(Contains(visitor.Get(std::string(kShop) + "?page=2").body, "Tube (Wheels)"));
  EXPECT_FALSE(Contains(visitor.Get(std::string(kShop) + "?page=2").body, "prototype"));
  const std::string wheels = visitor.Get(std::string(kShop) + "?category=Wheels").body;
  EXPECT_TRUE(Contains(wheels, "Tube (Wheels)") && Contains(wheels, "Rim (Wheels)") && !Contains(wheels, "Saddle"));
  // The word stands only in the saddle's short description, so the search has to look beyond the
  // names.
  const std::string found = visitor.Get(std::string(kShop) + "?q=leather").body;
  EXPECT_TRUE(Contains(found, "Saddle") && !Contains(found, "Rim"));
  // The condition is decided for each item: the rim has no stock.
  const size_t rim = wheels.find("Rim (Wheels)"), soldOut = wheels.find("sold out"),
               tube = wheels.find("Tube (Wheels)"), inStock = wheels.find("in stock");
  // find gives npos, the largest size_t, for a missing text. The chain of < therefore already
  // rules out npos for the first three positions, and only the last needs a test of its own.
  EXPECT_TRUE(rim < soldOut && soldOut < tube && tube < inStock && inStock != std::string::npos) << wheels;
  EXPECT_FALSE(Contains(wheels, "%IF"));
  const HttpAnswer detail = visitor.Get(std::string(kShop) + "?id=2");
  EXPECT_TRUE(Contains(detail.body, "Item Saddle")) << detail.body;
  EXPECT_EQ(AnswerTidyErrors(detail.body), "");
  EXPECT_EQ(visitor.Get(std::string(kShop) + "?id=4").status, 404) << "an unpublished item has no page";

  // A basket of two items, one of them twice.
  EXPECT_EQ(Post(visitor, kShop, "?action=add", {{"id", "1"}, {"quantity", "2"}}).status, 303);
  // No quantity is sent, which counts as one piece: 2 x 4.50 + 1 x 29.90 = 38.90.
  Post(visitor, kShop, "?action=add", {{"id", "2"}});
  const HttpAnswer basket = visitor.Get(std::string(kShop) + "?action=basket");
  EXPECT_TRUE(Contains(basket.body, "Tube: 2 x = 9.00 EUR")) << basket.body;
  EXPECT_TRUE(Contains(basket.body, "38.90 EUR"));
  EXPECT_EQ(AnswerTidyErrors(basket.body), "");
  // Each call of Visitor takes a new cookie jar, hence a new session.
  EXPECT_FALSE(Contains(site_.Visitor().Get(std::string(kShop) + "?action=basket").body, "Tube:"))
      << "each visitor has a basket of their own";

  const std::string checkout = std::string(kShop) + "?action=checkout";
  const HttpAnswer form = visitor.Get(checkout);
  EXPECT_TRUE(Contains(form.body, "Where shall we send it?")) << form.body;
  EXPECT_EQ(AnswerTidyErrors(form.body), "");
  FormFields buyer = {{"name", "Ann Rider"},
                      {"email", "ann@example.com"},
                      {"address", "Dock 4"},
                      {"city", "Porthaven"},
                      {"ec_PaymentMethod", "bankwire"}};
  FormFields wrong = buyer;
  // Index 1 is the e-mail field, so the order of the list above matters.
  wrong[1].second = "ann at example";
  EXPECT_TRUE(Contains(Post(visitor, checkout, "?action=order", wrong).body, "Please enter a valid e-mail address"));
  // The refused order must leave no row behind; the next one is then stored as order 1, the number
  // the return page shows.
  EXPECT_EQ(site_.DatabaseRows("SELECT COUNT(*) FROM vlm_shop97_orders"), "0\n");

  const HttpAnswer ordered = Post(visitor, checkout, "?action=order", buyer);
  // An accepted order answers with a redirect; the checks after it need a stored order, so the
  // test stops here without one.
  ASSERT_EQ(ordered.status, 303) << ordered.body;
  const HttpAnswer done = visitor.Get(std::string(kShop) + "?action=done");
  EXPECT_TRUE(Contains(done.body, "Order 1 over 38.90 EUR, paid by Bank transfer.")) << done.body;
  EXPECT_EQ(AnswerTidyErrors(done.body), "");
  EXPECT_EQ(site_.DatabaseRows("SELECT payment, total, email FROM vlm_shop97_orders"),
            "bankwire\t38.9000\tann@example.com\n");
  // The amount is that of the whole line, not of one piece: 2 x 4.5 = 9.0000 for the tubes.
  EXPECT_EQ(site_.DatabaseRows("SELECT order_id, code, quantity, amount FROM vlm_shop97_order_lines ORDER BY id"),
            "1\tT1\t2\t9.0000\n1\tS1\t1\t29.9000\n");
  // The order takes its quantity from the stock and adds it to the sales: 3 - 2 = 1 left, 2 sold.
  EXPECT_EQ(site_.DatabaseRows("SELECT stock, salescount FROM vlm_lister97_items WHERE id = 1"), "1\t2\n");
  // PHP's sendmail_path appends each mail to one file, so a single read holds both the owner's and
  // the buyer's.
  const std::string mails = site_.Mails();
  EXPECT_TRUE(Contains(mails, "To: owner@example.com")) << mails;
  EXPECT_TRUE(Contains(mails, "To: ann@example.com"));
  EXPECT_TRUE(Contains(mails, "Dock 4"));
  EXPECT_FALSE(Contains(visitor.Get(std::string(kShop) + "?action=basket").body, "Tube:")) << "the basket is empty";
  EXPECT_TRUE(Contains(admin.Get("/documents/centraladmin.php?lister=97").body, "Ann Rider"));
  EXPECT_EQ(site_.PhpLintFailures(), "");
}

TEST_F(BackEndShop, PostsWithoutTheTokenChangeNothing) {
  SiteBrowser admin = site_.Administrator();
  AddItem(admin, {{"code", "T1"}, {"name", "Tube"}, {"price", "4.5"}, {"publish", "1"}});
  // This posts directly instead of through PostForm, which would add the token. The session is the
  // logged-in administrator's, so the missing token is the only reason to refuse.
  admin.Post("/documents/centraladmin.php", {{"ca_do", "lister_delete"}, {"lister", "97"}, {"id", "1"}});
  SiteBrowser visitor = site_.Visitor();
  visitor.Post(std::string(kShop) + "?action=add", {{"id", "1"}});
  EXPECT_FALSE(Contains(visitor.Get(std::string(kShop) + "?action=basket").body, "Tube:"));
  // The one row shows both that AddItem, whose answer is not looked at, stored the item and that
  // the deletion did nothing.
  EXPECT_EQ(site_.DatabaseRows("SELECT COUNT(*) FROM vlm_lister97_items"), "1\n");
}

// Every field of an item and of the checkout takes hostile text; the tables
// keep their rows and the pages show the text as text.
TEST_F(BackEndShop, HostileValuesAreStoredAndShownAsText) {
  // In turn: a quote that would end an SQL string, a script element, quotes with an ampersand,
  // bytes that are not valid UTF-8, and the shop's own macros. Their places matter: value n is
  // stored as item n + 1, and later lines use hostile[0] and hostile[1].
  const std::string hostile[] = {"Robert'); DROP TABLE vlm_lister97_items;--", "<script>alert(1)</script>",
                                 "\"quoted\" & 'single'", "caf\xe9 \xff", "%price% %IF(1,a,b)%"};
  const std::string longText(10000, 'x');
  SiteBrowser admin = site_.Administrator();
  for (const std::string& value : hostile)
    EXPECT_TRUE(Contains(AddItem(admin, {{"name", value},
                                         {"category", value},
                                         {"short_description", value + longText},
                                         {"html_description", value},
                                         {"code", value},
                                         {"price", "2"},
                                         {"publish", "1"}}),
                         "The item is stored."));
  EXPECT_TRUE(Contains(AddItem(admin, {{"name", longText}}), "Name is too long: at most 255 characters."));
  EXPECT_EQ(site_.DatabaseRows("SELECT COUNT(*) FROM vlm_lister97_items"), "5\n");
  // Item 2 holds the script text of 25 bytes followed by 10000 x's, 10025 in all: the value is
  // stored neither cut nor escaped, and escaping is left to the pages.
  EXPECT_EQ(site_.DatabaseRows("SELECT LENGTH(short_description) FROM vlm_lister97_items WHERE id = 2"), "10025\n");
  SiteBrowser visitor = site_.Visitor();
  for (int id = 1; id <= 5; ++id) {
    const std::string page = visitor.Get(std::string(kShop) + "?id=" + std::to_string(id)).body;
    EXPECT_FALSE(Contains(page, "<script>alert")) << page;
    EXPECT_EQ(AnswerTidyErrors(page), "");
  }
  // The category is the script text percent-encoded for the address. Item 2 has that text as both
  // name and category, so the line shows it twice, each escaped once.
  const std::string list = visitor.Get(std::string(kShop) + "?category=" + "%3Cscript%3Ealert(1)%3C/script%3E").body;
  EXPECT_TRUE(Contains(list, "&lt;script&gt;alert(1)&lt;/script&gt; (&lt;script&gt;")) << list;
  EXPECT_TRUE(Contains(visitor.Get(std::string(kShop) + "?id=5").body, "Item %price% %IF(1,a,b)%"))
      << "a value is never read as a macro";

  site_.PostForm(visitor, kShop, std::string(kShop) + "?action=add", {{"id", "1"}});
  FormFields buyer;
  for (const char* field : {"name", "address", "city", "zip", "country", "phone"})
    buyer.push_back({field, hostile[0] + hostile[1]});
  // The six fields of the loop take indexes 0 to 5, which puts the e-mail at index 6, where the
  // injected copy below changes it.
  buyer.push_back({"email", "ann@example.com"});
  buyer.push_back({"ec_PaymentMethod", "cod"});
  const std::string checkout = std::string(kShop) + "?action=checkout";
  EXPECT_EQ(site_.PostForm(visitor, checkout, std::string(kShop) + "?action=order", buyer).status, 303);
  EXPECT_EQ(site_.DatabaseRows("SELECT COUNT(*) FROM vlm_shop97_orders"), "1\n");
  EXPECT_FALSE(Contains(admin.Get("/documents/centraladmin.php?lister=97").body, "<script>alert"));
  FormFields injected = buyer;
  injected[6].second = "ann@example.com\r\nBcc: all@example.com";
  // The first order emptied the basket, so it is filled again; otherwise the refusal could come
  // from the empty basket and say nothing about the address. The line break in the address would
  // start a header of its own in the mail.
  site_.PostForm(visitor, kShop, std::string(kShop) + "?action=add", {{"id", "1"}});
  EXPECT_NE(site_.PostForm(visitor, checkout, std::string(kShop) + "?action=order", injected).status, 303);
  EXPECT_FALSE(Contains(site_.Mails(), "Bcc: all@example.com"));
}

// An item that keeps a stock takes no more into a basket than it has, and an
// order of what was sold meanwhile is refused and stores nothing.
TEST_F(BackEndShop, StockLimitsBasketsAndOrders) {
  SiteBrowser admin = site_.Administrator();
  AddItem(admin, {{"code", "T1"}, {"name", "Tube"}, {"price", "4.5"}, {"stock", "2"}, {"publish", "1"}});
  AddItem(admin, {{"code", "B1"}, {"name", "Bell"}, {"price", "3"}, {"stock", "0"}, {"publish", "1"}});
  AddItem(admin, {{"code", "R1"}, {"name", "Rim"}, {"price", "40"}, {"publish", "1"}});
  const std::string basket = std::string(kShop) + "?action=basket";
  SiteBrowser ann = site_.Visitor();
  struct Case {
    const char* action;
    FormFields fields;
    const char* refusal;  // "" when the basket takes it
  };
  // The cases share Ann's basket and build on one another. Three tubes are refused and leave it
  // without tubes; one is taken; two more would make 1 + 2 = 3 of a stock of 2 and are refused;
  // the update sets the quantity to 2 instead of adding to it.
  const Case cases[] = {
      {"?action=add", {{"id", "1"}, {"quantity", "3"}}, "Only 2 of Tube are left."},
      {"?action=add", {{"id", "2"}}, "Bell is sold out."},
      {"?action=add", {{"id", "3"}, {"quantity", "50"}}, ""},
      {"?action=add", {{"id", "1"}}, ""},
      {"?action=add", {{"id", "1"}, {"quantity", "2"}}, "Only 2 of Tube are left."},
      {"?action=update", {{"id", "1"}, {"quantity", "2"}}, ""},
  };
  for (const Case& c : cases) {
    const HttpAnswer answer = Post(ann, kShop, c.action, c.fields);
    // A change that is taken answers with a redirect, a refused one with a page that holds the
    // reason.
    if (*c.refusal == 0) {
      EXPECT_EQ(answer.status, 303) << c.action << " " << c.fields[0].second << "\n" << answer.body;
    } else {
      EXPECT_TRUE(Contains(answer.body, c.refusal)) << c.refusal << "\n" << answer.body;
    }
  }
  const std::string shown = ann.Get(basket).body;
  EXPECT_TRUE(Contains(shown, "Tube: 2 x")) << shown;
  EXPECT_TRUE(Contains(shown, "Rim: 50 x")) << "an item without a stock is not limited";
  EXPECT_FALSE(Contains(shown, "Bell:"));

  // Bob takes the tubes first; Ann's order then asks for more than is left.
  SiteBrowser bob = site_.Visitor();
  // A basket reserves nothing: Bob can take two tubes although Ann's basket already holds both.
  // Only an order lowers the stock.
  EXPECT_EQ(Post(bob, kShop, "?action=add", {{"id", "1"}, {"quantity", "2"}}).status, 303);
  const FormFields buyer = {{"name", "Rider"},
                            {"email", "rider@example.com"},
                            {"address", "Dock 4"},
                            {"city", "Porthaven"},
                            {"ec_PaymentMethod", "cod"}};
  const std::string checkout = std::string(kShop) + "?action=checkout";
  EXPECT_EQ(Post(bob, checkout, "?action=order", buyer).status, 303);
  const HttpAnswer refused = Post(ann, checkout, "?action=order", buyer);
  // Bob's order brought the stock to 0, so the message is the one for sold out and not "Only …
  // left".
  EXPECT_TRUE(Contains(refused.body, "Tube is sold out.")) << refused.body;
  EXPECT_EQ(site_.DatabaseRows("SELECT COUNT(*) FROM vlm_shop97_orders"), "1\n");
  // Ann's order is refused as a whole, her 50 rims included. An item without a stock keeps NULL
  // and is not counted down.
  EXPECT_EQ(site_.DatabaseRows("SELECT id, stock FROM vlm_lister97_items ORDER BY id"), "1\t0\n2\t0\n3\tNULL\n");
  EXPECT_TRUE(Contains(ann.Get(basket).body, "Tube: 2 x")) << "the basket stays for a change";
}

TEST_F(BackEndShop, PicturesOnlyAreUploadedIntoThePagesDataFolder) {
  testing::TempFolder files;
  // The smallest PNG: one transparent pixel.
  static constexpr unsigned char kPixel[] = {
      0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00,
      0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00,
      0x00, 0x00, 0x0D, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0x00, 0x01, 0x00, 0x00, 0x05, 0x00, 0x01,
      0x0D, 0x0A, 0x2D, 0xB4, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
  // The length is passed because the picture contains zero bytes, at the first of which a string
  // made from the pointer alone would end.
  const std::string png(reinterpret_cast<const char*>(kPixel), sizeof kPixel);
  const std::string picture = files.Write("wheel photo.png", png);
  // The name has a picture's extension in the middle but ends in .php, so a look for ".png"
  // anywhere in it would let the script through.
  const std::string script = files.Write("evil.png.php", "<?php echo 'ran'; ?>");
  SiteBrowser admin = site_.Administrator();
  const std::string form = "/documents/centraladmin.php?lister=97";
  // PostForm sends fields only, so the upload reads its token itself, from a fresh view of the
  // form at each call.
  const auto post = [&](const std::string& file) {
    return admin
        .PostFiles(form,
                   {{"csrf", CsrfTokenIn(admin.Get(form).body)},
                    {"ca_do", "lister_save"},
                    {"lister", "97"},
                    {"id", ""},
                    {"name", "Wheel"},
                    {"publish", "1"}},
                   {{"image1", file}})
        .body;
  };
  const std::string stored = post(picture);
  EXPECT_TRUE(Contains(stored, "The item is stored.")) << stored;
  EXPECT_TRUE(Contains(post(script), "Only pictures"));
  // One row means that the refused upload stored no item either, not just no picture. The space in
  // the file's name has become an underscore.
  EXPECT_EQ(site_.DatabaseRows("SELECT image1 FROM vlm_lister97_items"), "wheel_photo.png\n");
  EXPECT_EQ(testing::FilesBelow(site_.Web("vlm_data/lister97/")).size(), 1u);
  EXPECT_TRUE(Contains(site_.Visitor().Get(std::string(kShop) + "?id=1").body, "Item Wheel"));
}

TEST_F(BackEndShop, CatalogListsItemsWithoutBasket) {
  SiteBrowser admin = site_.Administrator();
  EXPECT_TRUE(Contains(AddItem(admin, {{"name", "Tourer"}, {"category", "Touring"}, {"publish", "1"}}, "104"),
                       "The item is stored."));
  SiteBrowser visitor = site_.Visitor();
  const HttpAnswer list = visitor.Get(kCatalog);
  EXPECT_TRUE(Contains(list.body, "Tourer")) << list.body;
  EXPECT_FALSE(Contains(list.body, "action=basket"));
  EXPECT_EQ(AnswerTidyErrors(list.body), "");
  EXPECT_TRUE(Contains(visitor.Get(std::string(kCatalog) + "?id=1").body, "Bike Tourer"));
  // The shop's order tables carry its page id, as in vlm_shop97_orders; the same pattern with 104
  // finds none.
  EXPECT_EQ(site_.DatabaseRows("SHOW TABLES LIKE 'vlm_shop104%'"), "") << "a catalog takes no orders";
}

}  // namespace
}  // namespace vlm
