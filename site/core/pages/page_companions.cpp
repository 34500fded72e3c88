/*
 * Maps a page type to a constant table of the records that are created along with such a page. The
 * tables live as long as the program, so the returned span can be kept.
 */
#include "site/core/pages/page_companions.h"

#include <array>

#include "site/core/pages/page_types.h"

namespace vlm {
namespace {

using namespace page_type;

constexpr std::array<PageCompanion, 1> kSubmitPages{{{kSubmitDetail, "submit", ".r117"}}};
constexpr std::array<PageCompanion, 1> kNewsletterPages{{{kNewsletterSubmit, "submit", ".r134"}}};
constexpr std::array<PageCompanion, 1> kGalleryPages{{{kPhotoblogGallery, "Gallery", ".r139"}}};
// The position in the table is the distance from the page: for a shop with W_ID 20 the error page
// is 21, the cart 24 and the categories 26. Reordering or inserting entries would no longer fit
// records already stored.
constexpr std::array<PageCompanion, 6> kShopPages{{{kShopError, "error", ".r187"},
                                                   {kShopReturn, "return", ".r186"},
                                                   {kShopCheckout, "checkout", ".r185"},
                                                   {kShopCart, "cart", ".r184"},
                                                   {kShopDetail, "product detail", ".r183"},
                                                   {kShopCategories, "categories", ".r182"}}};
constexpr std::array<PageCompanion, 2> kCatalogPages{
    {{kCatalogDetail, "product detail", ".r192"}, {kCatalogCategories, "categories", ".r191"}}};

}  // namespace

std::span<const PageCompanion> PageCompanionsOf(int pageType) {
  switch (pageType) {
    case kRequest:
    case kRequestAlt: return kSubmitPages;
    case kNewsletter: return kNewsletterPages;
    case kPhotoblog: return kGalleryPages;
    case kShop: return kShopPages;
    case kCatalog: return kCatalogPages;
    default: return {};
  }
}

}  // namespace vlm
