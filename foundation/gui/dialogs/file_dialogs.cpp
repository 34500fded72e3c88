/*
 * Builds Qt file choosers, runs them modally and hands back the chosen paths. Some helpers fill a
 * FileDialogRequest and leave the work to ExecuteFileDialog; the multi-picture and folder choosers
 * set up their own QFileDialog. Both routes ask CanShowDialogs before a chooser is built, and a
 * refusal gives the caller the same empty or false result as a cancel. Name filters pass through
 * FileDialogFilter on the way to Qt, and each chooser is fitted to the screen before it runs.
 */
#include "foundation/gui/dialogs/file_dialogs.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QImageReader>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTreeView>

#include "foundation/gui/dialogs/screen_fit.h"
#include "foundation/gui/dialogs/task_dialogs.h"

namespace vlm {
namespace {

// Gives one pair in the program's filter form, so the result still has to go through
// FileDialogFilter: formats png and jpg make "All pictures|*.png;*.jpg|".
QString AllPicturesFilter(bool withIcons = true) {
  QStringList patterns;
  for (const QByteArray& format : QImageReader::supportedImageFormats())
    if (withIcons || (format != "ico" && format != "cur" && format != "icns"))
      patterns << "*." + QString::fromLatin1(format);
  return "All pictures|" + patterns.join(';') + "|";
}

// Keeps a file dialog on the screen, and lets the columns of its detail view
// (size, type, date) take the width their texts need instead of cutting them.
class FileDialogFitter : public QObject {
 public:
  // The dialog is the parent and so deletes the fitter, which is why FitOnScreen can create one
  // and keep no pointer to it.
  explicit FileDialogFitter(QFileDialog& dialog) : QObject(&dialog) {
    KeepOnScreenWhileShown(dialog);
    dialog.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show) return false;
    // The dialog's own widgets exist once it shows (none for a desktop's dialog).
    for (auto* details : watched->findChildren<QTreeView*>()) {
      details->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
      // A stretched last column (the date) would take only what the others
      // leave, less than its text in a narrow chooser; the view scrolls instead.
      details->header()->setStretchLastSection(false);
    }
    // The event is only observed: returning true here would keep the dialog from handling its own
    // show event.
    return false;
  }
};

}  // namespace

void FitOnScreen(QFileDialog& dialog) { new FileDialogFitter(dialog); }

QString FileDialogFilter(const QString& filter) {
  const QStringList parts = filter.split('|');
  QStringList entries;
  // Steps over whole pairs, so the empty part after a closing "|" is left out:
  // "Pictures|*.png;*.jpg|" splits into three parts, i = 0 gives "Pictures (*.png *.jpg)", and i =
  // 2 ends the loop because 3 < 3 fails. A pair with a blank pattern list is dropped.
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    if (parts[i + 1].trimmed().isEmpty()) continue;
    entries << parts[i] + " (" + QString(parts[i + 1]).replace(';', ' ').simplified() + ")";
  }
  return entries.join(";;");
}

bool ExecuteFileDialog(QWidget* owner, const FileDialogRequest& request, QString& fileName) {
  int filterIndex = 0;
  return ExecuteFileDialog(owner, request, fileName, filterIndex);
}

bool ExecuteFileDialog(QWidget* owner, const FileDialogRequest& request, QString& fileName, int& filterIndex) {
  // Both results are reset before anything can fail, so after false the caller finds an empty name
  // and index 0, not its old values.
  fileName.clear();
  filterIndex = 0;
  if (!CanShowDialogs()) return false;
  QFileDialog dialog(owner, request.title, request.initialFolder);
  FitOnScreen(dialog);
  dialog.setAcceptMode(request.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  // Choosing several files works on existing ones only, so mustExist is not consulted in that
  // case. For a save dialog neither flag changes the mode, since its name may be new.
  if (request.open && request.multiSelect) {
    dialog.setFileMode(QFileDialog::ExistingFiles);
  } else {
    dialog.setFileMode(request.open && request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  }
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
  dialog.setOption(QFileDialog::ReadOnly, false);
  if (!request.defaultExt.isEmpty()) dialog.setDefaultSuffix(request.defaultExt);
  const QString filter = FileDialogFilter(request.filter);
  if (!filter.isEmpty()) dialog.setNameFilter(filter);
  // Without a defaultExt a typed name stays as typed, whichever filter is chosen. With one,
  // defaultExt holds until the user picks another filter.
  if (!request.defaultExt.isEmpty()) {
    // A typed name without an extension takes the chosen filter's.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& chosenFilter) {
      // Captures the first extension after the bracket: "Pictures (*.png *.jpg)" gives "png". "All
      // files (*.*)" does not match, as "*" is no word character, so the suffix set before stays.
      static const QRegularExpression kFirstExtension(R"(\(\*\.(\w+))");
      const QRegularExpressionMatch match = kFirstExtension.match(chosenFilter);
      if (match.hasMatch()) dialog.setDefaultSuffix(match.captured(1));
    });
  }
  if (dialog.exec() != QDialog::Accepted) return false;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return false;
  fileName = request.multiSelect ? chosen.join(',') : chosen.first();
  // indexOf gives -1 when the selected filter is not in the list, which max turns into 0. The
  // index counts the chooser's entries, so pairs that FileDialogFilter dropped have no number.
  filterIndex = std::max(0, static_cast<int>(dialog.nameFilters().indexOf(dialog.selectedNameFilter())));
  return true;
}

QString SelectFile(const QString& initialFolder, QWidget* owner, const QString& title, const QString& filter,
                   bool multiSelect) {
  FileDialogRequest request;
  request.initialFolder = initialFolder;
  request.title = title;
  request.filter = filter;
  request.mustExist = true;
  request.multiSelect = multiSelect;
  QString fileName;
  return ExecuteFileDialog(owner, request, fileName) ? fileName : QString();
}

std::string SelectZipFile(QWidget* owner, const std::string& title) {
  // The filter needs no closing "|": its two parts already form one pair, shown as "*.zip
  // (*.zip)".
  return SelectFile(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation), owner,
                    QString::fromStdString(title), "*.zip|*.zip", false)
      .toStdString();
}

QString SelectPictureFile(QWidget* owner, const QString& initialFolder, const QString& filter) {
  FileDialogRequest request;
  request.title = "Select Picture.";
  request.filter = filter.isEmpty() ? AllPicturesFilter() : filter;
  if (!initialFolder.isEmpty() && QDir(initialFolder).exists()) request.initialFolder = initialFolder;
  request.mustExist = true;
  QString fileName;
  return ExecuteFileDialog(owner, request, fileName) ? fileName : QString();
}

QStringList SelectPictureFiles(QWidget* owner, const QString& initialFolder, const QString& title) {
  if (!CanShowDialogs()) return {};
  QFileDialog dialog(owner, title,
                     !initialFolder.isEmpty() && QDir(initialFolder).exists() ? initialFolder : QString());
  FitOnScreen(dialog);
  dialog.setFileMode(QFileDialog::ExistingFiles);
  dialog.setNameFilter(FileDialogFilter(AllPicturesFilter(false)));
  return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
}

QString SelectFolder(QWidget* owner, const QString& title, const QString& start) {
  if (!CanShowDialogs()) return {};
  QFileDialog dialog(owner, title, QDir(start).exists() ? start : QString());
  FitOnScreen(dialog);
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly, true);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}

}  // namespace vlm
