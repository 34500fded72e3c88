// The build driver: every command that turns the project into a site ends here.
#include "foundation/core/ports/cleanup_step.h"
#include "site/core/build/site_build.h"

#include <exception>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/paths/read_only_folders.h"
#include "foundation/core/ports/clock.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/url_opener.h"
#include "platform/dataset/busy_mark.h"
#include "site/core/build/build_marking.h"
#include "site/core/build/build_progress.h"
#include "site/core/ports/build_services.h"
#include "site/core/ports/main_window_port.h"
#include "site/core/table/page_cursor.h"
#include "site/core/project/project.h"
#include "site/core/build/render_site.h"
#include "site/core/table/tdm.h"
#include "site/core/settings/web_ini.h"
#include "site/core/operations/language_start_page.h"
#include "site/core/operations/web_module.h"
#include "site/core/tree/web_tree.h"

namespace vlm {

namespace {

// Holds the build guard for one build. However the build ends (also by an
// error a stage throws) the guard is released, the progress bar reset and,
// when the build had started, the module is idle again and its progress closed,
// so a later build is not refused.
class BuildGuard {
 public:
  explicit BuildGuard(TWeb_Module& module) : module_(module), exceptions_(std::uncaught_exceptions()) {
    module_.buildGuard = true;
  }
  ~BuildGuard() {
    if (started && std::uncaught_exceptions() > exceptions_) {
      RunCleanupStep("Closing the build progress", [] { CloseBuildProgress(); });
      module_.busyState = TModule::kIdle;
    }
    RunCleanupStep("Resetting the progress bar", [] { buildServices().SetMainProgress(0); });
    module_.buildGuard = false;
  }
  BuildGuard(const BuildGuard&) = delete;
  BuildGuard& operator=(const BuildGuard&) = delete;

  bool started = false;

 private:
  TWeb_Module& module_;
  int exceptions_;
};

void OpenIndexPage(const TWebIni& settings) {
  const std::string web = settings.ProjectFolder() + "web/";
  if (PathExists(web + settings.DEFAULINDEXNAME))
    OpenUrlOrSay(LocalFileUrl(web + settings.DEFAULINDEXNAME));
  else if (PathExists(web + "index.php"))
    ShowMessage("Offline preview is not possible if index page is PHP page!");
}

}  // namespace

bool TWeb_Module::BuildSite(const BuildSiteFlags& flags) {
  // Every command that builds ends here, so this is where an error of any
  // stage (a page whose stored text can no longer be read from its table
  // file, a file that cannot be written) is told, instead of ending the
  // program with the user's edits.
  try {
    return BuildSiteStages(flags);
  } catch (const std::exception& e) {
    ShowMessage(std::string("The site could not be built: ") + e.what(), kIconError);
    return false;
  }
}

bool TWeb_Module::BuildSiteStages(BuildSiteFlags flags) {
  auto& services = buildServices();
  // Back to editing; the switch reloads the browse view.
  if (viewMode == kServerView) SetViewMode(kEditView, true);
  if (buildGuard) return false;
  BuildGuard guard(*this);

  Tdm& data = dm();
  TProject* project = Project();
  TWebIni* settings = project ? project->settings.get() : nullptr;
  Dataset& table = data.tabWeb;
  // The page the user is on now; the marking and repairs below move the cursor.
  const int startPageId = table.Active() && !table.IsEmpty() ? table.FieldByName("W_ID").AsInteger() : 0;
  if (data.tabWeb.Active()) {
    // The page being edited is posted first, so the table saved holds it.
    // The site is composed from the rows in memory, so the build does not
    // wait for their files: they are written while it runs.
    PostIfEditing(table);
    data.SavePageTableAside();
  }
  {
    // The marking walks the table; the page editor stays on its page, with
    // its undo steps, instead of following.
    const ControlsDisabledScope quiet(table);
    if (settings) MarkSpecialPagesOnce(data, *settings);
    RepairIntroAndFooterLanguage(data);
    ProtectBelongingPagesOfProtectedPages(data);
    if (startPageId != 0 && table.Active()) table.Locate("W_ID", Value(startPageId));
  }
  if (!project || !settings || busyState != kIdle) return false;

  currentPageId = startPageId;
  PostIfEditing(table);
  mainWindowPort().SaveSpecialPageSettings();

  busyState = kBuilding;
  guard.started = true;
  MarkListedChangedPages(data, project->folder);
  OpenBuildProgress("Building " + project->name);
  // Nothing edits the template folders or moves pages while the site is
  // built, so their look-ups are made once per build instead of per page.
  const ReadOnlyFoldersScope templateFolders({settings->projectTemplateFolder, settings->userTemplateFolder,
                                              ProgramFolder() + "webtemplates/", project->folder + "site.ini"});
  const LanguageStartPagesScope startPages;

  // Pages are exported from their stored documents, so stage one needs no
  // editor; an editor that shows a page is refreshed afterwards.
  services.RenderChangedPages();
  services.RefreshPageEditor();
  if (BuildCancelled()) {
    CloseBuildProgress();
    busyState = kIdle;
    return false;
  }

  int processed = 0;
  TDateTime elapsed = 0;
  const bool rendered = RenderSite(*settings, processed, elapsed);
  if (settings->MOBILENEEDFB) {
    flags.mobile = true;
    settings->MOBILENEEDFB = false;
  }
  if (flags.mobile) {
    services.RenderMobilePages();
    ShowBuildProgress("Mobile Pages Rendering Finished!");
    // Left up long enough to be read; a build no panel shows goes on at once.
    if (buildProgress() && buildProgress()->Shown()) SleepMs(300);
  }
  services.WriteAdminScripts();
  if (BuildCancelled()) {
    CloseBuildProgress();
    busyState = kIdle;
    return false;
  }

  // The start page from before the build: the data-change event keeps
  // currentPageId on whatever record the stages moved to.
  if (startPageId != 0 && table.Active() && table.Locate("W_ID", Value(startPageId)))
    if (TWeb_Tree* tree = MainWebTree()) tree->SelectPageById(startPageId);
  if (flags.preview) {
    CloseBuildProgress();
    OpenIndexPage(*settings);
  } else if (flags.upload && rendered) {
    FinishBuild(flags.optimize, flags.autoStart);
  } else {
    CloseBuildProgress();
  }
  busyState = kIdle;
  return true;
}

void FinishBuild(bool optimize, bool autoStart) {
  auto& services = buildServices();
  TProject* project = Project();
  if (!project || !project->settings) {
    CloseBuildProgress();
    return;
  }
  const TWebIni& settings = *project->settings;
  if (optimize && settings.OPTIMIZATION_ON) project->OptimizeProject();
  CloseBuildProgress();
  if (settings.XMLSITEMAP) services.WriteXmlSitemaps(project->folder);
  services.WriteMobileIndex(settings.MOBILE_COLORS);
  services.ShowStatus(3, "Upload");
  services.SetMainProgress(0);
  services.ShowUploadDialog(autoStart);
}

}  // namespace vlm
