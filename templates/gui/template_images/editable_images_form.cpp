/*
 * Lets the user put own pictures into the template's replaceable images, as single pictures or as
 * slideshows. SelectRecord chooses an image and LoadImage reads its source, mask and current
 * version; a new picture or a preset goes through LoadUserPicture, which places it, and Compose,
 * which blends it into composed_. SaveEditedImage writes composed_ as a .usr file and copies it to
 * the site, and Ok stores the modes and slideshow settings in TEMPLATE_EDIMA. active_ tells that a
 * user picture is being placed, changed_ that there is something unsaved. LoadImage clears both,
 * so whatever is to be kept must be saved before it runs.
 */
#include "templates/gui/template_images/editable_images_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/site_ini.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/gui/dialogs/screen_fit.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "generation/core/styles/title_image.h"
#include "imaging/core/pictures/picture_file.h"
#include "imaging/gui/factory/photo_picker_dialog.h"
#include "properties/gui/preview_frame/background_sources.h"
#include "site/core/operations/web_module.h"
#include "site/core/ports/build_services.h"
#include "site/core/ports/image_factory_services.h"
#include "site/core/ports/project_ports.h"
#include "site/core/project/project.h"
#include "site/core/settings/web_ini.h"
#include "site/core/tree/page_tree.h"
#include "site/core/tree/web_tree.h"
#include "templates/core/images/banner_rename.h"
#include "templates/core/images/title_images.h"
#include "templates/core/template_images/image_presets.h"
#include "templates/core/template_images/template_slides.h"
#include "templates/core/template_images/template_slideshow_frame.h"
#include "templates/gui/template_images/image_composer.h"
#include "templates/gui/template_images/slideshow_panel.h"

