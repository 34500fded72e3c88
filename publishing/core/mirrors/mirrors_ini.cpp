/*
 * Reads and edits the text of "mirrors.ini" as strings; only ReadMirrorList touches the disk.
 * MirrorNames gives the names, MirrorBlock cuts out one mirror's lines and MirrorValue reads a key
 * from them. The setters return a whole new text, which the caller has to keep and save.
 */
#include "publishing/core/mirrors/mirrors_ini.h"

#include <algorithm>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/settings/section_block.h"
#include "foundation/core/text/lists/name_value.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/encoding/scramble.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "site/core/settings/stored_passwords.h"

namespace vlm {

// The test uses plain ASCII ranges, so the locale has no say. Dots and slashes fail it, which
// keeps a file name prefixed with the mirror's name inside the project folder.
bool IsValidMirrorName(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '%' || c == '_';
  });
}

std::vector<std::string> ReadMirrorList(const std::string& projectFolder, std::string& text) {
  const std::string fileName = projectFolder + kMirrorsFile;
  if (!IsFile(fileName)) return {};
  bool failed = false;
  text = TryLoadTextFile(fileName, failed);
  return MirrorNames(text);
}

// Order is kept and duplicates are not removed: a name listed twice is returned twice.
std::vector<std::string> MirrorNames(std::string_view text) {
  std::vector<std::string> names;
  for (const std::string& line : SplitTextLines(GetTextSection(text, "MIRRORS", true))) {
    const std::string name = Trim(line);
    if (name.empty()) continue;
    if (IsValidMirrorName(name))
      names.push_back(name);
    else
      ShowMessage("The mirror \"" + name + "\" in " + kMirrorsFile +
                      " is left out: mirror names hold only lower-case letters, digits, \"%\" and \"_\".",
                  kIconWarning);
  }
  return names;
}

std::string MirrorBlock(std::string_view text, std::string_view name) { return GetTextSection(text, name, false); }

std::string MirrorValue(std::string_view block, std::string_view key) { return GetLineValue(block, key, "="); }

std::string ProtectedPassword(const std::string& password) {
  std::string stored = ProtectForSave(password, PasswordLegacy::kAsEntered);
  // The "ENC1:" prefix shows that protection worked. Without it a non-empty password is scrambled,
  // so that it is not stored as typed.
  return stored.starts_with("ENC1:") || password.empty() ? stored : ScrambleText(password);
}

std::string SetMirrorValue(std::string_view text, std::string_view name, std::string_view key, std::string_view value) {
  // The "=" belongs to the search text; without it, setting FTPHOST could overwrite a
  // FTPHOSTSUBDIR line.
  const std::string start = std::string(key) + "=";
  const std::string line = start + std::string(value);
  std::vector<std::string> lines = SplitTextLines(MirrorBlock(text, name));
  // The block's text begins with a line break, and another is put in front below, so without this
  // step each edit would add an empty line.
  std::erase_if(lines, [](const std::string& l) { return TrimView(l).empty(); });
  auto found =
      std::find_if(lines.begin(), lines.end(), [&start](const std::string& l) { return StartsTextAscii(l, start); });
  if (found != lines.end())
    *found = line;
  else
    lines.push_back(line);
  return SetTextSection(text, name, "\r\n" + JoinTextLines(lines));
}

std::string SetMirrorInclude(std::string_view text, std::string_view name, bool include) {
  return SetMirrorValue(text, name, "FTPINCLUDE", include ? "TRUE" : "FALSE");
}

}  // namespace vlm
