#include "generation/core/pipeline/page_exporter.h"

#include "content/core/export/export_context.h"
#include "foundation/core/files/program_folder.h"
#include "foundation/core/ports/port_slot.h"
#include "site/core/settings/output_values.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

// Until the document export is part of the build, pages export nothing.
class UnavailableExporter : public PageExporter {
 public:
  PageExportResult Export(Dataset&, ExportContext&, const PageExportRequest&) override {
    return {.message = "The page content export is not available in this build."};
  }
};

}  // namespace

PageExporter& pageExporter() { return SlotWithDefault<PageExporter, UnavailableExporter>().get(); }

PageExporter* setPageExporter(PageExporter* exporter) {
  return SlotWithDefault<PageExporter, UnavailableExporter>().set(exporter);
}

ExportProject ExportProjectOf(const TWebIni& settings) {
  const ProjectOutputValues& output = projectOutputValues();
  ExportProject project;
  project.projectFolder = settings.ProjectFolder();
  project.templateFolder = settings.projectTemplateFolder;
  project.programFolder = ProgramFolder();
  project.utf8Output = settings.UNICODE2;
  project.htmlOutput = settings.HTML_OUTPUT;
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
