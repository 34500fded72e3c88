#include "generation/core/styles/font_family_list.h"

#include <algorithm>
#include <array>

#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "generation/core/styles/google_fonts.h"

namespace vlm {

namespace {

struct WebSafeFont {
  const char* stack;
  const char* name;
};

constexpr std::array<WebSafeFont, kWebSafeFontCount> kWebSafeFonts{{
    {"Arial, Helvetica, sans-serif", "Arial"},
    {"'Comic Sans MS', comic sans MS, verdana, sans-serif", "Comic Sans MS"},
    {"Constantia, Georgia, Palatino", "Constantia"},
    {"'Courier New', Courier, monospace", "Courier"},
    {"Georgia,'Times New Roman',Times,serif", "Georgia"},
    {"Impact", "Impact"},
    {"'Lucida Grande','Lucida Sans Unicode',Verdana,sans-serif", "Lucida Sans Unicode"},
    {"'MS Sans Serif', Geneva, sans-serif", "MS Sans Serif"},
    {"'MS Serif', 'New York', serif", "MS Serif"},
    {"Tahoma, Verdana, Arial, sans-serif", "Tahoma"},
    {"'Times New Roman', Times, serif", "Times New Roman"},
    {"'Trebuchet MS', Verdana, sans-serif", "Trebuchet MS"},
    {"Verdana, Geneva, Arial, Helvetica, sans-serif", "Verdana"},
    {"'palatino linotype',palatino", "Palatino linotype"},
    {"'Century Gothic',Arial,Helvetica,Sans-Serif", "Century Gothic"},
    {"'Calibri',Candara,Optima,Arial,sans-serif", "Calibri"},
}};

constexpr int kLucidaIndex = 6;
constexpr int kFirstGoogleItem = kWebSafeFontCount + 1;

int IndexOfItem(const std::vector<std::string>& items, std::string_view text) {
  const auto found = std::find(items.begin(), items.end(), text);
  return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

}  // namespace

std::string WebSafeFontName(int index) {
  return index >= 0 && index < kWebSafeFontCount ? kWebSafeFonts[index].name : "";
}

int WebSafeFontIndex(std::string_view name) {
  if (name == "Lucida" || name == "Lucida Sans") return kLucidaIndex;
  for (int i = 0; i < kWebSafeFontCount; ++i)
    if (name == kWebSafeFonts[i].name) return i;
  return -1;
}

int FillFontFamilyList(std::vector<std::string>& items, bool withGoogleFonts, const std::string& googleFolder) {
  items.clear();
  for (const WebSafeFont& font : kWebSafeFonts) items.emplace_back(font.stack);
  if (withGoogleFonts) {
    items.emplace_back(kGoogleFontsSeparator);
    AddGoogleFontStacks(items, googleFolder);
  }
  const int count = static_cast<int>(items.size());
  for (std::string& line : SplitTextLines(LoadTextFile(IncludeTrailingSlash(googleFolder) + "font_faces.ini")))
    items.push_back(std::move(line));
  return count;
}

std::string GetFontNameByIndex(int index, std::string_view typedText, const std::string& googleFolder, int count) {
  if (index >= 0 && index < kWebSafeFontCount) return WebSafeFontName(index);
  if (index >= kFirstGoogleItem && index < count) {
    const std::string name = GoogleFontName(index - kFirstGoogleItem, googleFolder);
    if (!name.empty()) return name;
  }
  return std::string(typedText);
}

FontSelection SelectFontItem(const std::vector<std::string>& items, int currentIndex, std::string_view fontName,
                             const std::string& googleFolder) {
  if (const int index = WebSafeFontIndex(fontName); index >= 0) return {index, {}};
  if (const int index = IndexOfItem(items, fontName); index >= 0) return {index, {}};
  const std::string googleFamily = GoogleFontStack(fontName, googleFolder);
  const int selected = googleFamily.empty() ? currentIndex : IndexOfItem(items, googleFamily);
  if (selected < 0 && !fontName.empty()) return {-1, std::string(fontName)};
  if (selected < 0 || googleFamily.empty()) return {kVerdanaFontIndex, {}};
  return {selected, {}};
}

std::string CssFamilyToFontName(std::string_view family, bool lookUpGoogle) {
  if (lookUpGoogle) {
    const size_t open = family.find('\'');
    const size_t close = open == std::string_view::npos ? open : family.find('\'', open + 1);
    if (close != std::string_view::npos) {
      const std::string& list = GoogleFontList();
      const int at = PosText(family.substr(open, close - open + 1), list);
      if (at > 0) {
        const size_t nameStart = list.find('\'', at - 1) + 1;
        const size_t nameEnd = list.find('\'', nameStart);
        const std::string name = list.substr(nameStart, nameEnd - nameStart);
        if (nameEnd != std::string::npos && name != family) return name;
      }
    }
  }
  if (Trim(family).empty()) return "Verdana";
  const size_t comma = family.find(',');
  if (comma == std::string_view::npos) return ReplaceAll(family, "\"", "");
  std::string name = ReplaceAll(family.substr(0, comma), "\"", "");
  ReplaceFirstNoCaseIn(name, "Lucida Grande", "Lucida");
  return ReplaceFirstNoCase(name, "trebuchet ms", "Trebuchet MS");
}

}  // namespace vlm
