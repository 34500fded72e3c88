/*
 * Writes the start of a page, from the doctype to the opening body tag, in the order the browser
 * reads it. The XHTML option, the project's output settings and the page's charset choose the form
 * of each tag. The body and the closing tags are appended to the same string afterwards by
 * WriteHtmlWithCss, which also makes sure that the document has a style sheet.
 */
#include "content/core/export/page_head.h"

#include "content/core/export/export_context.h"
#include "content/core/export/page_export.h"
#include "content/core/styles/site_text_css.h"
#include "document/core/document.h"
#include "foundation/core/web/html_charset.h"
#include "foundation/core/web/webtext_html.h"

#ifndef VLM_HTML5_SHIV_URL
#error "VLM_HTML5_SHIV_URL comes from the build (content/CMakeLists.txt)"
#endif

namespace vlm {

namespace {

void Line(std::string& out, std::string_view text) {
  out += text;
  out += "\r\n";
}

}  // namespace

const char* Html5ShivAddress() { return VLM_HTML5_SHIV_URL; }

void WritePageHead(const richdoc::Document& document, ExportContext& context, const HtmlExportRequest& request,
                   std::string& out) {
  const bool xhtml = request.options.Has(HtmlSaveOptions::Xhtml);
  const bool html5 = context.project.HtmlOutput() == "HTML5";
  // Encoded once here because it goes into quoted attributes, twice in the XHTML form.
  const std::string language = HtmlEncode(context.GetPageHtmlLanguage());
  // The direction is written only when the page runs right to left and the project has its
  // artTemplate flag set.
  const std::string direction = context.IsPageRightToLeft() && context.project.artTemplate ? " dir=\"rtl\"" : "";
  if (xhtml) {
    Line(out,
         "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\"  "
         "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">");
    Line(out, "<html xmlns=\"http://www.w3.org/1999/xhtml\"" + direction + " lang=\"" + language + "\" xml:lang=\"" +
                  language + "\">");
  } else {
    const std::string& docType = context.project.docTypeLine;
    // The project's own doctype line is used as it stands; the HTML 4.01 one stands in when it is
    // empty. The XHTML branch ignores the project's line.
    Line(out, docType.empty() ? "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">" : docType);
    Line(out, "<html" + direction + " lang=\"" + language + "\">");
  }
  Line(out, "<head>");

  // Page text is UTF-8 inside the program; the file is in UTF-8 unless the
  // project writes 8-bit pages, which their writer converts once.
  if (context.project.utf8Output) {
    if (html5)
      Line(out, "<meta charset=\"UTF-8\">");
    else
      Line(out, "<meta http-equiv=\"content-type\"  content=\"text/html; charset=UTF-8\"" + context.project.tagEnd);
    // The doctype is compared as exact text, so "<!DOCTYPE html>" in capitals does not bring in
    // the script. The conditional comment limits it to Internet Explorer before version 9.
    if (context.project.html5Shiv && context.project.docTypeLine == "<!doctype html>") {
      Line(out, "<!--[if lt IE 9]>");
      Line(out, std::string("<script src=\"") + Html5ShivAddress() + "\"></script>");
      Line(out, "<![endif]-->");
    }
  } else if (const std::string charset = GetHtmlCharset(context.page.charset); !charset.empty()) {
    if (html5)
      Line(out, "<meta charset=\"" + charset + "\">");
    else
      Line(out, "<meta http-equiv=\"content-type\" content=\"text/html; charset=" + charset + "\"" +
                    (xhtml ? " /" : "") + ">");
  }
  Line(out, "<title>" + HtmlEncode(request.title) + "</title>");
  const bool inlineStyles = request.options.Has(HtmlSaveOptions::InlineStyles);
  // Three cases: no external address writes the text stylesheet into the head, an address writes a
  // link further down, and InlineStyles writes neither.
  if (request.externalCss.empty() && !inlineStyles) {
    int cssOptions = request.options.Has(HtmlSaveOptions::Utf8) ? kCssUtf8 : 0;
    CssBodyBox body{document.color, document.topMargin, document.rightMargin, document.bottomMargin,
                    document.leftMargin};
    // The writer completes the sizes of the sheet it writes; the page's own
    // sheet stays as the document has it.
    richdoc::StyleSheet sheet = *document.styles();
    Line(out, "<style type=\"text/css\">");
    SaveCssToStream(sheet, cssOptions, context, body, out);
    Line(out, "</style>");
  }
  // These come after the inline stylesheet but before the linked one, so at equal weight they
  // override the first and yield to the second.
  if (!request.extraStyles.empty()) Line(out, request.extraStyles);
  if (!request.externalCss.empty() && !inlineStyles) {
    const std::string end = xhtml ? " />" : ">";
    Line(out, "<link type=\"text/css\" href=\"" + HtmlEncode(request.externalCss) + "\" rel=\"stylesheet\"" + end);
    // The print stylesheet depends on the external one: a page with its styles in the head gets no
    // print link.
    if (context.project.printCss && !context.page.noPrintCss)
      Line(out, "<link type=\"text/css\" href=\"../documents/print.css\" rel=\"stylesheet\"  media=\"print\"" + end);
  }
  Line(out, "</head>");
  // No line break follows, so the body's content starts right after the tag.
  out += "<body>";
}

}  // namespace vlm
