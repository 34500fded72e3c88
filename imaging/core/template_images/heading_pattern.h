// Heading pictures cut from the program's heading patterns: a header, a
// middle and a footer picture of a requested width, tinted and faded.
#pragma once
#include <string>

namespace vlm {

struct HeadingSlices {
  std::string headerFile, middleFile, footerFile;  // full paths of the PNG files to write
  std::string color;                               // tint as CSS colour text; empty or "none": no tint
  int width = 0;
  int opacity = 100;  // percent
};

struct HeadingHeights {
  int header = 0, footer = 0;
};

// PatternName is a file of the program folder's "patterns/headings/"; its
// name carries the cut sizes: "_h<n>_" header height, "_f<n>_" footer
// height, "_lf<n>_" and "_rf<n>_" frame widths (18 when missing or 0), and
// the markers "_tiletop", "_tilebottom" and "_strmid". Throws PictureError
// for a name that is not a plain file name, or a pattern it cannot read.
HeadingHeights SliceHeadingPattern(const std::string& patternName, const HeadingSlices& slices);

}  // namespace vlm
