/*
 * Cuts pieces out of template text by plain string search and wraps them for reuse, with no HTML
 * parsing and no state kept between calls. The page test at the end reads its fields from the
 * dataset's current record, so the caller must have placed the cursor first.
 */
#include "generation/core/engine/frame_parts.h"

#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_search.h"
#include "generation/core/menus/menu_record.h"
#include "platform/dataset/dataset.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

// From `attribute="` to the next double quote, both included; "" when absent.
std::string QuotedAttribute(const std::string& tag, const std::string& attribute) {
  const size_t at = FindAsciiNoCase(tag, attribute + "=\"");
  if (at == std::string::npos) return {};
  // The added 2 steps over the equals sign and the opening quote; without it the search would stop
  // at that opening quote. In <body bgcolor="#fff"> the name is at 6, the search starts at 15, and
  // bgcolor="#fff" is returned.
  const size_t close = tag.find('"', at + attribute.size() + 2);
  if (close == std::string::npos) return {};
  return tag.substr(at, close + 1 - at);
}

}  // namespace

std::string SelectCategoryBlock(const std::string& section, const std::string& category) {
  constexpr std::string_view kOpen = "<!--category_";
  // The first marker of whatever category ends the common text. With
  // "A<!--category_news-->B<!--/category_news-->", News gives "B" and Shop gives "A".
  const size_t first = section.find(kOpen);
  if (first == std::string::npos) return section;
  const std::string name = LowerAscii(category);
  const std::string open = std::string(kOpen) + name + "-->";
  if (section.find(std::string(kOpen) + name) != std::string::npos)
    return ExtractBetweenCS(section, open, "<!--/category_" + name + "-->");
  return section.substr(0, first);
}

std::string WrapInBackgroundTable(const std::string& bodyTag, const std::string& html) {
  return "    <table " + QuotedAttribute(bodyTag, "bgcolor") + " " + QuotedAttribute(bodyTag, "background") +
         " style=\"height:100%;width:100%\"><tr><td width=\"100%\">" + html + "</td></tr></table>\r\n";
}

bool IsHeadedExternalPage(const TWebIni& settings, Dataset& page, const std::string& frame) {
  return settings.PAGEHEADERSON && !FieldTextOrEmpty(page, "W_NAME").empty() &&
         !FieldTextOrEmpty(page, "W_EXTERNLINK").empty() && (frame.empty() || frame == "_main");
}

}  // namespace vlm
