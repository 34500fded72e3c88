/*
 * Answers two independent yes-or-no questions about a page type by looking it up in fixed lists.
 */
#include "generation/core/pipeline/page_type_sets.h"

#include <algorithm>
#include <array>

#include "site/core/pages/page_types.h"

namespace vlm {

bool IsPageBlockType(int pageType) {
  using namespace page_type;
  // The array size follows from the entries, so a type can be added without changing a count.
  static constexpr std::array kTypes{kNormal,         kSavedLayout,
                                     kRequest,        kOnlineEditable,
                                     kLogin,          kSubmitDetail,
                                     kNewsletter,     kNewsletterSubmit,
                                     kCalendar,       kBlog,
                                     kPhotoblog,      kPhotoblogGallery,
                                     kPodcast,        kGuestbook,
                                     kSurvey,         kBlogEntry,
                                     kPhotoblogEntry, kShop,
                                     kShopCategories, kShopDetail,
                                     kCatalog,        kCatalogCategories,
                                     kCatalogDetail};
  // The list only adds to the types IsPageTemplateType accepts; leaving a type out of it does not
  // exclude a template type.
  return IsPageTemplateType(pageType) || std::ranges::find(kTypes, pageType) != kTypes.end();
}

bool IsLevelTwoHeaderType(int pageType) {
  using namespace page_type;
  // Kept apart from the list above: kShop and kCatalog stand in both, their detail types only in
  // the first. A new type has to be considered for each.
  static constexpr std::array kTypes{kRequest,          kRequestAlt, kSubmitDetail,   kNewsletter, kNewsletterSubmit,
                                     kPhotoblogGallery, kBlogEntry,  kPhotoblogEntry, kShop,       kCatalog};
  return std::ranges::find(kTypes, pageType) != kTypes.end();
}

}  // namespace vlm
