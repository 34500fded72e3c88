#include "generation/core/macros/date_macros.h"

#include "foundation/core/text/dates/date_format.h"
#include "foundation/core/text/dates/datetime.h"
#include "foundation/core/text/search/text_replace.h"

namespace vlm {

std::string ExpandDateMacro(const std::string& html) {
  constexpr std::string_view kOpen = "%DATE(";
  const TDateTime now = NowDateTime();
  std::string text = html;
  size_t from = 0;
  // An unclosed "%DATE(" is stepped over, so it stays and later ones are
  // still filled.
  while ((from = text.find(kOpen, from)) != std::string::npos) {
    size_t close = text.find(")%", from + kOpen.size());
    if (close == std::string::npos) break;
    std::string format = text.substr(from + kOpen.size(), close - from - kOpen.size());
    if (format.empty()) {
      text = ReplaceAllCases(text, "%DATE()%", FormatDateTimeText("dd mmmmm yyyy", now));
    } else {
      text = ReplaceAll(text, std::string(kOpen) + format + ")%", FormatDateTimeText(format, now));
    }
  }
  return text;
}

}  // namespace vlm
