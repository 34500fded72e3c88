/*
 * Edits a player's ordered MP3 names and its loop flag, which are kept together in one parameter
 * text. LoadParameters fills the list and remembers the folder, so it has to run before entries
 * are added; StoreParameters later writes the rows back in the order they then have. The rows are
 * the only store of the names, so dragging, moving and deleting leave no second copy to keep in
 * step. Files picked through chooseFiles are copied into the folder first and listed afterwards.
 */
#include "properties/gui/media/audio_list_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/gui/controls/list_rows.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "properties/core/media/audio_list_params.h"

namespace vlm::props {

Tfrm_flash_audio_prop::Tfrm_flash_audio_prop(QWidget* parent) : TfrmDefaultDialog(parent) {
  setObjectName("Tfrm_flash_audio_prop");
  setWindowTitle("Flash player properties");
  auto* grid = new QGridLayout(panelMain);
  list_mp3 = Named(new QListWidget(panelMain), "list_mp3");
  list_mp3->setDragDropMode(QAbstractItemView::InternalMove);  // a dragged name moves to where it is dropped
  list_mp3->setMinimumHeight(fontMetrics().height() * 10);
  btn_addentry = Named(new QPushButton("Add new entry", panelMain), "btn_addentry");
  btn_up = Named(new QPushButton("Up", panelMain), "btn_up");
  btn_down = Named(new QPushButton("Down", panelMain), "btn_down");
  btn_delete = Named(new QPushButton("delete", panelMain), "btn_delete");
  chb_loop = Named(new QCheckBox("Loop", panelMain), "chb_loop");
  grid->addWidget(list_mp3, 0, 0, 5, 1);
  grid->addWidget(btn_addentry, 0, 1);
  grid->addWidget(btn_up, 1, 1);
  grid->addWidget(btn_down, 2, 1);
  grid->addWidget(btn_delete, 3, 1);
  grid->addWidget(chb_loop, 5, 0);
  grid->setRowStretch(4, 1);
  connect(btn_addentry, &QPushButton::clicked, this, &Tfrm_flash_audio_prop::AddEntries);
  connect(btn_up, &QPushButton::clicked, this, [this] { MoveSelected(-1); });
  connect(btn_down, &QPushButton::clicked, this, [this] { MoveSelected(1); });
  connect(btn_delete, &QPushButton::clicked, this, &Tfrm_flash_audio_prop::DeleteSelected);
  connect(btn_Ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void Tfrm_flash_audio_prop::LoadParameters(const std::string& params, const std::string& folder, bool miniEditor) {
  folder_ = folder;
  miniEditor_ = miniEditor;
  const AudioListValues values = ReadAudioListParams(params);
  list_mp3->clear();
  for (const std::string& name : values.names) list_mp3->addItem(QString::fromStdString(name));
  chb_loop->setChecked(values.loop);
}

// The text in params is both input and output: StoreAudioListParams gets the old text with the new
// values, and its result replaces it.
void Tfrm_flash_audio_prop::StoreParameters(std::string& params) const {
  AudioListValues values;
  for (int i = 0; i < list_mp3->count(); ++i) values.names.push_back(list_mp3->item(i)->text().toStdString());
  values.loop = chb_loop->isChecked();
  params = StoreAudioListParams(params, values);
}

void Tfrm_flash_audio_prop::AddEntries() {
  // The chooser is optional: without one the button does nothing.
  if (!chooseFiles) return;
  for (const std::string& file : chooseFiles(miniEditor_)) {
    const std::string name = FileNameOf(ToSlashPath(file));  // never leaves the mp3 folder
    if (name.empty()) continue;
    // A failed copy is accepted when a file of that name already lies in the folder; otherwise the
    // name stays out of the list and the next file is tried. Folder and name are joined as they
    // are, hence the "/" the folder must end with.
    if (!CopyFileTo(file, folder_ + name) && !IsFile(folder_ + name)) {
      ShowMessage("The file could not be copied into the player's folder: " + file, kIconError);
      continue;
    }
    list_mp3->addItem(QString::fromStdString(name));
  }
}

void Tfrm_flash_audio_prop::MoveSelected(int step) { MoveCurrentRow(*list_mp3, step); }

// takeItem gives the row up to its caller, so it is deleted here. With no current row currentRow
// is -1 and nothing happens.
void Tfrm_flash_audio_prop::DeleteSelected() {
  // The file stays in the folder: another page's player may play it.
  if (const int row = list_mp3->currentRow(); row >= 0) delete list_mp3->takeItem(row);
}

void Tfrm_flash_audio_prop::keyPressEvent(QKeyEvent* event) {
  // Delete counts only while the list has the focus; other keys keep their usual meaning in the
  // dialog.
  if (event->key() == Qt::Key_Delete && list_mp3->hasFocus()) {
    DeleteSelected();
    return;
  }
  TfrmDefaultDialog::keyPressEvent(event);
}

}  // namespace vlm::props
