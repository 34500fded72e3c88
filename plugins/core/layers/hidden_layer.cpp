/*
 * Turns a hidden layer marker into the pieces a page needs: the element, its start script and its
 * button styles. The marker's parameters give the number, which picks the content file, and the
 * element id, which ties element, script and CSS block together. The content file is first
 * stripped of its button CSS, then split into head scripts and body. Two template sections supply
 * the CSS and the HTML, and generating a layer also updates the site's style sheet on disk.
 */
#include "plugins/core/layers/hidden_layer.h"

#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/section_block.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/html_body.h"
#include "foundation/core/web/webtext_html.h"
#include "foundation/core/web/webtext_url.h"
#include "plugins/core/layers/hidden_layer_css.h"
#include "plugins/core/widgets/marker_params.h"

namespace vlm {
namespace {

int LayerNumber(const std::string& params) { return ParseInt(MarkerParam(params, "ID", "0"), 0); }

// Further attributes of the layer element, as the user typed them; nothing
// in them may close the tag.
std::string LayerTagAttributes(const std::string& params) {
  std::string tag = DecodedMarkerParam(params, "tag");
  for (const char* cut : {"<", ">"}) tag = ReplaceAll(tag, cut, "");
  return tag;
}

}  // namespace

LayerContent SplitHiddenDivContent(const std::string& content) {
  LayerContent split;
  // The menu block wins when its opening mark is present; the scripts block is then not looked at,
  // even if the menu block is empty.
  split.headScripts = Contains(content, "<!--menu_java-->")
                          ? ExtractBetween(content, "<!--menu_java-->", "<!--/menu_java-->")
                          : ExtractBetween(content, "<!--scripts-->", "<!--endscripts-->");
  split.body = BodyContent(content);
  return split;
}

std::string HiddenLayerId(const std::string& params) {
  const std::string userId = MarkerParam(params, "userid");
  // The id ends up inside quoted script arguments and CSS comments, so a user id that fails the
  // check is dropped for the numbered one: ID 3 gives "hdp_3".
  return IsLayerId(userId) ? userId : "hdp_" + std::to_string(LayerNumber(params));
}

std::string HiddenLayerTemplatesFile() { return ProgramFolder() + "plugins/hiddendiv.ini"; }

HiddenLayerOutput GenerateHiddenDiv(const std::string& params, const std::string& projectFolder,
                                    const std::string& templates) {
  HiddenLayerOutput out;
  const int number = LayerNumber(params);
  const std::string id = HiddenLayerId(params);
  const std::string title = DecodedMarkerParam(params, "title");
  const std::string titleAttribute = title.empty() ? "" : " title=\"" + HtmlEncode(title) + "\"";
  // Closing is on unless the marker says otherwise: a missing "clclose" gives "1", and only one
  // that is present and reads as false gives "0".
  const std::string closeFlag =
      HasMarkerParam(params, "clclose") && !ParseBoolExpr(MarkerParam(params, "clclose")) ? "0" : "1";

  std::string content = LoadTextFile(projectFolder + "hiddivs/" + std::to_string(number) + ".html");
  const std::string buttonCss = ExtractBetween(content, "<BUTTONS_CSS>", "</BUTTONS_CSS>");
  // The button rules leave the content here, before the split, because they are returned
  // separately in buttonStyle.
  content = ReplaceMarkedBlocks(content, "<BUTTONS_CSS>", "</BUTTONS_CSS>", "", true);
  if (!buttonCss.empty()) out.buttonStyle = "<style>\r\n" + buttonCss + "\r\n</style>";

  // The element id goes in before the CSS builder runs. The builder fills "%ID%" with the bare
  // number, so without this step the rules would name "3" where the element is called "hdp_3".
  const std::string cssTemplate = ReplaceAllNoCase(GetTextSection(templates, "CSSJQUERY", true), "%ID%", id);
  WriteHiddenDivCss(params, cssTemplate, projectFolder, number, id);

  std::string html = GetTextSection(templates, "HTMLMO", true);
  html = ReplaceAllNoCase(html, "%title%", titleAttribute);
  html = ReplaceAllNoCase(html, "%tag%", LayerTagAttributes(params));
  html = ReplaceAllNoCase(html, "%ID%", id);
  html = ReplaceAllNoCase(html, "%CC%", HtmlEncode(DecodedMarkerParam(params, "cc")));

  LayerContent split = SplitHiddenDivContent(content);
  // Buttons inside the layer get class names of their own: "css_button bpr_5" becomes "css_button
  // bpr_h_5".
  split.body = ReplaceAll(split.body, "css_button bpr_", "css_button bpr_h_");
  // The tail of the show call: position, pin and cookie. A marker with only hdp_pin=1 gives
  // ",null,1,1,1,0", as position falls back to 1 and cookie to 0.
  const std::string args = ",null,1," + std::to_string(ParseInt(MarkerParam(params, "hdp_position", "1"), 1)) + "," +
                           (MarkerParam(params, "hdp_pin", "0") == "1" ? "1" : "0") + "," +
                           (MarkerParam(params, "hdp_cookie", "0") == "1" ? "1" : "0");
  std::string start;
  // Showing on load comes before initLogin in the ready handler. With the tail above, layer 3 gets
  // "show_Hdiv('hdp_3',1000,null,1,1,1,0);".
  if (ParseBoolExpr(MarkerParam(params, "showonload", "FALSE"))) start = "show_Hdiv('" + id + "',1000" + args + ");";
  start += "initLogin('" + id + "'," + closeFlag + ");";
  out.headScripts = split.headScripts + "<script type=\"text/javascript\">\r\n$(document).ready(function(){" + start +
                    "});\r\n</script>";
  // Cart tags typed as text in the layer become the shop's tags.
  if (Contains(split.body, "&lt;MINI_CART&gt;") || Contains(split.body, "&lt;CART&gt;"))
    split.body = ReplaceAllNoCase(ReplaceAllNoCase(split.body, "&lt;", "<"), "&gt;", ">");
  // The body goes in last, so text in it that looks like one of the placeholders above is left as
  // it is.
  out.html = ReplaceAllNoCase(html, "%HTML%", split.body);
  return out;
}

}  // namespace vlm
