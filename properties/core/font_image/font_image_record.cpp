/*
 * Turns font image settings into their one-line record and back, and derives the picture's file
 * name from them. ReadFontImageRecord picks fields by number, counted from 1, and
 * WriteFontImageRecord joins them in the same order, so a field added or moved in one has to
 * follow in the other.
 */
#include "properties/core/font_image/font_image_record.h"

#include <algorithm>

#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/text_case.h"

namespace vlm::props {
namespace {

std::string FontImageBool(bool value) { return value ? "TRUE" : "FALSE"; }

// "0" and anything that is no number above 0 read as an empty box.
std::string FontImageSizeBox(std::string_view field) {
  return ParseInt(field, 0) > 0 ? std::string(field) : std::string();
}

}  // namespace

// One filled box is not enough: width "200" with an empty height does not count as a fixed size.
bool FontImageValues::FixedSize() const { return ParseInt(fixedWidth, 0) > 0 && ParseInt(fixedHeight, 0) > 0; }

FontImageValues ReadFontImageRecord(std::string_view record) {
  FontImageValues v;
  const auto field = [&](int n) { return GetFieldBy(record, n, '|'); };
  const auto number = [&](int n, int fallback) { return ParseInt(field(n), fallback); };
  v.picture = field(1);
  v.text = ReplaceAll(field(2), "/n", "\r\n");
  v.fontName = LowerAscii(field(3));
  // Each letter is looked for on its own, so "BU" and "UB" read alike; lower-case letters do not
  // count.
  const std::string style = field(4);
  v.bold = style.find('B') != std::string::npos;
  v.italic = style.find('I') != std::string::npos;
  v.underline = style.find('U') != std::string::npos;
  v.size = number(5, 72);
  if (std::find(kFontImageSizes.begin(), kFontImageSizes.end(), v.size) == kFontImageSizes.end()) v.size = 72;
  v.textColor = number(6, 0);
  v.backColor = number(7, 0xFFFFFF);
  v.shadow = ParseBoolExpr(field(8));
  v.blur = ParseBoolExpr(field(9));
  v.shadowColor = number(10, 0);
  v.transparent = ParseBoolExpr(field(11));
  v.reflection = ParseBoolExpr(field(12));
  v.reflectionHeight = number(13, 40);
  v.reflectionOffset = number(14, 0);
  v.reflectionOpacity = number(15, 60);
  v.left = number(16, 6);
  v.top = number(17, 6);
  v.angle = number(18, 0);
  v.fixedWidth = FontImageSizeBox(field(19));
  v.fixedHeight = FontImageSizeBox(field(20));
  return v;
}

std::string WriteFontImageRecord(const FontImageValues& v) {
  const std::string style = std::string(v.bold ? "B" : "") + (v.italic ? "I" : "") + (v.underline ? "U" : "");
  const auto n = [](int value) { return std::to_string(value); };
  // "\r\n" goes first: replacing the lone "\n" first would leave a "\r" before each "/n".
  const std::string text = ReplaceAll(ReplaceAll(v.text, "\r\n", "/n"), "\n", "/n");
  // The last "|" closes field 20, so the blank behind it never becomes part of the height.
  // shadowOffset is not written, so a record read back has 1 there and may compare unequal to the
  // settings it came from.
  return v.picture + "|" + text + "|" + v.fontName + "|" + style + "|" + n(v.size) + "|" + n(v.textColor) + "|" +
         n(v.backColor) + "|" + FontImageBool(v.shadow) + "|" + FontImageBool(v.blur) + "|" + n(v.shadowColor) + "|" +
         FontImageBool(v.transparent) + "|" + FontImageBool(v.reflection) + "|" + n(v.reflectionHeight) + "|" +
         n(v.reflectionOffset) + "|" + n(v.reflectionOpacity) + "|" + n(v.left) + "|" + n(v.top) + "|" + n(v.angle) +
         "|" + v.fixedWidth + "|" + v.fixedHeight + "| ";
}

std::string FontImageFileName(const FontImageValues& values, int objectNumber) {
  std::string font;
  // Other characters are dropped: "comic sans ms" at size 24 for object 7 with picture "a.png"
  // gives "xfi_comic_sans_ms24_7.png".
  for (char c : values.fontName) {
    if (c == ' ')
      font += '_';
    else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')
      font += c;
  }
  const size_t dot = values.picture.rfind('.');
  const std::string extension = dot == std::string::npos ? ".gif" : values.picture.substr(dot);
  return "xfi_" + font + std::to_string(values.size) + "_" + std::to_string(objectNumber) + extension;
}

}  // namespace vlm::props
