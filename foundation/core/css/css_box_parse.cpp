/*
 * Fills the box records from CSS text by searching for property names, without parsing rules.
 * Margin and padding share one template reader; borders and corners are driven by small tables
 * that tie a property name to the record fields it fills. Longhands are read first and the
 * shorthand after them, so the shorthand has the last word on any field both write. Multi-part
 * values are split by turning blanks into bars and picking numbered fields. Results go straight
 * into the caller's record, and fields that a reader does not write keep what they held before.
 */
#include "foundation/core/css/css_box_parse.h"

#include <string>

#include "foundation/core/css/css_colour.h"
#include "foundation/core/css/css_declarations.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {
namespace {

// Turns a blank-separated value into a bar-separated list: "1px 2px" becomes "1px|2px", so one bar
// means two values.
std::string Bars(std::string_view value) { return ReplaceAll(value, " ", "|"); }

// N counts from 1. ParseBox relies on a field past the last one being empty.
std::string Field(std::string_view bars, int n) { return GetFieldBy(bars, n, '|'); }

// The sides of margin or padding, in the order the longhands are read.
template <class Box>
struct Sides {
  // A pointer to member lets the same loop fill TCssMarginStyle and TCssPaddingStyle, which both
  // need Left, Top, Bottom, Right and All as strings.
  std::string Box::*field;
  const char* suffix;
};

// Margin and padding differ only in KeepMissing: false empties a side whose longhand is absent,
// true leaves it alone and also mirrors a two-value shorthand whatever FillOpposite says. The
// result is true when a longhand or the shorthand was present.
template <class Box>
bool ParseBox(std::string_view css, Box& box, bool fillOpposite, std::string_view name, bool keepMissing) {
  // The names searched for are lower-case, so the text is lowered once here; the stored values
  // come out lower-cased too.
  const std::string text = LowerAscii(css);
  bool found = false;
  for (const Sides<Box>& side : {Sides<Box>{&Box::Left, "-left"}, Sides<Box>{&Box::Top, "-top"},
                                 Sides<Box>{&Box::Bottom, "-bottom"}, Sides<Box>{&Box::Right, "-right"}}) {
    const std::string longhand = std::string(name) + side.suffix;
    if (Contains(text, longhand)) {
      box.*side.field = CssDeclarationValue(text, longhand);
      found = true;
    } else if (!keepMissing) {
      (box.*side.field).clear();
    }
  }
  // The colon keeps "margin-left:" from being taken for the shorthand.
  const std::string shorthand = std::string(name) + ":";
  if (!Contains(text, shorthand)) return found;
  const std::string values = Bars(ExtractBetweenTrimmed(text, shorthand, ";"));
  const int bars = CountChar('|', values);
  if (bars == 0) {
    // The sides are not touched here: "margin:5px;margin-left:2px" gives All "5px" and Left "2px".
    box.All = values;
  } else if (bars == 1 && keepMissing) {
    // For padding, "1px 2px" gives Top and Bottom "1px", Right and Left "2px".
    box.Top = box.Bottom = Field(values, 1);
    box.Right = box.Left = Field(values, 2);
  } else {
    // CSS order is top, right, bottom, left. All keeps its old value in this branch.
    box.Top = Field(values, 1);
    box.Right = Field(values, 2);
    box.Bottom = Field(values, 3);
    box.Left = Field(values, 4);
    if (fillOpposite) {
      // "1px 2px 3px" leaves only Left empty, so it takes "2px" from Right; with "1px 2px" Bottom
      // also takes "1px" from Top.
      if (box.Bottom.empty()) box.Bottom = box.Top;
      if (box.Left.empty()) box.Left = box.Right;
    }
  }
  return true;
}

// Tried in this order; the first keyword found in the value is taken out and becomes the style.
constexpr const char* kBorderStyles[] = {"solid", "dotted", "dashed", "double", "groove",
                                         "ridge", "inset",  "outset", "hidden"};

// One side (or the all-sides border) from the declaration named Name:
// keywords, colours and the width may come in any order.
void ReadBorderSide(std::string_view css, std::string_view name, std::string& width, std::string& style,
                    std::string& color, int& alpha) {
  // Opaque is the default; only an rgba() colour further down changes it.
  alpha = 100;
  std::string text = LowerAscii(ExtractBetween(css, name, ";"));
  // A side name such as "border-left" is passed without its colon, so the extracted text still
  // starts with one. "border:" brings its own colon, and then there is nothing to cut.
  if (const size_t colon = text.find(':'); colon != std::string::npos)
    text = Trim(std::string_view(text).substr(colon + 1));
  // The closing bar guarantees that the search for the end of a "#" colour finds one, even when
  // the colour is the last part.
  text = Bars(text) + "|";
  for (const char* keyword : kBorderStyles) {
    // Each recognised part is removed, so that only the width is left at the end.
    // "1px|solid|#ff0000|" loses "solid" here and "#ff0000" below, which leaves "1px" and bars.
    // Without a keyword Style keeps its earlier value.
    if (TakeOutFirstNoCase(text, keyword)) {
      style = keyword;
      break;
    }
  }
  if (const size_t hash = text.find('#'); hash != std::string::npos) {
    const size_t bar = text.find('|', hash);
    color = Trim(std::string_view(text).substr(hash + 1, bar - hash - 1));
    text.erase(hash, bar - hash);
  }
  // Blanks inside rgba() are bars by now; ReadCssRgba drops them and cuts the whole part out of
  // the text, so its numbers cannot end up in the width.
  if (Contains(text, "rgba")) ReadCssRgba(text, color, alpha);
  const std::string rest = Trim(ReplaceAll(text, "|", ""));
  // "1px" is stored as "1". Without "px", find gives npos and the whole rest is kept, so "thin"
  // stays "thin".
  width = rest.substr(0, rest.find("px"));
}

// Width, style and colour of a value written in the order width, style, colour.
void ReadSideValues(std::string_view value, std::string& width, std::string& style, std::string& color) {
  // Position decides here, unlike in ReadBorderSide: "1px solid #ff0000" gives "1", "solid" and
  // "ff0000". All three outputs are overwritten on each call.
  width = std::string(value.substr(0, value.find("px")));
  const size_t blank = value.find(' ');
  if (blank == std::string::npos) {
    style.clear();
  } else {
    const size_t next = value.find(' ', blank + 1);
    // Without a second blank the style runs to the end of the value.
    style = std::string(value.substr(blank + 1, next == std::string::npos ? std::string::npos : next - blank - 1));
  }
  const size_t hash = value.find('#');
  color = hash == std::string::npos ? std::string() : std::string(value.substr(hash + 1));
}

// Ties a side's property name to its five fields, so that the border readers can treat the sides
// in one loop.
struct BorderSide {
  const char* name;
  std::string TCssBorderStyle::*on;
  std::string TCssBorderStyle::*width;
  std::string TCssBorderStyle::*style;
  std::string TCssBorderStyle::*color;
  int TCssBorderStyle::*alpha;
};

constexpr BorderSide kLeft{"border-left",
                           &TCssBorderStyle::LeftOn,
                           &TCssBorderStyle::LeftWidth,
                           &TCssBorderStyle::LeftStyle,
                           &TCssBorderStyle::LeftColor,
                           &TCssBorderStyle::AlphaLeft};
constexpr BorderSide kRight{"border-right",
                            &TCssBorderStyle::RightOn,
                            &TCssBorderStyle::RightWidth,
                            &TCssBorderStyle::RightStyle,
                            &TCssBorderStyle::RightColor,
                            &TCssBorderStyle::AlphaRight};
constexpr BorderSide kBottom{"border-bottom",
                             &TCssBorderStyle::BottomOn,
                             &TCssBorderStyle::BottomWidth,
                             &TCssBorderStyle::BottomStyle,
                             &TCssBorderStyle::BottomColor,
                             &TCssBorderStyle::AlphaBottom};
constexpr BorderSide kTop{"border-top",
                          &TCssBorderStyle::TopOn,
                          &TCssBorderStyle::TopWidth,
                          &TCssBorderStyle::TopStyle,
                          &TCssBorderStyle::TopColor,
                          &TCssBorderStyle::AlphaTop};

// Four values after blanks were turned into bars, or the one value.
void ReadCorners(const std::string& value, std::string& all, std::string& topLeft, std::string& topRight,
                 std::string& bottomRight, std::string& bottomLeft) {
  const std::string bars = Bars(value);
  // A single value sets All and leaves the corners alone; several values set the corners and leave
  // All alone.
  if (!Contains(bars, "|")) {
    all = value;
    return;
  }
  topLeft = Field(bars, 1);
  topRight = Field(bars, 2);
  bottomRight = Field(bars, 3);
  bottomLeft = Field(bars, 4);
}

}  // namespace

