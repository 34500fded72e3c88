/*
 * Searches C++ text for page types compared with, or switched over, plain numbers. The source is
 * first blanked to a copy of equal length, then scanned for local aliases of page-type
 * expressions, then for comparisons and case labels. All passes work on offsets into that one
 * blanked text, so an alias's extent can be compared with the place of a hit. Both finders decide
 * through IsPageTypeExpression, and their hits are merged by line at the end.
 */
#include "docs/tests/page_type_literals.h"

#include <algorithm>
#include <cctype>

namespace vlm::docs {
namespace {

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
// Suffixed, hexadecimal and fractional numbers such as 136u, 0x88 and 1.5 fail, as does an empty
// operand.
bool IsDigits(const std::string& text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// The source with comments and the contents of string and character literals
// blanked, lines kept. The column name "W_PAGETYPE" stays: it marks a read
// of the page type.
std::string Blanked(const std::string& source) {
  // Characters are overwritten with spaces, never removed, and newlines stay, so offsets and line
  // numbers hold for the original source too.
  std::string text = source;
  const auto blank = [&](size_t from, size_t to) {
    for (size_t i = from; i < to && i < text.size(); ++i)
      if (text[i] != '\n') text[i] = ' ';
  };
  for (size_t i = 0; i < text.size();) {
    if (text.compare(i, 2, "//") == 0) {
      const size_t end = text.find('\n', i);
      blank(i, end == std::string::npos ? text.size() : end);
      i = end == std::string::npos ? text.size() : end;
    } else if (text.compare(i, 2, "/*") == 0) {
      const size_t end = text.find("*/", i + 2);
      const size_t stop = end == std::string::npos ? text.size() : end + 2;
      blank(i, stop);
      i = stop;
    } else if (text[i] == '"' && i > 0 && text[i - 1] == 'R') {
      // The delimiter between the quote and "(" is read first, since only the same delimiter after
      // ")" ends a raw string. The outer quotes are kept.
      const size_t open = text.find('(', i);
      if (open == std::string::npos) return text;
      const std::string close = ")" + text.substr(i + 1, open - i - 1) + "\"";
      const size_t end = text.find(close, open);
      const size_t stop = end == std::string::npos ? text.size() : end + close.size();
      blank(i + 1, stop - 1);
      i = stop;
    } else if (text[i] == '"' ||
               (text[i] == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(text[i - 1]))))) {
      const char quote = text[i];
      size_t end = i + 1;
      while (end < text.size() && text[end] != quote && text[end] != '\n') end += text[end] == '\\' ? 2 : 1;
      // The length end - i + 1 takes in both quotes, so only a literal that is exactly the column
      // name survives.
      if (text.compare(i, end - i + 1, "\"W_PAGETYPE\"") != 0) blank(i + 1, end);
      i = end + 1;
    } else {
      ++i;
    }
  }
  return text;
}

// How far a bracket's partner is looked for: an operand spans a line or a few.
constexpr size_t kReach = 2000;

// Walks back from the closer, counting only its own kind of bracket, and gives npos when the
// partner is not within kReach characters.
size_t MatchingOpen(const std::string& text, size_t close) {
  const char closer = text[close], opener = closer == ')' ? '(' : '[';
  int depth = 0;
  const size_t stop = close > kReach ? close - kReach : 0;
  for (size_t i = close + 1; i-- > stop;) {
    if (text[i] == closer) ++depth;
    if (text[i] == opener && --depth == 0) return i;
  }
  return std::string::npos;
}

// Also serves for braces, and unlike MatchingOpen has no reach limit, because a switch body can be
// long.
size_t MatchingClose(const std::string& text, size_t open) {
  const char opener = text[open], closer = opener == '(' ? ')' : opener == '[' ? ']' : '}';
  int depth = 0;
  for (size_t i = open; i < text.size(); ++i) {
    if (text[i] == opener) ++depth;
    if (text[i] == closer && --depth == 0) return i;
  }
  return std::string::npos;
}

// The postfix expression (names, member access, calls) that ends right
// before `end`.
std::string OperandBefore(const std::string& text, size_t end) {
  size_t i = end;
  while (i > 0 && IsSpace(text[i - 1])) --i;
  const size_t last = i;
  // Each round takes one component from right to left: an optional bracket group, the name before
  // it, then a connector. For pages.FieldByName("W_PAGETYPE").AsInteger() that is AsInteger(),
  // FieldByName(...), then pages, where no connector is left.
  while (i > 0) {
    if (text[i - 1] == ')' || text[i - 1] == ']') {
      const size_t open = MatchingOpen(text, i - 1);
      if (open == std::string::npos) break;
      i = open;
    }
    const size_t wordEnd = i;
    while (i > 0 && IsWordChar(text[i - 1])) --i;
    // A group without a name before it, as in "(a + b) == 2", ends the walk with the group itself
    // as operand.
    if (i == wordEnd) break;
    if (i >= 1 && text[i - 1] == '.')
      --i;
    else if (i >= 2 && (text.compare(i - 2, 2, "->") == 0 || text.compare(i - 2, 2, "::") == 0))
      i -= 2;
    else
      break;
  }
  return text.substr(i, last - i);
}

// The postfix expression that starts at `from`.
std::string OperandAfter(const std::string& text, size_t from) {
  size_t i = from;
  while (i < text.size() && IsSpace(text[i])) ++i;
  const size_t first = i;
  // A number is read as a word too, so 136 comes back whole. With "-1" the minus stops the loop at
  // once and the operand is empty, which keeps sentinels from being reported.
  while (i < text.size() && IsWordChar(text[i])) {
    while (i < text.size() && IsWordChar(text[i])) ++i;
    while (i < text.size() && (text[i] == '(' || text[i] == '[')) {
      const size_t close = MatchingClose(text, i);
      // An unclosed bracket ends the operand before the group.
      if (close == std::string::npos) return text.substr(first, i - first);
      i = close + 1;
    }
    if (i < text.size() && text[i] == '.')
      ++i;
    else if (text.compare(i, 2, "->") == 0 || text.compare(i, 2, "::") == 0)
      i += 2;
    else
      break;
  }
  return text.substr(first, i - first);
}

// The operand's components outside any call's arguments, calls dropped.
std::vector<std::string> Components(const std::string& operand) {
  // Starting with one empty part keeps back() valid for any operand.
  // pages.FieldByName("W_PAGETYPE").AsInteger() gives pages, FieldByName and AsInteger.
  std::vector<std::string> parts(1);
  int depth = 0;
  for (size_t i = 0; i < operand.size(); ++i) {
    const char c = operand[i];
    if (c == '(' || c == '[')
      ++depth;
    else if (c == ')' || c == ']')
      --depth;
    else if (depth > 0)
      continue;
    else if (c == '.' || operand.compare(i, 2, "->") == 0 || operand.compare(i, 2, "::") == 0) {
      // The two-character connectors need one extra step so that their second character is not
      // looked at again.
      if (c != '.') ++i;
      parts.emplace_back();
    } else if (IsWordChar(c)) {
      parts.back() += c;
    }
  }
  return parts;
}

// The range is half open, [from, to), in offsets of the blanked text.
struct Alias {
  std::string name;
  size_t from, to;
};

bool IsPageTypeExpression(const std::string& operand, const std::vector<Alias>& aliases, size_t at) {
  if (operand.empty()) return false;
  // This test needs the raw operand, because Components drops call arguments and the column name
  // with them.
  if (operand.find("\"W_PAGETYPE\"") != std::string::npos) return true;
  const std::vector<std::string> parts = Components(operand);
  // The last component decides. PageTypeOf(pages) is lowered to "pagetypeof", loses "of" and ends
  // with "pagetype"; pageType_ first loses its underscore.
  std::string last = parts.back();
  std::transform(last.begin(), last.end(), last.begin(), [](unsigned char c) { return std::tolower(c); });
  while (last.ends_with("_")) last.pop_back();
  if (last.ends_with("of")) last.resize(last.size() - 2);
  if (last.ends_with("pagetype") || last.ends_with("page_type")) return true;
  // A bare "type" is too general, so its direct owner must be page or facts: context.page.type
  // counts, border.type does not.
  if (parts.size() >= 2 && last == "type") {
    const std::string& owner = parts[parts.size() - 2];
    if (owner == "page" || owner == "facts") return true;
  }
  // An alias matches only as a lone name inside its extent, so other.type is not taken for a local
  // called type.
  return parts.size() == 1 && std::any_of(aliases.begin(), aliases.end(), [&](const Alias& alias) {
           return alias.name == operand && at >= alias.from && at < alias.to;
         });
}

// Locals initialised from a page-type expression, each with the extent of
// the block that declares it.
std::vector<Alias> FindAliases(const std::string& text) {
  std::vector<Alias> aliases;
  for (size_t at = 0; at < text.size(); ++at) {
    // The character before must not belong to a word, or "print " would be read as "int ".
    if ((at > 0 && IsWordChar(text[at - 1])) ||
        !(text.compare(at, 4, "int ") == 0 || text.compare(at, 5, "auto ") == 0))
      continue;
    size_t name = text.find(' ', at);
    while (name < text.size() && IsSpace(text[name])) ++name;
    size_t nameEnd = name;
    while (nameEnd < text.size() && IsWordChar(text[nameEnd])) ++nameEnd;
    size_t equals = nameEnd;
    while (equals < text.size() && IsSpace(text[equals])) ++equals;
    if (nameEnd == name || equals >= text.size() || text[equals] != '=' || text.compare(equals, 2, "==") == 0) continue;
    // The initialiser has to reach its semicolon without meeting a brace, which rules out lambdas
    // and braced values.
    const size_t end = text.find_first_of(";{}", equals);
    if (end == std::string::npos || text[end] != ';') continue;
    std::string init = text.substr(equals + 1, end - equals - 1);
    init.erase(0, init.find_first_not_of(" \t\n"));
    // For an all-blank initialiser npos + 1 wraps to 0, and the string ends up empty.
    init.erase(init.find_last_not_of(" \t\n") + 1);
    // The whole initialiser must be one operand: PageTypeOf(p) passes, PageTypeOf(p) + 1 does not.
    // The empty alias list means an alias of an alias is not followed.
    if (OperandAfter(init, 0) != init || !IsPageTypeExpression(init, {}, 0)) continue;
    size_t to = at;
    // Braces opened after the declaration are balanced out, so depth falls below 0 at the brace
    // that closes the declaring block. Without such a brace the extent runs to the end of the
    // text.
    for (int depth = 0; to < text.size(); ++to) {
      if (text[to] == '{') ++depth;
      if (text[to] == '}' && --depth < 0) break;
    }
    aliases.push_back({text.substr(name, nameEnd - name), at, to});
  }
  return aliases;
}

int LineAt(const std::string& text, size_t at) {
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

// The operators are mirrored with the sides: "x >= 0" is the same test as "0 <= x". Other
// comparisons with 0, such as "x > 0", are not exempt.
bool IsSignTest(const std::string& op, const std::string& literal, bool literalOnRight) {
  if (literal != "0") return false;
  return literalOnRight ? (op == ">=" || op == "<") : (op == "<=" || op == ">");
}

void FindComparisons(const std::string& text, const std::vector<Alias>& aliases, std::vector<RawPageType>& found) {
  for (size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (c != '=' && c != '!' && c != '<' && c != '>') continue;
    const bool twoChars = at + 1 < text.size() && text[at + 1] == '=';
    if ((c == '=' || c == '!') && !twoChars) continue;
    const size_t end = at + (twoChars ? 2 : 1);
    const std::string op = text.substr(at, end - at);
    const char before = at > 0 ? text[at - 1] : ' ', after = end < text.size() ? text[end] : ' ';
    // The neighbouring characters rule out <<, >>, -> and <=>, whose parts would otherwise pass
    // for a comparison.
    if (before == '<' || before == '>' || before == '-' || before == '=' || before == '!' || after == '<' ||
        after == '>' || after == '=') {
      at = end - 1;
      continue;
    }
    const std::string right = OperandAfter(text, end), left = OperandBefore(text, at);
    // If both sides are numbers, the right one is the literal and the left one then fails as a
    // page-type expression. If neither is, the left operand fails IsDigits below.
    const bool literalOnRight = IsDigits(right);
    const std::string& literal = literalOnRight ? right : left;
    const std::string& operand = literalOnRight ? left : right;
    if (!IsDigits(literal) || IsSignTest(op, literal, literalOnRight) || !IsPageTypeExpression(operand, aliases, at)) {
      at = end - 1;
      continue;
    }
    // The line is that of the operator, not of the operand, and the text is rebuilt with single
    // spaces even when the comparison spans lines.
    found.push_back(
        {LineAt(text, at), literalOnRight ? operand + " " + op + " " + literal : literal + " " + op + " " + operand});
    at = end - 1;
  }
}

// The number of a `case N:` label starting at `at`, or "".
std::string CaseNumber(const std::string& text, size_t at) {
  if (text.compare(at, 4, "case") != 0 || (at > 0 && IsWordChar(text[at - 1]))) return {};
  size_t i = at + 4, first = i;
  while (i < text.size() && IsSpace(text[i])) ++i;
  // At least one blank must follow the keyword.
  if (i == first) return {};
  first = i;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
  const size_t last = i;
  while (i < text.size() && IsSpace(text[i])) ++i;
  // A named label has no digits and gives "", as does a number with anything but blanks before the
  // colon.
  if (last == first || i >= text.size() || text[i] != ':') return {};
  return text.substr(first, last - first);
}

void FindCaseLabels(const std::string& text, const std::vector<Alias>& aliases, std::vector<RawPageType>& found) {
  // The search resumes right after the keyword, not after the body, so a nested switch gets its
  // own turn.
  for (size_t at = text.find("switch"); at != std::string::npos; at = text.find("switch", at + 6)) {
    if ((at > 0 && IsWordChar(text[at - 1])) || (at + 6 < text.size() && IsWordChar(text[at + 6]))) continue;
    const size_t open = text.find_first_not_of(" \t\n", at + 6);
    if (open == std::string::npos || text[open] != '(') continue;
    const size_t close = MatchingClose(text, open);
    if (close == std::string::npos) continue;
    // The subject is trimmed because an alias is compared with the whole operand, blanks included.
    std::string subject = text.substr(open + 1, close - open - 1);
    subject.erase(0, subject.find_first_not_of(" \t\n"));
    subject.erase(subject.find_last_not_of(" \t\n") + 1);
    if (!IsPageTypeExpression(subject, aliases, open)) continue;
    const size_t bodyOpen = text.find('{', close);
    const size_t bodyClose = bodyOpen == std::string::npos ? bodyOpen : MatchingClose(text, bodyOpen);
    if (bodyClose == std::string::npos) continue;
    int depth = 0;
    for (size_t i = bodyOpen + 1; i < bodyClose; ++i) {
      if (text[i] == '{') ++depth;
      if (text[i] == '}') --depth;
      // Labels inside inner braces are passed over: in "case 137: { switch (mode) { case 3: ... }
      // }" the 3 belongs to mode.
      if (depth != 0) continue;
      if (const std::string number = CaseNumber(text, i); !number.empty())
        found.push_back({LineAt(text, i), "switch (" + subject + ") case " + number});
    }
  }
}

}  // namespace

std::vector<RawPageType> FindRawPageTypes(const std::string& source) {
  const std::string text = Blanked(source);
  const std::vector<Alias> aliases = FindAliases(text);
  std::vector<RawPageType> found;
  FindComparisons(text, aliases, found);
  FindCaseLabels(text, aliases, found);
  // Comparisons were all added before case labels, so sorting is what puts the two kinds in line
  // order.
  std::sort(found.begin(), found.end(), [](const RawPageType& a, const RawPageType& b) { return a.line < b.line; });
  return found;
}

}  // namespace vlm::docs
