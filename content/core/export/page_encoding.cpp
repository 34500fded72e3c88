/*
 * Converts a finished UTF-8 page to the code page of a charset. The whole text is tried in one go
 * first, and the slower pass by character runs only when that try loses something.
 */
#include "content/core/export/page_encoding.h"

#include "foundation/core/web/charsets.h"
#include "platform/codepage/codepage.h"

namespace vlm {

std::string HtmlInCharset(std::string_view utf8, int charset) {
  const int codePage = CharsetToCodePage(charset);
  if (codePage == codepage::kUtf8) return std::string(utf8);
  const std::u16string wide = codepage::Utf8ToUtf16(utf8);
  std::string whole = codepage::FromUtf16(wide, codePage);
  // Converting back and comparing shows whether every character survived.
  if (codepage::ToUtf16(whole, codePage) == wide) return whole;
  // Some character has no code: go character by character.
  std::string out;
  out.reserve(whole.size());
  for (size_t i = 0; i < wide.size(); ++i) {
    // A surrogate pair is taken as one character, since neither half can be converted alone.
    size_t length = (wide[i] >= 0xD800 && wide[i] < 0xDC00 && i + 1 < wide.size()) ? 2 : 1;
    const std::u16string_view one = std::u16string_view(wide).substr(i, length);
    std::string bytes = codepage::FromUtf16(one, codePage);
    if (codepage::ToUtf16(bytes, codePage) == one) {
      out += bytes;
    } else {
      // The pair D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600, written as "&#128512;".
      char32_t code =
          length == 2 ? 0x10000 + ((static_cast<char32_t>(one[0]) - 0xD800) << 10) + (one[1] - 0xDC00) : one[0];
      out += "&#" + std::to_string(static_cast<unsigned long>(code)) + ";";
    }
    i += length - 1;
  }
  return out;
}

}  // namespace vlm
