// The images wizard made: the dialog and its tab pages (choosing the
// pictures, their sizes and effects, and the styles), built once.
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

// The range goes in before the value because a spin box clamps what it is given: with Qt's default
// range of 0 to 99, setting 500 first would leave 99. The arrows step by 20, but a typed number
// between the steps is kept.
QSpinBox* WizardSizeBox(QWidget* parent, const char* name, int value) {
  auto* box = new QSpinBox(parent);
  box->setObjectName(name);
  box->setRange(20, 2000);
  box->setSingleStep(20);
  box->setValue(value);
  return box;
}

// Connects nothing itself: a box made here changes no setting until its page builder connects its
// toggled signal.
QCheckBox* WizardCheck(QWidget* parent, const char* name, const char* caption) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  return box;
}

}  // namespace

// Builds the widgets first, then lays values over them from weakest to strongest: the preset, the
// requested mode if the preset gave no known one, then the edited object's own values. The folder
// and the preselected pictures come last, once the lists and the hint exist. Moving a layer up
// would let a weaker one overwrite it.
TImageFactory_fast::TImageFactory_fast(const ImagesWizardRequest& request, QWidget* parent)
    : QDialog(parent),
      project_(request.projectFolder),
      request_(request),
      captions_(ProgramFolder() + "data/" + kImageCaptionsFile) {
  setObjectName("TImageFactory_fast");
  setWindowTitle("Images ");
  settings_.LoadFromText("");
  const TResizeSettings& rs = request.rs;
  // A mode other than 0 decides alone: 1 and 2 are outside the slideshow family, the rest are in
  // it. With mode 0 the preset index decides, where 1, 2 and anything from 1000 up are outside. So
  // mode 3 with preset 1 gives true, mode 0 with preset 0 gives true, and mode 0 with preset 1000
  // gives false.
  slideshowFamily_ = rs.Mode != 0 ? !(rs.Mode == 1 || rs.Mode == 2)
                                  : rs.PresetIndex != 1 && rs.PresetIndex != 2 && rs.PresetIndex < 1000;

  // While the page builders run, presets_, progress_, hint_ and finish_ are not yet set. The
  // builders may connect slots that use them, but must not set off a signal that runs such a slot.
  pages_ = new QTabWidget(this);
  pages_->addTab(BuildSelectPage(), "SELECT IMAGES");
  pages_->addTab(BuildSizePage(), "CHANGE IMAGE SIZE/SETTINGS");
  pages_->addTab(BuildStylesPage(), "STYLES");
  // The styles page is built for both families and merely hidden for slideshows, so boxStyles_ is
  // a valid pointer either way. The 2 is the tab's place in the order added above and has to
  // follow it if tabs are moved.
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

  // The activated signal comes from the user's choice and not from setCurrentIndex, which is why
  // the constructor calls ChoosePreset itself further down.
  connect(presets_, &QComboBox::activated, this, &TImageFactory_fast::ChoosePreset);
  connect(savePreset, &QPushButton::clicked, this, &TImageFactory_fast::SaveAsPreset);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(finish_, &QPushButton::clicked, this, &TImageFactory_fast::Finish);

  // With its menu gone the mode button can no longer change the kind of an object being edited,
  // and the preset list is closed for the same reason. The menu itself lives on as a child of the
  // button.
  if (rs.EditExisting) {
    modeButton_->setMenu(nullptr);
    presets_->setEnabled(false);
  }
  LoadPresets();
  // findText gives -1 for a preset name that is not in the list, and the first preset is taken
  // instead.
  const int chosen = presets_->findText(QString::fromStdString(rs.PresetName));
  presets_->setCurrentIndex(chosen >= 0 ? chosen : 0);
  if (presets_->count() > 0) {
    ChoosePreset(presets_->currentIndex());
  } else {
    // Without presets the mode comes from the request if it is above 0, else from the family:
    // multibox for slideshows, plain pictures otherwise. ShowSettings is then called here
    // directly, as no preset was chosen.
    settings_.IF_MULTI_OUTPUT = request.mode > 0 ? request.mode : slideshowFamily_ ? kImagesMultibox : kImagesPictures;
    ShowSettings();
  }
  // The requested mode is a fallback, used when the settings hold a mode the wizard does not know.
  // The edited object's mode is set after it and so wins over both.
  if (request.mode > 0 && !IsKnownWizardMode(settings_.IF_MULTI_OUTPUT)) SetMode(request.mode);
  // An object being edited keeps its own kind, whatever the first preset makes.
  if (rs.EditExisting && IsKnownWizardMode(rs.Mode)) SetMode(rs.Mode);
  // These values follow the preset so that it cannot overwrite them. A stored height of 0 or less
  // counts as no stored size and leaves the preset's numbers in both boxes. The boxes clamp to 20
  // to 2000, so a stored width of 10 shows as 20.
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
    // Keeps a stored number inside the list: with its four entries, 7 becomes 3 and -1 becomes 0.
    scaleMode_->setCurrentIndex(std::clamp(rs.ScaleMode, 0, scaleMode_->count() - 1));
  }

  // The folder of the first preselected picture takes precedence over the requested one. An empty
  // name, the word "none" or a folder that does not exist falls back to the home folder. The slash
  // is added because homePath returns the path without one, and the tree's handler also passes
  // LoadFolder a path with a slash at its end.
  std::string start = request.startFolder;
  if (!request.preselected.empty()) start = FileFolderOf(request.preselected.front());
  if (start.empty() || start == "none" || !IsFolder(start)) start = QDir::homePath().toStdString() + "/";
  LoadFolder(start);
  // Added one by one at the end, so the selection keeps the request's order, including pictures
  // from folders other than the one loaded.
  for (const std::string& file : request.preselected) AddSelected(file);
  UpdateHint();
}

