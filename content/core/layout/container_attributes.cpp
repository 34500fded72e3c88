/*
 * Turns the parameter text of a layout block into the attributes, inline CSS and page rules of its
 * HTML element. BuildContainerAttributes leads: it reads the border, then passes one growing style
 * attribute through the Merge helpers, and MergeStyleAttribute puts each new piece in front of the
 * older ones. As CSS lets the last of two equal declarations win, a piece merged earlier outranks
 * one merged later, so the order of the calls is part of the result. The other functions stand
 * apart and deal with backgrounds, pixel sums for padding and borders, and preset texts, of which
 * the scrollbar presets are cached in the export context.
 */
#include "content/core/layout/container_attributes.h"

#include <array>

#include "content/core/export/export_context.h"
#include "content/core/params/object_params.h"
#include "content/core/params/style_params_css.h"
#include "foundation/core/css/css_box_build.h"
#include "foundation/core/css/css_box_parse.h"
#include "foundation/core/css/css_effects_build.h"
#include "foundation/core/css/css_record_utils.h"
#include "foundation/core/css/css_background_build.h"
#include "foundation/core/css/css_records.h"
#include "foundation/core/css/css_units.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/site_ini.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_html.h"
#include "foundation/core/web/webtext_url.h"
#include "foundation/core/text/shaping/text_build.h"

