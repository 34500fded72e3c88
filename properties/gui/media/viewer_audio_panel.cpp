/*
 * Keeps an ordered list of audio file names in a list widget, which is also the only place the
 * order is stored. SetTracks fills it, the buttons change the rows in place, and Tracks reads them
 * back from top to bottom. Work on the files themselves goes through the addAudio and deleteAudio
 * callbacks, so the panel handles nothing but names.
 */
#include "properties/gui/media/viewer_audio_panel.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/gui/dialogs/widget_place.h"
#include "foundation/gui/controls/list_rows.h"

namespace vlm::props {

ViewerAudioPanel::ViewerAudioPanel(QWidget* parent) : QGroupBox("Zivuziriv Audio", parent) {
  setObjectName("panel_zivuziriv");
  auto* row = new QHBoxLayout(this);
  lb_zivuziriv2_audio = Named(new QListWidget(this), "lb_zivuziriv2_audio");
  lb_zivuziriv2_audio->setMaximumHeight(fontMetrics().height() * 6);
  row->addWidget(lb_zivuziriv2_audio, 1);
  auto* buttons = new QVBoxLayout;
  btn_addaudio = Named(new QPushButton("Add Audio ", this), "btn_addaudio");
  btn_deleteaudio = Named(new QPushButton("Delete selected", this), "btn_deleteaudio");
  btn_audioup = Named(new QPushButton("Up", this), "btn_audioup");
  btn_audiodown = Named(new QPushButton("Down", this), "btn_audiodown");
  for (QPushButton* button : {btn_addaudio, btn_deleteaudio, btn_audioup, btn_audiodown}) buttons->addWidget(button);
  buttons->addStretch();
  row->addLayout(buttons);
  connect(btn_addaudio, &QPushButton::clicked, this, &ViewerAudioPanel::Add);
  connect(btn_deleteaudio, &QPushButton::clicked, this, &ViewerAudioPanel::DeleteSelected);
  connect(btn_audioup, &QPushButton::clicked, this, [this] { MoveCurrentRow(*lb_zivuziriv2_audio, -1); });
  connect(btn_audiodown, &QPushButton::clicked, this, [this] { MoveCurrentRow(*lb_zivuziriv2_audio, 1); });
}

// Replaces the whole list and takes the names as given; the duplicate check in Add does not apply
// here.
void ViewerAudioPanel::SetTracks(const std::vector<std::string>& tracks) {
  lb_zivuziriv2_audio->clear();
  for (const std::string& track : tracks) lb_zivuziriv2_audio->addItem(QString::fromStdString(track));
}

std::vector<std::string> ViewerAudioPanel::Tracks() const {
  std::vector<std::string> tracks;
  for (int i = 0; i < lb_zivuziriv2_audio->count(); ++i)
    tracks.push_back(lb_zivuziriv2_audio->item(i)->text().toStdString());
  return tracks;
}

void ViewerAudioPanel::Add() {
  if (!addAudio) return;
  // The list is searched again for each name, so a repeat within one batch is dropped too: with
  // "a.mp3" listed, a batch of "a.mp3", "b.mp3", "b.mp3" adds one row.
  for (const std::string& name : addAudio())
    if (lb_zivuziriv2_audio->findItems(QString::fromStdString(name), Qt::MatchExactly).isEmpty())
      lb_zivuziriv2_audio->addItem(QString::fromStdString(name));
}

void ViewerAudioPanel::DeleteSelected() {
  const int row = lb_zivuziriv2_audio->currentRow();
  // The current row is -1 when nothing is selected or the list is empty.
  if (row < 0) return;
  // The callback needs the name, so it runs while the row still exists.
  if (deleteAudio) deleteAudio(lb_zivuziriv2_audio->item(row)->text().toStdString());
  // takeItem only detaches the item and passes ownership to the caller, so it has to be deleted
  // here.
  delete lb_zivuziriv2_audio->takeItem(row);
}

}  // namespace vlm::props
