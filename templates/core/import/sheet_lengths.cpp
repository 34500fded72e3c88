#include "templates/core/import/sheet_lengths.h"

#include <algorithm>

#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {
namespace {

bool InPropertyName(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-'; }

}  // namespace

int SheetLengths::Read(std::string_view property, std::string_view value, int fallback, LengthRange range) {
  const CheckedLength length = ParseCssLength(value, range);
  if (length.check == LengthCheck::kOutOfRange) Drop(property, value, range);
  return length.check == LengthCheck::kInRange ? length.value : fallback;
}

void SheetLengths::Drop(std::string_view property, std::string_view value, LengthRange range) {
  // The whole declaration goes, with a longer name ("min-height:") and any
  // unit after the value, up to its ";". A value that is not written so in
  // the sheet (a font shorthand's size) only reaches the log.
  const std::string wanted = Trim(value);
  std::string declaration = std::string(property) + wanted;
  for (size_t at = FindAsciiNoCase(css_, property); at != std::string::npos;
       at = FindAsciiNoCase(css_, property, at + 1)) {
    const size_t semicolon = css_.find(';', at);
    const size_t end = semicolon == std::string::npos ? css_.size() : semicolon + 1;
    const size_t after = at + property.size();
    if (!TrimView(std::string_view(css_).substr(after, end - after)).starts_with(wanted)) continue;
    size_t start = at;
    while (start > 0 && InPropertyName(css_[start - 1])) --start;
    declaration = css_.substr(start, end - start);
    css_.erase(start, end - start);
    break;
  }
  std::string line = "\"" + Trim(declaration) + "\" was left out: the length is not within " +
                     std::to_string(range.min) + " to " + std::to_string(range.max);
  // Text styles read a heading's size more than once.
  if (std::find(log_.begin(), log_.end(), line) == log_.end()) log_.push_back(std::move(line));
}

}  // namespace vlm
