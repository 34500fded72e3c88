// The pages of a site with a page of every special kind, each with its
// companions and view pages, added to the sample by BackEndSite.
#pragma once
#include <string>
#include <vector>

#include "site/core/pages/page_companions.h"
#include "site/core/pages/page_types.h"
#include "tools/tests/back_end_site.h"

namespace vlm::testing {

struct SpecialKind {
  int type;
  int view = 0;  // the type of a view page of the kind, added after it
};
inline const SpecialKind kSpecialKinds[] = {
    {page_type::kGuestbook},
    {page_type::kBlog, page_type::kBlogEntry},
    {page_type::kCalendar},
    {page_type::kSurvey},
    {page_type::kOnlineEditable},
    {page_type::kPhotoblog, page_type::kPhotoblogEntry},
    {page_type::kPodcast, page_type::kBlogEntry},
    {page_type::kRequest},
    {page_type::kRequestAlt},
    {page_type::kNewsletter},
    {page_type::kSearch},
    {page_type::kShop},
    {page_type::kCatalog},
    {page_type::kLogin},
    {page_type::kIntro},
    {page_type::kFooter},
    {page_type::kErrorPage},
};

inline std::vector<AddedPage> EverySpecialKind() {
  std::vector<AddedPage> pages;
  int id = 200;
  const auto add = [&](int type, int menuLevel) {
    pages.push_back(
        {.id = id, .type = type, .name = "Page " + std::to_string(id), .text = {"Text"}, .menuLevel = menuLevel});
    ++id;
  };
  for (const SpecialKind& kind : kSpecialKinds) {
    id = (id + 9) / 10 * 10;  // each kind's pages from a round id on
    add(kind.type, 0);
    for (const PageCompanion& companion : PageCompanionsOf(kind.type)) add(companion.type, 2);
    if (kind.view != 0) add(kind.view, 2);
  }
  return pages;
}

}  // namespace vlm::testing
