/*
 * Picks a help entry number from two fixed tables. The ribbon caption is tried first, and the page
 * type counts only when no caption matches, so the same page can lead to different entries
 * depending on the ribbon page in front. Nothing is stored between calls.
 */
#include "shell/core/commands/help_entry.h"

#include "site/core/pages/page_types.h"

namespace vlm {
namespace {

struct RibbonEntry {
  const char* caption;
  long long entry;
};
// Captions are compared exactly, including case. One reworded on the ribbon but not here would
// fall through to the page type.
constexpr RibbonEntry kRibbonEntries[] = {
    {"Editing Tools", 1362138701},    {"Page Settings", 1362138733},    {"Language Settings", 1362138766},
    {"Project Template", 1362138800}, {"Project Settings", 1362493980},
};

// Both ends belong to the range; a single type has the same value twice.
struct TypeRange {
  int first, last;
  long long entry;
};
// The ranges rely on the numeric order of the page type constants, so renumbering them can change
// which types a row covers. The first matching row wins.
constexpr TypeRange kTypeEntries[] = {
    {page_type::kRequest, page_type::kRequestAlt, 1362139518},
    {page_type::kSubmitDetail, page_type::kObsoleteRequestSub, 1362139518},
    {page_type::kOnlineEditable, page_type::kOnlineEditable, 1362139697},
    {page_type::kIntro, page_type::kIntro, 1362139132},
    {page_type::kFooter, page_type::kFooter, 1362139153},
    {page_type::kNewsletter, page_type::kObsoleteNewsletterSub, 1362139543},
    {page_type::kCalendar, page_type::kCalendar, 1362139673},
    {page_type::kCatalog, page_type::kCatalogDetail, 1362139673},
    {page_type::kBlog, page_type::kBlog, 1362139233},
    {page_type::kPhotoblog, page_type::kPhotoblogGallery, 1362139319},
    {page_type::kPodcast, page_type::kPodcast, 1362139350},
    {page_type::kGuestbook, page_type::kGuestbook, 1362139458},
    {page_type::kSurvey, page_type::kSurvey, 1363011553},
    {page_type::kShop, page_type::kShopError, 1362139579},
};

}  // namespace

long long HelpEntryFor(const std::string& ribbonPage, int pageType) {
  for (const RibbonEntry& row : kRibbonEntries)
    if (ribbonPage == row.caption) return row.entry;
  for (const TypeRange& row : kTypeEntries)
    if (pageType >= row.first && pageType <= row.last) return row.entry;
  return 0;
}

}  // namespace vlm