bool ParseCssMargin(std::string_view css, TCssMarginStyle& margin, bool fillOpposite) {
  return ParseBox(css, margin, fillOpposite, "margin", false);
}

bool ParseCssPadding(std::string_view css, TCssPaddingStyle& padding, bool fillOpposite) {
  return ParseBox(css, padding, fillOpposite, "padding", true);
}

bool ParseCssBorder(std::string_view css, TCssBorderStyle& border) {
  // Reset up front because sides that are not in the text are skipped below and would otherwise
  // keep an old alpha.
  border.AlphaAll = border.AlphaLeft = border.AlphaRight = border.AlphaTop = border.AlphaBottom = 100;
  bool found = false;
  for (const BorderSide& side : {kLeft, kRight, kBottom, kTop}) {
    const bool on = FindAsciiNoCase(css, side.name) != std::string::npos;
    // The flag is stored as text. A side that is off keeps its old width, style and colour.
    border.*side.on = on ? "TRUE" : "FALSE";
    if (!on) continue;
    ReadBorderSide(css, side.name, border.*side.width, border.*side.style, border.*side.color, border.*side.alpha);
    found = true;
  }
  if (FindAsciiNoCase(css, "border:") == std::string::npos) return found;
  // Goes into the all-sides fields; the side flags set above do not change.
  ReadBorderSide(css, "border:", border.Width, border.Style, border.Color, border.AlphaAll);
  return true;
}

