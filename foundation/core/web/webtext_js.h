// Text for JavaScript: quotes escaped for string literals, and inline
// scripts wrapped in CDATA comments so XHTML pages stay well-formed.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// "'" becomes "\'" and a double quote "\"" (or "\34" with DoubleAsCode, for
// literals that sit inside a double-quoted HTML attribute).
std::string JsEscapeQuotes(std::string_view s, bool doubleAsCode = false);
// Undoes JsEscapeQuotes; the "\39" and "\34" forms are read only in a text
// without "\'" or "\"".
std::string JsUnescapeQuotes(std::string_view s);
// "'" becomes "\'".
std::string EscapeSingleQuotes(std::string_view s);
// S as the inside of a JavaScript string literal in either quote, inside a
// script element: backslashes and both quotes get a backslash, "<" becomes
// "\x3C" (no "</script>" can end the element) and line ends become "\r", "\n".
std::string JsStringText(std::string_view s);
// S as part of a JavaScript name: characters other than ASCII letters,
// digits, "_" and "$" become "_".
std::string JsNameText(std::string_view s);

// Wide texts that contain a double quote pass through the system's 8-bit code
// page (UTF-8 here, so nothing is lost); EscapeDoubleQuotesW also puts a
// backslash before every double quote. Texts without one come back unchanged.
std::u16string EscapeDoubleQuotesW(std::u16string_view s);
std::u16string AnsiRoundTripIfQuotedW(std::u16string_view s);

// Every <script type="text/javascript"> (exactly so spelt) not yet wrapped
// gets its code wrapped in "/* <![CDATA[ */" ... "/* ]]> */"; applying it
// again changes nothing.
std::string AddCdataToScripts(std::string_view html);
// The same for the first <script ...> tag of any form, when its code is not blank.
std::string AddCdataToFirstScript(std::string_view html);

}  // namespace vlm
