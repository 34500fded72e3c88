// Visual forms: their settings text, what the builder's save post changes,
// the builder page the dialog fills, and the block a build makes of the
// marker, which the form converter turns into a working form.
#include <gtest/gtest.h>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_search.h"
#include "specialpages/core/forms/form_request.h"
#include "specialpages/core/visual_forms/form_builder_page.h"
#include "specialpages/core/visual_forms/visual_form_generator.h"
#include "specialpages/core/visual_forms/visual_form_layout.h"
#include "specialpages/core/visual_forms/visual_form_settings.h"
#include "specialpages/tests/form_site.h"

namespace vlm {
namespace {

constexpr int kUtf8Page = -1;

// Fills the values that the tests look for and leaves the rest at their defaults. The line break
// in submitBody and the quoted lists are there to strain the settings text, which keeps one key to
// a line.
VisualFormSettings Form(int kind, int id, const std::string& width) {
  VisualFormSettings v;
  v.form.kind = kind;
  v.form.id = id;
  v.form.width = width;
  v.form.email = "me@example.com";
  v.form.submitBody = "Thanks\nbye";
  v.required = "\"name\",\"email\"";
  v.emailFields = "\"email\"";
  v.allLabels = "\"name\"=>\"name\",\"email\"=>\"email\"";
  return v;
}

TEST(VisualFormSettings, KindsWriteTheirKeysInOrderAndReadBack) {
  const std::string request = VisualFormSettingsText(Form(kRequestForm, 8, "300px"), false, kUtf8Page);
  EXPECT_TRUE(request.starts_with("mode=-1\r\nfm_w=300px\r\nE-MAILSUBJECT=")) << "a request form keeps the unit";
  // The line break of "Thanks\nbye" is stored as two encoded hash signs, because a real one would
  // end the SUBMIT_BODY line and cut the value.
  EXPECT_TRUE(Contains(request,
                       "SUBMIT_BODY=Thanks%23%23bye\r\nCAPTCHA_USED=FALSE\r\nTEMPLATEINPUTS=FALSE\r\n"
                       "DEFBTN=FALSE\r\nVISUAL_REQUIRED=\"name\",\"email\"\r\n"))
      << request;
  EXPECT_TRUE(request.ends_with("THEME=\r\nid=8\r\nLINKED=\r\nFORMID=frm_8\r\nFORMNAME=\r\ntitle=\r\n")) << request;

  // The same "300px" loses its unit here: a newsletter form writes 300.
  const std::string news = VisualFormSettingsText(Form(kNewsletterForm, 8, "300px"), false, kUtf8Page);
  EXPECT_TRUE(news.starts_with("mode=-2\r\nfm_w=300\r\nE-MAILSUBJECT=")) << news;
  EXPECT_FALSE(Contains(news, "SUBMIT_BODY=")) << "newsletters show their own messages";
  const std::string login = VisualFormSettingsText(Form(kLoginForm, 8, "250"), false, kUtf8Page);
  EXPECT_TRUE(login.starts_with("mode=-3\r\nfm_w=250\r\nVALIDATION_BODY=%ERRORS%\r\nHTML_WHENLOGGED=\r\n")) << login;

  // The second argument asks for a preset, whose text carries the layout itself and leaves out
  // FORMID. Reading the text back must return the same layout.
  VisualFormSettings preset = Form(kRequestForm, 8, "300");
  preset.layout = "<ul class=\"fform\"></ul>";
  const std::string presetText = VisualFormSettingsText(preset, true, kUtf8Page);
  EXPECT_FALSE(Contains(presetText, "FORMID=")) << "a preset carries no identity";
  EXPECT_EQ(ReadVisualFormSettings(presetText, kUtf8Page).layout, preset.layout);

  const VisualFormSettings read = ReadVisualFormSettings(request, kUtf8Page);
  EXPECT_EQ(read.form.submitBody, "Thanks\nbye");
  EXPECT_EQ(read.form.email, "me@example.com");
  EXPECT_EQ(read.required, "\"name\",\"email\"");
  // Packing the settings into a marker and taking them out again must give the same text, since
  // the marker is what a build receives.
  EXPECT_EQ(VisualFormSettingsOfMarker(VisualFormMarker(request)), request);
}

TEST(VisualFormSettings, TheBuilderSavePostSetsValuesListsAndACleanLayout) {
  // The save is read into this object, which already holds other labels, addresses and the id 3,
  // so the checks below tell replaced values from those the post must not touch.
  VisualFormSettings v = Form(kRequestForm, 3, "400");
  const std::string layout =
      "<h2 id=\"ftitle\">&nbsp;</h2><div class=\"formhint\">&nbsp;</div><span class=\"captcha "
      "hidden\">%CAPTCHA%</span>";
  // The layout holds &, = and % signs that would break up the post, so it is escaped before it is
  // joined in. In the lists %7C is the bar between names: fformAllLabels decodes to a, b and x"=>,
  // and the last is the one that must be dropped.
  const std::string body = "action=save&html=" + EscapeNonWordChars(layout, "%") +
                           "&fformReq=a%7Cb%7C&fformMail=b%7C&fformUploadReq=&fformAllLabels=a%7Cb%7Cx%22%3D%3E%7C"
                           "&fNotifyEmail=owner%40example.com&fAutoReply=TRUE&fformcaptcha=true&fformid=contact"
                           "&fSubmitMessage=Thank+you+%26+bye&freload=false";
  const BuilderSave save = ReadBuilderSave(body, v);
  ASSERT_TRUE(save.isSave);
  // The &nbsp; that only kept the empty title and hint in place is removed, and the captcha
  // placeholder inside the hidden span turns into %CAPTCHAHIDDEN%.
  EXPECT_EQ(save.layout,
            "<h2 id=\"ftitle\"></h2><div class=\"formhint\"></div>"
            "<span class=\"captcha hidden\">%CAPTCHAHIDDEN%</span>");
  EXPECT_EQ(v.required, "\"a\",\"b\"");
  EXPECT_EQ(v.emailFields, "\"b\"");
  EXPECT_EQ(v.allLabels, "\"a\"=>\"a\",\"b\"=>\"b\"") << "a name that could leave its quotes is dropped";
  EXPECT_EQ(v.form.email, "owner@example.com");
  EXPECT_EQ(v.form.submitBody, "Thank you & bye");
  EXPECT_TRUE(v.form.autoreply);
  EXPECT_TRUE(v.captcha);
  EXPECT_EQ(v.form.formId, "contact");
  // The post names no image size, and the limit then reads "0".
  EXPECT_EQ(v.imageSizeLimit, "0");
  EXPECT_EQ(v.form.id, 3) << "the number is the dialog's, never the page's";
  EXPECT_FALSE(ReadBuilderSave("html=x", v).isSave);
}

TEST(VisualFormBuilderPage, TheBuilderGetsTheLayoutKindValuesAndButton) {
  // A small builder page with one of each kind of place to fill: placeholders, a script variable,
  // a form whose old content must go, and inputs found by their name.
  const std::string builder =
      "<style>body{%PAGEBG%}</style><script>var formtype=\"request\";</script>"
      "<form class=\"preview_panel\" action=\"#\"><p>old</p></form><select>%themes_list%</select>"
      "<input name=\"fNotifyEmail\" value=\"\"><input name=\"fSubmitMessage\" value=\"\">"
      "<input name=\"fformUseDefBtn\" value=\"\"><input name=\"fformwidgetid\" value=\"\">"
      "<input name=\"fwidth\" value=\"490\">";
  FormBuilderValues values{.settings = Form(kNewsletterForm, 5, "320"),
                           .numberText = "5",
                           .themeOptions = "<option value=\"dark\">Dark</option>",
                           .backgroundCss = "background:#fff;"};
  // Written raw, the quote would end the value attribute after the a.
  values.settings.form.email = "a\"b@example.com";
  const std::string layout =
      "<ul><li class=\"ffooter\"><input class=\"submit_button button\" value=\"Join\" type=\"submit\"></li></ul>";
  // The layout's submit input is replaced by this button, with its caption "Join" put in for
  // %BUTTON%. A link doesn't submit a form by itself, so it gets an onclick that submits the form
  // around it, and its href is made inert.
  values.buttonHtml = "<a class=\"e_button\" href=\"\">%BUTTON%</a>";
  const std::string page = BuildFormBuilderPage(builder, layout, values);
  EXPECT_TRUE(Contains(page, "body{background:#fff;}"));
  EXPECT_TRUE(Contains(page, "var formtype=\"newsletter\";"));
  EXPECT_TRUE(Contains(page,
                       "<form class=\"preview_panel\" action=\"#\"><ul><li class=\"ffooter\"><a class=\"e_button\" "
                       "onclick=\"$(this).parents('form:first').submit();\" href=\"javascript:void(0);\">Join</a>"))
      << page;
  EXPECT_FALSE(Contains(page, "<p>old</p>"));
  EXPECT_TRUE(Contains(page, "name=\"fNotifyEmail\" value=\"a&quot;b@example.com\">"))
      << "a value stays in its attribute";
  // The line break is written as &#10;, so the message stays whole within its attribute.
  EXPECT_TRUE(Contains(page, "name=\"fSubmitMessage\" value=\"Thanks&#10;bye\">"));
  EXPECT_TRUE(Contains(page, "name=\"fformwidgetid\" value=\"5\">"));
  EXPECT_TRUE(Contains(page, "name=\"fwidth\" value=\"320\">"));
  EXPECT_TRUE(Contains(page, "<select><option value=\"dark\">Dark</option></select>"));

  // The default button takes the place of the template's, and a template
  // without button markup gets the plain input.
  const std::string templateButton =
      "<span class=\"art-button-wrapper\"><a class=\"art-button\" "
      "onclick=\"$(this).parents('form:first').submit();\">Send</a></span>";
  const std::string input = "<input class=\"submit_button button\" value=\"Send\" type=\"submit\">";
  // With true the whole template button goes, wrapper included, and the plain input takes its
  // place. With false, as in the next check, the wrapper span stays and only the link inside it is
  // replaced. Both take the caption "Send" from the link's text.
  EXPECT_EQ(WithTemplateSubmitButton("<li>" + templateButton + "</li>", true, "art-", ""), "<li>" + input + "</li>");
  EXPECT_EQ(WithTemplateSubmitButton("<li>" + templateButton + "</li>", false, "art-", ""),
            "<li><span class=\"art-button-wrapper\">" + input + "</span></li>");
}

// GoogleTest makes a new fixture, and so a new project, for each test. The tests follow the path
// of a build: Marker stores the layout and packs the settings, GenerateVisualFormPlugin makes the
// block, and ConvertForms turns it into a working form and writes its handler.
class VisualFormBuild : public ::testing::Test {
 protected:
  std::string Marker(const VisualFormSettings& v, const std::string& layout) {
    if (!layout.empty()) SaveTextFile(VisualFormLayoutFile(site.sandbox.Project(), v.form.id), layout);
    return VisualFormMarker(VisualFormSettingsText(v, false, kUtf8Page));
  }
  std::string Project() const { return site.sandbox.Project(); }
  testing::FormSite site{"COMPANYURL=https://www.example.com/\r\n"};
};

TEST_F(VisualFormBuild, ARequestFormBecomesAFormPostingToItsOwnHandler) {
  site.AddPage(24, 0, "contact");
  VisualFormSettings v = Form(kRequestForm, 7, "400px");
  v.form.formId = "contact";
  const std::string marker = Marker(v, LoadTextFile(std::string(VLM_PROGRAM_DATA_DIR) + "plugins/request.html"));
  const VisualFormOutput out = GenerateVisualFormPlugin(marker, Project(), 0);
  // The settings go into params percent-encoded: the first line, mode=-1 and its line break,
  // becomes mode%3D%2D1%0D%0A.
  EXPECT_TRUE(
      out.html.starts_with("<div class=\"request_form\" id=\"div_contact\" style=\"width:400px;margin:2px;\">"
                           "<FORM_BODY><params>mode%3D%2D1%0D%0A"))
      << out.html;
  EXPECT_TRUE(Contains(out.html, "&intid=contact&</params>")) << "the settings stay encoded";
  EXPECT_FALSE(Contains(out.html, "dragable"));
  // The builder's controls in HTML's own forms.
  EXPECT_TRUE(Contains(out.html, "<button class=\"submit_button button\" value=\"Send\" type=\"submit\">Send</button>"))
      << out.html;
  // %FORMID% is still open at this stage. ConvertForms fills it in, and the converted page below
  // has contact_in_email.
  EXPECT_TRUE(Contains(out.html, "id=\"%FORMID%_in_email\" required>")) << out.html;
  EXPECT_FALSE(Contains(out.html, "<input class=\"submit_button") || Contains(out.html, "required=")) << out.html;

  TRequest request(false, &site.Page(24), 0);
  // This call also writes the PHP handler into the site, so the handler can be read and linted
  // only after it.
  const std::string page = request.ConvertForms(testing::PageAround(out.html), 0, "contact.html", "English");
  EXPECT_TRUE(Contains(page, "action=\"vlmmail_24_contact.php\"")) << page;
  EXPECT_TRUE(Contains(page, "id=\"contact_in_email\"")) << "the field ids take the form's id";
  EXPECT_TRUE(Contains(page, "</form></div>")) << "the form closes inside its container";
  // HTML Tidy exits with 1 on warnings and 2 on errors, so warnings are let through.
  EXPECT_LT(site.Tidy("contact.html", page).exitCode, 2) << page;
  const std::string handler = site.Read("vlmmail_24_contact.php");
  EXPECT_TRUE(Contains(site.PhpLint("vlmmail_24_contact.php"), "No syntax errors"));
  EXPECT_TRUE(Contains(handler, "'email'")) << handler;
}

TEST_F(VisualFormBuild, KindsAndPagesShapeTheBlock) {
  // A newsletter form doesn't use the form id it was given: "whatever" is passed over and the
  // container is named after the number, 3 giving div_ne3.
  VisualFormSettings news = Form(kNewsletterForm, 3, "300");
  news.form.formId = "whatever";
  const std::string newsletter = GenerateVisualFormPlugin(Marker(news, "<p>x</p>"), Project(), 0).html;
  EXPECT_TRUE(newsletter.starts_with("<div class=\"news_form\" id=\"div_ne3\"")) << newsletter;

  VisualFormSettings login = Form(kLoginForm, 4, "250");
  // With no text for logged-in visitors the block has no second container. Once htmlWhenLogged is
  // set, a hidden one follows, whose rel names the form's own container, div_frm_4, built from the
  // number because no form id was set.
  EXPECT_FALSE(Contains(GenerateVisualFormPlugin(Marker(login, "<p>x</p>"), Project(), 0).html, "_logged"));
  login.form.htmlWhenLogged = "Welcome";
  EXPECT_TRUE(
      GenerateVisualFormPlugin(Marker(login, "<p>x</p>"), Project(), 0)
          .html.ends_with("<div class=\"login_form_logged\" rel=\"div_frm_4\" style=\"display:none\">Welcome</div>"));

  // A calendar's request form posts with a plain submit input.
  const std::string calendar =
      GenerateVisualFormPlugin(Marker(Form(kRequestForm, 5, "300"),
                                      "<ul><li class=\"ffooter\"><a class=\"e_button\" href=\"#\">Book</a></li></ul>"),
                               Project(), 136)
          .html;
  // The link becomes a submit input that keeps its class and takes its text, "Book", as value,
  // with a place for errors put in front of it. The 136 passed above, where the other calls pass
  // 0, brings this about.
  EXPECT_TRUE(Contains(calendar,
                       "<li class=\"ffooter\"><div id=\"frm_error\"></div><input type=\"submit\" value=\"Book\" "
                       "id=\"resSubmit\" class=\"e_button\"></li></ul>"))
      << calendar;
  // The block already closes its own form here, although ConvertForms has not run on it.
  EXPECT_TRUE(calendar.ends_with("</form></div>")) << calendar;

  // Without its own layout the form takes the program's stand-in.
  const std::string standIn = GenerateVisualFormPlugin(Marker(Form(kRequestForm, 6, "300"), ""), Project(), 0).html;
  EXPECT_TRUE(Contains(standIn, "Reservation")) << standIn;
}

TEST_F(VisualFormBuild, ANewsletterFormWritesItsSubscriptionHandler) {
  site.AddPage(30, 0, "news");
  VisualFormSettings v = Form(kNewsletterForm, 9, "300");
  v.required = "\"email\"";
  const std::string marker = Marker(v, LoadTextFile(std::string(VLM_PROGRAM_DATA_DIR) + "plugins/newsletter.html"));
  TRequest request(false, &site.Page(30), 0);
  const std::string page = request.ConvertForms(
      testing::PageAround(GenerateVisualFormPlugin(marker, Project(), 0).html), 0, "news.html", "English");
  // The handler takes its name from the form's number, 9 giving ne9, and not from the page, which
  // is called news. The query tells it that this post is a subscription.
  EXPECT_TRUE(Contains(page, "action=\"newsletter_ne9.php?action=subscribe\"")) << page;
  EXPECT_LT(site.Tidy("news.html", page).exitCode, 2) << page;
  EXPECT_TRUE(Contains(site.PhpLint("newsletter_ne9.php"), "No syntax errors"));
}

}  // namespace
}  // namespace vlm
