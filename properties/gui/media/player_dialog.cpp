/*
 * Edits a media player's play list and skin and saves them under the player's number. Each list
 * row holds a key, and the track behind it lives in tracks_ under that key; the rows give the
 * order, the map the contents, and Tracks joins them. SetPlayer must run before LoadEntries, cover
 * choice or a preview, since they use its folder, charset or number. RefreshPreview saves the
 * current state as player 0 and builds a page in the project's temp folder, which FormClose
 * removes. Accept gives a new player its number and saves the real settings.
 */
#include "properties/gui/media/player_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/settings/dialog_page.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/webtext_html.h"
#include "foundation/gui/controls/list_rows.h"
#include "foundation/gui/dialogs/file_dialogs.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "platform/browser/browser_view.h"
#include "properties/core/media/media_player.h"
#include "properties/core/media/id3v2_tag.h"
#include "properties/core/media/player_skins.h"
#include "site/core/ports/image_factory_services.h"
#include "site/core/ports/project_ports.h"
#include "site/core/settings/web_ini.h"

namespace vlm::props {
namespace {

constexpr const char* kTrackFilter = "Flash Audio/Video Files(*.mp3;*.mp4;*.flv;*.swf)|*.mp3;*.mp4;*.flv;*.swf|";

// Title, artist and album of a tagged MP3 file; empty texts without a tag.
void ReadTrackTag(const std::string& file, PlayerTrack& track) {
  // The test looks for ".mp3" in the path without regard to case, so other media are not opened at
  // all. The track's texts then stay as the caller set them.
  if (!ContainsNoCase(file, ".mp3")) return;
  Tid3v2tag tag;
  if (tag.LoadFromFile(file, 0) > 254) return;
  tag.GetFrameText("TIT2", track.title);
  tag.GetFrameText("TPE1", track.artist);
  tag.GetFrameText("TALB", track.album);
}

std::string DesktopFolder() { return QDir::homePath().toStdString() + "/Desktop"; }

}  // namespace

// Both folders are joined with names such as "web/" and "plugins/" without a separator, so they
// must end with "/". The parameters are moved from here: the body has to use the members.
Tfrm_advancedplayer::Tfrm_advancedplayer(QWidget* parent, std::string projectFolder, std::string programFolder)
    : TfrmDefaultDialog(parent), projectFolder_(std::move(projectFolder)), programFolder_(std::move(programFolder)) {
  setObjectName("Tfrm_advancedplayer");
  setWindowTitle("Flash Audio/Video (MP3/FLV) Player");
  auto* column = new QVBoxLayout(panelMain);

  panel_tracks = Named(new QWidget(panelMain), "panel_tracks");
  auto* tracks = new QGridLayout(panel_tracks);
  tracks->setContentsMargins(0, 0, 0, 0);
  lb_entries = Named(new QListWidget(panel_tracks), "lb_entries");
  // Dragging changes the order of the rows only. A row keeps its key in Qt::UserRole, so its track
  // goes with it and tracks_ needs no update.
  lb_entries->setDragDropMode(QAbstractItemView::InternalMove);
  lb_entries->setMinimumHeight(fontMetrics().height() * 8);
  auto* buttons = new QVBoxLayout;
  btn_addtrack = Named(new QPushButton("Add new track", panel_tracks), "btn_addtrack");
  btn_url = Named(new QPushButton("url", panel_tracks), "btn_url");
  btn_edit = Named(new QPushButton("edit", panel_tracks), "btn_edit");
  btn_up = Named(new QPushButton("Up", panel_tracks), "btn_up");
  btn_down = Named(new QPushButton("Down", panel_tracks), "btn_down");
  btn_delete = Named(new QPushButton("delete track (use shift to delete all)", panel_tracks), "btn_delete");
  btn_import = Named(new QPushButton("import", panel_tracks), "btn_import");
  btn_export = Named(new QPushButton("export", panel_tracks), "btn_export");
  for (QPushButton* b : {btn_addtrack, btn_url, btn_edit, btn_up, btn_down, btn_delete, btn_import, btn_export})
    buttons->addWidget(b);
  buttons->addStretch();
  panel_url = Named(new QWidget(panel_tracks), "panel_url");
  auto* url = new QHBoxLayout(panel_url);
  url->setContentsMargins(0, 0, 0, 0);
  ed_url = Named(new QLineEdit(panel_url), "ed_url");
  btn_apply = Named(new QPushButton("apply", panel_url), "btn_apply");
  url->addWidget(ed_url, 1);
  url->addWidget(btn_apply);
  // Shown by OpenUrlPanel and hidden again by ApplyUrl.
  panel_url->hide();

  auto* texts = new QFormLayout;
  ed_title = Named(new QLineEdit(panel_tracks), "ed_title");
  ed_artist = Named(new QLineEdit(panel_tracks), "ed_artist");
  ed_album = Named(new QLineEdit(panel_tracks), "ed_album");
  texts->addRow("Title", ed_title);
  texts->addRow("Artist", ed_artist);
  texts->addRow("Album", ed_album);
  auto* cover = new QHBoxLayout;
  lab_cover = Named(new QLabel(panel_tracks), "lab_cover");
  btn_cover = Named(new QPushButton("Browse", panel_tracks), "btn_cover");
  btn_clearcover = Named(new QPushButton("clear", panel_tracks), "btn_clearcover");
  cover->addWidget(lab_cover, 1);
  cover->addWidget(btn_cover);
  cover->addWidget(btn_clearcover);
  texts->addRow("Cover", cover);
  tracks->addWidget(lb_entries, 0, 0);
  tracks->addLayout(buttons, 0, 1);
  tracks->addWidget(panel_url, 1, 0, 1, 2);
  tracks->addLayout(texts, 2, 0, 1, 2);
  column->addWidget(panel_tracks);

  auto* skin = new QHBoxLayout;
  cmb_skin = Named(new QComboBox(panelMain), "cmb_skin");
  chb_autoplay = Named(new QCheckBox("Autoplay", panelMain), "chb_autoplay");
  btn_refresh = Named(new QPushButton("Refresh", panelMain), "btn_refresh");
  btn_settings = Named(new QPushButton("Settings", panelMain), "btn_settings");
  skin->addWidget(new QLabel("Skin", panelMain));
  skin->addWidget(cmb_skin, 1);
  skin->addWidget(chb_autoplay);
  skin->addWidget(btn_refresh);
  skin->addWidget(btn_settings);
  column->addLayout(skin);
  lab_html5 = Named(new QLabel("HTML5 PLAYER can only play mp3/mp4 audio!", panelMain), "lab_html5");
  lab_html5->hide();
  column->addWidget(lab_html5);
  chrome = Named(new browser::BrowserView(panelMain), "chrome");
  chrome->setMinimumHeight(fontMetrics().height() * 12);
  column->addWidget(chrome, 1);
  setMinimumWidth(fontMetrics().averageCharWidth() * 80);

  for (const std::string& name : ListPlayerSkins(programFolder_)) cmb_skin->addItem(QString::fromStdString(name));

  connect(lb_entries, &QListWidget::currentRowChanged, this, [this] { ShowCurrent(); });
  // A double click copies the entry's text to the clipboard. Only an entry that starts with
  // "http:" or "https:" is opened as well; a plain file name such as "song.mp3" is not.
  connect(lb_entries, &QListWidget::itemDoubleClicked, this, [](QListWidgetItem* item) {
    QApplication::clipboard()->setText(item->text());
    if (item->text().startsWith("http:") || item->text().startsWith("https:"))
      QDesktopServices::openUrl(QUrl(item->text()));
  });
  // Ties one text field to one member of the current track. textEdited is raised by typing but not
  // by setText, so ShowCurrent can fill the fields for another row without writing back into a
  // track.
  const auto edited = [this](std::string PlayerTrack::*field, QLineEdit* edit) {
    connect(edit, &QLineEdit::textEdited, this, [this, field](const QString& text) {
      if (PlayerTrack* track = Current()) track->*field = text.toStdString();
    });
  };
  edited(&PlayerTrack::title, ed_title);
  edited(&PlayerTrack::artist, ed_artist);
  edited(&PlayerTrack::album, ed_album);
  connect(btn_addtrack, &QPushButton::clicked, this, &Tfrm_advancedplayer::AddFiles);
  connect(btn_url, &QPushButton::clicked, this, [this] { OpenUrlPanel(false); });
  connect(btn_edit, &QPushButton::clicked, this, [this] { OpenUrlPanel(true); });
  connect(btn_apply, &QPushButton::clicked, this, &Tfrm_advancedplayer::ApplyUrl);
  connect(btn_up, &QPushButton::clicked, this, [this] { MoveSelected(-1); });
  connect(btn_down, &QPushButton::clicked, this, [this] { MoveSelected(1); });
  // Shift is read at the moment of the click and turns deleting one track into deleting all.
  connect(btn_delete, &QPushButton::clicked, this,
          [this] { DeleteTracks(QApplication::keyboardModifiers() & Qt::ShiftModifier); });
  connect(btn_cover, &QPushButton::clicked, this, &Tfrm_advancedplayer::ChooseCover);
  // Only the track's reference to its cover is cleared; the picture file stays in the page's
  // folder.
  connect(btn_clearcover, &QPushButton::clicked, this, [this] {
    if (PlayerTrack* track = Current()) track->image.clear();
    ShowCurrent();
    RefreshPreview();
  });
  connect(btn_import, &QPushButton::clicked, this, &Tfrm_advancedplayer::Import);
  connect(btn_export, &QPushButton::clicked, this, &Tfrm_advancedplayer::Export);
  // activated comes from the user's choice alone. SelectSkin and SelectStartSkin set the index in
  // code and call RefreshPreview themselves, so the preview is built once and not twice.
  connect(cmb_skin, &QComboBox::activated, this, [this] { RefreshPreview(); });
  connect(btn_refresh, &QPushButton::clicked, this, &Tfrm_advancedplayer::RefreshPreview);
  connect(btn_settings, &QPushButton::clicked, this, [this] { panel_tracks->setVisible(!panel_tracks->isVisible()); });
  connect(btn_Ok, &QPushButton::clicked, this, &Tfrm_advancedplayer::Accept);
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  // With no tracks yet, this disables the text fields and the cover buttons.
  ShowCurrent();
}

Tfrm_advancedplayer::~Tfrm_advancedplayer() = default;

// Only stores the surroundings and reads the autoplay switch; LoadEntries or one of the skin
// selectors then builds the preview. A player number of 0 stands for a new player, which Accept
// gives its own.
void Tfrm_advancedplayer::SetPlayer(const std::string& pageFolder, int charset, int playerId,
                                    const std::string& params) {
  pageFolder_ = pageFolder;
  charset_ = charset;
  PlayerId = playerId;
  chb_autoplay->setChecked(ContainsNoCase(params, "autoplay=1"));
}

void Tfrm_advancedplayer::LoadEntries() {
  // A player without a settings file keeps the list, the skin and StartSkin as they are.
  if (!IsFile(PlayerSettingsPath(projectFolder_, PlayerId))) return;
  const PlayerSettings settings = LoadPlayerSettingsFile(projectFolder_, PlayerId);
  // Tracks are added to the rows already there; nothing is cleared first.
  for (const PlayerTrack& track : settings.tracks) AddTrack(track);
  if (lb_entries->count() > 0) lb_entries->setCurrentRow(0);
  StartSkin = settings.skin;
  SelectSkin(settings.skin);
}

void Tfrm_advancedplayer::SelectSkin(const std::string& skin) {
  // An unknown skin leaves the current one selected, but the preview is still built, as it also
  // has to show the tracks.
  const int index = cmb_skin->findText(QString::fromStdString(skin));
  if (index >= 0) cmb_skin->setCurrentIndex(index);
  RefreshPreview();
}

void Tfrm_advancedplayer::SelectStartSkin(const std::string& lastSkin) {
  int index = cmb_skin->findText(QString::fromStdString(lastSkin));
  // Catches both a skin that is not found (-1) and the first entry (0). With six skins either case
  // selects index 4, the fifth; with four or fewer it selects index 0. A last skin found at index
  // 2 is taken as it is.
  if (index < 1) index = cmb_skin->count() > 4 ? 4 : 0;
  cmb_skin->setCurrentIndex(index);
  RefreshPreview();
}

// Follows the rows and not the map, so the result has the order the user sees after dragging or
// moving.
std::vector<PlayerTrack> Tfrm_advancedplayer::Tracks() const {
  std::vector<PlayerTrack> list;
  for (int i = 0; i < lb_entries->count(); ++i)
    if (auto found = tracks_.find(lb_entries->item(i)->data(Qt::UserRole).toInt()); found != tracks_.end())
      list.push_back(found->second);
  return list;
}

std::string Tfrm_advancedplayer::Skin() const { return cmb_skin->currentText().toStdString(); }

// Read from skins.ini at each call, for the skin then selected. If the file cannot be read the
// data is empty, and callers go on with that.
std::string Tfrm_advancedplayer::SkinData() const {
  try {
    return PlayerSkinData(LoadTextFile(programFolder_ + "plugins/advplayer/skins.ini"), Skin());
  } catch (const std::exception&) {
    return {};
  }
}

// The folder beside the page, with names appended directly: "C:/site/" and "documents/" give
// "C:/site/web/documents/". The page folder therefore has to end with "/" unless it is empty.
std::string Tfrm_advancedplayer::MediaFolder() const { return projectFolder_ + "web/" + pageFolder_; }

// Adds a track at the end and returns its row, so that a caller can select it: with three rows
// present the new one is row 3. Keys only count up, so a deleted track's key is not given out
// again.
int Tfrm_advancedplayer::AddTrack(PlayerTrack track) {
  const int key = nextKey_++;
  auto* item = new QListWidgetItem(QString::fromStdString(track.path));
  item->setData(Qt::UserRole, key);
  // The path was copied into the row above, before this move empties the track. The map is filled
  // before the row is added, so no row in the list is without its track.
  tracks_[key] = std::move(track);
  lb_entries->addItem(item);
  return lb_entries->count() - 1;
}

// The pointer leads into tracks_ itself, so changes through it are kept. It must not be used after
// its entry has been erased; null means that no row is selected.
PlayerTrack* Tfrm_advancedplayer::Current() {
  QListWidgetItem* item = lb_entries->currentItem();
  if (!item) return nullptr;
  auto found = tracks_.find(item->data(Qt::UserRole).toInt());
  return found == tracks_.end() ? nullptr : &found->second;
}

// Brings the text fields and the cover in line with the selected row. It runs on each change of
// row, and is called directly where a track changes while its row stays selected.
void Tfrm_advancedplayer::ShowCurrent() {
  const PlayerTrack* track = Current();
  const bool any = lb_entries->count() > 0;
  for (QWidget* w : std::initializer_list<QWidget*>{ed_title, ed_artist, ed_album, btn_cover, btn_clearcover})
    w->setEnabled(any);
  ed_title->setText(track ? QString::fromStdString(track->title) : QString());
  ed_artist->setText(track ? QString::fromStdString(track->artist) : QString());
  ed_album->setText(track ? QString::fromStdString(track->album) : QString());
  lab_cover->clear();
  if (track && !track->image.empty()) {
    const std::string file = MediaFolder() + track->image;
    // The cover is drawn only if its file is there; otherwise the label stays empty while the
    // track keeps its picture name.
    if (IsFile(file)) {
      lab_cover->setPixmap(QPixmap(QString::fromStdString(file)).scaledToHeight(fontMetrics().height() * 3));
      lab_cover->setToolTip("(" + QString::fromStdString(track->image) + ")");
    }
  }
}

void Tfrm_advancedplayer::AddFiles() {
  const QString chosen = SelectFile(QString(), this, "Add new track", kTrackFilter, true);
  if (chosen.isEmpty()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Several chosen files arrive as one text with commas between them, and empty parts are skipped.
  for (const QString& entry : chosen.split(',', Qt::SkipEmptyParts)) {
    const std::string file = entry.toStdString();
    // The copy keeps only the file's own name: it stays beside the page.
    const std::string name = FileNameOf(ToSlashPath(file));
    if (name.empty()) continue;
    // A copy that fails is no obstacle when a file of that name already lies beside the page. Only
    // if there is none does the user get a message, and the remaining files are still tried.
    if (!CopyFileTo(file, MediaFolder() + name) && !IsFile(MediaFolder() + name)) {
      ShowMessage("The file could not be copied beside the page: " + file, kIconError);
      continue;
    }
    PlayerTrack track;
    // Taken before the track is added, so the first one gets 0 and a fourth gets 3.
    track.number = lb_entries->count();
    track.path = name;
    // The tag is read from the chosen file, whose full path is at hand; the track itself keeps
    // only the bare name.
    ReadTrackTag(file, track);
    lb_entries->setCurrentRow(AddTrack(std::move(track)));
    // Lets the new row appear while further files are still being copied.
    QApplication::processEvents();
  }
  QApplication::restoreOverrideCursor();
  // Once for the whole batch, as each preview writes files and loads a page.
  RefreshPreview();
}

// One panel serves both buttons, and editingUrl_ tells ApplyUrl which of them opened it. Editing
// needs a selected track; adding starts with an empty field.
void Tfrm_advancedplayer::OpenUrlPanel(bool edit) {
  if (edit && !Current()) return;
  editingUrl_ = edit;
  ed_url->setText(edit ? QString::fromStdString(Current()->path) : QString());
  panel_url->show();
  ed_url->setFocus();
}

void Tfrm_advancedplayer::ApplyUrl() {
  const std::string address = ed_url->text().trimmed().toStdString();
  // A blank address changes nothing and leaves the panel open for another try.
  if (address.empty()) return;
  if (editingUrl_) {
    if (PlayerTrack* track = Current()) {
      // The path is held twice, in the track and as the text of its row, so both are changed
      // together.
      track->path = address;
      lb_entries->currentItem()->setText(QString::fromStdString(address));
    }
  } else {
    PlayerTrack track;
    track.number = lb_entries->count();
    track.path = address;
    lb_entries->setCurrentRow(AddTrack(std::move(track)));
    RefreshPreview();
  }
  ed_url->clear();
  panel_url->hide();
}

void Tfrm_advancedplayer::MoveSelected(int step) { MoveCurrentRow(*lb_entries, step); }

// Removes the selected track, or all of them, from the list and from tracks_. The media files stay
// beside the page. With nothing selected and all false, no track is removed.
void Tfrm_advancedplayer::DeleteTracks(bool all) {
  if (all) {
    lb_entries->clear();
    tracks_.clear();
  } else if (QListWidgetItem* item = lb_entries->currentItem()) {
    // The key is read from the row while the row still exists; after that takeItem hands the row
    // over and it is deleted here.
    tracks_.erase(item->data(Qt::UserRole).toInt());
    delete lb_entries->takeItem(lb_entries->row(item));
  }
  // After deleting row 3 the first row is selected, not a neighbour. ShowCurrent is still called
  // directly, because no signal comes when row 0 was current already or the list is now empty.
  if (lb_entries->count() > 0) lb_entries->setCurrentRow(0);
  ShowCurrent();
  RefreshPreview();
}

void Tfrm_advancedplayer::ChooseCover() {
  PlayerTrack* track = Current();
  TWebIni* settings = WebIni();
  if (!track) return;
  const std::string chosen = pictureChooser().SelectPictureFile(settings ? settings->LAST_SINGLEIMAGESFOLDER : "");
  if (chosen.empty()) return;
  // Remembered as soon as a picture is chosen, so the next choice starts in its folder even if the
  // cropping is then given up.
  if (settings) settings->LAST_SINGLEIMAGESFOLDER = FileFolderOf(chosen);
  // Cut to the skin's cover size in the image factory; cancelling it changes nothing.
  const PlayerSkinSize size = ReadPlayerSkinSize(SkinData());
  // The image factory answers with a list of fields, of which the first is the path of the cut
  // picture; an empty one ends the work here.
  const std::string cropped =
      GetField(imageFactoryServices().ScaleAndCropImage(chosen, 0, 0, size.coverWidth, size.coverHeight, false), 1);
  if (cropped.empty()) return;
  // Blanks in the name become underscores, so "my cover.png" is stored as "my_cover.png" both on
  // disk and in the track.
  const std::string name = ReplaceAll(FileNameOf(ToSlashPath(cropped)), " ", "_");
  const bool copied = !name.empty() && (CopyFileTo(cropped, MediaFolder() + name) || IsFile(MediaFolder() + name));
  // The cut picture was only needed for the copy, so it is removed whether or not the copy worked.
  // This has to follow the copying, which reads it.
  DeleteFiles(cropped);
  if (!copied) {
    ShowMessage("The picture could not be copied beside the page: " + chosen, kIconError);
    return;
  }
  track->image = name;
  ShowCurrent();
  RefreshPreview();
}

void Tfrm_advancedplayer::Import() {
  const QString file = SelectFile(QString::fromStdString(DesktopFolder()), this, "Select Advanced player xml database!",
                                  "Advanced Player Xml Files (*.xml)|*.xml", false);
  if (file.isEmpty()) return;
  std::string xml;
  try {
    xml = LoadTextFile(file.toStdString());
  } catch (const std::exception&) {
    ShowMessage("The file could not be read: " + file.toStdString(), kIconError);
    return;
  }
  // Checked apart from the parsing, so that a file without tracks is reported differently from a
  // list that cannot be read.
  if (!Contains(xml, "<track>")) {
    ShowMessage("No tracks in database!", kIconInformation);
    return;
  }
  // The count of present rows is passed along because the imported tracks are added behind them.
  // Only the entries are taken over: no media files are copied.
  const std::optional<std::vector<PlayerTrack>> imported = ImportPlayerTracks(xml, lb_entries->count());
  if (!imported) {
    ShowMessage("The play list could not be read: " + file.toStdString(), kIconError);
    return;
  }
  for (const PlayerTrack& track : *imported) AddTrack(track);
  // An existing selection is kept; only a list without one gets its first row selected.
  if (lb_entries->currentRow() < 0 && lb_entries->count() > 0) lb_entries->setCurrentRow(0);
  RefreshPreview();
}

void Tfrm_advancedplayer::Export() {
  const std::vector<PlayerTrack> tracks = Tracks();
  // An empty list ends here, before the user is asked for a file name.
  if (tracks.empty()) return;
  FileDialogRequest request;
  request.title = "Select File Name (export)";
  request.filter = "*.xml|*.xml";
  request.initialFolder = QString::fromStdString(DesktopFolder());
  request.defaultExt = "xml";
  request.open = false;
  request.overwritePrompt = true;
  QString file;
  if (!ExecuteFileDialog(this, request, file)) return;
  try {
    SaveTextFile(file.toStdString(), ExportPlayerTracks(tracks));
  } catch (const std::exception&) {
    ShowMessage("The play list could not be written: " + file.toStdString(), kIconError);
  }
}

// Builds the preview in two stages: the current tracks and skin are saved as player 0, then the
// player's html is made and set into a dialog page. Number 0 stays free for this, since Accept
// gives out numbers from 1. If saving fails at either stage, the browser view keeps the page it
// had.
void Tfrm_advancedplayer::RefreshPreview() {
  const std::string skin = Skin();
  lab_html5->setVisible(IsHtml5PlayerSkin(skin));
  const std::string skinData = SkinData();
  const PlayerSkinSize size = ReadPlayerSkinSize(skinData);
  int width = size.width;
  // A skin 1003 wide is shown at 660 when the view is narrower than 1003. In a view of 1200 it
  // keeps its 1003, and a skin of another width, such as 500, is never changed.
  if (width == 1003 && chrome->width() < 1003) width = 660;
  const std::string temp = projectFolder_ + "temp/";
  try {
    SavePlayerSettingsFile(projectFolder_, 0, {Tracks(), skin, skinData});
  } catch (const std::exception&) {
    return;  // the preview is a convenience: the dialog works on without it
  }
  PlayerBuildRequest request;
  request.projectFolder = projectFolder_;
  request.programFolder = programFolder_;
  request.linkParams = "&width=" + std::to_string(width) + "&";
  request.playlistName = "apdb_0.xml";
  request.playlistFolder = temp;
  request.skinFolder = projectFolder_ + "web/extdocs/";
  // The page lies in temp/, beside web/, so media are reached by going up one folder: with
  // "documents/" a track "song.mp3" is found at "../web/documents/song.mp3".
  request.mediaPrefix = "../web/" + pageFolder_;
  const PlayerBuild build = BuildMediaPlayerHtml(request);
  std::string page = BuildDialogPage(charset_, "plugins.ini", "MP3/FLV Player Preview", "", "", "", "",
                                     build.html5 ? "advplayerhtml5.ini" : "advplayer2.ini");
  // The player goes in before the size placeholders are filled, so any %WIDTH% or %HEIGHT% in its
  // html is replaced as well.
  page = ReplaceAll(page, "%PLAYER%", build.html);
  // An HTML5 skin needs its style sheet and scripts in the page's head. soundmanager2.js comes
  // before the skin's own script, so it is loaded when that one runs; a skin without a script gets
  // no second tag.
  if (build.html5) {
    std::string head = "<link type=\"text/css\" href=\"../web/extdocs/" + HtmlEncode(build.skinCss) +
                       "\" rel=\"stylesheet\">\n<script src=\"../web/extdocs/soundmanager2.js\"></script>\n";
    if (!build.skinScript.empty())
      head += "<script src=\"../web/extdocs/" + HtmlEncode(build.skinScript) + "\"></script>\n";
    page = ReplaceFirst(page, "</head>", head + "</head>");
  }
  page = ReplaceAll(page, "%HEIGHT%", std::to_string(size.height));
  page = ReplaceAll(page, "%WIDTH%", std::to_string(width));
  page = ReplaceAll(page, "%HTML%", "");
  // Gives "size: 320x240" for a feature the skin has and "no" for one it lacks.
  const auto sized = [](bool on, int w, int h) {
    return on ? "size: " + std::to_string(w) + "x" + std::to_string(h) : std::string("no");
  };
  page = ReplaceAll(page, "%FLVSUPPORT%", sized(size.video, width, size.height));
  page = ReplaceAll(page, "%COVERSUPPORT%", sized(size.cover, size.coverWidth, size.coverHeight));
  try {
    // The folder may be missing, as FormClose deletes it, and saving the page needs it.
    EnsureFolder(temp);
    SaveTextFile(temp + "nfx.html", page);
  } catch (const std::exception&) {
    return;
  }
  chrome->Navigate(temp + "nfx.html", true);
}

void Tfrm_advancedplayer::Accept() {
  TWebIni* settings = WebIni();
  // A new player takes the next free number from the project's settings and moves the counter on:
  // a counter of 7 gives player 7 and leaves 8, while one below 1 gives player 1 and leaves 2. The
  // skin is remembered as the last one only in this case, not when an existing player is edited.
  if (PlayerId == 0 && settings) {
    PlayerId = settings->ADVPLAYERID < 1 ? 1 : settings->ADVPLAYERID;
    settings->ADVPLAYERID = PlayerId + 1;
    settings->ADVPLAYER_LASTSKIN = Skin();
  }
  // Without project settings there is no number to take. Nothing may be saved under 0, which
  // belongs to the preview, so the dialog stays open.
  if (PlayerId == 0) return;
  try {
    SavePlayerSettingsFile(projectFolder_, PlayerId, {Tracks(), Skin(), SkinData()});
  } catch (const std::exception&) {
    ShowMessage("The player's list could not be written: " + PlayerSettingsPath(projectFolder_, PlayerId), kIconError);
    // The dialog stays open with its list. The number already given is kept in PlayerId, so a
    // second try uses the same one and does not move the counter again.
    return;
  }
  accept();
}

// The browser view has no more use for the page in temp/ once the dialog closes; the next preview
// creates the folder anew.
void Tfrm_advancedplayer::FormClose() {
  TfrmDefaultDialog::FormClose();
  // The preview's work files; links in the folder are removed, not followed.
  DeleteFolder(projectFolder_ + "temp/", true, false);
}

void Tfrm_advancedplayer::keyPressEvent(QKeyEvent* event) {
  // Only while the list has the focus, so that Delete in a text field still removes a character.
  // The key takes out one track even with Shift held, unlike the button.
  if (event->key() == Qt::Key_Delete && lb_entries->hasFocus()) {
    DeleteTracks(false);
    return;
  }
  TfrmDefaultDialog::keyPressEvent(event);
}

}  // namespace vlm::props
