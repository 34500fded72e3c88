// Text placed inside a single-quoted PHP string literal of a generated script.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// "\" becomes "\\" and "'" becomes "\'", so the text ends the literal nowhere
// and PHP reads back exactly these characters.
std::string PhpSingleQuoted(std::string_view s);
// Text inside a double-quoted PHP string literal: "\", the double quote and
// "$" get a backslash, so no variable or expression is interpolated.
std::string PhpDoubleQuoted(std::string_view s);
// True when the text holds a control character (below 32, or 127), which
// must never reach a header line or a script literal taken from outside.
bool HasControlCharacter(std::string_view s);

}  // namespace vlm
