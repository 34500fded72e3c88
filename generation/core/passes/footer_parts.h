// A language's generated footer page (web/documents/<footer id>.html) read
// and cut into the pieces a page takes from it.
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace vlm {

struct FooterParts {
  std::string bodyTag;  // the footer's opening body tag
  std::string head;     // the text before "<body"
  std::string content;  // between the body tag and "</body>"
};

// Parts of web/documents/<FooterName>.html in ProjectFolder. A name that is
// not one plain file name, or a missing file, gives empty parts.
FooterParts LoadFooterParts(const std::string& footerName, const std::string& projectFolder);

// What one page takes from the footer's content. The editor writes the
// footer's own markup escaped ("&lt;SECTION_x&gt;").
struct PageFooterContent {
  std::string footer;  // with the page's category text appended
  std::string header;  // the "PAGE_HEADER" block without its marks; "" without one
  std::vector<std::pair<std::string, std::string>> sections;  // name, text
};

// Marks the jump-menu option of PageLink ("../" + folder + file name) as
// selected, cuts out the category block (appending the text of Category)
// and the named sections, counts a footer of one empty paragraph as empty,
// and cuts out the page header block. A block without its closing mark
// stays in the footer.
PageFooterContent SplitFooterContent(std::string content, const std::string& category, const std::string& pageLink);

}  // namespace vlm
