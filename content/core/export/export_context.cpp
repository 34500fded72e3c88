/*
 * Resets the shared export state at two scopes: BeginPage replaces the page part and drops its
 * rules, while BeginExport renews only the counters of one document export.
 */
#include "content/core/export/export_context.h"

#include <algorithm>

#include "site/core/pages/page_lookups.h"
#include "site/core/table/tdm.h"

namespace vlm {

std::string DefaultPageUrlById(int pageId, bool prefix) { return GetPageUrlById(dm(), prefix, true, pageId); }

void DefaultMultiboxLinkAttributes(const std::string&, const std::string&, const std::string&, std::string& classNames,
                                   std::string&) {
  // Classes already present are kept: "big" becomes "big mbox".
  classNames = classNames.empty() ? std::string("mbox") : classNames + " mbox";
}

void ExportContext::BeginPage(const ExportPage& next, PageKind kind) {
  // The copy comes first, so counter values that arrive in next are overridden below.
  page = next;
  // Every counter restarts per page, so no page depends on pages built before it.
  page.containerCounter = kind == PageKind::Footer ? 1000 : 0;
  page.listCounter = 0;
  page.accordionCssWritten = false;
  pageRules_.clear();
}

void ExportContext::BeginExport() { run = ExportRun{}; }

// Entries are only appended, so an index stays valid until the rules are cleared.
int ExportContext::AddPageRule(const std::string& text) {
  int index = IndexOfPageRule(text);
  if (index >= 0) return index;
  pageRules_.push_back(text);
  return static_cast<int>(pageRules_.size()) - 1;
}

int ExportContext::IndexOfPageRule(const std::string& text) const {
  auto it = std::find(pageRules_.begin(), pageRules_.end(), text);
  return it == pageRules_.end() ? -1 : static_cast<int>(it - pageRules_.begin());
}

}  // namespace vlm
