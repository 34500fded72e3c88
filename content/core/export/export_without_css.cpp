// The older export without CSS classes: font tags relative to style 0,
// paragraphs as aligned divs. Only the image tables of the images plugin
// write it; their pages carry no site stylesheet.
#include "content/core/export/export_context.h"
#include "content/core/export/font_tags.h"
#include "content/core/export/page_encoding.h"
#include "content/core/export/page_export.h"
#include "content/core/export/run_text.h"
#include "content/core/items/bullet_item.h"
#include "content/core/items/list_tags.h"
#include "content/core/items/picture_item.h"
#include "content/core/items/simple_items.h"
#include "content/core/links/link_markup.h"
#include "content/core/styles/site_text_css.h"
#include "document/core/document.h"
#include "foundation/core/files/writing/atomic_file.h"
#include "foundation/core/web/html_charset.h"
#include "foundation/core/web/webtext_html.h"

namespace vlm {

namespace {

using richdoc::Item;
using richdoc::ItemKind;

// Writes one document, or one table cell's document, in a single pass. Font tags are nested: the
// body opens style 0 against a default style, and each run then states its own style against style
// 0. The referenced document, context, request and output must outlive the writer.
class PlainHtmlWriter {
 public:
  PlainHtmlWriter(const richdoc::Document& document, ExportContext& context, const HtmlExportRequest& request,
                  std::string& out)
      : document_(document), styles_(*document.styles()), context_(context), request_(request), out_(out) {}

  void Write() {
    const HtmlSaveOptions& options = request_.options;
    const bool head = options.Has(HtmlSaveOptions::HeadOnly), body = options.Has(HtmlSaveOptions::BodyOnly),
               end = options.Has(HtmlSaveOptions::EndOnly);
    // With none of the three options set, the whole page is written. Set options add up, so head
    // and body together give a page without its end.
    const bool all = !head && !body && !end;
    if (all || head) WriteHead();
    if (all || body) WriteBody();
    if (all || end) Line("</body></html>");
  }

 private:
  void Line(std::string_view text) {
    out_ += text;
    out_ += "\r\n";
  }
  bool Xhtml() const { return request_.options.Has(HtmlSaveOptions::Xhtml); }
  // The name declared here has to match the bytes in the file; SaveHtmlWithoutCss tests the same
  // option when it decides whether to convert the text.
  std::string Charset() const {
    return request_.options.Has(HtmlSaveOptions::Utf8) ? std::string("UTF-8") : GetHtmlCharset(context_.page.charset);
  }
  const richdoc::TextStyle& Base() const { return styles_.Text(0); }
  bool PlainStyle0() const { return request_.options.Has(HtmlSaveOptions::PlainStyle0); }

  void WriteHead() {
    if (Xhtml()) Line("<?xml version=\"1.0\" encoding=\"" + Charset() + "\"?>");
    Line("<html><head><title>" + HtmlEncode(request_.title) + "</title>");
    Line("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=" + Charset() + "\"" + (Xhtml() ? " /" : "") +
         ">");
    Line("</head>");
    out_ += "<body";
    if (document_.color != richdoc::kNoColour) out_ += " bgcolor=\"" + CssColourText(document_.color) + "\"";
    Line(" leftmargin=\"" + std::to_string(document_.leftMargin) + "\" topmargin=\"" +
         std::to_string(document_.topMargin) + "\" rightmargin=\"" + std::to_string(document_.rightMargin) +
         "\" bottommargin=\"" + std::to_string(document_.bottomMargin) + "\">");
  }

  void WriteBody() {
    const richdoc::TextStyle plain;
    // The start and end tags are computed from the same pair of styles and under the same
    // condition, so they match. The last paragraph is closed before the end tags are written.
    if (!PlainStyle0()) out_ += WriteFontTags(Base(), plain);
    for (int i = 0; i < document_.count(); ++i) WriteItem(document_.item(i));
    CloseParagraph();
    if (!PlainStyle0()) out_ += WriteFontEndTags(Base(), plain);
  }

  // Each attribute brings its own leading blank, so the result can follow a tag name directly.
  // Centred text with mode 2 gives align="center" dir="RTL", each with a blank in front; other
  // alignments than the three tested write nothing.
  std::string ParagraphAttributes(const richdoc::ParaStyle& para) const {
    std::string attrs;
    if (para.alignment == richdoc::ParaAlignment::Right) attrs += " align=\"right\"";
    if (para.alignment == richdoc::ParaAlignment::Center) attrs += " align=\"center\"";
    if (para.alignment == richdoc::ParaAlignment::Justify) attrs += " align=\"justify\"";
    if (para.biDiMode == 1) attrs += " dir=\"LTR\"";
    if (para.biDiMode == 2) attrs += " dir=\"RTL\"";
    return attrs;
  }

  // Emptying the stored text makes a further call harmless, which covers the first paragraph and
  // an empty document.
  void CloseParagraph() {
    out_ += closeParagraph_;
    closeParagraph_.clear();
  }

