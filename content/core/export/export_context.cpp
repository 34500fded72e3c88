#include "content/core/export/export_context.h"

#include <algorithm>

namespace vlm {

void ExportContext::BeginPage(const ExportPage& next, PageKind kind) {
  page = next;
  // Every counter restarts per page, so no page depends on pages built before it.
  page.containerCounter = kind == PageKind::Footer ? 1000 : 0;
  page.listCounter = 0;
  page.accordionCssWritten = false;
  pageRules_.clear();
}

void ExportContext::BeginExport() { run = ExportRun{}; }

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
