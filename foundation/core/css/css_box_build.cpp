/*
 * Writes margins, paddings, borders, corner radii and shadows as CSS, choosing the shortest form
 * the values allow. Margin and padding share BuildBox, which fills in, drops and compares the four
 * sides before it decides between one, two or four values and single-side declarations. Borders
 * are built side by side or as one shorthand, depending on which fields of the record are in use.
 * Values are texts throughout, and an empty text means "not set", which is kept apart from "0".
 */
#include "foundation/core/css/css_box_build.h"

#include "foundation/core/css/css_colour.h"
#include "foundation/core/css/css_units.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {
namespace {

std::string Px(std::string_view length) { return AddPxUnit(length); }

// The sides come by value because the steps below fill and clear them. With expand the result is
// one declaration at most; without it, sides can come out as declarations of their own.
std::string BuildBox(std::string_view name, std::string all, std::string top, std::string right, std::string bottom,
                     std::string left, bool zeroAsEmpty, bool expand) {
  std::string* sides[] = {&top, &right, &bottom, &left};
  // All only fills sides that are not set: All 5 with Left 10 gives the sides 5, 5, 5, 10 and so a
  // four-value declaration. Clearing All afterwards keeps the shorthand-plus-sides form below from
  // being chosen.
  if (expand && !all.empty()) {
    for (std::string* side : sides)
      if (side->empty()) *side = all;
    all.clear();
  }
  // Runs after the expansion, so a "0" that came from All is dropped as well.
  if (zeroAsEmpty)
    for (std::string* side : sides)
      if (TrimView(*side) == "0") side->clear();

  const std::string prefix(name);
  const auto longhands = [&] {
    std::string out;
    for (auto [side, suffix] : {std::pair{&top, "-top:"}, std::pair{&right, "-right:"}, std::pair{&left, "-left:"},
                                std::pair{&bottom, "-bottom:"}})
      if (!side->empty()) out += prefix + suffix + Px(*side) + ";";
    return out;
  };
  const auto fourValues = [&] {
    return prefix + ": " + Px(top) + " " + Px(right) + " " + Px(bottom) + " " + Px(left) + ";";
  };

  // The single sides must follow the shorthand, which would otherwise override them.
  if (!all.empty()) return prefix + ":" + Px(all) + ";" + longhands();
  if (top.empty() && right.empty() && bottom.empty() && left.empty()) return {};
  // Sides are compared as texts, so "0" and "0px" count as different.
  if (top == right && top == bottom && top == left) return prefix + ":" + Px(top) + ";";
  // One of the two pairs may be unset here and is written as "0": Left and Right "auto" alone give
  // a first value of 0 and a second of auto.
  if (top == bottom && right == left) {
    for (std::string* side : sides)
      if (side->empty()) *side = "0";
    return prefix + ": " + Px(top) + " " + Px(right) + ";";
  }
  if (!top.empty() && !right.empty() && !bottom.empty() && !left.empty()) return fourValues();
  if (!top.empty() && !right.empty() && bottom.empty() && left.empty())
    return prefix + ": " + Px(top) + " " + Px(right) + ";";
  // Without expand, unset sides are not mentioned, so values from other rules still hold for them;
  // with it they become "0" below.
  if (!expand) return longhands();
  for (std::string* side : sides)
    if (side->empty()) *side = "0";
  return fourValues();
}

// The colour of a piecewise border part, with its leading blank.
std::string ColourPart(std::string_view color, int alpha) {
  if (TrimView(color).empty()) return {};
  if (color == "transparent") return " transparent";
  // "transparent" is answered before this, as it is a keyword and must get neither a "#" nor an
  // alpha.
  if (alpha < 100) return " " + CssRgbaText(color, alpha);
  return color.find('#') != std::string_view::npos ? " " + std::string(color) : " #" + std::string(color);
}

// Piecewise leaves out whatever part is blank; the other form writes all three and expects a bare
// number as width and hex digits without "#" as colour.
std::string SideDeclaration(std::string_view name, std::string_view width, std::string_view style, std::string color,
                            int alpha, bool piecewise, bool colorFirst) {
  const std::string n(name), w(width), s(style);
  if (piecewise) {
    const std::string widthPart =
        TrimView(w).empty() ? "" : " " + w + (FindAsciiNoCase(w, "px") == std::string::npos ? "px" : "");
    const std::string stylePart = TrimView(s).empty() ? "" : " " + s;
    // CSS draws a border without a colour in the text colour, so a missing one is written out as
    // transparent.
    if (!colorFirst && !w.empty() && color.empty()) color = "transparent";
    const std::string colourPart = ColourPart(color, alpha);
    // Each part brings its own leading blank, so a missing part leaves no double blank.
    return n + ":" + (colorFirst ? colourPart + stylePart + widthPart : widthPart + stylePart + colourPart) + ";";
  }
  const std::string colour = alpha < 100 ? CssRgbaText(color, alpha) : "#" + color;
  if (colorFirst) return n + ": " + s + " " + colour + " " + w + "px;";
  return n + ": " + w + "px " + s + " " + colour + ";";
}

// Adds unit and "#" itself: "1", "solid" and "ff0000" after "border" give "border: 1px solid
// #ff0000;". Alpha is not taken into account.
std::string PlainBorder(std::string_view name, std::string_view width, std::string_view style, std::string_view color) {
  return std::string(name) + ": " + std::string(width) + "px " + std::string(style) + " #" + std::string(color) + ";";
}

// One radius value for four corners that are all equal, else four.
std::string Corners(std::string a, std::string b, std::string c, std::string d) {
  // An unset corner counts as "0", so a single rounded corner still gives four values. They run
  // clockwise from the top left, as CSS reads them.
  for (std::string* corner : {&a, &b, &c, &d})
    if (corner->empty()) *corner = "0";
  if (a == b && a == c && a == d) return Px(a);
  return Px(a) + " " + Px(b) + " " + Px(c) + " " + Px(d);
}

// With no colour nothing is written, and the browser falls back to the text colour.
std::string ShadowColour(std::string_view color, int alpha) {
  if (color.empty()) return {};
  return alpha >= 100 ? " #" + std::string(color) : " " + CssRgbaText(color, alpha);
}

}  // namespace

