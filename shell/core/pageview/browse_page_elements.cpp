/*
 * Finds elements in page text by an opening and a closing string and lets a callback decide what
 * becomes of each. The other helpers serve as tests in such callbacks. There is no HTML parser
 * behind it: an element ends at the first closing string after its opening, so nested elements of
 * the same kind are not paired.
 */
#include "shell/core/pageview/browse_page_elements.h"

#include "foundation/core/text/search/text_search.h"

namespace vlm {

std::string RewriteElements(const std::string& text, std::string_view open, std::string_view close,
                            const ElementRewrite& rewrite, bool firstOnly) {
  std::string out;
  // Text before at is already in out, and from is where the next search starts. An element that is
  // kept moves only from, so it is copied later with the text around it.
  size_t at = 0, from = 0;
  while (true) {
    const size_t start = FindAsciiNoCase(text, open, from);
    if (start == std::string::npos) break;
    const size_t end = FindAsciiNoCase(text, close, start + open.size());
    // An opening without an end stops the search, and the rest is copied unchanged.
    if (end == std::string::npos) break;
    const size_t after = end + close.size();
    if (auto replacement = rewrite(text.substr(start, after - start))) {
      out.append(text, at, start - at).append(*replacement);
      at = after;
      if (firstOnly) break;
    }
    from = after;
  }
  return out.append(text, at, std::string::npos);
}

std::string ReplaceScriptElements(const std::string& text, std::string_view pattern, std::string_view replacement,
                                  bool firstOnly) {
  if (pattern.empty()) return text;
  return RewriteElements(
      text, "<script", "</script>",
      [&](const std::string& element) -> std::optional<std::string> {
        if (!HoldsText(element, pattern)) return std::nullopt;
        return std::string(replacement);
      },
      firstOnly);
}

std::string_view OpeningTag(std::string_view element) {
  // The answer is a view into element and must not outlive it.
  const size_t end = element.find('>');
  return end == std::string_view::npos ? element : element.substr(0, end + 1);
}

bool HoldsText(std::string_view text, std::string_view part) {
  // An empty part counts as not held, which is how unset patterns match nothing.
  return !part.empty() && FindAsciiNoCase(text, part) != std::string::npos;
}

}  // namespace vlm
