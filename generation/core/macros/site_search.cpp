/*
 * Builds the site search form and puts it in place of the search macro. ExpandSiteSearchMacro
 * reads the macro's arguments, takes the SEARCH_FORM block of the template and appends hidden
 * inputs, the search box and a button, with the caption coming from SearchLabel. A template that
 * brings its own form gets just the caption. Whenever a form or caption is filled in, the use of
 * the search is noted in the settings, to be applied after the page.
 */
#include "generation/core/macros/site_search.h"

#include <algorithm>

#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/settings/site_ini.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/web/webtext_url.h"
#include "foundation/core/web/webtext_html.h"
#include "generation/core/build/page_outcome.h"
#include "generation/core/outside_services.h"
#include "site/core/project/project_values.h"
#include "site/core/settings/output_values.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

std::string SearchLabel(const TWebIni& ini, const std::string& language, int charset) {
  // The settings' own label list for the language wins; the outside service is asked only when
  // that entry is empty.
  std::string labels = GetField(ini.LANG_SEARCH_LABELS, ini.GetLanguageIndex(language));
  if (labels.empty()) labels = outsideServices().BuildSearchLangArray(language, charset);
  // The caption is stored URL-encoded, so it is decoded after the cut: an encoded quote cannot end
  // the value early.
  return UrlDecode(ExtractBetweenCS(labels, "\"Search\"=>\"", "\"", "", true));
}

std::string SearchButton(const TWebIni& ini, const std::string& label) {
  const std::string& tagEnd = projectOutputValues().tagEnd;
  const std::string& buttonHtml = projectValues().buttonHtml;
  // Without a button design, or with SEARCH_CSS_BUTTON off, a plain submit input is used; a set
  // INPUT_CLASS takes precedence over SEARCH_VISUAL.
  if (buttonHtml.empty() || !ini.SEARCH_CSS_BUTTON) {
    if (!ini.INPUT_CLASS.empty())
      return "<input class=\"" + HtmlAttributeValue(ini.INPUT_CLASS) +
             "\" id=\"search_button\" type=\"submit\" value=\"" + HtmlAttributeValue(label) + "\"" + tagEnd;
    // The caption stays empty here because the label then shows as the placeholder of the search
    // box.
    if (ini.SEARCH_VISUAL) return "<input id=\"search_button\" type=\"submit\" value=\"\"" + tagEnd;
    return "<input id=\"search_button\" type=\"submit\" value=\"" + HtmlAttributeValue(label) + "\"" + tagEnd;
  }
  if (projectValues().artTemplate)
    return "<input class=\"" + projectOutputValues().templateClassPrefix + "button\" type=\"submit\" value=\"" +
           HtmlAttributeValue(label) + "\" id=\"search_button\">";
  std::string cls = buttonHtml.find("e_button") != std::string::npos ? "e_button" : "w_button";
  return " " + ReplaceFirst(buttonHtml, "%BUTTON%",
                            "<input class=\"" + cls + "\" type=\"submit\" value=\"" + HtmlAttributeValue(label) +
                                "\" id=\"search_button\">");
}

}  // namespace

// Pages expanded together each note it for after their turn.
void NoteSearchUsed(TWebIni& settings) {
  EditSettingsAfterPage(settings, [](TWebIni& edited) { edited.USESEARCH = true; });
}

std::string HiddenInput(const std::string& name, const std::string& value) {
  return "<input type=\"hidden\" name=\"" + name + "\" value=\"" + HtmlAttributeValue(value) + "\"" +
         projectOutputValues().tagEnd;
}

std::string ExpandSiteSearchMacro(const std::string& html, const std::string& language, const std::string& pageFolder,
                                  int pageId, bool wrap, int charset) {
  TWebIni* ini = WebIni();
  if (!ini) return html;
  const std::string arguments = ExtractBetweenCS(html, "%SITESEARCH(", ")%", "", true);
  // The macro is rebuilt from its arguments so that the whole text can be searched for and
  // replaced. Empty arguments give "%SITESEARCH()%", and the test below tells whether the page
  // really holds it.
  const std::string macro = "%SITESEARCH(" + arguments + ")%";
  const std::string label = SearchLabel(*ini, language, charset);
  if (html.find(macro) == std::string::npos) {
    // A template's own search form (an imported one) names only the button caption.
    if (html.find("%SEARCH:SEARCH%") == std::string::npos) return html;
    NoteSearchUsed(*ini);
    return ReplaceFirst(html, "%SEARCH:SEARCH%", label);
  }
  const std::string prefix = pageFolder.empty() ? "" : "../";
  // GetField splits at the field separator, so the commas are changed first. "10,true,150,false"
  // gives 10 results, all true, a width of 150 pixels and no image button.
  std::string args = ReplaceAll(arguments, ",", std::string(1, FieldSeparator()));
  const std::string results = GetField(args, 1), all = GetField(args, 2), width = GetField(args, 3);
  const bool imageButton = ParseBoolExpr(GetField(args, 4));
  // An argument that already holds "style=" is taken over as a complete attribute; anything else
  // is used as a number of pixels.
  const std::string style =
      width.find("style=") != std::string::npos ? width : "style=\"width:" + HtmlAttributeValue(width) + "px\"";

  std::string form = wrap ? "<!--search-->" : "";
  std::string block =
      GetSiteIniSection(ini->projectTemplateFolder, ProgramFolder(), "SEARCH_FORM", ini->ProjectFolder());
  ReplaceFirstIn(block, "%ACTION%", prefix + "documents/search.php");
  if (ini->SEARCH_GET) ReplaceFirstIn(block, "method=\"post\"", "method=\"get\"");
  // The search answers in the language of the page it was asked from.
  const int languageIndex = std::max(1, ini->GetLanguageIndex(language));
  form += block + HiddenInput("id", std::to_string(pageId)) + HiddenInput("lang", std::to_string(languageIndex - 1));
  // The box is named by the word of the page's language set its button shows.
  form += "<input type=\"search\" id=\"search_box\" name=\"q\" aria-label=\"" + HtmlAttributeValue(label) + "\" ";
  // With SEARCH_VISUAL the box may be sent empty.
  if (!ini->SEARCH_VISUAL) form += "required ";
  if (imageButton || ini->SEARCH_VISUAL) form += "value=\"\" placeholder=\"" + HtmlAttributeValue(label) + "\" ";
  form += style + projectOutputValues().tagEnd;
  if (imageButton)
    form +=
        "<span id=\"search_img\" "
        "onclick=\"$('#search_form').submit();\"></span>";
  // These inputs are left out for the values "10" and "true". Arguments starting "20,false" send
  // mr as 20 and sa as false.
  if (results != "10") form += HiddenInput("mr", results);
  if (all != "true") form += HiddenInput("sa", all);
  if (!imageButton) form += "<span class=\"srch_btn_wrap\">" + SearchButton(*ini, label) + "</span>";
  form += "</form>";

  std::string text = html;
  if (wrap) {
    form += "<!--/search-->";
    // The commented macro must go first, together with its comment marks. Replacing the bare macro
    // first would leave the form inside an HTML comment, where it does not show.
    ReplaceAllIn(text, "<!--" + macro + "-->", form);
    ReplaceAllIn(text, macro, form);
  } else {
    // A commented macro is removed when the template does not place the form; a bare macro stays
    // in the text.
    ReplaceAllIn(text, "<!--" + macro + "-->", ini->TEMPLSITESEARCH ? form : std::string());
  }
  ReplaceFirstIn(text, "%SEARCH:SEARCH%", label);
  NoteSearchUsed(*ini);
  return text;
}

}  // namespace vlm
