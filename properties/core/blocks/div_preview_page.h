// The preview page of the div box dialog: the box as the build writes it,
// inside the "[divs.ini]" skeleton of the program's dialogs_chrome.ini,
// with the rows of heading patterns, and the links by which the page talks
// back to the dialog.
#pragma once
#include <string>
#include <string_view>

namespace vlm::props {

struct DivPreviewValues {
  std::string script;          // "%JS%": the retractable script, or ""
  std::string boxStyle;        // "%CONT_CSS%": the box wrapper's style attribute
  int patternOpacity = 100;    // gives "%OPAARROW%"
  std::string boxHtml;         // "%MAINDIV%"
  std::string nav, nav2;       // the two rows of pattern links
  std::string pageBackground;  // "%PAGEBG%"
  int browserHeight = 0;       // gives "%MAX_EXAMPLE_HEIGHT%"
  std::string colour;          // "%CURCOLOR%": the colour the colour links offer
  std::string divClass;        // "%DIV_CLASS%"; "max" when empty
  std::string moreCss;         // "%MORE_CSS%"
  std::string pageScript;      // "%PAGE_JS%"
  bool siteRoot = false;       // the page lies in the site root: no "../"
  std::string stamp;           // appended to the box's pattern pictures, so they load again
};

std::string BuildDivPreviewPage(std::string_view skeleton, const DivPreviewValues& values);

// The style attribute of the preview's box wrapper: relative, with the
// box's height ("auto" kept, a number in pixels, nothing when empty).
std::string DivPreviewBoxStyle(std::string_view height);

// The script that makes a retractable box fold to MinHeight and open to
// MaxHeight with an arrow of that colour and size.
std::string RetractablePreviewScript(std::string_view minHeight, std::string_view maxHeight,
                                     std::string_view arrowColour, std::string_view arrowSize);

// What a navigation of the preview page asks of the dialog.
enum class DivPreviewLinkKind {
  kFollow,         // not ours: the browser follows it
  kMeasured,       // the page reports the box's size
  kSelectPattern,  // a heading pattern was chosen
  kSelectOpacity,  // a pattern opacity was chosen
  kClearBlocks,    // the pattern pictures and the background go
  kChangeColour,   // the template colour is to be picked
  kDefaultColour,  // the colour offered by the page becomes the template colour
};
struct DivPreviewLink {
  DivPreviewLinkKind kind = DivPreviewLinkKind::kFollow;
  std::string value;  // the pattern name, the opacity or the colour (six hex digits)
  int width = 0, height = 0;
};
DivPreviewLink ReadDivPreviewLink(std::string_view url);

}  // namespace vlm::props
