#include "commands/gui/images/images_wizard_dialog.h"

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
#include <QScrollBar>
#include <QTreeView>
#include <QVBoxLayout>

#include "commands/gui/images/selected_images_list.h"
#include "foundation/core/files/folders/folder_entries.h"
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

constexpr int kWizardPathRole = Qt::UserRole;

// The modes the mode button offers, with their captions.
constexpr std::pair<int, const char*> kWizardModes[] = {
    {kImagesPictures, "Insert Pictures"},
    {kImagesPopups, "Thumnbails/Popups"},
    {kImagesSlideshow1, "Slideshow I"},
    {kImagesSlideshow3, "Slideshow III"},
    {kImagesSlideshow4, "Slideshow IV"},
    {kImagesMultibox, "Multibox"},
};

bool IsKnownWizardMode(int mode) { return (mode >= 1 && mode <= 8) || mode == 11 || mode == 12; }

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
  if (full.isValid()) reader.setScaledSize(full.scaled(size, size, Qt::KeepAspectRatio));
  const QImage image = reader.read();
  return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

std::string ImagesPresetFileOf(bool slideshowFamily) {
  return slideshowFamily ? "imagefactory.ini" : "imagefactory_ima.ini";
}

QSpinBox* WizardSizeBox(QWidget* parent, const char* name, int value) {
  auto* box = new QSpinBox(parent);
  box->setObjectName(name);
  box->setRange(20, 2000);
  box->setSingleStep(20);
  box->setValue(value);
  return box;
}

QCheckBox* WizardCheck(QWidget* parent, const char* name, const char* caption) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  return box;
}

}  // namespace

TImageFactory_fast::TImageFactory_fast(const ImagesWizardRequest& request, QWidget* parent)
    : QDialog(parent),
      project_(request.projectFolder),
      request_(request),
      captions_(ProgramFolder() + "data/" + kImageCaptionsFile) {
  setObjectName("TImageFactory_fast");
  setWindowTitle("Images ");
  settings_.LoadFromText("");
  const TResizeSettings& rs = request.rs;
  slideshowFamily_ = rs.Mode != 0 ? !(rs.Mode == 1 || rs.Mode == 2)
                                  : rs.PresetIndex != 1 && rs.PresetIndex != 2 && rs.PresetIndex < 1000;

  pages_ = new QTabWidget(this);
  pages_->addTab(BuildSelectPage(), "SELECT IMAGES");
  pages_->addTab(BuildSizePage(), "CHANGE IMAGE SIZE/SETTINGS");
  pages_->addTab(BuildStylesPage(), "STYLES");
  pages_->setTabVisible(2, !slideshowFamily_);

  presets_ = new QComboBox(this);
  presets_->setObjectName("cb_presets");
  auto* savePreset = new QPushButton("Save As Preset", this);
  savePreset->setObjectName("btn_savepreset");
  progress_ = new QProgressBar(this);
  progress_->setObjectName("progress");
  progress_->setValue(0);
  hint_ = new QLabel("Please select one or more images by ticking checkbox next to image or use 'select all' button!",
                     this);
  hint_->setObjectName("lbl_hint");
  hint_->setWordWrap(true);
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("btnCancel");
  finish_ = new QPushButton("Finish", this);
  finish_->setObjectName("btnFinish");
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(presets_);
  bottom->addWidget(savePreset);
  bottom->addWidget(progress_, 1);
  bottom->addWidget(cancel);
  bottom->addWidget(finish_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages_, 1);
  layout->addWidget(hint_);
  layout->addLayout(bottom);

  connect(presets_, &QComboBox::activated, this, &TImageFactory_fast::ChoosePreset);
  connect(savePreset, &QPushButton::clicked, this, &TImageFactory_fast::SaveAsPreset);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(finish_, &QPushButton::clicked, this, &TImageFactory_fast::Finish);

  if (rs.EditExisting) {
    modeButton_->setMenu(nullptr);
    presets_->setEnabled(false);
  }
  LoadPresets();
  const int chosen = presets_->findText(QString::fromStdString(rs.PresetName));
  presets_->setCurrentIndex(chosen >= 0 ? chosen : 0);
  if (presets_->count() > 0) {
    ChoosePreset(presets_->currentIndex());
  } else {
    settings_.IF_MULTI_OUTPUT = request.mode > 0 ? request.mode : slideshowFamily_ ? kImagesMultibox : kImagesPictures;
    ShowSettings();
  }
  if (request.mode > 0 && !IsKnownWizardMode(settings_.IF_MULTI_OUTPUT)) SetMode(request.mode);
  // An object being edited keeps its own kind, whatever the first preset makes.
  if (rs.EditExisting && IsKnownWizardMode(rs.Mode)) SetMode(rs.Mode);
  if (rs.EditExisting) {
    useCaptions_->setChecked(rs.UseCaptions);
    thumbOriginal_->setChecked(rs.UseOriginalMain);
    if (!rs.UseOriginalMain && rs.ThumbMaxHeight > 0) {
      thumbW_->setValue(rs.ThumbMaxWidth);
      thumbH_->setValue(rs.ThumbMaxHeight);
    }
    popupOriginal_->setChecked(rs.UseOriginalPopup);
    if (!rs.UseOriginalPopup && rs.PopupMaxHeight > 0) {
      popupW_->setValue(rs.PopupMaxWidth);
      popupH_->setValue(rs.PopupMaxHeight);
    }
    scaleMode_->setCurrentIndex(std::clamp(rs.ScaleMode, 0, scaleMode_->count() - 1));
  }

  std::string start = request.startFolder;
  if (!request.preselected.empty()) start = FileFolderOf(request.preselected.front());
  if (start.empty() || start == "none" || !IsFolder(start)) start = QDir::homePath().toStdString() + "/";
  LoadFolder(start);
  for (const std::string& file : request.preselected) AddSelected(file);
  UpdateHint();
}

