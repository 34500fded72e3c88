/*
 * Turns marked blocks into scrolling div elements: the two sizes are lifted out of a block's
 * content, then what is left is wrapped.
 */
#include "generation/core/passes/scrollable_blocks.h"

#include <algorithm>

#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "generation/core/passes/marked_parts.h"

namespace vlm {
namespace {

constexpr std::string_view kStart = "<SCROLLABLE>";
constexpr std::string_view kEnd = "</SCROLLABLE>";

// The value between the size marks, and the content without that part.
std::string TakeSize(std::string& content, std::string_view open, std::string_view close) {
  std::string value = ExtractBetweenCS(content, open, close, {}, true);
  // Built from the raw value, before the clean-up below, so that it matches the content and can be
  // cut out whole.
  const std::string part = std::string(open) + value + std::string(close);
  if (content.find(part) == std::string::npos) return {};
  ReplaceFirstIn(content, part, "");
  std::erase_if(value, [](char c) { return c == '"' || c == '<' || c == '>'; });
  return value;
}

}  // namespace

std::string ConvertScrollableBlocks(std::string_view html) {
  return ConvertMarkedParts(html, kStart, kEnd, [](std::string_view part) {
    std::string content(PartInside(part, kStart, kEnd));
    // Both calls shorten the content, so they come before the text is put together; a size that is
    // absent leaves its style value empty.
    const std::string height = TakeSize(content, "<SC_HEIGHT>", "</SC_HEIGHT>");
    const std::string width = TakeSize(content, "<SC_WIDTH>", "</SC_WIDTH>");
    return "<div style=\"width:" + width + "; overflow:auto;height:" + height + ";\">" + content + "</div>";
  });
}

}  // namespace vlm
