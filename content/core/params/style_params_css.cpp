/*
 * Turns the box-style keys of an object's parameter text into one string of CSS. StyleParamsToCss
 * returns early when a finished text stands under "full_css="; otherwise it joins the results of
 * one helper per group, in an order that matters to the cascade and to the callers. Border,
 * background, padding and margin first look for a finished CSS text under a key of their own and
 * read the single keys without it. The helpers share no state: they read the same parameters and
 * hand back their part, which is empty when there is nothing to declare.
 */
#include "content/core/params/style_params_css.h"

#include <array>

#include "content/core/params/object_params.h"
#include "foundation/core/css/css_box_build.h"
#include "foundation/core/css/css_units.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/webtext_url.h"

namespace vlm {
namespace {

// "<a>" + CSS + "</a>" for a non-empty hover CSS.
std::string HoverPart(const std::string& css) { return css.empty() ? std::string() : "<a>" + css + "</a>"; }

// The border of the whole box comes before the single sides, so a side can override it. With
// border_width=1, border_t on and border_t_width=3 the result is "border: 1px solid
// #000000;border-top: 3px solid #000000;".
std::string BorderCss(std::string_view params) {
  if (ParamsHold(params, "bordercss=")) return DecodedBareParamValue(params, "bordercss");
  std::string css;
  const std::string width = ParamValue(params, "border_width", "0");
  if (width != "0")
    css += "border: " + width + "px " + ParamValue(params, "border_style", "solid") + " #" +
           ParamValue(params, "border_color", "000000") + ";";
  struct Side {
    const char* key;
    const char* property;
  };
  static constexpr std::array<Side, 4> kSides{{{"border_t", "border-top"},
                                               {"border_b", "border-bottom"},
                                               {"border_l", "border-left"},
                                               {"border_r", "border-right"}}};
  bool anySide = false;
  std::string sides;
  for (const Side& side : kSides) {
    // A side needs its flag as well as a width: border_t_width=3 without border_t gives nothing.
    if (!ParamIsTrue(params, side.key)) continue;
    anySide = true;
    const std::string key = side.key;
    const std::string sideWidth = ParamValue(params, key + "_width", "0");
    if (sideWidth != "0")
      sides += std::string(side.property) + ": " + sideWidth + "px " + ParamValue(params, key + "_style", "solid") +
               " #" + ParamValue(params, key + "_color", "000000") + ";";
  }
  if (anySide) css += sides;
  return css;
}

std::string BackgroundCss(std::string_view params) {
  if (ParamsHold(params, "backgroundcss=")) return DecodedBareParamValue(params, "backgroundcss");
  std::string value;
  const std::string colour = ParamValue(params, "bg_color", "none");
  if (colour != "none") value = "#" + colour;
  const std::string picture = ParamValue(params, "background");
  if (!picture.empty()) {
    value += " url(../extimages/" + UrlDecode(picture) + ")";
    // "repeat" is what CSS assumes anyway, so it is left out.
    const std::string repeat = ParamValue(params, "background-repeat", "repeat");
    if (repeat != "repeat") value += " " + repeat;
    const std::string position = ParamValue(params, "background-position");
    if (!position.empty()) value += " " + position;
  }
  return value.empty() ? std::string() : "background: " + value + ";";
}

// The "upd" flag tells which of two key layouts the object was stored with; the two are not mixed.
std::string SizeCss(std::string_view params) {
  std::string css;
  if (ParamIsTrue(params, "upd")) {
    for (auto [key, property] : {std::pair{"div_width", "width:"}, std::pair{"div_height", "height:"},
                                 std::pair{"div_lineheight", "line-height:"}}) {
      // In this layout a size counts as set when its key has a value, without a flag.
      const std::string value = ParamValue(params, key);
      if (!value.empty()) css += property + AddPxUnit(value) + ";";
    }
    return css;
  }
  // The older form: a flag per size and the unit in a key of its own.
  if (ParamIsTrue(params, "div_specifywidth", "0"))
    css += "width:" + ParamValue(params, "div_width", "100") + BareParamValue(params, "div_widthpx") + ";";
  // A flagged width without a value becomes 100, a height 0. The unit is added as stored:
  // div_height=50 with div_heightpx=px gives "height:50px;".
  if (ParamIsTrue(params, "div_specifyheight", "0"))
    css += "height:" + ParamValue(params, "div_height", "0") + BareParamValue(params, "div_heightpx") + ";";
  // The line height has no unit key, so AddPxUnit takes care of the unit.
  if (ParamIsTrue(params, "div_specifylineheight", "0"))
    css += "line-height:" + AddPxUnit(ParamValue(params, "div_lineheight", "0")) + ";";
  return css;
}

// The box builders get the side's value after StripPx has run over it.
std::string SideValue(std::string_view params, const char* key) { return StripPx(ParamValue(params, key)); }

// A finished "paddingcss" wins outright; the pad_ keys are then not read. The sides go in the CSS
// order top, right, bottom, left.
std::string PaddingCss(std::string_view params) {
  if (ParamsHold(params, "paddingcss=")) return DecodedBareParamValue(params, "paddingcss");
  return BuildCssPadding("", SideValue(params, "pad_top"), SideValue(params, "pad_right"),
                         SideValue(params, "pad_bottom"), SideValue(params, "pad_left"), /*expand=*/false);
}

// Works like PaddingCss, except that expand is on here and off there.
std::string MarginCss(std::string_view params) {
  if (ParamsHold(params, "margincss=")) return DecodedBareParamValue(params, "margincss");
  return BuildCssMargin("", SideValue(params, "mar_top"), SideValue(params, "mar_right"),
                        SideValue(params, "mar_bottom"), SideValue(params, "mar_left"), /*zeroAsEmpty=*/false,
                        /*expand=*/true);
}

// "keyword:value;" when the value differs from the keyword's default.
std::string KeywordCss(std::string_view params, const char* key, const char* defaultValue, const char* property) {
  // The default also stands in for an absent key, so both an absent key and one holding the
  // default give nothing: overflowx=hidden gives "overflow:hidden;", overflowx=visible an empty
  // text.
  const std::string value = ParamValue(params, key, defaultValue);
  return value == defaultValue ? std::string() : std::string(property) + ":" + value + ";";
}

// A static box gives nothing, because offsets do not move it. For other positions left and top are
// both written, while z-index needs a value.
std::string PositionCss(std::string_view params) {
  const std::string position = ParamValue(params, "position", "static");
  if (position == "static") return {};
  std::string css = "position:" + position + ";left:" + AddPxUnit(ParamValue(params, "left")) +
                    ";top:" + AddPxUnit(ParamValue(params, "top")) + ";";
  const std::string zIndex = ParamValue(params, "zindex");
  if (!zIndex.empty()) css += "z-index:" + zIndex + ";";
  return css;
}

// Cuts the list item part out undecoded, with its key and the "&" that follows, so that callers
// can find both ends: "&licss=color:red&x=1" gives "&licss=color:red&". A key at the end of the
// text is taken to the end, without a closing "&".
std::string ListItemPart(std::string_view params) {
  if (ParamValue(params, "licss").empty()) return {};
  const size_t start = FindAsciiNoCase(params, "&licss=");
  // Starting one further on skips the "&" that opens the key itself.
  const size_t end = params.find('&', start + 1);
  return std::string(params.substr(start, end == std::string_view::npos ? params.npos : end - start + 1));
}

}  // namespace

// The percentage is put behind the decimal point as text, so one digit needs a zero in front,
// while 50 gives "opacity:.50;". An absent value counts as 100, which is opaque and needs no
// declaration.
std::string OpacityCss(std::string_view params) {
  if (!ParamIsTrue(params, "opa")) return {};
  const std::string percent = ParamValue(params, "opa_value", "100");
  if (percent == "100") return {};
  return "opacity:." + (percent.size() < 2 ? "0" + percent : percent) + ";";
}

std::string StyleParamsToCss(std::string_view params) {
  if (params.empty()) return {};
  // A full CSS replaces all the other keys, including the list item part; its hover CSS has a key
  // of its own.
  if (ParamsHold(params, "full_css=")) {
    std::string css = DecodedBareParamValue(params, "full_css");
    if (ParamsHold(params, "full_css_active=")) css += HoverPart(DecodedBareParamValue(params, "full_css_active"));
    return css;
  }
  std::string css = BorderCss(params);
  // The hover part sits between border and background; its "<a>" markers, not its place, let
  // callers find it.
  if (ParamsHold(params, "backgroundcssactive="))
    css += HoverPart(DecodedBareParamValue(params, "backgroundcssactive"));
  css += BackgroundCss(params);
  css += SizeCss(params);
  css += KeywordCss(params, "div_display", "default", "display");
  if (ParamsHold(params, "borderradiuscss=")) css += DecodedBareParamValue(params, "borderradiuscss");
  css += PaddingCss(params);
  css += MarginCss(params);
  // The key is "overflowx", but the property written is "overflow", so the value holds for both
  // axes.
  css += KeywordCss(params, "overflowx", "visible", "overflow");
  css += KeywordCss(params, "float", "none", "float");
  css += PositionCss(params);
  css += OpacityCss(params);
  // Has to stay last: without a closing "&" the declarations after it would read as part of the
  // list item CSS.
  css += ListItemPart(params);
  return css;
}

}  // namespace vlm
