/*
 * Takes the update service's text apart into a message and package lines, and a package line into
 * its fields. The marked blocks are cut out of the text, and what remains is split into lines. A
 * caller should use the list only on a true result, since a false one can leave it partly filled.
 */
#include "updater/vlmutils/core/update_list.h"

#include <charconv>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm::update {
namespace {

// The whole field must be a number: " 12 " gives 12 and "-1" gives -1, while "12k", an empty field
// and a number too large for 64 bits give 0.
std::int64_t SizeField(const std::string& text) {
  const std::string t = Trim(text);
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
  return error == std::errc() && end == t.data() + t.size() ? value : 0;
}

}  // namespace

bool IsBlockMarker(const std::string& line) {
  const std::string trimmed = Trim(line);
  return SameTextAscii(trimmed, "[URL]") || SameTextAscii(trimmed, "[END]") || SameTextAscii(trimmed, "[END_MESSAGE]");
}

// "a.zip|2|500|AB|" gives the name a.zip, version 2, size 500 and check value ab. The version is
// kept untrimmed.
PackageLine ParsePackageLine(const std::string& line) {
  PackageLine p;
  p.line = line;
  p.name = Trim(GetFieldBy(line, 1, '|'));
  p.version = GetFieldBy(line, 2, '|');
  p.size = SizeField(GetFieldBy(line, 3, '|'));
  p.sha256 = LowerAscii(Trim(GetFieldBy(line, 4, '|')));
  return p;
}

bool ReadUpdateList(const std::string& text, UpdateList& list) {
  const std::vector<std::string> lines = SplitTextLines(text);
  if (lines.empty() || lines.front() != "[URL]") return false;
  // Both blocks close with "[END]", so the mirror block goes first. The message is then read
  // before its own block is removed.
  std::string rest = ReplaceMarkedBlocks(text, "[URL]", "[END]", "", true);
  list.message = ExtractBetween(rest, "[END_MESSAGE]", "[END]");
  rest = ReplaceMarkedBlocks(rest, "[END_MESSAGE]", "[END]", "", true);
  list.packageLines = SplitTextLines(rest);
  // A marker left over is a block cut short or doubled: its lines would be
  // taken for packages.
  for (const std::string& line : list.packageLines)
    if (IsBlockMarker(line)) return false;
  return true;
}

}  // namespace vlm::update