TImageFactory_fast::~TImageFactory_fast() {
  DeleteFiles(project_ + "temp_wm.bmp");
  DeleteFiles(project_ + "temp_wm_pop.bmp");
  captions_.Save();
}

void TImageFactory_fast::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // On a small screen or with a large font its pages scroll instead of running off the screen.
  if (event->spontaneous()) return;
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
  const int left = app->IF_LEFTPANEL < 50 ? 218 : app->IF_LEFTPANEL;
  if (panels.size() == 3 && total > left) {
    // The other panels share what the left one leaves in their proportion.
    const int rest = panels[1] + panels[2];
    panels[1] = rest > 0 ? (total - left) * panels[1] / rest : (total - left) / 2;
    panels[2] = total - left - panels[1];
    panels[0] = left;
    panelSplit_->setSizes(panels);
  }
  const int percent = app->IF_EXIFPROC;
  const QList<int> heights = exifSplit_->sizes();
  const int height = heights.size() == 2 ? heights[0] + heights[1] : 0;
  if (percent >= 1 && percent <= 99 && height > 0)
    exifSplit_->setSizes({height - height * percent / 100, height * percent / 100});
}

void TImageFactory_fast::done(int result) {
  if (TVLMIni* app = VlmIni()) {
    app->IF_LEFTPANEL = panelSplit_->sizes().value(0);
    const QList<int> heights = exifSplit_->sizes();
    const int height = heights.value(0) + heights.value(1);
    if (height > 0) app->IF_EXIFPROC = std::clamp(heights.value(1) * 100 / height, 1, 99);
  }
  QDialog::done(result);
}

