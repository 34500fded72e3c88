/*
 * Lets the user pick pictures, set sizes, captions, links and effects, and turns the choice into
 * produced image files and a settings string. LoadFolder fills the ticked file list, AddSelected
 * and RemoveSelected keep it in step with the list of chosen pictures, and SetCurrent moves the
 * caption, link and rotation fields to another picture. Presets go into settings_ and from there
 * into the controls, after which the mode decides what is visible. Finish collects everything, and
 * RunImagesWizard must read the results while the dialog object still exists.
 */
#include "foundation/gui/dialogs/dialog_owner.h"
#include "commands/gui/images/images_wizard_dialog.h"
#include "commands/gui/images/images_wizard_shared.h"

#include <numeric>

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRegularExpressionValidator>
#include <QPushButton>
#include <QShowEvent>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QTransform>
#include <QHeaderView>
#include <QTreeView>
#include <QVBoxLayout>

#include "commands/gui/images/selected_images_list.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/colours/colours.h"
#include "foundation/gui/dialogs/file_dialogs.h"
#include "foundation/gui/dialogs/screen_fit.h"
#include "foundation/gui/dialogs/window_placement.h"
#include "generation/gui/slide_transition_list.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/settings/presets.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/shaping/text_case.h"
#include "imaging/core/images/image_selection_list.h"
#include "imaging/core/images/images_production.h"
#include "imaging/core/images/images_settings.h"
#include "imaging/core/pictures/picture_file.h"
#include "imaging/gui/factory/factory_openers.h"
#include "imaging/gui/factory/photo_picker_dialog.h"
#include "imaging/gui/factory/picture_frame_dialog.h"
#include "imaging/gui/factory/watermark_dialog.h"
#include "site/core/settings/vlm_ini.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

// Null for an unknown mode; SetMode then leaves the old caption on the button.
const char* WizardModeCaption(int mode) {
  for (const auto& [m, caption] : kWizardModes)
    if (m == mode) return caption;
  return nullptr;
}

bool WizardModeIn(int mode, std::initializer_list<int> modes) {
  return std::find(modes.begin(), modes.end(), mode) != modes.end();
}

