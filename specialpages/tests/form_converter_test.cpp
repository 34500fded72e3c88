/*
 * Converts pages with form blocks and checks both results: the HTML returned, and the handler
 * scripts, site settings and page settings written along the way. FormBlock joins a block's
 * settings and layout, PageAround puts it into a page, and Convert or ConvertPageObjects turns it
 * into forms. The block's mode picks the kind: -1 a request, -2 a newsletter, -3 a login. Site
 * settings persist between conversions of one test, so the order of calls matters where their
 * lists are compared.
 */
#include <gtest/gtest.h>

#include "foundation/core/ports/port_slot.h"
#include "foundation/core/text/search/text_replace.h"
#include "generation/core/passes/page_objects.h"
#include "site/core/pages/page_types.h"
#include "specialpages/core/generators/generator_services.h"
#include "specialpages/core/forms/form_request.h"
#include "specialpages/tests/form_site.h"
#include "foundation/core/text/search/text_search.h"

namespace vlm {
namespace {

using testing::FormBlock;
using testing::FormSite;
using testing::PageAround;

// Each call uses a new TRequest, so whatever carries over between two conversions lies in the
// site. The page type is read from the page's record, therefore the page has to be added first.
// The file name is contact.html for all pages.
std::string Convert(FormSite& site, int pageId, const std::string& html, bool randomizer = false) {
  TRequest request(randomizer, &site.Page(pageId), 0);
  return request.ConvertForms(html, site.Page(pageId).FieldByName("W_PAGETYPE").AsInteger(), "contact.html", "English");
}

// A link whose address has the form %name&type=...&% stands for a field. Here name and mail are
// required and mail is also an e-mail field, while msg is neither. The last paragraph prints both
// lists into the page, so a test can read them from the output.
const std::string kContactLayout =
    "<p>%FORM_ERROR_MSG%</p><p><a href=\"%name&type=edit&required=TRUE&%\">n</a></p>"
    "<p><a href=\"%mail&type=edit&isemail=true&required=TRUE&%\">m</a></p>"
    "<p><a href=\"%msg&type=memo&%\">t</a></p><p>%CAPTCHA%</p><p><a href=\"%send&type=submit&caption=Send&%\">s</a></p>"
    "<p>%REQUIREDFIELDS%|%EMAILFIELDS%%ENDTAG%</p>";

TEST(FormConverter, RequestFormOnAPageBecomesAFormWithItsHandler) {
  FormSite site;
  site.AddPage(24, 0, "contact");
  // The opening marker has 11 characters and the closing one 12, so the next statement cuts from
  // 11 and shortens by 23 to keep just the inside, then puts escaped markers around it.
  const std::string block =
      FormBlock("mode=-1\r\nFORMID=contact\r\nE-MAIL=me%40example.com\r\nCAPTCHA_USED=false\r\n", kContactLayout);
  // The editor exports the markers escaped.
  const std::string escaped = "&lt;FORM_BODY&gt;" + block.substr(11, block.size() - 23) + "&lt;/FORM_BODY&gt;";
  const std::string out = Convert(site, 24, PageAround(escaped));

  // The handler is named after the page and the FORMID, here 24 and contact.
  EXPECT_TRUE(Contains(out,
                       "<form action=\"vlmmail_24_contact.php\" enctype=\"multipart/form-data\" method=\"post\" "
                       "name=\"frm\" id=\"contact\">"))
      << out;
  EXPECT_FALSE(Contains(out, "FORM_BODY"));
  EXPECT_FALSE(Contains(out, "<params>"));
  EXPECT_TRUE(Contains(
      out, "<div class=\"frmerror\" role=\"alert\"><span class=\"rvts12 frmhint\" id=\"contact_error\"></span></div>"));
  EXPECT_FALSE(Contains(out, "</a><div class=\"frmerror\"")) << "no empty link before the error area";
  // The required list starts with a comma and the e-mail list does not; the final > is what
  // %ENDTAG% turns into.
  EXPECT_TRUE(Contains(out, ",'name','mail'|'mail'>")) << out;
  EXPECT_TRUE(Contains(out, "$('#contact')")) << "validation script in the head";
  // A missing script fails here too, because find then returns npos, the largest value.
  EXPECT_LT(out.find("$('#contact')"), out.find("</head>"));
  // An entry is the form's id, an @, the page's id and a closing bar.
  EXPECT_EQ(site.settings->REQUEST_MACROS, "contact@24|");
  // Tidy exits with 1 for warnings and 2 for errors, so warnings are accepted.
  const testing::CommandResult tidy = site.Tidy("contact.html", out);
  EXPECT_LT(tidy.exitCode, 2) << tidy.output << out;

  const std::string handler = site.Read("vlmmail_24_contact.php");
  EXPECT_TRUE(Contains(handler, "'to' => 'me@example.com'")) << handler;
  EXPECT_TRUE(Contains(handler, "'required' => array('name','mail')"));
  EXPECT_TRUE(Contains(handler, "'labels' => array(\"name\"=>\"name\",\"mail\"=>\"mail\",\"msg\"=>\"msg\")"));
  EXPECT_TRUE(Contains(site.PhpLint("vlmmail_24_contact.php"), "No syntax errors"));
  // The conversion also puts the files shared by the handlers into vlm_data.
  EXPECT_TRUE(site.Exists("vlm_data/vlmmail.php"));
  EXPECT_TRUE(site.Exists("vlm_data/request_lang_set.txt"));
}

TEST(FormConverter, SecondFormOfAPageKeepsTheFirstFormsLabels) {
  FormSite site;
  site.AddPage(24, 0, "contact");
  // The first form has an id and the second has none, so the second becomes frm.
  const std::string html =
      PageAround(FormBlock("mode=-1\r\nFORMID=a\r\n", "<a href=\"%one&type=edit&%\">1</a>%ENDTAG%") +
                 FormBlock("mode=-1\r\n", "<a href=\"%two&type=edit&%\">2</a>"));
  const std::string out = Convert(site, 24, html);
  EXPECT_TRUE(Contains(out, "id=\"a\"") && Contains(out, "id=\"frm\""));
  // Without an e-mail field and EMAILFIELD the handler's list is two single quotes.
  const std::string second = site.Read("vlmmail_24_frm.php");
  EXPECT_TRUE(Contains(second, "'id' => '24'")) << "a form without FORMID is named after its page";
  // Labels accumulate over the page: the second handler lists one as well as two.
  EXPECT_TRUE(Contains(second, "'labels' => array(\"one\"=>\"one\",\"two\"=>\"two\")")) << second;
  EXPECT_TRUE(Contains(second, "'mail_fields' => array('')"));
  EXPECT_TRUE(site.Exists("vlmmail_24_a.php"));
}

// Forms whose settings name no id: each its own id, handler, script and
// error area; a widget's form is named by its number.
TEST(FormConverter, FormsWithoutIdsGetIdsOfTheirOwn) {
  FormSite site;
  site.AddPage(24, 0, "contact");
  // The form builder's layouts name their elements after the form.
  const std::string layout = "<a href=\"%q&type=edit&required=TRUE&%\">q</a><span id=\"%FORMID%_own\"></span>";
  // Two blocks name no id and two share frm_7. A repeated id gets a 2 appended directly, so frm_72
  // is the second frm_7, not a form numbered 72. Just the last block has a marker for the error
  // area; the others must get one all the same.
  const std::string out =
      Convert(site, 24,
              PageAround(FormBlock("mode=-1\r\n", layout) + FormBlock("mode=-1\r\n", layout) +
                         FormBlock("mode=-1\r\n&intid=frm_7&", layout) +
                         FormBlock("mode=-1\r\n&intid=frm_7&", "<p>%FORM_ERROR_MSG%</p>" + layout)));
  for (const char* id : {"frm", "frm2", "frm_7", "frm_72"}) {
    SCOPED_TRACE(id);
    const std::string name(id);
    // The count must be exactly one: with a repeated id, a script selecting by it would reach the
    // first element only.
    EXPECT_EQ(CountText("id=\"" + name + "\"", out), 1) << out;
    EXPECT_EQ(CountText("id=\"" + name + "_error\"", out), 1);
    EXPECT_EQ(CountText("id=\"" + name + "_q\"", out), 1) << "the field's hint area";
    EXPECT_EQ(CountText("id=\"" + name + "_own\"", out), 1) << "the layout's own element";
    EXPECT_TRUE(Contains(out, "action=\"vlmmail_24_" + name + ".php\""));
    EXPECT_TRUE(Contains(out, "$('#" + name + "')")) << "the form's own script";
    EXPECT_TRUE(site.Exists("vlmmail_24_" + name + ".php"));
  }
  EXPECT_FALSE(Contains(out, "href=\"#")) << out;
  const testing::CommandResult tidy = site.Tidy("contact.html", out);
  EXPECT_LT(tidy.exitCode, 2) << tidy.output << out;
}

TEST(FormConverter, RequestPageWithoutBlockIsOneFormAndKeepsItsSettingsInTheStore) {
  FormSite site;
  site.AddPage(30, page_type::kRequest, "ask");
  // There is no block to hold the settings, so they are put into the page's store before
  // converting.
  site.store.PutPageSettings(30, "E-MAIL=x%40example.com\r\nFORMID=ask\r\n");
  const std::string out =
      Convert(site, 30, PageAround("%PAGEHEADER%<p><a href=\"%q&type=edit&required=TRUE&%\">q</a></p><!--footer-->"));
  // The form opens right after the header marker, and the handler's name has the page's id alone
  // although FORMID is set.
  EXPECT_TRUE(Contains(out, "%PAGEHEADER%\r\n<form action=\"vlmmail_30.php\"")) << out;
  EXPECT_TRUE(Contains(out, "</form>\r\n<!--footer-->"));
  // The address after sending is that of the next page id, 30 + 1.
  EXPECT_TRUE(Contains(site.Read("vlmmail_30.php"), "'submit_url' => '31.html'"));
}

// A template that puts its footer marker inside an element of its own: the
// form still ends with the page content, outside that element.
TEST(FormConverter, RequestPageFormClosesBeforeTheTemplatesFooterElement) {
  FormSite site;
  site.AddPage(30, page_type::kRequest, "ask");
  const std::string out = Convert(
      site, 30,
      PageAround(
          "<article>%PAGEHEADER%\r\n<div class=\"page-content\"><p><a href=\"%q&type=edit&%\">q</a></p></div>\r\n"
          "<footer class=\"page-footer\">\r\n  <div><!--footer--><p>Shop hours</p><!--/footer--></div></footer>\r\n"
          "</article>"));
  EXPECT_TRUE(Contains(out, "</form>\r\n<footer class=\"page-footer\">")) << out;
  // The header marker is plain text to Tidy, so it is taken out first.
  const testing::CommandResult tidy = site.Tidy("ask.html", ReplaceAll(out, "%PAGEHEADER%", ""));
  EXPECT_LT(tidy.exitCode, 2) << tidy.output << out;
}

TEST(FormConverter, NewsletterLoginAndCheckoutForms) {
  FormSite site;
  site.AddPage(24, 0, "news");
  // The two numbers play different parts: intid ne7 names the script, while LINKED=5 makes the
  // form send ne5 as its frmid.
  std::string out = Convert(
      site, 24, PageAround(FormBlock("mode=-2\r\nLINKED=5\r\n&intid=ne7&", "<a href=\"%unsubscribe%\">off</a>")));
  EXPECT_TRUE(Contains(out, "action=\"newsletter_ne7.php?action=subscribe\"")) << out;
  EXPECT_TRUE(Contains(out, "<input type=\"hidden\" name=\"frmid\" value=\"ne5\">"));
  EXPECT_TRUE(Contains(out, "newsletter_ne7.php?action=unsubscribe&frmid=ne5"));
  EXPECT_TRUE(site.settings->NEWSLETTER_MACROS.empty()) << "a linked form keeps no data of its own";
  EXPECT_TRUE(Contains(site.PhpLint("newsletter_ne7.php"), "No syntax errors"));
  EXPECT_TRUE(site.settings->USEEDITOR);

  // With loginid=0 the address keeps the %W_ID% marker; with -2, below, it gets pageid=0.
  out = Convert(site, 24, PageAround(FormBlock("mode=-3\r\nloginid=0\r\nFORMID=lg\r\n", "%forgotpass%")));
  EXPECT_TRUE(Contains(out, "action=\"../documents/centraladmin.php?pageid=%W_ID%\"")) << out;
  EXPECT_TRUE(Contains(out, "../documents/centraladmin.php?process=forgotpass"));
  EXPECT_EQ(site.settings->LOGIN_FORMS, "24@0|");
  out = Convert(site, 24, PageAround(FormBlock("mode=-3\r\nloginid=-2\r\n", "")));
  EXPECT_TRUE(Contains(out, "centraladmin.php?pageid=0\"")) << out;
  // Converting page 24 again does not add a second entry for it.
  EXPECT_EQ(site.settings->LOGIN_FORMS, "24@0|");

  // A checkout page keeps its lists in its shop's block, the country also three below.
  site.AddPage(50, page_type::kShopCheckout, "checkout");
  // Page 50 is the checkout, yet its lists are expected at page 47, and the country at 44 as well.
  // The default Germany is stored as the code DE.
  out = Convert(site, 50,
                PageAround("<a href=\"%country&type=list&subtype=country&default=Germany&required=TRUE&%\">c</a>"));
  EXPECT_TRUE(Contains(out, "action=\"%CHECKOUT_ACTION%\"")) << out;
  EXPECT_EQ(site.store.ReadPageSetting(47, "REQUIREDFIELDS", ""), "'country',");
  EXPECT_EQ(site.store.ReadPageSetting(47, "CHECK_COUNTRY", ""), "DE");
  EXPECT_EQ(site.store.ReadPageSetting(44, "CHECK_COUNTRY", ""), "DE");
}

TEST(FormConverter, RandomizerEntryScriptFollowsItsBodyAndWritesNoPageSettings) {
  FormSite site("HTML_OUTPUT=XHTML\r\n");
  site.AddPage(24, 0, "contact");
  // This input has a body tag but no head, so the script cannot go where it goes on a full page.
  const std::string out =
      Convert(site, 24,
              "<body>" + FormBlock("mode=-1\r\nFORMID=r1\r\n", "<a href=\"%a&type=edit&%\">a</a>") + "%ENDTAG%", true);
  // Searching backwards from position 0 can match at the very start only, so nothing may precede
  // the body tag.
  EXPECT_EQ(out.rfind("<body>", 0), 0u) << out;
  EXPECT_LT(out.find("<script"), out.find("<form")) << out;
  EXPECT_TRUE(Contains(out, "action=\"vlmmail_r1.php\""));
  EXPECT_TRUE(Contains(out, " />")) << "XHTML tag closer";
  // The entry has page 0 instead of 24, and the handler's name above has no page id either.
  EXPECT_EQ(site.settings->REQUEST_MACROS, "r1@0|");
  EXPECT_EQ(site.store.GetPageSettings(24), "");
  // The handler goes to the rnd folder, unlike those of ordinary pages.
  EXPECT_TRUE(site.Exists("rnd/vlmmail_r1.php"));
}

// Mode 7 is none of the known kinds. The markers still have to go, and the fields of the layout
// are still converted.
TEST(FormConverter, BlockWithUnknownKindIsConsumed) {
  FormSite site;
  site.AddPage(24, 0, "contact");
  const std::string out = Convert(site, 24, PageAround(FormBlock("mode=7\r\n", "<a href=\"%a&type=edit&%\">a</a>")));
  EXPECT_FALSE(Contains(out, "FORM_BODY"));
  EXPECT_TRUE(Contains(out, "<input class=\"input1\" type=\"text\" name=\"a\" aria-label=\"a\">")) << out;
}

// Page generation reaches the converter through its outside services, and
// each build names only the pages that still hold a login form.
TEST(FormConverter, PageGenerationConvertsFormsThroughItsServices) {
  // Both pages start out listed, so the test can tell an entry that is renewed from one that is
  // left alone.
  FormSite site("LOGIN_FORMS=24@0|25@0|\r\n");
  site.AddPage(25, 0, "other");
  site.AddPage(24, 0, "members");
  GeneratorOutsideServices services;
  // The services are declared before the port that refers to them, so they are destroyed after it.
  ScopedPort<OutsideServices> installed{setOutsideServices, services};
  PageObjectsRequest request{.page = &site.Page(24),
                             .pageId = 24,
                             .language = "English",
                             .webFolderPath = {},
                             .pageFolder = {},
                             .fileName = "members.html",
                             .category = {},
                             .convertForms = true};
  const std::string login = FormBlock("mode=-3\r\nFORMID=lg\r\n", "<a href=\"%user&type=edit&%\">u</a>");
  std::string out = ConvertPageObjects(PageAround("<p>" + login + "</p>"), request).html;
  EXPECT_TRUE(Contains(out, "<form action=\"../documents/centraladmin.php?pageid=%W_ID%\"")) << out;
  // The entry of page 24 is taken out and added again at the end, which is why 25 now comes first.
  EXPECT_EQ(site.settings->LOGIN_FORMS, "25@0|24@0|");
  out = ConvertPageObjects(PageAround("<p>no form</p>"), request).html;
  // Without a login form page 24 loses its entry, while 25, which was not generated, keeps its
  // own.
  EXPECT_EQ(site.settings->LOGIN_FORMS, "25@0|");
}

}  // namespace
}  // namespace vlm
