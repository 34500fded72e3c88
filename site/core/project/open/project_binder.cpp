#include "site/core/project/open/project_binder.h"

#include <algorithm>
#include <future>
#include <string>
#include <system_error>
#include <vector>

#include "foundation/core/text/dates/datetime.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/writing/file_release.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/port_slot.h"
#include "foundation/core/files/paths/program_folder.h"
#include "platform/dataset/busy_mark.h"
#include "platform/dataset/dataset_error.h"
#include "site/core/backup/backup.h"
#include "site/core/ports/main_window_port.h"
#include "site/core/project/open/open_result.h"
#include "site/core/ports/page_backup_port.h"
#include "site/core/table/page_table_events.h"
#include "site/core/tree/page_tree.h"
#include "site/core/project/program_state.h"
#include "site/core/project/project.h"
#include "site/core/project/addresses/project_paths.h"
#include "site/core/ports/project_services.h"
#include "site/core/table/tdm.h"
#include "site/core/settings/web_ini.h"
#include "site/core/operations/web_module.h"
#include "site/core/tree/web_tree.h"
#include "vlm_version.h"

namespace vlm {
namespace {

// The page table reads the last page id handed out from the bound project's settings.
class SettingsPageIds final : public PageIdSettings {
 public:
  int WebID() const override { return settings ? settings->WebID : 0; }
  const TWebIni* settings = nullptr;
};

SettingsPageIds& BoundPageIds() {
  static SettingsPageIds ids;
  return ids;
}

// Page copies of the bound project's posted pages.
class ProjectPageBackup final : public PageBackupPort {
 public:
  void BackupPage(int pageId, const std::string& documentBytes) override {
    if (TProject* project = Project())
      TBackup::BackupPage(documentBytes, ProgramFolder(), pageId, project->name, ParentFolderOf(project->folder));
  }
};

// The table's copy in the backup folder, made on a thread of its own while
// the project opens and builds: after a change a large table takes as long
// to copy as a small site takes to build, where the file system cannot
// share the table's blocks with the copy.
std::future<void>& TableCopyAside() {
  static std::future<void> copy;
  return copy;
}

void KeepTableCopyAside(const std::string& table, const std::string& copy) {
  // A short-lived program leaves the copy to its keeper, to be made after
  // it exited, instead of waiting for it before it can exit.
  if (HoldsKeptCopy(copy, table) || CopyFileAfterExit(table, copy)) return;
  auto keep = [table, copy]() noexcept {
    try {
      KeepFileCopy(table, copy);
    } catch (const std::exception&) {
      // The copy is a convenience for a later repair; opening goes on without it.
    }
  };
  try {
    TableCopyAside() = std::async(std::launch::async, keep);
  } catch (const std::system_error&) {
    keep();  // no thread to be had
  }
}

class HeadlessTree final : public ProjectTreePort {
 public:
  void LoadFromTable(TProject&) override {
    DestroyTree();
    controller_ = std::make_unique<TWeb_Tree>(view_, false);
    SetMainWebTree(controller_.get());
    controller_->LoadFromTable();
  }
  void DestroyTree() override {
    if (MainWebTree() == controller_.get()) SetMainWebTree(nullptr);
    controller_.reset();
    view_.Clear();
  }

