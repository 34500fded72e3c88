/*
 * Keeps one page's text styles behind the standard ones in the shared sheet, from index 48 on, and
 * moves them to and from the ini section named after the page id. Loading appends to the end of
 * the sheet, so RemovePageTextStyles has to clear the previous page's styles first. A shift other
 * than 0 means the stored numbers are stale, and RemapPageTextStyles then finds the runs' styles
 * again by name. Saving writes the section before it builds the CSS from the same sheet.
 */
#include "content/core/styles/page_text_styles.h"

#include <vector>

#include "content/core/styles/site_text_css.h"
#include "document/core/document.h"
#include "document/core/profile_text.h"
#include "document/core/style_ini.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_search.h"

namespace vlm {

using richdoc::StyleSheet;
using richdoc::TextStyle;

namespace {

constexpr int kFirstPageStyle = 48;
// More page styles than any page makes: a section claiming more is garbled.
constexpr int kMostPageStyles = 1000;

// Steps down from the end over page styles but stops at 47 whatever that style is, so 47 is the
// lowest answer once the sheet holds 48 styles.
int LastStandardStyle(const StyleSheet& sheet) {
  int last = static_cast<int>(sheet.textStyles.size()) - 1;
  while (last > 47 && !sheet.textStyles[last].standard) --last;
  return last;
}

}  // namespace

void RemovePageTextStyles(StyleSheet& sheet) {
  // Runs from the end so that an erase moves only styles already visited. A standard style above
  // 48 stays.
  for (int i = static_cast<int>(sheet.textStyles.size()) - 1; i >= kFirstPageStyle; --i)
    if (!sheet.textStyles[i].standard) sheet.textStyles.erase(sheet.textStyles.begin() + i);
}

namespace {

int LoadFromSection(StyleSheet& sheet, const richdoc::ProfileText& profile, const std::string& section, bool utf8) {
  if (sheet.textStyles.size() < kFirstPageStyle) sheet.textStyles.resize(kFirstPageStyle);
  const int lastStandard = LastStandardStyle(sheet);
  const std::vector<int> stored = richdoc::StoredTextStyleNumbers(profile, section);
  if (stored.empty()) return 0;
  const int first = stored.front(), last = stored.back();
  if (last < first || last - first >= kMostPageStyles) return 0;  // the site's styles alone
  // A page style stored at or below today's last site style has moved up.
  const int shift = first <= lastStandard ? lastStandard - first + 1 : 0;
  // Gaps between first and last are read too, so the styles keep their distances and one shift
  // fits them all. With 55 as the last standard style, the sheet's end, and styles stored from 50
  // on, the shift is 6 and style 50 lands at 56.
  for (int number = first; number <= last; ++number) {
    TextStyle style = richdoc::ReadTextStyleAt(profile, section, number);
    style.standard = false;
    if (utf8) style.unicode = true;
    sheet.textStyles.push_back(style);
  }
  return shift;
}

}  // namespace

int LoadPageTextStyles(StyleSheet& sheet, const std::string& cfontsFile, int pageId, bool utf8) {
  if (pageId <= 0) return 0;
  return LoadFromSection(sheet, richdoc::LoadProfile(cfontsFile), std::to_string(pageId), utf8);
}

PageStylesFile::PageStylesFile(const std::string& cfontsFile) {
  for (auto& [name, entries] : richdoc::LoadProfile(cfontsFile).Sections()) sections_.emplace(name, std::move(entries));
}

richdoc::ProfileText PageStylesFile::Section(int pageId) const {
  richdoc::ProfileText profile;
  const std::string name = std::to_string(pageId);
  if (auto it = sections_.find(name); it != sections_.end()) profile.WriteSection(name, it->second);
  return profile;
}

int LoadPageTextStyles(StyleSheet& sheet, const PageStylesFile& cfonts, int pageId, bool utf8) {
  if (pageId <= 0) return 0;
  return LoadFromSection(sheet, cfonts.Section(pageId), std::to_string(pageId), utf8);
}

int FindPageTextStyle(const StyleSheet& sheet, const std::string& name) {
  const int last = static_cast<int>(sheet.textStyles.size()) - 1;
  // Searching downwards lets the highest style win when two share a name. An empty sheet gives -1.
  for (int i = last; i >= 47 && i >= 0; --i) {
    if (sheet.textStyles[i].standard) break;
    if (sheet.textStyles[i].styleName == name) return i;
  }
  return last;
}

bool RemapPageTextStyles(richdoc::Document& document, const StyleSheet& sheet) {
  bool changed = false;
  document.Walk([&](richdoc::Document&, richdoc::Item& item, int) {
    // A run without a style name keeps its number, whatever the shift was. A name no page style
    // bears sends the run to the last style.
    if (item.styleName.empty()) return;
    const int style = FindPageTextStyle(sheet, item.styleName);
    if (style != item.textStyle) {
      item.textStyle = style;
      changed = true;
    }
  });
  return changed;
}

namespace {

std::vector<int> PageStyleNumbers(const StyleSheet& sheet) {
  std::vector<int> pageStyles;
  for (int i = kFirstPageStyle; i < static_cast<int>(sheet.textStyles.size()); ++i)
    if (!sheet.textStyles[i].standard) pageStyles.push_back(i);
  return pageStyles;
}

}  // namespace

bool HasPageTextStyles(const StyleSheet& sheet) { return !PageStyleNumbers(sheet).empty(); }

void WritePageTextStylesSection(const StyleSheet& sheet, const std::string& cfontsFile, int pageId) {
  richdoc::ProfileText profile = richdoc::LoadProfile(cfontsFile);
  const std::string section = std::to_string(pageId);
  const std::vector<int> pageStyles = PageStyleNumbers(sheet);
  // The whole file is loaded and saved back, so other pages' sections survive. Erasing first drops
  // styles the page no longer has.
  profile.EraseSection(section);
  if (!pageStyles.empty()) richdoc::WriteTextStylesAt(profile, section, sheet, pageStyles);
  richdoc::SaveProfile(cfontsFile, profile);
}

std::string SavePageTextStyles(const StyleSheet& sheet, const std::string& cfontsFile, int pageId,
                               const ExportContext& context) {
  WritePageTextStylesSection(sheet, cfontsFile, pageId);
  const std::string css = AllTextStylesCssText(sheet, context);
  return css.empty() ? std::string() : "<fonts>" + css + "</fonts>";
}

std::string ReplacePageFontsCss(const std::string& pageCss, const std::string& fonts) {
  const size_t start = FindAsciiNoCase(pageCss, "<fonts>");
  const size_t end = start == std::string::npos ? std::string::npos : FindAsciiNoCase(pageCss, "</fonts>", start);
  if (end == std::string::npos) return pageCss + fonts;
  std::string result = pageCss;
  // The 8 is the length of the closing tag: with the tags found at 3 and 20, 25 characters from 3
  // on are replaced. Empty fonts text removes the part.
  result.replace(start, end + 8 - start, fonts);
  return result;
}

}  // namespace vlm
