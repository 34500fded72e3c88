// The slide items of the three slider kinds from a slide list (the text
// after "&SLIDEIMAGES=": URL-encoded entries "image",height,width,"caption",
// "link" each followed by "|", then the object's parameters). A caption may
// hold a title and a slogan separated by "~". Addresses are kept only when
// safe; captions and addresses are escaped for their attributes.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "generation/core/sliders/slicebox_script.h"
#include "generation/core/sliders/slide_entries.h"

namespace vlm {

struct SliderItems {
  std::string html;
  int largestWidth = 0, largestHeight = 0;
};

// The list's entries, decoded, captions as plain text; an empty field gives
// an empty entry.
std::vector<SlideEntry> SliderEntries(std::string_view slideList);
// The number of "|" in the list's entries part (bullets and thumbnails count it).
int SliderEntryMarks(std::string_view slideList);

// TargetAttr: ` target="…"` or "". Each builder adds one to SlideCount per item.
SliderItems BuildNivoItems(std::string_view slideList, const std::string& targetAttr, bool captions, bool thumbs,
                           int& slideCount);
SliderItems BuildSliceboxItems(std::string_view slideList, const std::string& targetAttr,
                               const SliceboxFeatures& features, int& slideCount);
SliderItems BuildFotoramaItems(std::string_view slideList, const std::string& targetAttr, bool captions,
                               int& slideCount);

}  // namespace vlm
