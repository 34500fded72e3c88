/*
 * Pulls single-quoted arguments out of an overlib call and converts tooltip text to and from its
 * escaped form. GetOverlibArg locates a name and leaves finding the closing quote to
 * CutAtUnescapedQuote, while GetQuotedArgAfter stops at the very next apostrophe, escaped or not.
 * A name that isn't found yields the caller's default.
 */
#include "content/core/links/overlib_tooltips.h"

#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"

namespace vlm {

std::string CutAtUnescapedQuote(std::string_view text, char quote) {
  if (text.size() <= 1) return std::string(text);
  // The loop starts at index 1 and would miss a closing quote at 0, so an empty argument is caught
  // here.
  if (text.starts_with("',")) return {};
  for (size_t i = 1; i < text.size(); ++i)
    if (text[i] == quote && text[i - 1] != '\\') return std::string(text.substr(0, i));
  return {};
}

std::string GetOverlibArg(std::string_view name, std::string_view text, std::string_view defaultValue) {
  size_t at = text.find(name);
  if (at == std::string_view::npos) return std::string(defaultValue);
  // Skips two characters, the "('" after overlib or the ",'" after STYLE: "overlib('Hi', ..."
  // gives 0 + 7 + 2 = 9, where "Hi" starts.
  size_t from = at + name.size() + 2;
  std::string value = from < text.size() ? CutAtUnescapedQuote(text.substr(from), '\'') : std::string();
  return value.empty() ? std::string(defaultValue) : value;
}

std::string GetQuotedArgAfter(std::string_view marker, std::string_view text, std::string_view defaultValue) {
  if (text.find(marker) == std::string_view::npos) return std::string(defaultValue);
  return ExtractBetween(text, marker, "'", defaultValue);
}

namespace {
constexpr std::string_view kOverlibBackslashedChars = "*?:<>/|'";
}  // namespace

std::string EscapeOverlibText(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 8);
  for (const char c : text) {
    if (c == '"')
      out += "&#34;";
    else if (c == '~')
      out += "&#126;";
    else {
      if (kOverlibBackslashedChars.find(c) != std::string_view::npos) out += '\\';
      out += c;
    }
  }
  return out;
}

std::string UnescapeOverlibText(std::string_view text) {
  std::string result = ReplaceAll(ReplaceAll(text, "&#34;", "\""), "&#126;", "~");
  std::string out;
  out.reserve(result.size());
  for (size_t i = 0; i < result.size(); ++i) {
    // No backslash is in the list, so the character after a dropped one is copied next.
    if (result[i] == '\\' && i + 1 < result.size() &&
        kOverlibBackslashedChars.find(result[i + 1]) != std::string_view::npos)
      continue;
    out += result[i];
  }
  return out;
}

}  // namespace vlm
