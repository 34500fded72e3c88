// A page's own text styles (made by the font, size and line-height controls
// for one page) live after the site's styles in the shared sheet, and in the
// project's "cfonts.ini" between openings: one section per page id, each
// style under its number. When the site's styles grew since the page was
// stored, the page's styles move up and its text runs are re-mapped by name.
#pragma once
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "document/core/profile_text.h"
#include "document/core/style_sheet.h"

namespace vlm {

namespace richdoc {
class Document;
}
class ExportContext;

// Deletes every style from the last down to 48 that is not standard.
void RemovePageTextStyles(richdoc::StyleSheet& sheet);

// Appends page PageId's styles from CfontsFile. Returns the page style shift:
// 0 when they were stored behind the same site styles as now, else how far
// they moved up (the document's runs then need RemapPageTextStyles).
int LoadPageTextStyles(richdoc::StyleSheet& sheet, const std::string& cfontsFile, int pageId, bool utf8);
// "cfonts.ini" read once and indexed by page, as a build needs it for every page.
class PageStylesFile {
 public:
  explicit PageStylesFile(const std::string& cfontsFile);
  // The page's section as a profile of its own; empty when the page has none.
  richdoc::ProfileText Section(int pageId) const;

 private:
  std::unordered_map<std::string, std::vector<std::pair<std::string, std::string>>> sections_;
};
int LoadPageTextStyles(richdoc::StyleSheet& sheet, const PageStylesFile& cfonts, int pageId, bool utf8);

// The page style named Name exactly, searched from the last style down to
// the first standard one; the last style when none matches.
int FindPageTextStyle(const richdoc::StyleSheet& sheet, const std::string& name);

// Gives every text run that kept its style's name the page style of that
// name, in cells too; true when a run changed.
bool RemapPageTextStyles(richdoc::Document& document, const richdoc::StyleSheet& sheet);

// Whether the sheet holds page styles (48 on, not standard).
bool HasPageTextStyles(const richdoc::StyleSheet& sheet);
// Makes the sheet's page styles page PageId's section of CfontsFile (an
// empty section when it has none). Throws FileError.
void WritePageTextStylesSection(const richdoc::StyleSheet& sheet, const std::string& cfontsFile, int pageId);

// Stores page PageId's own styles (48 on, not standard) in CfontsFile and
// answers "<fonts>" + their CSS + "</fonts>" for W_PAGECSS, or "" when there
// is no page style. Throws FileError.
std::string SavePageTextStyles(const richdoc::StyleSheet& sheet, const std::string& cfontsFile, int pageId,
                               const ExportContext& context);

// W_PAGECSS with its "<fonts>…</fonts>" part replaced by Fonts (or Fonts added).
std::string ReplacePageFontsCss(const std::string& pageCss, const std::string& fonts);

}  // namespace vlm