void ParseCssBorderSideValues(std::string_view css, TCssBorderStyle& border) {
  const std::string text = LowerAscii(css);
  for (const BorderSide& side : {kLeft, kRight, kBottom, kTop}) {
    if (Contains(text, side.name))
      ReadSideValues(CssDeclarationValue(text, side.name), border.*side.width, border.*side.style, border.*side.color);
  }
  if (!Contains(text, "border:")) return;
  // The shorthand is read once into the top side and then copied to the other three, which is why
  // kTop is not in the loop below. It overwrites what the side properties gave; flags and alphas
  // are not written by this method.
  ReadSideValues(ExtractBetweenTrimmed(text, "border:", ";"), border.TopWidth, border.TopStyle, border.TopColor);
  for (const BorderSide& side : {kRight, kBottom, kLeft}) {
    border.*side.width = border.TopWidth;
    border.*side.style = border.TopStyle;
    border.*side.color = border.TopColor;
  }
}

bool ParseCssBorderRadius(std::string_view css, TCssBorderradiusStyle& radius) {
  using R = TCssBorderradiusStyle;
  struct Corner {
    const char* name;
    std::string R::*horizontal;
    std::string R::*vertical;
  };
  const std::string text = LowerAscii(css);
  bool found = false;
  for (const Corner& corner : {Corner{"border-top-left-radius", &R::TopLeft, &R::TopLeftV},
                               Corner{"border-top-right-radius", &R::TopRight, &R::TopRightV},
                               Corner{"border-bottom-right-radius", &R::BottomRight, &R::BottomRightV},
                               Corner{"border-bottom-left-radius", &R::BottomLeft, &R::BottomLeftV}}) {
    if (!Contains(text, corner.name)) continue;
    // The name carries no colon, so the value still begins with one: ": 5px / 3px". The slash is
    // split off first, giving the vertical "3px", and the colon is cut after that, giving the
    // horizontal "5px".
    std::string value = ExtractBetween(text, corner.name, ";");
    if (const size_t slash = value.find('/'); slash != std::string::npos) {
      // Without a slash the vertical radius keeps its earlier value.
      radius.*corner.vertical = Trim(std::string_view(value).substr(slash + 1));
      value = Trim(std::string_view(value).substr(0, slash));
    }
    const size_t colon = value.find(':');
    radius.*corner.horizontal =
        colon == std::string::npos ? std::string() : Trim(std::string_view(value).substr(colon + 1));
    found = true;
  }
  if (!Contains(text, "border-radius:")) return found;
  std::string value = ExtractBetweenTrimmed(text, "border-radius:", ";");
  // The slash must go before the corners are split, since the blanks around it would count as
  // separators. "1px 2px 3px 4px / 5px" sets AllV to "5px" and the four horizontal corners.
  if (const size_t slash = value.find('/'); slash != std::string::npos) {
    ReadCorners(Trim(std::string_view(value).substr(slash + 1)), radius.AllV, radius.TopLeftV, radius.TopRightV,
                radius.BottomRightV, radius.BottomLeftV);
    value = Trim(std::string_view(value).substr(0, slash));
  }
  ReadCorners(value, radius.All, radius.TopLeft, radius.TopRight, radius.BottomRight, radius.BottomLeft);
  return true;
}

}  // namespace vlm
