/*
 * Builds the page block of a visual form from its marker. The settings are used in two shapes:
 * decoded to look up the number, kind and theme, and still escaped to be handed on inside the
 * params element. The number selects the stored layout, which is stripped of its editing traces
 * before it is set into the block. Markup, head scripts and theme style are returned separately,
 * and the registered generator passes them on as the plugin's output.
 */
#include "specialpages/core/visual_forms/visual_form_generator.h"

#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/text/lists/name_value.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/webtext_url.h"
#include "generation/core/engine/page_split.h"
#include "plugins/core/hub/plugin_generators.h"
#include "site/core/pages/page_types.h"
#include "site/core/settings/web_ini.h"
#include "specialpages/core/editor/editor_config.h"
#include "specialpages/core/forms_plugin/forms_settings.h"
#include "specialpages/core/visual_forms/visual_form_layout.h"

namespace vlm {
namespace {

// A calendar's request form posts through the calendar's own script, so its
// template link button becomes a plain submit input.
std::string WithPlainSubmit(const std::string& html) {
  // Only a link inside the ffooter list item is taken, so links elsewhere in the layout stay;
  // without one the markup is returned unchanged.
  const std::string item = ExtractBetweenCS(html, "<li class=\"ffooter", "</li>", "", true);
  const std::string link = ExtractBetweenWithMarkersCS(item, "<a", "/a>", true);
  if (link.empty()) return html;
  const std::string caption = ExtractBetweenCS(link, ">", "<");
  const TWebIni* settings = WebIni();
  // Without loaded settings, or with a template of another kind, the button gets the class
  // e_button.
  const std::string buttonClass =
      settings && settings->WEBTEMPLATE_ART ? settings->ART_PREFIX + "button" : std::string("e_button");
  const std::string out = ReplaceFirst(html, link,
                                       "<div id=\"frm_error\"></div><input type=\"submit\" value=\"" + caption +
                                           "\" id=\"resSubmit\" class=\"" + buttonClass + "\">");
  return ReplaceFirst(out, "</FORM_BODY>", "</form>");
}

// The builder keeps its controls as the browser's editing writes them: a
// submit input and required="required". A page gets HTML's own forms: a
// button element with the caption as its content, and a bare boolean.
std::string WithPageControls(std::string layout) {
  for (const char* spelled : {" required=\"required\"", " required=\"\""})
    layout = ReplaceAll(layout, spelled, " required");
  // Other inputs are skipped. The search goes on one character past the current tag, so it also
  // moves on after a replacement, and a tag without a closing bracket ends it.
  for (size_t at = layout.find("<input "); at != std::string::npos; at = layout.find("<input ", at + 1)) {
    const size_t end = layout.find('>', at);
    if (end == std::string::npos) break;
    const std::string tag = layout.substr(at, end + 1 - at);
    if (!Contains(tag, " type=\"submit\"")) continue;
    // Cuts off the 6 characters of <input and the final bracket. From <input type="submit"
    // value="Send"> the attributes type and value remain, giving <button type="submit"
    // value="Send">Send</button>.
    std::string attributes = tag.substr(6, tag.size() - 7);
    if (attributes.ends_with("/")) attributes.pop_back();
    const std::string button = "<button" + attributes + ">" + ExtractBetweenCS(tag, " value=\"", "\"") + "</button>";
    layout.replace(at, tag.size(), button);
  }
  return layout;
}

}  // namespace

VisualFormOutput GenerateVisualFormPlugin(const std::string& marker, const std::string& projectFolder, int pageType) {
  // The escaped text is kept because it goes into the block as it stands; a missing or unreadable
  // number or mode below counts as 0.
  const std::string escaped = ExtractBetween(marker, "&settings=", "&");
  const std::string settings = UrlDecode(escaped);
  const int number = ParseInt(GetTextValue(settings, "ID", "0"), 0);
  const int kind = ParseInt(GetTextValue(settings, "mode", "0"), 0);
  const std::string formClass = FormClassOf(kind);
  const std::string formId = FormElementId(settings, kind, number);

  VisualFormOutput out;
  // The builder's drag class is dropped where it comes first: class="dragable row" becomes
  // class="row".
  std::string layout = ReplaceAll(LoadVisualFormLayout(projectFolder, number), "class=\"dragable ", "class=\"");
  // A layout saved as a whole page is cut down to its body, since it is set inside another page.
  if (FindAsciiNoCase(layout, "<body") != std::string::npos) layout = SplitPageHtml(layout, false, out.scripts).body;
  layout = WithPageControls(layout);
  if (const std::string theme = GetFormTheme(ProgramFolder(), GetTextValue(settings, "THEME")); !theme.empty())
    out.css = "<style type=\"text/css\">" + theme + "</style>";

  // The element id is appended to the escaped settings as intid, and the closing ampersand ends
  // that last value.
  out.html = "<div class=\"" + std::string(formClass) + "\" id=\"div_" + formId + "\" style=\"" +
             BuildFormContainerCss(escaped, {}).containerStyle + "\"><FORM_BODY><params>" + escaped +
             "&intid=" + formId + "&</params>" + layout + "</FORM_BODY></div>";
  // Must follow the assembly above, because it also replaces the closing FORM_BODY tag.
  if (pageType == page_type::kCalendar && kind == kRequestForm) out.html = WithPlainSubmit(out.html);
  out.html += LoggedInBox(settings, kind, formId);
  return out;
}

void AddVisualFormsGenerator(PluginGenerators& generators) {
  // Folder and page type come from the page being built, so the same marker can give a different
  // submit button on a calendar page.
  generators.Add("visualforms", [](const std::string& marker, const PluginCall& call) {
    VisualFormOutput out = GenerateVisualFormPlugin(marker, call.page.projectFolder, call.page.pageType);
    return PluginOutput{.html = std::move(out.html), .css = std::move(out.css), .script = std::move(out.scripts)};
  });
}

}  // namespace vlm
