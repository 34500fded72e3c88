// The colour a list marker shows in: its level's own, else the colour of
// normal text, which a browser gives the marker of a list item.
#include "editor/core/layout/list_markers.h"

#include <gtest/gtest.h>

#include "foundation/core/colours/colours.h"

namespace vlm::editor {
namespace {

TEST(ListMarkers, AMarkerWithoutItsOwnColourTakesTheColourOfNormalText) {
  const TColor light = HtmlToColor("E6E9EE"), red = HtmlToColor("CC0000"), blue = HtmlToColor("0000CC");
  richdoc::StyleSheet dark;  // normal text light, a second style blue
  dark.textStyles.resize(2);
  dark.textStyles[0].color = light;
  dark.textStyles[1].color = blue;
  richdoc::StyleSheet plain;
  plain.textStyles.resize(1);
  const richdoc::StyleSheet empty;
  richdoc::ListLevel own;
  own.fontColor = red;
  const struct {
    const char* name;
    const richdoc::StyleSheet& sheet;
    richdoc::ListLevel level;
    TColor shown;
  } cases[] = {
      {"a level of its own colour", dark, own, red},
      {"a level without one on a dark sheet", dark, {}, light},
      {"normal text without a colour", plain, {}, clBlack},
      {"a sheet without text styles", empty, {}, clBlack},
  };
  for (const auto& c : cases) EXPECT_EQ(MarkerColour(c.sheet, c.level), c.shown) << c.name;
}

}  // namespace
}  // namespace vlm::editor
