#include "generation/core/macros/conditions.h"

#include <array>
#include <string_view>

#include "foundation/core/text/fieldlist.h"
#include "foundation/core/text/number_text.h"
#include "foundation/core/text/text_replace.h"
#include "foundation/core/text/text_trim.h"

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
  condition = ReplaceAll(condition, "&gt;", ">");
  condition = ReplaceAll(condition, "&lt;", "<");
  condition = ReplaceAll(condition, "&nbsp;", "");
  return ParseBoolExpr(CompareTexts(condition)) ? GetField(fields, 2) : GetField(fields, 3);
}

std::string ExpandIfMacros(const std::string& html) {
  std::string text = html;
  // Each round takes the first ")%" that has a "%IF(" before it and the last
  // such "%IF(": the innermost conditional. A round that changes nothing
  // ends the loop, so an unclosed "%IF(" stays in the page.
  while (true) {
    size_t open = text.find(kOpen);
    if (open == std::string::npos) break;
    size_t close = text.find(kClose, open + kOpen.size());
    if (close == std::string::npos) break;
    size_t inner = text.rfind(kOpen, close);
    if (inner == std::string::npos || inner < open) break;
    std::string body = text.substr(inner + kOpen.size(), close - inner - kOpen.size());
    std::string macro = std::string(kOpen) + body + std::string(kClose);
    std::string result = EvaluateCondition(body);
    std::string next = ReplaceAll(text, macro, result);
    if (next == text) break;
    text = std::move(next);
  }
  return text;
}

}  // namespace vlm
