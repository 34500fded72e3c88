/*
 * Helpers that parse numbers and colours, take names apart, map heading styles and sort picture
 * names. Most are independent and work only on their arguments. MakeUniqueFileName also looks at
 * the disk, while SetTextSizeEmBase and RecordMissingFile change the project data held by the
 * context.
 */
#include "content/core/writer/writer_utils.h"

#include <algorithm>
#include <array>

#include "content/core/export/export_context.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/hex_digits.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {

// Only the exact text "none" is caught here, but " None " gives the default as well, since it
// starts with neither a digit nor "-".
int StrToIntNone(std::string_view s, int defaultValue) {
  if (s == "none") return defaultValue;
  return StrToIntTrim(s, defaultValue);
}

int StrToIntTrim(std::string_view s, int defaultValue) {
  const std::string trimmed = Trim(s);
  // ParseInt reads "TRUE"/"FALSE" as 1/0; a number field never does.
  if (trimmed.empty() || !(trimmed[0] == '-' || (trimmed[0] >= '0' && trimmed[0] <= '9'))) return defaultValue;
  return ParseInt(trimmed, defaultValue);
}

namespace {

// substr throws when the start lies beyond the end; this gives an empty text instead, so short
// colours can be cut into pairs.
std::string Chars(const std::string& s, size_t from, size_t count) {
  return from < s.size() ? s.substr(from, count) : std::string();
}

}  // namespace

TColor HexToColor(std::string_view s) {
  std::string text;
  for (char c : s)
    if (c != '"') text += c;
  if (auto hash = text.find('#'); hash != std::string::npos) text.erase(hash, 1);
  text = Trim(text);
  // The pairs are turned round to put red in the low byte: "ff8000" becomes "0080ff", which is
  // 33023. A text of just "ff" gives 255.
  const std::string reordered = Chars(text, 4, 2) + Chars(text, 2, 2) + Chars(text, 0, 2);
  unsigned value = 0;
  unsigned place = 1;
  bool anyDigit = false;
  // Reads from the right. Characters that are no hex digits are skipped until the first digit and
  // end the number after it. At most six characters arrive here, so the value stays within 24
  // bits.
  for (auto it = reordered.rbegin(); it != reordered.rend(); ++it) {
    int digit = HexDigitValue(*it);
    if (digit < 0) {
      if (anyDigit) break;
      continue;
    }
    anyDigit = true;
    value += static_cast<unsigned>(digit) * place;
    place *= 16;
  }
  return static_cast<TColor>(value);
}

// Field numbers below 1 give an empty text without asking GetFieldBy.
std::string GetBarField(std::string_view s, int n) { return n < 1 ? std::string() : GetFieldBy(s, n, '|'); }

int CountBars(std::string_view s) { return CountChar('|', s); }

int PosTextBackward(std::string_view sub, std::string_view s, int from) {
  return LastPosText(sub, s, from == 0 ? static_cast<int>(s.size()) : from);
}

std::string ReplaceNonNameChars(std::string_view s, char c) {
  if (c != ' ') return ReplaceNonTextChars(s, c);
  // A blank as the replacement removes the other characters instead; a NUL
  // is itself one of them, so it can mark them.
  std::string out = ReplaceNonTextChars(s, '\0');
  out.erase(std::remove(out.begin(), out.end(), '\0'), out.end());
  return out;
}

// "a.tar.gz" gives "a.tar", and a name starting with its only point gives an empty text. Expects a
// bare name, since the last point is looked for in the whole text.
std::string FileNameWithoutExt(std::string_view fileName) {
  auto dot = fileName.rfind('.');
  return std::string(dot == std::string_view::npos ? fileName : fileName.substr(0, dot));
}

// The folder is put in front as it is, so it must end with its separator. The name is only tested,
// not reserved: another file could take it before the caller creates one.
std::string MakeUniqueFileName(const std::string& folder, std::string_view fileName, std::string_view suffix) {
  const std::string name = FileNameOf(fileName);
  auto dot = name.rfind('.');
  const std::string extension = dot == std::string::npos ? std::string() : name.substr(dot);
  std::string base = FileNameWithoutExt(name);
  // An empty suffix would be found at the end of any name, so it is ruled out here and the number
  // follows the base directly.
  auto suffixAt = suffix.empty() ? std::string::npos : base.rfind(suffix);
  // A name that already ends in suffix + number counts on from its base,
  // so "photo_1" does not become "photo_1_1".
  if (suffixAt != std::string::npos && StrToIntTrim(base.substr(suffixAt + suffix.size()), 0) != 0)
    base.resize(suffixAt + suffix.size());
  else
    base += suffix;
  std::string result = folder + name;
  // The unchanged name is tried first. If "photo_1.png" exists and the suffix is "_", the base is
  // cut to "photo_" and the next tries are "photo_1.png" and "photo_2.png".
  for (int n = 1; PathExists(result); ++n) result = folder + base + std::to_string(n) + extension;
  return result;
}

// Each block of six starts again at h1: style 6 gives 1, 11 gives 6 and 12 gives 1. Other styles
// come back unchanged.
int HeadingLevelOfStyle(int styleNo) { return styleNo >= 6 && styleNo <= 29 ? 1 + (styleNo - 6) % 6 : styleNo; }

// Uses the same blocks counted from 40, so styles 7 and 13 both give 41.
int HeadingLinkStyleNo(int styleNo) { return styleNo >= 6 && styleNo <= 29 ? 40 + (styleNo - 6) % 6 : 40; }

bool IsProgramObjectImage(std::string_view name) {
  auto holdsAny = [name](std::initializer_list<std::string_view> parts) {
    return std::any_of(parts.begin(), parts.end(), [name](std::string_view p) { return PosText(p, name) > 0; });
  };
  // The tests run in order and the first hit decides, so moving one can change the answer for a
  // name that holds several of these parts. This one needs the part at the very start; the others
  // accept it anywhere.
  if (PosText("flash_", name) == 1) return true;
  if (holdsAny({"|BUTTONIMAGE", "|button_"})) return false;
  if (holdsAny({"|FIELD"})) return true;
  if (holdsAny({"slides_", "stop.gif", "poll.jpg", "pollhtml.jpg", "adsense.jpg", "facebook.jpg", "rss.jpg",
                "HTMLCODE.jpg"}))
    return true;
  if (holdsAny({"BOOKMARKS.gif"})) return false;
  if (holdsAny({"MARQUEE.jpg", "hiddendiv.jpg", "forms.gif", "randomizer.jpg"})) return true;
  if (holdsAny({"imagescale.gif"})) return false;
  return holdsAny({"googlemaps.gif", "slideshowobject_"});
}

void SetTextSizeEmBase(ExportContext& context, int value) { context.project.textSizeEmBase = value; }

void RecordMissingFile(ExportContext& context, std::string_view fileName) {
  std::string name(fileName);
  const std::string webFolder = context.project.projectFolder + "web/";
  // The folder test matters because an empty project folder would leave just "web/" to search for,
  // which could cut an unrelated path. With the folder "C:/p/", "C:/p/web/img/a.png" becomes
  // "img/a.png".
  if (auto at = name.find(webFolder); !context.project.projectFolder.empty() && at != std::string::npos)
    name.erase(at, webFolder.size());
  std::string& list = context.MissingFiles();
  // The line breaks on both sides make sure a whole entry is compared: "a.png" is not found in
  // "data.png".
  if (list.find("\r\n" + name + "\r\n") == std::string::npos) list += name + "\r\n";
}

}  // namespace vlm
