// The attributes and inline CSS of a layout block's HTML element (boxes,
// lists, accordions, tab and scroller containers, table cells), built from
// its parameter text, and the box arithmetic the exporters do with CSS.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

class ExportContext;

// Left, top, right and bottom border widths in pixels.
struct BorderWidths {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// Css goes first inside Attr's style attribute (every later merge lands in
// front of the earlier ones); an empty Attr gives `style="Css;"`. An Attr
// without a style attribute comes back unchanged. Double quotes in Css become
// single quotes, so the CSS cannot end the attribute.
std::string MergeStyleAttribute(std::string_view attr, std::string_view css);

struct ContainerAttributes {
  std::string style;      // ` style="…"` or empty
  std::string idAttr;     // ` id="…"` or empty
  std::string titleAttr;  // ` title="…"` or empty
  std::string className;  // the decoded class value, without attribute syntax
  bool idForLi = false;
  BorderWidths borders;
};

// A block's attributes from Params (its whole text or one section). Style is
// the style attribute built so far. Transitions with a hover target add a
// hover rule for the block's class (else its id) to the page rules.
ContainerAttributes BuildContainerAttributes(ExportContext& context, bool withHeight, std::string_view params,
                                             std::string style = {});

struct BackgroundCss {
  std::string css;         // declarations for the element
  std::string hoverRules;  // complete rules (selector and selector:hover) instead, when a hover CSS is set
};
// A block's background from its parameter text; pictures get FolderPrefix.
BackgroundCss BackgroundParamsToCss(std::string_view folderPrefix, std::string_view params, std::string_view selector);

// The CSS of a container's own parts (background, border, padding, margin,
// rounded corners, overflow) in one decoded text.
std::string ContainerCssParamsToCss(std::string_view params);

// Padding of each side from (URL-encoded) CSS; the two- and three-value
// forms fill the opposite sides as CSS does.
struct PaddingSides {
  int left = 0, top = 0, bottom = 0, right = 0;
};
PaddingSides ParsePaddingSides(std::string_view css);
int AddPaddingWidthFromCss(int width, std::string_view css, bool subtract);
int SubtractPaddingHeightFromCss(int height, std::string_view css);
int AddBorderWidthFromCss(int width, std::string_view css, bool subtract);

// The named scrollbar preset of presets/scroller.def; "" when unknown.
std::string GetScrollbarCss(ExportContext& context, std::string_view name);

// A "site.ini" block along the project's template chain.
std::string GetTemplateSiteIniSection(const ExportContext& context, const std::string& key,
                                      const std::string& overrideFolder = {}, bool doTrim = false);

}  // namespace vlm
