#include "foundation/core/web/xml_safe.h"

#include "platform/codepage/codepage.h"

namespace vlm {

bool IsXmlSafe(std::string_view text) {
  for (char c : text) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x20 && u != '\t' && u != '\n' && u != '\r') return false;
  }
  // In valid UTF-8 these bytes can only be U+FFFE and U+FFFF.
  return codepage::IsValidUtf8(text) && text.find("\xEF\xBF\xBE") == std::string_view::npos &&
         text.find("\xEF\xBF\xBF") == std::string_view::npos;
}

}  // namespace vlm
