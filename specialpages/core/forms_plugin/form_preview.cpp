/*
 * Builds a complete page that shows a form outside a site build, and writes it to disk. The
 * exported layout gets the container and form block around its body, then goes through field
 * conversion and macro expansion, and at the end receives its script links and final paths. Each
 * step is a text replacement on the result of the one before, so their order matters. Failures
 * travel as an empty string plus a message, which WriteFormPreview hands on from
 * BuildFormPreviewPage.
 */
#include "specialpages/core/forms_plugin/form_preview.h"

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_replace.h"
#include "generation/core/headfix/head_insert.h"
#include "generation/core/macros/page_macros.h"
#include "generation/core/passes/page_objects.h"
#include "site/core/settings/web_ini.h"
#include "specialpages/core/forms_plugin/forms_settings.h"

namespace vlm {

std::string BuildFormPreviewPage(const TWebIni& settings, const std::string& storedLayout, const FormLayoutPage& page,
                                 const std::string& escapedSettings, int widgetId, const std::string& language,
                                 std::string& message) {
  const FormLayoutResult layout = ExportFormLayout(settings, storedLayout, page, escapedSettings, widgetId);
  if (!layout.ok) {
    message = layout.message;
    return {};
  }
  // Needs a plain "<body>" tag in the export. Three divisions and the FORM_BODY block are opened
  // here, and the replacement of "</body>" below closes them in reverse order; change both
  // together.
  std::string html = ReplaceFirst(layout.html, "<body>",
                                  "<body><div id=\"xm1\" style=\"top:0px;left:0px;margin:0px;width:auto;height:auto;\">"
                                  "<div id=\"xm2\"><div id=\"div_" +
                                      std::to_string(widgetId) + "\" style=\"%INLINE_CSS%\"><FORM_BODY><params>" +
                                      escapedSettings + "</params>");
  html = ReplaceFirst(html, "</body>", "</FORM_BODY></div></div></div></body>");
  // ExportFormLayout links the style sheet as "textstyles.css"; the preview uses its own sheet
  // from the documents folder instead.
  html = ReplaceFirst(html, "href=\"textstyles.css\"", "href=\"../documents/textstyles_nf.css\" ");
  // Fills the placeholder put in with the container above. The button list is empty because the
  // export has already written the button rules into the head.
  html = ReplaceFirst(html, "%INLINE_CSS%", BuildFormContainerCss(escapedSettings, {}).containerStyle);

  // The fields as a build converts them; a preview belongs to no page, so
  // it writes no handler script and registers no form.
  const std::string webFolderPath = settings.ProjectFolder() + "web/" + page.folder;
  html = ConvertPageObjects(html, {.pageType = page.pageType,
                                   .charset = page.charset,
                                   .language = language,
                                   .webFolderPath = webFolderPath,
                                   .pageFolder = page.folder,
                                   .convertForms = true})
             .html;
  html = ExpandPageMacros(html, {.fragmentMode = 1,
                                 .language = language,
                                 .pageType = page.pageType,
                                 .pageFolder = page.folder,
                                 .scriptFolder = page.folder});
  // Puts the marker right behind the first style sheet link, so that the insertion below, which is
  // told to use the marker, finds its place.
  html = ReplaceFirst(html, "rel=\"stylesheet\">", "rel=\"stylesheet\">\r\n<!--scripts-->");
  html = InsertIntoPageHead(html,
                            "<script type=\"text/javascript\" src=\"../jquery.js\"></script>\r\n"
                            "<script type=\"text/javascript\" src=\"../jquery_utils.js\"></script>",
                            {.atScriptsMarker = true});
  // Must come last, because the script and style sheet paths added above start with "../". For a
  // page directly in web/, "../jquery.js" becomes "jquery.js". The replacement covers the whole
  // text, not just those links.
  if (page.folder.empty()) html = ReplaceAll(html, "../", "");
  return html;
}

std::string WriteFormPreview(const TWebIni& settings, const std::string& storedLayout, const FormLayoutPage& page,
                             const std::string& escapedSettings, int widgetId, const std::string& language,
                             std::string& message) {
  const std::string html =
      BuildFormPreviewPage(settings, storedLayout, page, escapedSettings, widgetId, language, message);
  // Empty text is the sign of a failed export, and message is already set by then.
  if (html.empty()) return {};
  // The name is fixed, so a new preview in the same folder replaces the previous one.
  const std::string file = settings.ProjectFolder() + "web/" + page.folder + "nf2.html";
  try {
    SaveTextFile(file, html);
  } catch (const std::exception& e) {
    message = std::string("The preview could not be written: ") + e.what();
    return {};
  }
  return file;
}

}  // namespace vlm
