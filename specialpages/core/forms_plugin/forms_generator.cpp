/*
 * Turns the marker of a forms widget into the HTML and CSS that a build puts in the page. The
 * settings in the marker supply the widget id and form kind, the id leads to the stored HTML
 * export, and that export is cut into a style block and a body. AddFormsGenerator registers this
 * for the plugin hub and then has missing button pictures drawn. The settings are used in two
 * forms: decoded for looking up keys, escaped for the params block and the container style.
 */
#include "specialpages/core/forms_plugin/forms_generator.h"

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/lists/name_value.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/webtext_url.h"
#include "generation/core/engine/page_split.h"
#include "plugins/core/hub/plugin_generators.h"
#include "site/core/settings/web_ini.h"
#include "specialpages/core/forms_plugin/form_button_pictures.h"
#include "specialpages/core/forms_plugin/forms_settings.h"

namespace vlm {

FormsWidgetOutput GenerateFormsPlugin(const std::string& marker, const std::string& projectFolder) {
  // The value can be cut at the next "&" because FormsMarker escapes the settings, so an ampersand
  // inside them is not a bare one.
  const std::string escaped = ExtractBetween(marker, "&settings=", "&");
  const std::string settings = UrlDecode(escaped);
  const int widgetId = ParseInt(GetTextValue(settings, "ID", "0"), 0);
  const int kind = ParseInt(GetTextValue(settings, "mode", "0"), 0);
  const std::string formClass = FormClassOf(kind);
  const std::string formId = FormElementId(settings, kind, widgetId);

  FormsWidgetOutput out;
  out.widgetId = widgetId;
  const std::string layout = LoadTextFile(projectFolder + "forms/" + std::to_string(widgetId) + ".html");
  std::string body;
  // Without a stored export the body and CSS stay empty, but the container with its params is
  // still produced.
  if (!layout.empty()) {
    const size_t bodyAt = FindAsciiNoCase(layout, "<body");
    // If there is no body tag, the whole text is searched as the head.
    const std::string head = layout.substr(0, bodyAt == std::string::npos ? layout.size() : bodyAt);
    // Takes the first style block, and only if it is closed within the head. The 8 is the length
    // of "</style>", so the closing tag is included: a block from 100 whose closing tag starts at
    // 150 is 58 characters long.
    if (const size_t style = FindAsciiNoCase(head, "<style"); style != std::string::npos)
      if (const size_t end = FindAsciiNoCase(head, "</style>", style); end != std::string::npos)
        out.css = head.substr(style, end + 8 - style);
    std::string headScripts;
    body = SplitPageHtml(layout, false, headScripts).body;
  }
  const FormContainerCss container = BuildFormContainerCss(escaped, {});
  // The element id is added to the params as "intid", matching the id of the container around
  // them.
  out.html = "<div class=\"" + formClass + "\" id=\"div_" + formId + "\" style=\"" + container.containerStyle + "\">" +
             "<FORM_BODY><params>" + escaped + "&intid=" + formId + "&</params>" + body + "</FORM_BODY></div>";
  // The box follows the container as a sibling, not inside it.
  out.html += LoggedInBox(settings, kind, formId);
  return out;
}

void AddFormsGenerator(PluginGenerators& generators) {
  generators.Add("forms", [](const std::string& marker, const PluginCall& call) {
    FormsWidgetOutput out = GenerateFormsPlugin(marker, call.page.projectFolder);
    // Pictures need the site's settings for the user template folder and button markup. Without
    // them the drawing is skipped and the HTML is returned all the same.
    if (const TWebIni* settings = WebIni())
      MakeFormButtonPictures(out.widgetId, {.projectFolder = call.page.projectFolder,
                                            .pageFolder = call.page.entryFragment ? "rnd/" : call.page.pageFolder,
                                            .templateFolder = call.page.templateFolder,
                                            .userTemplateFolder = settings->userTemplateFolder,
                                            .charset = call.page.charset,
                                            .buttonHtml = settings->BTN_HTML});
    return PluginOutput{.html = std::move(out.html), .css = std::move(out.css)};
  });
}

}  // namespace vlm
