/*
 * Escapes text for JavaScript literals and names, and puts CDATA comments around inline scripts.
 * The escapers are single passes or plain replacements over the text. The two wide functions share
 * one conversion through the system code page, and the two CDATA functions choose a script and
 * leave the insertion to WrapScriptCode, which edits the page in place.
 */
#include "foundation/core/web/webtext_js.h"

#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "platform/codepage/codepage.h"

namespace vlm {
namespace {

constexpr std::string_view kCdataOpen = "/* <![CDATA[ */";
constexpr std::string_view kCdataClose = "/* ]]> */";
constexpr std::string_view kScriptEnd = "</script>";

// The text between the end of an opening script tag at `codeStart` and its
// "</script>" (found ignoring case) gets the CDATA wrapper; returns where the
// search for the next script may go on.
size_t WrapScriptCode(std::string& html, size_t codeStart) {
  const size_t end = FindAsciiNoCase(html, kScriptEnd, codeStart);
  const std::string opening = "\r\n" + std::string(kCdataOpen);
  // Without an end tag just the opening mark goes in, and the returned size ends the caller's
  // search.
  if (end == std::string::npos) {
    html.insert(codeStart, opening);
    return html.size();
  }
  const std::string closing = std::string(kCdataClose) + "\r\n";
  // The later insertion comes first, because text put in at codeStart would shift end.
  html.insert(end, closing);
  html.insert(codeStart, opening);
  // This is the position just behind the end tag. With codeStart 31 and one character of code, end
  // is 32 and the result 32 + 17 + 11 + 9 = 69.
  return end + opening.size() + closing.size() + kScriptEnd.size();
}

std::u16string ThroughSystemCodePage(std::u16string_view s, bool escapeQuotes) {
  std::string bytes = codepage::FromUtf16(s, codepage::kSystemAnsi);
  // Quotes are escaped while the text is 8-bit; in UTF-8 the byte of a double quote is part of no
  // other character.
  if (escapeQuotes) bytes = ReplaceAll(bytes, "\"", "\\\"");
  return codepage::ToUtf16(bytes, codepage::kSystemAnsi);
}

}  // namespace

std::string JsEscapeQuotes(std::string_view s, bool doubleAsCode) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    if (c == '\'')
      out += "\\'";
    else if (c == '"')
      out += doubleAsCode ? "\\34" : "\\\"";
    else
      out += c;
  }
  return out;
}

std::string JsUnescapeQuotes(std::string_view s) {
  // A text without a backslashed quote may hold the numeric forms instead, so those are read here
  // and the loop below is skipped.
  if (s.find("\\'") == std::string_view::npos && s.find("\\\"") == std::string_view::npos)
    return ReplaceAll(ReplaceAll(s, "\\39", "'"), "\\34", "\"");
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    // Skipping the backslash lets the quote be copied as plain text; a backslash before another
    // character stays, as in "a\nb".
    if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == '\'' || s[i + 1] == '"')) ++i;
    out += s[i];
  }
  return out;
}

std::string EscapeSingleQuotes(std::string_view s) { return ReplaceAll(s, "'", "\\'"); }

// Each source character is handled once, so the added backslashes are not doubled again: a\'b
// becomes a\\\'b.
std::string JsStringText(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\'': out += "\\'"; break;
      case '"': out += "\\\""; break;
      case '<': out += "\\x3C"; break;
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      default: out += c;
    }
  }
  return out;
}

// Works byte by byte and keeps the length: "my-var" becomes "my_var", and a two-byte UTF-8 letter
// becomes two underscores. A leading digit stays, so the result suits a part of a name.
std::string JsNameText(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    const bool keep =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$';
    if (!keep) c = '_';
  }
  return out;
}

std::u16string EscapeDoubleQuotesW(std::u16string_view s) {
  if (s.find(u'"') == std::u16string_view::npos) return std::u16string(s);
  return ThroughSystemCodePage(s, true);
}

std::u16string AnsiRoundTripIfQuotedW(std::u16string_view s) {
  if (s.find(u'"') == std::u16string_view::npos) return std::u16string(s);
  return ThroughSystemCodePage(s, false);
}

std::string AddCdataToScripts(std::string_view html) {
  constexpr std::string_view kTag = "<script type=\"text/javascript\">";
  std::string out(html);
  size_t from = 0;
  for (size_t tag; (tag = out.find(kTag, from)) != std::string::npos;) {
    const size_t codeStart = tag + kTag.size();
    const size_t end = FindAsciiNoCase(out, kScriptEnd, codeStart);
    // This view points into out and must not be read after WrapScriptCode has inserted text.
    const std::string_view code =
        std::string_view(out).substr(codeStart, end == std::string::npos ? end : end - codeStart);
    // A script that holds the mark is passed over up to its end tag, which makes a second run
    // harmless.
    if (code.find(kCdataOpen) != std::string_view::npos) {
      from = end == std::string::npos ? out.size() : end + kScriptEnd.size();
      continue;
    }
    from = WrapScriptCode(out, codeStart);
  }
  return out;
}

std::string AddCdataToFirstScript(std::string_view html) {
  std::string out(html);
  const size_t tag = FindAsciiNoCase(out, "<script");
  if (tag == std::string::npos) return out;
  const size_t tagEnd = out.find('>', tag);
  if (tagEnd == std::string::npos) return out;
  const size_t end = FindAsciiNoCase(out, kScriptEnd, tagEnd + 1);
  // An unclosed script, or one with blank code such as a tag that only loads a src, is returned
  // untouched.
  if (end == std::string::npos || TrimView(std::string_view(out).substr(tagEnd + 1, end - tagEnd - 1)).empty())
    return out;
  WrapScriptCode(out, tagEnd + 1);
  return out;
}

}  // namespace vlm