// Joins three panels: the folder tree picks the folder whose pictures fill the middle list, and
// ticking or dragging there feeds the selection on the right. The current item of either list goes
// through SetCurrent, and the rotation, caption and link fields then apply to that picture.
QWidget* TImageFactory_fast::BuildSelectPage() {
  auto* page = new QWidget(this);
  folderModel_ = new QFileSystemModel(page);
  // Files are left out of the tree, as the pictures appear in the middle list.
  folderModel_->setFilter(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Drives);
  folderModel_->setRootPath("/");
  folderTree_ = new QTreeView(page);
  folderTree_->setObjectName("tree_folders");
  folderTree_->setModel(folderModel_);
  // Column 0 holds the name; the file system model's further columns, such as size and date, are
  // hidden.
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
  // The same 99 as the icon size set above. The slider is connected further down, so this first
  // value does not reach the list by itself and the two numbers have to be kept equal by hand.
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
  // Must follow setMovement: making a list view static also switches its dragging off, and this
  // turns it on again.
  files_->setDragEnabled(true);
  files_->setDragDropMode(QAbstractItemView::DragOnly);
  // The local pointer keeps the full type because filesDropped is a signal of SelectedImagesList,
  // while the member is a plain QListWidget. The role tells the list where its items carry their
  // picture's path.
  auto* selected = new SelectedImagesList(kWizardPathRole, page);
  selected_ = selected;
  selected_->setObjectName("list_selected");
  selected_->setIconSize(QSize(64, 64));
  selected_->setContextMenuPolicy(Qt::CustomContextMenu);
  rotation_ = new QComboBox(page);
  rotation_->setObjectName("cb_rotation");
  // The position in this list is what SetRotation receives: choosing 180 stores 2. Reordering the
  // entries would change the meaning of rotations already stored.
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

  // Connected before the constructor loads the first folder, so the tree's answers for that folder
  // are already caught.
  KeepCurrentFolderInSight();
  // The selection model is created by setModel, so this has to come after it. Following the
  // current index rather than clicks makes the arrow keys load folders too.
  connect(folderTree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& index) { LoadFolder(folderModel_->filePath(index).toStdString() + "/"); });
  // Qt sends itemChanged for any change to an item's data, not just its tick, so FileChecked can
  // also run when, say, an icon is set.
  connect(files_, &QListWidget::itemChanged, this, &TImageFactory_fast::FileChecked);
  // The item is null when the list loses its current one, for example on being cleared; the
  // picture being edited then stays as it was.
  connect(files_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
    if (item) SetCurrent(item->data(kWizardPathRole).toString().toStdString());
  });
  connect(selected_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
    if (item) SetCurrent(item->data(kWizardPathRole).toString().toStdString());
  });
  // The row advances with the paths so that dropped pictures keep their order: three files dropped
  // at row 2 land at 2, 3 and 4. With a fixed row they would end up reversed.
  connect(selected, &SelectedImagesList::filesDropped, this, [this](const QStringList& paths, int row) {
    for (const QString& path : paths) AddSelected(path.toStdString(), row++);
    UpdateHint();
  });
  connect(thumbSize, &QSlider::valueChanged, this, [this](int size) { files_->setIconSize(QSize(size, size)); });
  // Clearing the ticks runs FileChecked for the ticked items, but that reaches just the pictures
  // of the folder shown. The selection may hold pictures from other folders, so it is cleared as
  // well.
  connect(none, &QPushButton::clicked, this, [this] {
    for (int i = 0; i < files_->count(); ++i) files_->item(i)->setCheckState(Qt::Unchecked);
    selected_->clear();
    UpdateHint();
  });
  // Pictures get into the selection through FileChecked, which setCheckState sets off by way of
  // itemChanged. An item already ticked does not change, so it sends no signal and is not handled
  // twice.
  connect(all, &QPushButton::clicked, this, [this] {
    progress_->setRange(0, files_->count());
    for (int i = 0; i < files_->count(); ++i) {
      files_->item(i)->setCheckState(Qt::Checked);
      progress_->setValue(i + 1);
    }
    UpdateHint();
  });
  connect(photos, &QPushButton::clicked, this, &TImageFactory_fast::GetFromPhotoPicker);
  // Listens to the user's choice alone, so when code shows another picture's rotation in this box
  // nothing is written back. Without a current picture there is nothing to store it under.
  connect(rotation_, &QComboBox::activated, this, [this](int index) {
    if (current_.empty()) return;
    captions_.SetRotation(current_, index);
    UpdatePreviews();
  });
  // Both fields store on Enter or when they lose the focus, not on each key.
  connect(caption_, &QLineEdit::editingFinished, this, &TImageFactory_fast::StoreCaptionAndLink);
  connect(url_, &QLineEdit::editingFinished, this, &TImageFactory_fast::StoreCaptionAndLink);
  // Right-clicking an item also makes it current, so both actions can work on the current item. It
  // is looked up when the action runs, not when the menu opens. The menu lives on the stack, which
  // is fine because exec returns after it has closed.
  connect(selected_, &QListWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    if (!selected_->itemAt(at)) return;
    QMenu menu(this);
    connect(menu.addAction("Delete"), &QAction::triggered, this, [this] {
      if (QListWidgetItem* item = selected_->currentItem())
        RemoveSelected(item->data(kWizardPathRole).toString().toStdString());
    });
    connect(menu.addAction("Edit Image (Makes Copy of Original Image)"), &QAction::triggered, this,
            &TImageFactory_fast::EditSelectedImage);
    // A list reports the position relative to its viewport, so it is the viewport that converts it
    // to screen coordinates.
    menu.exec(selected_->viewport()->mapToGlobal(at));
  });
  return page;
}

