/*
 * Exports a form layout to HTML and stores the layout and its export side by side under the
 * widget's id. SaveFormLayout runs ExportFormLayout first and writes nothing unless that succeeds,
 * so a failed export leaves the earlier files as they were. The export works on one context, which
 * is set up for the page, filled while the document is exported and then read for its button
 * styles.
 */
#include "specialpages/core/forms_plugin/form_layout_store.h"

#include "content/core/export/export_context.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_replace.h"
#include "generation/core/pipeline/page_exporter.h"
#include "site/core/settings/web_ini.h"
#include "specialpages/core/forms_plugin/forms_settings.h"

namespace vlm {

std::string FormLayoutFile(const std::string& projectFolder, int widgetId) {
  return projectFolder + "forms/" + std::to_string(widgetId) + ".rvf";
}

FormLayoutResult ExportFormLayout(const TWebIni& settings, const std::string& storedLayout, const FormLayoutPage& page,
                                  const std::string& escapedSettings, int widgetId) {
  const std::string webFolder = settings.ProjectFolder() + "web/" + page.folder;
  ExportContext context;
  context.project = ExportProjectOf(settings);
  ExportPage values;
  values.folder = page.folder;
  values.id = page.pageId;
  values.type = page.pageType;
  values.charset = page.charset;
  // A page directly in web/ reaches the documents folder as "documents/"; a page in a subfolder,
  // such as "rnd/", has to go up one level first.
  values.documentsPrefix = page.folder.empty() ? "documents/" : "../documents/";
  values.exportFolder = webFolder;
  values.randomizerExport = page.folder == "rnd/";
  context.BeginPage(values);
  const PageExportResult exported = ExportStoredDocument(
      settings, storedLayout, 0, context,
      {.title = "xx", .imagesPrefix = "", .externalCss = "textstyles.css", .outputFolder = webFolder});
  if (!exported.ok) return {.message = exported.message};

  const std::string id = std::to_string(widgetId);
  // For widget 12 the placeholder becomes "newsletter_ne12", the same "ne" plus id that
  // FormElementId gives a newsletter form.
  std::string html = ReplaceAllCases(exported.html, "newsletter_%W_ID%", "newsletter_ne" + id);
  // PageRules has to be read after the export, because the button styles are collected while the
  // document is exported. Only buttonCss is used here; the container style is applied where the
  // form is placed in a page.
  const FormContainerCss css = BuildFormContainerCss(escapedSettings, context.PageRules());
  if (!css.buttonCss.empty())
    html = ReplaceFirst(html, "</head>", "<style type=\"text/css\">\r\n" + css.buttonCss + "\r\n</style>\r\n</head>");
  return {.ok = true, .html = std::move(html)};
}

FormLayoutResult SaveFormLayout(const TWebIni& settings, const std::string& storedLayout, const FormLayoutPage& page,
                                const std::string& escapedSettings, int widgetId) {
  FormLayoutResult result = ExportFormLayout(settings, storedLayout, page, escapedSettings, widgetId);
  if (!result.ok) return result;
  const std::string stored = FormLayoutFile(settings.ProjectFolder(), widgetId);
  try {
    SaveTextFile(stored, storedLayout);
    SaveTextFile(settings.ProjectFolder() + "forms/" + std::to_string(widgetId) + ".html", result.html);
  } catch (const std::exception& e) {
    // The exception text is passed on in the message, and the result carries no HTML even though
    // the export itself succeeded.
    return {.message = std::string("The form layout could not be saved: ") + e.what()};
  }
  return result;
}

}  // namespace vlm