  void StartParagraph(const Item& item) {
    CloseParagraph();
    const richdoc::ParaStyle& para = styles_.Para(item.paraStyle);
    const std::string attrs = ParagraphAttributes(para);
    // Without CSS the clear has to be a br of its own, placed before the paragraph's opening tag.
    // Both sides together give "all".
    if (item.clearLeft || item.clearRight) {
      const char* side = item.clearLeft && item.clearRight ? "all" : item.clearLeft ? "left" : "right";
      out_ += std::string("<font size=1><br clear=\"") + side + "\"" + (Xhtml() ? " /" : "") + "></font>";
    }
    if (item.kind == ItemKind::ListMarker) {
      if (!attrs.empty()) out_ += "<div" + attrs + ">";
      out_ += "<li>";
      // The stored end mirrors what was just opened, including the div that is there only when
      // attributes exist.
      closeParagraph_ = attrs.empty() ? "</li>\r\n" : "</li></div>\r\n";
      return;
    }
    if (para.outlineLevel >= 1 && para.outlineLevel <= 6) {
      const std::string tag = "h" + std::to_string(para.outlineLevel);
      out_ += "<" + tag + attrs + ">";
      // The base font is opened again inside the heading, so its end tags are stored in front of
      // the heading's own end tag.
      if (!PlainStyle0()) out_ += WriteFontTags(Base(), richdoc::TextStyle());
      closeParagraph_ = (PlainStyle0() ? "" : WriteFontEndTags(Base(), richdoc::TextStyle())) + "</" + tag + ">\r\n";
      return;
    }
    out_ += "<div" + attrs + ">";
    closeParagraph_ = "</div>\r\n";
  }

  void WriteItem(const Item& item) {
    if (item.continuesPara && item.lineBreak) {
      Line("<br" + context_.project.tagEnd);
    } else if (!item.continuesPara) {
      StartParagraph(item);
    }
    if (item.checkpoint) {
      out_ += "\r\n<a name=\"RichViewCheckpoint" + std::to_string(checkpointCounter_++) + "\"></a>";
    }
    // An address alone is not enough: the text style must be a jump or the item itself hot. Labels
    // are written as runs below but get no link.
    const bool link = !item.tag.empty() && (styles_.Text(item.textStyle).jump || item.hot) &&
                      (item.kind == ItemKind::Text || item.kind == ItemKind::Picture);
    if (link) out_ += "<a href=\"" + SafeHrefText(item.tag) + "\">";
    switch (item.kind) {
      case ItemKind::Text:
      case ItemKind::Label: WriteRun(item); break;
      case ItemKind::Picture: WritePictureItemHtml(context_, item, {}, out_); break;
      case ItemKind::Bullet: WriteBulletItemHtml(context_, item, out_); break;
      case ItemKind::Break:
        WriteLineHtml(context_, item, out_);
        out_ += "\r\n";
        break;
      case ItemKind::Tab: WriteTabHtml(item, styles_, out_); break;
      case ItemKind::Table: WriteTable(item); break;
      default: break;
    }
    if (link) out_ += "</a>";
  }

  void WriteRun(const Item& item) {
    const richdoc::TextStyle& style = styles_.Text(item.textStyle);
    // The hint's span encloses the font tags, and is closed after them under the same condition.
    if (!item.hint.empty()) out_ += "<span title=\"" + HtmlEncode(item.hint) + "\">";
    out_ += WriteFontTags(style, Base());
    // Text in an HTML code style is markup already and goes out as it stands; escaping it would
    // show the tags to the reader.
    out_ += style.htmlCode ? item.text : EscapeRunText(item.text, item.wide);
    out_ += WriteFontEndTags(style, Base());
    if (!item.hint.empty()) out_ += "</span>";
  }

  // Cells of a table in an image table: their documents in the same form.
  void WriteTable(const Item& item) {
    if (!item.table) return;
    out_ += "<table>";
    for (const richdoc::Row& row : item.table->rows) {
      out_ += "<tr>";
      for (const richdoc::Cell& cell : row.cells) {
        if (cell.covered) continue;
        out_ += "<td>";
        if (cell.document) {
          // The request is copied because the cell needs other options: body only, as the page
          // already has its head, and without the style 0 font tags. The nested writer appends to
          // the same output, so the cell's text lands between its td tags.
          HtmlExportRequest bodyOnly = request_;
          bodyOnly.options = request_.options.BodyOnlyForm().With(HtmlSaveOptions::PlainStyle0);
          PlainHtmlWriter(*cell.document, context_, bodyOnly, out_).Write();
        }
        out_ += "</td>";
      }
      out_ += "</tr>";
    }
    Line("</table>");
  }

  const richdoc::Document& document_;
  const richdoc::StyleSheet& styles_;
  ExportContext& context_;
  const HtmlExportRequest& request_;
  std::string& out_;
  // The end tags owed for the open paragraph, fixed when it is opened; empty when none is open.
  std::string closeParagraph_;
  int checkpointCounter_ = 0;
};

}  // namespace

// Failures derived from std::exception are reported in the result and not thrown to the caller.
HtmlExportResult SaveHtmlWithoutCss(const std::string& fileName, const richdoc::Document& document,
                                    ExportContext& context, const HtmlExportRequest& request) {
  HtmlExportResult result;
  context.run.pictureCounter = 0;
  context.page.picturePrefix = request.imagesPrefix;
  context.page.exportFolder = request.outputFolder;
  // The context is shared with other exports, so the flag is remembered and put back after success
  // and failure alike. The picture prefix and export folder set above are left as they are.
  const bool useCss = context.page.useCss;
  context.page.useCss = false;
  try {
    // Tested before the writer is built, since its constructor dereferences the style sheet.
    if (!document.styles()) throw std::runtime_error("The document has no style sheet.");
    PlainHtmlWriter(document, context, request, result.html).Write();
    // Only the file receives the converted text; result.html keeps the text as the writer built
    // it.
    WriteFileAtomic(fileName, request.options.Has(HtmlSaveOptions::Utf8)
                                  ? result.html
                                  : HtmlInCharset(result.html, context.page.charset));
    result.ok = true;
  } catch (const std::exception& error) {
    result.ok = false;
    result.message = error.what();
    // Drops the partly written page, so a failed export returns a message and no HTML.
    result.html.clear();
  }
  context.page.useCss = useCss;
  return result;
}

}  // namespace vlm
