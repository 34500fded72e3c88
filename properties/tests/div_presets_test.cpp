// Div box presets on a box: automatic colours from the page's background,
// the two-column presets whose columns scroll, and a preset's columns fitted
// to the box's columns with the box's widths kept; older texts' border,
// padding, margin and column keys read as CSS.
#include "properties/core/blocks/div_presets.h"

#include <gtest/gtest.h>

#include "properties/core/blocks/div_block_params.h"

namespace vlm::props {
namespace {

TEST(DivPresets, AutoColoursFollowThePageBackground) {
  const std::string text = "a:#auto1;b:#auto2;c:#auto3;d:#auto1;";
  const struct {
    TColor page;
    const char* expected;
  } cases[] = {
      {clBlack, "a:000000;b:242424;c:454545;d:000000;"},
      {clWhite, "a:FFFFFF;b:F5F5F5;c:E2E2E2;d:FFFFFF;"},
      {clNone, "a:FFFFFF;b:F5F5F5;c:E2E2E2;d:FFFFFF;"},
      {0xE0E0E0, "a:D0D0D0;b:C0C0C0;c:A0A0A0;d:D0D0D0;"},  // light: darker by 16, 32, 64
      {0x101010, "a:202020;b:303030;c:505050;d:202020;"},  // dark: lighter
      {0x808080, "a:909090;b:707070;c:606060;d:909090;"},  // between
  };
  for (const auto& c : cases) EXPECT_EQ(ResolveAutoColors(c.page, text), c.expected) << std::hex << c.page;
  EXPECT_EQ(ResolveAutoColors(clBlack, "color:#AUTO1;"), "color:#AUTO1;") << "exact case only";
}

TEST(DivPresets, TwoColumnPresetsScroll) {
  const std::string text = "&overflowx=visible&<c_1>&s1_overflowx=visible&<end>";
  EXPECT_EQ(PresetWithScrollingColumns(" 2COL ", text), "&overflowx=auto&<c_1>&s1_overflowx=auto&<end>");
  EXPECT_EQ(PresetWithScrollingColumns("2colGrayBlue", text).find("visible"), std::string::npos);
  EXPECT_EQ(PresetWithScrollingColumns("3col", text), text);
}

TEST(DivPresets, PresetColumnsFitTheBoxColumns) {
  const std::string preset =
      "&div_width=500&<c_1>&s1_div_width=100&backgroundcss=background:#111111;&<end>"
      "<c_2>&s2_div_width=400&backgroundcss=background:#222222;&s2_overflowx=auto&<end>";
  const std::vector<std::string> box = {DefaultDivColumnBlock(1, 200, 0), DefaultDivColumnBlock(2, 200, 0),
                                        DefaultDivColumnBlock(3, 200, 0)};
  const std::vector<std::string> kept = PresetColumnBlocks(preset, box, false);
  ASSERT_EQ(kept.size(), 3u);
  EXPECT_EQ(DivColumnValue(kept[0], "backgroundcss"), "background:#111111;");
  for (int c = 0; c < 3; ++c)
    EXPECT_EQ(DivColumnValue(kept[static_cast<size_t>(c)], "s" + std::to_string(c + 1) + "_div_width"), "200");
  // The third column is the preset's last one, renumbered.
  EXPECT_TRUE(kept[2].starts_with("<c_3>")) << kept[2];
  EXPECT_EQ(DivColumnValue(kept[2], "s3_overflowx"), "auto");
  EXPECT_EQ(kept[2].find("s2_"), std::string::npos) << kept[2];

  const std::vector<std::string> sized = PresetColumnBlocks(preset, box, true);
  EXPECT_EQ(DivColumnValue(sized[0], "s1_div_width"), "100");
  EXPECT_EQ(DivColumnValue(sized[2], "s3_div_width"), "400");
  // A preset without columns leaves the box's own.
  EXPECT_EQ(PresetColumnBlocks("&div_width=500&", box, true), box);
}

TEST(DivPresets, OlderTextsReadTheirBorderPaddingAndMarginKeys) {
  const DivBlockParams old = DivBlockParams::Read(
      "%type=div&border_width=2&border_style=dashed&border_color=ff0000&pad_top=5&pad_right=5&pad_bottom=5&"
      "pad_left=5&mar_top=3&&");
  EXPECT_NE(old.legacyCss.find("border: 2px dashed #ff0000;"), std::string::npos) << old.legacyCss;
  EXPECT_NE(old.legacyCss.find("padding"), std::string::npos) << old.legacyCss;
  EXPECT_NE(old.legacyCss.find("margin"), std::string::npos) << old.legacyCss;
  EXPECT_TRUE(DivBlockParams::Read("%type=div&bordercss=&paddingcss=&margincss=&border_width=2&&").legacyCss.empty());
  // A column's older keys carry its number.
  const std::string column = DivColumnLegacyCss(
      "<c_2>&s2_div_width=100&s2_bg_color=ff0000&s2_border_width=1&s2_border_color=00ff00&s2_pad_top=4&<end>", 2);
  EXPECT_NE(column.find("background: #ff0000;"), std::string::npos) << column;
  EXPECT_NE(column.find("border: 1px solid #00ff00;"), std::string::npos) << column;
  EXPECT_NE(column.find("padding"), std::string::npos) << column;
}

}  // namespace
}  // namespace vlm::props