QWidget* TImageFactory_fast::BuildSelectPage() {
  auto* page = new QWidget(this);
  folderModel_ = new QFileSystemModel(page);
  folderModel_->setFilter(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Drives);
  folderModel_->setRootPath("/");
  folderTree_ = new QTreeView(page);
  folderTree_->setObjectName("tree_folders");
  folderTree_->setModel(folderModel_);
  for (int column = 1; column < folderModel_->columnCount(); ++column) folderTree_->hideColumn(column);
  folderTree_->setHeaderHidden(true);
  // Deep folders are indented far to the right: the names keep their width
  // and the tree scrolls sideways rather than cut them to "…".
  folderTree_->header()->setStretchLastSection(false);
  folderTree_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  auto* info = new QPlainTextEdit(page);
  info->setObjectName("memo_exif");
  info->setReadOnly(true);
  info->setPlaceholderText("EXIF/IPTC info");
  auto* left = new QWidget(page);
  auto* leftLayout = new QVBoxLayout(left);
  leftLayout->addWidget(new QLabel("Select Images Folder", left));
  exifSplit_ = new QSplitter(Qt::Vertical, left);
  exifSplit_->setObjectName("split_exif");
  exifSplit_->addWidget(folderTree_);
  exifSplit_->addWidget(info);
  exifSplit_->setStretchFactor(0, 3);
  exifSplit_->setStretchFactor(1, 1);
  leftLayout->addWidget(exifSplit_, 1);

  files_ = new QListWidget(page);
  files_->setObjectName("list_files");
  files_->setViewMode(QListView::IconMode);
  files_->setResizeMode(QListView::Adjust);
  files_->setIconSize(QSize(99, 99));
  auto* thumbSize = thumbSize_ = new QSlider(Qt::Horizontal, page);
  thumbSize->setObjectName("tb_thumbsize");
  thumbSize->setRange(80, 300);
  thumbSize->setValue(99);
  countLabel_ = new QLabel(page);
  auto* none = new QPushButton("None", page);
  none->setObjectName("btn_none");
  auto* all = new QPushButton("Select All", page);
  all->setObjectName("btn_selectall");
  auto* photos = new QPushButton("Get From FLICKR", page);
  photos->setObjectName("btn_flickr");
  auto* middle = new QWidget(page);
  auto* middleLayout = new QVBoxLayout(middle);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(none);
  buttons->addWidget(all);
  buttons->addWidget(photos);
  buttons->addWidget(thumbSize, 1);
  middleLayout->addLayout(buttons);
  middleLayout->addWidget(files_, 1);
  middleLayout->addWidget(countLabel_);

  // Pictures are dragged from the folder's list onto the selection.
  files_->setMovement(QListView::Static);
  files_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  files_->setDragEnabled(true);
  files_->setDragDropMode(QAbstractItemView::DragOnly);
  auto* selected = new SelectedImagesList(kWizardPathRole, page);
  selected_ = selected;
  selected_->setObjectName("list_selected");
  selected_->setIconSize(QSize(64, 64));
  selected_->setContextMenuPolicy(Qt::CustomContextMenu);
  rotation_ = new QComboBox(page);
  rotation_->setObjectName("cb_rotation");
  rotation_->addItems({"0", "90", "180", "270"});
  caption_ = new QLineEdit(page);
  caption_->setObjectName("ed_caption");
  url_ = new QLineEdit(page);
  url_->setObjectName("ed_url");
  auto* right = new QWidget(page);
  auto* rightLayout = new QGridLayout(right);
  auto* selectedCaption = new QLabel("SELECTED IMAGES (Use Drag and Drop to change order of Images)", right);
  selectedCaption->setWordWrap(true);
  rightLayout->addWidget(selectedCaption, 0, 0, 1, 2);
  rightLayout->addWidget(selected_, 1, 0, 1, 2);
  rightLayout->addWidget(new QLabel("Rotation:", right), 2, 0);
  rightLayout->addWidget(rotation_, 2, 1);
  rightLayout->addWidget(new QLabel("Caption:", right), 3, 0);
  rightLayout->addWidget(caption_, 3, 1);
  rightLayout->addWidget(new QLabel("URL:", right), 4, 0);
  rightLayout->addWidget(url_, 4, 1);

  auto* split = panelSplit_ = new QSplitter(page);
  split->setObjectName("split_panels");
  split->addWidget(left);
  split->addWidget(middle);
  split->addWidget(right);
  split->setStretchFactor(1, 2);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(split);

  // The file system answers after the dialog shows; the rows it adds above
  // the current folder would push it out of sight.
  connect(folderModel_, &QFileSystemModel::directoryLoaded, this, [this](const QString& loaded) {
    if (QString::fromStdString(folder_).startsWith(loaded)) ShowCurrentFolder();
  });
  connect(folderTree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& index) { LoadFolder(folderModel_->filePath(index).toStdString() + "/"); });
  connect(files_, &QListWidget::itemChanged, this, &TImageFactory_fast::FileChecked);
  connect(files_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
    if (item) SetCurrent(item->data(kWizardPathRole).toString().toStdString());
  });
  connect(selected_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
    if (item) SetCurrent(item->data(kWizardPathRole).toString().toStdString());
  });
  connect(selected, &SelectedImagesList::filesDropped, this, [this](const QStringList& paths, int row) {
    for (const QString& path : paths) AddSelected(path.toStdString(), row++);
    UpdateHint();
  });
  connect(thumbSize, &QSlider::valueChanged, this, [this](int size) { files_->setIconSize(QSize(size, size)); });
  connect(none, &QPushButton::clicked, this, [this] {
    for (int i = 0; i < files_->count(); ++i) files_->item(i)->setCheckState(Qt::Unchecked);
    selected_->clear();
    UpdateHint();
  });
  connect(all, &QPushButton::clicked, this, [this] {
    progress_->setRange(0, files_->count());
    for (int i = 0; i < files_->count(); ++i) {
      files_->item(i)->setCheckState(Qt::Checked);
      progress_->setValue(i + 1);
    }
    UpdateHint();
  });
  connect(photos, &QPushButton::clicked, this, &TImageFactory_fast::GetFromPhotoPicker);
  connect(rotation_, &QComboBox::activated, this, [this](int index) {
    if (current_.empty()) return;
    captions_.SetRotation(current_, index);
    UpdatePreviews();
  });
  connect(caption_, &QLineEdit::editingFinished, this, &TImageFactory_fast::StoreCaptionAndLink);
  connect(url_, &QLineEdit::editingFinished, this, &TImageFactory_fast::StoreCaptionAndLink);
  connect(selected_, &QListWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    if (!selected_->itemAt(at)) return;
    QMenu menu(this);
    connect(menu.addAction("Delete"), &QAction::triggered, this, [this] {
      if (QListWidgetItem* item = selected_->currentItem())
        RemoveSelected(item->data(kWizardPathRole).toString().toStdString());
    });
    connect(menu.addAction("Edit Image (Makes Copy of Original Image)"), &QAction::triggered, this,
            &TImageFactory_fast::EditSelectedImage);
    menu.exec(selected_->viewport()->mapToGlobal(at));
  });
  return page;
}

