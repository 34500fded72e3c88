// The content export of one page for the per-page pipeline: the record's
// stored document written as a whole HTML page with the text stylesheet's
// classes, in memory. One program-wide exporter, replaceable in tests.
#pragma once
#include <string>

namespace vlm {

class Dataset;
class ExportContext;
class TWebIni;
struct ExportProject;

struct PageExportRequest {
  std::string title;         // W_WAPPAGE
  std::string imagesPrefix;  // "<id>-", or the documents prefix for a footer
  std::string externalCss;   // documents prefix + "textstyles.css"
  std::string outputFolder;  // web/<page folder>, where the pictures go
};

struct PageExportResult {
  bool ok = false;
  std::string html;
  int backgroundStyle = 0;  // the document's background layout
  std::string message;      // why nothing was exported
};

class PageExporter {
 public:
  virtual ~PageExporter() = default;
  // Exports the content of the record Pages stands on; the context holds the
  // page's values already.
  virtual PageExportResult Export(Dataset& pages, ExportContext& context, const PageExportRequest& request) = 0;
};

PageExporter& pageExporter();
// nullptr puts the program's own back; returns the exporter set before.
PageExporter* setPageExporter(PageExporter* exporter);

// A stored page document (a W_PAGE text, or a layout kept in a file of its
// own) loaded as a build loads it, with the project's styles and pictures,
// and exported in memory with Context's page values.
PageExportResult ExportStoredDocument(const TWebIni& settings, const std::string& storedPage, int pageId,
                                      ExportContext& context, const PageExportRequest& request);

// The size of a picture from its header, without decoding it (a picture
// resolver's probe).
bool ProbePictureSize(const std::string& bytes, const std::string& format, int& width, int& height);

// The project's output choices as the content writers read them.
ExportProject ExportProjectOf(const TWebIni& settings);

}  // namespace vlm
