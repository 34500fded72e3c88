// Font image settings without a window: the stored record with its
// defaults, the presets and the name of the picture the page keeps.
#include <gtest/gtest.h>

#include "properties/core/font_image/font_image_preset.h"
#include "properties/core/font_image/font_image_record.h"

namespace vlm::props {
namespace {

// The record is one line of fields parted by "|", read by position, so a field can't be moved or
// dropped without misreading stored records. The line break in the text becomes "/n", and colours
// are written as decimal numbers: 0x0000FF gives 255.
TEST(FontImageRecord, WrittenAndReadBackWithDefaults) {
  FontImageValues values;
  values.picture = "xfi_temp.png";
  values.text = "Hello\r\nWorld";
  values.fontName = "dejavu sans";
  values.bold = values.underline = true;
  values.size = 36;
  values.textColor = 0x0000FF;
  values.transparent = values.reflection = true;
  values.reflectionHeight = 30;
  values.reflectionOffset = -3;
  values.angle = 2;
  values.fixedWidth = "198";
  values.fixedHeight = "29";
  const std::string record = WriteFontImageRecord(values);
  EXPECT_EQ(record,
            "xfi_temp.png|Hello/nWorld|dejavu sans|BU|36|255|16777215|FALSE|FALSE|0|TRUE|TRUE|30|-3|60|6|6|2|198|29| ");
  FontImageValues back = ReadFontImageRecord(record);
  // The round trip isn't held to the shadow offset. Copying it over lets the comparison of the
  // whole struct cover the other fields.
  back.shadowOffset = values.shadowOffset;
  EXPECT_EQ(back, values);
  EXPECT_TRUE(back.FixedSize());

  // The project's first record: a size not offered, no fields past 10.
  const FontImageValues short_ = ReadFontImageRecord("xfi_temp.gif|i|Webdings|0|42|0|16777215|FALSE|FALSE|0|");
  // The font name comes back in lower case and the size 42 becomes 72. Fields beyond the end of
  // the record take their defaults instead of 0.
  EXPECT_EQ(short_.fontName, "webdings");
  EXPECT_EQ(short_.size, 72);
  EXPECT_EQ(short_.reflectionHeight, 40);
  EXPECT_EQ(short_.reflectionOpacity, 60);
  EXPECT_EQ(short_.left, 6);
  EXPECT_EQ(short_.top, 6);
  EXPECT_FALSE(short_.bold);

  // An empty or zero fixed size means no fixed size, but a back colour stored as 0 is a real
  // value, black, and must not turn into a default.
  const FontImageValues zero = ReadFontImageRecord("a.gif|x|arial||12|0|0|||0||||||||0|0|0| ");
  EXPECT_EQ(zero.fixedWidth, "");
  EXPECT_FALSE(zero.FixedSize()) << "a width of 0 is Auto Size";
  EXPECT_EQ(zero.backColor, 0);
}

// The font name becomes part of a file name, so slashes, colons and leading dots are dropped and
// spaces become "_". The size, the number passed in and the picture's own extension follow: "../x
// y" at 28 with 7 gives "xfi_x_y28_7.png".
TEST(FontImageRecord, PictureNameStaysInTheImagesFolder) {
  FontImageValues values;
  values.size = 28;
  const struct {
    const char* font;
    const char* picture;
    const char* expected;
  } rows[] = {
      {"dejavu sans", "xfi_temp.gif", "xfi_dejavu_sans28_7.gif"},
      {"../x y", "xfi_temp.png", "xfi_x_y28_7.png"},
      {"a/b\\c:d", "xfi_temp.gif", "xfi_abcd28_7.gif"},
  };
  for (const auto& row : rows) {
    values.fontName = row.font;
    values.picture = row.picture;
    EXPECT_EQ(FontImageFileName(values, 7), row.expected) << row.font;
  }
}

TEST(FontImagePreset, WrittenAndReadWithItsOwnDefaults) {
  FontImageValues values;
  values.fontName = "dejavu serif";
  values.size = 24;
  values.textColor = 0x00FF00;
  values.shadowOffset = 4;
  values.reflectionHeight = 25;
  const FontImagePresetValues back = ReadFontImagePreset(WriteFontImagePreset(values));
  EXPECT_EQ(back.fontName, "dejavu serif");
  EXPECT_EQ(back.sizeText, "24");
  EXPECT_EQ(back.settings.textColor, 0x00FF00);
  EXPECT_EQ(back.settings.shadowOffset, 4);
  EXPECT_EQ(back.settings.reflectionHeight, 25);
  EXPECT_FALSE(back.settings.transparent);

  // A preset's missing settings have defaults of their own: reflection height 10 and opacity 100,
  // where a short record gives 40 and 60. Transparency is on unless the preset says otherwise, as
  // the one written above does.
  const FontImagePresetValues empty = ReadFontImagePreset("<bold>TRUE</bold>");
  EXPECT_TRUE(empty.settings.bold);
  EXPECT_TRUE(empty.settings.transparent);
  EXPECT_EQ(empty.settings.reflectionHeight, 10);
  EXPECT_EQ(empty.settings.reflectionOpacity, 100);
  EXPECT_EQ(empty.settings.shadowOffset, 3);
  EXPECT_EQ(empty.settings.left, 6);
  EXPECT_EQ(empty.fontName, "");
  EXPECT_EQ(empty.settings.textColor, 0);
}

}  // namespace
}  // namespace vlm::props
