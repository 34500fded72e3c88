/*
 * Generates the PHP handlers of request and newsletter forms into a temporary site and then runs
 * them with real PHP, so the tests judge what a script does as well as its text. RequestForm
 * supplies a base request that tests adapt before passing it to Generate, and RunPhp includes the
 * written script with a prepared request. Generate has to come before any lint, read or run of the
 * script. The FormSite must outlive the page object, which works on its table.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/core/text/shaping/char_filters.h"
#include "platform/testing/php_server.h"
#include "site/core/pages/page_types.h"
#include "specialpages/core/handlers/newsletter_page.h"
#include "specialpages/core/handlers/request_page.h"
#include "specialpages/tests/form_site.h"
#include "foundation/core/text/search/text_search.h"

namespace vlm {
namespace {

using testing::FormSite;

// Describes a form with a required name and an optional mail address. The types and labels are
// pieces of PHP array source ending in a comma, so a test can append another entry directly.
// Settings is the raw text of KEY=value lines with percent-coded values.
FormHandlerRequest RequestForm(const std::string& settings) {
  return {.folder = "",
          .kind = -1,
          .pageId = 24,
          .fieldTypes = "\"name\"=>\"varchar(255)\",\"mail\"=>\"varchar(255)\",",
          .fieldLabels = "\"name\"=>\"Name\",\"mail\"=>\"Mail\",",
          .requiredFields = "'name'",
          .emailFields = "'mail'",
          .firstEmailField = "mail",
          .settings = settings,
          .scriptName = "vlmmail_24_f.php",
          .pageName = "contact.html",
          .formId = "f"};
}

// Runs a site script with PHP's command line: Prelude sets the request, Epilogue looks at what it left.
std::string RunPhp(const FormSite& site, const std::string& script, const std::string& prelude,
                   const std::string& epilogue = "") {
  // The driver sets the superglobals before the include, which is how a command line run can pose
  // as a web request. Errors go to stderr and are merged into the returned text, so a PHP warning
  // shows up in the failure message. The epilogue runs only if the script returns instead of
  // exiting.
  const std::string driver = site.Web() + "driver.php";
  SaveTextFile(driver, "<?php\n" + prelude + "\ninclude '" + site.Web() + script + "';\n" + epilogue + "\n");
  return testing::CommandOutput("php -d display_errors=stderr '" + driver + "' 2>&1");
}

TEST(RequestHandler, OutsideTextsStayTextInThePhpScript) {
  FormSite site;
  // Combines what could break out of a PHP string: an apostrophe, a call in braces, a variable,
  // and a backslash before a quote.
  const std::string subject = "It's {${phpinfo()}} $x \\' done";
  // The values use different codings of a line break. ## in MAIN_MESSAGE arrives as CR LF, whereas
  // #13#10 in VALIDATION_BODY arrives as <br>.
  const std::string settings = "E-MAILSUBJECT=" + EscapeNonWordChars(subject, "%") +
                               "\r\nMAIN_MESSAGE=Line%20one##Line%20%27two%27\r\nAUTOREPLY=false\r\n"
                               "IMASIZELIMIT=300\r\nVALIDATION_BODY=Fix%3A#13#10%25ERRORS%25\r\n";
  TRequestPage page(site.AddPage(24, 0, "contact"));
  page.Generate(RequestForm(settings));
  // Stops here on a syntax error, since the run below would then only report the same error less
  // clearly.
  ASSERT_TRUE(Contains(site.PhpLint("vlmmail_24_f.php"), "No syntax errors")) << site.Read("vlmmail_24_f.php");
  // A GET request sends no form, so the script falls through to the epilogue with $vlm_form
  // filled. JSON shows the exact characters of each value: the single backslash of the subject
  // appears doubled.
  const std::string out = RunPhp(site, "vlmmail_24_f.php", "$_SERVER['REQUEST_METHOD'] = 'GET';",
                                 "echo \"\\n\" . json_encode(array($vlm_form['subject'], $vlm_form['main_message'], "
                                 "$vlm_form['reply'], $vlm_form['max_imagesize'], $vlm_form['validation_body'], "
                                 "$vlm_form['allowed_ext'], $vlm_form['submit_url']));");
  EXPECT_TRUE(Contains(out,
                       "[\"It's {${phpinfo()}} $x \\\\' done\",\"Line one\\r\\nLine 'two'\",1,300,\"Fix:<br>%ERRORS%\","
                       "\"gif|jpg|jpeg|png|svg|mp3|swf|asf|avi|mpg|mpeg|wav|wma|mid|wmw|mov|ram|bmp|pdf|doc|docx|xls|"
                       "csv|xlsx|txt|odt|zip|dwg|stp|x_t|\",\"\"]"))
      << out;
  EXPECT_FALSE(Contains(out, "phpinfo()</")) << "nothing was run";
}

TEST(RequestHandler, PostedFormIsCheckedByTheSharedMailScript) {
  FormSite site;
  TRequestPage page(site.AddPage(24, 0, "contact"));
  page.Generate(RequestForm("E-MAIL=me%40example.com\r\n"));
  // The empty name breaks the required rule. The mail field is not required, so its error can only
  // come from the address check, which must reject the line break that would add a Bcc header to
  // the message.
  const std::string out = RunPhp(site, "vlmmail_24_f.php",
                                 "$_SERVER['REQUEST_METHOD'] = 'POST';\n"
                                 "$_SERVER['HTTP_X_REQUESTED_WITH'] = 'XMLHttpRequest';\n"
                                 "$_POST = array('name' => '', 'mail' => \"a@b.c\\r\\nBcc: x@y.z\");");
  EXPECT_TRUE(Contains(out,
                       "{\"ok\":false,\"errors\":{\"name\":\"This field is required\","
                       "\"mail\":\"Please enter a valid e-mail address\"}"))
      << out;
}

// A text area takes a visitor's text of up to 64 KB, any other field a few
// hundred bytes; a longer post is answered with a message and not sent.
TEST(RequestHandler, PostsLongerThanTheFormTakesAreRefused) {
  FormSite site;
  TRequestPage page(site.AddPage(24, 0, "contact"));
  // Without an address nothing is mailed: a post that fits is answered "not sent".
  FormHandlerRequest form = RequestForm("");
  // The type text is what grants the larger limit; the name field remains varchar(255).
  form.fieldTypes += "\"note\"=>\"text\",";
  form.fieldLabels += "\"note\"=>\"Note\",";
  page.Generate(form);
  // Post is PHP source, pasted into the prelude, so str_repeat builds the long values inside PHP.
  struct Case {
    const char* name;
    std::string post;  // the PHP array of the posted fields
    bool refused;
  };
  // The limit of 64 KB is 65536 bytes: 100000 is above it and 65000 just below. The 1000 bytes of
  // a name would fit a text area but not a short field, and a field unknown to the form gets no
  // more room than that.
  const Case cases[] = {
      {"a note of 100 KB", "array('name' => 'Ann', 'note' => str_repeat('n', 100000))", true},
      {"a name of 1000 bytes", "array('name' => str_repeat('a', 1000), 'note' => 'Hi')", true},
      {"a field the form lacks", "array('name' => 'Ann', 'other' => str_repeat('o', 1000))", true},
      {"a note just below 64 KB", "array('name' => 'Ann', 'note' => str_repeat('n', 65000))", false},
  };
  for (const Case& c : cases) {
    const std::string out = RunPhp(site, "vlmmail_24_f.php",
                                   "$_SERVER['REQUEST_METHOD'] = 'POST';\n"
                                   "$_SERVER['HTTP_X_REQUESTED_WITH'] = 'XMLHttpRequest';\n"
                                   "$_POST = " +
                                       c.post + ";");
    // Both outcomes carry ok false, as nothing can be mailed without an address. Only the message
    // tells a refused post from one that passed the length check.
    EXPECT_EQ(Contains(out, "Your message is too long"), c.refused) << c.name << ": " << out.substr(0, 500);
    EXPECT_TRUE(Contains(out, "{\"ok\":false")) << c.name << ": " << out.substr(0, 500);
  }
}

// The captcha picture of a form holds its code only as drawn strokes: an SVG
// of paths without gd (php -n), a PNG with it; never a text a program reads.
TEST(RequestHandler, CaptchaIsDrawnWithoutItsCodeAsText) {
  FormSite site;
  TRequestPage page(site.AddPage(24, 0, "contact"));
  page.Generate(RequestForm(""));
  // Both ways of drawing are run against the same generated script; only the PHP set-up differs.
  for (const bool withoutGd : {true, false}) {
    testing::PhpServer server(site.Web(), "", {.withoutIni = withoutGd});
    // The cookie jar lies beside the web folder, not in it, so the server does not serve it.
    const std::string jar = site.Web() + "../jar";
    const std::string picture =
        testing::CommandOutput("curl -s -c '" + jar + "' '" + server.Url("/vlmmail_24_f.php?action=drawcaptcha") + "'");
    if (withoutGd) {
      EXPECT_TRUE(Contains(picture, "<svg") && Contains(picture, "<path")) << picture;
      EXPECT_FALSE(Contains(picture, "<text")) << picture;
    } else {
      // A PNG file starts with one non-text byte, followed by the letters PNG, hence the offset of
      // 1.
      EXPECT_EQ(picture.substr(1, 3), "PNG") << picture.substr(0, 200);
    }
  }
}

TEST(RequestHandler, UnchangedFormKeepsItsFileAndPageFormsLinkTheirSubmitPage) {
  FormSite site;
  TRequestPage page(site.AddPage(24, 0, "contact"));
  FormHandlerRequest form = RequestForm("");
  // This kind is a form that is a page of its own, and relPrefix is put before the link to its
  // submit page.
  form.kind = 2;
  form.formId = "frm";
  form.relPrefix = "../docs/";
  page.Generate(form);
  const std::string file = site.Web() + "vlmmail_24_f.php";
  const auto written = std::filesystem::last_write_time(file);
  // Moving the time back by an hour makes a rewrite visible even if both calls fall within one
  // tick of the file clock.
  std::filesystem::last_write_time(file, written - std::chrono::hours(1));
  page.Generate(form);
  EXPECT_EQ(std::filesystem::last_write_time(file), written - std::chrono::hours(1));
  const std::string script = site.Read("vlmmail_24_f.php");
  EXPECT_TRUE(Contains(script, "'id' => '24'"));
  // The submit page takes the number after the form's own: page 24 leads to 25.html.
  EXPECT_TRUE(Contains(script, "'submit_url' => '../docs/25.html'"));
  EXPECT_TRUE(Contains(script, "'reply' => 1"));
}

TEST(NewsletterHandler, FormScriptsDataFilesAndRegistry) {
  FormSite site("COMPANYURL=https://www.example.com/\r\n");
  TNewsletterPage page(site.AddPage(24, 0, "news"));
  FormHandlerRequest form = RequestForm("E-MAILSUBJECT=Welcome\r\nSUBSCRIBE_MESSAGE=Hi##there\r\n");
  // The newsletter script is named after the form id, giving newsletter_ne7.php; the scriptName of
  // the base request plays no part.
  form.kind = -2;
  form.formId = "ne7";
  page.Generate(form);
  EXPECT_TRUE(Contains(site.PhpLint("newsletter_ne7.php"), "No syntax errors")) << site.Read("newsletter_ne7.php");
  EXPECT_TRUE(Contains(site.PhpLint("vlm_data/newsletter.php"), "No syntax errors"));
  EXPECT_TRUE(site.Exists("vlm_data/ne7_confirmed_sub.vlm.php"));
  EXPECT_TRUE(site.Exists("vlm_data/ne7_settings.vlm.php"));
  EXPECT_TRUE(site.Exists("vlm_data/newsletter_lang_set.txt"));
  // The registry entry is form id, @, page id and a closing bar. Generating again must find the
  // entry and not add a second one.
  EXPECT_EQ(site.settings->NEWSLETTER_MACROS, "ne7@24|");
  page.Generate(form);
  EXPECT_EQ(site.settings->NEWSLETTER_MACROS, "ne7@24|");

  // A subscription is kept unconfirmed until its link is followed.
  const std::string out =
      RunPhp(site, "newsletter_ne7.php",
             "$_SERVER['REQUEST_METHOD'] = 'POST';\n$_SERVER['REQUEST_URI'] = '/newsletter_ne7.php';\n"
             "$_SERVER['HTTP_X_REQUESTED_WITH'] = 'XMLHttpRequest';\n"
             "$_POST = array('name' => 'Ann', 'mail' => 'ann@example.com');");
  EXPECT_TRUE(Contains(out, "{\"ok\":true")) << out;
  EXPECT_TRUE(Contains(site.Read("vlm_data/ne7_unconfirmed_sub.vlm.php"), "ann@example.com"));
}

TEST(NewsletterHandler, PageOfAMySqlSiteUsesTheDatabaseScriptsAndNoDataFiles) {
  FormSite site("MYSQL_ENABLED=TRUE\r\n");
  // The page lies in the folder news, so its script is expected there and not in the site root.
  TNewsletterPage page(site.AddPage(40, page_type::kNewsletter, "letter", "news"));
  FormHandlerRequest form = RequestForm("");
  form.kind = 3;
  page.Generate(form);
  const std::string script = site.Read("news/newsletter_40.php");
  EXPECT_TRUE(Contains(script, "'storage' => 'mysql'")) << script;
  // The id comes from the page record, 40, although the base request still says pageId 24 and
  // formId f.
  EXPECT_TRUE(Contains(script, "'id' => '40'"));
  EXPECT_TRUE(Contains(site.PhpLint("news/newsletter_40.php"), "No syntax errors"));
  // With the database as storage, neither the subscriber files nor the registry entry of a
  // file-based newsletter may appear.
  EXPECT_FALSE(site.Exists("vlm_data/40_confirmed_sub.vlm.php"));
  EXPECT_FALSE(site.Exists("vlm_data/40_settings.vlm.php"));
  EXPECT_TRUE(site.settings->NEWSLETTER_MACROS.empty());
}

}  // namespace
}  // namespace vlm