// The folder's pictures of the kinds the wizard lists that this machine reads.
QStringList WizardPictureFiles(const QString& folder) {
  static const QStringList kListed = {"gif", "jpg", "jpeg", "bmp", "tiff", "tif", "tga", "psd", "png"};
  const QList<QByteArray> readable = QImageReader::supportedImageFormats();
  QStringList patterns;
  for (const QString& ext : kListed)
    if (readable.contains(ext.toLatin1())) patterns << "*." + ext;
  return QDir(folder).entryList(patterns, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

QIcon WizardThumbnail(const QString& path, int size) {
  QImageReader reader(path);
  reader.setAutoTransform(true);
  const QSize full = reader.size();
  // Scaling while decoding avoids holding the full picture in memory: 3000x2000 with size 99 is
  // read as 99x66. The size is that of the unturned picture, but the box is square, so a picture
  // turned by its orientation mark fits too.
  if (full.isValid()) reader.setScaledSize(full.scaled(size, size, Qt::KeepAspectRatio));
  const QImage image = reader.read();
  // An unreadable picture gives an empty icon, so its list entry still appears under its name.
  return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

std::string ImagesPresetFileOf(bool slideshowFamily) {
  return slideshowFamily ? "imagefactory.ini" : "imagefactory_ima.ini";
}

}  // namespace

// Runs however the dialog was closed, so captions, links and rotations are saved after Cancel too.
TImageFactory_fast::~TImageFactory_fast() {
  DeleteFiles(project_ + "temp_wm.bmp");
  DeleteFiles(project_ + "temp_wm_pop.bmp");
  captions_.Save();
}

void TImageFactory_fast::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // On a small screen or with a large font its pages scroll instead of running off the screen.
  if (event->spontaneous()) return;
  // The order counts: the stored placement comes first, KeepOnScreen then fits the result, and
  // only after that does RestorePanelSizes read the splitters and share out their space.
  RestoreFormPlacement(this, minimumSizeHint().height());
  KeepOnScreen(*this, *pages_);
  RestorePanelSizes();
  ShowCurrentFolder();
}

void TImageFactory_fast::RestorePanelSizes() {
  TVLMIni* app = VlmIni();
  if (!app) return;
  if (app->IF_THUMBSIZE >= thumbSize_->minimum() && app->IF_THUMBSIZE <= thumbSize_->maximum())
    thumbSize_->setValue(app->IF_THUMBSIZE);
  QList<int> panels = panelSplit_->sizes();
  const int total = std::accumulate(panels.begin(), panels.end(), 0);
  // A stored width below 50, also an unset 0, is replaced by 218.
  const int left = app->IF_LEFTPANEL < 50 ? 218 : app->IF_LEFTPANEL;
  if (panels.size() == 3 && total > left) {
    // The other panels share what the left one leaves in their proportion.
    const int rest = panels[1] + panels[2];
    // With a total of 1000, left 218 and the others at 300 and 600, the middle panel gets 782 *
    // 300 / 900 = 260. The last one takes the remaining 522, so rounding loses no pixel.
    panels[1] = rest > 0 ? (total - left) * panels[1] / rest : (total - left) / 2;
    panels[2] = total - left - panels[1];
    panels[0] = left;
    panelSplit_->setSizes(panels);
  }
  const int percent = app->IF_EXIFPROC;
  const QList<int> heights = exifSplit_->sizes();
  const int height = heights.size() == 2 ? heights[0] + heights[1] : 0;
  // The percentage belongs to the lower part: 30 of a height of 400 gives 280 above and 120 below.
  // Values outside 1 to 99 leave the sizes as they are.
  if (percent >= 1 && percent <= 99 && height > 0)
    exifSplit_->setSizes({height - height * percent / 100, height * percent / 100});
}

// Accepting and rejecting both pass through here, so the panel sizes are kept after Cancel too.
// They are read before the base class hides the window.
void TImageFactory_fast::done(int result) {
  if (TVLMIni* app = VlmIni()) {
    app->IF_LEFTPANEL = panelSplit_->sizes().value(0);
    const QList<int> heights = exifSplit_->sizes();
    const int height = heights.value(0) + heights.value(1);
    // The clamp keeps a fully collapsed part within the range that RestorePanelSizes accepts; 0
    // percent is stored as 1.
    if (height > 0) app->IF_EXIFPROC = std::clamp(heights.value(1) * 100 / height, 1, 99);
  }
  QDialog::done(result);
}

void TImageFactory_fast::LoadPresets() {
  int userCount = 0;
  presets_->clear();
  const std::string list = LoadPresetList(ImagesPresetFileOf(slideshowFamily_), userCount, {.listOnly = true});
  for (const std::string& name : SplitTextLines(list))
    if (!name.empty()) presets_->addItem(QString::fromStdString(name));
}

void TImageFactory_fast::ChoosePreset(int index) {
  // The combo box reports -1 when it has no current entry, as after being cleared.
  if (index < 0) return;
  const std::string text = LoadPreset(ImagesPresetFileOf(slideshowFamily_), presets_->itemText(index).toStdString(),
                                      project_ + "web/extimages/");
  // LoadPreset can answer with a marker instead of settings. After a reset the list is read again
  // and no preset is applied; after a cancel nothing changes.
  if (text == kManageReset) return LoadPresets();
  if (text == kManageCancel) return;
  settings_.LoadFromText(text);
  if (request_.itemTag) {
    const std::string oldClass = ExtractBetween(*request_.itemTag, "&class=", "&");
    // When an existing item is edited, its own box class wins over the preset's. From "photo
    // imabox3 left" the word "imabox3" is taken; without a following space substr runs to the end
    // of the text.
    if (const size_t at = oldClass.find("imabox"); at != std::string::npos)
      settings_.IF_CLASS = oldClass.substr(at, oldClass.find(' ', at) - at);
  }
  ShowSettings();
}

void TImageFactory_fast::ShowSettings() {
  const WizardSizes sizes = ReadWizardSizes(settings_);
  thumbW_->setValue(sizes.thumbWidth);
  thumbH_->setValue(sizes.thumbHeight);
  popupW_->setValue(sizes.popupWidth);
  popupH_->setValue(sizes.popupHeight);
  // The number comes from preset text, so it is forced into the four rows of the list.
  scaleMode_->setCurrentIndex(std::clamp(settings_.SCALE_MODE, 0, 3));
  useCaptions_->setChecked(settings_.IF_CAPTION_ON);
  thumbOriginal_->setChecked(!settings_.IF_SCALE_MAIN);
  popupOriginal_->setChecked(!settings_.IF_SCALE_POP);
  watermarkButton_->setChecked(settings_.IF_WATERMARKON);
  frameButton_->setChecked(settings_.IF_FRAMEON || settings_.IF_SHADOWON);
  autorun_->setChecked(settings_.IF_SLIDE_AUTORUN);
  newSlideshow_->setChecked(settings_.IF_SLIDE_CREATENEW);
  controls_->setChecked(settings_.IF_SLIDE_CONTROLS);
  shareThumb_->setChecked(settings_.IF_THUMBSHARED);
  posTop_->setChecked(settings_.IF_THUMB_TOP);
  posLeft_->setChecked(settings_.IF_THUMB_LEFT);
  posBottom_->setChecked(settings_.IF_THUMB_BOTTOM);
  posRight_->setChecked(settings_.IF_THUMB_RIGHT);
  // The combination of both flags must be tested first, or the multibox case would swallow it.
  // Multibox alone comes before inline zoom, and side zoom alone comes last.
  const int kind = settings_.IF_THUMBS_MBOX && settings_.IF_XZOOM ? kPopupMultiboxSideZoom
                   : settings_.IF_THUMBS_MBOX                     ? kPopupMultibox
                   : settings_.IF_INLINE_RESIZE                   ? kPopupInlineZoom
                   : settings_.IF_XZOOM                           ? kPopupSideZoom
                                                                  : kPopupPlain;
  popupType_->setCurrentIndex(kind);
  // A class that the list does not hold selects the first row.
  const int itemRow =
      boxStyles_->findItems(QString::fromStdString(settings_.IF_CLASS), Qt::MatchExactly).isEmpty()
          ? 0
          : boxStyles_->row(
                boxStyles_->findItems(QString::fromStdString(settings_.IF_CLASS), Qt::MatchExactly).front());
  boxStyles_->setCurrentRow(itemRow);
  // Comes last because SetMode runs ApplyModeSetup, which reads the check boxes and lists filled
  // above. A known mode in the settings wins, then the requested one, then plain pictures.
  SetMode(IsKnownWizardMode(settings_.IF_MULTI_OUTPUT) ? settings_.IF_MULTI_OUTPUT
                                                       : (request_.mode > 0 ? request_.mode : kImagesPictures));
}

void TImageFactory_fast::SetMode(int mode) {
  mode_ = mode;
  if (const char* caption = WizardModeCaption(mode)) modeButton_->setText(caption);
  ApplyModeSetup();
}

// Fits the controls to the mode. Hiding or disabling has an effect beyond the looks: Finish
// ignores autorun, controls, new slideshow and the output list when they are hidden, and the left
// and right positions when they are disabled.
void TImageFactory_fast::ApplyModeSetup() {
  const int m = mode_;
  popupGroup_->setVisible(m != kImagesPictures);
  thumbGroup_->setVisible(!WizardModeIn(m, {kImagesSlideshow1, kImagesFotorama}));
  thumbGroup_->setTitle(m == kImagesPictures ? "IMAGES" : m == kImagesSlideshow3 ? "MAIN IMAGE" : "THUMBNAILS");
  popupGroup_->setTitle(WizardModeIn(m, {3, 4, 5, 6, 12}) ? "SLIDES" : "POP-UP Images");
  autorun_->setVisible(WizardModeIn(m, {4, 5, 6}));
  autorun_->setEnabled(m == kImagesSlideshow2);
  controls_->setVisible(m == kImagesSlideshow2);
  shareThumb_->setVisible(m == kImagesPopups);
  popupType_->setVisible(m == kImagesPopups);
  url_->setVisible(WizardModeIn(m, {1, 3, 8, 12}));
  const bool withOutput = !WizardModeIn(m, {3, 5, 8, 12});
  thumbOutput_->setVisible(withOutput);
  // Rebuilt on each call because the third entry exists only for modes 7 and 11.
  thumbOutput_->clear();
  thumbOutput_->addItems({"Simply Insert Pictures", "Use Table to Hold Thumbnails"});
  if (WizardModeIn(m, {7, 11})) thumbOutput_->addItem("First thumbnail only");
  // Editing an existing item selects the first entry. A stored index the list does not have gives
  // no selection: 2 with only two entries becomes -1, which Finish reports as no thumbnail output.
  thumbOutput_->setCurrentIndex(request_.rs.EditExisting                           ? 0
                                : settings_.IF_THUMBOUTPUT < thumbOutput_->count() ? settings_.IF_THUMBOUTPUT
                                                                                   : -1);
  // Row 1 is the table entry added above, so its position there must not change.
  const bool table = withOutput && thumbOutput_->currentIndex() == 1;
  columns_->setVisible(table);
  backgroundLabel_->setText(table ? "Table Background:" : "Image Bg Color:");
  tablePreset_->setVisible(table);
  posTop_->parentWidget()->setVisible(table);
  posLeft_->setEnabled(m == kImagesSlideshow2 && columns_->value() > 1);
  posRight_->setEnabled(m == kImagesSlideshow2 && columns_->value() > 1);
  newSlideshow_->setVisible(WizardModeIn(m, {4, 6, 7, 11}));
  const bool crop = WizardModeIn(m, {2, 4, 5, 6, 7, 8, 11});
  // Hiding a row does not deselect it, so a mode without cropping first moves the choice to
  // automatic scaling.
  if (!crop && scaleMode_->currentIndex() == kScaleAutoCrop) scaleMode_->setCurrentIndex(kScaleAuto);
  qobject_cast<QListView*>(scaleMode_->view())->setRowHidden(kScaleAutoCrop, !crop);
  // Only in the plain pictures mode does "use original" lock the thumbnail sizes; in the other
  // modes they still count.
  const bool thumbsScaled = !(m == kImagesPictures && thumbOriginal_->isChecked());
  thumbW_->setEnabled(thumbsScaled);
  thumbH_->setEnabled(thumbsScaled);
  popupW_->setEnabled(!popupOriginal_->isChecked());
  popupH_->setEnabled(!popupOriginal_->isChecked());
  frameButton_->setEnabled(m != kImagesViewer);
  browsePicture_->setVisible(m == kImagesSlideshow3);
  for (QWidget* size : {static_cast<QWidget*>(thumbW_), static_cast<QWidget*>(thumbH_)})
    size->setVisible(m != kImagesSlideshow3);
  slideEffectPanel_->setVisible(m == kImagesSlideshow1);
  UpdatePreviews();
}

// The folder must end with a separator, because file names are appended to it directly.
void TImageFactory_fast::LoadFolder(const std::string& folder) {
  folder_ = folder;
  const QString path = QString::fromStdString(folder);
  const QModelIndex index = folderModel_->index(path);
  if (index.isValid() && folderTree_->currentIndex() != index) {
    // Blocked so that a selection made by code is not reported like a click in the tree.
    const QSignalBlocker quiet(folderTree_->selectionModel());
    folderTree_->setCurrentIndex(index);
    ShowCurrentFolder();
  }
  // The ticks come from the list of chosen pictures, so returning to a folder shows its earlier
  // choices again.
  const std::vector<std::string> chosen = SelectedFiles();
  // Setting check states on new items would otherwise be reported as changes to the list.
  const QSignalBlocker quiet(files_);
  files_->clear();
  for (const QString& name : WizardPictureFiles(path)) {
    const QString file = path + name;
    auto* item = new QListWidgetItem(WizardThumbnail(file, 99), name, files_);
    item->setData(kWizardPathRole, file);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    const bool ticked = std::find(chosen.begin(), chosen.end(), file.toStdString()) != chosen.end();
    item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
  }
  setWindowTitle("Insert Pictures.  [" + path + "] ");
  if (files_->count() > 0) {
    files_->setCurrentRow(0);
    SetCurrent(files_->item(0)->data(kWizardPathRole).toString().toStdString());
  } else {
    current_.clear();
    UpdatePreviews();
  }
  UpdateHint();
}

void TImageFactory_fast::FileChecked(QListWidgetItem* item) {
  const std::string file = item->data(kWizardPathRole).toString().toStdString();
  if (item->checkState() == Qt::Checked)
    AddSelected(file);
  else
    RemoveSelected(file);
  UpdateHint();
}

// A file already chosen is not added twice, but it is still ticked and made current. A row that is
// negative or past the end appends.
void TImageFactory_fast::AddSelected(const std::string& file, int row) {
  const std::vector<std::string> chosen = SelectedFiles();
  if (std::find(chosen.begin(), chosen.end(), file) == chosen.end()) {
    const QString path = QString::fromStdString(file);
    auto* item = new QListWidgetItem(WizardThumbnail(path, 64), QString::fromStdString(FileNameOf(file)));
    item->setData(kWizardPathRole, path);
    selected_->insertItem(row < 0 || row > selected_->count() ? selected_->count() : row, item);
    // A picture without a rotation of its own takes the one now shown in the box. This has to
    // happen before SetCurrent, which sets the box from the stored value.
    if (captions_.Rotation(file) == 0 && rotation_->currentIndex() > 0)
      captions_.SetRotation(file, rotation_->currentIndex());
  }
  for (int i = 0; i < files_->count(); ++i)
    if (files_->item(i)->data(kWizardPathRole).toString().toStdString() == file) {
      // The tick only mirrors the selection here; reported as a change, it could start the adding
      // again.
      const QSignalBlocker quiet(files_);
      files_->item(i)->setCheckState(Qt::Checked);
    }
  SetCurrent(file);
}

void TImageFactory_fast::RemoveSelected(const std::string& file) {
  // Runs backwards because taking an item moves the later rows up. takeItem hands over ownership,
  // so the item must be deleted here.
  for (int i = selected_->count() - 1; i >= 0; --i)
    if (selected_->item(i)->data(kWizardPathRole).toString().toStdString() == file) delete selected_->takeItem(i);
  for (int i = 0; i < files_->count(); ++i)
    if (files_->item(i)->data(kWizardPathRole).toString().toStdString() == file) {
      const QSignalBlocker quiet(files_);
      files_->item(i)->setCheckState(Qt::Unchecked);
    }
  UpdateHint();
}

std::vector<std::string> TImageFactory_fast::SelectedFiles() const {
  std::vector<std::string> files;
  for (int i = 0; i < selected_->count(); ++i)
    files.push_back(selected_->item(i)->data(kWizardPathRole).toString().toStdString());
  return files;
}

void TImageFactory_fast::SetCurrent(const std::string& file) {
  if (file == current_) return;
  // Must run before current_ changes, since the typed caption and link are stored under that path.
  StoreCaptionAndLink();
  // A file that has disappeared is dropped from the selection, and the previous picture stays
  // current.
  if (!IsFile(file)) {
    RemoveSelected(file);
    return;
  }
  current_ = file;
  const std::string stored = captions_.Caption(file);
  // Without a stored caption the bare file name is shown, "beach" for beach.jpg. It is only a
  // display default: StoreCaptionAndLink saves text the user has modified.
  caption_->setText(QString::fromStdString(stored.empty() ? RemoveFileExt(FileNameOf(file)) : stored));
  caption_->setModified(false);
  url_->setText(QString::fromStdString(captions_.Link(file)));
  rotation_->setCurrentIndex(captions_.Rotation(file));
  int w = 0, h = 0;
  if (ReadPictureSize(file, w, h)) {
    // The size is written on the check box that matters in this mode: the thumbnail one for plain
    // pictures, the pop-up one otherwise.
    const QString original = QString("Use Original Image (%1x%2)").arg(w).arg(h);
    (mode_ == kImagesPictures ? thumbOriginal_ : popupOriginal_)->setText(original);
  } else {
    ShowMessage("Corrupt image found: " + file + "! Please remove this image..", kIconWarning);
  }
  UpdatePreviews();
  UpdateHint();
}

void TImageFactory_fast::StoreCaptionAndLink() {
  if (current_.empty()) return;
  const std::string caption = caption_->text().toStdString();
  // Text equal to the file name is not stored as a caption, since it is what a picture without one
  // shows anyway.
  if (caption_->isModified() && caption != RemoveFileExt(FileNameOf(current_))) captions_.SetCaption(current_, caption);
  caption_->setModified(false);
  if (url_->isModified()) {
    if (captions_.Caption(current_).empty() && captions_.Rotation(current_) == 0)
      captions_.SetCaption(current_, caption);  // a link is kept on a picture's line
    captions_.SetLink(current_, url_->text().toStdString());
    url_->setModified(false);
  }
}

// The edited picture becomes a new file beside the source, which stays on disk, and the new file
// takes the source's place in the selection. An empty result or a failed copy leaves the selection
// unchanged.
void TImageFactory_fast::EditSelectedImage() {
  QListWidgetItem* item = selected_->currentItem();
  if (!item) return;
  const std::string source = item->data(kWizardPathRole).toString().toStdString();
  const std::string produced = ScaleAndCropImage(project_, source, 0, 0, 0, 0, false, this);
  if (produced.empty()) return;
  // The copy takes its extension from the produced file: a "beach.jpg" produced as png asks for a
  // free name based on "beach.png".
  const std::string copy =
      GetUniqueFileName(FileFolderOf(source), RemoveFileExt(FileNameOf(source)) + ExtractFileExt(produced), "_");
  if (!CopyFileTo(produced, copy)) return;
  DeleteFiles(produced);
  // The row must be read now, because RemoveSelected deletes the item.
  const int row = selected_->row(item);
  RemoveSelected(source);
  LoadFolder(FileFolderOf(copy));
  AddSelected(copy);
  // AddSelected has appended the copy, so the last item is taken out and put back at the old row.
  if (QListWidgetItem* added = selected_->takeItem(selected_->count() - 1)) selected_->insertItem(row, added);
}

void TImageFactory_fast::GetFromPhotoPicker() {
  const std::string file = GetImageFromFlickr(folder_, this);
  if (file.empty()) return;
  // The folder is loaded first, so that AddSelected finds the new file in the list and can tick
  // it.
  LoadFolder(FileFolderOf(file));
  AddSelected(file);
  UpdateHint();
}

void TImageFactory_fast::EditFrame() {
  Picture picture;
  try {
    picture = LoadPicture(current_);
  } catch (const std::exception&) {
    // With no current picture, or one that cannot be read, a blank one of the thumbnail size lets
    // the frame still be edited.
    picture = NewBitmap(thumbW_->value(), thumbH_->value());
  }
  const bool ok = EditPictureFrame(settings_, picture, project_, this);
  if (ok) settings_.IF_FRAMEON = true;
  // Set again after Cancel too, because the button's checked state must follow the settings and
  // not the click that opened the dialog.
  frameButton_->setChecked(settings_.IF_FRAMEON || settings_.IF_SHADOWON);
  UpdatePreviews();
}

void TImageFactory_fast::EditWatermarkSettings() {
  Picture picture;
  try {
    // The temporary pop-up picture is preferred, then the temporary thumbnail, then the current
    // picture; if loading fails, a blank one of the pop-up size is used.
    const std::string shown = IsFile(project_ + "temp_wm_pop.bmp") ? project_ + "temp_wm_pop.bmp"
                              : IsFile(project_ + "temp_wm.bmp")   ? project_ + "temp_wm.bmp"
                                                                   : current_;
    picture = LoadPicture(shown);
  } catch (const std::exception&) {
    picture = NewBitmap(popupW_->value(), popupH_->value());
  }
  EditWatermark(settings_, picture, project_, this);
  // Derived from the two parts, so the watermark is on exactly when its picture or its text is.
  settings_.IF_WATERMARKON = settings_.IF_WATERMARKIMAGEON || settings_.IF_WATERMARKTEXTON;
  watermarkButton_->setChecked(settings_.IF_WATERMARKON);
}

void TImageFactory_fast::SaveAsPreset() {
  // Sizes and mode live in the controls and mode_ until now; SaveToText works on settings_, so
  // they must be written there first.
  StoreSizes();
  settings_.IF_MULTI_OUTPUT = mode_;
  SavePresetAs(ImagesPresetFileOf(slideshowFamily_), settings_.SaveToText(), project_ + "web/extimages/", true);
  // LoadPresets empties the list, so the name is remembered and looked up again. If it is gone,
  // findText gives -1 and the first row is taken.
  const QString chosen = presets_->currentText();
  LoadPresets();
  presets_->setCurrentIndex(std::max(0, presets_->findText(chosen)));
}

// Finish is available only with at least one chosen picture. The tick count covers the folder on
// show, so with three pictures chosen here and two elsewhere it says 3.
void TImageFactory_fast::UpdateHint() {
  const bool none = selected_->count() == 0;
  hint_->setVisible(none);
  finish_->setEnabled(!none);
  int ticked = 0;
  for (int i = 0; i < files_->count(); ++i) ticked += files_->item(i)->checkState() == Qt::Checked;
  countLabel_->setText(QString("%1 images\\%2 selected").arg(files_->count()).arg(ticked));
}

void TImageFactory_fast::StoreSizes() {
  StoreWizardSizes(settings_, {thumbW_->value(), thumbH_->value(), popupW_->value(), popupH_->value()});
}

void TImageFactory_fast::BrowseSlideshowPicture() {
  const QString file = SelectPictureFile(this, QString::fromStdString(folder_));
  if (file.isEmpty()) return;
  const std::string scaled = ScaleAndCropImage(project_, file.toStdString(), 0, 0, 0, 0, false, this);
  if (scaled.empty()) return;
  // Only the file name is kept; UpdatePreviews and Finish use it in the third slideshow mode
  // alone.
  slideshowPicture_ = scaled;
  UpdatePreviews();
}

void TImageFactory_fast::UpdatePreviews() {
  QImage image;
  if (!current_.empty()) image.load(QString::fromStdString(current_));
  const int turns = current_.empty() ? 0 : captions_.Rotation(current_);
  // Rotation counts quarter turns, so 3 turns the picture by 270 degrees before it is scaled to
  // the boxes.
  if (!image.isNull() && turns > 0) image = image.transformed(QTransform().rotate(90.0 * turns));
  for (bool thumbs : {true, false}) {
    QLabel* preview = thumbs ? thumbPreview_ : popupPreview_;
    if (image.isNull()) {
      preview->clear();
      continue;
    }
    const QSize box(thumbs ? thumbW_->value() : popupW_->value(), thumbs ? thumbH_->value() : popupH_->value());
    // The preview follows the chosen size up to twice the label's minimum size: 1600x1200 in a
    // label with a minimum of 200x150 is drawn within 400x300.
    QImage shown =
        image.scaled(box.boundedTo(preview->minimumSize() * 2), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const ChromaPair effect = thumbs ? thumbEffect_ : popupEffect_;
    if (effect.u != 0 || effect.v != 0) {
      Picture tinted{shown.convertToFormat(QImage::Format_RGB32)};
      ApplyImageEffect(tinted, effect.u, effect.v);
      shown = tinted.image;
    }
    preview->setPixmap(QPixmap::fromImage(shown));
  }
  // Comes after the loop because it replaces the thumbnail preview drawn there.
  if (mode_ == kImagesSlideshow3) {
    // The main image group shows the picture that opens the slideshow.
    const QString picture = QString::fromStdString(slideshowPicture_.empty()
                                                       ? ProgramFolder() + "webtemplates/___shared/images/slideshow.gif"
                                                       : slideshowPicture_);
    thumbPreview_->setPixmap(QPixmap(picture));
  }
}

// Reads all controls before the selection list is cleared and the dialog closes. The pictures are
// produced first, because the settings string needs the largest sizes that production reports.
void TImageFactory_fast::Finish() {
  // Saves text still being edited, so the captions and links read below include it.
  StoreCaptionAndLink();
  std::vector<std::string> files = SelectedFiles();
  if (files.empty() && !current_.empty()) files.push_back(current_);
  if (files.empty()) return;
  StoreSizes();
  ImagesProductionRequest request;
  request.mode = mode_;
  request.listOnly = request_.rs.ListOnly;
  request.sizes = ReadWizardSizes(settings_);
  request.scaleMode = scaleMode_->currentIndex();
  request.useOriginalMain = thumbOriginal_->isChecked();
  request.useOriginalPopup = popupOriginal_->isChecked();
  request.thumbEffect = thumbEffect_;
  request.popupEffect = popupEffect_;
  request.tempFolder = project_ + "tempimages/";
  for (const std::string& file : files) {
    const std::string caption = captions_.Caption(file);
    // Each source carries its own rotation, caption and link; the caption falls back to the file
    // name and is escaped for the selection lines.
    request.sources.push_back({file, captions_.Rotation(file),
                               EscapeSelectionCaption(caption.empty() ? RemoveFileExt(FileNameOf(file)) : caption),
                               captions_.Link(file)});
  }
  progress_->setRange(0, static_cast<int>(files.size()));
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const ImagesProductionResult produced = ProduceImages(request, settings_, nullptr);
  QApplication::restoreOverrideCursor();
  progress_->setValue(progress_->maximum());

  ImagesWizardChoices c;
  c.mode = mode_;
  // The choice is passed on counted from 1, so the table row, index 1, becomes 2. isHidden is
  // asked rather than isVisible because a control on a tab that is not in front is not visible
  // either, though the mode offers it.
  c.thumbOutput = !thumbOutput_->isHidden() && thumbOutput_->currentIndex() >= 0 ? thumbOutput_->currentIndex() + 1
                                                                                 : kThumbOutputNone;
  c.tablePreset = tablePreset_->currentText().toStdString();
  if (mode_ == kImagesSlideshow3) c.slideshowPicture = slideshowPicture_;
  // Only a six-character colour is converted; with any other length the field keeps its default.
  if (background_->text().size() == 6)
    c.backgroundColour = static_cast<int>(HtmlToColor(background_->text().toStdString()));
  c.columns = columns_->value();
  c.thumbsTop = posTop_->isChecked();
  c.thumbsBottom = posBottom_->isChecked();
  c.thumbsLeft = posLeft_->isEnabled() && posLeft_->isChecked();
  c.thumbsRight = posRight_->isEnabled() && posRight_->isChecked();
  c.thumbMaxHeight = produced.thumbMaxHeight;
  c.thumbMaxWidth = produced.thumbMaxWidth;
  c.forceNew = !newSlideshow_->isHidden() && newSlideshow_->isChecked();
  c.autorun = !autorun_->isHidden() && autorun_->isChecked();
  c.controls = !controls_->isHidden() && controls_->isChecked();
  c.useCaptions = useCaptions_->isChecked();
  c.pictureClass = settings_.IF_CLASS;
  c.popupBoxHeight = popupH_->value();
  c.popupBoxWidth = popupW_->value();
  c.popupMaxHeight = produced.popupMaxHeight;
  c.popupMaxWidth = produced.popupMaxWidth;
  c.useOriginalPopup = popupOriginal_->isChecked();
  c.popupKind = popupType_->currentIndex();
  c.shareThumbnail = shareThumb_->isChecked();
  c.slideEffect = {effect_->currentText().toStdString(), threeD_->isChecked(), easing_->currentText().toStdString(),
                   effectDuration_->value(), slideDelay_->value()};
  // The same sizes and switches are also packed as text into the settings string, so they travel
  // along with the inserted pictures.
  TResizeSettings rs;
  rs.Mode = mode_;
  rs.EditExisting = true;
  rs.ThumbMaxHeight = thumbH_->value();
  rs.ThumbMaxWidth = thumbW_->value();
  rs.PopupMaxHeight = popupH_->value();
  rs.PopupMaxWidth = popupW_->value();
  rs.UseOriginalMain = thumbOriginal_->isChecked();
  rs.UseOriginalPopup = popupOriginal_->isChecked();
  rs.UseCaptions = useCaptions_->isChecked();
  rs.ScaleMode = scaleMode_->currentIndex();
  c.resizeSettingsText = ResizeSettingsToText(rs);
  settingsString_ = ComposeImagesSettings(c);
  // Kept before the list is cleared: after Finish the caller takes these lines and no longer the
  // selected files.
  selectionLines_ = produced.lines;
  selected_->clear();
  accept();
}

std::string ImagesWizardWindow::RunImagesWizard(const ImagesWizardRequest& request) {
  const std::string temp = request.projectFolder + "tempimages/";
  // The temporary folder is emptied before the dialog starts, so pictures of an earlier run do not
  // mix with the new ones. Those produced now stay there after the return.
  CleanFolderTree(temp, "");
  TImageFactory_fast wizard(request, DialogOwner());
  const bool finished = wizard.exec() == QDialog::Accepted;
  StoreFormPlacement(&wizard, "");
  if (TWebIni* settings = WebIni()) settings->LAST_IMAGESFOLDER = wizard.CurrentFolder();
  try {
    // After Finish the list gets the production's lines, after Cancel just the paths of the chosen
    // pictures. Cancel still returns an empty string, which tells the caller not to insert.
    WriteImageSelectionList(request.projectFolder, finished ? wizard.SelectionLines() : wizard.SelectedFiles());
  } catch (const std::exception&) {
    return {};  // the plugin finds no list and inserts nothing
  }
  DeleteFiles(temp + "expert.bmp");
  return finished ? wizard.SettingsString() : std::string();
}

}  // namespace vlm
