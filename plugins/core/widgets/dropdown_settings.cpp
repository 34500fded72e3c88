/*
 * Converts a drop-down tag into settings and back. The items travel as one list of alternating
 * labels and addresses separated by bars; both parts are escaped on writing and decoded after
 * splitting, so a bar or ampersand inside a label cannot break the list. Two further functions add
 * and remove the page name shown behind an address.
 */
#include "plugins/core/widgets/dropdown_settings.h"

#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_url.h"
#include "plugins/core/widgets/marker_params.h"
#include "site/core/pages/page_types.h"

namespace vlm {
namespace {}  // namespace

DropDownSettings ReadDropDownTag(const std::string& params) {
  DropDownSettings s;
  s.defaultRow = ParseInt(ExtractBetween(params, "&default=", "&", "1"), 1);
  s.size = ParseInt(ExtractBetween(params, "&size=", "&", "1"), 1);
  if (Trim(params).empty()) return s;
  if (FindAsciiNoCase(params, "&TARGET=") != std::string::npos)
    s.target = LowerAscii(ExtractBetween(params, "&TARGET=\"", "\""));
  // The cut at "|&" drops the last bar, so one is put back: "Values=A|x|B|y|&" becomes "A|x|B|y|",
  // whose four bars give the pairs A, x and B, y. An odd field left over is ignored.
  const std::string values = ReplaceAll(ExtractBetween(params, "Values=", "|&", "", true), "%20", " ") + "|";
  for (int i = 1; 2 * i <= CountChar('|', values); ++i)
    s.items.emplace_back(UrlDecode(GetFieldBy(values, 2 * i - 1, '|')), UrlDecode(GetFieldBy(values, 2 * i, '|')));
  // Separate font keys win over the style key: size 10pt, font Arial and colour 000000 become
  // "font: 10pt Arial;color:#000000;".
  if (FindAsciiNoCase(params, "&FONTCOLOR=") != std::string::npos)
    s.style = "font: " + ExtractBetween(params, "&FONTSIZE=", "&") + " " + ExtractBetween(params, "&FONT=", "&") +
              ";color:#" + ExtractBetween(params, "&FONTCOLOR=", "&") + ";";
  else
    s.style = UrlDecode(ExtractBetween(params, "&style=", "&"));
  return s;
}

std::string DropDownTag(const DropDownSettings& s) {
  std::string items;
  for (const auto& [label, address] : s.items) {
    if (label.empty() && address.empty()) continue;
    const std::string link = StartsTextAscii(address, "www.") ? "HTTP://" + address : address;
    items += EscapedMarkerValue(label) + "|" + EscapedMarkerValue(link) + "|";
  }
  // Quotes are removed from the target because the reader ends it at the next quote.
  return "%DROPDOWN&type=PLUGIN&ImageName=DROPDOWN.jpg&style=" + EscapedMarkerValue(s.style) + "&Values=" + items +
         "&target=\"" + ReplaceAll(s.target, "\"", "") + "\"&default=" + std::to_string(s.defaultRow) +
         "&size=" + std::to_string(s.size) + "&%";
}

std::string DropDownPageAddress(const std::string& link, int pageType, const std::string& pageName) {
  std::string address = link;
  if (pageType == page_type::kIntro) address = ReplaceFirst(address, "../", "");
  return address + "  [" + pageName + "]";
}

std::string DropDownBareAddress(const std::string& address) {
  // In "a.htm  [Home]" the search hits the second space, so Trim is needed to drop the first.
  const size_t shown = address.find(" [");
  return shown == std::string::npos ? address : Trim(address.substr(0, shown));
}

}  // namespace vlm
