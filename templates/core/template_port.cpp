/*
 * Connects the template functions to the service interfaces through which other parts of the
 * program call them. Most methods only pass their arguments on to a free function; the others
 * fetch the current project or its settings first, or fall back to a default. The free functions
 * are called as vlm:: where a method has the same name, because the plain name would find the
 * method itself. A TemplatePorts object owns the service objects and the slots they are handed to,
 * so its lifetime bounds that of the services.
 */
#include "templates/core/template_port.h"

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/ports/port_slot.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/text/shaping/text_case.h"
#include "site/core/operations/web_module.h"
#include "site/core/ports/build_services.h"
#include "site/core/project/create/install_template.h"
#include "site/core/project/project.h"
#include "site/core/settings/web_ini.h"
#include "templates/core/apply/apply_template.h"
#include "templates/core/images/banner_rename.h"
#include "templates/core/images/title_images.h"
#include "templates/core/install/template_installation.h"
#include "templates/core/store/server_list.h"
#include "templates/core/tooltips/tooltip_styles.h"
#include "templates/core/store/template_lists.h"
#include "templates/core/store/template_store.h"

namespace vlm {

void StoreTemplateServices::InstallTemplate(TWebIni& settings, const std::string& templateId,
                                            const std::string& styleId) {
  // The names are copied so that they can be replaced while the message still shows the pair that
  // was asked for.
  std::string templateName = templateId, styleName = styleId;
  if (!IsStyleInstalled(templateName, styleName)) {
    ShowMessage("Template " + templateId + "/" + styleId + " is not installed; the project uses " + kDefaultTemplate +
                    "/" + kDefaultTemplateStyle + ".",
                kIconWarning);
    // Template and style change together, even when only the style was missing, because a style is
    // looked up within its template.
    templateName = kDefaultTemplate;
    styleName = kDefaultTemplateStyle;
  }
  vlm::InstallTemplate(settings, settings.ProjectFolder(), templateName, styleName, true, true);
}

void StoreTemplateServices::ApplyTemplate(bool deleteButtons) {
  vlm::ApplyTemplate(
      {.deleteButtons = deleteButtons, .deleteSpecialScripts = true, .cleanImages = false, .ensureDownloaded = false});
}

// For the project "shop" with template "Basic", style "Blue", space-saving menus and version 3 the
// text is "SHOP Basic-Blue TM COLL [ver. 3]". A version of 0 adds nothing, and without a project
// or its settings the caption is empty.
std::string TemplateCaption() {
  const TProject* project = Project();
  if (!project || !project->settings) return "";
  const TWebIni& settings = *project->settings;
  std::string caption =
      UpperAscii(project->name) + " " + settings.WEBDEFTEMPLATE + "-" + settings.WEBDEFTEMPLATESTYLE + " TM";
  if (settings.SPACESAVINGMENUS) caption += " COLL";
  if (settings.WEBDEFTEMPLATE_VERSION > 0) caption += " [ver. " + std::to_string(settings.WEBDEFTEMPLATE_VERSION) + "]";
  return caption;
}

void StoreTemplateServices::ShowTemplateCaption() {
  // A project that has no settings passes this test, and the status then gets an empty text.
  if (Project()) buildServices().ShowStatus(0, TemplateCaption());
}

void StoreTemplateServices::LoadTemplateThumbnail() {
  const TWebIni* settings = WebIni();
  if (!settings) return;
  const std::string style = StyleFolder(settings->WEBDEFTEMPLATE, settings->WEBDEFTEMPLATESTYLE);
  // The installed style's folder is preferred; if the style has no folder on disk, the thumbnail
  // comes from the project's own template folder. The empty path is ruled out before IsFolder is
  // asked.
  vlm::LoadTemplateThumbnail(!style.empty() && IsFolder(style) ? style : settings->projectTemplateFolder);
}

void StoreTemplateServices::RegenerateTemplateList(const TemplateListOptions& options) {
  vlm::RegenerateTemplateList(options);
}

std::string TemplateProjectServices::GetTemplateMenuOptions(const std::string& templateName,
                                                            const std::string& styleName) {
  TemplateListsInMemory& lists = templateLists();
  // The server list is read on first use and kept in the shared lists, so this method doesn't see
  // later changes to the file while the text is there. If the file gave nothing, the next call
  // tries again.
  if (lists.serverList.empty()) lists.serverList = LoadTextFile(TemplateStoreFolder() + kServerListFile);
  return GetStyleEntry(lists.serverList, templateName, styleName);
}

void TemplateProjectServices::BuildTooltipStylesCss(TWeb_Module& module, const std::string& projectFolder) {
  // The CSS and settings are kept on the module because MakeTooltipScript later takes them from
  // the project's web module. Mind the order: CSS comes first here, but the settings come first
  // there.
  vlm::BuildTooltipStylesCss(projectFolder + "hintstyles.ini", module.tooltipCss, module.tooltipSettings);
}

// The last argument belongs to the interface but is not used for the renaming.
void TemplateEditingServices::RenameCategoryBanner(const std::string& language, const std::string& oldMenu,
                                                   const std::string& newMenu, const std::string&) {
  vlm::RenameCategoryBanner(language, oldMenu, newMenu);
}

std::string TemplateOutsideServices::GetHeadlineImagePath(const std::string& language, const std::string& category) {
  return vlm::GetHeadlineImagePath(language, category);
}

void TemplateOutsideServices::RenderHeadlineImage(const std::string& category, const std::string& language) {
  vlm::RenderHeadlineImage(category, language, "");
}

void TemplateOutsideServices::RegenerateBannerImages(bool force) { vlm::RegenerateBannerImages(force); }

std::string TemplateOutsideServices::MakeTooltipScript(const std::string& styleName) {
  const TProject* project = Project();
  // Without a project or its web module there are no tooltip settings to build from, so the script
  // is empty.
  if (!project || !project->webModule) return "";
  return vlm::MakeTooltipScript(styleName, project->webModule->tooltipSettings, project->webModule->tooltipCss);
}

std::vector<std::string> TemplateOutsideServices::TooltipStyleNames(const std::string& projectFolder) {
  // The names come from the same "hintstyles.ini" in the project folder that BuildTooltipStylesCss
  // works from, and projectFolder must end with a separator in both.
  return ReadTooltipStyleNames(projectFolder + "hintstyles.ini");
}

std::string TemplateOutsideServices::PrepareCategoryTitleImages(const std::string& category, int index) {
  return vlm::PrepareCategoryTitleImages(category, index);
}

std::string TemplateOutsideServices::ApplyCategoryTitleImages(const std::string& html, const std::string& category,
                                                              int id) {
  return vlm::ApplyCategoryTitleImages(html, category, id);
}

std::string TemplateOutsideServices::ApplyMenuTitleImages(const std::string& html, const std::string& category,
                                                          int index, std::string& imageUrl) {
  return vlm::ApplyMenuTitleImages(html, category, index, imageUrl);
}

std::string TemplateOutsideServices::ReplaceBannerTokens(const std::string& html, const std::string& category,
                                                         const std::string& language, const std::string&) {
  return vlm::ReplaceBannerTokens(html, category, language);
}

// The order of the members matters. They are built from top to bottom, so the services exist
// before the slots that refer to them, and they are destroyed in reverse, so a slot is gone before
// its service.
struct TemplatePorts::Installed {
  StoreTemplateServices store;
  TemplateProjectServices project;
  TemplateEditingServices editing;
  // This takes the outside services in place at that moment, so it has to be built before
  // outsideSlot is given the new object.
  TemplateOutsideServices outside{outsideServices()};
  ScopedPort<TemplateServices> storeSlot{setTemplateServices, store};
  ScopedPort<ProjectServices> projectSlot{setProjectServices, project};
  ScopedPort<EditingServices> editingSlot{setEditingServices, editing};
  ScopedPort<OutsideServices> outsideSlot{setOutsideServices, outside};
};

TemplatePorts::TemplatePorts() : installed_(std::make_unique<Installed>()) {}
// The destructor is defined here because the unique pointer needs the complete Installed type to
// delete it, and that type is known only in this file.
TemplatePorts::~TemplatePorts() = default;

}  // namespace vlm
