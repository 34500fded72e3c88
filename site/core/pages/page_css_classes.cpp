/*
 * Cuts the rules between the css tags out of a page's W_PAGECSS and collects from their lines the
 * class names that stand alone, together with the rule text itself.
 */
#include "site/core/pages/page_css_classes.h"

#include <algorithm>

#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/files/writing/text_file.h"
#include "platform/dataset/dataset.h"

namespace vlm {

PageCssClasses FillPageCssClasses(Dataset& page) {
  PageCssClasses result;
  const std::string css = ExtractBetween(page.FieldByName("W_PAGECSS").AsString(), "<css>", "</css>");
  const std::vector<std::string> lines = SplitTextLines(css);
  for (const std::string& line : lines) {
    // The dot must be the first character, so an indented rule or "p.note {" is passed over.
    if (line.empty() || line.front() != '.') continue;
    const std::string name = ExtractBetweenTrimmed(line, ".", "{");
    // ".a.b {" yields "a.b" and is dropped as a compound selector.
    if (!name.empty() && name.find_first_of(".#") == std::string::npos) result.classNames.push_back(name);
  }
  // Names are not made unique; those that differ only in case keep the order of the CSS.
  std::stable_sort(result.classNames.begin(), result.classNames.end(),
                   [](const std::string& a, const std::string& b) { return CompareTextAscii(a, b) < 0; });
  result.cssText = JoinTextLines(lines);
  return result;
}

}  // namespace vlm
