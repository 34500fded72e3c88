/*
 * Works on tokens, not on text. Every name followed by an opening parenthesis starts a count of
 * that call's own arguments up to the matching parenthesis. The search then goes on at the next
 * token, so a call nested in an argument is counted separately.
 */
#include "docs/tests/bare_flags.h"

#include "docs/tests/cpp_tokens.h"

namespace vlm::docs {
namespace {

constexpr int kRowOfFlags = 3;

bool IsBoolLiteral(std::string_view text) { return text == "true" || text == "false"; }

// The number of arguments between the parenthesis at `open` and its partner
// that are a lone Boolean literal.
int CountBareLiterals(const std::vector<CppToken>& tokens, size_t open) {
  int depth = 0, bare = 0, argumentTokens = 0;
  bool argumentIsLiteral = false;
  const auto endArgument = [&] {
    // A literal counts only when it is the whole argument: "a && true" ends in one but has three
    // tokens.
    if (argumentTokens == 1 && argumentIsLiteral) ++bare;
    argumentTokens = 0;
    argumentIsLiteral = false;
  };
  for (size_t i = open + 1; i < tokens.size(); ++i) {
    const std::string_view text = tokens[i].text;
    // Commas inside nested brackets have a depth above 0 and do not end an argument.
    if (depth == 0 && (text == ")" || text == ",")) {
      endArgument();
      if (text == ")") break;
      continue;
    }
    if (text == "(" || text == "[" || text == "{") ++depth;
    if (text == ")" || text == "]" || text == "}") --depth;
    ++argumentTokens;
    argumentIsLiteral = IsBoolLiteral(text);
  }
  return bare;
}

}  // namespace

std::vector<BareFlagCall> FindBareFlagCalls(const std::string& source) {
  const std::vector<CppToken> tokens = CppTokens(source);
  std::vector<BareFlagCall> calls;
  // Stops one short of the end because the body looks at the following token; with fewer than two
  // tokens it does nothing.
  for (size_t i = 0; i + 1 < tokens.size(); ++i) {
    if (!tokens[i].name || tokens[i + 1].text != "(") continue;
    const int bare = CountBareLiterals(tokens, i + 1);
    const bool buildSite = tokens[i].text == "BuildSite" && bare > 0;
    if (bare >= kRowOfFlags || buildSite) calls.push_back({tokens[i].line, std::string(tokens[i].text), bare});
  }
  return calls;
}

}  // namespace vlm::docs
