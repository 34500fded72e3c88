/*
 * Builds the preview page of a div box from a skeleton and turns the links clicked there back into
 * requests. BuildDivPreviewPage fills the placeholders one after another; the box style and the
 * retractable script are made separately and handed in through its values. ReadDivPreviewLink
 * handles the way back, telling the links apart by words in their address.
 */
#include "properties/core/blocks/div_preview_page.h"

#include <cctype>
#include <cmath>

#include "foundation/core/css/css_units.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_html.h"
#include "foundation/core/web/webtext_url.h"
#include "properties/core/blocks/heading_patterns.h"

namespace vlm::props {
namespace {

// Everything after Marker up to the next "&" (or the end).
std::string ValueAfter(std::string_view url, std::string_view marker) {
  // A missing marker and an empty value both give "". The value is returned as it stands in the
  // address, still encoded; without a further "&" it runs to the end.
  const size_t at = url.find(marker);
  if (at == std::string_view::npos) return {};
  const std::string_view rest = url.substr(at + marker.size());
  return std::string(rest.substr(0, rest.find('&')));
}

}  // namespace

std::string BuildDivPreviewPage(std::string_view skeleton, const DivPreviewValues& v) {
  // Every step works on the page as filled so far, so a placeholder such as "%PAGEBG%" inside the
  // box's HTML is filled too. For the same reason the "../" and picture steps come last: they must
  // also reach the inserted markup.
  std::string page(skeleton);
  page = ReplaceFirst(page, "%JS%", v.script);
  page = ReplaceFirst(page, "%CONT_CSS%", v.boxStyle);
  page = ReplaceFirst(page, "%OPAARROW%", std::to_string(PatternArrowOpacity(v.patternOpacity)));
  page = ReplaceFirst(page, "%MAINDIV%", v.boxHtml);
  page = ReplaceFirst(page, "%NAV%", v.nav);
  page = ReplaceFirst(page, "%NAV2%", v.nav2);
  page = ReplaceAll(page, "%PAGEBG%", v.pageBackground);
  // 45 % of the browser, halves to even as the page has always rounded.
  const long example = std::lrint(v.browserHeight * 0.45);
  // A browser 500 high gives "225px".
  page = ReplaceAll(page, "%MAX_EXAMPLE_HEIGHT%", std::to_string(example) + "px");
  page = ReplaceFirst(page, "%CURCOLOR%", v.colour);
  page = ReplaceAll(page, "%DIV_CLASS%", v.divClass.empty() ? "max" : v.divClass);
  page = ReplaceFirst(page, "%MORE_CSS%", v.moreCss);
  page = ReplaceFirst(page, "%PAGE_JS%", v.pageScript);
  page = ReplaceFirst(page, "transition:", "-webkit-transition:");
  if (v.siteRoot) page = ReplaceAll(page, "../", "");
  // Matches by the end of the file name: with the stamp 7, "box_bg.png" becomes "box_bg.png?d=7".
  for (const char* picture : {"_header.png", "_bg.png", "_footer.png"})
    page = ReplaceAll(page, picture, std::string(picture) + "?d=" + v.stamp);
  return page;
}

std::string DivPreviewBoxStyle(std::string_view height) {
  std::string style = "position:relative;";
  // "auto" is tested first so that it never gets a unit. A blank height writes the position alone.
  if (LowerAscii(Trim(height)) == "auto")
    style += "height:auto;";
  else if (!Trim(height).empty())
    style += "height:" + AddPxUnit(Trim(height)) + ";";
  return " style=\"" + HtmlEncode(style) + "\"";
}

std::string RetractablePreviewScript(std::string_view minHeight, std::string_view maxHeight,
                                     std::string_view arrowColour, std::string_view arrowSize) {
  // Only the colour's hex digits reach the script's string.
  std::string colour;
  for (const char c : arrowColour)
    if (std::isxdigit(static_cast<unsigned char>(c))) colour += c;
  // Each number passes through ParseInt, so unreadable text becomes 40, 300 or 25 and cannot break
  // the script. The maximum height may carry "px".
  return "$(document).ready(function(){$('.max').rtable({min:" + std::to_string(ParseInt(minHeight, 40)) +
         ",max:" + std::to_string(ParseInt(ReplaceAllNoCase(maxHeight, "px", ""), 300)) + ",acolor:'#" + colour +
         "',asize:" + std::to_string(ParseInt(arrowSize, 25)) + "});});";
}

DivPreviewLink ReadDivPreviewLink(std::string_view url) {
  using K = DivPreviewLinkKind;
  // The words are searched anywhere in the address and the first test that fits wins, so the order
  // matters: "reload_frame" is let through before the selecting words are looked for.
  const auto has = [url](std::string_view word) { return url.find(word) != std::string_view::npos; };
  if (has("data.html"))
    return {K::kMeasured, {}, ParseInt(ValueAfter(url, "&w="), 0), ParseInt(ValueAfter(url, "&h="), 0)};
  if (has("reload_frame")) return {};
  // Decoded because PatternNavigationHtml percent-encodes the name in its links.
  if (has("selectheader")) return {K::kSelectPattern, UrlDecode(ValueAfter(url, "selectheader="))};
  if (has("selectopa")) return {K::kSelectOpacity, ValueAfter(url, "selectopa=")};
  if (has("clearblocks")) return {K::kClearBlocks};
  if (has("changecolor")) return {K::kChangeColour};
  if (has("?defcolor=")) {
    // The marker is 10 characters long and "%23" is an encoded "#", so the value starts at the
    // digits: "&color=%23ff8800" gives "ff8800". It runs to the end of the address.
    const size_t at = url.find("&color=%23");
    return {K::kDefaultColour, at == std::string_view::npos ? std::string() : std::string(url.substr(at + 10))};
  }
  return {};
}

}  // namespace vlm::props
