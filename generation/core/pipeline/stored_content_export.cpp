/*
 * Exports a stored page document as the HTML of the page that shows it and, on request, saves it
 * to a file. ExportContentDocument fills one ExportContext with the page's folder, charset and
 * prefixes before the export, and reads the page rules back from that same context afterwards.
 * ExportContentToFile runs it first and writes only when it succeeded.
 */
#include "generation/core/pipeline/stored_content_export.h"

#include "content/core/export/export_context.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/writing/text_file.h"
#include "generation/core/pipeline/page_exporter.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

ContentExport ExportContentDocument(const TWebIni& settings, const std::string& storedDocument,
                                    const ContentPage& page) {
  ExportContext context;
  context.project = ExportProjectOf(settings);
  ExportPage values;
  values.folder = page.folder;
  values.charset = page.charset;
  // The prefix climbs one level only, so a folder such as "shop/" works and the site root, with an
  // empty folder, gets "documents/".
  values.documentsPrefix = page.folder.empty() ? "documents/" : "../documents/";
  values.exportFolder = settings.ProjectFolder() + "web/" + page.folder;
  values.picturePrefix = "hd-";
  context.BeginPage(values);
  PageExportRequest request;
  request.title = "xx";
  request.imagesPrefix = values.picturePrefix;
  request.externalCss = values.documentsPrefix + "textstyles.css";
  request.outputFolder = values.exportFolder;
  EnsureFolder(values.exportFolder);
  const PageExportResult exported = ExportStoredDocument(settings, storedDocument, 0, context, request);
  if (!exported.ok)
    return {.message = exported.message.empty() ? "The content could not be exported." : exported.message};
  return {.ok = true, .html = exported.html, .pageRules = context.PageRules()};
}

ContentExport ExportContentToFile(const TWebIni& settings, const std::string& storedDocument, const ContentPage& page,
                                  const std::string& file, const std::string& trailer) {
  ContentExport exported = ExportContentDocument(settings, storedDocument, page);
  if (!exported.ok) return exported;
  try {
    SaveTextFile(file, exported.html + trailer);
  } catch (const std::exception& error) {
    // A failed write returns a fresh result, so the exported HTML and its page rules are dropped
    // too.
    return {.message = "Cannot write " + file + ": " + error.what()};
  }
  return exported;
}

}  // namespace vlm
