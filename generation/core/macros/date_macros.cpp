#include "generation/core/macros/date_macros.h"

#include "foundation/core/text/dates/date_format.h"
#include "foundation/core/text/dates/datetime.h"
#include "foundation/core/text/search/text_replace.h"
#include "site/core/pages/page_types.h"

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
      ReplaceAllCasesIn(text, "%DATE()%", FormatDateTimeText("dd mmmmm yyyy", now));
    } else {
      ReplaceAllIn(text, std::string(kOpen) + format + ")%", FormatDateTimeText(format, now));
    }
  }
  return text;
}

std::string ExpandDateFields(const std::string& html, int pageType) {
  // Ordinary content pages only: every special kind's script, notification
  // and entry templates read these names at run time.
  const bool ordinary = pageType == page_type::kNormal || pageType == page_type::kSavedLayout ||
                        pageType == page_type::kHtmlEditor || pageType == page_type::kIntro ||
                        pageType == page_type::kFooter || IsPageTemplateType(pageType);
  if (!ordinary || html.find("%date") == std::string::npos) return html;
  const TDateTime now = NowDateTime();
  std::string text = ReplaceAll(html, "%datetime%", FormatDateTimeText("dd mmmmm yyyy hh:nn", now));
  return ReplaceAll(text, "%date%", FormatDateTimeText("dd mmmmm yyyy", now));
}

}  // namespace vlm
