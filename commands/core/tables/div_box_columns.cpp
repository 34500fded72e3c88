/*
 * Edits the column parts inside a parameter text purely as strings, leaving the table itself to
 * the caller. Lookup, deletion and insertion find a part by its numbered marker, and both edits
 * renumber the parts that shift. The callers pass column numbers from 1, while table cells count
 * from 0.
 */
#include "commands/core/tables/div_box_columns.h"

#include "foundation/core/text/search/text_replace.h"

namespace vlm {
namespace {

struct DivColumnSpan {
  std::size_t at = std::string::npos, size = 0;
};

// The closing ">" in the search keeps column 1 from matching "<c_12>". A part without its "<end>"
// counts as absent; the 5 added below is the length of "<end>".
DivColumnSpan FindDivColumnPart(const std::string& tag, int n) {
  const std::size_t at = tag.find("<c_" + std::to_string(n) + ">");
  if (at == std::string::npos) return {};
  const std::size_t end = tag.find("<end>", at);
  if (end == std::string::npos) return {};
  return {at, end + 5 - at};
}

}  // namespace

std::string DivColumnPart(const std::string& tag, int n) {
  const DivColumnSpan span = FindDivColumnPart(tag, n);
  return span.at == std::string::npos ? std::string() : tag.substr(span.at, span.size);
}

// From 2 to 3, "<c_2>s2_w=5<end>" becomes "<c_3>s3_w=5<end>".
std::string RenumberDivColumnPart(const std::string& part, int from, int to) {
  std::string result = ReplaceAll(part, "s" + std::to_string(from) + "_", "s" + std::to_string(to) + "_");
  return ReplaceFirst(result, "c_" + std::to_string(from), "c_" + std::to_string(to));
}

std::string DeleteDivColumnParts(const std::string& tag, int first, int count, int columnCount) {
  std::string result = tag;
  // In rising order a part's new number is free: its old owner went or moved down already.
  for (int n = first; n <= columnCount; ++n) {
    // Searched anew in each round because earlier replacements shift the offsets. Deleting column
    // 2 of 4 empties part 2, then 3 becomes 2 and 4 becomes 3.
    const DivColumnSpan span = FindDivColumnPart(result, n);
    if (span.at == std::string::npos) continue;
    const std::string replacement =
        n < first + count ? std::string() : RenumberDivColumnPart(result.substr(span.at, span.size), n, n - count);
    result.replace(span.at, span.size, replacement);
  }
  return result;
}

std::string InsertDivColumnPart(const std::string& tag, int inserted, int columnCount) {
  const std::size_t firstPart = tag.find("<c_");
  if (firstPart == std::string::npos) return tag;
  std::string result = tag.substr(0, firstPart);
  for (int n = 1; n < inserted; ++n) result += DivColumnPart(tag, n);
  // The new column and every later one take the part of the column before them in the old text.
  for (int n = inserted; n <= columnCount; ++n) {
    // Inserting column 2 into what is now 3 columns writes old part 1 again as 2, then old part 2
    // as 3.
    const std::string part = DivColumnPart(tag, n - 1);
    if (!part.empty()) result += RenumberDivColumnPart(part, n - 1, n);
  }
  return result;
}

}  // namespace vlm
