/*
 * Writes a picture field's scale macro and reads its settings back from a placeholder's tag. Both
 * directions share one positional layout of name, width, height, mode, link, float and id, so a
 * position changed in BuildScaleMacro has to change in ReadImageScale too. The page type counts in
 * both, as it decides which sizes a method writes or which method a pair of sizes means.
 */
#include "properties/core/item_properties/image_scale.h"

#include <algorithm>
#include <vector>

#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/web/webtext_url.h"
#include "site/core/pages/page_types.h"

namespace vlm {

ScaleMacro BuildScaleMacro(const ScaleMacroRequest& r) {
  ScaleMacro out;
  out.size = ParseInt(r.sizeText, 0);
  const int size = out.size;
  int width = 0, height = 0;
  switch (r.method) {
    case 1: width = size; break;
    case 2:
      height = size;
      // On this page type method 2 is the crop, so both sides are set; ReadImageScale turns two
      // non-zero sides back into method 2.
      if (r.pageType == page_type::kPhotoblogGallery) width = size;
      break;
    case 3: width = height = size; break;
    default: break;
  }
  static const char* const kModes[] = {"tooltip", "multibox", "url", "xzoom"};
  const std::string mode = r.onClick >= 0 && r.onClick <= 3 ? kModes[r.onClick] : "";
  // After the name: width, height, mode, link, float, id; the positions up
  // to the last one given are written, empty or not.
  std::vector<std::string> fields = {std::to_string(width), std::to_string(height), mode};
  if (mode == "multibox" || mode == "url") fields.push_back(r.link);
  if (!r.floatMode.empty() && r.floatMode != "none") {
    // Pads a missing link so the float keeps its place: "200,0,tooltip" with "left" becomes
    // "200,0,tooltip,,left". The max keeps resize from cutting off fields already there.
    fields.resize(std::max<size_t>(fields.size(), 4));
    fields.push_back(r.floatMode);
  }
  if (!r.id.empty()) {
    fields.resize(std::max<size_t>(fields.size(), 5));
    fields.push_back(r.id);
  }
  out.macro = "%SCALE[%" + r.name + "%";
  for (const std::string& field : fields) out.macro += "," + field;
  out.macro += "]%";
  return out;
}

// A line's position is its method number, so dropping a line moves the later ones: crop is 3 in
// the full list but 2 for the gallery.
std::string GetImageScaleOptions(int pageType) {
  if (pageType == page_type::kPhotoblog) return "Use Original Image\r\nAll Images Same Size\r\n";
  if (pageType == page_type::kPhotoblogGallery)
    return "Use Original Image\r\nAll Images Same Size\r\nCrop in Rectangle\r\n";
  return "Use Original Image\r\nAll Images Same Width\r\nAll Images Same Height\r\nCrop in Rectangle\r\n";
}

namespace {}  // namespace

ImageScaleSettings ReadImageScale(const std::string& params, int pageType) {
  ImageScaleSettings settings;
  const std::string macro = UrlDecode(ExtractBetween(params, "<SCALE>", "</SCALE>"));
  const bool roundForm = macro.find("%SCALE(") != std::string::npos;
  // Round and square brackets are both accepted, and "overlib" is read as "tooltip".
  const std::string arguments =
      ReplaceAll(ReplaceAll(roundForm ? ExtractBetween(macro, "%SCALE(", ")%") : ExtractBetween(macro, "%SCALE[", "]%"),
                            "overlib", "tooltip"),
                 ",", "|");
  // Fields count from 1 with the name first, so width is 2 and id is 7.
  const auto field = [&](int n) { return GetFieldBy(arguments, n, '|'); };
  const std::string width = field(2), height = field(3);
  const std::string size = width.empty() ? height : width;
  if (width.empty() || (width == "0" && height == "0")) {
    settings.method = 0;
  } else if (pageType == page_type::kPhotoblogGallery && width != "0" && height != "0") {
    settings.method = 2;
    settings.sizeText = size;
  } else if (IsListerPageType(pageType) && width != "0" && height != "0") {
    settings.method = 3;
    settings.sizeText = size;
  } else if (width != "0" || pageType == page_type::kBlog || pageType == page_type::kPodcast) {
    settings.method = 1;
    settings.sizeText = size;
  } else if (height != "0") {
    settings.method = 2;
    settings.sizeText = height;
  }
  static const char* const kActions[] = {"tooltip", "multibox", "url", "xzoom"};
  for (int i = 0; i < 4; ++i)
    if (field(4) == kActions[i]) settings.onClick = i;
  // For other click actions the link position is ignored, even if filled.
  if (settings.onClick == 1 || settings.onClick == 2) settings.link = field(5);
  const std::string floatMode = field(6);
  if (floatMode == "left" || floatMode == "right") settings.floatMode = floatMode;
  settings.id = field(7);
  // When the name does not directly follow the bracket, the first text between percent signs is
  // taken instead.
  const std::string start = roundForm ? "%SCALE(%" : "%SCALE[%";
  if (macro.find(start) != std::string::npos)
    settings.fieldName = ExtractBetween(macro, start, "%");
  else
    settings.fieldName = ExtractBetween(field(1).empty() ? macro : field(1), "%", "%");
  return settings;
}

}  // namespace vlm
