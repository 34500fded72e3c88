/*
 * Maps between combo-box positions, Windows font charset numbers and code pages by scanning two
 * constant tables, and converts text with the code page found. The conversions take UTF-8 as a
 * separate flag; when it is set, the charset number is not looked at.
 */
#include "foundation/core/web/charsets.h"

#include "platform/codepage/codepage.h"

namespace vlm {
namespace {

// The row number is the item index, so moving a row changes what an index means: 1 gives 128 as
// the rows stand.
constexpr CharsetChoice kChoices[] = {
    {"ANSI", 0},
    {"SHIFTJIS_CHARSET", 128},
    {"GB2312_CHARSET", 134},
    {"CHINESEBIG5_CHARSET", 136},
    {"GREEK_CHARSET", 161},
    {"TURKISH_CHARSET", 162},
    {"VIETNAMESE_CHARSET", 163},
    {"HEBREW_CHARSET", 177},
    {"ARABIC_CHARSET", 178},
    {"BALTIC_CHARSET", 186},
    {"RUSSIAN_CHARSET", 204},
    {"THAI_CHARSET", 222},
    {"EASTEUROPE_CHARSET", 238},
    {"OEM_CHARSET", 255},
    {"UTF-8", kUtf8Charset},
};

struct CharsetCodePage {
  int charset;
  int codePage;
};

// Also covers charsets that are not offered as choices, such as 129 and 254: they have a code
// page, but CharsetToCharsetIndex gives 0 for them.
constexpr CharsetCodePage kCodePages[] = {
    {0, 1252},   {254, 1252}, {77, codepage::kSystemMac},
    {128, 932},  {129, 949},  {130, 1361},
    {134, 936},  {136, 950},  {161, 1253},
    {162, 1254}, {163, 1258}, {177, 1255},
    {178, 1256}, {186, 1257}, {204, 1251},
    {222, 874},  {238, 1250}, {255, codepage::kSystemOem},
};

}  // namespace

std::span<const CharsetChoice> CharsetChoices() { return kChoices; }

int CharsetIndexToCharset(int index) {
  if (index < 0 || index >= static_cast<int>(std::size(kChoices))) return 0;
  return kChoices[index].charset;
}

int CharsetToCharsetIndex(int charset) {
  for (size_t i = 0; i < std::size(kChoices); ++i)
    if (kChoices[i].charset == charset) return static_cast<int>(i);
  return 0;
}

int CharsetToCodePage(int charset) {
  for (const CharsetCodePage& entry : kCodePages)
    if (entry.charset == charset) return entry.codePage;
  return codepage::kSystemAnsi;
}

std::string WideToCharset(std::u16string_view s, int charset, bool asUtf8) {
  return codepage::FromUtf16(s, asUtf8 ? codepage::kUtf8 : CharsetToCodePage(charset));
}

std::u16string CharsetToWide(std::string_view s, int charset, bool fromUtf8) {
  return codepage::ToUtf16(s, fromUtf8 ? codepage::kUtf8 : CharsetToCodePage(charset));
}

}  // namespace vlm
