/*
 * Lists the files of one media folder and turns edits in the list into file operations. Open sets
 * the folder and fills the list, Upload copies chosen files in and fills it again, and Renamed
 * renames the file behind an edited item. Each item keeps its name on disk under Qt::UserRole, so
 * the old name is still known after the user has typed a new one. Signals of the list are blocked
 * while the code itself changes items, as each change would otherwise count as a rename.
 */
#include "specialpages/gui/settings_panel/offline_media_popup.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "foundation/gui/dialogs/screen_fit.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/gui/dialogs/file_dialogs.h"
#include "site/core/settings/web_ini.h"
#include "specialpages/core/settings_panel/offline_media.h"

namespace vlm::sp_panel {

OfflineMediaPopup::OfflineMediaPopup(QWidget* parent) : QFrame(parent, Qt::Popup) {
  setObjectName("sticky_offline_images");
  setFrameShape(QFrame::StyledPanel);
  auto* column = new QVBoxLayout(this);
  auto* panel = new QWidget(this);
  panel->setObjectName("advtb_offline_images");
  auto* inside = new QVBoxLayout(panel);
  inside->setContentsMargins(5, 5, 5, 5);
  lst_offline_media = new QListWidget(panel);
  lst_offline_media->setObjectName("lst_offline_media");
  lst_offline_media->setViewMode(QListView::ListMode);
  lst_offline_media->setFlow(QListView::LeftToRight);
  lst_offline_media->setWrapping(true);
  lst_offline_media->setIconSize(QSize(16, 16));
  lst_offline_media->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // Editing starts with the edit key or a click on an item already selected, not with a double
  // click.
  lst_offline_media->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
  const QFontMetrics metrics(font());
  lst_offline_media->setMinimumSize(metrics.averageCharWidth() * 60, metrics.lineSpacing() * 10);
  inside->addWidget(lst_offline_media);
  btn_podcastuploads = new QToolButton(panel);
  btn_podcastuploads->setObjectName("btn_podcastuploads");
  btn_podcastuploads->setText("Upload");
  btn_podcastuploads->setToolTip("Copy files into the site's media folder");
  inside->addWidget(btn_podcastuploads);
  column->addWidget(panel);
  connect(btn_podcastuploads, &QToolButton::clicked, this, [this] { Upload(); });
  // itemChanged reports changes of an item's text, data or flags, whether made by the user or by
  // code.
  connect(lst_offline_media, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) { Renamed(item); });
}

// The button must not be null, as it is dereferenced for the placing. folder_ has to be set before
// Fill reads it, and podcast_ is kept for the file filter in Upload.
void OfflineMediaPopup::Open(QWidget* below, const std::string& projectFolder, bool podcast) {
  folder_ = OfflineMediaFolder(projectFolder);
  podcast_ = podcast;
  Fill();
  show();  // placed as shown, with its frame, on the screen under its button
  PlaceUnder(*this, *below);
}

void OfflineMediaPopup::Fill() {
  const QSignalBlocker quiet(lst_offline_media);
  lst_offline_media->clear();
  QFileIconProvider icons;
  for (const std::string& name : ListOfflineMedia(folder_)) {
    const QString text = QString::fromStdString(name);
    // Folder and name are joined without a separator, so folder_ has to end with one for the icon
    // lookup to find the file.
    auto* item = new QListWidgetItem(icons.icon(QFileInfo(QString::fromStdString(folder_ + name))), text);
    item->setData(Qt::UserRole, text);  // the name on disk while the user edits
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    lst_offline_media->addItem(item);
  }
}

void OfflineMediaPopup::Upload() {
  // Without site settings the file dialog gets no start folder, and the chosen one is not
  // remembered.
  TWebIni* settings = WebIni();
  const QString start = settings ? QString::fromStdString(settings->LAST_SINGLEIMAGESFOLDER) : QString();
  const QString chosen =
      SelectFile(start, this, "Select Files", QString::fromStdString(OfflineMediaFilter(podcast_)), true);
  if (chosen.isEmpty()) return;
  std::vector<std::string> files;
  // The dialog returns several files as one text joined by commas: "a.png,b.png" gives two files.
  for (const QString& file : chosen.split(',', Qt::SkipEmptyParts)) files.push_back(file.toStdString());
  if (settings) settings->LAST_SINGLEIMAGESFOLDER = FileFolderOf(files.front());
  const std::vector<std::string> failed = CopyIntoOfflineMedia(folder_, files);
  // Filled again even if some copies failed, so that the files that did arrive are shown.
  Fill();
  // Names the first failed file and counts the others: three failures starting with a.png read
  // "a.png and 2 more", a single one just "a.png".
  if (!failed.empty())
    ShowMessage("These files could not be copied into the media folder: " + failed.front() +
                    (failed.size() > 1 ? " and " + std::to_string(failed.size() - 1) + " more" : ""),
                kIconWarning);
}

void OfflineMediaPopup::Renamed(QListWidgetItem* item) {
  const std::string before = item->data(Qt::UserRole).toString().toStdString();
  const std::string after = item->text().trimmed().toStdString();
  // An empty answer means the file was renamed; otherwise it is the reason to show to the user.
  const std::string why = RenameOfflineMedia(folder_, before, after);
  // Both setText and setData would emit itemChanged and start another rename from within this one.
  const QSignalBlocker quiet(lst_offline_media);
  if (!why.empty()) {
    item->setText(QString::fromStdString(before));
    ShowMessage(why, kIconWarning);
    return;
  }
  // The typed text may have had spaces around it, so the trimmed name is shown. The stored name
  // must follow, or the next rename would look for a file that no longer exists.
  item->setText(QString::fromStdString(after));
  item->setData(Qt::UserRole, QString::fromStdString(after));
}

}  // namespace vlm::sp_panel
