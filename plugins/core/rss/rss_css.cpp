/*
 * Turns one widget's tagged settings into up to three rules, each scoped by the widget's rss_id.
 * Box and entry declarations come from stored, URL-encoded CSS when its tag is present, otherwise
 * they are rebuilt from the older separate keys. For a ticker the entry text is parsed again, so
 * that its own border, margin and padding come off the wanted size. The entry and row rules are
 * written together, and only when the entry has declarations.
 */
#include "plugins/core/rss/rss_css.h"

#include <cmath>

#include "foundation/core/css/css_box_build.h"
#include "foundation/core/css/css_box_parse.h"
#include "foundation/core/css/css_record_utils.h"
#include "foundation/core/css/css_records.h"
#include "foundation/core/css/css_units.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/numbers/numbers.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/webtext_url.h"
#include "plugins/core/settings/tagged_settings.h"

namespace vlm {
namespace {

std::string RssCssSetting(const std::string& params, const char* name, const char* fallback = "") {
  return ReadTagValue(params, name, fallback);
}

// Colours are stored without "#", which is added here; "none" and an empty value both give no
// declaration.
std::string RssBackgroundDeclaration(const std::string& color) {
  return color.empty() || color == "none" ? "" : "background: #" + color + ";";
}

// The box CSS of older settings, kept as separate keys.
std::string RssOlderBoxCss(const std::string& params) {
  TCssBorderStyle border;
  ClearCssBorderStyle(border);
  const std::string width = RssCssSetting(params, "bo_width");
  std::string css;
  if (!width.empty()) {
    SetCssBorderAllSides(width, RssCssSetting(params, "bo_style"), RssCssSetting(params, "bo_color", "FFFFFF"), border);
    css = BuildCssBorder(border, false, false);
  }
  return css + RssBackgroundDeclaration(RssCssSetting(params, "bg_color"));
}

// The margin and padding at the end are appended whatever the settings hold, so this text is never
// empty and older settings get the entry rules even without a border or colour.
std::string RssOlderEntryCss(const std::string& params) {
  TCssBorderStyle border;
  ClearCssBorderStyle(border);
  const std::string width = RssCssSetting(params, "cbo_width");
  std::string css;
  if (!width.empty()) {
    // The letters t, b, l and r pick the bordered sides: "tb" draws lines above and below only.
    const std::string sides = RssCssSetting(params, "cbb");
    SetCssBorderSides(width, RssCssSetting(params, "cbo_style"), RssCssSetting(params, "cbo_color", "FFFFFF"),
                      {.top = Contains(sides, "t"),
                       .bottom = Contains(sides, "b"),
                       .left = Contains(sides, "l"),
                       .right = Contains(sides, "r")},
                      border);
    css = BuildCssBorder(border, false, false);
  }
  return css + RssBackgroundDeclaration(RssCssSetting(params, "ce_color")) + "margin:0;padding: 0 2px;";
}

// Nothing in the rules may close the style element they go into.
std::string RssCssText(const std::string& css) { return ReplaceAll(css, "<", ""); }

}  // namespace

std::string RssWidgetCss(const std::string& params, bool ticker) {
  const std::string id = RssCssSetting(params, "rss_id");
  std::string css;
  // The tag's presence decides, not its value: an empty bo_css means no box rule, not a return to
  // the older keys. Decoding comes before the filter, which would miss a "<" that is still
  // escaped.
  const std::string box =
      RssCssText(Contains(params, "<bo_css>") ? UrlDecode(RssCssSetting(params, "bo_css")) : RssOlderBoxCss(params));
  if (!box.empty()) css = "#container_" + id + "{" + box + "}\r\n";
  std::string entry =
      RssCssText(Contains(params, "<en_css>") ? UrlDecode(RssCssSetting(params, "en_css")) : RssOlderEntryCss(params));
  if (ticker) {
    int width = ParseInt(StripPx(RssCssSetting(params, "t_width")), 0);
    const int count = ParseInt(RssCssSetting(params, "tic_c"), 0);
    const bool horizontal = RssCssSetting(params, "tic_dir") == "1";
    // Horizontal entries share the ticker's width: 500 for 3 entries gives 167 each. A half goes
    // to the even number, so 125 for 2 gives 62.
    if (count > 1 && horizontal) width = static_cast<int>(RoundHalfEvenToInt(static_cast<double>(width) / count));
    int height = ParseInt(StripPx(RssCssSetting(params, "tic_h")), 0);
    // The wanted size is the outer one, while a plain CSS width covers the content only. A width
    // of 167 with "padding: 0 2px" is therefore written as 163.
    if (Contains(entry, "border:")) {
      TCssBorderStyle border;
      ClearCssBorderStyle(border);
      ParseCssBorderSideValues(entry, border);
      width = AddBorderWidth(width, border, true);
      height = AddBorderHeight(height, border, true);
    }
    if (Contains(entry, "margin:")) {
      TCssMarginStyle margin;
      ParseCssMargin(entry, margin, true);
      width = AddMarginWidth(width, margin, true);
      height = AddMarginHeight(height, margin, true);
    }
    if (Contains(entry, "padding:")) {
      TCssPaddingStyle padding;
      ParseCssPadding(entry, padding, true);
      width = AddPaddingWidth(width, padding, true);
      height = AddPaddingHeight(height, padding, true);
    }
    // A size that is missing, or used up by the border, margin and padding, gets no declaration.
    if (width > 0) entry += "width:" + std::to_string(width) + "px;";
    if (height > 0) entry += "height:" + std::to_string(height) + "px;";
    entry += "overflow:hidden;";
    if (horizontal) entry += "float:left;";
  } else if (const int height = ParseInt(StripPx(RssCssSetting(params, "e_h")), 0); height > 0) {
    entry += "height:" + std::to_string(height) + "px;overflow:hidden;";
  }
  if (!entry.empty()) {
    css += "#container_" + id + " .rs{" + entry + "}\r\n";
    // One pixel is added for each row after the first: awidth 600 with rows 3 gives 602px.
    css += "#container_" + id + " .rs_full{width:" +
           std::to_string(ParseInt(StripPx(RssCssSetting(params, "awidth")), 0) +
                          ParseInt(RssCssSetting(params, "rows"), 0) - 1) +
           "px;}\r\n";
  }
  return css;
}

}  // namespace vlm