 private:
  PageTree view_;
  std::unique_ptr<TWeb_Tree> controller_;
};

std::string BackupFolderOf(const TProject& project) {
  return ProjectBackupFolder(BackupRootOf(project.settings->BACKUPDIR), project.name, ParentFolderOf(project.folder));
}

// Opens the table file; on failure `reason` says why.
bool TryOpen(const std::string& file, std::string& reason) {
  if (file.empty()) return false;
  try {
    dm().OpenPageTable(file);
    return true;
  } catch (const std::exception& e) {
    reason = e.what();
    return false;
  }
}

std::string DatabaseMessage(const std::string& code, const std::string& middle) {
  return "Database error [" + code + "] occured" + middle + "! Contact support at " + build::kSupportAddress + ".";
}

// Tries the repair sources; true when one of them loaded. `damage` says why
// the table itself was refused; it follows the message, so the user learns
// what was wrong with the file now kept as "corrupted_".
bool RepairPageTable(TProject& project, const std::string& tableFile, const std::string& damage) {
  const std::string backupFolder = BackupFolderOf(project);
  CopyFileTo(tableFile, project.folder + "corrupted_" + FileNameOf(tableFile));
  const std::string backupTable = FindPathNoCase(backupFolder + kTableFileName);
  const std::vector<std::string> sources = {FindPathNoCase(backupFolder + "Web.cds"), backupTable,
                                            FindPathNoCase(project.folder + "web.bup")};
  std::string ignored;
  for (const std::string& source : sources) {
    if (!TryOpen(source, ignored)) continue;
    // The good rows become the table again, under its own name and format.
    dm().SetTableFileName(tableFile);
    dm().SavePageTable();
    ShowMessage(DatabaseMessage("020", " but Vellomar was able to restore from backup") + "\r\n" + damage, kIconError);
    return true;
  }
  ShowMessage(backupTable.empty() ? damage : DatabaseMessage("021", "") + "\r\n" + damage, kIconError);
  return false;
}

std::vector<std::string> PageLanguages(Dataset& table) {
  std::vector<std::string> languages;
  if (!table.HasField("W_LANGUAGE")) return languages;
  const int column = table.FieldByName("W_LANGUAGE").Index();
  for (const RowValues& row : table.Contents().rows) {
    const Value& value = (*row)[column];
    languages.push_back(value.IsNull() ? std::string() : FieldValue(table.FieldDefs()[column], value).AsString());
  }
  return languages;
}

}  // namespace

void LoadPageTable(TProject& project) {
  FinishTableCopy();
  Tdm& data = dm();
  Dataset& table = data.tabWeb;
  const std::string tableFile = data.TableFileName().empty() ? project.folder + kTableFileName : data.TableFileName();
  if (table.Active()) table.SetFiltered(false);
  std::string damage;
  if (!table.Active() && !TryOpen(tableFile, damage) && !RepairPageTable(project, tableFile, damage)) {
    project.stateCode = kOpenTableUnreadable;
    return;
  }
  if (project.settings->SITELANGUAGES.empty()) project.settings->CollectLanguages(PageLanguages(table));
  if (data.HasUnsavedChanges()) data.SavePageTable();

  const std::string backupFolder = BackupFolderOf(project);
  try {
    EnsureFolder(backupFolder);
    // A copy made at an earlier open of the same file stays: a large table
    // is not written again on every open.
    KeepTableCopyAside(data.TableFileName(), backupFolder + FileNameOf(data.TableFileName()));
  } catch (const std::exception&) {
    // The copy is a convenience for a later repair; opening goes on without it.
  }
  // Only now: yesterday's web.bup may have been the source that saved the table.
  CleanFolder(project.folder, "*.bup", false, Today());

  if (project.webModule) {
    projectServices().BuildTooltipStylesCss(*project.webModule, project.folder);
    project.webModule->pageCount = table.RecordCount();
  }
  table.First();
}

void ProjectBinder::BindProject(TProject& project) {
  SetAppState(kProjectBound);
  if (!project.webModule) {
    project.webModule = std::make_unique<TWeb_Module>(dm().tabWeb, mainWindowPort(), *project.settings);
    project.module = project.webModule.get();
  }
  BoundPageIds().settings = project.settings.get();
  dm().BindProject(&BoundPageIds());
  WirePageTableEvents(dm());
  setOperationsModulePort(project.webModule.get());
  static ProjectPageBackup pageBackup;
  setPageBackupPort(&pageBackup);

  Dataset& table = dm().tabWeb;
  SetDataSetBusy(table);
  LoadPageTable(project);
  if (project.stateCode == kOpenTableUnreadable) {
    ClearDataSetBusy(table);
    return;
  }
  // Ids of deleted pages are never handed out again (their page copies stay).
  const int highestId = Tdm::GetMaxFieldValue("W_ID", dm().tabWeb_clone, false);
  project.settings->WebID = std::max(project.settings->WebID, highestId);
  ClearDataSetBusy(table);
  try {
    projectTree().LoadFromTable(project);
  } catch (const std::exception& e) {
    // The pages are loaded; a tree that cannot be built must not lose them.
    ShowMessage(std::string("The page tree could not be built: ") + e.what(), kIconError);
  }
}

void FinishTableCopy() {
  if (TableCopyAside().valid()) TableCopyAside().get();
}

void ProjectBinder::UnbindProject(TProject& project) {
  FinishTableCopy();
  if (project.webModule) project.webModule->PostPageTable();
  projectTree().DestroyTree();
  setPageBackupPort(nullptr);
}

ProjectTreePort& projectTree() { return SlotWithDefault<ProjectTreePort, HeadlessTree>().get(); }
ProjectTreePort* setProjectTree(ProjectTreePort* port) {
  return SlotWithDefault<ProjectTreePort, HeadlessTree>().set(port);
}
ProjectBinder& projectBinder() { return SlotWithDefault<ProjectBinder>().get(); }
ProjectBinder* setProjectBinder(ProjectBinder* binder) { return SlotWithDefault<ProjectBinder>().set(binder); }

}  // namespace vlm
