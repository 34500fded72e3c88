/*
 * Expands the compact lines of a template list into one line per style, looks up a single style's
 * entry and formats entries as JavaScript. GetStyleEntry finds the template's raw line first and
 * expands only that one, so the whole list is never expanded for a lookup. The helpers fix the
 * column order, on which readers that fetch fields by number depend.
 */
#include "templates/core/store/server_list.h"

#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_js.h"

namespace vlm {
namespace {

constexpr int kStylesOfShortLine = 10;

// Flag N (from 1) of a flags text; Missing when the text is shorter.
std::string Flag(const std::string& flags, std::size_t n, const char* missing = "0") {
  // N must be at least 1. For "101", flag 3 is "1" and flag 6 is the Missing text.
  return flags.size() >= n ? flags.substr(n - 1, 1) : std::string(missing);
}

// Each field is followed by a bar, the last one too, so a line has as many separators as fields.
std::string Joined(std::initializer_list<std::string> fields) {
  std::string line;
  for (const std::string& f : fields) line += f + "|";
  return line + "\r\n";
}

// Thirteen fields, some of them constant. With flags "10110111" the line is
// "t|s|v|1|0|1|1|1|1|0|1|0|1|"; flag 7 is not carried over.
std::string FirstStyleLine(const std::string& t, const std::string& s, const std::string& v, const std::string& f) {
  return Joined(
      {t, s, v, Flag(f, 1), Flag(f, 2), "1", "1", Flag(f, 3), Flag(f, 4), Flag(f, 5), Flag(f, 6), "0", Flag(f, 8)});
}

std::string OrDefault(const std::string& value, const std::string& fallback) {
  return value.empty() ? fallback : value;
}

// Accepts digits and dots after trimming: " 12 " gives "12", while "-5" and "1e3" give "0". Text
// from the list thus cannot put other characters into the script.
std::string NumberOrZero(const std::string& text) {
  const std::string t = Trim(text);
  if (t.empty()) return "0";
  for (char c : t)
    if ((c < '0' || c > '9') && c != '.') return "0";
  return t;
}

}  // namespace

std::string ExpandServerLine(const std::string& line) {
  const std::string t = GetField(line, 1), s = GetField(line, 2), v = GetField(line, 3), f = GetField(line, 4);
  std::string expanded = FirstStyleLine(t, s, v, f);
  const int separators = CountSeparators(line);
  if (separators == 4) {
    for (int i = 2; i <= kStylesOfShortLine; ++i) expanded += FirstStyleLine(t, "v" + std::to_string(i), v, f);
    return expanded;
  }
  // Each further group takes three fields: with 7 separators there is (7 - 4) / 3 = 1 group, in
  // fields 5 to 7. An incomplete group is dropped by the division, and a line with fewer than four
  // separators yields its first style only.
  for (int i = 1; i <= (separators - 4) / 3; ++i) {
    // An empty field in a group inherits the value of the line's first style.
    const std::string style = OrDefault(GetField(line, 3 * i + 2), s);
    const std::string version = OrDefault(GetField(line, 3 * i + 3), v);
    const std::string flags = OrDefault(GetField(line, 3 * i + 4), f);
    // Ten fields here, not thirteen: flag 6 moves to field 6 and counts as "1" when the flags are
    // too short.
    expanded += Joined({t, style, version, Flag(flags, 1), Flag(flags, 2), Flag(flags, 6, "1"), "1", Flag(flags, 3),
                        Flag(flags, 4), Flag(flags, 5)});
  }
  return expanded;
}

std::string GetStyleEntry(const std::string& serverList, const std::string& templateName,
                          const std::string& styleName) {
  // An empty name would make a marker such as "t||", which belongs to no style.
  if (templateName.empty() || styleName.empty()) return "";
  // The header's first line has no CRLF before it, so it never matches.
  const std::size_t at = FindAsciiNoCase(serverList, "\r\n" + templateName + "|");
  if (at == std::string::npos) return "";
  // The offset skips the CRLF of the match, so the cut starts at the template name.
  const std::string line = Trim(ExtractBetween(std::string_view(serverList).substr(at + 2), "", "\r\n"));
  if (line.empty()) return "";
  // Each expanded line starts with "template|style|": the marker is sought at
  // line starts only, so a style name never matches inside another field.
  return ExtractBetween("\r\n" + ExpandServerLine(line), "\r\n" + templateName + "|" + styleName + "|", "\r\n", "",
                        true);
}

std::string FormatScriptEntry(const std::string& last, const std::string& templateName, const std::string& styleName,
                              const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                              const std::string& e) {
  // Each entry pushes once to both arrays, so equal indexes in a and b belong together; Last is
  // the value that goes to b.
  return "a.push(['" + JsStringText(templateName) + "','" + JsStringText(styleName) + "'," + NumberOrZero(a) + "," +
         NumberOrZero(b) + "," + NumberOrZero(c) + "," + NumberOrZero(d) + "," + NumberOrZero(e) + "]);b.push(" +
         NumberOrZero(last) + ");\r\n";
}

}  // namespace vlm
