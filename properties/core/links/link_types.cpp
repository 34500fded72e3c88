/*
 * Supplies the list of link types and the addresses of those that need no further input. The list
 * carries a code with each entry, and FixedLinkTypeUrl works from that code, not from the
 * position. The logoff link has its own function because it depends on the page's settings.
 */
#include "properties/core/links/link_types.h"

#include <algorithm>

#include "content/core/links/script_links.h"
#include "site/core/pages/page_types.h"

namespace vlm {

std::vector<LinkTypeEntry> LinkTypeEntries(bool protectedPage, int pageType) {
  // Position and code differ from the sixth entry on: "file download" has index 5 but code 6.
  // Links store the index, so inserting or reordering entries changes the meaning of stored links.
  std::vector<LinkTypeEntry> entries = {
      {"url", 0},
      {"internal page", 1},
      {"mailto", 2},
      {"picture", 3},
      {"external file", 4},
      {"file download (PHP required)", 6},
      {"history:back", 7},
      {"window.close", 8},
      {"javascript:void", 9},
      {"add to favourites:deprecated", 10},
      {"print page", 13},
      {"this page url", 14},
      {"online administration", 15},
  };
  // The optional entries come last, so the fixed ones keep indexes 0 to 12 on every page.
  if (protectedPage) entries.push_back({"logoff (password protected pages)", link_code::kLogoff});
  static constexpr int kAdministered[] = {page_type::kNewsletter, page_type::kCalendar, page_type::kBlog,
                                          page_type::kPhotoblog,  page_type::kPodcast,  page_type::kGuestbook,
                                          page_type::kSurvey};
  if (std::find(std::begin(kAdministered), std::end(kAdministered), pageType) != std::end(kAdministered))
    entries.push_back({"Administrator page", 12});
  return entries;
}

std::string FixedLinkTypeUrl(int code) {
  switch (code) {
    case 7: return std::string(kHistoryBackLink);
    case 8: return std::string(kWindowCloseLink);
    case 9: return std::string(kNoAddressLink);
    case 10: return "javascript:addfav('','')";
    case 12: return "%LINK_TO_ADMIN%";
    case 13: return std::string(kPrintPageLink);
    case 14: return "%PAGE_URL%";
    case 15: return "../documents/centraladmin.php?process=index";
    default: return {};
  }
}

LogoffLink MakeLogoffLink(bool protectedPage, int loginPage, int pageId) {
  if (!protectedPage)
    return {{}, "Current page is not protected! Use Protect checkbox in Open Page Settings panel to use this feature."};
  // Any login page id below 1 counts as not chosen. The address carries the id of the current
  // page, not of the login page.
  if (loginPage < 1) return {{}, "Select login page from page settings panel first!"};
  return {"../documents/centraladmin.php?process=logout&pageid=" + std::to_string(pageId), {}};
}

}  // namespace vlm
