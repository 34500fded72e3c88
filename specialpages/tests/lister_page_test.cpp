/*
 * Runs pages of a fixture shop through page generation and checks the returned HTML, the script
 * written to web/shop/store.php, and the button and macro conversions by themselves. The page
 * tests follow one path: a ShopSite is built from project settings and the fixture folder,
 * Generate wraps a body fragment in a full document and passes it to TListerPage with a page id
 * and a type number, and the test looks for exact fragments in the result. Settings must be stored
 * in the site before Generate, because the script takes its values from them. The conversion tests
 * need no site, just strings and, for some, a ListerButtonContext.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/testing/fakes.h"
#include "platform/testing/command_output.h"
#include "platform/testing/temp_folder.h"
#include "site/tests/shop_site.h"
#include "specialpages/core/lister/lister_buttons.h"
#include "specialpages/core/lister/lister_page.h"
#include "specialpages/core/lister/lister_script.h"

namespace vlm {
namespace {

constexpr const char* kShop = "../../../site/tests/fixtures/shop";

// The body tag carries an attribute so a test can see that the tag survives whole and that the
// window script goes in right behind it.
std::string PageHtml(const std::string& body) {
  return "<html><head><title>t</title></head><body class=\"x\">" + body + "</body></html>";
}

// The page object lives for this one call, so two calls on the same site share only what the site
// holds. The caller must pass an id and a type that belong together, such as 109 with 182.
std::string Generate(testing::ShopSite& site, int id, int type, const std::string& body, int mobile = 0) {
  TListerPage page(mobile, site.Page(id));
  return page.Generate(type, PageHtml(body));
}

TEST(ListerPageTest, CutsThePageIntoHeaderBodyAndFooter) {
  testing::ShopSite site("", kShop);
  // The two marker links are the cut points and vanish along with their captions h and f. The
  // loose paragraph tags next to them must go too, so the sections hold just the top paragraph,
  // the items block and the word bottom.
  const std::string html = Generate(site, 109, 182,
                                    "<p>top</p><a href=\"%HEADERSTOP&x\">h</a></p><div>items</div></p>"
                                    "<p><a href=\"%FOOTERSTART&y\">f</a>bottom");
  EXPECT_NE(html.find("<SHOP_HEADER><p>top</p></SHOP_HEADER><SHOP_BODY><div>items</div></SHOP_BODY>"
                      "<SHOP_FOOTER>bottom</SHOP_FOOTER>"),
            std::string::npos)
      << html;
  EXPECT_NE(html.find("<body class=\"x\">\r\n<script type=\"text/javascript\">\r\n<!--\r\nwindow.name=\"shopmain\";"),
            std::string::npos);
  EXPECT_NE(html.find("</SHOP></body>"), std::string::npos);
  EXPECT_EQ(site.CurrentId(), 109) << "the table is back on the page";
}

TEST(ListerPageTest, ConditionsKeepTheBlanksOfTheirText) {
  testing::ShopSite site("", kShop);
  // The arguments split at the commas into condition, true value and false value. The blanks
  // around the > must survive, and the percent sign that closed the macro stays behind the last
  // part.
  const std::string html = Generate(site, 109, 182, "<p>Price: %IF(%price% > 0,%price%,free)% EUR</p>");
  EXPECT_NE(html.find("<p>Price: %IF<condition>%price% > 0</condition><truevalue>%price%</truevalue>"
                      "<falsevalue>free</falsevalue>% EUR</p>"),
            std::string::npos)
      << html;
}

TEST(ListerPageTest, ReturnAndCheckoutPagesKeepTheirTextWithoutSections) {
  testing::ShopSite site("", kShop);
  // Type 185 keeps only the inside of the body section: a and b fall away together with the
  // section tags.
  const std::string checkout = Generate(site, 106, 185, "a<SHOP_BODY>inner</SHOP_BODY>b");
  EXPECT_NE(checkout.find("<SHOP>inner</SHOP></body>"), std::string::npos) << checkout;
  EXPECT_EQ(checkout.find("SHOP_BODY"), std::string::npos);
  // Type 186 with the same input leaves the section tags and the text around them in place.
  const std::string ret = Generate(site, 105, 186, "a<SHOP_BODY>inner</SHOP_BODY>b");
  EXPECT_NE(ret.find("a<SHOP_BODY>inner</SHOP_BODY>b"), std::string::npos) << ret;
}

TEST(ListerPageTest, CheckoutButtonsGoToTheMainPage) {
  ListerButtonContext c;
  c.mainLink = "store.php";
  // The page type and the link's type parameter choose the action together: 184 with OTHER gives
  // checkout in _self, while 183 with OTHER, or 184 with SHOPPAYPALCHECKOUT, gives pay in _blank.
  // A target in the link replaces the default one.
  const struct {
    int type;
    const char *link, *expected;
  } cases[] = {
      {184, "<a href=\"%SHOP_CHECKOUT_BUTTON%&type=SHOPPAYPALCHECKOUT&\">",
       "<a href=\"store.php?action=pay\" target=\"_blank\">"},
      {184, "<a href=\"%SHOP_CHECKOUT_BUTTON%&type=OTHER&\">",
       "<a href=\"store.php?action=checkout\" target=\"_self\">"},
      {183, "<a href=\"%SHOP_CHECKOUT_BUTTON%&type=OTHER&\">", "<a href=\"store.php?action=pay\" target=\"_blank\">"},
      {184, "<a href=\"%SHOP_CHECKOUT_BUTTON%&type=X&target=top&\">",
       "<a href=\"store.php?action=checkout\" target=\"top\">"},
  };
  for (const auto& k : cases)
    EXPECT_EQ(ConvertCheckoutButtons(std::string(k.link) + "<img>", k.type, c), std::string(k.expected) + "<img>")
        << k.link;
}

TEST(ListerPageTest, SearchQuantityLinkAndEditMarkers) {
  ListerButtonContext c;
  c.tagEnd = " />";
  // The whole link collapses into one image input. The picture's source is found although SRC is
  // in capitals, and tagEnd supplies the closing characters.
  EXPECT_EQ(ConvertSearchButton("<a href=\"%LISTER_SEARCH%&type=button\"><img SRC=\"go.png\"></a>",
                                "%LISTER_SEARCH%&type=button", "searchbutton", c),
            "<input name=\"searchbutton\" type=\"image\" style=\"vertical-align:middle\" src=\"go.png\" />");
  c.buttonHtml = "<a class=\"e_button\">";
  EXPECT_EQ(ConvertQuantityButton("<a href=\"%SHOP_QUANTITY%&type=button\">Add</a>", "%SHOP_QUANTITY%&type=button", 184,
                                  "quantitybutton", c),
            "<a class=\"e_button\" href=\"javascript:void(0);\" onclick=\"document.%QFORMNAME%.submit();\">Add</a>");
  // The actions parameter is percent-encoded: %3D and %22 decode to an equals sign and a quote,
  // and the resulting onclick attribute moves onto the image.
  EXPECT_EQ(ConvertLinkButton(
                "<a href=\"%SHOP_DELETE_BUTTON%&type=button&actions=onclick%3D%22x%22&\"><img src=\"d.png\"></a>",
                "%SHOP_DELETE_BUTTON%&type=button"),
            "<SHOP_DELETE_BUTTON><img onclick=\"x\" src=\"d.png\"></SHOP_DELETE_BUTTON>");
  // The default 1%22 decodes to a 1 and a quote, which must be written as an entity or it would
  // end the value attribute early.
  EXPECT_EQ(ConvertEditField("<a href=\"%qty&type=edit&default=1%22&width=40&maxlength=3&\">e</a>", c),
            "<input class=\"qty input1\" name=\"qty\" style=\"width:40px\" type=\"text\" maxlength=\"3\" "
            "value=\"1&quot;\" />");
  EXPECT_EQ(ExpandSelectMacros("a%SELECT(%size%)%b"),
            "a<select name=\"size\" style=\"font-family: Tahoma;font-size: 7pt\" size=\"1\" >\r\n</select>\r\nb");
  EXPECT_EQ(ConvertSearchButton("no link %LISTER_SEARCH%&type=button", "%LISTER_SEARCH%&type=button", "s", c),
            "no link %LISTER_SEARCH%&type=button")
      << "a marker outside any link stays";
}

TEST(ListerPageTest, MainPageWritesTheGroupScript) {
  testing::ShopSite site("MYSQL_ENABLED=TRUE\r\n", kShop);
  // The separator assignment is plain PHP in the template and not a placeholder, so generation has
  // to find and replace that statement itself.
  site.sandbox.root.Write("app/webtemplates/___shared/mysql_lister.php",
                          "<?php $s=%SHOP_ON%; $id='%DATA_ID%'; $g_thousands_sep=\",\"; $f=array(%LISTER_FIELDS%);\n");
  // Page 103 points to 12 through LINKEDID, so the field list is read from 12 and the script gets
  // $id='12'.
  site.store.PutPageSettings(103, "LINKEDID=12\r\nCURRENCY_FORMAT=4\r\n");
  site.store.PutPageSettings(
      12,
      "LISTER_FIELDS=<field name=\"code\" display=\"Code\" type=\"t\" opt=\"\" it=\"\" "
      "system=\"1\"><field name=\"publish\" display=\"P\" type=\"t\" opt=\"\" it=\"bool\" system=\"1\">\r\n");
  Generate(site, 103, 181, "<p>shop</p>");
  const std::string script = testing::ReadFileBytes(site.sandbox.Project() + "web/shop/store.php");
  EXPECT_NE(script.find("$s=true; $id='12'; $g_thousands_sep=\"\";"), std::string::npos) << script;
  // The settings list only code and publish, so rel, comment_count and posted_by are added by
  // generation and must come in this order ahead of publish.
  const size_t rel = script.find("\"rel\"=>"), counters = script.find("\"comment_count\"=>"),
               posted = script.find("\"posted_by\"=>"), publish = script.find("\"publish\"=>");
  // A failed find gives npos, the largest size_t. A missing earlier key therefore breaks one of
  // the comparisons below, but a missing publish would satisfy the last one, so it is checked
  // first.
  ASSERT_NE(publish, std::string::npos) << script;
  EXPECT_LT(rel, counters);
  EXPECT_LT(counters, posted);
  EXPECT_LT(posted, publish);
  // The -l switch only parses the script, and ok is printed only if php exits with zero.
  EXPECT_EQ(testing::CommandOutput("php -l '" + site.sandbox.Project() + "web/shop/store.php' >/dev/null && echo ok"),
            "ok\n");
}

TEST(ListerPageTest, MobileMainPageWritesNoScript) {
  testing::ShopSite site("", kShop);
  Generate(site, 103, 181, "<p>shop</p>", 1);
  EXPECT_FALSE(std::filesystem::exists(site.sandbox.Project() + "web/shop/store.php"));
}

// A script that could not work is reported and not written, never left empty.
TEST(ListerPageTest, MainPageWithoutDatabaseOrSharedScriptWritesNoScript) {
  // The first case stops at the database setting. The second gets past it and stops at the
  // template, which this test does not write.
  struct Case {
    const char* settings;
    const char* said;
  } cases[] = {{"", "Shop and catalog pages need MySQL (Project Settings)"},
               {"MYSQL_ENABLED=TRUE\r\n", "mysql_lister.php is missing or empty"}};
  for (const Case& c : cases) {
    testing::ShopSite site(c.settings, kShop);
    testing::RecordingSink messages;
    Generate(site, 103, 181, "<p>shop</p>");
    EXPECT_FALSE(std::filesystem::exists(site.sandbox.Project() + "web/shop/store.php")) << c.settings;
    EXPECT_TRUE(messages.Contains(c.said)) << c.settings;
  }
}

TEST(ListerPageTest, CurrencySeparators) {
  EXPECT_EQ(GetCurrencySeparators("CURRENCY_FORMAT=4\r\n").thousands, "");
  EXPECT_EQ(GetCurrencySeparators("CURRENCY_FORMAT=3\r\n").decimal, ",");
  EXPECT_EQ(GetCurrencySeparators("").thousands, ",");
  // No site exists here, so the main page follows from the two numbers alone.
  EXPECT_EQ(TListerPage::GetListerMainPageId(183, 108), 103);
  EXPECT_EQ(TListerPage::GetListerMainPageId(192, 193), 192);
}

}  // namespace
}  // namespace vlm
