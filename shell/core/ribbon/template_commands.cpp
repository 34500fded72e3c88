/*
 * Opens the template editor at fixed places and handles a template's screenshot and favicon files.
 * Ribbon actions are looked up by object name in one table, whose tab, element and variant go
 * unchanged to the ribbon services. The headline's element is worked out from the settings at each
 * call, as it depends on how the template shows the site name. The file functions join their paths
 * straight onto the project or program folder, so those must end with a slash.
 */
#include "shell/core/ribbon/template_commands.h"

#include <algorithm>

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/paths/safe_path.h"
#include "shell/core/ribbon/ribbon_services.h"
#include "shell/core/ribbon/site_name.h"
#include "site/core/settings/web_ini.h"
#include "site/core/tree/web_tree.h"

namespace vlm {
namespace {

// Each row holds object name, caption, tab, element and variant. The object name is the lookup
// key, so renaming an action means changing it here too.
constexpr TemplateEditorAction kActions[] = {
    {"action_template_css", "Template Css", 0, 0, 0},
    {"action_template_html", "Template Html", 1, 0, 0},
    {"action_templatestyles", "Styles/Html", 2, 0, 0},
    {"action_template_elements", "Template Elements", 2, 0, 0},
    {"act_tp_templatebg", "Template Background", 2, 2, 0},
    {"action_template_pagebg", "Page Area Background", 2, 3, 0},
    {"action_template_button", "Default template button", 2, 4, 0},
    {"action_template_pageheaders", "Page Headers", 2, 4, 1},
    {"action_template_editfont", "Menu Font", 2, 4, 2},
    {"action_template_pagemenufont", "Page Menu Font", 2, 4, 3},
};

}  // namespace

std::span<const TemplateEditorAction> TemplateEditorActions() { return kActions; }

int HeadlineElement(const TWebIni& settings) { return TemplateShowsSiteNameAsText(settings) ? 5 : 1; }

void OpenHeadlineEditor(int variant) {
  if (const TWebIni* settings = WebIni()) ribbonServices().OpenTemplateEditor(2, HeadlineElement(*settings), variant);
}

// Returns false, with nothing opened, for an unknown object name or when no project settings
// exist.
bool RunTemplateEditorAction(const std::string& objectName) {
  const auto found = std::find_if(std::begin(kActions), std::end(kActions),
                                  [&](const TemplateEditorAction& a) { return objectName == a.objectName; });
  if (found == std::end(kActions) || !WebIni()) return false;
  ribbonServices().OpenTemplateEditor(found->tab, found->element, found->variant);
  return true;
}

EditableImagesRequest EditableImagesRequestForTree(bool settingsOnly) {
  EditableImagesRequest request;
  request.settingsOnly = settingsOnly;
  if (TWeb_Tree* tree = MainWebTree()) {
    const PageTreeNode* selected = tree->View().Selected();
    // The first child has no node before it; the index check keeps index - 1 from going below 0.
    const PageTreeNode* before = selected && selected->parent && selected->IndexInParent() > 0
                                     ? selected->parent->children[selected->IndexInParent() - 1].get()
                                     : nullptr;
    request.footer = before && before->text == "footer";
  }
  return request;
}

std::string ProjectScreenshotPath(const TWebIni& settings) {
  return settings.ProjectFolder() + "template/screenshot.jpg";
}

std::string InstalledScreenshotPath(const TWebIni& settings) {
  // Both names become folder names in the path, so each must be a single entry; otherwise the
  // empty result tells CopyScreenshotToTemplate to stop.
  if (!IsSingleEntryName(settings.WEBDEFTEMPLATE) || !IsSingleEntryName(settings.WEBDEFTEMPLATESTYLE)) return {};
  return ProgramFolder() + "webtemplates/" + settings.WEBDEFTEMPLATE + "/" + settings.WEBDEFTEMPLATESTYLE +
         "/screenshot.jpg";
}

bool CopyScreenshotToTemplate(const TWebIni& settings) {
  const std::string target = InstalledScreenshotPath(settings);
  if (target.empty()) return false;
  // The target's folder has to exist before the copy.
  EnsureFileFolder(target);
  return CopyFileOver(ProjectScreenshotPath(settings), target);
}

void RemoveFavicon(const TWebIni& settings) {
  const std::string web = settings.ProjectFolder() + "web/";
  for (const char* name : {"favicon.gif", "favicon.ico", "favicon.png"}) DeleteFiles(web + name);
}

// Any index other than 1, also -1 for no selection, stores 0.
void StoreFaviconSize(TWebIni& settings, int itemIndex) { settings.ICO_SCALE_SIZE = itemIndex == 1 ? 1 : 0; }

}  // namespace vlm
