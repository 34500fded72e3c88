#include "foundation/core/web/webtext_html.h"

#include "foundation/core/text/extract.h"
#include "foundation/core/text/text_case.h"
#include "foundation/core/text/text_replace.h"
#include "foundation/core/text/text_search.h"

namespace vlm {
namespace {

template <typename Char, typename Entity>
std::basic_string<Char> EncodeChars(std::basic_string_view<Char> s, Entity entityOf) {
  std::basic_string<Char> out;
  out.reserve(s.size());
  for (Char c : s) {
    const char* entity = entityOf(c);
    if (!entity) {
      out += c;
      continue;
    }
    for (const char* p = entity; *p; ++p) out += static_cast<Char>(*p);
  }
  return out;
}

}  // namespace

std::string QuotesToCharRefs(std::string_view s) {
  return EncodeChars(s, [](char c) -> const char* { return c == '\'' ? "&#39;" : c == '"' ? "&#34;" : nullptr; });
}

std::string CharRefsToQuotes(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    const std::string_view rest = s.substr(i, 5);
    if (rest == "&#34;" || rest == "&#39;") {
      out += rest == "&#34;" ? '"' : '\'';
      i += 4;
    } else {
      out += s[i];
    }
  }
  return out;
}

std::string QuotesToEntities(std::string_view s) {
  return EncodeChars(s, [](char c) -> const char* { return c == '\'' ? "&rsquo;" : c == '"' ? "&quot;" : nullptr; });
}

std::string HtmlEncode(std::string_view s) {
  return EncodeChars(s, [](char c) -> const char* {
    switch (c) {
      case '"': return "&quot;";
      case '&': return "&amp;";
      case '<': return "&lt;";
      case '>': return "&gt;";
      default: return nullptr;
    }
  });
}

std::u16string HtmlEncodeAttrW(std::u16string_view s) {
  return EncodeChars(s, [](char16_t c) -> const char* { return c == u'"' ? "&quot;" : c == u'&' ? "&amp;" : nullptr; });
}

std::string UnquotePlaceholder(std::string_view s) {
  if (s.starts_with("\"%") && s.find("%\"") == s.size() - 2) return std::string(s.substr(1, s.size() - 2));
  return std::string(s);
}

int FindTableEnd(std::string_view html) {
  const std::string lower = LowerAscii(html);
  const int length = static_cast<int>(lower.size());
  int depth = 1;
  for (int p = 2; depth > 0 && p < length; ++p) {  // p counts from 1
    if (lower[p - 1] != '<') continue;
    const std::string_view six = std::string_view(lower).substr(p - 1, 6);
    if (six == "<table") ++depth;
    else if (six == "</tabl" && --depth == 0) return p + 7;
  }
  return length + 6;
}

std::string GetBodyTag(std::string_view html) {
  std::string_view page = html;
  if (const size_t head = FindAsciiNoCase(page, "/head>"); head != std::string_view::npos) page.remove_prefix(head);
  const std::string guarded = ReplaceAll(page, "?>", "--phpend--");
  return ReplaceAll(ExtractBetweenWithMarkers(guarded, "<body", ">", true), "--phpend--", "?>");
}

}  // namespace vlm
