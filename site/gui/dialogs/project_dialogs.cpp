/*
 * Connects the project dialogs to the ports through which the rest of the program calls them.
 * InstallProjectDialogs registers the start dialog and the New Project command for the lifetime of
 * the object it returns. The command collects the user's choices in the quick dialog or the
 * wizard, turns them into a request, has the project created and remembers the id of its first
 * page.
 */
#include "site/gui/dialogs/project_dialogs.h"

#include "foundation/core/files/folders/folder_copy.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/key_state.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/port_slot.h"
#include "site/core/project/create/install_template.h"
#include "site/core/project/create/new_project.h"
#include "site/core/project/open/open_result.h"
#include "site/core/project/manage/projects_folder.h"
#include "site/core/project/create/wizard_files.h"
#include "site/core/operations/sitemap_restore.h"
#include "site/core/project/project.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/tdm.h"
#include "foundation/gui/dialogs/file_dialogs.h"
#include "site/gui/dialogs/html_wizard_dialog.h"
#include "site/gui/dialogs/manage_projects_dialog.h"
#include "site/gui/dialogs/quick_project_dialog.h"
#include "site/gui/dialogs/start_dialog.h"

namespace vlm {
namespace {

// The order of the members matters. The slots are declared after the two objects they register, so
// they are set up last and destroyed first, and no port is left pointing at a destroyed dialog.
class InstalledDialogs final : public ProjectDialogPorts {
 public:
  explicit InstalledDialogs(QWidget* parent) : start_(parent), command_(parent) {}

 private:
  WelcomeStartDialog start_;
  NewProjectCommand command_;
  ScopedPort<StartDialogPort> startSlot_{setStartDialog, start_};
  ScopedPort<NewProjectPort> commandSlot_{setNewProjectCommand, command_};
};

// The pages of a built site's sitemap.php into the new project, and that
// site's pictures into the project's images folder.
void RestoreFromSitemap(QWidget* parent) {
  const QString chosen = SelectFile({}, parent, "Restore from sitemap", "Project sitemap|sitemap.php|", false);
  TProject* project = Project();
  // The pages go into whatever project is open now, so the new project must have been opened
  // before this runs.
  if (chosen.isEmpty() || !project || !project->webModule || !WebIni()) return;
  const SitemapRestore restore = ReadSitemapPages(LoadTextFile(chosen.toStdString()));
  RestoreSitemapPages(restore, [&](const NewPageRequest& page) { return project->webModule->CreatePage(page); });
  // Saved once after all pages are in, not page by page.
  dm().SavePageTable();
  const std::string images = FileFolderOf(chosen.toStdString()) + "images/";
  if (IsFolder(images)) CopyFolder(images, WebIni()->ProjectFolder() + "images/", true, "*.*");
  if (restore.skipped > 0)
    ShowMessage(std::to_string(restore.skipped) +
                    " lines of the sitemap name folders or files outside the site; their pages were not restored.",
                kIconWarning);
}

}  // namespace

bool NewProjectCommand::RunNewProject() {
  // Reset first, so that a cancelled run does not leave the id from an earlier project.
  firstPageId_ = 0;
  return IsKeyDown(VK_SHIFT) ? RunQuickDialog() : RunWizard();
}

bool NewProjectCommand::RunQuickDialog() {
  Tfrm_quickProject dialog(ProjectsFolder(), parent_);
  if (dialog.exec() != QDialog::Accepted) return false;
  const QuickProjectChoice choice = dialog.Choice();
  // The values are matched to the fields by position, so their order must follow the struct. The
  // last three are lists with "|" after each entry, here one entry each: a single Home page.
  WizardProjectRequest request{choice.name, choice.language, kDefaultTemplate, kDefaultTemplateStyle,
                               choice.name, "Home|",         "Default.r01|",   "Home|"};
  const NewProjectOutcome outcome = CreateWizardProject(request);
  firstPageId_ = outcome.firstPageId;
  // Restoring works on the open project and therefore waits for a successful open.
  if (outcome.code == kOpenOk && choice.restoreFromSitemap) RestoreFromSitemap(parent_);
  return outcome.code == kOpenOk;
}

bool NewProjectCommand::RunWizard() {
  Tfrm_htmlWizard wizard(parent_);
  wizard.Navigate();
  if (wizard.exec() != QDialog::Accepted) return false;
  // The wizard hands over its choices as one text, which is parsed only after it was accepted.
  const NewProjectOutcome outcome = CreateProjectFromWizard(ParseWizardResult(wizard.Result().toStdString()));
  firstPageId_ = outcome.firstPageId;
  return outcome.code == kOpenOk;
}

void RunManageProjects(QWidget* parent) {
  Tfrm_openProject dialog(parent);
  dialog.exec();
}

std::unique_ptr<ProjectDialogPorts> InstallProjectDialogs(QWidget* parent) {
  return std::make_unique<InstalledDialogs>(parent);
}

}  // namespace vlm
