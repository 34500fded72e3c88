/*
 * Shows the presets of one file as unticked rows and, on OK, removes the ticked ones from the text
 * that Load read and writes the result back. Load has to succeed before the dialog runs, because
 * the OK handler relies on its text and names. The preset store reaches this dialog and the name
 * question through callbacks that are installed once as a pair.
 */
#include "foundation/gui/dialogs/manage_presets_dialog.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/settings/presets.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/gui/dialogs/prompts.h"

namespace vlm {

Tfrm_managePresets::Tfrm_managePresets(const std::string& presetFilePath, QWidget* parent)
    : TfrmDefaultDialog(parent), path_(presetFilePath) {
  setObjectName("frm_managePresets");
  setWindowTitle("Manage User-Defined Presets");
  label = new QLabel("Check Presets to Delete ", panelMain);
  chblb_presets = new QListWidget(panelMain);
  chblb_presets->setObjectName("chblb_presets");
  auto* layout = new QVBoxLayout(panelMain);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(label);
  layout->addWidget(chblb_presets, 1);
  connect(btn_Ok, &QPushButton::clicked, this, &Tfrm_managePresets::btn_OkClick);
  connect(btn_Cancel, &QPushButton::clicked, this, &Tfrm_managePresets::btn_CancelClick);
  resize(367, 554);
}

bool Tfrm_managePresets::Load() {
  try {
    text_ = LoadTextFile(path_);
  } catch (const FileError& error) {
    ShowMessage(error.what(), kIconError);
    return false;
  }
  // Rows are added in the order of names_, one for each name, so a row number is also an index
  // into names_; btn_OkClick depends on this.
  names_ = PresetNames(text_);
  chblb_presets->clear();
  for (const std::string& name : names_) {
    auto* item = new QListWidgetItem(QString::fromStdString(name), chblb_presets);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    // Qt draws a check box only for an item that has a check state, so the flag alone would not
    // show one.
    item->setCheckState(Qt::Unchecked);
  }
  return true;
}

void Tfrm_managePresets::btn_OkClick() {
  std::vector<PresetChoice> choices;
  bool anyTicked = false;
  for (int i = 0; i < chblb_presets->count(); ++i) {
    const bool ticked = chblb_presets->item(i)->checkState() == Qt::Checked;
    anyTicked = anyTicked || ticked;
    choices.push_back({names_.at(static_cast<size_t>(i)), ticked});
  }
  // With nothing ticked the file is not written, yet the dialog still ends as accepted.
  if (anyTicked) {
    // A failed write keeps the dialog open with the ticks, so nothing is lost.
    try {
      SaveTextFile(path_, RemovePresets(text_, choices));
    } catch (const FileError& error) {
      ShowMessage(error.what(), kIconError);
      return;
    }
  }
  accept();
}

void Tfrm_managePresets::btn_CancelClick() { reject(); }

void InstallPresetDialogs() {
  PresetDialogs dialogs;
  dialogs.managePresets = [](const std::string& path) {
    Tfrm_managePresets dialog(path);
    // A failed Load skips exec, so the caller gets false just as for a cancel; true means OK, even
    // with no preset ticked.
    return dialog.Load() && dialog.exec() == QDialog::Accepted;
  };
  dialogs.askPresetName = [](const std::string& title, const std::string& names) {
    return AskPresetName(QString::fromStdString(title), QString::fromStdString(names)).toStdString();
  };
  SetPresetDialogs(std::move(dialogs));
}

}  // namespace vlm
