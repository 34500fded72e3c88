#include "shell/core/ribbon/ribbon_services.h"

#include <iostream>
#include <set>

#include "foundation/core/ports/port_slot.h"

namespace vlm {

void RibbonServices::NotBuilt(const char* service) {
  static std::set<std::string> told;
  if (told.insert(service).second) std::cerr << "vellomar: " << service << " is not available yet; skipped\n";
}

void RibbonServices::ShowSiteSearch() { NotBuilt("Search Current Project"); }
void RibbonServices::ShowReplaceDialog() { NotBuilt("Replace"); }
void RibbonServices::ShowKeywordsDialog() { NotBuilt("Get keywords from page"); }
void RibbonServices::ShowAdvancedPageSettings() { NotBuilt("Advanced page settings"); }
std::optional<bool> RibbonServices::EditPageProtection(const PageProtectionRequest&) {
  NotBuilt("Page Protection");
  return std::nullopt;
}
std::optional<std::string> RibbonServices::EditPageBackground(const PageBackgroundRequest&) {
  NotBuilt("Page Background");
  return std::nullopt;
}
void RibbonServices::OpenMobilePageEditor() { NotBuilt("Mobile page editor"); }
void RibbonServices::ShowPageBackgroundInEditor() {}
void RibbonServices::LoadSpecialPageSettings(int, int, const std::string&, const std::string&, int, int) {
  NotBuilt("Special page settings");
}
void RibbonServices::SaveSpecialPageSettings() {}
void RibbonServices::CloseSpecialPageSettings() {}
std::string RibbonServices::EditLabelSet(const LabelSetRequest& request) {
  NotBuilt("Interface label editor");
  return request.value;
}
// The registration labels are not kept in memory yet: nothing to clear.
void RibbonServices::ClearRegistrationLabels() {}
void RibbonServices::OpenTemplateEditor(int, int, int) { NotBuilt("Template editor"); }
void RibbonServices::CloseTemplateEditor() {}
void RibbonServices::OpenEditableImages(const EditableImagesRequest&) { NotBuilt("Editable images"); }
void RibbonServices::CloseEditableImages() {}
bool RibbonServices::SelectWebTemplate() {
  NotBuilt("Template gallery");
  return false;
}
void RibbonServices::RegenerateBannerImages() { NotBuilt("Banner images"); }
std::string RibbonServices::GetSiteTitleImage(int) {
  NotBuilt("Site title image settings");
  return {};
}

RibbonServices& ribbonServices() { return SlotWithDefault<RibbonServices>().get(); }
RibbonServices* setRibbonServices(RibbonServices* services) { return SlotWithDefault<RibbonServices>().set(services); }

}  // namespace vlm
