/*
 * Derives box CSS from a style's border images and keeps it in the style sheet. AnalyzeBoxImages
 * samples single pixel lines of the edge images and turns them into sides, a background and a
 * caption style; BuildBlocksCss writes these out as rules for kinds 1 to 3 between two markers.
 * WithBlocksCss uses the markers to replace an earlier block, so building and writing again does
 * not pile up rules.
 */
#include "commands/core/framed_boxes/blocks_css.h"

#include "foundation/core/colours/colours.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/extract.h"
#include "imaging/core/pictures/picture.h"
#include "imaging/core/pictures/picture_file.h"

namespace vlm {
namespace {

constexpr const char* kBlocksStart = "/*blocks*/";
constexpr const char* kBlocksEnd = "/*endblocks*/";
// Indexed by kind minus 1, so the order must follow the box kinds.
constexpr const char* kBoxCaptionSpans[3] = {"topicheader", "newsheader", "submenuseader"};

// A pixel's colour as six hex digits; "" outside the picture.
std::string BoxPixel(const Picture& picture, int x, int y) {
  return picture.contains(x, y) ? ColorToHtml(ColorOfPixel(picture.pixel(x, y))) : std::string();
}

// Walks pixels along an edge: the first pixel unlike the reference starts
// the side; every later pixel of the side's colour widens it. True when
// this pixel started it.
bool BoxSideStep(BoxBorderSide& side, const std::string& pixel, const std::string& reference) {
  // An empty colour means the side has not started yet. With reference A, the pixels A, A, B, B
  // start the side at the third pixel and give it width 2. Pixels of another colour after the
  // start are passed over without ending the side.
  if (pixel.empty()) return false;
  if (side.colour.empty()) {
    if (pixel == reference) return false;
    side = {true, 1, "solid", pixel};
    return true;
  }
  if (pixel == side.colour) ++side.width;
  return false;
}

Picture BoxImage(const std::string& folder, int kind, const char* part) {
  // Kind 2 with part "bl" loads "t2bl.gif"; the folder must end with a slash.
  return LoadPicture(folder + "t" + std::to_string(kind) + part + ".gif");
}

std::string BoxSideCss(const char* name, const BoxBorderSide& side) {
  if (!side.on || side.width <= 0) return {};
  return std::string(name) + ": " + std::to_string(side.width) + "px " + side.style + " #" + side.colour + ";";
}

}  // namespace

BoxImageAnalysis AnalyzeBoxImages(const std::string& imagesFolder, int kind) {
  BoxImageAnalysis a;
  const std::string background = BoxPixel(BoxImage(imagesFolder, kind, "m"), 4, 4);

  const Picture bottom = BoxImage(imagesFolder, kind, "b");
  a.bottomImageHeight = bottom.height();
  a.bottomImageWidth = bottom.width();
  // Edges are walked from the inside of the box outwards, so the first pixel unlike the background
  // is the border's inner line. That is why the left image is read from its last column back and
  // the top image from its last row up.
  for (int y = 0; y < bottom.height(); ++y)
    if (BoxSideStep(a.bottom, BoxPixel(bottom, 0, y), background)) a.bottomEdgeRow = y;

  const Picture right = BoxImage(imagesFolder, kind, "r");
  for (int x = 0; x < right.width(); ++x) BoxSideStep(a.right, BoxPixel(right, x, 0), background);

  const Picture left = BoxImage(imagesFolder, kind, "l");
  for (int x = left.width() - 1; x >= 0; --x)
    if (BoxSideStep(a.left, BoxPixel(left, x, 0), background)) a.leftEdgeColumn = x;

  const Picture top = BoxImage(imagesFolder, kind, "t");
  // Compares row 4 with the third row from the bottom: in an image 20 pixels high, rows 4 and 17.
  const std::string c1 = BoxPixel(top, 0, 4), c2 = BoxPixel(top, 0, top.height() - 3);
  if (c1 != c2) {  // a gradient caption bar; its top border is the bottom one
    // Needs the bottom side analysed first. If no bottom border was found, the width stays 0 and
    // BoxSideCss writes nothing even though the side is on.
    a.top = a.bottom;
    a.top.on = true;
    a.captionCss = "background: #" + c1 + ";background: -webkit-linear-gradient(top,#" + c1 + " 0%,#" + c2 +
                   " 100%);background: linear-gradient(to bottom,#" + c1 + " 0%,#" + c2 + " 100%);";
  } else {
    for (int y = top.height() - 1; y >= 0; --y) {
      const std::string pixel = BoxPixel(top, 0, y);
      if (y == 1 && pixel == "FFFFFF" && a.top.colour.empty()) continue;  // a white highlight is no border
      BoxSideStep(a.top, pixel, c1);
    }
    if (c1 != background) a.captionCss = "background: #" + c1 + ";";
  }

  const Picture corner = BoxImage(imagesFolder, kind, "bl");
  // Samples the corner image where the left and bottom border lines would meet; another colour
  // there means the corner is cut away.
  a.rounded = BoxPixel(corner, a.leftEdgeColumn, a.bottomEdgeRow) != a.bottom.colour;
  a.backgroundCss = "background: #" + background + ";";
  if (!a.captionCss.empty() && a.rounded) a.captionCss += "border-radius:2px;";
  return a;
}

std::string BuildBlocksCss(const std::string& styleFolder) {
  const std::string spans = LoadTextFile(styleFolder + "textstyles.css");
  std::string css;
  for (int kind = 1; kind <= 3; ++kind) {
    const BoxImageAnalysis a = AnalyzeBoxImages(styleFolder + "images/", kind);
    const std::string n = std::to_string(kind);
    if (kind == 1) css += std::string(kBlocksStart) + "\r\n";
    css += ".t" + n + "{" + a.backgroundCss + "padding:2px;margin:2px;" + BoxSideCss("border-top", a.top) +
           BoxSideCss("border-bottom", a.bottom) + BoxSideCss("border-right", a.right) +
           BoxSideCss("border-left", a.left);
    if (a.rounded) css += "border-radius:4px;";
    // Rows left from the border's start to the image's end decide the shadow: height 6 with the
    // edge at row 2 leaves 4 and gets one, height 4 leaves 2 and does not.
    if (a.bottom.on && a.bottomImageHeight - a.bottomEdgeRow > 2) css += "box-shadow: 1px 1px 2px rgba(0, 0, 0, 0.2);";
    css += "}\r\n.t" + n + "_caption{" + a.captionCss + "position:relative;padding: 1px 5px;min-height:14px;" +
           ExtractBetween(spans, std::string("span.") + kBoxCaptionSpans[kind - 1] + "{", "}") + "}\r\n";
  }
  return css + kBlocksEnd + "\r\n";
}

std::string WithBlocksCss(const std::string& stylesCss, const std::string& css) {
  const size_t start = stylesCss.find(kBlocksStart);
  if (start == std::string::npos) return stylesCss + css;
  size_t end = stylesCss.find(kBlocksEnd, start);
  // Without an end marker everything from the start marker on is replaced.
  end = end == std::string::npos ? stylesCss.size() : end + std::string(kBlocksEnd).size();
  // The new block brings its own line end, so keeping the old one would add an empty line on every
  // rewrite.
  if (stylesCss.compare(end, 2, "\r\n") == 0) end += 2;  // the block's own line end
  return stylesCss.substr(0, start) + css + stylesCss.substr(end);
}

void WriteBlocksCss(const std::string& styleFolder, const std::string& css) {
  SaveTextFile(styleFolder + "styles.css", WithBlocksCss(LoadTextFile(styleFolder + "styles.css"), css));
}

}  // namespace vlm
