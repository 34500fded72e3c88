// The forms widget: its settings text and marker, and the block a build
// makes of it, which the form converter turns into a working form.
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "plugins/core/hub/plugin_generators.h"
#include "specialpages/core/forms/form_request.h"
#include "specialpages/core/forms_plugin/form_button_pictures.h"
#include "specialpages/core/forms_plugin/forms_generator.h"
#include "specialpages/core/forms_plugin/forms_settings.h"
#include "specialpages/tests/form_site.h"

namespace vlm {
namespace {

// Passed wherever a charset is asked for; with it, texts such as Grüße stay as their UTF-8 bytes.
constexpr int kUtf8Page = -1;

// A request form with both an id and a form id, which the tests use to see which of the two names
// a thing. The message has a line break and the title non-ASCII letters, so both must survive the
// settings text. The height is left unset on purpose of showing an empty key.
FormsSettings RequestWidget() {
  FormsSettings s;
  s.kind = kRequestForm;
  s.width = "400px";
  s.emailSubject = "New request";
  s.mainMessage = "Hello\nthere: %FORM_DATA%";
  s.email = "me@example.com";
  s.autoreply = true;
  s.submitBody = "Thank you & goodbye";
  s.id = 7;
  s.formId = "contact_7";
  s.formName = "req_7";
  s.title = "Grüße";
  return s;
}

// Key order is part of the format checked here, which is why the beginning and the end are
// compared as whole runs of lines.
TEST(FormsPluginSettings, TheSettingsTextKeepsTheKeysInOrderEscapedAndReadsBack) {
  const FormsSettings widget = RequestWidget();
  const std::string text = FormsSettingsText(widget, false, kUtf8Page);
  // The width loses its unit: 400px is stored as fm_w=400. An unset height still writes its key.
  EXPECT_TRUE(text.starts_with("fm_w=400\r\nfm_h=\r\nfm_float=none\r\nmode=-1\r\nE-MAILSUBJECT=New%20request\r\n"))
      << text;
  // The line break becomes ## first and is then percent-coded with the rest, giving %23%23.
  EXPECT_TRUE(Contains(text, "MAIN_MESSAGE=Hello%23%23there%3A%20%25FORM_DATA%25\r\n")) << "line breaks as ##";
  EXPECT_TRUE(Contains(text, "E-MAIL=me%40example%2Ecom\r\n"));
  // The validation text stands with its plain percent signs, unlike the coded values around it.
  EXPECT_TRUE(Contains(text, "AUTOREPLY=TRUE\r\nFORBID_URLS=FALSE\r\nVALIDATION_BODY=%ERRORS%\r\nSUBMIT_BODY="));
  EXPECT_TRUE(text.ends_with("id=7\r\nLINKED=\r\nFORMID=contact_7\r\nFORMNAME=req_7\r\ntitle=Grüße\r\n")) << text;

  // Reading must undo both steps, the percent codes and the ## breaks, to give back the same
  // message.
  const FormsSettings read = ReadFormsSettings(text, kUtf8Page);
  EXPECT_EQ(read.mainMessage, widget.mainMessage);
  EXPECT_EQ(read.submitBody, widget.submitBody);
  EXPECT_EQ(read.email, widget.email);
  EXPECT_TRUE(read.autoreply);
  EXPECT_EQ(read.id, 7);
  EXPECT_EQ(read.formId, "contact_7");
  EXPECT_EQ(read.title, "Grüße");

  // A preset carries no identity, and the marker carries the text whole.
  EXPECT_FALSE(Contains(FormsSettingsText(widget, true, kUtf8Page), "FORMID="));
  // Inside the marker the whole settings text is one parameter. It is coded once more, = as %3D
  // and CR LF as %0D%0A, so its own separators cannot be taken for those of the marker.
  EXPECT_EQ(FormsSettingsOfMarker(FormsMarker(text)), text);
  EXPECT_TRUE(FormsMarker(text).starts_with("%FORMS&type=PLUGIN&ImageName=forms.gif&settings=fm_w%3D400%0D%0A"));
}

TEST(FormsPluginSettings, IdentifiersMustStartWithALetterAndStayPlain) {
  const struct {
    const char* id;
    bool accepted;
  } cases[] = {{"frm_1", true}, {"a1-b_2", true},        {"1abc", false},   {"", false},
               {"a b", false},  {"a\"><script>", false}, {"ab/../x", false}};
  // An empty answer means the id is accepted; otherwise the text is the message for the user.
  for (const auto& c : cases) EXPECT_EQ(FormIdProblem(c.id).empty(), c.accepted) << c.id;
  EXPECT_EQ(FormIdProblem("9lives"), "Id (9lives) must begin with a letter A-Z or a-z!");
  // The longest accepted id has 64 characters.
  EXPECT_FALSE(FormIdProblem(std::string(64, 'a')).size());
  EXPECT_TRUE(FormIdProblem(std::string(65, 'a')).size());
}

TEST(FormsPluginSettings, TheContainerTakesHeightWidthAndFloat) {
  // The settings reach the CSS builder percent-coded, as they stand in the params chunk of a form
  // block.
  const auto style = [](const std::string& settings) {
    return BuildFormContainerCss(EscapeNonWordChars(settings, "%"), {}).containerStyle;
  };
  // An empty height and a float of none add no declaration at all, so only the width and the fixed
  // margin remain.
  EXPECT_EQ(style("fm_w=400\r\nfm_h=\r\nfm_float=none\r\n"), "width:400px;margin:2px;");
  EXPECT_EQ(style("fm_w=300\r\nfm_h=120\r\nfm_float=left\r\n"), "height:120px;width:300px;float:left;margin:2px;");
  // Without a width key the container falls back to 250px.
  EXPECT_EQ(style("mode=-1\r\n"), "width:250px;margin:2px;");
}

// Each test gets its own fixture and so its own site, which keeps stored layouts and written
// handlers from leaking between tests.
class FormsPluginBuild : public ::testing::Test {
 protected:
  // Stores the layout under the widget's id, where the generator looks for it, and returns the
  // marker of the widget. An empty body writes no file, which stands for a widget without a
  // layout. The style block in the head is there to be picked out as the widget's CSS.
  std::string Marker(FormsSettings widget, const std::string& layoutBody) {
    if (!layoutBody.empty())
      SaveTextFile(site.sandbox.Project() + "forms/" + std::to_string(widget.id) + ".html",
                   "<html><head><title>xx</title><style type=\"text/css\">.bpr_0{color:red}</style></head><body>" +
                       layoutBody + "</body></html>");
    return FormsMarker(FormsSettingsText(widget, false, kUtf8Page));
  }
  testing::FormSite site;
};

TEST_F(FormsPluginBuild, ARequestWidgetBecomesAFormPostingToItsOwnHandler) {
  site.AddPage(24, 0, "contact");
  // The marker is an argument, so the layout file is on disk before the generator runs.
  const FormsWidgetOutput out = GenerateFormsPlugin(Marker(RequestWidget(),
                                                           "<p><a href=\"%name&type=edit&required=TRUE&%\">n</a></p>"
                                                           "<p><a href=\"%send&type=submit&caption=Send&%\">s</a></p>"),
                                                    site.sandbox.Project());
  EXPECT_TRUE(
      out.html.starts_with("<div class=\"request_form\" id=\"div_contact_7\" style=\"width:400px;margin:2px;\">"
                           "<FORM_BODY><params>"))
      << out.html;
  // The layout's style leaves separately from its markup, so that it can go into the page head.
  EXPECT_EQ(out.css, "<style type=\"text/css\">.bpr_0{color:red}</style>");

  TRequest request(false, &site.Page(24), 0);
  // Second half of the path: the block from the generator is put into a page and becomes a real
  // form. The same call writes the PHP handler that the form posts to, named from page id 24 and
  // form id contact_7.
  const std::string page = request.ConvertForms(testing::PageAround(out.html), 0, "contact.html", "English");
  EXPECT_TRUE(Contains(page, "action=\"vlmmail_24_contact_7.php\"")) << page;
  EXPECT_TRUE(Contains(page, "</form></div>")) << "the form closes inside its container";
  // Tidy may give warnings, exit code 1, but no errors, exit code 2.
  EXPECT_LT(site.Tidy("contact.html", page).exitCode, 2) << page;
  const std::string handler = site.Read("vlmmail_24_contact_7.php");
  EXPECT_TRUE(Contains(handler, "'to' => 'me@example.com'")) << handler;
  EXPECT_TRUE(Contains(site.PhpLint("vlmmail_24_contact_7.php"), "No syntax errors"));
}

TEST_F(FormsPluginBuild, KindsNameTheirContainerAndIdAsTheirScriptsExpect) {
  FormsSettings news;
  news.kind = kNewsletterForm;
  news.id = 3;
  // Set only to show that it is ignored: a newsletter is named ne plus its id, here ne3, in both
  // the container and the intid parameter.
  news.formId = "whatever";
  const std::string newsletter = GenerateFormsPlugin(Marker(news, "<p>x</p>"), site.sandbox.Project()).html;
  EXPECT_TRUE(newsletter.starts_with("<div class=\"news_form\" id=\"div_ne3\"")) << "the id box is not used";
  EXPECT_TRUE(Contains(newsletter, "&intid=ne3&</params><p>x</p></FORM_BODY></div>")) << newsletter;

  FormsSettings login;
  login.kind = kLoginForm;
  login.id = 4;
  // The second block depends on htmlWhenLogged; while that is empty, nothing is added after the
  // form.
  EXPECT_FALSE(Contains(GenerateFormsPlugin(Marker(login, ""), site.sandbox.Project()).html, "_logged"));
  login.htmlWhenLogged = "Welcome\nback";
  const std::string logged = GenerateFormsPlugin(Marker(login, ""), site.sandbox.Project()).html;
  // The hidden block names its form's container in rel. With no form id set, that name falls back
  // to frm_ plus the id, so the two must be built alike. The line break comes out as CR LF.
  EXPECT_TRUE(
      logged.ends_with("</FORM_BODY></div><div class=\"login_form_logged\" rel=\"div_frm_4\" "
                       "style=\"display:none\">Welcome\r\nback</div>"))
      << logged;

  // A stored id that is no plain name never reaches the page.
  FormsSettings hostile = RequestWidget();
  // The quote would close the id attribute and add an event handler. Such an id is dropped as a
  // whole in favour of frm_7, not cleaned up.
  hostile.formId = "x\" onmouseover=\"alert(1)";
  const std::string safe = GenerateFormsPlugin(Marker(hostile, ""), site.sandbox.Project()).html;
  EXPECT_TRUE(safe.starts_with("<div class=\"request_form\" id=\"div_frm_7\"")) << safe;
}

TEST_F(FormsPluginBuild, MissingPictureButtonsOfTheLayoutAreDrawnIntoThePagesFolder) {
  const std::string project = site.sandbox.Project();
  // Each picture name holds file, caption and kind, split by bars. Only the first is to be drawn:
  // the second already exists, the third has a path in its name, and the fourth is not of the kind
  // BUTTONIMAGE.
  SaveTextFile(project + "forms/5.rvf",
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vdoc version=\"1\">\n"
               "<picture name=\"btn_5.png|Book%20now|BUTTONIMAGE\"/>\n"
               "<picture name=\"btn_6.gif|Kept|BUTTONIMAGE\"/>\n"
               "<picture name=\"../../escape.png|Out|BUTTONIMAGE\"/>\n"
               "<picture name=\"photo.png|Photo|\"/>\n</vdoc>\n");
  SaveTextFile(project + "web/en/btn_6.gif", "drawn before");
  std::vector<ButtonImageRequest> asked;
  FormButtonPlace place{
      .projectFolder = project, .pageFolder = "en/", .templateFolder = project + "template/", .charset = kUtf8Page};
  // Records each request and reports the wanted extension as made, but writes no file. The picture
  // is therefore still missing when the generator runs further down.
  place.makeButton = [&](const ButtonImageRequest& request) {
    asked.push_back(request);
    return request.ext;
  };
  EXPECT_EQ(MakeFormButtonPictures(5, place), std::vector<std::string>{"btn_5.png"});
  ASSERT_EQ(asked.size(), 1u) << "only the missing button with a plain name";
  EXPECT_EQ(asked[0].text, "Book now");
  // The output path has no extension; that travels separately in ext.
  EXPECT_EQ(asked[0].outputBase, project + "web/en/btn_5");
  EXPECT_EQ(asked[0].ext, ".png");
  EXPECT_EQ(asked[0].blockName, "BUTTONIMAGE");

  place.buttonHtml = "<a class=\"w_button\" href=\"\">%BUTTON%</a>";
  EXPECT_TRUE(MakeFormButtonPictures(5, place).empty()) << "a template with button markup draws no pictures";
  // Cleared so that the next empty result can only come from the missing layout of widget 9.
  place.buttonHtml.clear();
  EXPECT_TRUE(MakeFormButtonPictures(9, place).empty()) << "a widget without a stored layout";

  // A build's generator draws them with the template's button look.
  PluginGenerators generators;
  AddFormsGenerator(generators);
  FormsSettings widget = RequestWidget();
  // The id selects the layout 5.rvf stored above.
  widget.id = 5;
  const PluginPage page{
      .templateFolder = project + "template/", .charset = kUtf8Page, .pageFolder = "en/", .projectFolder = project};
  (*generators.Find("forms"))(Marker(widget, "<p>x</p>"), PluginCall{.page = page});
  // The stub wrote nothing, so this file must come from the generator itself.
  EXPECT_TRUE(std::filesystem::exists(project + "web/en/btn_5.png"));
  // The old picture keeps its content; the final line break is added by the text file helpers, not
  // by a redraw.
  EXPECT_EQ(LoadTextFile(project + "web/en/btn_6.gif"), "drawn before\r\n");
}

}  // namespace
}  // namespace vlm
