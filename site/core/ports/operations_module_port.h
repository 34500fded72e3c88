// What the page table's events and the page tree ask of the site operations
// module: its state, its bookkeeping of the current page, menu updates and
// the page status. The module installs its implementation; the headless
// default does nothing.
#pragma once
#include <cstdint>
#include <string>

namespace vlm {

class OperationsModulePort {
 public:
  virtual ~OperationsModulePort() = default;

  // The main window's view modes, as ViewMode answers them.
  enum ViewModeValue : std::uint8_t { kEditView = 0, kBrowseView = 1, kServerView = 2, kPageHtmlView = 3 };

  virtual bool Building() const { return false; }
  virtual int ViewMode() const { return kEditView; }
  // Back to edit view (posting first) with the browse view reloaded.
  virtual void ReturnToEditView() {}
  virtual void NoteRecordCount(int count) {}
  virtual void NoteCurrentPage(int pageType, int pageId, const std::string& menuName, const std::string& language,
                               const std::string& category) {}
  // Status panel 2: the page status.
  virtual void ShowPageStatus() {}
  // Regenerates the menus of one language; may throw, the caller reports.
  virtual void RequestMenuUpdate(const std::string& languageKey, bool subpagesChanged) {}
  // The tooltip styles the site's pages use, for the template's runtime styles.
  virtual std::string TooltipCss() const { return {}; }
};

OperationsModulePort& operationsModulePort();
OperationsModulePort* setOperationsModulePort(OperationsModulePort* port);  // nullptr: back to the default

}  // namespace vlm