QGroupBox* TImageFactory_fast::BuildEffectGroup(const char* title, bool thumbs) {
  auto* group = new QGroupBox(title, this);
  auto* grid = new QGridLayout(group);
  QLabel*& preview = thumbs ? thumbPreview_ : popupPreview_;
  preview = new QLabel(group);
  preview->setObjectName(thumbs ? "img_thumbpreview" : "img_popuppreview");
  preview->setMinimumSize(160, 120);
  preview->setAlignment(Qt::AlignCenter);
  QSpinBox*& w = thumbs ? thumbW_ : popupW_;
  QSpinBox*& h = thumbs ? thumbH_ : popupH_;
  w = WizardSizeBox(group, thumbs ? "sp_thumbW" : "sp_popW", thumbs ? 200 : 500);
  h = WizardSizeBox(group, thumbs ? "sp_thumbH" : "sp_popH", thumbs ? 200 : 500);
  grid->addWidget(preview, 0, 0, 1, 4);
  if (thumbs) {
    // Slideshow III: the one picture that opens the slideshow.
    browsePicture_ = new QPushButton("Browse for image", group);
    browsePicture_->setObjectName("btn_browseimage");
    connect(browsePicture_, &QPushButton::clicked, this, &TImageFactory_fast::BrowseSlideshowPicture);
    grid->addWidget(browsePicture_, 5, 0, 1, 4);
  }
  grid->addWidget(new QLabel("W:", group), 1, 0);
  grid->addWidget(w, 1, 1);
  grid->addWidget(new QLabel("H:", group), 1, 2);
  grid->addWidget(h, 1, 3);
  auto* effects = new QHBoxLayout;
  std::vector<QAbstractButton*>& buttons = thumbs ? thumbEffects_ : popupEffects_;
  ChromaPair& effect = thumbs ? thumbEffect_ : popupEffect_;
  for (int tag = 1; tag <= 7; ++tag) {
    auto* button = new QToolButton(group);
    button->setObjectName(QString(thumbs ? "btn_effect%1" : "btn_popeffect%1").arg(tag));
    button->setText(tag == 7 ? "Grey" : QString::number(tag));
    button->setCheckable(true);
    const ChromaPair pair = tag == 7 ? ChromaPair{1000, 1000} : TintButtonPair(tag);
    connect(button, &QToolButton::toggled, this, [this, &buttons, &effect, button, pair](bool on) {
      if (on) {
        for (QAbstractButton* other : buttons)
          if (other != button) other->setChecked(false);
        effect = pair;
      } else if (effect.u == pair.u && effect.v == pair.v) {
        effect = {};
      }
      UpdatePreviews();
    });
    buttons.push_back(button);
    effects->addWidget(button);
  }
  grid->addLayout(effects, 2, 0, 1, 4);
  auto* disable = new QPushButton(thumbs ? "Disable Effects" : "Disable effects", group);
  disable->setObjectName(thumbs ? "btn_disableeffects" : "btn_disablepopeffects");
  connect(disable, &QPushButton::clicked, this, [&buttons] {
    for (QAbstractButton* button : buttons) button->setChecked(false);
  });
  QCheckBox*& original = thumbs ? thumbOriginal_ : popupOriginal_;
  original = WizardCheck(group, thumbs ? "chk_origthumb" : "chk_origpop", "Use Original Image (No Scale)");
  grid->addWidget(disable, 3, 0, 1, 2);
  grid->addWidget(original, 3, 2, 1, 2);
  if (!thumbs) {
    auto* refresh = new QPushButton("Refresh", group);
    refresh->setObjectName("btn_refresh");
    connect(refresh, &QPushButton::clicked, this, &TImageFactory_fast::UpdatePreviews);
    grid->addWidget(refresh, 4, 0, 1, 4);
  }
  for (QSpinBox* box : {w, h}) connect(box, &QSpinBox::editingFinished, this, [this] {
      StoreSizes();
      UpdatePreviews();
    });
  connect(original, &QCheckBox::toggled, this, [this, thumbs](bool on) {
    if (thumbs) settings_.IF_SCALE_MAIN = !on; else settings_.IF_SCALE_POP = !on;
    ApplyModeSetup();
  });
  return group;
}

// The Slideshow I panel: the slider's transition, its timing and the 3D
// kind, which has its own turn and so takes no effect from the list.
QGroupBox* TImageFactory_fast::BuildSlideEffectPanel(QWidget* parent) {
  slideEffectPanel_ = new QGroupBox("Slideshow I", parent);
  slideEffectPanel_->setObjectName("grp_slideshow1");
  auto* grid = new QGridLayout(slideEffectPanel_);
  effect_ = new QComboBox(slideEffectPanel_);
  effect_->setObjectName("cb_effect");
  FillSlideTransitionList(*effect_);
  effect_->setCurrentText("slideInRight");
  easing_ = new QComboBox(slideEffectPanel_);
  easing_->setObjectName("cb_easing");
  easing_->addItem("linear");
  for (const char* curve : {"Quad", "Cubic", "Quart", "Quint", "Sine", "Expo", "Circ", "Elastic", "Back", "Bounce"})
    for (const char* way : {"easeIn", "easeOut", "easeInOut"}) easing_->addItem(QString(way) + curve);
  easing_->hide();
  const auto spin = [this](const char* name, int low, int high, int value) {
    auto* box = new QSpinBox(slideEffectPanel_);
    box->setObjectName(name);
    box->setRange(low, high);
    box->setSingleStep(500);
    box->setValue(value);
    return box;
  };
  effectDuration_ = spin("sp_effectduration", 200, 2000, 1000);
  slideDelay_ = spin("sp_slidedelay", 200, 10000, 4000);
  threeD_ = WizardCheck(slideEffectPanel_, "chk_3d", "3D");
  connect(threeD_, &QCheckBox::toggled, effect_, [this](bool on) { effect_->setEnabled(!on); });
  grid->addWidget(effect_, 0, 0, 1, 2);
  grid->addWidget(new QLabel("Effect Duration", slideEffectPanel_), 1, 0);
  grid->addWidget(effectDuration_, 1, 1);
  grid->addWidget(new QLabel("Slide changes delay", slideEffectPanel_), 2, 0);
  grid->addWidget(slideDelay_, 2, 1);
  grid->addWidget(threeD_, 3, 0, 1, 2);
  return slideEffectPanel_;
}

