#include "generation/core/macros/conditions.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "site/core/pages/page_types.h"

namespace vlm {
namespace {

constexpr std::string_view kOpen = "%IF(";
constexpr std::string_view kClose = ")%";

// A comparison with blanks around its operator becomes "TRUE" or "FALSE";
// the first operator found in this order decides.
std::string CompareTexts(const std::string& condition) {
  constexpr std::array<std::string_view, 6> kOperators = {" = ", " > ", " < ", " <= ", " >= ", " <> "};
  for (std::string_view op : kOperators) {
    size_t at = condition.find(op);
    if (at == std::string::npos) continue;
    std::string left = Trim(condition.substr(0, at));
    std::string right = Trim(condition.substr(at + op.size()));
    bool result = false;
    if (op == " = ")
      result = left == right;
    else if (op == " > ")
      result = left > right;
    else if (op == " < ")
      result = left < right;
    else if (op == " <= ")
      result = left <= right;
    else if (op == " >= ")
      result = left >= right;
    else
      result = left != right;
    return result ? "TRUE" : "FALSE";
  }
  return condition;
}

}  // namespace

std::string EvaluateCondition(const std::string& text) {
  std::string fields = ReplaceAll(text, ",", std::string(1, FieldSeparator()));
  std::string condition = GetField(fields, 1);
  ReplaceAllIn(condition, "&gt;", ">");
  ReplaceAllIn(condition, "&lt;", "<");
  ReplaceAllIn(condition, "&nbsp;", "");
  return ParseBoolExpr(CompareTexts(condition)) ? GetField(fields, 2) : GetField(fields, 3);
}

bool ConditionsDecidedAtRunTime(int pageType) {
  using namespace page_type;
  return pageType == kBlog || pageType == kPhotoblog || pageType == kPhotoblogGallery || pageType == kPodcast ||
         pageType == kSurvey || IsBlogEntryType(pageType);
}

std::string ExpandIfMacros(const std::string& html) {
  // One scan: every "%IF(" opens a level, a ")%" closes the innermost open
  // one with its value, so nested conditionals are evaluated inside out and
  // the outer one sees their results. An unclosed "%IF(" stays as written,
  // and the page is read once whatever the number of macros: the text up to
  // the next "%IF(" (or, inside a macro, ")%") is copied as it stands.
  size_t nextOpen = FindText(html, kOpen);  // the next of each mark at or after At
  if (nextOpen == std::string::npos) return html;
  size_t nextClose = FindText(html, kClose, nextOpen);
  std::string out;
  out.reserve(html.size());
  std::vector<size_t> open;  // where each open macro starts in Out
  size_t at = 0;
  while (at < html.size()) {
    if (nextOpen != std::string::npos && nextOpen < at) nextOpen = FindText(html, kOpen, at);
    if (nextClose != std::string::npos && nextClose < at) nextClose = FindText(html, kClose, at);
    const size_t next = open.empty() ? nextOpen : std::min(nextOpen, nextClose);
    if (next == std::string::npos) {
      out.append(html, at);
      break;
    }
    out.append(html, at, next - at);
    at = next;
    if (next == nextOpen) {
      open.push_back(out.size());
      out += kOpen;
      at += kOpen.size();
    } else {
      const size_t start = open.back();
      open.pop_back();
      const std::string body = out.substr(start + kOpen.size());
      out.resize(start);
      out += EvaluateCondition(body);
      at += kClose.size();
    }
  }
  return out;
}

}  // namespace vlm
