/*
 * Edits a mirrors list held as text in memory, where the "[MIRRORS]" block names the mirrors and
 * each mirror has a block under its own name. Adding and removing both take the name lines out,
 * change them, put them back and then set or remove the named block, so that names and blocks stay
 * in step. The caller's string is the only result; no file is written here.
 */
#include "publishing/core/settings/mirror_editor.h"

#include <algorithm>
#include <vector>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/settings/section_block.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "publishing/core/mirrors/mirrors_ini.h"

namespace vlm {
namespace {

constexpr const char* kNewMirrorBlock =
    "\r\nFTPHOST=\r\nFTPHOSTSUBDIR=\r\nFTPPASSIVE=TRUE\r\nFTPUSERID=\r\nFTPUSERPWD=\r\nFTPINCLUDE=\r\n";

// The "[MIRRORS]" block's name lines as they stand, blank lines left out.
std::vector<std::string> ListLines(std::string_view text) {
  std::vector<std::string> lines = SplitTextLines(GetTextSection(text, "MIRRORS", false));
  std::erase_if(lines, [](const std::string& l) { return TrimView(l).empty(); });
  return lines;
}

std::string WithListLines(std::string_view text, const std::vector<std::string>& lines) {
  // The line break in front puts the first name on a line of its own below the block's header.
  return SetTextSection(text, "MIRRORS", "\r\n" + JoinTextLines(lines));
}

}  // namespace

// Goes byte by byte, so a character encoded in several bytes gives several underscores. "My
// Site-2" becomes "my_site_2".
std::string MirrorNameFromAnswer(std::string_view answer) {
  std::string name;
  for (char c : answer) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    const bool kept = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '%' || c == '_';
    name += kept ? c : '_';
  }
  return name;
}

std::string AddMirror(std::string& mirrorsText, std::string_view answer) {
  const std::string name = MirrorNameFromAnswer(answer);
  if (name.empty()) return "";
  std::vector<std::string> lines = ListLines(mirrorsText);
  // "mirrors" and "end" would read as the list's own header or its end marker.
  const bool reserved = name == "mirrors" || name == "end";
  if (reserved || std::any_of(lines.begin(), lines.end(), [&name](const std::string& l) { return Trim(l) == name; })) {
    ShowMessage("mirror name already used!");
    return "";
  }
  lines.push_back(name);
  const std::string text = WithListLines(mirrorsText, lines);
  // A stale block of that name (edited by hand) is replaced, never doubled.
  mirrorsText = SetTextSection(text, name, kNewMirrorBlock);
  return name;
}

void RemoveMirror(std::string& mirrorsText, std::string_view name) {
  if (name.empty()) return;
  std::vector<std::string> lines = ListLines(mirrorsText);
  // Whole trimmed lines are compared, so removing "shop" leaves a mirror named "shop2" in the
  // list.
  std::erase_if(lines, [name](const std::string& l) { return Trim(l) == name; });
  mirrorsText = RemoveTextSection(WithListLines(mirrorsText, lines), name);
}

}  // namespace vlm
