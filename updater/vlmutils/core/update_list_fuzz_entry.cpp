/*
 * Feeds the same bytes to both ways lists are read and reports the first broken rule as text. The
 * bytes are tried as an update list, where refusal is a valid result, and then split directly into
 * lines and parsed as the installed list.
 */
#include "updater/vlmutils/core/update_list_fuzz_entry.h"

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "updater/vlmutils/core/update_list.h"

namespace vlm::update {
namespace {

// Trimming the name once more must change nothing, which shows that no outer blanks were left.
std::string PackageLineFault(const std::string& line) {
  const PackageLine package = ParsePackageLine(line);
  if (package.name.find_first_of("|\r\n") != std::string::npos || package.name != Trim(package.name))
    return "the line '" + line + "' gives the name '" + package.name + "'";
  for (const char c : package.sha256)
    if (c >= 'A' && c <= 'Z') return "the line '" + line + "' gives the check value '" + package.sha256 + "'";
  return "";
}

}  // namespace

std::string ExerciseUpdateList(std::string_view bytes) {
  const std::string text(bytes);
  UpdateList list;
  if (ReadUpdateList(text, list)) {
    for (const std::string& line : list.packageLines) {
      if (IsBlockMarker(line)) return "the list that read keeps the marker line '" + line + "'";
      if (std::string fault = PackageLineFault(line); !fault.empty()) return "update list: " + fault;
    }
  }
  // This pass runs even when the update list was refused, and it does not look for block markers,
  // since the installed list is read without that check.
  for (const std::string& line : SplitTextLines(text))  // as the installed list is read
    if (std::string fault = PackageLineFault(line); !fault.empty()) return "installed list: " + fault;
  return "";
}

}  // namespace vlm::update
