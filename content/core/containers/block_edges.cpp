/*
 * Reads the header and footer settings of a block and produces the markup for a picture edge and
 * the script for a clickable header. ReadBlockEdge serves both edges, the caller passing the key
 * names that differ. HeaderHandlers relies on the content being the element right after the
 * header, since its script reaches it with next().
 */
#include "content/core/containers/block_parts.h"
#include "content/core/export/export_context.h"
#include "content/core/markup/attribute_text.h"
#include "content/core/params/object_params.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/web/webtext_html.h"

namespace vlm {

BlockEdge ReadBlockEdge(const std::string& params, const std::string& prefix, const std::string& captionKey,
                        const std::string& cssKey) {
  BlockEdge edge;
  // The "=" belongs to the key: for "head_ima" the picture is read from "&head_ima=" and its
  // height from "&head_ima_h=".
  edge.picture = KeyValue(params, "&" + prefix + "=");
  edge.pictureHeight = KeyNumber(params, "&" + prefix + "_h=", 0);
  edge.caption = DecodedParamValue(params, captionKey);
  // The exported page reaches its pictures through the extimages folder, so "url(a.png)" becomes
  // "url(../extimages/a.png)".
  edge.css = ReplaceAll(DecodedParamValue(params, cssKey), "url(", "url(../extimages/");
  return edge;
}

std::string EdgePictureLine(const BlockEdge& edge, const std::string& classAttribute, const ExportContext& context) {
  // Without a caption the picture is an ordinary image that sets the height itself. With one it
  // becomes the background behind the text, which is why a height may have to be given.
  if (edge.caption.empty())
    return "\t<div" + classAttribute + "><img style=\"display:block\" src=\"../extimages/" + HtmlEncode(edge.picture) +
           "\" alt=\"\"" + context.project.tagEnd + "</div>";
  std::string css;
  if (edge.pictureHeight > 0) css += "height:" + std::to_string(edge.pictureHeight) + "px;";
  // The background is added only if the edge's CSS does not name the picture already. That CSS
  // comes last, so its declarations win over the ones generated here.
  if (edge.css.find(edge.picture) == std::string::npos) css += "background:url(../extimages/" + edge.picture + ");";
  css += edge.css;
  return "\t<div" + classAttribute + " style=\"" + StyleAttributeText(css) + "\">" + edge.caption + "</div>";
}

std::string HeaderHandlers(const std::string& params) {
  const int action = KeyNumber(params, "&h_event=", 0);
  // Only actions 1 to 3 have effects in the tables below; the check also keeps the index within
  // them.
  if (action < 1 || action > 3) return {};
  // This part runs ahead of the header's own effect and closes the content of every other handle
  // on the page, leaving the clicked one alone.
  const std::string closeOthers = KeyNumber(params, "&h_event_close=", 0) == 1
                                      ? "$('.div_handle').not(this).removeClass('div_open').next().hide();"
                                      : "";
  // jQuery's own names: fading in and out stands for the slide's down and up.
  static const char* const kOpen[] = {"show", "slideDown", "fadeIn"};
  static const char* const kClose[] = {"hide", "slideUp", "fadeOut"};
  static const char* const kToggle[] = {"toggle", "slideToggle", "fadeToggle"};
  const int i = action - 1;
  // Action 2 on a plain click gives
  // "$(this).next().slideToggle();$(this).toggleClass('div_open');". The class records the open
  // state on the header.
  auto call = [&](const char* effect, const char* classCall) {
    return closeOthers + "$(this).next()." + effect + "();$(this)." + classCall + "('div_open');";
  };
  // Type 1 opens when the pointer enters and uses the click for closing; otherwise one click
  // handler toggles.
  if (KeyNumber(params, "&h_event_type=", 0) == 1)
    return " onmouseover=\"" + call(kOpen[i], "addClass") + "\" onclick=\"" +
           call(kClose[i], action == 1 ? "removeClass" : "toggleClass") + "\"";
  return " onclick=\"" + call(kToggle[i], "toggleClass") + "\"";
}

}  // namespace vlm
