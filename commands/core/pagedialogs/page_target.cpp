#include "commands/core/pagedialogs/page_target.h"

#include <algorithm>
#include <array>

#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {
namespace {

template <std::size_t N>
bool PageTypeListed(const std::array<int, N>& types, int pageType) {
  return std::find(types.begin(), types.end(), pageType) != types.end();
}

constexpr std::array<int, 20> kNoOutsideLinkTypes = {110, 118, 133, 135, 136, 137, 138, 139, 143, 144,
                                                     147, 148, 181, 182, 183, 184, 185, 186, 190, 192};
constexpr std::array<int, 11> kNoTargetTypes = {110, 134, 139, 148, 150, 181, 183, 184, 185, 190, 192};

}  // namespace

bool PageTypeTakesOutsideLink(int pageType) { return !PageTypeListed(kNoOutsideLinkTypes, pageType); }
bool PageTypeTakesTarget(int pageType) { return !PageTypeListed(kNoTargetTypes, pageType); }

std::string PageTargetBoxText(const std::string& frame) {
  if (frame == "_top") return kTargetWholePage;
  if (frame == "_blank") return kTargetNewWindow;
  if (frame.empty() || frame.find('_') != std::string::npos) return " ";
  return frame;
}

std::string PageTargetValue(const std::string& boxText) {
  const std::string text = Trim(boxText);
  if (text == kTargetWholePage) return "_top";
  if (text == kTargetNewWindow) return "_blank";
  return text;
}

}  // namespace vlm