namespace vlm {

std::string MergeStyleAttribute(std::string_view attr, std::string_view css) {
  std::string declarations = ReplaceAll(css, "\"", "'");
  // The closing semicolon keeps this piece apart from the older declarations that will follow it.
  // Empty CSS would become a lone semicolon here, which is why Merge filters it out.
  if (!declarations.ends_with(';')) declarations += ';';
  if (attr.empty()) return "style=\"" + declarations + "\"";
  const size_t at = FindAsciiNoCase(attr, "style=\"");
  if (at == std::string_view::npos) return std::string(attr);
  std::string merged(attr);
  merged.insert(at + 7, declarations);
  // The attribute name was found in any case, so its seven characters are rewritten in lower case:
  // STYLE="b;" merged with a gives style="a;b;".
  merged.replace(at, 7, "style=\"");
  return merged;
}

namespace {

// Merges non-empty CSS into the style attribute being built.
void Merge(std::string& style, std::string_view css) {
  if (!css.empty()) style = MergeStyleAttribute(style, css);
}

// Ties the key prefix of one side to the fields it fills, so that one loop can read all four sides
// through member pointers.
struct SideKeys {
  const char* prefix;  // "border_t"
  std::string TCssBorderStyle::*on;
  std::string TCssBorderStyle::*width;
  std::string TCssBorderStyle::*style;
  std::string TCssBorderStyle::*color;
};

const std::array<SideKeys, 4>& BorderSides() {
  static const std::array<SideKeys, 4> sides{{
      {"border_t", &TCssBorderStyle::TopOn, &TCssBorderStyle::TopWidth, &TCssBorderStyle::TopStyle,
       &TCssBorderStyle::TopColor},
      {"border_r", &TCssBorderStyle::RightOn, &TCssBorderStyle::RightWidth, &TCssBorderStyle::RightStyle,
       &TCssBorderStyle::RightColor},
      {"border_l", &TCssBorderStyle::LeftOn, &TCssBorderStyle::LeftWidth, &TCssBorderStyle::LeftStyle,
       &TCssBorderStyle::LeftColor},
      {"border_b", &TCssBorderStyle::BottomOn, &TCssBorderStyle::BottomWidth, &TCssBorderStyle::BottomStyle,
       &TCssBorderStyle::BottomColor},
  }};
  return sides;
}

// Reads the common border first, then the sides. The bare prefix is the side's switch (border_t),
// and its width, style and color keys add a suffix (border_t_width).
TCssBorderStyle BorderFromKeys(std::string_view params) {
  TCssBorderStyle border;
  border.Width = ParamValue(params, "border_width", "0");
  border.Style = ParamValue(params, "border_style", "solid");
  border.Color = ParamValue(params, "border_color", "000000");
  for (const SideKeys& side : BorderSides()) {
    border.*side.on = ParamValue(params, side.prefix, "false");
    // A side that is off keeps empty width, style and color fields; only its switch is stored.
    if (!ParseBoolExpr(border.*side.on)) continue;
    const std::string prefix = side.prefix;
    border.*side.width = ParamValue(params, prefix + "_width", "0");
    border.*side.style = ParamValue(params, prefix + "_style", "solid");
    border.*side.color = ParamValue(params, prefix + "_color", "000000");
  }
  return border;
}

// One side switched on is enough to make the common width irrelevant. With Width 2 and only the
// top on at 3 the result is 0, 3, 0, 0 in the order left, top, right, bottom; with no side on it
// is 2 for all four.
BorderWidths WidthsOf(const TCssBorderStyle& border) {
  const bool anySide = ParseBoolExpr(border.LeftOn) || ParseBoolExpr(border.TopOn) || ParseBoolExpr(border.RightOn) ||
                       ParseBoolExpr(border.BottomOn);
  auto width = [&](const std::string& on, const std::string& sideWidth) {
    if (!anySide) return ParseInt(border.Width, 0);
    return ParseBoolExpr(on) ? ParseInt(sideWidth, 0) : 0;
  };
  return {width(border.LeftOn, border.LeftWidth), width(border.TopOn, border.TopWidth),
          width(border.RightOn, border.RightWidth), width(border.BottomOn, border.BottomWidth)};
}

// The border declaration replaces one the style already holds, else is merged.
void PutBorder(std::string& style, const std::string& borderCss) {
  const size_t at = FindAsciiNoCase(style, "border:");
  if (at == std::string::npos) return Merge(style, borderCss);
  // The old declaration goes together with its semicolon, and the new one takes its place instead
  // of moving to the front. An empty borderCss therefore deletes the old border.
  const size_t end = style.find(';', at);
  style.replace(at, end == std::string::npos ? std::string::npos : end - at + 1, borderCss);
}

std::string PaddingCss(std::string_view params) {
  const std::string paddingCss = ParamValue(params, "paddingcss");
  if (!paddingCss.empty()) return UrlDecode(paddingCss);
  return {};
}

// A stored paddingcss settles the matter alone. Otherwise both older forms may apply: xpadding is
// merged second, lands in front and so yields to padding where they set the same side.
void MergePadding(std::string& style, std::string_view params) {
  if (std::string css = PaddingCss(params); !css.empty()) return Merge(style, css);
  if (ParamIsTrue(params, "padding")) {
    const std::string top = ParamValue(params, "pad_top", "0"), left = ParamValue(params, "pad_left", "0"),
                      right = ParamValue(params, "pad_right", "0"), bottom = ParamValue(params, "pad_bottom", "0");
    // The values are compared as text, so 0 and 0px count as different and take the long form.
    // That form lists top, right, bottom, left, as the CSS shorthand demands.
    if (top == left && top == right && top == bottom)
      Merge(style, "padding:" + AddPxUnit(top));
    else
      Merge(style,
            "padding: " + AddPxUnit(top) + " " + AddPxUnit(right) + " " + AddPxUnit(bottom) + " " + AddPxUnit(left));
  }
  if (ParamsHold(params, "xpadding=")) {
    const std::string all = ParamValue(params, "xpadding");
    // An xpadding key that is present but empty means that the sides are given one by one in the
    // pad_ keys.
    Merge(style, !all.empty() ? "padding: " + AddPxUnit(all)
                              : BuildCssPadding("", ParamValue(params, "pad_top"), ParamValue(params, "pad_right"),
                                                ParamValue(params, "pad_bottom"), ParamValue(params, "pad_left"),
                                                /*expand=*/true));
  }
}

// Works like MergePadding, but with the two older forms in the opposite order: xmargin is merged
// first, so it ends up behind margin and wins over it.
void MergeMargin(std::string& style, std::string_view params) {
  const std::string marginCss = ParamValue(params, "margincss");
  if (!marginCss.empty()) return Merge(style, UrlDecode(marginCss));
  auto sides = [&] {
    return BuildCssMargin("", ParamValue(params, "mar_top"), ParamValue(params, "mar_right"),
                          ParamValue(params, "mar_bottom"), ParamValue(params, "mar_left"), /*zeroAsEmpty=*/false,
                          /*expand=*/true);
  };
  if (ParamsHold(params, "xmargin=")) {
    const std::string all = ParamValue(params, "xmargin");
    Merge(style, !all.empty() ? "margin: " + AddPxUnit(all) : sides());
  }
  if (ParamIsTrue(params, "margin")) Merge(style, sides());
}

// The border must come first, because PutBorder looks for a declaration the style held before.
// After that the order sets the rank: the stored radius, box and transform CSS outranks padding
// and margin, and those outrank the single keys below.
void MergeBoxCss(std::string& style, std::string_view params, const std::string& borderCss) {
  PutBorder(style, borderCss);
  for (const char* key : {"borderradiuscss", "boxcss", "transform"}) Merge(style, DecodedParamValue(params, key));
  MergePadding(style, params);
  MergeMargin(style, params);
  if (ParamIsTrue(params, "div_specifylineheight", "0"))
    Merge(style, "line-height:" + AddPxUnit(ParamValue(params, "div_lineheight", "0")));
  std::string display = ParamValue(params, "div_display", "default");
  if (display != "default") {
    // Yields display:flex;display: -webkit-box; as two declarations, of which a browser applies
    // the last one it understands.
    if (display == "flex") display += ";display: -webkit-box;";
    Merge(style, "display:" + display);
  }
  const std::string overflow = ParamValue(params, "overflowx");
  // visible is the CSS default for overflow, so it needs no declaration.
  if (!overflow.empty() && overflow != "visible") Merge(style, "overflow:" + overflow);
  const std::string textAlign = ParamValue(params, "textalign");
  if (!textAlign.empty()) Merge(style, "text-align:" + textAlign);
  const std::string floatValue = ParamValue(params, "float", "none");
  if (floatValue != "none") Merge(style, "float:" + floatValue);
}

void MergePlacementCss(std::string& style, std::string_view params, bool withHeight) {
  const std::string position = ParamValue(params, "position", "static");
  // Offsets and z-index have no effect on a statically positioned element, so they are read only
  // for another position.
  if (position != "static") {
    Merge(style, "position:" + position);
    for (const char* key : {"left", "right", "top", "bottom"}) {
      const std::string length = AddPxUnit(ParamValue(params, key));
      if (!length.empty()) Merge(style, std::string(key) + ":" + length);
    }
    if (std::string z = ParamValue(params, "zindex"); !z.empty()) Merge(style, "z-index:" + z);
    if (std::string clear = ParamValue(params, "clear"); !clear.empty()) Merge(style, "clear:" + clear);
  }
  const std::string bidi = ParamValue(params, "bidi", "0");
  // 0 writes nothing, 1 means left to right, and every other value means right to left.
  if (bidi != "0") Merge(style, bidi == "1" ? "direction:ltr" : "direction:rtl");
  Merge(style, OpacityCss(params));
  // Only encoded spaces are turned back here; other escapes in these three values stay as stored.
  for (const char* key : {"border_radius", "box_shadow", "box_transitions"})
    Merge(style, ReplaceAll(ParamValue(params, key), "%20", " "));
  if (!withHeight) return;
  // With upd set, the height is written only when one is given, and div_specifyHeight is not
  // looked at. Without upd, that key must be true, and missing values fall back to 100 and px,
  // giving height:100px.
  if (ParamIsTrue(params, "upd")) {
    const std::string height = Trim(BareParamValue(params, "div_height"));
    if (!height.empty()) Merge(style, "height:" + AddPxUnit(height) + ";");
  } else if (ParamIsTrue(params, "div_specifyHeight")) {
    Merge(style, "height:" + ParamValue(params, "div_height", "100") + BareParamValue(params, "div_Heightpx", "px"));
  }
}

}  // namespace

// Style must be empty or already hold a style attribute: MergeStyleAttribute returns other text
// unchanged, and all CSS built here would be lost. The border has to be known before the box CSS
// is merged, and the id and class before the hover rule is written.
ContainerAttributes BuildContainerAttributes(ExportContext& context, bool withHeight, std::string_view params,
                                             std::string style) {
  ContainerAttributes out;
  out.idForLi = ParamIsTrue(params, "idforli");
  // A full_css value replaces all box and placement keys, withHeight included. The id, title and
  // class are still read from their own keys.
  const bool fullCss = ParamsHold(params, "full_css=");
  std::string hoverCss;
  TCssBorderStyle border;
  std::string borderCss;
  if (fullCss) {
    // The whole CSS as stored; merged like every other path, so callers
    // always get a style attribute.
    const std::string css = DecodedBareParamValue(params, "full_css");
    // Parsed only to learn the border widths for the caller; the CSS itself is merged untouched.
    ParseCssBorderSideValues(css, border);
    Merge(style, css);
  } else {
    if (ParamsHold(params, "&transitions="))
      Merge(style, SplitCssTransitions(DecodedParamValue(params, "transitions"), hoverCss));
    if (!ParamsHold(params, "&bordercss=")) {
      border = BorderFromKeys(params);
      borderCss = BuildCssBorder(border, /*piecewise=*/false, /*colorFirst=*/false);
    } else {
      // A stored border is written as it is and parsed alongside, so that out.borders is filled on
      // this path as well.
      borderCss = DecodedParamValue(params, "bordercss");
      ParseCssBorderSideValues(borderCss, border);
    }
  }
  out.borders = WidthsOf(border);
  if (!fullCss) MergeBoxCss(style, params, borderCss);

  const std::string id = ParamValue(params, "id");
  if (!id.empty()) out.idAttr = " id=\"" + HtmlEncode(id) + "\"";
  const std::string title = DecodedParamValue(params, "title");
  if (!title.empty()) out.titleAttr = " title=\"" + HtmlEncode(title) + "\"";
  out.className = DecodedParamValue(params, "class");

  if (!fullCss) MergePlacementCss(style, params, withHeight);
  // The leading space lets callers append the attribute straight after a tag name or another
  // attribute.
  if (!style.empty()) out.style = " " + style;

  // The class is preferred as selector and the id is the fallback; with neither, the hover CSS is
  // dropped. The id rule marks its declarations !important because inline CSS otherwise outranks a
  // page rule: color:red; becomes color:red !important;.
  if (!hoverCss.empty()) {
    if (!out.className.empty())
      context.AddPageRule("." + out.className + ":hover{" + hoverCss + "}" + std::string(kCrLf));
    else if (!id.empty())
      context.AddPageRule("#" + id + ":hover{" + ReplaceAll(hoverCss, ";", " !important;") + "}" + std::string(kCrLf));
  }
  return out;
}

// Without a stored backgroundcss the declarations are built from the single keys, and no hover
// rule is made on that path.
BackgroundCss BackgroundParamsToCss(std::string_view folderPrefix, std::string_view params, std::string_view selector) {
  BackgroundCss out;
  if (!ParamsHold(params, "backgroundcss=")) {
    std::string picture = DecodedBareParamValue(params, "background");
    if (!picture.empty()) picture = std::string(folderPrefix) + picture;
    out.css =
        BuildCssBackground(BareParamValue(params, "bg_color"), picture, BareParamValue(params, "background-repeat"),
                           ReplaceAll(BareParamValue(params, "background-position"), "%20", " "), "", "", 100,
                           /*fixed=*/false, /*longhand=*/false);
    return out;
  }
  std::string css = DecodedBareParamValue(params, "backgroundcss");
  if (!folderPrefix.empty() && css.find("url(") != std::string::npos) {
    const std::string address = ExtractBetweenCS(css, "url(", ")");
    // An address that already contains the prefix is left alone, so it is not added twice. With
    // the prefix ../ the text url(a.png) becomes url(../a.png); only the first picture is looked
    // at.
    if (address.find(folderPrefix) == std::string::npos)
      css = ReplaceFirst(css, address, std::string(folderPrefix) + address);
  }
  const std::string hover = DecodedBareParamValue(params, "hovercss");
  if (hover.empty()) {
    out.css = css;
    return out;
  }
  // Once there is hover CSS, the normal declarations move into a rule too and out.css stays empty,
  // since an inline background would outrank the hover rule.
  const std::string sel(selector);
  if (!css.empty()) css = sel + "{" + css + "}" + std::string(kCrLf);
  out.hoverRules = css + sel + ":hover{" + hover + "}" + std::string(kCrLf);
  return out;
}

// The values are joined while still encoded and decoded once at the end. No separator is put
// between them, so each stored value has to bring its own closing semicolon.
std::string ContainerCssParamsToCss(std::string_view params) {
  std::string css;
  for (const char* key : {"backgroundcss", "bordercss", "paddingcss", "margincss", "borderradiuscss"})
    css += ParamValue(params, key);
  const std::string overflow = ParamValue(params, "overflowx");
  if (!overflow.empty() && overflow != "visible") css += "overflow:" + overflow;
  return UrlDecode(css);
}

// Padding shorthands read as CSS reads them: of three values the second
// stands for both sides.
PaddingSides ParsePaddingSides(std::string_view css) {
  TCssPaddingStyle padding;
  ParseCssPadding(UrlDecode(css), padding, /*fillOpposite=*/true);
  auto number = [](const std::string& length) { return ParseInt(StripPx(length), 0); };
  if (!padding.All.empty()) {
    const int all = number(padding.All);
    return {all, all, all, all};
  }
  // Only top and right are known, as in the two-value form: top 5 and right 10 give left 10, top
  // 5, bottom 5, right 10. The fields run left, top, bottom, right, unlike BorderWidths.
  if (padding.Left.empty() && padding.Bottom.empty() && !padding.Top.empty() && !padding.Right.empty())
    return {number(padding.Right), number(padding.Top), number(padding.Top), number(padding.Right)};
  return {number(padding.Left), number(padding.Top), number(padding.Bottom), number(padding.Right)};
}

// Css is parsed as it stands here and in the two functions below, whereas ParsePaddingSides
// decodes it first. Callers holding URL-encoded text must decode it themselves.
int AddPaddingWidthFromCss(int width, std::string_view css, bool subtract) {
  TCssPaddingStyle padding;
  ParseCssPadding(css, padding, /*fillOpposite=*/true);
  return AddPaddingWidth(width, padding, subtract);
}

int SubtractPaddingHeightFromCss(int height, std::string_view css) {
  TCssPaddingStyle padding;
  ParseCssPadding(css, padding, /*fillOpposite=*/true);
  return AddPaddingHeight(height, padding, /*subtract=*/true);
}

int AddBorderWidthFromCss(int width, std::string_view css, bool subtract) {
  TCssBorderStyle border;
  ParseCssBorderSideValues(css, border);
  return AddBorderWidth(width, border, subtract);
}

std::string GetScrollbarCss(ExportContext& context, std::string_view name) {
  // The preset file is read on the first call and its scrollbar part kept in the context. An empty
  // part is not remembered as read, so the next call loads the file again.
  if (context.scrollbarCssCache.empty()) {
    const std::string folder = context.project.programFolder.empty() ? ProgramFolder() : context.project.programFolder;
    context.scrollbarCssCache =
        ExtractBetween(LoadTextFileNoCase(folder + "presets/scroller.def"), "[SCROLLBARS_CSS]", "[END]");
  }
  const std::string preset(name);
  // An empty name would otherwise search for a pair of empty brackets.
  if (preset.empty()) return {};
  return ExtractBetween(context.scrollbarCssCache, "[" + preset + "]", "[/" + preset + "]", {}, /*emptyIfNoEnd=*/true);
}

std::string GetTemplateSiteIniSection(const ExportContext& context, const std::string& key,
                                      const std::string& overrideFolder, bool doTrim) {
  // The project's own program folder takes precedence, and the general one is used only when that
  // is empty, as in GetScrollbarCss.
  const std::string programFolder =
      context.project.programFolder.empty() ? ProgramFolder() : context.project.programFolder;
  return GetSiteIniSection(context.project.templateFolder, programFolder, key, overrideFolder, doTrim);
}

}  // namespace vlm
