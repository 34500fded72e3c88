/*
 * Answers two yes/no questions about a page type by looking it up in lists of exceptions, and
 * translates a link target between its stored value and the text in the target box. The two
 * translations mirror each other for "_top", "_blank" and plain names, so a change to one needs
 * the same change in the other.
 */
#include "commands/core/pagedialogs/page_target.h"

#include <algorithm>
#include <array>

#include "foundation/core/text/shaping/text_trim.h"
#include "site/core/pages/page_types.h"

namespace vlm {
namespace {

// The length is deduced, so lists of different sizes share this search.
template <std::size_t N>
bool PageTypeListed(const std::array<int, N>& types, int pageType) {
  return std::find(types.begin(), types.end(), pageType) != types.end();
}

// A type missing here is allowed. Keep the array size equal to the number of entries: a larger
// size fills up with zeros, and type 0 would then count as listed.
constexpr std::array<int, 20> kNoOutsideLinkTypes = {page_type::kIntro,        page_type::kObsoleteRequestSub,
                                                     page_type::kNewsletter,   page_type::kObsoleteNewsletterSub,
                                                     page_type::kCalendar,     page_type::kBlog,
                                                     page_type::kPhotoblog,    page_type::kPhotoblogGallery,
                                                     page_type::kPodcast,      page_type::kGuestbook,
                                                     page_type::kSurvey,       page_type::kBlogEntry,
                                                     page_type::kShop,         page_type::kShopCategories,
                                                     page_type::kShopDetail,   page_type::kShopCart,
                                                     page_type::kShopCheckout, page_type::kShopReturn,
                                                     page_type::kCatalog,      page_type::kCatalogDetail};
constexpr std::array<int, 11> kNoTargetTypes = {
    page_type::kIntro,      page_type::kNewsletterSubmit, page_type::kPhotoblogGallery,
    page_type::kBlogEntry,  page_type::kPhotoblogEntry,   page_type::kShop,
    page_type::kShopDetail, page_type::kShopCart,         page_type::kShopCheckout,
    page_type::kCatalog,    page_type::kCatalogDetail};

}  // namespace

bool PageTypeTakesOutsideLink(int pageType) { return !PageTypeListed(kNoOutsideLinkTypes, pageType); }
bool PageTypeTakesTarget(int pageType) { return !PageTypeListed(kNoTargetTypes, pageType); }

std::string PageTargetBoxText(const std::string& frame) {
  if (frame == "_top") return kTargetWholePage;
  if (frame == "_blank") return kTargetNewWindow;
  // The two known names must be tested before this line, since they contain "_" too and would come
  // out blank.
  if (frame.empty() || frame.find('_') != std::string::npos) return " ";
  return frame;
}

std::string PageTargetValue(const std::string& boxText) {
  // Trimming turns the blank entry " " into "", so choosing it stores an empty target.
  const std::string text = Trim(boxText);
  if (text == kTargetWholePage) return "_top";
  if (text == kTargetNewWindow) return "_blank";
  return text;
}

}  // namespace vlm
