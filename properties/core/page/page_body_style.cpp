/*
 * Decides whether a page gets a background style of its own and forms the stored name of its
 * picture.
 */
#include "properties/core/page/page_body_style.h"

#include <algorithm>

#include "foundation/core/files/paths/paths.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm::props {
namespace {

// Blanks alone count as unset, and so does "None" in any case.
bool IsNoPageBackgroundValue(const std::string& value) {
  const std::string trimmed = Trim(value);
  return trimmed.empty() || SameTextAscii(trimmed, "none");
}

}  // namespace

std::string PageBodyStyleText(const std::string& image, const std::string& colour, const std::string& css) {
  // One of the two is enough to keep the style.
  if (IsNoPageBackgroundValue(image) && IsNoPageBackgroundValue(colour)) return {};
  return "style=\"" + css + "\"";
}

std::string PageBackgroundPictureName(const std::string& file) {
  std::string name = FileNameOf(file);
  std::replace(name.begin(), name.end(), ' ', '_');
  return name;
}

}  // namespace vlm::props