std::string BuildCssMargin(std::string_view all, std::string_view top, std::string_view right, std::string_view bottom,
                           std::string_view left, bool zeroAsEmpty, bool expand) {
  return BuildBox("margin", std::string(all), std::string(top), std::string(right), std::string(bottom),
                  std::string(left), zeroAsEmpty, expand);
}

std::string BuildCssPadding(std::string_view all, std::string_view top, std::string_view right, std::string_view bottom,
                            std::string_view left, bool expand) {
  // Padding does not offer zeroAsEmpty, so a "0" is always written out.
  return BuildBox("padding", std::string(all), std::string(top), std::string(right), std::string(bottom),
                  std::string(left), false, expand);
}

std::string CssMarginStyleToCss(const TCssMarginStyle& margin) {
  return BuildCssMargin(margin.All, margin.Top, margin.Right, margin.Bottom, margin.Left, false, true);
}

std::string CssPaddingStyleToCss(const TCssPaddingStyle& padding) {
  return BuildCssPadding(padding.All, padding.Top, padding.Right, padding.Bottom, padding.Left, true);
}

std::string BuildCssBorder(const TCssBorderStyle& b, bool piecewise, bool colorFirst) {
  std::string out;
  // TopOn tells the two ways of filling the record apart: when it has any text, even one that
  // means off, the sides go by their switches; when it is empty, they are compared with each
  // other.
  if (!b.TopOn.empty()) {
    // The references point into the caller's record, so no text is copied for the loop.
    struct Side {
      const char* name;
      const std::string &on, &width, &style, &color;
      int alpha;
    };
    for (const Side& side :
         {Side{"border-top", b.TopOn, b.TopWidth, b.TopStyle, b.TopColor, b.AlphaTop},
          Side{"border-bottom", b.BottomOn, b.BottomWidth, b.BottomStyle, b.BottomColor, b.AlphaBottom},
          Side{"border-right", b.RightOn, b.RightWidth, b.RightStyle, b.RightColor, b.AlphaRight},
          Side{"border-left", b.LeftOn, b.LeftWidth, b.LeftStyle, b.LeftColor, b.AlphaLeft}})
      if (ParseBoolExpr(side.on) && !side.width.empty())
        out += SideDeclaration(side.name, side.width, side.style, side.color, side.alpha, piecewise, colorFirst);
    // A common width of "0" counts as no border. When not piecewise, the common border is written
    // only if no side was.
    const bool hasWidth = !b.Width.empty() && b.Width != "0";
    if (piecewise && hasWidth && b.Style != "none")
      out += SideDeclaration("border", b.Width, b.Style, b.Color, b.AlphaAll, true, colorFirst);
    else if (!piecewise && out.empty() && hasWidth)
      out = PlainBorder("border", b.Width, b.Style, b.Color);
  } else if (b.LeftWidth == b.TopWidth && b.LeftWidth == b.RightWidth && b.LeftWidth == b.BottomWidth &&
             b.LeftStyle == b.TopStyle && b.LeftStyle == b.RightStyle && b.LeftStyle == b.BottomStyle &&
             b.LeftColor == b.TopColor && b.LeftColor == b.RightColor && b.LeftColor == b.BottomColor) {
    // Four identical sides shrink to one declaration; when none has a width the result is empty.
    if (!b.LeftWidth.empty()) out = PlainBorder("border", b.LeftWidth, b.LeftStyle, b.LeftColor);
  } else {
    // A side without a width would come out as "px" alone, so it is left out.
    if (!b.LeftWidth.empty()) out += PlainBorder("border-left", b.LeftWidth, b.LeftStyle, b.LeftColor);
    if (!b.TopWidth.empty()) out += PlainBorder("border-top", b.TopWidth, b.TopStyle, b.TopColor);
    if (!b.RightWidth.empty()) out += PlainBorder("border-right", b.RightWidth, b.RightStyle, b.RightColor);
    if (!b.BottomWidth.empty()) out += PlainBorder("border-bottom", b.BottomWidth, b.BottomStyle, b.BottomColor);
  }
  // Applies to the whole text, so hex digits and style names come out in lower case whatever the
  // record holds.
  return LowerAscii(out);
}

