/*
 * Writes a block from the outside in: an optional frame, the block's div, its header, the content
 * and the footer. The block's CSS travels through WriteBlockHtml as one text, from which the steps
 * take declarations for the frame, the inner wrapper or a page rule; what remains goes inline on
 * the block's div. The order of these steps therefore matters, and output begins while the style
 * is still being changed. The id is settled before the rules that select by it. A single column is
 * written here, several by WriteBlockColumns.
 */
#include "content/core/containers/block_html.h"

#include "content/core/containers/block_parts.h"
#include "content/core/export/export_context.h"
#include "content/core/layout/container_attributes.h"
#include "content/core/params/object_params.h"
#include "content/core/tables/table_css.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_html.h"
#include "foundation/core/web/webtext_js.h"

namespace vlm {
namespace {

// Counts the cells that exist in the first row, which can be fewer than the table's columns when
// some positions have no cell.
int ColumnCount(const richdoc::Table& table) {
  int count = 0;
  for (int c = 0; c < table.colCount(); ++c)
    if (ExistingCell(table, 0, c)) ++count;
  return count;
}

// A `class="…"` inside the extra attributes is taken out: the block writes
// one class attribute.
std::string TakeExtraClass(std::string& extra) {
  const std::string marked = ExtractBetweenWithMarkersCS(extra, " class=\"", "\"", true);
  if (marked.empty()) return {};
  extra = ReplaceFirst(extra, marked, "");
  // The opening ` class="` is 8 characters long and the closing quote one more, so ` class="box"`
  // with its 12 characters gives the 3 of "box".
  return marked.substr(8, marked.size() - 9);
}

// The retractable effect's start-up script, which also caps the block's
// height at its retracted size.
void WriteRetractableScript(const std::string& params, int firstHeight, std::string& style, std::string& out) {
  WriteLine(out, "");
  WriteLine(out, "<zstyle>");
  std::string options;
  auto add = [&](const std::string& option) { options += (options.empty() ? "" : ",") + option; };
  if (const int min = KeyNumber(params, "retr_min=", 0); min != 0) {
    add("min:" + std::to_string(min));
    // The block has to start at its retracted size, so an earlier height is dropped before the
    // minimum is added. The caller writes this style afterwards.
    style = TakeDeclarations(style, {"height:"}).kept + "height:" + std::to_string(min) + "px;";
  }
  // An option is written only when it differs from the number or colour compared here. A minimum
  // of 100 and a first height of 400 give "{min:100,max:400}".
  if (firstHeight != 280) add("max:" + std::to_string(firstHeight));
  if (const int size = KeyNumber(params, "retr_asize=", 25); size != 25) add("asize:" + std::to_string(size));
  if (const std::string colour = KeyValue(params, "retr_acolor=", "242424"); colour != "242424")
    add("acolor:'#" + JsStringText(colour) + "'");
  // The tag is still URL-encoded, where "%3D%22" is an equals sign with a quote and "%22" the
  // closing quote. From "class%3D%22box%22" this gets "box", the class the script selects by.
  const std::string className = ExtractBetweenCS(KeyValue(params, "tag="), "%3D%22", "%22", {}, true);
  WriteLine(out, "$(document).ready(function(){$(\"." + JsStringText(className) + "\").rtable({" + options + "});});");
  WriteLine(out, "</zstyle>");
}

// Data attributes and class prefixes of the parallax and marquee effects.
void AddEffects(const std::string& params, std::string& attributes, std::string& classPrefix) {
  // A block has one of the two effects at most; parallax wins when both are switched on.
  if (params.find("prlx=TRUE") != std::string::npos) {
    attributes += " data-speed=\"" + HtmlEncode(KeyValue(params, "prlx_speed=", "3")) + "\" data-offset=\"" +
                  HtmlEncode(KeyValue(params, "prlx_offset=", "0")) + "\"";
    classPrefix = "parallax_c ";
  } else if (params.find("mrq=TRUE") != std::string::npos) {
    if (ParseBoolExpr(KeyValue(params, "mrq_pauseOnHover=", "false"))) attributes += " data-pauseOnHover=\"true\"";
    if (ParseBoolExpr(KeyValue(params, "mrq_continuous=", "false")))
      attributes += " data-duplicated=\"true\" data-gap=\"0\"";
    auto data = [&](const char* key, const char* name, const char* usual) {
      const std::string value = KeyValue(params, key, usual);
      // A value equal to the usual one is left out, so a marquee running left gets no
      // data-direction attribute.
      if (value != usual) attributes += std::string(" ") + name + "=\"" + HtmlEncode(value) + "\"";
    };
    data("mrq_direction=", "data-direction", "left");
    data("mrq_delayBeforeStart=", "data-delayBeforeStart", "0");
    data("mrq_duration=", "data-duration", "5000");
    classPrefix = "marquee_c ";
  }
  // The flex class goes in front of an effect's class, as in "flex marquee_c ". The trailing blank
  // separates it from the block's own class.
  if (params.find("flex") != std::string::npos) classPrefix = "flex " + classPrefix;
}

// The outer wrapper of a block with a header or footer picture takes over
// the block's width, margin and absolute position.
void WriteFrameStart(std::string& style, std::string& out) {
  // Picture edges lie outside the block's div, so an absolute position has to move to the frame,
  // or they would stay behind. Other positions remain on the block.
  const bool absolute = style.find("position:absolute") != std::string::npos;
  SplitCss moved = TakeDeclarations(style, {"width:", "margin:"});
  std::string position;
  if (absolute) {
    const SplitCss placed = TakeDeclarations(moved.kept, {"position:", "left:", "top:", "right:"});
    moved.kept = placed.kept;
    position = placed.taken;
  }
  // Width and margin were taken together and are separated again, because the width goes first and
  // also decides below whether the frame gets a style.
  const SplitCss width = TakeDeclarations(moved.taken, {"width:"});
  const std::string& margin = width.kept;
  style = moved.kept;
  for (const char* side : {"left", "right"}) {
    const std::string floated = std::string("float:") + side + ";";
    if (style.find(floated) == std::string::npos) continue;
    // The float moves to the frame, which then floats with its pictures as one box; the block
    // inside must not float as well.
    style = ReplaceFirst(style, floated, "");
    WriteLine(out, "<div" + StyleAttribute(floated + width.taken + "display:inline-block;" + margin + position) + ">");
    return;
  }
  WriteLine(out, width.taken.empty() ? "<div>" : "<div" + StyleAttribute(width.taken + margin + position) + ">");
}

}  // namespace

void WriteBlockHtml(const richdoc::Item&, const richdoc::Table& table, const ContainerStart& start,
                    ExportContext& context, std::string& out) {
  const std::string& params = start.params;
  const richdoc::Cell* first = ExistingCell(table, 0, 0);
  // The first cell's height stands for the height of the whole block; without that cell it is 0
  // and no height is set.
  const int firstHeight = first ? first->bestHeight : 0;
  const bool retractable = params.find("retr=TRUE") != std::string::npos;
  const bool onPage = context.page.type != -1;

  // The start data is constant, so a copy is made from which the class can be removed.
  std::string extra = start.extraAttributes;
  const std::string extraClass = TakeExtraClass(extra);
  const ContainerAttributes attributes =
      BuildContainerAttributes(context, false, start.keyPart, StyleAttribute(start.style));
  // The block's own class goes before one found in the extra attributes. The "div" fallback is
  // skipped for a retractable block.
  std::string className = attributes.className.empty() ? extraClass : attributes.className;
  if (className.empty() && !retractable) className = "div";

  // Start: the block's own size, and its padding given to the columns.
  std::string style = StyleDeclarations(attributes.style);
  if (firstHeight != 0) style += "height:" + TableLengthText(firstHeight) + ";";
  // A full width of -100, which is 100 percent, is left out when the parameters ask for "auto";
  // any other width except 0 is written.
  if (table.bestWidth != 0 && !(table.bestWidth == -100 && KeyValue(params, "&div_width=") == "auto"))
    style += "width:" + TableLengthText(table.bestWidth) + ";";
  const int columns = ColumnCount(table);
  const SplitCss padding = TakeDeclarations(style, {"padding:"});
  std::string wrapper = padding.taken;
  if (columns <= 1) {
    // With one column the padding leaves the block and goes to an inner wrapper. With several it
    // stays in the style, and the columns get a copy to calculate with.
    style = padding.kept;
  } else if (style.find("position") == std::string::npos) {
    // Columns placed absolutely take their coordinates from the nearest positioned ancestor, so
    // the block has to be one.
    style = "position:relative;" + style;
  }
  // This comes before the frame and the block's div because it may replace the height in the
  // style.
  if (retractable) WriteRetractableScript(params, firstHeight, style, out);

  // The counter moves on even when the block has an id of its own, so the generated number is the
  // container's place in the count, as in "div_7".
  ++context.page.containerCounter;
  const std::string ownId = ParamValue(start.keyPart, "id");
  const std::string id = !ownId.empty() ? ownId
                                        : (context.page.globalBlockIds ? "div_g_" : "div_") +
                                              std::to_string(context.page.containerCounter);
  const BlockEdge header = ReadBlockEdge(params, "head_ima", "header_caption", "header_css");
  BlockEdge footer = ReadBlockEdge(params, "foot_ima", "footer_caption", "footer_css");
  const bool framed = !header.picture.empty() || !footer.picture.empty();
  // The frame takes width and margin out of the style, so it must be started before the style is
  // written or made into a rule. The same flag closes it at the end.
  if (framed) WriteFrameStart(style, out);

  const int action = KeyNumber(params, "&h_event=", 0);
  std::string headerClass = " class=\"div_header";
  // Only a header without a picture becomes a handle, because the click handlers are written on
  // the caption line alone.
  if (header.picture.empty() && action > 0) {
    headerClass += " div_handle";
    if (const int arrow = KeyNumber(params, "&h_event_arrow=", 0); arrow > 0)
      headerClass += " h_" + std::to_string(arrow);
  }
  headerClass += "\"";
  if (!header.picture.empty()) WriteLine(out, EdgePictureLine(header, headerClass, context));

  // A footer caption in a block with a height is pinned to the bottom edge. That needs a
  // positioned block, so a static or missing position becomes relative while an absolute one is
  // kept.
  if (!footer.caption.empty() && footer.picture.empty() && style.find("height:") != std::string::npos) {
    footer.css += "position:absolute;left:0;right:0;bottom:0;";
    if (style.find("position:static;") != std::string::npos)
      style = ReplaceFirst(style, "position:static;", "position:relative;");
    else if (style.find("position:") == std::string::npos)
      style = "position:relative;" + style;
  }

  // Rules the page's style sheet carries instead of inline CSS.
  if (const std::string after = DecodedParamValue(params, "after_css"); !after.empty())
    context.AddPageRule("#" + id + ":after{" + after + "}");
  if (const std::string before = DecodedParamValue(params, "before_css"); !before.empty())
    context.AddPageRule("#" + id + ":before{" + before + "}");
  if (onPage && style.find("-svg-background") != std::string::npos) {
    context.AddPageRule("#" + id + "{" + style + "}");
    // The rule now carries the style, and clearing it keeps the same declarations from being
    // repeated inline.
    style.clear();
  }
  // The style moves to a class rule only if the class came from the block's attributes. A class
  // from the extra attributes or the "div" fallback does not stand for this block's style, so
  // there it stays inline.
  if (context.page.type >= 0 && !style.empty() && !className.empty() && className != "div" &&
      attributes.className == className) {
    context.AddPageRule("." + className + "{" + style + "}\r\n");
    style.clear();
  }

  std::string effectAttributes, classPrefix;
  AddEffects(params, effectAttributes, classPrefix);
  // Trimming removes the prefix's trailing blank when the block has no class of its own.
  const std::string classValue = Trim(classPrefix + className);
  WriteLine(out, "\t<div" + IdAttribute(id) + attributes.titleAttr + ExtraAttributesText(extra) + effectAttributes +
                     StyleAttribute(style) + (classValue.empty() ? "" : " class=\"" + HtmlEncode(classValue) + "\"") +
                     AlignLeftAttribute(context) + ">");

  // A header picture was written above the block already. This line is for a caption, or for a
  // background that should show without any text.
  if (header.picture.empty() && (!header.caption.empty() || header.css.find("background") != std::string::npos)) {
    std::string css = header.css;
    if (onPage && css.find("-svg-background") != std::string::npos) {
      context.AddPageRule("#" + id + " .div_header{" + css + "}");
      css.clear();
    }
    WriteLine(
        out, "\t\t<div" + headerClass + HeaderHandlers(params) + StyleAttribute(css) + ">" + header.caption + "</div>");
  }

  if (columns <= 1) {
    // Content behind a clickable header starts hidden. It also makes sure that the wrapper exists,
    // which is the element the header's script shows and hides.
    if (action > 0) wrapper = "display:none;" + wrapper;
    if (!wrapper.empty()) WriteLine(out, "\t\t<div" + StyleAttribute(wrapper) + ">");
    WriteContainerCell(start, first, "", out);
    // Closes only what was opened: with neither padding nor an action there is no wrapper.
    if (!wrapper.empty()) out += "</div>";
  } else {
    // Here the wrapper text is the block's padding declaration, used for calculation only.
    BlockLayout layout{id, wrapper, firstHeight, framed, params.find("flex") != std::string::npos};
    WriteBlockColumns(table, start, layout, context, out);
  }

  const std::string footerClass = " class=\"div_footer clear\"";
  // Without a caption footer inside the block an empty "clear" div ends it, so that the block
  // encloses floated columns. The footer div carries that class itself.
  if (!footer.picture.empty() || (footer.caption.empty() && footer.css.find("background") == std::string::npos)) {
    WriteLine(out, "\t<div class=\"clear\"></div>");
  } else {
    std::string css = footer.css;
    if (onPage && css.find("-svg-background") != std::string::npos) {
      context.AddPageRule("#" + id + " .div_footer{" + css + "}");
      css.clear();
    }
    WriteLine(out, "\t\t<div" + footerClass + StyleAttribute(css) + ">" + footer.caption + "</div>");
  }
  WriteLine(out, "\t</div>");
  // A footer picture follows the block's closing tag and still lies inside the frame, which is
  // closed last.
  if (!footer.picture.empty()) WriteLine(out, EdgePictureLine(footer, footerClass, context));
  if (framed) WriteLine(out, "</div>");
}

}  // namespace vlm
