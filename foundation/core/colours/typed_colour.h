// What a colour box's text stands for while a user types into it. The box
// shows six hex digits or "none"; a "#" typed or pasted in front of the
// digits is no part of the value.
#pragma once
#include <string_view>

namespace vlm {

// Text without its surrounding blanks and one leading "#".
std::string_view TypedColourDigits(std::string_view text);

// True when the typed text is a whole colour: six hex digits, any case,
// after TypedColourDigits.
bool IsTypedHexColour(std::string_view text);

}  // namespace vlm