// Builds the thumbnail and the pop-up group from one body. The references below name the members
// of the chosen side, so assigning to them fills the dialog's own fields.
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
    // Makes the buttons exclusive while still letting all be off. If 2 is on and 3 is pressed,
    // unchecking 2 runs its own handler, which finds its pair in effect and clears it; then 3
    // stores its pair. Capturing buttons and effect by reference is sound because they refer to
    // members of the dialog and not to locals of this method.
    connect(button, &QToolButton::toggled, this, [this, &buttons, &effect, button, pair](bool on) {
      if (on) {
        for (QAbstractButton* other : buttons)
          if (other != button) other->setChecked(false);
        // An "off" handler clears the effect just when it still holds that button's pair, so it
        // cannot wipe out another button's choice.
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
  // Unchecking is enough: the handler of the button that was on clears the effect and redraws the
  // previews.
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
  // Waits for Enter or loss of focus, so typing 1500 does not store 150 on the way.
  for (QSpinBox* box : {w, h})
    connect(box, &QSpinBox::editingFinished, this, [this] {
      StoreSizes();
      UpdatePreviews();
    });
  // The box says "do not scale" while the settings say "scale", hence the negation. The signal
  // also follows setChecked, so the constructor's values for an edited object arrive here when
  // they change the box.
  connect(original, &QCheckBox::toggled, this, [this, thumbs](bool on) {
    if (thumbs)
      settings_.IF_SCALE_MAIN = !on;
    else
      settings_.IF_SCALE_POP = !on;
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
  // Selects by text, so it does not depend on the order of the list filled just above; if the name
  // were not there, the current entry would stay.
  effect_->setCurrentText("slideInRight");
  easing_ = new QComboBox(slideEffectPanel_);
  easing_->setObjectName("cb_easing");
  // Gives 31 entries: linear, then ten curves in three ways each. Index 1 is easeInQuad, 2
  // easeOutQuad, 3 easeInOutQuad and 4 easeInCubic. The box is hidden and not put into the grid,
  // but it still holds a value.
  easing_->addItem("linear");
  for (const char* curve : {"Quad", "Cubic", "Quart", "Quint", "Sine", "Expo", "Circ", "Elastic", "Back", "Bounce"})
    for (const char* way : {"easeIn", "easeOut", "easeInOut"}) easing_->addItem(QString(way) + curve);
  easing_->hide();
  // Range before value, as in WizardSizeBox. The step of 500 stops at the limits: from 1000 the
  // duration goes down to 500 and then to 200.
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
  // Disabling keeps the chosen transition, which is there again once 3D is unticked.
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
  // Allows zero to six digits, so an unfinished entry such as FF0 can stand in the field; code
  // reading it has to check the length, as the picker below does.
  background_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9A-Fa-f]{0,6}"), background_));
  background_->setPlaceholderText("none");
  auto* pick = new QToolButton(parent);
  pick->setObjectName("btn_bgcolor");
  pick->setText("...");
  connect(pick, &QToolButton::clicked, this, [this] {
    // A partial or empty entry starts the dialog at white.
    const QColor start = background_->text().size() == 6 ? QColor("#" + background_->text()) : QColor(Qt::white);
    const QColor chosen = QColorDialog::getColor(start, this);
    // Cancelling gives an invalid colour and leaves the field alone. The name comes as "#ff8000";
    // the field holds it without the sign and in capitals, FF8000.
    if (chosen.isValid()) background_->setText(chosen.name().mid(1).toUpper());
  });
  auto* box = new QHBoxLayout;
  box->addWidget(background_, 1);
  box->addWidget(pick);
  return box;
}

// Lays out the two effect groups beside the settings. Most controls here write straight into
// settings_ as they change, while frame and watermark open their own dialogs when switched on.
QWidget* TImageFactory_fast::BuildSizePage() {
  auto* page = new QWidget(this);
  thumbGroup_ = BuildEffectGroup("THUMBNAILS", true);
  popupGroup_ = BuildEffectGroup("POP-UP IMAGES", false);
  auto* settings = new QGroupBox("SETTINGS", page);
  auto* grid = new QGridLayout(settings);
  scaleMode_ = new QComboBox(settings);
  scaleMode_->setObjectName("cb_scalemode");
  // The index is stored as SCALE_MODE and compared with the kScale constants, so the order of
  // these entries must match them.
  scaleMode_->addItems({"auto", "same width", "same height", "auto+crop thumbnails"});
  popupType_ = new QComboBox(settings);
  popupType_->setObjectName("cb_popuptype");
  // The order must match the kPopup constants, which the handler below compares with the index.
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
  // The mode is copied into the handler under its own name, since a structured binding cannot be
  // captured directly before C++20.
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
  // The row moves on with the last widget of a line, so a label and its control share the same
  // number.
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

  // Uses clicked, not toggled, so that checking the button from code does not open the frame
  // dialog. Switching it off drops the shadow along with the frame.
  connect(frameButton_, &QToolButton::clicked, this, [this](bool on) {
    if (on) return EditFrame();
    settings_.IF_FRAMEON = settings_.IF_SHADOWON = false;
    UpdatePreviews();
  });
  connect(watermarkButton_, &QToolButton::clicked, this, [this](bool on) {
    if (on) return EditWatermarkSettings();
    settings_.IF_WATERMARKON = false;
  });
  // With one side fixed, the other side's boxes are greyed for thumbnails and pop-ups alike; the
  // two auto modes leave all four open.
  connect(scaleMode_, &QComboBox::activated, this, [this](int index) {
    settings_.SCALE_MODE = index;
    thumbH_->setEnabled(index != kScaleSameWidth);
    popupH_->setEnabled(index != kScaleSameWidth);
    thumbW_->setEnabled(index != kScaleSameHeight);
    popupW_->setEnabled(index != kScaleSameHeight);
    UpdatePreviews();
  });
  // Turns one choice into three flags. Multibox+SideZoom sets both the multibox and the zoom flag,
  // and plain Popup clears all three. The zoom kinds also force one shared picture; going back to
  // Popup does not undo that.
  connect(popupType_, &QComboBox::activated, this, [this](int kind) {
    settings_.IF_THUMBS_MBOX = kind == kPopupMultibox || kind == kPopupMultiboxSideZoom;
    settings_.IF_XZOOM = kind == kPopupSideZoom || kind == kPopupMultiboxSideZoom;
    settings_.IF_INLINE_RESIZE = kind == kPopupInlineZoom;
    if (kind == kPopupInlineZoom || kind == kPopupSideZoom || kind == kPopupMultiboxSideZoom) {
      settings_.IF_THUMBSHARED = true;
      shareThumb_->setChecked(true);
    }
  });
  // The whole mode setup is applied again, because the output kind chosen here is part of what it
  // works from.
  connect(thumbOutput_, &QComboBox::activated, this, [this](int index) {
    settings_.IF_THUMBOUTPUT = index;
    ApplyModeSetup();
  });
  // These boxes use toggled, so a change made from code reaches settings_ as well as one made by
  // the user.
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
    // The first row stands for no style and is stored as an empty class; it is recognised by its
    // position, not by its text, so it has to stay first.
    settings_.IF_CLASS = boxStyles_->row(item) == 0 ? std::string() : item->text().toStdString();
  });
  return page;
}

}  // namespace vlm
