/*
 * Turns a stored page document into a complete HTML page in memory and supplies the settings that
 * such an export reads. ExportStoredDocument does the work: it gathers the project's stylesheets
 * and picture resolver, loads the document and writes it out. The replaceable exporter behind
 * pageExporter() takes the stored text and id from the current record and passes them on to it.
 * Failures come back as a result with a message, not as exceptions of its own.
 */
#include "generation/core/pipeline/page_exporter.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include "content/core/export/export_context.h"
#include "content/core/export/html_save_options.h"
#include "content/core/export/page_document_loader.h"
#include "content/core/export/page_export.h"
#include "content/core/styles/page_text_styles.h"
#include "document/core/document.h"
#include "document/core/picture_resolver.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/ports/port_slot.h"
#include "generation/core/engine/template_files.h"
#include "generation/core/menus/menu_record.h"
#include "generation/core/styles/site_sheet.h"
#include "platform/dataset/dataset.h"
#include "site/core/settings/output_values.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

bool ProbePictureSize(const std::string& bytes, const std::string& format, int& width, int& height) {
  // fromRawData wraps the bytes without copying them, so the caller's string has to stay alive and
  // unchanged while the reader works.
  QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  // With an empty format QImageReader detects the type from the content; otherwise the given
  // format name is tried.
  QImageReader reader(&buffer, format.empty() ? QByteArray() : QByteArray(format.c_str()));
  const QSize size = reader.size();
  // When the size can't be read, width and height keep the values the caller had in them.
  if (!size.isValid()) return false;
  width = size.width();
  height = size.height();
  return true;
}

namespace {

// The record's stored document, exported in memory.
class DocumentPageExporter : public PageExporter {
 public:
  PageExportResult Export(Dataset& pages, ExportContext& context, const PageExportRequest& request) override {
    const TWebIni* settings = WebIni();
    // Without an open project the result has ok false and an empty html, and the record is not
    // read.
    if (!settings) return {.message = "No project is open."};
    return ExportStoredDocument(*settings, FieldTextOrEmpty(pages, "W_PAGE"), pages.FieldByName("W_ID").AsInteger(),
                                context, request);
  }
};

}  // namespace

PageExportResult ExportStoredDocument(const TWebIni& settings, const std::string& storedPage, int pageId,
                                      ExportContext& context, const PageExportRequest& request) {
  const PageStylesFile pageStyles(settings.ProjectFolder() + "cfonts.ini");
  richdoc::DefaultPictureResolver resolver(settings.ProjectFolder(), SharedTemplateFolder(ProgramFolder()) + "images/",
                                           ProbePictureSize);
  // The load context holds pointers to the local pageStyles and resolver, so both must be declared
  // before it and outlive the load.
  const PageLoadContext load{.siteSheet = &OpenProjectSiteSheet(settings),
                             .pageStyles = &pageStyles,
                             .resolver = &resolver,
                             .projectFolder = settings.ProjectFolder(),
                             .programFolder = ProgramFolder(),
                             .utf8 = settings.UNICODE2};
  richdoc::Document document;
  const PageLoadResult loaded = LoadPageDocument(storedPage, pageId, load, document);
  // A failed load ends here with the loader's message; the export never sees a half-loaded
  // document.
  if (!loaded.ok) return {.message = loaded.message};
  HtmlExportRequest export_;
  export_.title = request.title;
  export_.imagesPrefix = request.imagesPrefix;
  export_.externalCss = request.externalCss;
  export_.checkpointPrefix = "xx";
  export_.options = GetHtmlSaveOptions(settings);
  export_.outputFolder = request.outputFolder;
  const HtmlExportResult result = ExportPageHtml(document, context, export_);
  // The background style comes from the loaded document, not from the HTML result, because the
  // sub-sub layout needs it later beside the text.
  return {.ok = result.ok, .html = result.html, .backgroundStyle = document.backgroundStyle, .message = result.message};
}

PageExporter& pageExporter() { return SlotWithDefault<PageExporter, DocumentPageExporter>().get(); }

// Getter and setter name the same slot type, so an exporter set here is the one the next
// pageExporter() call returns.
PageExporter* setPageExporter(PageExporter* exporter) {
  return SlotWithDefault<PageExporter, DocumentPageExporter>().set(exporter);
}

ExportProject ExportProjectOf(const TWebIni& settings) {
  // The paragraph tag and the em text sizes come from the program-wide output values, the rest
  // from the settings passed in.
  const ProjectOutputValues& output = projectOutputValues();
  ExportProject project;
  project.projectFolder = settings.ProjectFolder();
  project.templateFolder = settings.projectTemplateFolder;
  project.programFolder = ProgramFolder();
  project.utf8Output = settings.UNICODE2;
  project.htmlOutput = settings.HTML_OUTPUT;
  // The text that ends an empty tag: "<br" becomes "<br />" in an XHTML project and "<br>"
  // otherwise.
  project.tagEnd = settings.IsXhtml() ? " />" : ">";
  project.html5ParagraphTag = output.html5ParagraphTag;
  project.docTypeLine = settings.DOCTYPE;
  project.html5Shiv = settings.IE8_SUPPORT;
  project.printCss = settings.SMART_PRINT;
  project.textSizeEm = output.textSizeEm;
  project.textSizeEmBase = output.textSizeEmBase;
  project.imageDimensions = settings.SEO_IMAGE_DIM;
  return project;
}

}  // namespace vlm
