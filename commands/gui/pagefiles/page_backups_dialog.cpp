/*
 * Lists the stored backups of the page being edited and puts one of them back into the editor.
 * RestorePageBackup collects the backups for the page's W_ID and loads a single one directly; with
 * two or more it opens the dialog first. The dialog hands back only a row number, which
 * RestorePageBackup uses as an index into its own list. Both lists must therefore keep the same
 * order.
 */
#include "commands/gui/pagefiles/page_backups_dialog.h"

#include <QDateTime>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "commands/gui/pagefiles/page_content_swap.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "platform/dataset/dataset.h"
#include "shell/core/ribbon/ribbon_context.h"

namespace vlm {
namespace {

QString PageBackupEntry(const PageBackupFile& backup) {
  // The time shown is the backup file's last modification time on disk; the number comes from the
  // backup's entry.
  const QDateTime written = QFileInfo(QString::fromStdString(backup.path)).lastModified();
  return QString("backup%1 %2").arg(backup.number).arg(written.toString("yyyy-MM-dd HH:mm:ss"));
}

}  // namespace

Tfrm_pageBackups::Tfrm_pageBackups(const std::vector<PageBackupFile>& backups, QWidget* parent)
    : TfrmDefaultDialog(parent), backups_(backups) {
  setObjectName("frm_pageBackups");
  setWindowTitle("Page Backups");
  auto* column = new QVBoxLayout(panelMain);
  column->setContentsMargins(2, 2, 2, 2);
  lb_pagebackups = Named(new QListWidget(panelMain), "lb_pagebackups");
  column->addWidget(lb_pagebackups);
  for (const PageBackupFile& backup : backups_) lb_pagebackups->addItem(PageBackupEntry(backup));
  lb_pagebackups->setCurrentRow(0);
  connect(btn_Ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// With no row selected currentRow() is -1, which becomes 0, the first backup. The dialog is opened
// only with at least two backups, so index 0 exists.
int Tfrm_pageBackups::ChosenBackup() const { return std::max(0, lb_pagebackups->currentRow()); }

void RestorePageBackup(editor::IEditor&, QWidget* owner) {
  if (!RibbonProjectBound()) return;
  const int pageId = CurrentPageTable().FieldByName("W_ID").AsInteger();
  const std::vector<PageBackupFile> backups = ListPageBackups(OpenProjectBackupFolder(), pageId);
  if (backups.empty()) {
    ShowMessage(kNoPageBackup, kIconInformation);
    return;
  }
  if (backups.size() == 1) {
    ReplaceCurrentPageContent(LoadBinaryFile(backups.front().path), backups.front().path);
    return;
  }
  Tfrm_pageBackups dialog(backups, owner);
  if (dialog.exec() != QDialog::Accepted) return;
  const PageBackupFile& chosen = backups[static_cast<size_t>(dialog.ChosenBackup())];
  ReplaceCurrentPageContent(LoadBinaryFile(chosen.path), chosen.path);
}

}  // namespace vlm
