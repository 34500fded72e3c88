/*
 * Marks pages of the page table as changed, and repairs some of their fields, so that a build
 * takes them up again. The functions share the table's one cursor: they move it to a row and then
 * edit that row, so any call that moves it decides which page the next step affects. Apart from
 * the type check, they do nothing to a table that is not open, though the language repair first
 * tries to open it.
 */
#include "site/core/build/build_marking.h"

#include <algorithm>
#include <array>
#include <vector>

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/files/writing/text_file.h"
#include "platform/dataset/busy_mark.h"
#include "site/core/pages/page_types.h"
#include "site/core/pages/protection/companion_protection.h"
#include "site/core/pages/protection/stale_protection_file.h"
#include "site/core/table/page_cursor.h"
#include "site/core/table/tdm.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

bool IsFullBuildSpecialType(int pageType) {
  static constexpr std::array kTypes{page_type::kRequest,   page_type::kRequestAlt, page_type::kOnlineEditable,
                                     page_type::kLogin,     page_type::kNewsletter, page_type::kCalendar,
                                     page_type::kBlog,      page_type::kPhotoblog,  page_type::kPodcast,
                                     page_type::kGuestbook, page_type::kSurvey,     page_type::kShop,
                                     page_type::kCatalog};
  return std::find(kTypes.begin(), kTypes.end(), pageType) != kTypes.end();
}

void MarkSpecialPagesOnce(Tdm& data, TWebIni& settings) {
  if (settings.CORE10_FULL_BUILD) return;
  Dataset& table = data.tabWeb;
  // Returning here leaves the flag unset, so a later call with an open table still does the
  // marking.
  if (!table.Active()) return;
  SetDataSetBusy(table);
  for (table.First(); !table.Eof(); table.Next()) {
    if (!IsFullBuildSpecialType(table.FieldByName("W_PAGETYPE").AsInteger())) continue;
    table.Edit();
    table.FieldByName("W_CHANGED").SetBoolean(true);
    table.Post();
  }
  table.First();
  settings.CORE10_FULL_BUILD = true;
}

void RepairIntroAndFooterLanguage(Tdm& data) {
  Dataset& table = data.tabWeb;
  if (!table.Active() && !data.TableFileName().empty()) data.OpenPageTable(data.TableFileName());
  if (!table.Active()) return;
  SetDataSetBusy(table);
  for (int pageType : {page_type::kIntro, page_type::kFooter}) {
    // Both fields must match, and the language in any case. At most one row of each type is
    // repaired per call; its language becomes empty.
    if (!table.Locate("W_PAGETYPE;W_LANGUAGE", {Value(pageType), Value("English")}, {.caseInsensitive = true}))
      continue;
    table.Edit();
    table.FieldByName("W_LANGUAGE").SetString("");
    table.Post();
  }
  ClearDataSetBusy(table);
}

void ProtectBelongingPagesOfProtectedPages(Tdm& data) {
  Dataset& table = data.tabWeb;
  if (!table.Active()) return;
  const BusyMarkScope quiet(table);
  // The page ids are collected before the loop, since the steps inside move the cursor the search
  // would depend on.
  for (const int pageId : ProtectedPagesWithBelongingPages(table)) {
    if (!LocatePage(table, pageId)) continue;
    const std::vector<int> belonging = GiveBelongingPagesTheirPageProtection(table);
    if (belonging.empty()) continue;
    // Must come before the inner loop, which moves the cursor away from the protecting page.
    Tdm::MarkPageChanged(table, true);
    for (const int belongingId : belonging) {
      if (!LocatePage(table, belongingId)) continue;
      // Works on the cursor's row, hence the LocatePage just before; an id that is not found is
      // skipped.
      RemoveStaleProtectionFile(table);
      Tdm::MarkPageChanged(table, true);
    }
  }
}

void MarkListedChangedPages(Tdm& data, const std::string& projectFolder) {
  const std::string list = projectFolder + "changedsubs.txt";
  if (!PathExists(list)) return;
  Dataset& table = data.tabWeb;
  for (const auto& line : SplitTextLines(LoadTextFile(list))) {
    // A line that is no number becomes 0 and is skipped.
    const int id = ParseInt(line, 0);
    if (id != 0 && table.Active() && table.Locate("W_ID", Value(id))) Tdm::MarkPageChanged(table, true);
  }
  DeleteFiles(list);
}

}  // namespace vlm
