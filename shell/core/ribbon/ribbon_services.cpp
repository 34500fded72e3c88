/*
 * Supplies the default answers used while no other implementation is installed in the port slot.
 * Callers reach the service through ribbonServices and need no test for a missing one, because
 * each default returns a value that means nothing was changed. An implementation derives from
 * RibbonServices and overrides what it provides.
 */
#include "shell/core/ribbon/ribbon_services.h"

#include "foundation/core/ports/not_built.h"
#include "foundation/core/ports/port_slot.h"

namespace vlm {

void RibbonServices::NotBuilt(const char* service) { SayNotInThisVersionOnce(service); }

void RibbonServices::ShowSiteSearch() { SayNotInThisVersion("Search Current Project"); }
void RibbonServices::ShowReplaceDialog() { SayNotInThisVersion("Replace"); }
void RibbonServices::ShowKeywordsDialog() { SayNotInThisVersion("The keywords dialog"); }
void RibbonServices::ShowAdvancedPageSettings() { SayNotInThisVersion("Advanced Page Settings"); }
std::optional<bool> RibbonServices::EditPageProtection(const PageProtectionRequest&) {
  SayNotInThisVersion("Page Protection");
  // An empty optional means cancelled. Returning false instead would read as a new, unprotected
  // state.
  return std::nullopt;
}
std::optional<std::string> RibbonServices::EditPageBackground(const PageBackgroundRequest&) {
  SayNotInThisVersion("Page Background");
  return std::nullopt;
}
void RibbonServices::OpenMobilePageEditor() { SayNotInThisVersion("The mobile page editor"); }
void RibbonServices::LoadSpecialPageSettings(int, int, const std::string&, const std::string&, int, int) {
  NotBuilt("The special page settings panel");
}
// False tells the caller that no settings were written. Saving and closing show no message, so
// they can be called when no panel was ever opened.
bool RibbonServices::SaveSpecialPageSettings() { return false; }
void RibbonServices::CloseSpecialPageSettings() {}
std::string RibbonServices::EditLabelSet(const LabelSetRequest& request) {
  SayNotInThisVersion("The interface label editor");
  // Handing back the given value lets a caller store the answer without changing the label set.
  return request.value;
}
// The registration labels are not kept in memory yet: nothing to clear.
void RibbonServices::ClearRegistrationLabels() {}
void RibbonServices::OpenTemplateEditor(int, int, int) { SayNotInThisVersion("The template editor"); }
void RibbonServices::CloseTemplateEditor() {}
void RibbonServices::OpenEditableImages(const EditableImagesRequest&) { SayNotInThisVersion("Editable Images"); }
void RibbonServices::CloseEditableImages() {}
bool RibbonServices::SelectWebTemplate() {
  SayNotInThisVersion("The template gallery");
  // False means that the template stays as it is.
  return false;
}
void RibbonServices::RegenerateBannerImages() { NotBuilt("Drawing the banner headlines"); }
std::string RibbonServices::GetSiteTitleImage(int) {
  NotBuilt("Changing the site title picture");
  return {};
}

RibbonServices& ribbonServices() { return SlotWithDefault<RibbonServices>().get(); }
// The slot takes a plain pointer, and passing nullptr brings the defaults in this file back.
RibbonServices* setRibbonServices(RibbonServices* services) { return SlotWithDefault<RibbonServices>().set(services); }

}  // namespace vlm
