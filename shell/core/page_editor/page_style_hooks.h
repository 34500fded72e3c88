// The page's own text styles around the editor's loads and saves: read from
// the project's "cfonts.ini" behind the site's styles before a page loads,
// the page's runs re-mapped by style name when those moved, and written back
// (with their CSS into the page's W_PAGECSS) when the page is stored.
#pragma once
#include <string>

namespace vlm {

namespace richdoc {
class Document;
struct StyleSheet;
}  // namespace richdoc
class Dataset;
class ExportContext;

// Replaces the sheet's page styles by page PageId's and answers the style
// shift (a pending one from page creation counts). A garbled "cfonts.ini"
// leaves the site's styles alone and answers 0.
int LoadPageOwnStyles(richdoc::StyleSheet& sheet, const std::string& projectFolder, int pageId, bool utf8);

// After the page loaded: re-maps its runs when Shift is above 0 and marks the
// page for the table's scroll handling when a run changed.
void RemapLoadedPage(richdoc::Document& page, const richdoc::StyleSheet& sheet, int shift);

// Gives each text run in one of the page's own styles that style's name, by
// which it finds its style again when the site's styles move; runs in site
// styles carry none.
void NamePageStyleRuns(richdoc::Document& page);

// Stores the current record's own styles: its "cfonts.ini" section and the
// "<fonts>" part of W_PAGECSS (the record must be in edit). A table without
// W_PAGECSS has the program update that adds it applied again at the next
// opening. Throws FileError when "cfonts.ini" cannot be written.
void SavePageOwnStyles(const richdoc::StyleSheet& sheet, Dataset& pages, const std::string& projectFolder,
                       const ExportContext& context);

}  // namespace vlm
