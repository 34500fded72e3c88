/*
 * Builds a page's HTML in memory and, on request, writes it to a file. SaveHtmlWithCss calls
 * ExportPageHtml, which prepares the shared context and calls WriteHtmlWithCss for the parts
 * wanted. The context carries counters and page values through the whole run, so a nested body has
 * to put back what it changes for the body around it.
 */
#include "content/core/export/page_export.h"

#include "content/core/export/body_writer.h"
#include "content/core/export/export_context.h"
#include "content/core/export/page_encoding.h"
#include "content/core/export/page_head.h"
#include "document/core/document.h"
#include "foundation/core/files/writing/atomic_file.h"
#include "foundation/core/files/writing/file_error.h"

namespace vlm {

bool WriteHtmlWithCss(const richdoc::Document& document, ExportContext& context, const HtmlExportRequest& request,
                      std::string& out) {
  // Checked before anything is appended, because WritePageHead dereferences the style sheet.
  if (!document.styles()) return false;
  const HtmlSaveOptions& options = request.options;
  const bool head = options.Has(HtmlSaveOptions::HeadOnly), body = options.Has(HtmlSaveOptions::BodyOnly),
             end = options.Has(HtmlSaveOptions::EndOnly);
  // No part bit means the whole page; with several set, each chosen part is written, in page
  // order.
  const bool all = !head && !body && !end;
  if (all || head) WritePageHead(document, context, request, out);
  if (all || body) {
    // Every body counts its own anchors and list nesting; the body around a
    // cell gets its own back when the cell is done.
    const int outerListItems = context.run.openListItems;
    const richdoc::Colour outerBackground = context.page.backgroundColor;
    context.run.openListItems = 0;
    BodyWriter(document, context, request, out).Write();
    context.run.openListItems = outerListItems;
    context.page.backgroundColor = outerBackground;
  }
  if (all || end) out += "</body></html>";
  return true;
}

HtmlExportResult ExportPageHtml(const richdoc::Document& document, ExportContext& context,
                                const HtmlExportRequest& request) {
  HtmlExportResult result;
  context.BeginExport();
  context.page.picturePrefix = request.imagesPrefix;
  context.page.exportFolder = request.outputFolder;
  context.page.useCss = true;
  // A document without a colour of its own counts as white, so the writers start from a real
  // background.
  context.page.backgroundColor = document.color == richdoc::kNoColour ? clWhite : document.color;
  try {
    result.ok = WriteHtmlWithCss(document, context, request, result.html);
    if (!result.ok) result.message = "The document has no style sheet.";
  } catch (const std::exception& error) {
    // A picture file that could not be written fails the page, not the build.
    result.ok = false;
    result.message = error.what();
  }
  // The parts are appended as they are made, so a failure can leave half a page here.
  if (!result.ok) result.html.clear();
  return result;
}

HtmlExportResult SaveHtmlWithCss(const std::string& fileName, const richdoc::Document& document, ExportContext& context,
                                 const HtmlExportRequest& request) {
  HtmlExportResult result = ExportPageHtml(document, context, request);
  // A failed export returns before the file is touched.
  if (!result.ok) return result;
  try {
    WriteFileAtomic(fileName,
                    context.project.utf8Output ? result.html : HtmlInCharset(result.html, context.page.charset));
  } catch (const std::exception& error) {
    // Only the status changes here; the HTML stays in the result although the file was not
    // written.
    result.ok = false;
    result.message = error.what();
  }
  return result;
}

}  // namespace vlm
