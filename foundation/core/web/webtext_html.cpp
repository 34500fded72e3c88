/*
 * Escapes text for HTML and finds tables and the body tag in page markup. The simple encoders
 * share EncodeChars and differ in the table of characters they pass to it, while
 * HtmlAttributeValue has its own loop because its treatment of "&" depends on the text that
 * follows. The look-ups scan the markup in place without parsing it, and GetBodyTag builds on the
 * position and length that FindBodyTag reports.
 */
#include "foundation/core/web/webtext_html.h"

#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"

namespace vlm {
namespace {

// entityOf returns null for a character that stays. The entities are plain ASCII, so copying them
// one character at a time serves narrow and wide text alike.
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

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool IsAlnum(char c) { return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// "&name;", "&#digits;" or "&#xhex;" at the start of S.
bool StartsCharacterReference(std::string_view s) {
  // The caller has already seen the "&" at index 0, so reading starts behind it.
  size_t i = 1;
  bool (*part)(char) = IsAlnum;
  if (i < s.size() && s[i] == '#') {
    ++i;
    part = IsDigit;
    if (i < s.size() && (s[i] == 'x' || s[i] == 'X')) {
      ++i;
      part = IsHexDigit;
    }
  } else if (i >= s.size() || !IsAlnum(s[i]) || IsDigit(s[i])) {
    return false;
  }
  // The cap of 32 keeps the scan short on long runs of letters. "&#;" fails because no digit
  // follows, and "&amp" fails because the ";" is missing.
  const size_t start = i;
  while (i < s.size() && i - start < 32 && part(s[i])) ++i;
  return i > start && i < s.size() && s[i] == ';';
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
      // Together with the loop's own step this passes the five characters of the reference.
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

// Existing references are encoded again: "&lt;" becomes "&amp;lt;". HtmlAttributeValue is the one
// that leaves them alone.
std::string HtmlEncode(std::string_view s) {
  return EncodeChars(s, [](char c) -> const char* {
    switch (c) {
      case '"': return "&quot;";
      case '&': return "&amp;";
      case '<': return "&lt;";
      case '>': return "&gt;";
      case '\'': return "&#39;";
      default: return nullptr;
    }
  });
}

std::u16string HtmlEncodeAttrW(std::u16string_view s) {
  return EncodeChars(s, [](char16_t c) -> const char* { return c == u'"' ? "&quot;" : c == u'&' ? "&amp;" : nullptr; });
}

std::string HtmlAttributeValue(std::string_view s, bool inDoubleQuotes) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    switch (s[i]) {
      case '"': out += "&quot;"; break;
      case '\'': out += inDoubleQuotes ? "'" : "&#39;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      // "a & b &lt; c" becomes "a &amp; b &lt; c": the first "&" starts no reference, the second
      // does.
      case '&': out += StartsCharacterReference(s.substr(i)) ? "&" : "&amp;"; break;
      default: out += s[i];
    }
  }
  return out;
}

// The quotes must be replaced first. The "&rsquo;" and "&quot;" this writes are complete
// references, so the second pass keeps their "&".
std::string HtmlAttributeText(std::string_view s) { return HtmlAttributeValue(QuotesToEntities(s)); }

std::string SafeLinkTarget(std::string_view target) {
  if (target.empty()) return {};
  for (char c : target)
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' || c == '_'))
      return {};
  return std::string(target);
}

std::string SafeClassNames(std::string_view names) {
  std::string out;
  bool blank = false;
  for (const char c : names) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      // A blank is only noted here and written before the next name, so leading and trailing
      // blanks vanish: " a  b " gives "a b".
      blank = !out.empty();
      continue;
    }
    if (blank) out += ' ';
    blank = false;
    const bool plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' ||
                       c == '_' || c == ':' || static_cast<unsigned char>(c) >= 0x80;
    out += plain ? c : '_';
  }
  return out;
}

std::string WithoutPhpOpeners(std::string_view html) { return ReplaceAll(html, "<?", "&lt;?"); }

std::string UnquotePlaceholder(std::string_view s) {
  // The first %" must also be the last two characters, so a text such as "%a%" + "%b%" with inner
  // quotes stays whole.
  if (s.starts_with("\"%") && s.find("%\"") == s.size() - 2) return std::string(s.substr(1, s.size() - 2));
  return std::string(s);
}

int FindTableEnd(std::string_view html) {
  // Compared in place rather than on a lower-cased copy, so finding a small
  // table at the start of a whole page costs the table's length, not the page's.
  const auto startsWith = [&](size_t at, std::string_view lowerMark) {
    return html.size() - at >= lowerMark.size() && FindAsciiNoCase(html.substr(at, lowerMark.size()), lowerMark) == 0;
  };
  // The fragment's own "<table" counts as the first level, which is why the search below starts at
  // index 1.
  int depth = 1;
  for (size_t at = html.find('<', 1); at != std::string_view::npos; at = html.find('<', at + 1)) {
    if (startsWith(at, "<table"))
      ++depth;
    else if (startsWith(at, "</tabl") && --depth == 0)
      return static_cast<int>(at) + 8;
  }
  // For "<table></table>" the loop finds the end tag at index 7 and returns 7 + 8 = 15, the whole
  // length; this line is reached when the depth never came back to 0.
  return static_cast<int>(html.size()) + 6;
}

size_t FindBodyTag(std::string_view html, size_t& length) {
  length = 0;
  const size_t head = FindAsciiNoCase(html, "/head>");
  // Starting at the end of the head passes over a "<body" quoted in a script there.
  const size_t start = FindAsciiNoCase(html, "<body", head == std::string_view::npos ? 0 : head);
  if (start == std::string_view::npos) return start;
  for (size_t close = html.find('>', start + 5); close != std::string_view::npos; close = html.find('>', close + 1)) {
    // The search began at start + 5, so the index close - 1 still lies inside the tag.
    if (html[close - 1] == '?') continue;  // a PHP end mark inside the tag
    length = close + 1 - start;
    return start;
  }
  return std::string_view::npos;
}

std::string GetBodyTag(std::string_view html) {
  size_t length = 0;
  const size_t start = FindBodyTag(html, length);
  if (start == std::string_view::npos) return {};
  // The tag name comes back in lower case whatever the page wrote: "<BODY id=x>" gives "<body
  // id=x>".
  return "<body" + std::string(html.substr(start + 5, length - 5));
}

}  // namespace vlm
