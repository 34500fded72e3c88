#include "shell/gui/binding/shell_binder.h"

#include <algorithm>

#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "platform/dataset/dataset.h"
#include "shell/gui/pageview/shell_page_view.h"
#include "shell/gui/ribbon/settings_panel_binder.h"
#include "shell/gui/window/main_window.h"
#include "site/core/ports/build_services.h"
#include "site/core/ports/main_window_port.h"
#include "site/core/ports/page_view_port.h"
#include "site/core/project/open/open_result.h"
#include "site/core/project/project.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/tdm.h"
#include "site/core/tree/web_tree.h"

namespace vlm {
namespace {

// The first record of the first language, selected in the tree.
void SelectFirstLanguagePage(const TWebIni& settings) {
  const std::string language = GetField(settings.SITELANGUAGES, 1);
  TWeb_Tree* tree = MainWebTree();
  Dataset& table = dm().tabWeb;
  if (language.empty() || !tree || !table.Active()) return;
  if (table.Locate("W_LANGUAGE", Value(language), {.caseInsensitive = true}))
    tree->SelectPageById(table.FieldByName("W_ID").AsInteger());
}

}  // namespace

void ShellBinder::BindProject(TProject& project) {
  window_.SetTreeWidth(std::max(project.settings->SPLITTER_WEB, kMinTreeWidth));
  pageView_.Bind(project.folder);  // the site model's binding already shows the first page
  // A project opens in its own mode (EDIT); the buttons no longer show the last project's.
  pageView_.PressModeButton(pageView_.EditingMode());
  ProjectBinder::BindProject(project);
  if (project.stateCode == kOpenTableUnreadable) return;
  window_.SetBound(true);
  mainWindowPort().ShowProjectUrl(project.settings->COMPANYURL);
  // Panels filled for this project get their writes bound.
  if (auto* binder = window_.findChild<SettingsPanelBinder*>("SettingsPanelBinder")) binder->Bind();
  pageViewPort().NavigateBrowser(ProgramFolder() + "webtemplates/___shared/images/special_pages.png");
  buildServices().ShowTemplateCaption();
  buildServices().LoadTemplateThumbnail();  // the ribbon's picture of the project's template
  SelectFirstLanguagePage(*project.settings);
  window_.ApplyMenuStates();
}

void ShellBinder::UnbindProject(TProject& project) {
  window_.ShowStatus(3, "");
  window_.ShowStatus(4, "");  // the last build's figures are the project's
  // The panel's width is the project's, kept for its next opening.
  if (!window_.Starting() && window_.TreeWidth() > 0) project.settings->SPLITTER_WEB = window_.TreeWidth();
  ProjectBinder::UnbindProject(project);
  pageView_.Unbind();
  window_.SetBound(false);
}

}  // namespace vlm
