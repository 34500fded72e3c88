// Loading a page record's stored document for the build, without a window:
// the site's sheet with the page's own styles appended, the stored content
// with its pictures, tables taking their kind and background from their tags,
// runs re-mapped when the page's styles moved, and cell backgrounds put in
// place.
#pragma once
#include <string>

namespace vlm {

namespace richdoc {
class Document;
struct StyleSheet;
class PictureResolver;
}  // namespace richdoc
class PageStylesFile;

struct PageLoadContext {
  const richdoc::StyleSheet* siteSheet = nullptr;  // the site's sheet, loaded once per build; null: an empty one
  const PageStylesFile* pageStyles = nullptr;      // the project's cfonts.ini; null: no page styles
  richdoc::PictureResolver* resolver = nullptr;    // null: only embedded pictures load
  std::string projectFolder;                       // ends with "/"; empty: cell backgrounds are left alone
  std::string programFolder;                       // ends with "/"
  bool utf8 = true;                                // UNICODE2
};

struct PageLoadResult {
  bool ok = true;
  std::string message;  // names the page id and what was wrong
};

// Fills Target with page PageId's stored content (the W_PAGE text). An empty
// text gives an empty document on the page's sheet. A damaged one leaves
// Target as it was and answers the reason.
PageLoadResult LoadPageDocument(const std::string& storedPage, int pageId, const PageLoadContext& context,
                                richdoc::Document& target);

}  // namespace vlm