// The table's (or picture's) background: six hex digits typed, or picked
// in the colour dialog; empty for none.
QHBoxLayout* TImageFactory_fast::BuildBackgroundBox(QWidget* parent) {
  background_ = new QLineEdit(parent);
  background_->setObjectName("ed_bgcolor");
  background_->setMaxLength(6);
  background_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9A-Fa-f]{0,6}"), background_));
  background_->setPlaceholderText("none");
  auto* pick = new QToolButton(parent);
  pick->setObjectName("btn_bgcolor");
  pick->setText("...");
  connect(pick, &QToolButton::clicked, this, [this] {
    const QColor start = background_->text().size() == 6 ? QColor("#" + background_->text()) : QColor(Qt::white);
    const QColor chosen = QColorDialog::getColor(start, this);
    if (chosen.isValid()) background_->setText(chosen.name().mid(1).toUpper());
  });
  auto* box = new QHBoxLayout;
  box->addWidget(background_, 1);
  box->addWidget(pick);
  return box;
}

QWidget* TImageFactory_fast::BuildSizePage() {
  auto* page = new QWidget(this);
  thumbGroup_ = BuildEffectGroup("THUMBNAILS", true);
  popupGroup_ = BuildEffectGroup("POP-UP IMAGES", false);
  auto* settings = new QGroupBox("SETTINGS", page);
  auto* grid = new QGridLayout(settings);
  scaleMode_ = new QComboBox(settings);
  scaleMode_->setObjectName("cb_scalemode");
  scaleMode_->addItems({"auto", "same width", "same height", "auto+crop thumbnails"});
  popupType_ = new QComboBox(settings);
  popupType_->setObjectName("cb_popuptype");
  popupType_->addItems({"Popup", "Multibox", "Inline Zoom", "SideZoom", "Multibox+SideZoom"});
  thumbOutput_ = new QComboBox(settings);
  thumbOutput_->setObjectName("cb_thumboutput");
  columns_ = new QSpinBox(settings);
  columns_->setObjectName("sp_columns");
  columns_->setRange(1, 50);
  columns_->setValue(4);
  tablePreset_ = new QComboBox(settings);
  tablePreset_->setObjectName("cb_tablepreset");
  tablePreset_->addItems({"none", "white", "black", "black2", "green", "blue"});
  modeButton_ = new QToolButton(settings);
  modeButton_->setObjectName("btn_mode");
  modeButton_->setPopupMode(QToolButton::InstantPopup);
  auto* modes = new QMenu(modeButton_);
  for (const auto& [mode, caption] : kWizardModes)
    connect(modes->addAction(caption), &QAction::triggered, this, [this, mode = mode] { SetMode(mode); });
  modeButton_->setMenu(modes);
  frameButton_ = new QToolButton(settings);
  frameButton_->setObjectName("btn_frame");
  frameButton_->setText("Frame");
  frameButton_->setCheckable(true);
  watermarkButton_ = new QToolButton(settings);
  watermarkButton_->setObjectName("btn_watermark");
  watermarkButton_->setText("Watermark");
  watermarkButton_->setCheckable(true);
  autorun_ = WizardCheck(settings, "chk_autorun", "Auto-run");
  newSlideshow_ = WizardCheck(settings, "chk_newslideshow", "New Slideshow");
  useCaptions_ = WizardCheck(settings, "chk_usecaptions", "Use Captions");
  controls_ = WizardCheck(settings, "chk_controls", "Slideshow Controls");
  shareThumb_ = WizardCheck(settings, "chk_sharethumb", "Share Thumbnail/Main");
  posTop_ = WizardCheck(settings, "chk_top", "Top");
  posLeft_ = WizardCheck(settings, "chk_left", "Left");
  posBottom_ = WizardCheck(settings, "chk_bottom", "Bottom");
  posRight_ = WizardCheck(settings, "chk_right", "Right");
  int row = 0;
  grid->addWidget(modeButton_, row++, 0, 1, 2);
  grid->addWidget(new QLabel("Scale Mode", settings), row, 0);
  grid->addWidget(scaleMode_, row++, 1);
  grid->addWidget(new QLabel("Popup Type", settings), row, 0);
  grid->addWidget(popupType_, row++, 1);
  grid->addWidget(new QLabel("Thumbnails Settings", settings), row, 0);
  grid->addWidget(thumbOutput_, row++, 1);
  backgroundLabel_ = new QLabel("Table Background:", settings);
  grid->addWidget(backgroundLabel_, row, 0);
  grid->addLayout(BuildBackgroundBox(settings), row++, 1);
  grid->addWidget(new QLabel("Columns", settings), row, 0);
  grid->addWidget(columns_, row++, 1);
  grid->addWidget(new QLabel("Preset", settings), row, 0);
  grid->addWidget(tablePreset_, row++, 1);
  auto* positions = new QGroupBox("Thumbnails Position", settings);
  positions->setObjectName("grp_positions");
  auto* positionRow = new QHBoxLayout(positions);
  for (QCheckBox* box : {posTop_, posLeft_, posBottom_, posRight_}) positionRow->addWidget(box);
  grid->addWidget(positions, row++, 0, 1, 2);
  auto* toggles = new QGridLayout;
  toggles->addWidget(frameButton_, 0, 0);
  toggles->addWidget(watermarkButton_, 0, 1);
  toggles->addWidget(useCaptions_, 1, 0);
  toggles->addWidget(shareThumb_, 1, 1);
  toggles->addWidget(autorun_, 2, 0);
  toggles->addWidget(newSlideshow_, 2, 1);
  toggles->addWidget(controls_, 3, 0);
  grid->addLayout(toggles, row++, 0, 1, 2);
  grid->addWidget(BuildSlideEffectPanel(settings), row++, 0, 1, 2);

  auto* layout = new QHBoxLayout(page);
  layout->addWidget(thumbGroup_, 1);
  layout->addWidget(popupGroup_, 1);
  layout->addWidget(settings, 1);

  connect(frameButton_, &QToolButton::clicked, this, [this](bool on) {
    if (on) return EditFrame();
    settings_.IF_FRAMEON = settings_.IF_SHADOWON = false;
    UpdatePreviews();
  });
  connect(watermarkButton_, &QToolButton::clicked, this, [this](bool on) {
    if (on) return EditWatermarkSettings();
    settings_.IF_WATERMARKON = false;
  });
  connect(scaleMode_, &QComboBox::activated, this, [this](int index) {
    settings_.SCALE_MODE = index;
    thumbH_->setEnabled(index != kScaleSameWidth);
    popupH_->setEnabled(index != kScaleSameWidth);
    thumbW_->setEnabled(index != kScaleSameHeight);
    popupW_->setEnabled(index != kScaleSameHeight);
    UpdatePreviews();
  });
  connect(popupType_, &QComboBox::activated, this, [this](int kind) {
    settings_.IF_THUMBS_MBOX = kind == kPopupMultibox || kind == kPopupMultiboxSideZoom;
    settings_.IF_XZOOM = kind == kPopupSideZoom || kind == kPopupMultiboxSideZoom;
    settings_.IF_INLINE_RESIZE = kind == kPopupInlineZoom;
    if (kind == kPopupInlineZoom || kind == kPopupSideZoom || kind == kPopupMultiboxSideZoom) {
      settings_.IF_THUMBSHARED = true;
      shareThumb_->setChecked(true);
    }
  });
  connect(thumbOutput_, &QComboBox::activated, this, [this](int index) {
    settings_.IF_THUMBOUTPUT = index;
    ApplyModeSetup();
  });
  connect(useCaptions_, &QCheckBox::toggled, this, [this](bool on) { settings_.IF_CAPTION_ON = on; });
  connect(autorun_, &QCheckBox::toggled, this, [this](bool on) { settings_.IF_SLIDE_AUTORUN = on; });
  connect(newSlideshow_, &QCheckBox::toggled, this, [this](bool on) { settings_.IF_SLIDE_CREATENEW = on; });
  connect(controls_, &QCheckBox::toggled, this, [this](bool on) { settings_.IF_SLIDE_CONTROLS = on; });
  connect(shareThumb_, &QCheckBox::toggled, this, [this](bool on) { settings_.IF_THUMBSHARED = on; });
  connect(posTop_, &QCheckBox::toggled, this, [this](bool on) { settings_.IF_THUMB_TOP = on; });
  connect(posBottom_, &QCheckBox::toggled, this, [this](bool on) { settings_.IF_THUMB_BOTTOM = on; });
  connect(posLeft_, &QCheckBox::toggled, this, [this](bool on) { settings_.IF_THUMB_LEFT = on; });
  connect(posRight_, &QCheckBox::toggled, this, [this](bool on) { settings_.IF_THUMB_RIGHT = on; });
  return page;
}

