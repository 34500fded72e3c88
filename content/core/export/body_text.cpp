// Text runs of a body: the class of the run's style group ("rvts<N>"),
// bold and italic of the group's offsets, links with their parameters and
// the run's text escaped for HTML.
#include "content/core/export/body_writer.h"
#include "content/core/export/export_context.h"
#include "content/core/export/run_text.h"
#include "content/core/export/symbol_entities.h"
#include "content/core/items/simple_items.h"
#include "content/core/links/link_markup.h"
#include "content/core/markup/attribute_text.h"
#include "content/core/styles/site_text_css.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_url.h"

namespace vlm {

using richdoc::Item;
using richdoc::ItemKind;

namespace {

// Styles 40 to 45 carry their weight in their class alone.
bool KeepsOwnWeight(int style) { return style >= 40 && style <= 45; }

// Links use offsets 4 to 7 of their style group: 4 is plain, the others add bold, italic or both.
// Plain runs use 1 to 3 for the same.
std::string LinkOpenTags(int offset) {
  switch (offset) {
    case 5: return "<b>";
    case 6: return "<i>";
    case 7: return "<b><i>";
    default: return {};
  }
}
// Has to mirror LinkOpenTags; offset 7 closes the italic first so the tags nest.
std::string LinkCloseTags(int offset) {
  switch (offset) {
    case 5: return "</b>";
    case 6: return "</i>";
    case 7: return "</i></b>";
    default: return {};
  }
}

}  // namespace

int BodyWriter::TextStyleOf(const Item& item) const {
  // A number the sheet lacks reads as the default style, whose class exists.
  const int count = static_cast<int>(styles_.textStyles.size());
  return item.textStyle >= 0 && item.textStyle < count ? item.textStyle : 0;
}

// A run goes on only into a text or label item of the same style that continues the paragraph.
// Both styles pass through TextStyleOf, so two numbers the sheet lacks count as the same style.
bool BodyWriter::RunEndsAt(int index) const {
  if (index + 1 >= document_.count()) return true;
  const Item& next = document_.item(index + 1);
  const bool nextIsRun = next.kind == ItemKind::Text || next.kind == ItemKind::Label;
  return !nextIsRun || TextStyleOf(next) != TextStyleOf(document_.item(index)) || !next.continuesPara;
}

// Neighbouring items of one style share a single span. The open style and spans are therefore kept
// in members between calls, and RunEndsAt looks ahead to decide when to close them.
void BodyWriter::WriteTextItem(int index) {
  const Item& item = document_.item(index);
  const richdoc::TextStyle& style = styles_.Text(TextStyleOf(item));
  const int outline = styles_.Para(item.paraStyle).outlineLevel;
  const bool heading = outline >= 1 && outline <= 6;
  const bool linkRun = IsLinkRun(item);
  // Inside a heading a run of an ordinary text style sits in a "rvts0" span,
  // so it shows its own size rather than the heading's; a heading style's run
  // keeps what its h1-h6 rule gives. The span ends with the run so the markup
  // stays well formed.
  const bool continuesRun = !linkRun && currentStyle_ == TextStyleOf(item);
  if (heading && !IsHeadingStyle(TextStyleOf(item)) && !continuesRun && !headingSpanOpen_) {
    out_ += "<span class=\"rvts0\">";
    headingSpanOpen_ = true;
  }
  // Text meant for RTF alone is left out; a style flagged for both RTF and HTML is still written.
  if (!(style.rtfCode && !style.htmlCode)) {
    if (linkRun) {
      WriteLinkRun(item);
    } else {
      // An empty item in a link style opens no run, so no empty span is written for it.
      if (!(style.jump && item.text.empty()) && currentStyle_ != TextStyleOf(item)) OpenPlainRun(item);
      WriteRunText(item, index);
      ClosePlainRunIfEnding(index);
    }
  }
  // A link run does not set currentStyle_, so its heading span ends here. A plain run that ended
  // has already closed the span in CloseRun.
  if (!currentStyle_ && headingSpanOpen_) {
    out_ += "</span>";
    headingSpanOpen_ = false;
  }
}

// A link style without a target or without text is not a link; such an item goes the way of a
// plain run.
bool BodyWriter::IsLinkRun(const Item& item) const {
  return styles_.Text(TextStyleOf(item)).jump && !item.tag.empty() && !item.text.empty();
}

void BodyWriter::WriteLinkRun(const Item& item) {
  const richdoc::TextStyle& style = styles_.Text(TextStyleOf(item));
  const int s = TextStyleOf(item);
  const int offset = s % 8;
  // Links of a group share the class at offset 4: style 13 has offset 5 and gets "rvts12" plus a
  // bold tag.
  const std::string linkClass = "rvts" + std::to_string(8 * (s / 8) + 4);
  std::string target = item.tag;
  // Without a target parameter the tag is a bare address and only an href is written; otherwise
  // BuildLinkAttributes supplies the attributes.
  if (UpperAscii(target).find("&TARGET=") == std::string::npos) {
    if (target.find("LINK_TO_ADMIN") != std::string::npos) target = "%LINK_TO_ADMIN%";
    // The address is decoded before SafeLinkAddress sees it, so that the check works on its real
    // form, and it is escaped last because it stands inside a quoted attribute.
    const std::string href = " href=\"" + SafeHrefText(SafeLinkAddress(UrlDecode(target))) + "\">";
    if (style.standard)
      out_ += "<a class=\"" + linkClass + "\"" + href;
    else
      out_ += "<a style=\"" + StyleAttributeText(TextStyleCssText(styles_, s, context_)) + "\"" + href;
  } else {
    LinkMarkup markup = BuildLinkAttributes(context_, target);
    std::string classes = Trim(markup.classNames);
    if (style.standard) {
      out_ += "<a class=\"" + (classes.empty() ? std::string() : classes + " ") + linkClass + "\" " + markup.attrs +
              ">" + markup.extraHtml;
    } else {
      out_ += "<a style=\"" + StyleAttributeText(TextStyleCssText(styles_, s, context_)) + "\" " +
              (classes.empty() ? std::string() : "class=\"" + classes + "\" ") + markup.attrs + ">" + markup.extraHtml;
    }
  }
  // Style 45 has offset 5 but gets no bold tag, since its class already holds the weight.
  // Non-standard styles carry their look in the style attribute.
  const bool weighted = style.standard && !KeepsOwnWeight(s);
  if (weighted) out_ += LinkOpenTags(offset);
  out_ += EscapeRunText(item.text, item.wide);
  if (weighted) out_ += LinkCloseTags(offset);
  out_ += "</a>";
}

// Resets the run's state without closing anything, so an earlier run must already have gone
// through CloseRun or its end tags are lost.
void BodyWriter::OpenPlainRun(const Item& item) {
  const int s = TextStyleOf(item);
  const richdoc::TextStyle& style = styles_.Text(s);
  currentStyle_ = s;
  macroRun_ = false;
  spanOpen_ = false;
  inlineCloseTags_.clear();
  if (style.standard) {
    // Offset 7 belongs to the next group here: styles 7 to 14 get "rvts8" and 15 gets "rvts16".
    // Styles 0 to 6 need no span.
    if ((s + 1) / 8 > 0 && !item.text.empty()) {
      if (item.text.starts_with("%") && item.text.find('(') != std::string::npos) {
        macroRun_ = true;  // a macro with arguments must stay one piece of text
      } else {
        out_ += "<span class=\"rvts" + std::to_string(8 * ((s + 1) / 8)) + "\">";
        spanOpen_ = true;
      }
    }
    // Style 9 thus gives the "rvts8" span with a bold tag inside. The end tags are remembered for
    // CloseRun.
    if (!item.text.empty() && !KeepsOwnWeight(s)) {
      switch (s % 8) {
        case 1:
          out_ += "<b>";
          inlineCloseTags_ = "</b>";
          break;
        case 2:
          out_ += "<i>";
          inlineCloseTags_ = "</i>";
          break;
        case 3:
          out_ += "<b><i>";
          inlineCloseTags_ = "</i></b>";
          break;
        default: break;
      }
    }
  } else {
    // A non-standard style has its CSS written on the span itself.
    const std::string css = StyleAttributeText(TextStyleCssText(styles_, s, context_));
    out_ += "<span class=\"cfont\" style=\"" + css + "\"";
    if (Html5()) out_ += " data-size=\"" + std::to_string(style.height) + "\"";
    out_ += ">";
    spanOpen_ = true;
  }
}

// currentStyle_ is empty when the item opened no run, and then there is nothing to close.
void BodyWriter::ClosePlainRunIfEnding(int index) {
  if (currentStyle_ && RunEndsAt(index)) CloseRun();
}

void BodyWriter::CloseRun() {
  // Exactly what the run's start opened.
  out_ += inlineCloseTags_;
  // The end tags go from the inside out: bold or italic, then the run's span, then the heading
  // span, which WriteTextItem opened before the run.
  if (spanOpen_) out_ += "</span>";
  inlineCloseTags_.clear();
  spanOpen_ = false;
  macroRun_ = false;
  currentStyle_.reset();
  if (headingSpanOpen_) out_ += "</span>";
  headingSpanOpen_ = false;
}

// The order of the tests matters: labels and empty items are dealt with first, and HTML code must
// be caught before any branch that would escape it.
void BodyWriter::WriteRunText(const Item& item, int index) {
  if (item.kind == ItemKind::Label) {
    WriteLabelHtml(context_, item, out_);
    return;
  }
  const richdoc::TextStyle& style = styles_.Text(TextStyleOf(item));
  if (item.text.empty()) {
    // An empty item stands for a blank line only when nothing shares its line before or after it;
    // elsewhere it writes nothing.
    const bool aloneOnLine = (index + 1 >= document_.count() || !document_.item(index + 1).continuesPara ||
                              document_.item(index + 1).lineBreak) &&
                             (!item.continuesPara || item.lineBreak);
    if (aloneOnLine) out_ += "<br" + context_.project.tagEnd;
    return;
  }
  if (style.htmlCode) {
    // Written as it stands, since escaping would show the markup as text.
    out_ += item.text;
  } else if (item.wide && SameTextAscii(style.fontName, "Symbol")) {
    out_ += SymbolToEntities(item.text);
  } else if (!item.wide && Trim(item.text).empty()) {
    // Ordinary spaces alone could collapse to nothing in the browser; however many there are, they
    // become one non-breaking space.
    out_ += "&nbsp;";
  } else {
    out_ += EscapeRunText(item.text, item.wide);
  }
}

}  // namespace vlm
