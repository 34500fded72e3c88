/*
 * Translates between charset numbers and the names that pages declare, both ways over one table,
 * so a name GetHtmlCharset takes from it leads back to the same number.
 */
#include "foundation/core/web/html_charset.h"

#include "foundation/core/text/shaping/text_case.h"

namespace vlm {

namespace {

struct CharsetName {
  int charset;
  const char* name;
};

// Written with the case browsers and PHP expect to see.
constexpr CharsetName kCharsetNames[] = {
    {128, "shift_jis"},    {129, "EUC-KR"},       {130, "CP1361"},       {134, "gb2312"},       {136, "big5"},
    {161, "Windows-1253"}, {162, "Windows-1254"}, {163, "Windows-1258"}, {177, "Windows-1255"}, {178, "Windows-1256"},
    {186, "Windows-1257"}, {204, "Windows-1251"}, {222, "Windows-874"},  {238, "Windows-1250"}, {255, "ascii"},
};

}  // namespace

int HtmlCharsetToCharset(std::string_view name) {
  // This name has no row because it serves as the fallback for several numbers; it reads back as
  // 0, also when it was given for 1.
  if (SameTextAscii(name, "iso-8859-1")) return 0;
  for (const CharsetName& entry : kCharsetNames)
    if (SameTextAscii(name, entry.name)) return entry.charset;
  return -1;
}

std::string GetHtmlCharset(int charset) {
  for (const CharsetName& entry : kCharsetNames)
    if (entry.charset == charset) return entry.name;
  return "iso-8859-1";
}

}  // namespace vlm
