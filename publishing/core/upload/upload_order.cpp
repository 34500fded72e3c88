#include "publishing/core/upload/upload_order.h"

#include <algorithm>
#include <deque>

#include "foundation/core/text/shaping/text_case.h"
#include "generation/core/upload/upload_history.h"

namespace vlm {

void SortUploadList(std::vector<std::string>& lines) {
  std::sort(lines.begin(), lines.end(), [](const std::string& a, const std::string& b) {
    const int byText = CompareTextAscii(a, b);
    return byText != 0 ? byText < 0 : a < b;
  });
  // A root file goes in front of the lines gathered so far, any other behind them.
  std::deque<std::string> ordered;
  for (std::string& line : lines) {
    if (UploadHistoryPath(line).find('/') == std::string::npos)
      ordered.push_front(std::move(line));
    else
      ordered.push_back(std::move(line));
  }
  lines.assign(std::make_move_iterator(ordered.begin()), std::make_move_iterator(ordered.end()));
}

}  // namespace vlm
