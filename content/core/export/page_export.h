// Writing a page document as the site's HTML: the head (doctype, language,
// charset, title, stylesheet links), the body with the text stylesheet's
// classes, links, bookmarks, lists and the tables and containers of the
// page, and the end. The export works in memory; the page pass of the build
// takes the body out of the result and finishes it.
#pragma once
#include <string>

#include "content/core/export/html_save_options.h"

namespace vlm {

namespace richdoc {
class Document;
}
class ExportContext;

struct HtmlExportRequest {
  std::string title;
  std::string imagesPrefix;             // put before the names of the picture files the export writes ("12-")
  std::string extraStyles;              // written into the head as it stands
  std::string externalCss;              // the stylesheet's address; empty: the text stylesheet inline
  std::string checkpointPrefix = "xx";  // unnamed anchors; empty reads "RichViewCheckpoint"
  HtmlSaveOptions options{0x0101};
  std::string outputFolder;  // where picture files go (web/<page folder>/), ends with "/"
};

struct HtmlExportResult {
  bool ok = false;
  std::string html;     // UTF-8
  std::string message;  // why it failed
};

// The whole file (or the part the options select) of one document. Starts
// the context's export run: picture counter 0, lightbox and table counters 1,
// no slideshow. The context's page values (language, direction, charset,
// page id and type, container counters) are the caller's.
HtmlExportResult ExportPageHtml(const richdoc::Document& document, ExportContext& context,
                                const HtmlExportRequest& request);

// ExportPageHtml written to FileName through a temporary file, so a failure
// leaves no partial file. A page of a project that does not write UTF-8 is
// converted once here to the code page of the context's page charset,
// characters the code page lacks as numeric character references. Fails with
// a message naming the file when it cannot be written.
HtmlExportResult SaveHtmlWithCss(const std::string& fileName, const richdoc::Document& document, ExportContext& context,
                                 const HtmlExportRequest& request);

// The older export without CSS classes (font tags and attributes), used by
// the image tables of the images plugin.
HtmlExportResult SaveHtmlWithoutCss(const std::string& fileName, const richdoc::Document& document,
                                    ExportContext& context, const HtmlExportRequest& request);

// The parts of one document that the request's options select (head, body,
// end; all three when none is chosen), appended to Out. Cells and layout
// containers call it with BodyOnly for their documents: the checkpoint
// counter and the list nesting restart for every body, the other counters of
// the export run on. The picture writers see the context's current
// background colour. False when the document has no style sheet.
bool WriteHtmlWithCss(const richdoc::Document& document, ExportContext& context, const HtmlExportRequest& request,
                      std::string& out);

}  // namespace vlm