std::string BuildCssBorderShorthand(const TCssBorderStyle& border, bool colorFirst) {
  if (border.Width.empty() || border.Width == "0") return {};
  // Without a colour the style is left out too: width "2" gives "border: 2px;".
  if (border.Color.empty() || border.Color == "none") return "border: " + border.Width + "px;";
  if (colorFirst) return "border: #" + border.Color + " " + border.Style + " " + border.Width + "px;";
  return PlainBorder("border", border.Width, border.Style, border.Color);
}

std::string BuildCssBorderRadius(std::string_view all, std::string_view topLeft, std::string_view topRight,
                                 std::string_view bottomRight, std::string_view bottomLeft, std::string_view allV,
                                 std::string_view topLeftV, std::string_view topRightV, std::string_view bottomRightV,
                                 std::string_view bottomLeftV) {
  std::string value;
  // A common radius wins over the single corners. Vertical radii are written only beside
  // horizontal ones, after the "/": 10 with a vertical 5 gives "10px / 5px".
  if (!all.empty()) {
    value = Px(all);
    if (!allV.empty()) value += " / " + Px(allV);
  } else if (!topLeft.empty() || !topRight.empty() || !bottomRight.empty() || !bottomLeft.empty()) {
    value = Corners(std::string(topLeft), std::string(topRight), std::string(bottomRight), std::string(bottomLeft));
    // One vertical radius is enough for the second group; the vertical corners not set become "0".
    if (!topLeftV.empty() || !topRightV.empty() || !bottomRightV.empty() || !bottomLeftV.empty())
      value += " / " + Corners(std::string(topLeftV), std::string(topRightV), std::string(bottomRightV),
                               std::string(bottomLeftV));
  }
  return value.empty() ? value : "border-radius: " + value + ";";
}

std::string BuildCssTextShadow(const TCssTextShadowStyle& shadow) {
  // CSS requires both offsets, so with either one missing there is no shadow.
  if (shadow.HOffset.empty() || shadow.VOffset.empty()) return {};
  std::string value = Px(shadow.HOffset) + " " + Px(shadow.VOffset);
  if (!shadow.Blur.empty()) value += " " + Px(shadow.Blur);
  value += ShadowColour(shadow.Color, shadow.Alpha);
  return "text-shadow: " + value + ";";
}

std::string BuildCssBoxShadow(const TCssBoxShadowStyle& shadow) {
  if (shadow.HOffset.empty() || shadow.VOffset.empty()) return {};
  std::string value = Px(shadow.HOffset) + " " + Px(shadow.VOffset);
  // CSS reads the third length as blur and the fourth as spread. A spread alone therefore needs
  // the "0px" in front: offsets 1 and 2 with spread 3 give "1px 2px 0px 3px".
  if (!shadow.Blur.empty() && !shadow.Spread.empty())
    value += " " + Px(shadow.Blur) + " " + Px(shadow.Spread);
  else if (!shadow.Blur.empty())
    value += " " + Px(shadow.Blur);
  else if (!shadow.Spread.empty())
    value += " 0px " + Px(shadow.Spread);
  value += ShadowColour(shadow.Color, shadow.Alpha);
  if (shadow.Inset != 0) value += " inset";
  return "box-shadow: " + value + ";";
}

}  // namespace vlm
