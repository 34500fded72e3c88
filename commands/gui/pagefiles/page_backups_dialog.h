// "Page Backups": the current page's kept copies with their dates; the
// chosen one replaces the page in the editor.
#pragma once
#include <vector>

#include "commands/core/pagefiles/page_backups.h"
#include "foundation/gui/dialogs/default_dialog.h"

class QListWidget;

namespace vlm {

namespace editor {
class IEditor;
}

class Tfrm_pageBackups : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  Tfrm_pageBackups(const std::vector<PageBackupFile>& backups, QWidget* parent = nullptr);
  // The backup of the selected entry.
  int ChosenBackup() const;

  QListWidget* lb_pagebackups;

 private:
  std::vector<PageBackupFile> backups_;
};

// Restores one of the current page's backups into the page: the only one at
// once, else the one the user picks from the list.
void RestorePageBackup(editor::IEditor& editor, QWidget* owner);

}  // namespace vlm
