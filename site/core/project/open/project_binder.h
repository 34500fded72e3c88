// Binding an opened project: the page table loaded (repaired from the
// backups when it cannot be read), the operations module created, the page
// tree built; and unbinding it again. This is the part of the main window's
// binding that needs no window: the shell derives its binder from this one
// and adds its window steps; the headless build tool uses it as it is.
#pragma once
namespace vlm {

class TProject;

// The page tree over the page table, built when a project is bound. The
// headless default keeps a tree without a view as the main tree, so the
// table gets the tree's repairs also without a window.
class ProjectTreePort {
 public:
  virtual ~ProjectTreePort() = default;
  virtual void LoadFromTable(TProject& project) = 0;
  virtual void DestroyTree() = 0;
};
ProjectTreePort& projectTree();
ProjectTreePort* setProjectTree(ProjectTreePort* port);  // nullptr: the headless tree

class ProjectBinder {
 public:
  virtual ~ProjectBinder() = default;
  // Wires the page table's events, installs the module and the page backup
  // as the ports the events use, loads the table and the tree. Leaves the
  // project's state code at 7 when the page table cannot be opened, also not
  // from its backups.
  virtual void BindProject(TProject& project);
  // Posts a pending edit, drops the tree and the ports of the project.
  virtual void UnbindProject(TProject& project);
};
ProjectBinder& projectBinder();
ProjectBinder* setProjectBinder(ProjectBinder* binder);  // nullptr: the headless binder

// Opens the project's page table in dm(). When it cannot be read: keeps the
// damaged file as "corrupted_" + its name and tries, in order, the project
// backup folder's Web.cds, its Web.xml and the project's web.bup (formats told
// by content); a source that loads is saved as the table and reported with
// [020]. No good source sets state 7 ([021] when the backup Web.xml failed too).
// Both messages end with the reason the table was refused. A refused table is
// never saved, so no backup is ever refreshed from it.
// After a load the table is copied into the project backup folder (on a
// thread of its own, see FinishTableCopy) and stale "*.bup" files (from
// before today) are deleted.
void LoadPageTable(TProject& project);
// Waits for the table's copy into the backup folder that the last load
// started. Unbinding and loading wait for it; so does whatever reads or
// moves the backup folder of the open project.
void FinishTableCopy();

}  // namespace vlm
