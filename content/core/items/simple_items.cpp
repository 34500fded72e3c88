/*
 * Writes the simple items: labels, tabs and horizontal lines. Labels and tab leaders take their
 * text through ItemTextHtml. Lines first read alignment, width and style from the tag and then
 * take one of three forms: a plain rule without a colour, a styled element with CSS, or a rule
 * with a color attribute.
 */
#include "content/core/items/simple_items.h"

#include <cstdlib>

#include "content/core/export/export_context.h"
#include "content/core/items/item_text.h"
#include "content/core/markup/attribute_text.h"
#include "content/core/params/object_params.h"
#include "content/core/writer/writer_utils.h"
#include "foundation/core/colours/colours.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {

namespace {

// The project's tag ending doubles as the sign for XHTML output.
bool IsXhtml(const ExportContext& context) { return context.project.tagEnd == " />"; }

size_t CharacterCount(std::string_view utf8) {
  size_t count = 0;
  for (char c : utf8)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  return count;
}

std::string HintAttr(const std::string& hint) {
  // Ends in a blank so that the next attribute can follow directly.
  return hint.empty() ? std::string() : "title=\"" + ReplaceAll(hint, "\"", "'") + "\" ";
}

}  // namespace

void WriteLabelHtml(const ExportContext& context, const richdoc::Item& label, std::string& out) {
  const bool floated = context.page.useCss && (label.align == 1 || label.align == 2);
  if (floated) out += label.align == 1 ? "<div style=\"float: left;\">" : "<div style=\"float: right;\">";
  out += ItemTextHtml(label.text);
  if (floated) out += "</div>";
}

void WriteTabHtml(const richdoc::Item& tab, const richdoc::StyleSheet& styles, std::string& out) {
  std::string piece = " &nbsp;";
  // The default piece shows two characters, a blank and a no-break space; the length has to match
  // it.
  size_t length = 2;
  if (!tab.text.empty()) {
    piece = ItemTextHtml(tab.text);
    length = CharacterCount(tab.text);
  }
  const int spaces = styles.spacesPerTab > 0 ? styles.spacesPerTab : 8;
  // Pieces are written whole until the width is reached: width 8 takes four default pieces, while
  // a leader of three characters is written three times and fills 9. The length must be above zero
  // for the loop to end.
  for (size_t written = 0; written < static_cast<size_t>(spaces); written += length) out += piece;
}

void WriteLineHtml(const ExportContext& context, const richdoc::Item& line, std::string& out) {
  // Each form has its own alignment text: alignAttr for the rule without colour, centreAttr for
  // the solid CSS rule, margin for the bordered div.
  std::string style = "solid", widthCss, alignAttr, centreAttr, margin;
  if (!line.tag.empty()) {
    centreAttr = " align=\"center\"";
    margin = "margin:0 auto;";
    // A tag without an align value gives 2, which keeps the centring set above.
    const int align = StrToIntNone(ParamValue(line.tag, "align", "2"), 2);
    if (align == 0) {
      if (context.project.HtmlOutput() != "HTML5")
        alignAttr = centreAttr = " align=\"left\"";
      else
        alignAttr = centreAttr = margin = "";
    } else if (align == 1) {
      alignAttr = centreAttr = " align=\"right\"";
      margin = "margin:0 0 0 auto;";
    }
    const int width = StrToIntNone(ParamValue(line.tag, "width", "-100"), -100);
    // The sign carries the unit: -50 gives 50%, 300 gives 300px, and 0 writes no width. A missing
    // value counts as full width.
    if (width < 0)
      widthCss = "width:" + std::to_string(std::abs(width)) + "%;";
    else if (width > 0)
      widthCss = "width:" + std::to_string(width) + "px;";
    style = StyleAttributeText(ParamValue(line.tag, "style", "solid"));
  }
  const std::string lineWidth = std::to_string(line.lineWidth);
  const std::string xhtmlEnd = IsXhtml(context) ? " /" : "";
  const std::string noshade = IsXhtml(context) ? "noshade=\"noshade\"" : "noshade";
  if (line.lineColor == richdoc::kNoColour) {
    std::string widthAttr = widthCss.empty() ? std::string() : " style=\"" + widthCss + "\"";
    out += "<hr " + noshade + " size=\"" + lineWidth + "\" " + alignAttr + HintAttr(line.hint) + widthAttr + xhtmlEnd +
           ">";
    return;
  }
  const std::string colour = "#" + ColorToHtml(static_cast<TColor>(line.lineColor));
  if (context.page.useCss) {
    std::string centre = Trim(centreAttr);
    centre = centre.empty() ? std::string() : " " + centre + " ";
    // A solid line is the rule itself, filled with the colour at the line's height. Other styles
    // need a border, so a div draws it and the rule inside is hidden.
    if (style == "solid")
      out += "<hr style=\"background:" + colour + ";border:0;color:" + colour + ";height:" + lineWidth + "px;" +
             widthCss + "\"" + centre + context.project.tagEnd;
    else
      out += "<div style=\"border: " + lineWidth + "px " + style + " " + colour + ";" + widthCss + margin +
             "\"><hr style=\"display:none\"" + context.project.tagEnd + "</div>";
    return;
  }
  out +=
      "<hr " + noshade + " size=\"" + lineWidth + "\" color=\"" + colour + "\" " + HintAttr(line.hint) + xhtmlEnd + ">";
}

}  // namespace vlm