QWidget* TImageFactory_fast::BuildStylesPage() {
  auto* page = new QWidget(this);
  boxStyles_ = new QListWidget(page);
  boxStyles_->setObjectName("list_boxstyles");
  boxStyles_->addItem("(none)");
  for (const std::string& style : PresetNames(LoadTextFile(PresetsFolder() + "boxstyles.def")))
    boxStyles_->addItem(QString::fromStdString(style));
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(new QLabel("Picture box style:", page));
  layout->addWidget(boxStyles_);
  connect(boxStyles_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    settings_.IF_CLASS = boxStyles_->row(item) == 0 ? std::string() : item->text().toStdString();
  });
  return page;
}

void TImageFactory_fast::LoadPresets() {
  int userCount = 0;
  presets_->clear();
  const std::string list = LoadPresetList(ImagesPresetFileOf(slideshowFamily_), userCount, true);
  for (const std::string& name : SplitTextLines(list))
    if (!name.empty()) presets_->addItem(QString::fromStdString(name));
}

void TImageFactory_fast::ChoosePreset(int index) {
  if (index < 0) return;
  const std::string text = LoadPreset(ImagesPresetFileOf(slideshowFamily_), presets_->itemText(index).toStdString(),
                                      project_ + "web/extimages/");
  if (text == kManageReset) return LoadPresets();
  if (text == kManageCancel) return;
  settings_.LoadFromText(text);
  if (request_.itemTag) {
    const std::string oldClass = ExtractBetween(*request_.itemTag, "&class=", "&");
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
  const int kind = settings_.IF_THUMBS_MBOX && settings_.IF_XZOOM ? kPopupMultiboxSideZoom
                   : settings_.IF_THUMBS_MBOX                     ? kPopupMultibox
                   : settings_.IF_INLINE_RESIZE                   ? kPopupInlineZoom
                   : settings_.IF_XZOOM                           ? kPopupSideZoom
                                                                  : kPopupPlain;
  popupType_->setCurrentIndex(kind);
  const int itemRow = boxStyles_->findItems(QString::fromStdString(settings_.IF_CLASS), Qt::MatchExactly).isEmpty()
                          ? 0
                          : boxStyles_->row(boxStyles_->findItems(QString::fromStdString(settings_.IF_CLASS),
                                                                  Qt::MatchExactly).front());
  boxStyles_->setCurrentRow(itemRow);
  SetMode(IsKnownWizardMode(settings_.IF_MULTI_OUTPUT) ? settings_.IF_MULTI_OUTPUT
                                                       : (request_.mode > 0 ? request_.mode : kImagesPictures));
}

void TImageFactory_fast::SetMode(int mode) {
  mode_ = mode;
  if (const char* caption = WizardModeCaption(mode)) modeButton_->setText(caption);
  ApplyModeSetup();
}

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
  thumbOutput_->clear();
  thumbOutput_->addItems({"Simply Insert Pictures", "Use Table to Hold Thumbnails"});
  if (WizardModeIn(m, {7, 11})) thumbOutput_->addItem("First thumbnail only");
  thumbOutput_->setCurrentIndex(request_.rs.EditExisting ? 0
                                : settings_.IF_THUMBOUTPUT < thumbOutput_->count() ? settings_.IF_THUMBOUTPUT
                                                                                   : -1);
  const bool table = withOutput && thumbOutput_->currentIndex() == 1;
  columns_->setVisible(table);
  backgroundLabel_->setText(table ? "Table Background:" : "Image Bg Color:");
  tablePreset_->setVisible(table);
  posTop_->parentWidget()->setVisible(table);
  posLeft_->setEnabled(m == kImagesSlideshow2 && columns_->value() > 1);
  posRight_->setEnabled(m == kImagesSlideshow2 && columns_->value() > 1);
  newSlideshow_->setVisible(WizardModeIn(m, {4, 6, 7, 11}));
  const bool crop = WizardModeIn(m, {2, 4, 5, 6, 7, 8, 11});
  if (!crop && scaleMode_->currentIndex() == kScaleAutoCrop) scaleMode_->setCurrentIndex(kScaleAuto);
  qobject_cast<QListView*>(scaleMode_->view())->setRowHidden(kScaleAutoCrop, !crop);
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

void TImageFactory_fast::ShowCurrentFolder() {
  const QModelIndex current = folderTree_->currentIndex();
  if (!current.isValid()) return;
  folderTree_->scrollTo(current);
  const QRect name = folderTree_->visualRect(current);
  const int past = name.right() - folderTree_->viewport()->width();
  if (past > 0) folderTree_->horizontalScrollBar()->setValue(folderTree_->horizontalScrollBar()->value() + past);
}

void TImageFactory_fast::LoadFolder(const std::string& folder) {
  folder_ = folder;
  const QString path = QString::fromStdString(folder);
  const QModelIndex index = folderModel_->index(path);
  if (index.isValid() && folderTree_->currentIndex() != index) {
    const QSignalBlocker quiet(folderTree_->selectionModel());
    folderTree_->setCurrentIndex(index);
    ShowCurrentFolder();
  }
  const std::vector<std::string> chosen = SelectedFiles();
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

void TImageFactory_fast::AddSelected(const std::string& file, int row) {
  const std::vector<std::string> chosen = SelectedFiles();
  if (std::find(chosen.begin(), chosen.end(), file) == chosen.end()) {
    const QString path = QString::fromStdString(file);
    auto* item = new QListWidgetItem(WizardThumbnail(path, 64), QString::fromStdString(FileNameOf(file)));
    item->setData(kWizardPathRole, path);
    selected_->insertItem(row < 0 || row > selected_->count() ? selected_->count() : row, item);
    if (captions_.Rotation(file) == 0 && rotation_->currentIndex() > 0)
      captions_.SetRotation(file, rotation_->currentIndex());
  }
  for (int i = 0; i < files_->count(); ++i)
    if (files_->item(i)->data(kWizardPathRole).toString().toStdString() == file) {
      const QSignalBlocker quiet(files_);
      files_->item(i)->setCheckState(Qt::Checked);
    }
  SetCurrent(file);
}

void TImageFactory_fast::RemoveSelected(const std::string& file) {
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
  StoreCaptionAndLink();
  if (!IsFile(file)) {
    RemoveSelected(file);
    return;
  }
  current_ = file;
  const std::string stored = captions_.Caption(file);
  caption_->setText(QString::fromStdString(stored.empty() ? RemoveFileExt(FileNameOf(file)) : stored));
  caption_->setModified(false);
  url_->setText(QString::fromStdString(captions_.Link(file)));
  rotation_->setCurrentIndex(captions_.Rotation(file));
  int w = 0, h = 0;
  if (ReadPictureSize(file, w, h)) {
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
  if (caption_->isModified() && caption != RemoveFileExt(FileNameOf(current_))) captions_.SetCaption(current_, caption);
  caption_->setModified(false);
  if (url_->isModified()) {
    if (captions_.Caption(current_).empty() && captions_.Rotation(current_) == 0)
      captions_.SetCaption(current_, caption);  // a link is kept on a picture's line
    captions_.SetLink(current_, url_->text().toStdString());
    url_->setModified(false);
  }
}

void TImageFactory_fast::EditSelectedImage() {
  QListWidgetItem* item = selected_->currentItem();
  if (!item) return;
  const std::string source = item->data(kWizardPathRole).toString().toStdString();
  const std::string produced = ScaleAndCropImage(project_, source, 0, 0, 0, 0, false, this);
  if (produced.empty()) return;
  const std::string copy = GetUniqueFileName(FileFolderOf(source),
                                             RemoveFileExt(FileNameOf(source)) + ExtractFileExt(produced), "_");
  if (!CopyFileTo(produced, copy)) return;
  DeleteFiles(produced);
  const int row = selected_->row(item);
  RemoveSelected(source);
  LoadFolder(FileFolderOf(copy));
  AddSelected(copy);
  if (QListWidgetItem* added = selected_->takeItem(selected_->count() - 1)) selected_->insertItem(row, added);
}

void TImageFactory_fast::GetFromPhotoPicker() {
  const std::string file = GetImageFromFlickr(folder_, this);
  if (file.empty()) return;
  LoadFolder(FileFolderOf(file));
  AddSelected(file);
  UpdateHint();
}

void TImageFactory_fast::EditFrame() {
  Picture picture;
  try {
    picture = LoadPicture(current_);
  } catch (const std::exception&) {
    picture = NewBitmap(thumbW_->value(), thumbH_->value());
  }
  const bool ok = EditPictureFrame(settings_, picture, project_, this);
  if (ok) settings_.IF_FRAMEON = true;
  frameButton_->setChecked(settings_.IF_FRAMEON || settings_.IF_SHADOWON);
  UpdatePreviews();
}

void TImageFactory_fast::EditWatermarkSettings() {
  Picture picture;
  try {
    const std::string shown = IsFile(project_ + "temp_wm_pop.bmp") ? project_ + "temp_wm_pop.bmp"
                              : IsFile(project_ + "temp_wm.bmp")   ? project_ + "temp_wm.bmp"
                                                                   : current_;
    picture = LoadPicture(shown);
  } catch (const std::exception&) {
    picture = NewBitmap(popupW_->value(), popupH_->value());
  }
  EditWatermark(settings_, picture, project_, this);
  settings_.IF_WATERMARKON = settings_.IF_WATERMARKIMAGEON || settings_.IF_WATERMARKTEXTON;
  watermarkButton_->setChecked(settings_.IF_WATERMARKON);
}

void TImageFactory_fast::SaveAsPreset() {
  StoreSizes();
  settings_.IF_MULTI_OUTPUT = mode_;
  SavePresetAs(ImagesPresetFileOf(slideshowFamily_), settings_.SaveToText(), project_ + "web/extimages/", true);
  const QString chosen = presets_->currentText();
  LoadPresets();
  presets_->setCurrentIndex(std::max(0, presets_->findText(chosen)));
}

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
  slideshowPicture_ = scaled;
  UpdatePreviews();
}

void TImageFactory_fast::UpdatePreviews() {
  QImage image;
  if (!current_.empty()) image.load(QString::fromStdString(current_));
  const int turns = current_.empty() ? 0 : captions_.Rotation(current_);
  if (!image.isNull() && turns > 0) image = image.transformed(QTransform().rotate(90.0 * turns));
  for (bool thumbs : {true, false}) {
    QLabel* preview = thumbs ? thumbPreview_ : popupPreview_;
    if (image.isNull()) {
      preview->clear();
      continue;
    }
    const QSize box(thumbs ? thumbW_->value() : popupW_->value(), thumbs ? thumbH_->value() : popupH_->value());
    QImage shown = image.scaled(box.boundedTo(preview->minimumSize() * 2), Qt::KeepAspectRatio,
                                Qt::SmoothTransformation);
    const ChromaPair effect = thumbs ? thumbEffect_ : popupEffect_;
    if (effect.u != 0 || effect.v != 0) {
      Picture tinted{shown.convertToFormat(QImage::Format_RGB32)};
      ApplyImageEffect(tinted, effect.u, effect.v);
      shown = tinted.image;
    }
    preview->setPixmap(QPixmap::fromImage(shown));
  }
  if (mode_ == kImagesSlideshow3) {
    // The main image group shows the picture that opens the slideshow.
    const QString picture = QString::fromStdString(
        slideshowPicture_.empty() ? ProgramFolder() + "webtemplates/___shared/images/slideshow.gif" : slideshowPicture_);
    thumbPreview_->setPixmap(QPixmap(picture));
  }
}

void TImageFactory_fast::Finish() {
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
  c.thumbOutput = !thumbOutput_->isHidden() && thumbOutput_->currentIndex() >= 0 ? thumbOutput_->currentIndex() + 1
                                                                                  : kThumbOutputNone;
  c.tablePreset = tablePreset_->currentText().toStdString();
  if (mode_ == kImagesSlideshow3) c.slideshowPicture = slideshowPicture_;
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
  selectionLines_ = produced.lines;
  selected_->clear();
  accept();
}

std::string ImagesWizardWindow::RunImagesWizard(const ImagesWizardRequest& request) {
  const std::string temp = request.projectFolder + "tempimages/";
  CleanFolderTree(temp, "");
  TImageFactory_fast wizard(request, QApplication::activeWindow());
  const bool finished = wizard.exec() == QDialog::Accepted;
  StoreFormPlacement(&wizard, "");
  if (TWebIni* settings = WebIni()) settings->LAST_IMAGESFOLDER = wizard.CurrentFolder();
  try {
    WriteImageSelectionList(request.projectFolder, finished ? wizard.SelectionLines() : wizard.SelectedFiles());
  } catch (const std::exception&) {
    return {};  // the plugin finds no list and inserts nothing
  }
  DeleteFiles(temp + "expert.bmp");
  return finished ? wizard.SettingsString() : std::string();
}

}  // namespace vlm
