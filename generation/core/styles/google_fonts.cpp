#include "generation/core/styles/google_fonts.h"

#include <mutex>

#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_html.h"

namespace vlm {

namespace {

std::vector<std::string> ListLines() { return SplitTextLines(GoogleFontList()); }

bool HasField(std::string_view list, std::string_view value) { return FindField(list, value) > 0; }

}  // namespace

std::string& GoogleFontList() {
  static std::string list;
  return list;
}

// Readers call this first, so the lock orders the one load before their reads.
void TWEbFonts::LoadGoogleFonts(const std::string& folder) {
  static std::mutex loading;
  const std::lock_guard hold(loading);
  if (!GoogleFontList().empty()) return;
  bool failed = false;
  GoogleFontList() = TryLoadTextFile(IncludeTrailingSlash(folder) + "googlefonts.ini", failed);
}

// Only a line start counts: a name found inside another font's name ("Sans"
// in "Open+Sans|") would give that font's family.
std::string GoogleFontLine(std::string_view name) {
  const std::string key = LowerAscii(ReplaceAll(Trim(name), " ", "+")) + "|";
  if (key.size() < 2) return {};
  for (const std::string& line : ListLines())
    if (LowerAscii(line).starts_with(key)) return line;
  return {};
}

std::string GoogleFontName(int lineIndex, const std::string& googleFolder) {
  TWEbFonts::LoadGoogleFonts(googleFolder);
  const std::vector<std::string> lines = ListLines();
  if (lineIndex < 0 || lineIndex >= static_cast<int>(lines.size())) return {};
  return ReplaceAll(GetFieldBy(lines[lineIndex], 1, '|'), "+", " ");
}

std::string GoogleFontStack(std::string_view name, const std::string& googleFolder) {
  TWEbFonts::LoadGoogleFonts(googleFolder);
  return GetFieldBy(GoogleFontLine(name), 2, '|');
}

int AddGoogleFontStacks(std::vector<std::string>& items, const std::string& googleFolder) {
  TWEbFonts::LoadGoogleFonts(googleFolder);
  int added = 0;
  for (const std::string& line : ListLines()) {
    items.push_back(GetFieldBy(line, 2, '|'));
    ++added;
  }
  return added;
}

std::string TWEbFonts::AddGoogleFontsInCss(std::string_view css, std::string_view list,
                                           const std::string& googleFolder) {
  LoadGoogleFonts(googleFolder);
  std::string result = list == "none" ? std::string() : std::string(list);
  for (const std::string& line : ListLines()) {
    const std::string family = GetFieldBy(line, 2, '|');
    if (!family.empty() && PosText(family, css) > 0) result += GetFieldBy(line, 1, '|') + "|";
  }
  return result;
}

std::string TWEbFonts::FindGoogleFontsInCss(std::string_view css, std::string_view preset,
                                            const std::string& googleFolder) {
  if (!preset.empty()) return std::string(preset);
  const std::string found = AddGoogleFontsInCss(css, "", googleFolder);
  return found.empty() ? std::string("none") : found;
}

std::string TWEbFonts::CollectGoogleFonts(std::string_view fontText, bool quoted) {
  const std::string text = ReplaceAll(fontText, ";", "|");
  std::string result;
  for (const std::string& line : ListLines()) {
    const std::string family = GetFieldBy(line, 2, '|');
    const std::string plain = ReplaceAll(family, "'", "");
    if (plain.empty()) continue;
    const std::string& sought = quoted ? family : plain;
    if (text.find(sought) == std::string::npos) continue;
    if (HasField(result, plain)) continue;
    result += plain + "|";
  }
  return result;
}

std::string TWEbFonts::GoogleFontFamilyParam(std::string_view name) {
  const std::string line = GoogleFontLine(name);
  return std::string(name) + Trim(GetFieldBy(line, 3, '|'));
}

std::string TWEbFonts::GoogleFontNameOfFamily(std::string_view family) {
  const std::string sought = LowerAscii(Trim(family));
  if (sought.empty()) return {};
  for (const std::string& line : ListLines())
    if (LowerAscii(Trim(GetFieldBy(line, 2, '|'))) == sought) return GetFieldBy(line, 1, '|');
  return {};
}

std::string TWEbFonts::InsertGoogleFontsLink(std::string_view html, std::string_view known, std::string_view extra,
                                             bool xhtml, bool afterTitle) {
  std::vector<std::string> names;
  SplitToList('|', known == "none" ? std::string_view() : known, names);
  std::vector<std::string> extras;
  SplitToList('|', extra, extras);
  std::string joined;
  for (const std::string& name : names) joined += name + "|";
  for (const std::string& field : extras) {
    const std::string name = ReplaceAll(Trim(field), " ", "+");
    if (name.empty() || name == "none" || HasField(joined, name)) continue;
    joined += name + "|";
    names.push_back(name);
  }
  std::string families;
  for (const std::string& name : names) {
    if (Trim(name).empty()) continue;
    if (!families.empty()) families += "|";
    families += GoogleFontFamilyParam(Trim(name));
  }
  if (families.empty()) return std::string(html);
  const std::string href = HtmlEncode(std::string(kGoogleFontsCssUrl) + families);
  const std::string link =
      "<link href=\"" + href + "\" rel=\"stylesheet\" type=\"text/css\"" + (xhtml ? "/" : "") + ">";
  if (html.find(link) != std::string_view::npos) return std::string(html);
  if (afterTitle) return ReplaceFirstNoCase(html, "</title>", "</title>\r\n" + link);
  return ReplaceFirstNoCase(html, "</head>", link + "\r\n</head>");
}

std::string TWEbFonts::GetTextStyleNames(const std::vector<std::string>& textStyleNames) {
  std::string result = "\"normal\",\"sub\",\"L\",\"XL\",\"XXL\",\"XXXL\"";
  const int count = static_cast<int>(textStyleNames.size());
  if (count < 49) return result;
  for (int group = 6; group <= (count - 1) / 8; ++group) {
    const std::string& name = textStyleNames[group * 8];
    if (name.find('.') == 5) continue;
    result += ",\"" + name + "\"";
  }
  return result;
}

}  // namespace vlm
