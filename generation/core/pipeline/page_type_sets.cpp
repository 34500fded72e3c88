#include "generation/core/pipeline/page_type_sets.h"

#include <algorithm>
#include <array>

#include "site/core/pages/page_record_flags.h"

namespace vlm {

bool IsPageBlockType(int pageType) {
  static constexpr std::array kTypes{0,   1,   18,  20,  22,  117, 133, 134, 136, 137, 138, 139,
                                     143, 144, 147, 148, 150, 181, 182, 183, 190, 191, 192};
  return (pageType >= 200 && pageType <= 255) || std::ranges::find(kTypes, pageType) != kTypes.end();
}

bool IsLevelTwoHeaderType(int pageType) {
  static constexpr std::array kTypes{18, 19, 117, 133, 134, 139, 148, 150, 181, 190};
  return std::ranges::find(kTypes, pageType) != kTypes.end();
}

bool IsListerType(int pageType) { return IsListerPageType(pageType); }

}  // namespace vlm
