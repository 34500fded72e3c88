// Open and save file choosers. Filters come in the program's form: pairs of
// a description and a pattern list ("*.png;*.jpg"), each followed by "|",
// e.g. "Pictures|*.png;*.jpg|All files|*.*|".
#pragma once
#include <QString>
#include <QStringList>
#include <string>

class QFileDialog;
class QWidget;

namespace vlm {

struct FileDialogRequest {
  QString defaultExt;     // without the dot; added to a typed name without one
  QString filter;         // the program's form; empty: all files
  QString initialFolder;  // empty: the chooser's own choice
  QString title;
  bool mustExist = false;
  bool overwritePrompt = false;
  bool open = true;  // false: a save dialog
  bool multiSelect = false;
};

// Keeps a chooser the program makes itself on the screen, the columns of its
// detail view (size, type, date) as wide as their texts.
void FitOnScreen(QFileDialog& dialog);

// The filter in the chooser's form: "Pictures (*.png *.jpg);;All files (*.*)".
QString FileDialogFilter(const QString& filter);

// Runs the chooser; false when cancelled (or no dialog can be shown). The
// chooser starts with an empty name. `fileName` receives the chosen full
// path, or with multiSelect the full paths joined by ",".
bool ExecuteFileDialog(QWidget* owner, const FileDialogRequest& request, QString& fileName);
// The same; FilterIndex receives the position (from 0) of the filter the
// user chose, for commands whose filters name the format to write or read.
bool ExecuteFileDialog(QWidget* owner, const FileDialogRequest& request, QString& fileName, int& filterIndex);

// An existing file (or files, joined by ","); empty when cancelled.
QString SelectFile(const QString& initialFolder, QWidget* owner, const QString& title, const QString& filter,
                   bool multiSelect);

// A zip archive, the chooser starting in the desktop folder; "" when
// cancelled.
std::string SelectZipFile(QWidget* owner, const std::string& title);

// A picture file, titled "Select Picture."; without a filter every picture
// format Qt reads is offered. The initial folder is used only when it exists.
QString SelectPictureFile(QWidget* owner, const QString& initialFolder, const QString& filter = {});

// Picture files, several at once, titled Title; the formats Qt reads except
// icons. Empty when cancelled.
QStringList SelectPictureFiles(QWidget* owner, const QString& initialFolder, const QString& title);

// An existing folder chosen in the folder chooser (Start is used when it
// exists); empty when cancelled or no dialog can be shown.
QString SelectFolder(QWidget* owner, const QString& title, const QString& start);

}  // namespace vlm
