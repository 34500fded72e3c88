/*
 * Walks the document's items in order and appends their HTML to one output string. An item that
 * begins a paragraph first closes the run, paragraph and list item still open, then writes its own
 * opening tag; an item that continues a paragraph only adds to it. End tags are written late, when
 * the next paragraph starts or the body finishes, so members remember what is open and whether its
 * start tag was a wrapper or left out. The code that opens and the code that closes must agree on
 * those flags, or the tags no longer pair up.
 */
#include "content/core/export/body_writer.h"

#include "content/core/export/export_context.h"
#include "content/core/items/bullet_item.h"
#include "content/core/items/picture_item.h"
#include "content/core/items/simple_items.h"
#include "content/core/links/link_markup.h"
#include "content/core/tables/table_item.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/web/webtext_html.h"
#include "foundation/core/web/webtext_url.h"

namespace vlm {

using richdoc::Item;
using richdoc::ItemKind;

namespace {

constexpr const char* kLineEnd = "\r\n";

std::string ClearDeclarations(const Item& item) {
  if (item.clearLeft && item.clearRight) return "clear: both;";
  if (item.clearLeft) return "clear: left;";
  if (item.clearRight) return "clear: right;";
  return {};
}

// The text is lower-cased before the search, so the marker is found in whatever letter case it was
// typed.
bool IsRawHtmlItem(const Item& item) {
  return (item.kind == ItemKind::Text || item.kind == ItemKind::Label) &&
         LowerAscii(item.text).find("%html%") != std::string::npos;
}

}  // namespace

// The style sheet is dereferenced here, so a document without one must not reach this constructor.
// The page's background colour is copied now because StartParagraph overwrites it and needs the
// first value to fall back on.
BodyWriter::BodyWriter(const richdoc::Document& document, ExportContext& context, const HtmlExportRequest& request,
                       std::string& out)
    : document_(document),
      styles_(*document.styles()),
      context_(context),
      request_(request),
      out_(out),
      documentColour_(context.page.backgroundColor) {}

bool BodyWriter::Html5() const { return context_.project.HtmlOutput() == "HTML5"; }

void BodyWriter::Write() {
  for (int i = 0; i < document_.count(); ++i) WriteItem(i);
  FinishBody();
}

void BodyWriter::WriteItem(int index) {
  const Item& item = document_.item(index);
  // Returns before the paragraph handling, so a paragraph or run that is open stays open around
  // the raw text.
  if (IsRawHtmlItem(item)) {
    out_ += kLineEnd;
    out_ += ExtractBetween(item.text, "%html%", "%html%");
    return;
  }
  // Three cases: a continuing item with a line break gets a br, one without a break adds nothing
  // here, and one that does not continue starts a paragraph.
  if (item.continuesPara && item.lineBreak) {
    std::string clear = ClearDeclarations(item);
    out_ += "<br" + (clear.empty() ? std::string() : " style=\"" + clear + "\"") + (Xhtml() ? " />" : ">");
  } else if (!item.continuesPara) {
    StartParagraph(index);
  }
  // Comes after the paragraph's start, so that the anchor lands behind the opening tag.
  if (item.checkpoint) WriteCheckpoint(*item.checkpoint);
  if (item.kind == ItemKind::Text || item.kind == ItemKind::Label)
    WriteTextItem(index);
  else
    WriteNonTextItem(item);
}

// Outline level 2 gives "h2", while 0 or 7 gives the ordinary paragraph tag. Opening and closing
// both call this, which is why openPara_ keeps the style number and not the tag.
std::string BodyWriter::ParagraphTag(int paraStyle) const {
  const int outline = styles_.Para(paraStyle).outlineLevel;
  if (outline >= 1 && outline <= 6) return "h" + std::to_string(outline);
  return Html5() ? context_.project.html5ParagraphTag : std::string("p");
}

// Style 3 with a page break and a left clear gives class="rvps3" style="page-break-before: always;
// clear: left;". Style 0 adds no class, so the result may be empty; there is no leading blank,
// callers add it.
std::string BodyWriter::ParagraphAttributes(const Item& item) const {
  std::string declarations;
  if (item.pageBreakBefore) declarations = "page-break-before: always;";
  if (std::string clear = ClearDeclarations(item); !clear.empty())
    declarations += (declarations.empty() ? "" : " ") + clear;
  std::string style = declarations.empty() ? std::string() : "style=\"" + declarations + "\"";
  if (item.paraStyle <= 0) return style;
  std::string attrs = "class=\"rvps" + std::to_string(item.paraStyle) + "\"";
  return style.empty() ? attrs : attrs + " " + style;
}

void BodyWriter::CloseOpenParagraph(const Item& next) {
  // The run's inline tags lie inside the paragraph and have to end before it does.
  CloseRun();
  if (listOpen_) {
    const int level = next.kind == ItemKind::ListMarker && LevelOf(next) ? next.listLevel : 0;
    // A deeper level of the same list nests inside the current list item. With level 0 open and a
    // level 1 marker next, the "</li>" is held back and the item is counted in openListItems
    // instead.
    const bool deeper =
        next.kind == ItemKind::ListMarker && LevelOf(next) && next.listNo == openListNo_ && level > openLevel_;
    if (openPara_ && paraInListItem_) out_ += Html5() ? "</" + context_.project.html5ParagraphTag + ">" : "</p>";
    openPara_.reset();
    paraInListItem_ = false;
    if (deeper) {
      ++context_.run.openListItems;
    } else if (listItemOpen_) {
      out_ += "</li>";
      out_ += kLineEnd;
    }
    // Cleared in the deeper case too, although that element has no end tag yet: from here on the
    // counter stands for it.
    listItemOpen_ = false;
  } else if (openPara_) {
    if (paraTagSuppressed_) {
      // The paragraph's opening tag was left out, so its end is too.
    } else if (divWrapper_) {
      out_ += "</div>";
      out_ += kLineEnd;
    } else {
      out_ += "</" + ParagraphTag(*openPara_) + ">";
      out_ += kLineEnd;
    }
    openPara_.reset();
  }
  // Both flags describe one paragraph only; left set, they would give the next one the wrong end
  // tag.
  paraTagSuppressed_ = false;
  divWrapper_ = false;
}

void BodyWriter::StartParagraph(int index) {
  const Item& item = document_.item(index);
  CloseOpenParagraph(item);
  const richdoc::Colour paraColour = styles_.Para(item.paraStyle).backgroundColor;
  // Set for each paragraph, so that a coloured one does not leave its colour behind for the next.
  context_.page.backgroundColor = paraColour == richdoc::kNoColour ? documentColour_ : paraColour;

  if (item.kind == ItemKind::ListMarker && LevelOf(item)) {
    OpenListItem(item);
    return;
  }
  // A rule opens no paragraph, and by returning here it also skips CloseAllLists.
  if (item.kind == ItemKind::Break) return;
  CloseAllLists();
  // A marker whose level cannot be found falls back to an ordinary paragraph, opened even when it
  // has no attributes.
  if (item.kind == ItemKind::ListMarker) {
    std::string attrs = ParagraphAttributes(item);
    out_ += "<" + ParagraphTag(item.paraStyle) + (attrs.empty() ? "" : " " + attrs) + ">";
    openPara_ = item.paraStyle;
    return;
  }
  OpenPlainParagraph(item);
}

void BodyWriter::OpenPlainParagraph(const Item& item) {
  const bool divKind = item.tag.find("type=div") != std::string::npos;
  const bool tabKind =
      item.tag.find("type=tab") != std::string::npos || item.tag.find("type=scr") != std::string::npos ||
      item.tag.find("type=vtab") != std::string::npos || item.tag.find("type=hul") != std::string::npos;
  const bool listKind = item.tag.find("type=ul") != std::string::npos;
  const std::string attrs = ParagraphAttributes(item);
  const bool block = item.kind == ItemKind::Table;
  // openPara_ stays empty on this path, so no end tag is written later.
  if ((block || divKind || tabKind || listKind) && attrs.empty()) return;  // the container writes its own markup

  if (block) {
    divWrapper_ = true;
    if (!Html5() && (divKind || tabKind)) {
      // The whole attribute text is compared, so style 1 combined with a clear or page break does
      // not match and gets no wrapper.
      if (attrs == "class=\"rvps1\"") {
        out_ += "<div align=\"center\">";
      } else if (attrs == "class=\"rvps2\"") {
        out_ += "<div align=\"right\">";
      } else {
        // No wrapper, and so no end tag for it either.
        divWrapper_ = false;
        paraTagSuppressed_ = true;
      }
    } else {
      out_ += "<div " + attrs + ">";
    }
  } else if (!attrs.empty()) {
    out_ += "<" + ParagraphTag(item.paraStyle) + " " + attrs + ">";
  } else {
    const std::string& text = item.text;
    // Text that holds these macro signs or begins with markup gets no paragraph tag around it; the
    // flag makes the closing code leave out the end tag as well.
    if (text.find("%IF") != std::string::npos || text.find(")%") != std::string::npos || text.starts_with("<")) {
      paraTagSuppressed_ = true;
      if (Html5()) divWrapper_ = false;
    } else {
      out_ += Html5() ? "<" + context_.project.html5ParagraphTag + " class=\"rvps0\">" : std::string("<p>");
    }
  }
  openPara_ = item.paraStyle;
}

// A named checkpoint is decoded and its blanks replaced, so "My%20Place" becomes the id
// "My_Place". The counter also advances for named ones: an unnamed checkpoint that comes third
// gets number 2.
void BodyWriter::WriteCheckpoint(const std::string& name) {
  if (request_.options.Has(HtmlSaveOptions::NamedBookmarks) && !name.empty()) {
    out_ += "<a class=\"vlBookmark\" id=\"" + HtmlEncode(ReplaceAll(UrlDecode(name), " ", "_")) + "\">&nbsp;</a>";
  } else {
    const std::string prefix = request_.checkpointPrefix.empty() ? "RichViewCheckpoint" : request_.checkpointPrefix;
    out_ += "<a name=\"" + HtmlEncode(prefix) + std::to_string(checkpointCounter_) + "\"></a>";
  }
  out_ += kLineEnd;
  ++checkpointCounter_;
}

void BodyWriter::WriteNonTextItem(const Item& item) {
  // A picture whose tag holds parameters or a macro writes its own link or
  // object, which must not end up inside a second link.
  const bool ownMarkup =
      item.kind == ItemKind::Picture && (item.tag.find('&') != std::string::npos || item.tag.starts_with('%'));
  const bool link = item.hot && !item.tag.empty() && !item.text.empty() && !ownMarkup;
  if (link) {
    out_ += "<a href=\"" + SafeHrefText(SafeLinkAddress(item.tag)) + "\"";
    if (!item.hint.empty()) out_ += " title=\"" + HtmlEncode(item.hint) + "\"";
    out_ += ">";
  }
  switch (item.kind) {
    case ItemKind::Picture: WritePictureItemHtml(context_, item, {}, out_); break;
    case ItemKind::Bullet: WriteBulletItemHtml(context_, item, out_); break;
    case ItemKind::Break: WriteLineHtml(context_, item, out_); break;
    case ItemKind::Tab: WriteTabHtml(item, styles_, out_); break;
    case ItemKind::Table: WriteTableItemHtml(item, context_, request_, out_); break;
    default: break;  // list markers are written as their list item
  }
  if (link) out_ += "</a>";
}

// Closes as CloseOpenParagraph does, but with no next item to nest, so an open list item is ended
// here before the lists around it.
void BodyWriter::FinishBody() {
  CloseRun();
  if (listOpen_) {
    if (openPara_ && paraInListItem_) out_ += Html5() ? "</" + context_.project.html5ParagraphTag + ">" : "</p>";
    openPara_.reset();
    paraInListItem_ = false;
    if (listItemOpen_) {
      out_ += "</li>";
      out_ += kLineEnd;
    }
    listItemOpen_ = false;
    CloseAllLists();
  } else if (openPara_) {
    if (!paraTagSuppressed_) {
      out_ += divWrapper_ ? std::string("</div>") : "</" + ParagraphTag(*openPara_) + ">";
      out_ += kLineEnd;
    }
    openPara_.reset();
  }
  // Written after everything is closed, so this anchor stands outside the last paragraph.
  if (document_.trailingCheckpoint) WriteCheckpoint(*document_.trailingCheckpoint);
}

}  // namespace vlm
