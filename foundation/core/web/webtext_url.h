// URL and form encoding, the escapes object parameter strings store, and
// folder paths or URLs with their trailing separator.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// Form encoding: a blank becomes "+", "." "/" "\" and ASCII letters and
// digits stay, every other byte becomes "%" and two upper-case hex digits.
std::string UrlEncode(std::string_view s);
// Percent encoding: ASCII letters and digits and the characters of `keep`
// stay, every other byte becomes "%" and two upper-case hex digits.
std::string PercentEncode(std::string_view s, std::string_view keep);
// "%" and two hex digits (either case) become that byte; "%00" and
// incomplete escapes stay as they are, and "+" stays "+".
std::string UrlDecode(std::string_view s);
// UrlDecode, then with HashesToNewLines every "##" becomes CRLF, then
// EscapeSingleQuotes: a value ready for a single-quoted script literal.
std::string UrlDecodeForJs(std::string_view s, bool hashesToNewLines);
// An escaped 8-bit text as wide text: "#%" and four upper-case hex digits is
// one UTF-16 character, Escape and two upper-case hex digits one character
// 0..255 (near the end of the text lower-case digits count too). Escapes that
// give code 0 and incomplete escapes stay as they are.
std::u16string DecodeEscapesW(std::string_view s, char escape = '%');

// An address taken from page data, as an href, src or frame address: kept
// when it is relative, a fragment, or of the schemes http, https, mailto,
// tel or ftp; any other scheme ("javascript:", "data:") gives "#", so the
// link stays and runs nothing. The scheme is read as a browser reads it:
// leading blanks and control characters skipped, tabs and line breaks
// ignored; a character reference before the first "/", "?" or "#" could
// spell a colon and gives "#" too.
std::string SafeLinkAddress(std::string_view url);

// A folder path or URL ending with its separator ("\" when it holds one, else
// "/"); UseSlashes makes it a URL: "http://" in front of a text without ":"
// and every "\" turned into "/".
std::string NormalizeFolderUrl(std::string_view s, bool useSlashes);

}  // namespace vlm
