/*
 * Treats a style sheet as a list of lines and finds rules by their braces alone, without parsing
 * CSS. Two small searches, upwards for an opening brace and downwards for a closing one, give the
 * bounds that reading and replacing share. Line numbers count from 0, and a number out of range
 * gives an empty result or changes nothing.
 */
#include "templates/core/css_rules/css_rule_lines.h"

#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {
namespace {

bool RuleLineHas(const std::string& line, char c) { return line.find(c) != std::string::npos; }

// The given line is tested too, and -1 means that no line up to the top opens a rule.
int RuleStartAbove(const std::vector<std::string>& lines, int line) {
  for (int at = line; at >= 0; --at)
    if (RuleLineHas(lines[at], '{')) return at;
  return -1;
}

int RuleEndFrom(const std::vector<std::string>& lines, int line) {
  for (int at = line; at < static_cast<int>(lines.size()); ++at)
    if (RuleLineHas(lines[at], '}')) return at;
  return static_cast<int>(lines.size()) - 1;
}

}  // namespace

std::string CssRuleFromLine(const std::vector<std::string>& lines, int line) {
  if (line < 0 || line >= static_cast<int>(lines.size())) return {};
  std::string rule;
  const int end = RuleEndFrom(lines, line);
  for (int at = line; at <= end; ++at) rule += lines[at] + "\r\n";
  return rule;
}

CaretRule GetCssRuleAtLine(const std::vector<std::string>& lines, int line, int currentLine) {
  CaretRule result;
  if (line < 0 || line >= static_cast<int>(lines.size())) return result;
  const std::string& text = lines[line];
  int start = -1;
  // The opening brace is tested first, so a rule written on one line, such as p{color:red}, counts
  // as a start and not as an end.
  if (RuleLineHas(text, '{')) {
    start = line;
  } else if (RuleLineHas(text, '}')) {
    start = RuleStartAbove(lines, line);
  } else if (!Trim(text).empty() && !Contains(text, "/*")) {
    start = RuleStartAbove(lines, line);
    if (start >= 0 && start == currentLine) {
      result.kind = CaretRule::kSameRule;
      result.line = start;
      return result;
    }
  } else {
    return result;
  }
  if (start < 0) return result;
  if (start == currentLine) {
    result.kind = CaretRule::kSameRule;
    result.line = start;
    return result;
  }
  result.kind = CaretRule::kRule;
  result.line = start;
  result.text = CssRuleFromLine(lines, start);
  return result;
}

int FindCssRule(std::vector<std::string>& lines, const std::string& selector) {
  for (int at = 0; at < static_cast<int>(lines.size()); ++at)
    if (ContainsNoCase(lines[at], selector + "{") || ContainsNoCase(lines[at], selector + " {")) return at;
  if (selector.empty() || Contains(selector, ":")) return -1;
  // The new rule goes to the end of the caller's list, so line numbers held from before remain
  // valid.
  lines.push_back(selector + "{}");
  return static_cast<int>(lines.size()) - 1;
}

std::string CssRuleSelector(const std::string& rule) { return Trim(rule.substr(0, rule.find('{'))); }

std::string CssRuleHead(const std::string& rule) { return rule.substr(0, rule.find('{')); }

std::string CssRuleBody(const std::string& rule) {
  const size_t open = rule.find('{');
  if (open == std::string::npos) return {};
  // For a {color:red} the braces are at 2 and 12, so 9 characters from position 3 are returned:
  // color:red.
  const size_t close = rule.find('}', open);
  return rule.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
}

void PutRuleLines(std::vector<std::string>& lines, int line, const std::string& selector, const std::string& body) {
  if (line < 0 || line >= static_cast<int>(lines.size())) return;
  const int end = RuleEndFrom(lines, line);
  lines.erase(lines.begin() + line + 1, lines.begin() + end + 1);
  lines[line] = selector + "{" + body + "}";
}

std::string FindCssChunk(const std::string& css, const std::string& selector) {
  const size_t at = FindAsciiNoCase(css, selector);
  if (selector.empty() || at == std::string::npos) return {};
  const size_t close = css.find('}', at);
  // The closing brace is part of the result, and a chunk that is never closed counts as not found.
  return close == std::string::npos ? std::string() : css.substr(at, close - at + 1);
}

}  // namespace vlm
