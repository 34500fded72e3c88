// Reading tooltips made with the overlib script out of a link's event
// handlers ("return overlib('text', CAPTION, 'title', STYLE,'hhint');"), so
// the link can carry them as its title and class instead.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// The text up to the first Quote (from the second character on) that no
// backslash escapes; "" when none, or when Text begins with "',".
std::string CutAtUnescapedQuote(std::string_view text, char quote);
// The quoted argument after Name ("overlib", "CAPTION", "FGBACKGROUND").
std::string GetOverlibArg(std::string_view name, std::string_view text, std::string_view defaultValue);
// The text between Marker and the next "'".
std::string GetQuotedArgAfter(std::string_view marker, std::string_view text, std::string_view defaultValue);
// Text made safe for a quoted overlib argument: '"' and '~' as "&#34;" and
// "&#126;", a backslash before any of "*?:<>/|'".
std::string EscapeOverlibText(std::string_view text);
// The reverse: "&#34;" and "&#126;" back to '"' and '~'; backslashes before
// any of "*?:<>/|'" dropped.
std::string UnescapeOverlibText(std::string_view text);

}  // namespace vlm
