// The CSS of the three built-in box kinds of a CSS-drawn template style,
// derived from the style's border images: the middle image's colour is the
// background, the edge images give each side's border, the top image the
// caption bar (a gradient when its colour changes downwards), the
// bottom-left corner whether the box is rounded. The rules are kept in the
// style's "styles.css" between "/*blocks*/" and "/*endblocks*/".
#pragma once
#include <string>

namespace vlm {

struct BoxBorderSide {
  bool on = false;
  int width = 0;
  std::string style, colour;  // colour: six upper-case hex digits
};

struct BoxImageAnalysis {
  int leftEdgeColumn = 0, bottomEdgeRow = 0, bottomImageHeight = 0, bottomImageWidth = 0;
  BoxBorderSide top, bottom, right, left;
  std::string backgroundCss, captionCss;
  bool rounded = false;
};

// The images "tNm.gif", "tNb.gif", "tNr.gif", "tNl.gif", "tNt.gif" and
// "tNbl.gif" of ImagesFolder for kind N (1-3). Throws PictureError naming a
// missing or unreadable image.
BoxImageAnalysis AnalyzeBoxImages(const std::string& imagesFolder, int kind);

// The rules ".t1" … ".t3_caption" of a style folder (ending with "/") from
// its "images/" and its caption span rules in "textstyles.css", framed by
// "/*blocks*/" and "/*endblocks*/". Throws PictureError before anything is
// written when an image is missing.
std::string BuildBlocksCss(const std::string& styleFolder);

// StylesCss with its block of box rules replaced by Css, or Css appended.
std::string WithBlocksCss(const std::string& stylesCss, const std::string& css);
// The same on the style's "styles.css".
void WriteBlocksCss(const std::string& styleFolder, const std::string& css);

}  // namespace vlm
