/*
 * Supplies the default behaviour of the services a site build calls. The defaults fall into three
 * kinds: some report that they are not built, the template and admin script calls forward to ports
 * of their own, and the window calls return silently. The accessors at the end hand out the
 * installed object, and a subclass that overrides only some methods keeps the behaviour given here
 * for the rest.
 */
#include "site/core/ports/build_services.h"

#include <string>

#include "foundation/core/ports/not_built.h"
#include "foundation/core/ports/port_slot.h"
#include "site/core/ports/site_back_end.h"
#include "site/core/ports/template_services.h"
#include "site/core/project/project.h"

namespace vlm {

// The text passed in identifies the service for the once-only message, so each default passes its
// own method name.
void BuildServices::NotBuilt(const char* service) { SayNotBuiltOnce(service); }

void BuildServices::RenderChangedPages() { NotBuilt("RenderChangedPages"); }
void BuildServices::BuildAllPages(Dataset&) { NotBuilt("BuildAllPages"); }
void BuildServices::RenderMobilePages() { NotBuilt("RenderMobilePages"); }
void BuildServices::WriteXmlSitemaps(const std::string&) { NotBuilt("WriteXmlSitemaps"); }
void BuildServices::WriteMobileIndex(const std::string&) { NotBuilt("WriteMobileIndex"); }
// After the report the caller goes on with an empty section.
std::string BuildServices::GetTemplateSection(const std::string&) {
  NotBuilt("GetTemplateSection");
  return {};
}
void BuildServices::CopyLoginImages() { NotBuilt("CopyLoginImages"); }
void BuildServices::RenderCurrentPage() { NotBuilt("RenderCurrentPage"); }
void BuildServices::InstallLightboxScripts(TWebIni&) { NotBuilt("InstallLightboxScripts"); }
void BuildServices::CopyTimelineFiles(const TWebIni&) { NotBuilt("CopyTimelineFiles"); }
void BuildServices::CopyCaptchaSizeImage(const TWebIni&) { NotBuilt("CopyCaptchaSizeImage"); }
// The special pages subsystem writes the back-end through its own port.
void BuildServices::WriteAdminScripts() {
  // Both the project and its settings may be absent; the call then does nothing and reports
  // nothing. The order of the tests matters, as settings is read through the project pointer.
  if (TProject* project = Project(); project && project->settings) siteBackEnd().WriteAdminScripts(*project->settings);
}
void BuildServices::ShowUploadDialog(bool) { NotBuilt("ShowUploadDialog"); }
// Template services have a port of their own, which later layers fill.
void BuildServices::ApplyTemplate(bool flag) { templateServices().ApplyTemplate(flag); }
// The port is fetched anew on each call, so template services installed later take effect without
// any change to this object.
void BuildServices::ShowTemplateCaption() { templateServices().ShowTemplateCaption(); }
void BuildServices::LoadTemplateThumbnail() { templateServices().LoadTemplateThumbnail(); }
// Neither forwards nor reports, unlike the calls around it.
void BuildServices::LoadTemplateStyles() {}
void BuildServices::InstallTemplate(TWebIni& settings, const std::string& templateId, const std::string& styleId) {
  templateServices().InstallTemplate(settings, templateId, styleId);
}
void BuildServices::RegenerateTemplateList(const TemplateListOptions& options) {
  templateServices().RegenerateTemplateList(options);
}
// Window-only services: headless there is nothing to show, so nothing to say.
void BuildServices::ReloadBrowsePage() {}
void BuildServices::ShowCurrentBrowsePage() {}
void BuildServices::RefreshPageEditor() {}
void BuildServices::UpdateEditorLayout() {}
void BuildServices::ShowStatus(int, const std::string&) {}
void BuildServices::SetMainProgress(int) {}
void BuildServices::StepMainProgress(int) {}
void BuildServices::SetMainProgressMax(int) {}
// Keeps no reference to the panel, so this default puts no demand on how long the panel lives.
void BuildServices::AttachProgressPanel(BuildProgress&) {}
void BuildServices::DetachProgressPanel(BuildProgress&) {}
void BuildServices::LoadBrowseModeSettings(const std::string&, const std::string&) {}

// Getter and setter must name the same type, since the type selects the slot they share.
BuildServices& buildServices() { return SlotWithDefault<BuildServices>().get(); }
BuildServices* setBuildServices(BuildServices* services) { return SlotWithDefault<BuildServices>().set(services); }

}  // namespace vlm
