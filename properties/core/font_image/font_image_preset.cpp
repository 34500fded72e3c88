/*
 * Converts font picture settings to a run of "<name>value</name>" entries and back. The reader
 * looks up each entry by name, so their order does not matter, and an entry that is absent takes a
 * default set in the reader. An empty preset therefore still yields a complete set of values.
 */
#include "properties/core/font_image/font_image_preset.h"

#include "foundation/core/colours/colours.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/extract.h"

namespace vlm::props {
namespace {

// The value is written unescaped, so it must not contain its own closing tag.
std::string FontPresetEntry(std::string_view name, const std::string& value) {
  return "<" + std::string(name) + ">" + value + "</" + std::string(name) + ">";
}

std::string FontPresetFlag(bool value) { return value ? "TRUE" : "FALSE"; }

std::string FontPresetValue(std::string_view preset, std::string_view name, std::string_view fallback) {
  return ExtractBetweenTrimmed(preset, "<" + std::string(name) + ">", "</" + std::string(name) + ">", fallback, true);
}

}  // namespace

// The entry names, including the spellings "blure" and "transparant", must stay the same as in
// ReadFontImagePreset. If one were changed on this side only, its setting would silently read back
// as the default.
std::string WriteFontImagePreset(const FontImageValues& v) {
  const auto n = [](int value) { return std::to_string(value); };
  return FontPresetEntry("bold", FontPresetFlag(v.bold)) + FontPresetEntry("italic", FontPresetFlag(v.italic)) +
         FontPresetEntry("underline", FontPresetFlag(v.underline)) +
         FontPresetEntry("shadow", FontPresetFlag(v.shadow)) + FontPresetEntry("blure", FontPresetFlag(v.blur)) +
         FontPresetEntry("transparant", FontPresetFlag(v.transparent)) +
         FontPresetEntry("reflection", FontPresetFlag(v.reflection)) + FontPresetEntry("fontname", v.fontName) +
         FontPresetEntry("fontsize", n(v.size)) + FontPresetEntry("fontcolor", ColorToHtml(v.textColor)) +
         FontPresetEntry("bgcolor", ColorToHtml(v.backColor)) +
         FontPresetEntry("shadowcolor", ColorToHtml(v.shadowColor)) +
         FontPresetEntry("re_opacity", n(v.reflectionOpacity)) + FontPresetEntry("re_leftoffset", n(v.left)) +
         FontPresetEntry("re_topoffset", n(v.top)) + FontPresetEntry("re_offset", n(v.reflectionOffset)) +
         FontPresetEntry("re_height", n(v.reflectionHeight)) + FontPresetEntry("sh_offset", n(v.shadowOffset)) +
         FontPresetEntry("ro_angle", n(v.angle)) + FontPresetEntry("fix_width", v.fixedWidth) +
         FontPresetEntry("fix_height", v.fixedHeight);
}

FontImagePresetValues ReadFontImagePreset(std::string_view preset) {
  FontImagePresetValues result;
  FontImageValues& v = result.settings;
  const auto flag = [&](const char* name, const char* fallback) {
    return ParseBoolExpr(FontPresetValue(preset, name, fallback));
  };
  // The lookup falls back to empty text and ParseInt then supplies the number, so an absent entry
  // and an empty one both end in the same default.
  const auto number = [&](const char* name, int fallback) {
    return ParseInt(FontPresetValue(preset, name, ""), fallback);
  };
  // A missing colour reads as black.
  const auto colour = [&](const char* name) {
    return static_cast<int>(HtmlToColor(FontPresetValue(preset, name, "000000")));
  };
  v.bold = flag("bold", "FALSE");
  v.italic = flag("italic", "FALSE");
  v.underline = flag("underline", "FALSE");
  v.shadow = flag("shadow", "FALSE");
  v.blur = flag("blure", "FALSE");
  // This is the only flag that defaults to TRUE: a preset without the entry gives a transparent
  // background.
  v.transparent = flag("transparant", "TRUE");
  v.reflection = flag("reflection", "FALSE");
  result.fontName = FontPresetValue(preset, "fontname", "");
  // The size is also kept as text, because the parsed value alone cannot tell a missing size from
  // a real 10: without the entry, sizeText is "" while v.size is 10.
  result.sizeText = FontPresetValue(preset, "fontsize", "");
  v.fontName = result.fontName;
  v.size = ParseInt(result.sizeText, 10);
  v.textColor = colour("fontcolor");
  v.backColor = colour("bgcolor");
  v.shadowColor = colour("shadowcolor");
  // These defaults apply entry by entry; a preset holding only "<re_height>20</re_height>" gives
  // height 20 with opacity 100 and both offsets 6.
  v.reflectionOpacity = number("re_opacity", 100);
  v.left = number("re_leftoffset", 6);
  v.top = number("re_topoffset", 6);
  v.reflectionOffset = number("re_offset", 0);
  v.reflectionHeight = number("re_height", 10);
  v.shadowOffset = number("sh_offset", 3);
  v.angle = number("ro_angle", 0);
  // The fixed sizes stay text, since an empty string stands for no fixed size and a number could
  // not show that.
  v.fixedWidth = FontPresetValue(preset, "fix_width", "");
  v.fixedHeight = FontPresetValue(preset, "fix_height", "");
  return result;
}

}  // namespace vlm::props
