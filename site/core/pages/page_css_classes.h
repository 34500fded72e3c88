// The plain class rules of a page's own CSS (W_PAGECSS), offered in the
// editor's class box.
#pragma once
#include <string>
#include <vector>

namespace vlm {

class Dataset;

struct PageCssClasses {
  std::vector<std::string> classNames;  // sorted without regard to case
  std::string cssText;                  // the rules between <css> and </css>, CRLF lines
};

// A line starting with "." names a class when the text up to "{" holds
// neither "." nor "#" (".note {" gives "note").
PageCssClasses FillPageCssClasses(Dataset& page);

}  // namespace vlm
