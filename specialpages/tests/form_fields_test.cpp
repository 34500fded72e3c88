/*
 * Feeds marker links to TRequest::ConvertFields and checks both results of a call: the returned
 * HTML, and the lists the request gathers on the way, such as RequiredFields and FieldLabels. A
 * FormSite comes first in each test, because it installs the settings and page table that count as
 * current while it lives. The request is then built on page 24, and FormId, where hint ids matter,
 * is set before the conversion. The lists grow across the links of one call, so the table of
 * single fields builds a new request for each row.
 */
#include <gtest/gtest.h>

#include "specialpages/core/forms/form_request.h"
#include "specialpages/tests/form_site.h"

namespace vlm {
namespace {

using testing::FormSite;

// The target goes into the href as it stands, so a marker must bring its own percent codes: a
// quote in a value is written %22, or it would end the attribute early.
std::string Link(const std::string& target, const std::string& caption = "x") {
  return "<a href=\"" + target + "\">" + caption + "</a>";
}

// One row of the table below. The expected text is looked for as a fragment, while the required
// list must match exactly.
struct FieldCase {
  const char* name;
  std::string link;
  bool xhtml;
  std::string expected;       // the converted block holds this
  // The empty default makes a row that names no list assert that the field stayed out of it.
  // Entries keep their quotes and a trailing comma, as in 'name',.
  std::string required = "";  // RequiredFields afterwards
};

// Each link converted on its own, for the control it becomes and the lists it fills.
TEST(FormFields, EachKindBecomesItsControl) {
  // Several rows differ in one detail that decides the result. required=true gives the attribute
  // but no entry in RequiredFields, while required=TRUE also adds 'name',. In the prompt list,
  // Choose| comes first and gets an empty value, One| falls back to its caption as value, and
  // Two|2 gets 2 and is selected because defaultval matches its caption. A COUNTRY field turns
  // into the country list by its name alone, but a defaultval parameter, even an empty one, keeps
  // it a plain list.
  const FieldCase cases[] = {
      {"edit required as a Boolean only", Link("%mail&type=edit&required=true&isemail=TRUE&width=200&%"), false,
       "<input class=\"input1\" style=\"width:200px;\" type=\"email\" name=\"mail\" aria-label=\"mail\" required><span "
       "class=\"rvts12 "
       "frmhint\" id=\"f1_mail\"></span>"},
      {"edit required exactly", Link("%name&type=edit&required=TRUE&default=A%22B&maxlength=20&%"), true,
       "<input class=\"input1\" type=\"text\" name=\"name\" value=\"A&quot;B\" maxlength=\"20\" aria-label=\"name\" "
       "required=\"required\" />",
       "'name',"},
      {"password by its name", Link("%pv_password&type=edit&friendlyname=Password&%"), false,
       "<input class=\"input1\" type=\"password\" autocomplete=\"current-password\" name=\"pv_password\" "
       "aria-label=\"Password\">"},
      {"a login's user name", Link("%pv_username&type=edit&friendlyname=Username&%"), false,
       "<input class=\"input1\" type=\"text\" autocomplete=\"username\" name=\"pv_username\" aria-label=\"Username\">"},
      {"password of a request form is a new one", Link("%secret&type=password&title=Pick%20one&%"), false,
       "<input class=\"input1\" type=\"password\" autocomplete=\"new-password\" name=\"secret\" title=\"Pick one\">"},
      {"check without value sends its name", Link("%agree&type=check&checked=yes&%"), false,
       "<input type=\"checkbox\" name=\"agree\" value=\"agree\" CHECKED>\r\n"},
      {"plain list", Link("%size&type=list&default=S%3BM%3BL%3B&%"), false,
       "<select size=\"1\" class=\"input1\" name=\"size\" aria-label=\"size\"><option value=\"S\">S\r\n<option "
       "value=\"M\">M\r\n"
       "<option value=\"L\">L\r\n\r\n</select>"},
      {"list with values and a prompt",
       Link("%pick&type=list&default=Choose%7C%3BOne%7C%3BTwo%7C2%3B&defaultval=Two&%"), true,
       "<option value=\"\">Choose</option>\r\n<option value=\"One\">One</option>\r\n"
       "<option value=\"2\" selected=\"selected\">Two</option>"},
      {"country list by its name", Link("%COUNTRY&type=list&%"), false,
       "<select class=\"input1\" name=\"COUNTRY\" id=\"COUNTRY\">"},
      {"country list with a default value stays plain", Link("%COUNTRY&type=list&defaultval=&default=A%3B&%"), false,
       "<select size=\"1\" class=\"input1\" name=\"COUNTRY\" aria-label=\"COUNTRY\"><option value=\"A\">A"},
      {"country default moves the selection", Link("%country&type=list&subtype=country&default=Germany&%"), false,
       "<option value=\"DE\" selected>Germany"},
      {"state default in XHTML keeps a plain attribute", Link("%st&type=list&subtype=state&default=Texas&%"), true,
       "<option value=\"TX\" selected>Texas</option>"},
      {"memo without sizes has no style", Link("%msg&type=memo&required=TRUE&%"), false,
       "<textarea class=\"input1\" rows=\"5\" cols=\"34\" name=\"msg\" aria-label=\"msg\"></textarea><span "
       "class=\"rvts12 frmhint\" "
       "id=\"f1_msg\"></span>",
       "'msg',"},
      {"date picker starting today", Link("%when&type=dpicker&defaultval=TODAY&%"), false,
       "<input class=\"input1 dp_when\" type=\"text\" name=\"when\"  value=\"\" aria-label=\"when\">"},
      {"multiple file field", Link("%files&type=file&multiple=true&required=TRUE&%"), false,
       "<input class=\"input1\"  type=\"file\"  id=\"multi\" name=\"files\" aria-label=\"files\">\r\n\r\n", "'files',"},
      {"hidden field", Link("%h&type=HIDDEN&Name=ref&Value=a%20b&%"), false,
       "<input type=\"hidden\" id=\"ref\" name=\"ref\" value=\"a b\">"},
      {"submit button from the template", Link("%send&type=SUBMIT&caption=Go%21&%"), false,
       "<button type=\"submit\" name=\"send\" value=\"Go!\" >Go!</button>"},
  };
  for (const FieldCase& c : cases) {
    // The output flavour is a site setting, not an argument of the conversion, so it must be in
    // place before the request is used.
    FormSite site(c.xhtml ? "HTML_OUTPUT=XHTML\r\n" : "");
    TRequest request(false, &site.AddPage(24, 0, "contact"), 0);
    // The id becomes the prefix of the hint spans, as in f1_mail.
    request.FormId = "f1";
    const std::string out = request.ConvertFields("<p>" + c.link + "</p>", -1);
    EXPECT_NE(out.find(c.expected), std::string::npos) << c.name << "\n" << out;
    // A marker that was only partly replaced would still show its type parameter.
    EXPECT_EQ(out.find("&type="), std::string::npos) << c.name << "\n" << out;
    EXPECT_EQ(request.RequiredFields, c.required) << c.name;
  }
}

TEST(FormFields, ListsCollectLabelsTypesAndMailFields) {
  FormSite site;
  TRequest request(false, &site.AddPage(24, 0, "contact"), 0);
  request.FormId = "f1";
  // The two labels carry characters that are special where the lists end up, inside double-quoted
  // PHP strings. The quotes around mail become &#34; and the dollar sign becomes \$, so neither
  // can end the string or start a variable.
  request.ConvertFields(Link("%mail&type=edit&isemail=true&friendlyname=Your%20%22mail%22&%") +
                            Link("%note&type=memo&friendlyname=Cost%20%24x&%") + Link("%send&type=submit&%"),
                        -1);
  EXPECT_EQ(request.FieldLabels, "\"mail\"=>\"Your &#34;mail&#34;\",\"note\"=>\"Cost \\$x\",");
  // An edit field is stored as varchar(255) and a memo as text. The submit button leaves no trace
  // in the lists.
  EXPECT_EQ(request.FieldTypes, "\"mail\"=>\"varchar(255)\",\"note\"=>\"text\",");
  EXPECT_EQ(request.EmailFields, "'mail',");
  // The first address field is kept as a bare name, without the quotes and comma of the list.
  EXPECT_EQ(request.FirstEmailField, "mail");
  EXPECT_FALSE(request.HasUpload);
}

TEST(FormFields, CssButtonStaysALinkOthersAreReplaced) {
  FormSite site;
  TRequest request(false, &site.AddPage(24, 0, "contact"), 0);
  // A css button keeps its anchor and its look; only the target is neutralised, and the click is
  // handled by script.
  const std::string css =
      request.ConvertFields("<a href=\"%go&type=button&btn_type=css&btext=Go&%\" class=\"b\">Go</a>", -1);
  EXPECT_NE(css.find("<a href=\"javascript:void(0)\" onclick="), std::string::npos) << css;
  const std::string image =
      request.ConvertFields("<a href=\"%go&type=button&%\"><img SRC=\"images/btn_send.gif\"></a>", -1);
  // The picture's address is found although SRC is in capitals, and the whole anchor gives way to
  // an image input named after the marker.
  EXPECT_NE(
      image.find("<input class=\"submit_btn\" type=\"image\" src=\"images/btn_send.gif\" alt=\"send\" name=\"go\""),
      std::string::npos)
      << image;
  // A marker outside any link cannot loop forever.
  EXPECT_EQ(request.ConvertFields("text &type=edit more", -1), "text  more");
}

}  // namespace
}  // namespace vlm
