/*
 * Cuts a header, a middle and a footer band from one pattern picture and writes each as its own
 * PNG at the requested width. ReadCuts takes the cut sizes from the file name, Slice rebuilds a
 * band at the new width, and Finish tints, fades and saves it. The bands are handled one after
 * another, so a failure on a later one leaves the earlier files written.
 */
#include "imaging/core/template_images/heading_pattern.h"

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/numbers/number_text.h"
#include "imaging/core/pictures/picture_error.h"
#include "imaging/core/pictures/picture_file.h"
#include "imaging/core/pictures/png_alpha.h"
#include "imaging/core/pictures/png_composite.h"
#include "imaging/core/pictures/png_crop.h"
#include "imaging/core/pictures/png_geometry.h"

namespace vlm {
namespace {

constexpr int kDefaultCut = 18;
constexpr int kSampleWidth = 10;
constexpr int kMiddleRows = 10;

struct PatternCuts {
  int header, footer, leftFrame, rightFrame;
  bool tileTop, tileBottom, stretchMiddle;
};

// Never returns 0 or less: a number that is missing or not above 0 gives 18. Slice relies on this
// when it divides by leftFrame.
int CutSize(const std::string& name, const char* marker) {
  const int value = ParseInt(ExtractBetweenCS(name, marker, "_", {}, true), 0);
  return value > 0 ? value : kDefaultCut;
}

PatternCuts ReadCuts(const std::string& name) {
  const auto has = [&](const char* marker) { return name.find(marker) != std::string::npos; };
  return {CutSize(name, "_h"), CutSize(name, "_f"), CutSize(name, "_lf"), CutSize(name, "_rf"),
          has("_tiletop"),     has("_tilebottom"),  has("_strmid")};
}

// One slice of `rows` rows from `top`: left frame, stretched middle and right
// frame side by side, or with `tiled` the left frame repeated across.
Picture Slice(const Picture& pattern, const PatternCuts& cuts, int top, int rows, int width, bool tiled) {
  Picture canvas = NewTransparentPng(width, rows);
  Picture left = CropPng(pattern, 0, cuts.leftFrame, rows, top, 0);
  if (tiled) {
    // The extra copy covers the remainder of the division: for width 400 and an 18-column frame,
    // 400 / 18 + 1 = 23 copies span 414 columns.
    TilePng(left, true, width / cuts.leftFrame + 1);
    OverlayPngInPlace(canvas, left, QPoint(0, 0));
    return canvas;
  }
  // A 200-column pattern with 18-column frames has 164 inner columns; the unstretched sample then
  // starts at 18 + 154 / 2 = 95.
  const int innerWidth = pattern.width() - cuts.leftFrame - cuts.rightFrame;
  Picture middle = cuts.stretchMiddle
                       ? CropPng(pattern, 0, innerWidth, rows, top, cuts.leftFrame)
                       : CropPng(pattern, 0, kSampleWidth, rows, top, cuts.leftFrame + (innerWidth - kSampleWidth) / 2);
  // The row count equals that of the crop, so StretchPng blends across columns only.
  StretchPng(middle, width - cuts.leftFrame - cuts.rightFrame, rows);
  const Picture right = CropPng(pattern, 0, cuts.rightFrame, rows, top, pattern.width() - cuts.rightFrame);
  OverlayPngInPlace(canvas, left, QPoint(0, 0));
  OverlayPngInPlace(canvas, middle, QPoint(cuts.leftFrame, 0));
  OverlayPngInPlace(canvas, right, QPoint(width - cuts.rightFrame, 0));
  return canvas;
}

void Finish(Picture slice, const HeadingSlices& slices, const std::string& file) {
  // Checked first, so that no file is written for a band without pixels.
  if (slice.isEmpty()) throw PictureError(file, "heading slice has no pixels");
  if (const TColor tint = HtmlToColor(slices.color); tint != clNone) TintPngRows(slice, tint, 0, -1, clBlack);
  if (slices.opacity < 100) SetPngOpacity(slice, slices.opacity);
  SavePicture(slice, file, PictureFormat::kPng);
}

}  // namespace

HeadingHeights SliceHeadingPattern(const std::string& patternName, const HeadingSlices& slices) {
  // The name comes from template settings, which may be downloaded: only a
  // file of the patterns folder itself is read.
  if (!IsSingleEntryName(patternName)) throw PictureError(patternName, "not a heading pattern name");
  const PatternCuts cuts = ReadCuts(RemoveFileExt(patternName));
  const Picture pattern = LoadPicture(ProgramFolder() + "patterns/headings/" + patternName);
  // Centres the sample rows between header and footer: in a 100-row pattern with 18 rows cut at
  // each end they start at 18 + 54 / 2 = 45.
  const int middleTop = cuts.header + (pattern.height() - cuts.header - cuts.footer - kMiddleRows) / 2;
  Finish(Slice(pattern, cuts, 0, cuts.header, slices.width, cuts.tileTop), slices, slices.headerFile);
  Finish(Slice(pattern, cuts, middleTop, kMiddleRows, slices.width, false), slices, slices.middleFile);
  Finish(Slice(pattern, cuts, pattern.height() - cuts.footer, cuts.footer, slices.width, cuts.tileBottom), slices,
         slices.footerFile);
  return {cuts.header, cuts.footer};
}

}  // namespace vlm
