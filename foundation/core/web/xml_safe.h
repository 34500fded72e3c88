// Whether a text can be written into an XML document as it is, or must be
// carried in another form (Base64).
#pragma once
#include <string_view>

namespace vlm {

// True when XML 1.0 carries the text unchanged: valid UTF-8 without control
// characters other than tab, line feed and carriage return, and without the
// non-characters U+FFFE and U+FFFF.
bool IsXmlSafe(std::string_view text);

}  // namespace vlm