namespace vlm {
namespace {

constexpr const char* kEditableImagesTitle = "Customizable template images. ";
constexpr const char* kEditHint = "select image or preset to edit image";
constexpr const char* kMoveHint = "Move image to desired position with mouse.";

// The form belongs to its owner window; QPointer turns null when that window deletes it, and the
// next opening makes a new form.
QPointer<Tfrm_editable_images>& EditableImagesInstance() {
  static QPointer<Tfrm_editable_images> instance;
  return instance;
}

// The three picture folders: the user's versions (.usr), the template's own pictures and the
// pictures of the built site. Each is an empty string when no project settings exist.
std::string EditableUserImages() { return WebIni() ? WebIni()->userTemplateFolder + "images/" : std::string(); }
std::string EditableTemplateImages() { return WebIni() ? WebIni()->projectTemplateFolder + "images/" : std::string(); }
std::string EditableWebImages() { return WebIni() ? WebIni()->ProjectFolder() + "web/images/" : std::string(); }

// The language node of the tree's selection.
const PageTreeNode* LanguageNode() {
  const TWeb_Tree* tree = MainWebTree();
  if (!tree) return nullptr;
  // View() is not const, hence the cast; the tree is just read here. The loop then climbs from the
  // selected node to the one without a parent, and without a selection the result is null.
  const PageTreeNode* node = const_cast<TWeb_Tree*>(tree)->View().Selected();
  while (node && node->parent) node = node->parent;
  return node;
}

// The menus under the selected language, without its footer. The nodes belong to the tree, so
// callers fetch the list anew instead of keeping it. Its order matters: the menu list puts "All
// Menus" in front, so its item 2 is menus[1].
std::vector<const PageTreeNode*> MenuNodes() {
  std::vector<const PageTreeNode*> menus;
  if (const PageTreeNode* language = LanguageNode())
    for (const auto& child : language->children)
      if (child->text != "footer") menus.push_back(child.get());
  return menus;
}

void ShowEditablePicture(QLabel* label, const Picture& picture) {
  label->setPixmap(QPixmap::fromImage(picture.image));
  label->adjustSize();
}

}  // namespace

// Makes the controls alone. Rebuild has to fill the records and SelectPicture has to choose one
// before the form is of use, which is the order OpenEditableImages keeps.
Tfrm_editable_images::Tfrm_editable_images(QWidget* owner) : QWidget(owner, Qt::Window) {
  setObjectName("frm_editable_images");
  setWindowTitle("Editable Template Images");
  BuildControls();
}

Tfrm_editable_images::~Tfrm_editable_images() { DeleteMergeFiles(); }

// Creates the controls and wires them up. The thumbnails, the presets and the large picture are
// plain labels without click signals, so the form watches them through eventFilter.
void Tfrm_editable_images::BuildControls() {
  auto* column = new QVBoxLayout(this);
  auto* selector = Named(new QWidget(this), "panel_selector");
  auto* selectorRow = new QHBoxLayout(selector);
  for (int i = 0; i < 6; ++i) {
    auto* cell = new QVBoxLayout();
    im_ed[i] = Named(new QLabel(selector), ("im_ed" + std::to_string(i + 1)).c_str());
    im_ed[i]->setFixedSize(60, 40);
    im_ed[i]->setScaledContents(true);
    im_ed[i]->setFrameShape(QFrame::Box);
    im_ed[i]->installEventFilter(this);
    img_cat[i] = Named(new QLabel("menu", selector), ("img_cat" + std::to_string(i + 1)).c_str());
    img_cat[i]->hide();
    im_ed[i]->hide();
    cell->addWidget(im_ed[i]);
    cell->addWidget(img_cat[i]);
    selectorRow->addLayout(cell);
  }
  selectorRow->addStretch(1);
  column->addWidget(selector);

  auto* lists = new QHBoxLayout();
  cmb_eimalist = Named(new QComboBox(this), "cmb_eimalist");
  cmb_eima_mode = Named(new QComboBox(this), "cmb_eima_mode");
  cmb_eima_mode->addItems({"Image", "Slideshow"});
  cmb_eima_categories = Named(new QComboBox(this), "cmb_eima_categories");
  cmb_eima_pages = Named(new QComboBox(this), "cmb_eima_pages");
  for (QComboBox* combo : {cmb_eimalist, cmb_eima_mode, cmb_eima_categories, cmb_eima_pages}) lists->addWidget(combo);
  column->addLayout(lists);
  // These lists are connected through activated, which Qt emits for a choice by the user but not
  // for setCurrentIndex. The handlers can therefore set the lists themselves without being called
  // again.
  connect(cmb_eimalist, &QComboBox::activated, this, [this](int index) { SelectRecord(index); });
  connect(cmb_eima_mode, &QComboBox::activated, this, [this](int index) { SelectMode(index); });
  connect(cmb_eima_categories, &QComboBox::activated, this, [this](int index) { SelectMenu(index); });
  connect(cmb_eima_pages, &QComboBox::activated, this, [this](int index) { SelectPage(index); });

  auto* body = new QHBoxLayout();
  ima_dest = Named(new QLabel(this), "ima_dest");
  ima_dest->setToolTip(kEditHint);
  ima_dest->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // A label takes no keyboard focus by default, and without it the arrow keys that move the
  // picture would not arrive.
  ima_dest->setFocusPolicy(Qt::StrongFocus);
  ima_dest->installEventFilter(this);
  body->addWidget(ima_dest, 1);
  auto* buttons = new QVBoxLayout();
  btn_selectimage = Named(new QPushButton("Select Image", this), "btn_selectimage");
  btn_bgGenerator = Named(new QPushButton("Background Generator", this), "btn_bgGenerator");
  btn_getFromFlickr = Named(new QPushButton("Get From Flickr", this), "btn_getFromFlickr");
  btn_useOriginal = Named(new QPushButton("Use Default", this), "btn_useOriginal");
  for (QPushButton* button : {btn_selectimage, btn_bgGenerator, btn_getFromFlickr, btn_useOriginal})
    buttons->addWidget(button);
  buttons->addStretch(1);
  body->addLayout(buttons);
  column->addLayout(body, 1);

  panel_slideshow = new TemplateSlideshowPanel(this);
  panel_slideshow->hide();
  column->addWidget(panel_slideshow);
  connect(panel_slideshow, &TemplateSlideshowPanel::slideChosen, this, &Tfrm_editable_images::SelectSlide);
  connect(panel_slideshow, &TemplateSlideshowPanel::slideMoved, this, [this](int from, int to) {
    // A picture being placed is saved while the list still has its old order; afterwards the same
    // row could name a different slide.
    if (active_ && changed_) SaveEditedImage(false);
    StoreSlides(MoveSlideLine(records_[selected_].slides, from, to), to);
  });
  connect(panel_slideshow, &TemplateSlideshowPanel::addSlideClicked, this, &Tfrm_editable_images::AddSlide);
  connect(panel_slideshow, &TemplateSlideshowPanel::deleteSlideClicked, this, &Tfrm_editable_images::DeleteSlide);
  connect(panel_slideshow, &TemplateSlideshowPanel::slideFieldEdited, this,
          [this](int index, int field, const std::string& value) {
            // Passing false for relist updates the text without filling the slide list again, so
            // the row being edited is left in place.
            StoreSlides(SetSlideField(records_[selected_].slides, index, field, value), index, false);
          });
  connect(panel_slideshow, &TemplateSlideshowPanel::settingsChanged, this, &Tfrm_editable_images::MarkChanged);
  connect(panel_slideshow, &TemplateSlideshowPanel::captionChanged, this, [this] {
    if (records_.empty()) return;
    records_[selected_].captionStyle = panel_slideshow->CaptionStyle();
    MarkChanged();
    DrawCaptionMark();
  });

  auto* presets = new QHBoxLayout();
  for (int i = 0; i < 5; ++i) {
    ima_temp[i] = Named(new QLabel(this), ("ima_temp" + std::to_string(i + 1)).c_str());
    ima_temp[i]->setFixedSize(60, 40);
    ima_temp[i]->setScaledContents(true);
    ima_temp[i]->setToolTip("Shift + click deletes the preset");
    ima_temp[i]->installEventFilter(this);
    presets->addWidget(ima_temp[i]);
  }
  presets->addStretch(1);
  column->addLayout(presets);

  auto* merge = Named(new QWidget(this), "panel_mergeoptions");
  auto* mergeRow = new QHBoxLayout(merge);
  chb_mask = Named(new QCheckBox("mask", merge), "chb_mask");
  chb_gradient = Named(new QCheckBox("gradient", merge), "chb_gradient");
  chb_merge = Named(new QCheckBox("merge", merge), "chb_merge");
  chb_pngtrans = Named(new QCheckBox("png transparancy", merge), "chb_pngtrans");
  chb_mask->setChecked(true);
  chb_gradient->setChecked(true);
  chb_pngtrans->setChecked(true);
  // Offered just for a PNG picture; LoadUserPicture enables it when one is loaded.
  chb_pngtrans->setEnabled(false);
  for (QCheckBox* box : {chb_mask, chb_gradient, chb_merge, chb_pngtrans}) mergeRow->addWidget(box);
  column->addWidget(merge);

  auto* close = Named(new QWidget(this), "panel_close");
  auto* closeRow = new QHBoxLayout(close);
  closeRow->addStretch(1);
  btn_Ok = Named(new QPushButton("OK", close), "btn_Ok");
  btn_Cancel = Named(new QPushButton("Cancel", close), "btn_Cancel");
  closeRow->addWidget(btn_Ok);
  closeRow->addWidget(btn_Cancel);
  column->addWidget(close);

  connect(btn_selectimage, &QPushButton::clicked, this, [this] {
    TWebIni* settings = WebIni();
    if (!settings) return;
    const std::string chosen = pictureChooser().SelectPictureFile(settings->LAST_SINGLEIMAGESFOLDER);
    if (chosen.empty()) return;
    settings->LAST_SINGLEIMAGESFOLDER = FileFolderOf(chosen);
    // The picture is brought to the size of the template's source before it is placed. The service
    // returns a field list whose field 1 is the file to use; if that is empty, nothing changes.
    const std::string scaled =
        GetField(imageFactoryServices().ScaleAndCropImage(chosen, source_.width(), source_.height(), 0, 0, false), 1);
    if (!scaled.empty()) UseNewPicture(scaled);
  });
  connect(btn_bgGenerator, &QPushButton::clicked, this, [this] {
    props::BackgroundGeneratorRequest request{.kind = "patterns"};
    // A generated background is used at its own size, without scaling. The false switches PNG
    // transparency off, so the mask settings apply to it.
    if (props::GenerateBackground(request) && IsFile(request.generatedFile))
      UseNewPicture(request.generatedFile, false);
  });
  connect(btn_getFromFlickr, &QPushButton::clicked, this, [this] {
    const TWebIni* settings = WebIni();
    if (!settings) return;
    const std::string picture = GetImageFromFlickr(settings->ProjectFolder() + "temp/", this);
    if (picture.empty()) return;
    const std::string scaled =
        GetField(imageFactoryServices().ScaleAndCropImage(picture, source_.width(), source_.height(), 0, 0, false), 1);
    if (!scaled.empty()) UseNewPicture(scaled);
  });
  connect(btn_useOriginal, &QPushButton::clicked, this, &Tfrm_editable_images::UseDefault);
  connect(chb_merge, &QCheckBox::clicked, this, [this](bool on) {
    // The work file has the format of the edited image, PNG or BMP. Unticking merge throws the
    // collected pictures away and loads the image again from its saved state.
    const std::string work = WebIni() ? WebIni()->ProjectFolder() + (ext_ == ".png" ? "merge.png" : "merge.bmp") : "";
    if (!on && IsFile(work)) {
      DeleteFiles(work);
      LoadImage();
    }
  });
  connect(chb_mask, &QCheckBox::clicked, this, [this](bool on) {
    // The gradient softens the mask, so it can be chosen just while the mask is on.
    chb_gradient->setEnabled(on);
    if (active_) Compose();
  });
  connect(chb_gradient, &QCheckBox::clicked, this, [this] {
    if (active_) Compose();
  });
  connect(chb_pngtrans, &QCheckBox::clicked, this, [this](bool on) {
    // PNG transparency takes the place of the mask, so the two mask options are locked while it is
    // ticked.
    chb_mask->setEnabled(!on);
    chb_gradient->setEnabled(!on);
    if (active_) Compose();
  });
  connect(btn_Ok, &QPushButton::clicked, this, &Tfrm_editable_images::Ok);
  connect(btn_Cancel, &QPushButton::clicked, this, &Tfrm_editable_images::Cancel);
}

// Reads the editable images and the stored slideshow settings anew and fills the lists. Returns
// false without a project or when the template offers no such image. Choosing a record is left to
// the caller.
bool Tfrm_editable_images::Rebuild() {
  const TWebIni* settings = WebIni();
  if (!settings) return false;
  records_ = BuildEditableImages(EditableTemplateImages(), settings->TEMPLATE_EDIMA);
  panel_slideshow->LoadSettings(StoredSlideshowSettings(settings->TEMPLATE_EDIMA, ""));
  cmb_eimalist->clear();
  for (int i = 0; i < 6; ++i) {
    im_ed[i]->hide();
    img_cat[i]->hide();
  }
  for (size_t i = 0; i < records_.size(); ++i) {
    const std::string& name = records_[i].name;
    cmb_eimalist->addItem(QString::fromStdString(name));
    // Six thumbnails exist; further images can be reached through the list alone.
    if (i >= 6) continue;
    im_ed[i]->setToolTip(QString::fromStdString(name));
    // The first of the three formats that exists is shown, so a JPG wins over a PNG of the same
    // name.
    for (const char* ext : {".jpg", ".png", ".gif"})
      if (IsFile(EditableTemplateImages() + name + ext)) {
        im_ed[i]->setPixmap(QPixmap(QString::fromStdString(EditableTemplateImages() + name + ext)));
        break;
      }
    im_ed[i]->show();
    img_cat[i]->setVisible(IsScopedPicture(name));
  }
  FillScopes();
  return !records_.empty();
}

// Fills the menu list and preselects the menu chosen in the page tree, or "All Menus" when none
// matches. SelectMenu is called directly, because setting the index by code does not emit
// activated.
void Tfrm_editable_images::FillScopes() {
  cmb_eima_categories->clear();
  cmb_eima_categories->addItem("All Menus");
  const std::string current = MainWebTree() ? MainWebTree()->GetSelectedMenuName() : "";
  int chosen = 0;
  for (const PageTreeNode* menu : MenuNodes()) {
    cmb_eima_categories->addItem(QString::fromStdString(menu->text));
    // The item was just added, so its index is the count less one; the first menu becomes 1,
    // behind "All Menus".
    if (menu->text == current) chosen = cmb_eima_categories->count() - 1;
  }
  cmb_eima_categories->setCurrentIndex(chosen);
  SelectMenu(chosen);
}

// Fills the page list for a menu. "All Menus" lists the pages of the first menu: items 0 and 1
// both give menus[0], item 2 gives menus[1].
void Tfrm_editable_images::SelectMenu(int item) {
  if (active_ && changed_) SaveEditedImage(false);
  cmb_eima_categories->setCurrentIndex(item);
  cmb_eima_pages->clear();
  cmb_eima_pages->addItem("all");
  // pageIds_ runs parallel to the page list, and the leading 0 belongs to "all". The two must grow
  // together, since PageId looks up the chosen row in it.
  pageIds_ = {0};
  const std::vector<const PageTreeNode*> menus = MenuNodes();
  const int menu = item == 0 ? 0 : item - 1;
  if (menu < static_cast<int>(menus.size()))
    for (const auto& page : menus[menu]->children) {
      cmb_eima_pages->addItem(QString::fromStdString(page->text));
      pageIds_.push_back(page->tag);
    }
  // While the form is first being filled no image has been chosen, and there is nothing to load.
  if (!name_.empty()) LoadImage();
}

void Tfrm_editable_images::SelectPage(int item) {
  cmb_eima_pages->setCurrentIndex(item);
  LoadImage();
}

// "All Menus" counts as the first menu here, just as in SelectMenu. The result is empty when the
// language has no menus.
std::string Tfrm_editable_images::MenuName() const {
  const std::vector<const PageTreeNode*> menus = MenuNodes();
  const int item = cmb_eima_categories->currentIndex();
  const int menu = item <= 0 ? 0 : item - 1;
  return menu < static_cast<int>(menus.size()) ? menus[menu]->text : std::string();
}

std::string Tfrm_editable_images::MenuSuffix() const { return GetCategorySuffix(MenuName()); }

// Gives 0 for "all" and for a row outside pageIds_, so 0 means that no single page is meant.
int Tfrm_editable_images::PageId() const {
  const int item = cmb_eima_pages->currentIndex();
  return item > 0 && item < static_cast<int>(pageIds_.size()) ? pageIds_[item] : 0;
}

// "All Menus" and the first menu together form the default scope, which matches MenuName giving
// the first menu for both.
bool Tfrm_editable_images::DefaultScope() const { return cmb_eima_categories->currentIndex() <= 1; }

std::string Tfrm_editable_images::Language() const {
  const PageTreeNode* language = LanguageNode();
  return language ? TWeb_Tree::GetLanguageNameOf(language) : std::string();
}

// Accepts a name with or without its extension, so "banner.jpg" finds the record "banner". An
// unknown name falls back to the first record.
void Tfrm_editable_images::SelectPicture(const std::string& name) {
  for (size_t i = 0; i < records_.size(); ++i)
    if (records_[i].name == RemoveFileExt(name) || records_[i].name == name) return SelectRecord(static_cast<int>(i));
  SelectRecord(0);
}

// Makes a record the current one. An unsaved picture is written first, while name_ and target_
// still belong to the old record. The index is clamped, so with 4 records a 7 selects the last,
// index 3.
void Tfrm_editable_images::SelectRecord(int index) {
  if (records_.empty()) return;
  if (active_ && changed_) SaveEditedImage(false);
  selected_ = std::clamp(index, 0, static_cast<int>(records_.size()) - 1);
  cmb_eimalist->setCurrentIndex(selected_);
  for (int i = 0; i < 6; ++i) im_ed[i]->setLineWidth(i == selected_ ? 3 : 1);
  preset_ = 0;
  name_ = records_[selected_].name;
  // Only the headline background and the title pictures become slideshows;
  // 3D is for the title pictures.
  const bool title = Contains(name_, "cti_");
  if (!title && !Contains(name_, "banner")) records_[selected_].mode = 0;
  cmb_eima_mode->setCurrentIndex(records_[selected_].mode == 1 ? 1 : 0);
  cmb_eima_mode->setEnabled(title || Contains(name_, "banner"));
  panel_slideshow->Allow3D(title);
  // The size stored next comes from source_, which LoadImage has just read; the other way round
  // the record would get the previous image's size.
  LoadImage();
  records_[selected_].height = source_.height();
  records_[selected_].width = source_.width();
  ShowPresets();
}

// Reads the current record's pictures from disk and sets the controls to suit. It drops a placed
// picture without asking, which is why most callers save beforehand.
void Tfrm_editable_images::LoadImage() {
  active_ = false;
  changed_ = false;
  userFile_.clear();
  const std::string templateImages = EditableTemplateImages();
  ext_ = EditablePictureFormat(templateImages, name_, GetHeadlineExt());
  // The mask lies beside the template picture with the extension .map and is optional; without it
  // an empty picture is passed on.
  mask_ = IsFile(templateImages + name_ + ".map") ? LoadPicture(templateImages + name_ + ".map") : Picture();
  source_ = LoadPicture(TemplateSourceFile(templateImages, EditableUserImages(), name_, ext_));
  setWindowTitle(QString(kEditableImagesTitle) +
                 QString(" Image size: %1 x %2").arg(source_.width()).arg(source_.height()));
  const bool slideshow = SlideshowMode();
  if (slideshow) {
    PrepareSlideshow();
    ShowSelectedSlide();
  } else {
    target_ = EditTargetName(name_, EditableUserImages(), MenuSuffix(), PageId());
    const std::string user = EditableUserImages() + target_ + ".usr";
    // The user's version for this menu and page wins, then the template's picture. If the one read
    // is empty, the source picture is shown instead.
    composed_ = IsFile(user) ? LoadPicture(user) : LoadPicture(templateImages + name_ + ext_);
    if (composed_.isEmpty()) composed_ = source_;
    ShowEditablePicture(ima_dest, composed_);
  }
  ima_dest->setToolTip(kEditHint);
  ima_dest->setCursor(Qt::ArrowCursor);
  // A slideshow is the same for every menu and page.
  const bool scoped = IsScopedPicture(name_) && !slideshow;
  // Resetting the lists by code emits no activated signal, so this does not start another
  // LoadImage.
  if (slideshow) {
    cmb_eima_categories->setCurrentIndex(0);
    cmb_eima_pages->setCurrentIndex(0);
  }
  cmb_eima_categories->setEnabled(scoped);
  cmb_eima_pages->setEnabled(scoped);
  panel_slideshow->setVisible(slideshow);
  adjustSize();
  raise();
}

// True for a record in mode 1. The range check also covers the time before any record exists.
bool Tfrm_editable_images::SlideshowMode() const {
  return selected_ < static_cast<int>(records_.size()) && records_[selected_].mode == 1;
}

// Gets the slide list and a user copy of the picture ready for the current record. A list file
// without slides is replaced by a default list and saved at once, so the rest of the code can
// count on a list on disk. Slide 0 is selected at the end.
void Tfrm_editable_images::PrepareSlideshow() {
  TEditableImage& record = records_[selected_];
  const std::string user = EditableUserImages();
  const std::string listFile = WebIni()->userTemplateFolder + name_ + ".ini";
  std::string slides = LoadTextFile(listFile);
  if (SlideLines(slides).empty()) {
    slides = DefaultSlideList(user, name_, ext_);
    SaveTextFile(listFile, slides);
  }
  if (!IsFile(user + name_ + ".usr")) CopyFileTo(EditableTemplateImages() + name_ + ext_, user + name_ + ".usr");
  panel_slideshow->LoadCaption(record.captionStyle);
  TakeSlideList(record, slides);
  panel_slideshow->ShowSlides(record.slides, 0);
}

// An empty string stands for no selection or one beyond the list.
std::string Tfrm_editable_images::SelectedSlideLine() const {
  const std::vector<std::string> lines = SlideLines(records_[selected_].slides);
  const int index = panel_slideshow->SelectedSlide();
  return index >= 0 && index < static_cast<int>(lines.size()) ? lines[index] : std::string();
}

// Reads the picture of the selected slide. The target is the image's name followed by the slide's
// number part, the same name SaveEditedImage writes to. A slide without a readable user version
// shows the template's picture, and failing that the source.
void Tfrm_editable_images::ShowSelectedSlide() {
  target_ = name_ + SlideNumberPart(SelectedSlideLine(), name_);
  const std::string user = EditableUserImages() + target_ + ".usr";
  composed_ = IsFile(user) ? LoadPicture(user) : LoadPicture(EditableTemplateImages() + name_ + ext_);
  if (composed_.isEmpty()) composed_ = source_;
  ShowEditablePicture(ima_dest, composed_);
}

// Switches between single picture and slideshow. A disabled list means the image can't be a
// slideshow, and the call is ignored.
void Tfrm_editable_images::SelectMode(int mode) {
  if (records_.empty() || !cmb_eima_mode->isEnabled()) return;
  if (active_ && changed_) SaveEditedImage(false);
  records_[selected_].mode = mode == 1 ? 1 : 0;
  cmb_eima_mode->setCurrentIndex(records_[selected_].mode);
  // LoadImage clears changed_ right after this, but the record's own changed flag stays set, and
  // that is the one ApplySlideshows looks at on OK.
  MarkChanged();
  LoadImage();
}

// Shows another slide. The placed picture belonged to the slide before, so it is saved if changed
// and then let go.
void Tfrm_editable_images::SelectSlide(int index) {
  if (!SlideshowMode()) return;
  if (active_ && changed_) SaveEditedImage(false);
  active_ = false;
  userFile_.clear();
  // The panel is filled again just when it shows a different slide; a click in the panel itself
  // has already moved its selection.
  if (panel_slideshow->SelectedSlide() != index) panel_slideshow->ShowSlides(records_[selected_].slides, index);
  ShowSelectedSlide();
}

// Puts a new slide list into the record and its .ini file at once, not at OK. select is the row to
// show afterwards, and it counts just when the list is filled again.
void Tfrm_editable_images::StoreSlides(const std::string& slides, int select, bool relist) {
  TEditableImage& record = records_[selected_];
  TakeSlideList(record, slides);
  if (const TWebIni* settings = WebIni()) SaveTextFile(settings->userTemplateFolder + name_ + ".ini", record.slides);
  if (relist)
    panel_slideshow->ShowSlides(record.slides, select);
  else
    panel_slideshow->SetSlidesText(record.slides);
  record.changed = true;
}

void Tfrm_editable_images::AddSlide() {
  if (!SlideshowMode()) return;
  if (active_ && changed_) SaveEditedImage(false);
  active_ = false;
  userFile_.clear();
  TEditableImage& record = records_[selected_];
  // One above the highest number in use, not the number of slides, so after a deletion a new slide
  // does not take over the files of another.
  const int number = record.lastSlideNumber + 1;
  // The old number of slides is the index of the new one: with three slides in rows 0 to 2, row 3
  // is selected.
  StoreSlides(AddSlideLine(record.slides, name_, number, ext_), static_cast<int>(SlideLines(record.slides).size()));
  // The new slide starts as the picture shown now.
  MarkChanged();
  // The new slide is selected by now, so SaveEditedImage takes its line and writes the picture
  // under its names.
  SaveEditedImage(false);
}

// The first slide cannot be deleted, so a slideshow keeps at least one. The slide's site picture
// and user version go first, since their names come from the line that is removed afterwards.
void Tfrm_editable_images::DeleteSlide(int index) {
  if (!SlideshowMode() || index <= 0) return;
  const std::vector<std::string> lines = SlideLines(records_[selected_].slides);
  if (index >= static_cast<int>(lines.size())) return;
  DeleteFiles(EditableWebImages() + Trim(GetField(lines[index], 1)));
  DeleteFiles(EditableUserImages() + name_ + SlideNumberPart(lines[index], name_) + ".usr");
  // Cleared before the list changes, so a picture placed on the deleted slide is not saved to
  // another one.
  active_ = false;
  changed_ = false;
  StoreSlides(RemoveSlideLine(records_[selected_].slides, index), index - 1);
  MarkChanged();
  ShowSelectedSlide();
}

// Writes the list twice: into the user template folder, from where ApplySlideshows copies it
// again, and straight into the site's images.
void Tfrm_editable_images::WriteSlideshowXml() const {
  const TWebIni* settings = WebIni();
  if (!settings || !SlideshowMode()) return;
  const std::string xml = SlideshowXml(records_[selected_].slides, name_ == "banner" && GetHeadlineExt() == ".gif");
  SaveTextFile(settings->userTemplateFolder + name_ + ".xml", xml);
  SaveTextFile(EditableWebImages() + name_ + ".xml", xml);
}

// Previews where the caption will stand. The text is painted on a copy of composed_, so it is seen
// in the label but does not get into a saved picture.
void Tfrm_editable_images::DrawCaptionMark() {
  if (!SlideshowMode()) return;
  if (active_ && changed_) SaveEditedImage(false);
  active_ = false;
  ShowSelectedSlide();
  QPixmap marked = QPixmap::fromImage(composed_.image);
  QPainter painter(&marked);
  painter.setFont(panel_slideshow->CaptionFont());
  painter.setPen(panel_slideshow->CaptionColor());
  const QPoint at = panel_slideshow->CaptionPosition();
  painter.drawText(QRect(at, marked.size()), Qt::AlignLeft | Qt::AlignTop, "Caption Position");
  // Painting must have ended before the pixmap is handed to the label.
  painter.end();
  ima_dest->setPixmap(marked);
}

// Presets are numbered 1 to 5, the labels 0 to 4, hence the n - 1. A slot without a file, or with
// one that cannot be read, is hidden.
void Tfrm_editable_images::ShowPresets() {
  const std::string folder = WebIni() ? WebIni()->userTemplateFolder + "presets/" : "";
  const ImagePresets presets(folder, name_);
  for (int n = 1; n <= 5; ++n) {
    const std::string file = presets.Picture(n);
    const QPixmap picture(QString::fromStdString(file));
    // A picture that cannot be read leaves its slot empty.
    ima_temp[n - 1]->setPixmap(picture);
    ima_temp[n - 1]->setVisible(!file.empty() && !picture.isNull());
  }
}

// With merge ticked, keeps the present composition as the ground for the next picture; Compose
// passes the same file on. It must run before another picture is loaded, while composed_ still
// holds the old result.
void Tfrm_editable_images::StoreMergeFile() {
  if (!chb_merge->isChecked() || !WebIni()) return;
  SavePictureByExtension(WebIni()->ProjectFolder() + (ext_ == ".png" ? "merge.png" : "merge.bmp"), composed_, 100);
}

// Stores a new picture as a preset and starts placing it. It goes by slot 5, and if that slot is
// empty after adding, the given file is used directly.
void Tfrm_editable_images::UseNewPicture(const std::string& file, bool pngTransparency) {
  if (!WebIni()) return;
  if (!pngTransparency) chb_pngtrans->setChecked(false);
  StoreMergeFile();
  preset_ = 5;
  const ImagePresets presets(WebIni()->userTemplateFolder + "presets/", name_);
  presets.Add(file);
  LoadUserPicture(presets.Picture(5).empty() ? file : presets.Picture(5), 5);
  ShowPresets();
  MarkChanged();
}

// Places a stored preset again. An empty slot does nothing; otherwise the order is the same as for
// a new picture: first the merge file, then the loading.
void Tfrm_editable_images::UsePreset(int n) {
  const std::string folder = WebIni() ? WebIni()->userTemplateFolder + "presets/" : "";
  const std::string file = ImagePresets(folder, name_).Picture(n);
  if (file.empty()) return;
  StoreMergeFile();
  preset_ = n;
  LoadUserPicture(file, n);
  MarkChanged();
}

void Tfrm_editable_images::DeletePreset(int n) {
  const std::string folder = WebIni() ? WebIni()->userTemplateFolder + "presets/" : "";
  ImagePresets(folder, name_).Delete(n);
  ShowPresets();
}

// Begins placing a picture: sets which options apply, takes up the position stored for the preset,
// and shows the first composition.
void Tfrm_editable_images::LoadUserPicture(const std::string& file, int preset) {
  const bool png = ExtractFileExt(file) == ".png";
  chb_pngtrans->setEnabled(png);
  // A tick left over from an earlier PNG does not count for another format, because the box must
  // be enabled too.
  const bool transparent = chb_pngtrans->isChecked() && chb_pngtrans->isEnabled();
  chb_mask->setEnabled(!transparent);
  chb_gradient->setEnabled(!transparent);
  userFile_ = file;
  const std::string folder = WebIni() ? WebIni()->userTemplateFolder + "presets/" : "";
  const auto position = ImagePresets(folder, name_).Position(preset);
  x_ = position ? position->first : 0;
  y_ = position ? position->second : 0;
  const Picture user = LoadPicture(file);
  // A stored offset beyond the picture's own size resets both values. For a picture 200 by 100, an
  // x of -250 leads to 0, 0 even if y was within range.
  if (std::abs(x_) > user.width() || std::abs(y_) > user.height()) x_ = y_ = 0;
  // Compose returns at once while active_ is false, so the flag has to be set first.
  active_ = true;
  Compose();
  ima_dest->setCursor(Qt::SizeAllCursor);
  ima_dest->setToolTip(kMoveHint);
  ima_dest->setFocus();
}

// Blends the user picture into the template's image at x_, y_. It starts from the unchanged
// source_ each time, so moving the picture about leaves no traces of earlier positions. Holding
// Shift gives a hard mask edge for that one drawing.
void Tfrm_editable_images::Compose() {
  if (!active_) return;
  const std::string work = WebIni() ? WebIni()->ProjectFolder() + (ext_ == ".png" ? "merge.png" : "merge.bmp") : "";
  const bool shift = QApplication::keyboardModifiers() & Qt::ShiftModifier;
  composed_ = ComposeEditableImage({.format = ext_,
                                    .source = source_,
                                    .mask = mask_,
                                    .userFile = userFile_,
                                    .x = x_,
                                    .y = y_,
                                    .mask_ = chb_mask->isChecked(),
                                    .softMask = chb_gradient->isChecked() && !shift,
                                    .pngTransparency = chb_pngtrans->isChecked() && chb_pngtrans->isEnabled(),
                                    .mergeFile = chb_merge->isChecked() ? work : std::string()});
  ShowEditablePicture(ima_dest, composed_);
}

void Tfrm_editable_images::MoveUserPicture(int dx, int dy) {
  if (!active_) return;
  x_ += dx;
  // A step that would take the picture below the composed image is dropped: at a height of 40, y_
  // may go from 39 to 40 but not to 41.
  if (y_ + dy <= composed_.height()) y_ += dy;
  Compose();
  MarkChanged();
}

// Sets two flags with different lives: changed_ ends with the next save or load, while the
// record's flag lasts until OK and marks it for ApplySlideshows.
void Tfrm_editable_images::MarkChanged() {
  changed_ = true;
  if (selected_ < static_cast<int>(records_.size())) records_[selected_].changed = true;
}

// Writes the composition as the user's version and as the site's picture. The names depend on
// menu, page and image kind, which EditedImageTargets sorts out into a base name and, where one
// applies, a default name. forOk also renders the headline images, which is left out when saving
// merely because another image is chosen.
void Tfrm_editable_images::SaveEditedImage(bool forOk) {
  TWebIni* settings = WebIni();
  if (!settings || name_.empty() || composed_.isEmpty()) return;
  const std::string user = EditableUserImages();
  const std::string web = EditableWebImages();
  const bool jpeg = ext_ == ".jpg";
  const SaveTargets targets = EditedImageTargets(name_, target_, MenuSuffix(), PageId(), DefaultScope(), jpeg);
  EnsureFolder(user);
  // The function expects a file name, so a letter is put before the extension, as in "x.png". The
  // .usr files therefore hold data in the format of ext_, and plain copies under that extension
  // are valid pictures.
  const PictureFormat format = FormatForExtension("x" + ext_);
  if (SlideshowMode()) {
    // A slide: its user version and the site's copy under its file name.
    const std::string line = SelectedSlideLine();
    target_ = name_ + SlideNumberPart(line, name_);
    SavePicture(composed_, user + target_ + ".usr", format, 100);
    CopyFileTo(user + target_ + ".usr", web + Trim(GetField(line, 1)));
    if (StartsTextAscii(name_, "banner") && forOk) RegenerateBannerImages(true);
    WriteSlideshowXml();
    changed_ = false;
    return;
  }
  SavePicture(composed_, user + targets.base + ".usr", format, 100);
  const bool title = StartsTextAscii(name_, "cti_");
  // A title picture with a name of its own for a menu or page is not seen until the pages refer to
  // it, so their references are changed from the general name.
  if (title && targets.base != name_)
    ReplaceImageInPages("", name_, targets.base, PageId(), cmb_eima_categories->currentIndex() == 0, true, MenuName(),
                        Language());
  if (!targets.defaultName.empty()) {
    SavePicture(composed_, user + targets.defaultName + ".usr", format, 100);
    if (Contains(targets.defaultName, "banner")) {
      CopyFileTo(user + targets.defaultName + ".usr", web + targets.defaultName + ext_);
      if (jpeg) {
        CopyFileTo(user + targets.defaultName + ".usr", GetHeadlineImagePath(Language(), ""));
        CopyFileTo(user + targets.defaultName + ".usr", GetHeadlineImagePath(Language(), MenuName()));
      }
    }
  } else if (name_ == "banner" && jpeg) {
    CopyFileTo(user + targets.base + ".usr", GetHeadlineImagePath(Language(), MenuName()));
  }
  CopyFileTo(user + targets.base + ".usr", web + targets.base + ext_);
  if (title && !targets.defaultName.empty()) CopyFileTo(user + targets.base + ".usr", web + targets.defaultName + ext_);
  if (name_ == "company_title") RenderTitleImage("", *settings);
  if (StartsTextAscii(name_, "banner") && forOk) {
    RenderHeadlineImage(MenuName(), Language(), user + targets.base + ".usr");
    if (DefaultScope()) RenderHeadlineImage("", Language(), user + targets.base + ".usr");
  }
  // Remembered so that UseDefault removes the version just written.
  target_ = targets.base;
  changed_ = false;
}

// Goes back to the template's picture for the current scope or slide. The old files are deleted by
// target_, so that has to happen before target_ is set back to the general name. References to a
// scoped title picture return to the general one.
void Tfrm_editable_images::UseDefault() {
  TWebIni* settings = WebIni();
  if (!settings) return;
  DeleteMergeFiles();
  const std::string user = EditableUserImages();
  const std::string web = EditableWebImages();
  const bool title = StartsTextAscii(name_, "cti_");
  if (SlideshowMode()) {
    // The template's picture over the selected slide.
    const std::string line = SelectedSlideLine();
    CopyFileTo(EditableTemplateImages() + name_ + ext_, web + Trim(GetField(line, 1)));
    CopyFileTo(EditableTemplateImages() + name_ + ext_, user + name_ + SlideNumberPart(line, name_) + ".usr");
    active_ = false;
    ShowSelectedSlide();
    ima_dest->setToolTip(kEditHint);
    ima_dest->setCursor(Qt::ArrowCursor);
    MarkChanged();
    return;
  }
  if (!title || DefaultScope()) DeleteFiles(user + target_ + ".usr");
  if (title) {
    if (DefaultScope() || target_ != name_) DeleteFiles(web + target_ + ext_);
    if (target_ != name_)
      ReplaceImageInPages("", target_, name_, PageId(), cmb_eima_categories->currentIndex() == 0, true, MenuName(),
                          Language());
    target_ = name_;
  } else if (name_ == "banner") {
    for (const char* ext : {".gif", ".jpg"})
      DeleteFiles(EditableWebImages() + RemoveFileExt(GetHeadlineFileName(Language(), MenuName())) + ext);
    target_ = "banner";
  }
  // A banner of another menu gets no copy here: its own headline files were deleted above, and the
  // general banner is not touched from that scope.
  if (DefaultScope() || name_ != "banner") CopyFileTo(EditableTemplateImages() + target_ + ext_, web + target_ + ext_);
  if (DefaultScope()) DeleteFiles(user + target_ + ".usr");
  active_ = false;
  // Prefers the picture now in the site and takes the template's when there is none.
  composed_ =
      LoadPicture(IsFile(web + target_ + ext_) ? web + target_ + ext_ : EditableTemplateImages() + name_ + ext_);
  ShowEditablePicture(ima_dest, composed_);
  ima_dest->setToolTip(kEditHint);
  ima_dest->setCursor(Qt::ArrowCursor);
  MarkChanged();
}

// Removes both possible work files, since ext_ may have changed with the chosen image since one
// was written.
void Tfrm_editable_images::DeleteMergeFiles() const {
  if (const TWebIni* settings = WebIni())
    for (const char* work : {"merge.bmp", "merge.png"}) DeleteFiles(settings->ProjectFolder() + work);
}

// Saves the current picture, applies the slideshows, stores the settings and closes. A title or
// headline that has no picture being placed is still rendered again.
void Tfrm_editable_images::Ok() {
  TWebIni* settings = WebIni();
  if (!settings) return;
  if (SlideshowMode()) {
    if (active_) SaveEditedImage(true);
    WriteSlideshowXml();
  } else if (active_) {
    SaveEditedImage(true);
  } else if (name_ == "company_title") {
    RenderTitleImage("", *settings);
  } else if (name_ == "banner") {
    RenderHeadlineImage(MenuName(), Language(), "");
  }
  DeleteMergeFiles();
  // The old text is kept because ApplySlideshows compares each record with its stored mode, and
  // because settings are saved just when the new text differs.
  const std::string stored = settings->TEMPLATE_EDIMA;
  const bool rebuilt = ApplySlideshows(stored);
  settings->TEMPLATE_EDIMA = BuildEdimaText(records_, panel_slideshow->Settings());
  if (settings->TEMPLATE_EDIMA != stored) settings->TrySaveSettings();
  if (rebuilt)
    if (TProject* project = Project(); project && project->webModule) project->webModule->PrepareProject({});
  buildServices().ShowCurrentBrowsePage();
  close();
}

// Brings the template's frame in line with the mode of each changed record. Returns true when a
// frame was rewritten, and Ok then prepares the project again.
bool Tfrm_editable_images::ApplySlideshows(const std::string& storedEdima) {
  const TWebIni* settings = WebIni();
  const std::string user = settings->userTemplateFolder;
  const std::string web = EditableWebImages();
  const SlideshowSettings shared = panel_slideshow->Settings();
  bool rebuilt = false;
  for (TEditableImage& record : records_) {
    if (!record.changed) continue;
    const int stored = StoredEdimaMode(storedEdima, record.name);
    // Skips a record that is a single picture and was stored as one. One stored as a slideshow and
    // now in mode 0 goes on, so that its frame is changed back; a record in mode 1 is always
    // processed.
    if (record.mode != 1 && record.mode == stored) continue;
    // A record that was never shown as a slideshow has no list in memory, so the one on disk is
    // read.
    if (record.mode == 1 && record.slides.empty()) TakeSlideList(record, LoadTextFile(user + record.name + ".ini"));
    SlideshowFrameInput in;
    in.image = record;
    in.settings = shared;
    in.settings.threeD = shared.threeD && Contains(record.name, "cti_");
    in.effectName = panel_slideshow->EffectName();
    in.pauseMs = panel_slideshow->PauseMs();
    in.sliceboxScript =
        GetSiteIniSection(settings->projectTemplateFolder, ProgramFolder(), "SLICEBOX_JS", settings->ProjectFolder());
    in.importedTemplate = settings->WEBTEMPLATE_ART_V3;
    in.importedShapes = settings->WEBTEMPLATE_ART_V4;
    if (!settings->ART_PREFIX.empty()) in.importPrefix = settings->ART_PREFIX;
    in.projectFolder = settings->ProjectFolder();
    in.programFolder = ProgramFolder();
    // The call stands before the ||, so it runs for each record. With rebuilt in front, the first
    // rewritten frame would make the rest be skipped.
    rebuilt = RewriteSlideshowFrame(settings->projectTemplateFolder, in, stored) || rebuilt;
    if (record.mode != 1) continue;
    // The site gets the slides' pictures and their list.
    CopyFileTo(user + record.name + ".xml", web + record.name + ".xml");
    for (const std::string& line : SlideLines(record.slides)) {
      const std::string slide = user + "images/" + record.name + SlideNumberPart(line, record.name) + ".usr";
      if (IsFile(slide)) CopyFileTo(slide, web + Trim(GetField(line, 1)));
    }
  }
  return rebuilt;
}

// Closes without storing TEMPLATE_EDIMA. Pictures and slide lists written while moving between
// images are already on disk and stay.
void Tfrm_editable_images::Cancel() {
  DeleteMergeFiles();
  close();
}

// The form is reused when opened again, so active_ is cleared: otherwise choosing an image then
// would first save the picture abandoned here.
void Tfrm_editable_images::closeEvent(QCloseEvent* event) {
  // The work files never outlive the form, however it is closed.
  DeleteMergeFiles();
  active_ = false;
  QWidget::closeEvent(event);
}

// Handles the mouse and keys of the labels. Thumbnails and presets react to the release of the
// button; events of the large picture follow, and the ones not used go on to QWidget.
bool Tfrm_editable_images::eventFilter(QObject* watched, QEvent* event) {
  auto* label = qobject_cast<QLabel*>(watched);
  if (!label) return QWidget::eventFilter(watched, event);
  for (int i = 0; i < 6; ++i)
    if (label == im_ed[i] && event->type() == QEvent::MouseButtonRelease) {
      SelectRecord(i);
      return true;
    }
  for (int i = 0; i < 5; ++i)
    if (label == ima_temp[i] && event->type() == QEvent::MouseButtonRelease) {
      if (static_cast<QMouseEvent*>(event)->modifiers() & Qt::ShiftModifier)
        DeletePreset(i + 1);
      else
        UsePreset(i + 1);
      return true;
    }
  if (label != ima_dest) return QWidget::eventFilter(watched, event);
  auto* mouse = static_cast<QMouseEvent*>(event);
  switch (event->type()) {
    case QEvent::KeyPress: {
      // Arrow keys move the picture a pixel a press, auto-repeat included.
      const int key = static_cast<QKeyEvent*>(event)->key();
      const int dx = key == Qt::Key_Left ? -1 : key == Qt::Key_Right ? 1 : 0;
      const int dy = key == Qt::Key_Up ? -1 : key == Qt::Key_Down ? 1 : 0;
      // Other keys, and arrows with no picture being placed, are passed on so that they keep their
      // usual effect.
      if (!active_ || (dx == 0 && dy == 0)) return QWidget::eventFilter(watched, event);
      MoveUserPicture(dx, dy);
      return true;
    }
    case QEvent::MouseButtonPress:
      dragOrigin_ = mouse->position().toPoint();
      dragging_ = true;
      return true;
    case QEvent::MouseMove: {
      if (!dragging_ || !active_) return true;
      const QPoint at = mouse->position().toPoint();
      const int dx = at.x() - dragOrigin_.x(), dy = at.y() - dragOrigin_.y();
      // Each direction is tested by itself, so a drag stopped at one edge can still slide along
      // it. From origin 100, 50 to 104, 47 the change is 4, -3, which takes an offset of 10, 20 to
      // 14, 17.
      if (std::abs(x_ + dx) <= source_.width()) x_ += dx;
      if (std::abs(y_ + dy) <= source_.height()) y_ += dy;
      // The next move event is measured from here; without this the whole distance would be added
      // again each time.
      dragOrigin_ = at;
      Compose();
      MarkChanged();
      return true;
    }
    case QEvent::MouseButtonRelease:
      // The position is stored once, when the button is let go, under the preset being placed.
      // LoadUserPicture takes it up when that preset is used again.
      if (dragging_ && active_ && WebIni())
        ImagePresets(WebIni()->userTemplateFolder + "presets/", name_).SetPosition(preset_, x_, y_);
      dragging_ = false;
      return true;
    default: return QWidget::eventFilter(watched, event);
  }
}

// Returns whether the template has editable images at all. Called with an empty picture name it
// just answers that and closes an open form; with a name it opens the form on that picture.
bool OpenEditableImages(QWidget* owner, const std::string& picture, std::optional<QPoint> at) {
  const TWebIni* settings = WebIni();
  QPointer<Tfrm_editable_images>& instance = EditableImagesInstance();
  if (!settings || BuildEditableImages(settings->projectTemplateFolder + "images/", "").empty()) {
    CloseEditableImages();
    return false;
  }
  if (picture.empty()) {
    CloseEditableImages();
    return true;
  }
  if (!instance) instance = new Tfrm_editable_images(owner);
  // Fills the records first, because SelectPicture searches them.
  instance->Rebuild();
  instance->SelectPicture(picture);
  if (at) {
    // Opened from a click in the page: beside the mouse, kept on its screen.
    instance->adjustSize();
    // The form got its size just before, as KeepOnScreen can keep it within the screen just by its
    // real size.
    instance->move(*at);
    KeepOnScreen(*instance);
  }
  instance->show();
  instance->raise();
  instance->activateWindow();
  return true;
}

// A visible form is closed first, so that closeEvent runs, and then freed. A hidden one is freed
// directly.
void CloseEditableImages() {
  QPointer<Tfrm_editable_images>& instance = EditableImagesInstance();
  if (!instance) return;
  if (instance->isVisible()) instance->close();
  delete instance.data();
  instance = nullptr;
}

// Null when no form was made; a closed form that has not been freed is still returned.
Tfrm_editable_images* EditableImagesForm() { return EditableImagesInstance().data(); }

}  // namespace vlm
