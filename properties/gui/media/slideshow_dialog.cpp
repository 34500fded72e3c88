/*
 * Edits a slideshow's slides and viewport settings, both carried in one parameter string, and
 * previews the result. LoadParameters splits the string into list rows and control values; each
 * row's item data holds the whole slide entry, so the list itself is the model that typing, moving
 * and deleting change. Slides and ReadControls gather that state again, and RefreshPreview lays
 * both over GivenParams to write a page and show it. SlideshowKind and the loaded parameters have
 * to be in place before the dialog is shown, because FormShow picks the visible controls from
 * them.
 */
#include "properties/gui/media/slideshow_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "foundation/core/css/css_background_build.h"
#include "foundation/core/css/css_background_parse.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folder_lists.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/dialog_page.h"
#include "foundation/core/settings/site_ini.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/gui/colours/color_edit.h"
#include "foundation/gui/colours/pick_color.h"
#include "foundation/gui/colours/screen_pick.h"
#include "foundation/gui/controls/list_rows.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "generation/core/engine/template_files.h"
#include "generation/gui/font_family_combo.h"
#include "generation/gui/slide_transition_list.h"
#include "platform/browser/browser_view.h"
#include "properties/core/media/slide_list.h"
#include "properties/core/media/slideshow_preview.h"
#include "properties/gui/panels/border_group.h"
#include "properties/gui/panels/border_radius_group.h"
#include "properties/gui/panels/box_sides_group.h"
#include "properties/gui/panels/font_group.h"
#include "properties/gui/panels/panel_stack.h"
#include "properties/gui/panels/shadow_groups.h"
#include "properties/gui/presets/preset_bar.h"
#include "site/core/pages/page_charset.h"
#include "site/core/table/tdm.h"

namespace vlm::props {
namespace {

// The row shows just the picture's file name; the full entry (picture, texts, URL) is kept under
// this role, so it travels with the row when the row moves.
constexpr int kSlideEntryRole = Qt::UserRole + 1;
// The SlideshowKind for which FormShow hides the caption panel, thumbnail position and description
// font controls and offers full screen and autoplay instead.
constexpr int kGallerySlideshow = 12;

QString SlideQ(const std::string& s) { return QString::fromStdString(s); }

// The combo's item of that text, else its first.
void ChooseSlideshowItem(QComboBox* combo, const std::string& text) {
  // findText gives -1 for a text the combo lacks, for instance a bullet picture no longer in the
  // presets folder, and the first item then stands in.
  const int index = combo->findText(SlideQ(text));
  combo->setCurrentIndex(index < 0 ? 0 : index);
}

// A colour box from a background declaration: its colour, or "none".
void ShowSlideshowBackground(QLineEdit* box, const std::string& css, int* alpha) {
  TCssBgStyle bg;
  ParseCssBackground(css, bg, true);
  // The "#" goes first, so that "#ff0000" becomes "ff0000" and the tests for no colour and the
  // conversion see one form.
  const std::string colour = ReplaceAll(bg.Color, "#", "");
  if (colour.empty() || colour == "none")
    ClearColorEdit(box);
  else
    SetColorEdit(box, HtmlToColor(colour), true);
  // Callers that keep no opacity pass null. The value is set even when there is no colour, so the
  // caption's opacity follows whatever was loaded last.
  if (alpha) *alpha = bg.Alpha;
}

// The reverse of ShowSlideshowBackground: an empty box or "none" gives no declaration at all,
// which loads back as a cleared box.
std::string SlideshowBackgroundCss(const QLineEdit* box, int alpha) {
  const std::string colour = box->text().trimmed().toStdString();
  if (colour.empty() || colour == "none") return {};
  return BuildCssBackground(colour, "", "", "", "", "", alpha, false, false);
}

// A slide at the list's end, unchecked, by its picture's file name.
void AppendSlide(QListWidget* list, const std::string& entry) {
  // Giving the list to the constructor appends the item and makes the list its owner.
  auto* item = new QListWidgetItem(SlideQ(FileNameOf(SlidePicture(entry))), list);
  item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
  // Qt draws a check box only once a check state has been set; the flag alone doesn't show one.
  item->setCheckState(Qt::Unchecked);
  item->setData(kSlideEntryRole, SlideQ(entry));
}

}  // namespace

// Builds the pages before anything is wired to them. The slides page must be added first:
// ShowPage, RefreshPreview and FormShow rely on it being tab 0 and on the viewport page being tab
// 1.
Tweb_multislide_frm::Tweb_multislide_frm(QWidget* parent, const std::string& projectFolder, int charset)
    : TfrmDefaultDialog(parent), projectFolder_(projectFolder), charset_(charset) {
  setObjectName("Tweb_multislide_frm");
  setWindowTitle("Slideshow Properties");
  auto* column = new QVBoxLayout(panelMain);
  pages = Named(new QTabWidget(panelMain), "pages");
  column->addWidget(pages, 1);
  // Must exist before WireColourBoxes, which registers both colour boxes with it.
  pick_ = new ScreenColourPick(this);
  BuildSlidesPage();
  BuildViewportPage();
  chrome = Named(new browser::BrowserView(panelMain), "chrome");
  chrome->setMinimumHeight(fontMetrics().height() * 12);
  column->addWidget(chrome, 1);
  auto* presetRow = new QHBoxLayout;
  btn_refresh = Named(new QPushButton("Refresh", panelMain), "btn_refresh");
  presetRow->addWidget(btn_refresh);
  presets = new PresetBar(
      "moslide_layouts.ini",
      [this] {
        // What a preset saves: the current settings with the slides taken out and a lone "|" in
        // their place. LoadPresetData looks for exactly that mark to put the dialog's own slides
        // back, so the two texts must change together.
        const std::string withoutSlides = ReplaceSlideList(GivenParams, {});
        return GetMultiSlideParameters(ReplaceFirst(withoutSlides, "&SLIDEIMAGES=&", "&SLIDEIMAGES=|&"));
      },
      [this](const std::string& data) { LoadPresetData(data); }, panelMain);
  presetRow->addWidget(presets, 1);
  column->addLayout(presetRow);
  // Connected after the tabs were added, since adding the first tab already emits currentChanged
  // and ShowPage uses the presets, the button and the browser view.
  connect(pages, &QTabWidget::currentChanged, this, &Tweb_multislide_frm::ShowPage);
  connect(btn_refresh, &QPushButton::clicked, this, &Tweb_multislide_frm::RefreshPreview);
  connect(btn_Ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  WireColourBoxes();
  resize(fontMetrics().averageCharWidth() * 90, fontMetrics().height() * 48);
}

// Gives both colour boxes their three ways of input, the picker button, the screen pick and
// typing, and ties the settings that show in the preview to RefreshPreview.
void Tweb_multislide_frm::WireColourBoxes() {
  // The viewport's background is opaque; the caption's keeps its opacity.
  for (auto [box, button] : {std::pair{ed_slbg, btn_slbgcolor}, std::pair{ed_cabg, btn_cabgcolor}}) {
    connect(button, &QPushButton::clicked, this, [this, box] {
      // A local takes the opacity for the viewport's box and is then dropped; for the caption's
      // box the reference is caption_opacity_ itself, which ReadControls later writes into the
      // background.
      int unused = -1;
      int& opacity = box == ed_cabg ? caption_opacity_ : unused;
      SetColorEdit(box, PickColor(box, ColorEditColor(box), opacity), true);
      RefreshPreview();
    });
    pick_->Watch(box);
    FollowTypedColour(box);
  }
  connect(pick_, &ScreenColourPick::pickEnded, this, &Tweb_multislide_frm::RefreshPreview);
  frame_panels->SetPreview([this](TSettingsGroup&) { RefreshPreview(); });
  // clicked, like activated on the combos below, comes from the user and not from setChecked, so
  // loading settings doesn't rebuild the preview once per control.
  for (QCheckBox* box : {chb_controller, chb_usecaption, chb_usethumbs})
    connect(box, &QCheckBox::clicked, this, &Tweb_multislide_frm::RefreshPreview);
  connect(chb_3d, &QCheckBox::clicked, this, &Tweb_multislide_frm::RefreshPreview);
  for (QComboBox* combo : {cmb_navbullets, cmb_effect, cmb_cappos})
    connect(combo, &QComboBox::activated, this, &Tweb_multislide_frm::RefreshPreview);
}

// Refresh, presets and the preview belong to the settings pages.
void Tweb_multislide_frm::ShowPage(int page) {
  // Tab 0 is the slide list.
  const bool settings = page != 0;
  presets->setVisible(settings);
  btn_refresh->setVisible(settings);
  chrome->setVisible(settings);
  // Refreshing on every visit brings in slides that were edited on the first tab, where no preview
  // is built.
  if (settings) RefreshPreview();
}

// Builds the preview from a copy of GivenParams: the slides from the list go in first, then the
// control values. GivenParams itself stays as it was given, so this can run any number of times.
void Tweb_multislide_frm::RefreshPreview() {
  // Without a viewport there are no settings to preview, and on the slides page the browser view
  // is hidden. Callers may therefore call this at any time, as LoadPresetData does.
  if (!viewport_ || pages->currentIndex() == 0) return;
  std::string params = ReplaceSlideList(GivenParams, Slides());
  params = GetMultiSlideParameters(params);
  SlideshowPreviewRequest request;
  request.params = params;
  request.kind = SlideshowKind;
  request.captions = chb_usecaption->isChecked();
  request.rootPage = PageFolder.empty();
  request.projectFolder = projectFolder_;
  request.programFolder = ProgramFolder();
  // Tested on the merged parameters rather than on the check box, so the script section is read
  // just when the page will ask for the 3D effect.
  if (params.find("3D=TRUE") != std::string::npos)
    request.sliceboxScript = GetSiteIniSection(TemplateFolder, request.programFolder, "SLICEBOX_JS", projectFolder_);
  // The page's charset names the captions' code page.
  const int charset = charset_ == -1 && dm().tabWeb.Active() ? GetPageCharset(dm().tabWeb) : charset_;
  const std::string page =
      BuildSlideshowPreviewPage(BuildDialogPage(charset, "nivo.ini", "Slideshow Preview", "", "", "", "", ""), request);
  const std::string file = SlideshowPreviewFile(projectFolder_, PageFolder);
  // The holder is kept while the path stays the same and replaced when the project or page folder
  // leads to another file; FormClose gives it up.
  if (!previewFile_ || previewFile_->path() != file) previewFile_.emplace(file);
  try {
    EnsureFolder(FileFolderOf(file));
    SaveTextFile(file, page);
  } catch (const std::exception&) {
    return;  // the preview is a convenience: the dialog works on without it
  }
  // Reached only after the file was written, so a failed write leaves the browser view on what it
  // showed before.
  chrome->Navigate(file, true);
}

void Tweb_multislide_frm::FormClose() {
  TfrmDefaultDialog::FormClose();
  previewFile_.reset();
}

void Tweb_multislide_frm::BuildSlidesPage() {
  auto* page = Named(new QWidget(pages), "SLIDES");
  pages->addTab(page, "SLIDES");
  auto* grid = new QGridLayout(page);
  list_slides = Named(new QListWidget(page), "list_slides");
  // Dragging reorders the rows together with their data. Slides reads the rows from top to bottom,
  // so no second list has to be kept in step.
  list_slides->setDragDropMode(QAbstractItemView::InternalMove);
  grid->addWidget(list_slides, 0, 0, 6, 1);
  btn_slideup = Named(new QPushButton("Up", page), "btn_slideup");
  btn_slidedown = Named(new QPushButton("Down", page), "btn_slidedown");
  btn_addslide = Named(new QPushButton("Add Slide", page), "btn_addslide");
  btn_deletechecked = Named(new QPushButton("Delete Checked", page), "btn_deletechecked");
  int row = 0;
  for (QPushButton* button : {btn_slideup, btn_slidedown, btn_addslide, btn_deletechecked})
    grid->addWidget(button, row++, 1);
  auto* form = new QFormLayout;
  ed_caption = Named(new QLineEdit(page), "ed_caption");
  ed_description = Named(new QLineEdit(page), "ed_description");
  ed_slideurl = Named(new QLineEdit(page), "ed_slideurl");
  btn_internallink = Named(new QPushButton("Internal Link", page), "btn_internallink");
  auto* urlRow = new QHBoxLayout;
  urlRow->addWidget(ed_slideurl, 1);
  urlRow->addWidget(btn_internallink);
  form->addRow("Caption", ed_caption);
  form->addRow("Description", ed_description);
  form->addRow("URL", urlRow);
  chb_usecaption = Named(new QCheckBox("Use Captions", page), "chb_usecaption");
  form->addRow(chb_usecaption);
  cmb_float = Named(new QComboBox(page), "cmb_float");
  cmb_float->addItems({"none", "left", "right"});
  form->addRow("Alignment(Float)", cmb_float);
  grid->addLayout(form, 0, 2, 4, 1);
  image_slide = Named(new QLabel(page), "image_slide");
  image_slide->setMinimumSize(fontMetrics().averageCharWidth() * 30, fontMetrics().height() * 8);
  image_slide->setAlignment(Qt::AlignCenter);
  grid->addWidget(image_slide, 4, 2, 2, 1);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(2, 1);

  // Every change of the current row, by mouse, keyboard or code, refills the picture and the text
  // boxes from that row's entry.
  connect(list_slides, &QListWidget::currentRowChanged, this, &Tweb_multislide_frm::ShowSlide);
  connect(btn_slideup, &QPushButton::clicked, this, [this] { MoveSlide(-1); });
  connect(btn_slidedown, &QPushButton::clicked, this, [this] { MoveSlide(1); });
  connect(btn_deletechecked, &QPushButton::clicked, this, &Tweb_multislide_frm::DeleteCheckedSlides);
  connect(btn_addslide, &QPushButton::clicked, this, &Tweb_multislide_frm::AddSlides);
  // textEdited comes only from typing, so showing a slide changes nothing.
  connect(ed_caption, &QLineEdit::textEdited, this, &Tweb_multislide_frm::StoreSlideTexts);
  connect(ed_description, &QLineEdit::textEdited, this, &Tweb_multislide_frm::StoreSlideTexts);
  connect(ed_slideurl, &QLineEdit::textEdited, this, [this](const QString& url) { StoreSlideUrl(url.toStdString()); });
  connect(btn_internallink, &QPushButton::clicked, this, [this] {
    std::string url = ed_slideurl->text().toStdString();
    // The dialog's user supplies this callback. When it is unset or returns false, the URL stays
    // as it is.
    if (!pickInternalLink || !pickInternalLink(btn_internallink, url)) return;
    ed_slideurl->setText(SlideQ(url));
    // setText doesn't emit textEdited, so the picked URL has to be stored explicitly.
    StoreSlideUrl(url);
  });
}

void Tweb_multislide_frm::BuildViewportPage() {
  auto* page = Named(new QWidget(pages), "VIEWPORT");
  pages->addTab(page, "VIEWPORT");
  auto* columns = new QHBoxLayout(page);
  auto* form = new QFormLayout;
  const auto check = [page](const char* name, const char* caption) {
    return Named(new QCheckBox(caption, page), name);
  };
  chb_controller = check("chb_controller", "Slideshow Controls");
  chb_3d = check("chb_3d", "3D Effect");
  chb_pauseonhover = check("chb_pauseonhover", "Pause On Hover");
  chb_randomstart = check("chb_randomstart", "Start Random Image");
  chb_scale = check("chb_scale", "Scale Images");
  chb_fullscreen = check("chb_fullscreen", "Full Screen Possible");
  chb_autoplay = check("chb_autoplay", "AutoPlay");
  chb_usethumbs = check("chb_usethumbs", "Use Thumbnails");
  chb_capanimation = check("chb_capanimation", "Animation");
  chb_autosize = check("chb_autosize", "Auto-Size");
  // The caption animation and auto-size boxes are left out here because they go into the second
  // column, beside the fields they concern.
  for (QCheckBox* box : {chb_controller, chb_3d, chb_pauseonhover, chb_randomstart, chb_scale, chb_fullscreen,
                         chb_autoplay, chb_usethumbs})
    form->addRow(box);
  const auto combo = [page](const char* name) { return Named(new QComboBox(page), name); };
  cmb_navbullets = combo("cmb_navbullets");
  // Stays the first item, since ChooseSlideshowItem falls back to index 0 when a stored name isn't
  // found.
  cmb_navbullets->addItem("none");
  const std::string bullets = ListFiles(ProgramFolder() + "presets/images/bullets*.png", true, ".png");
  for (const std::string& name : SplitTextLines(bullets))
    if (!name.empty()) cmb_navbullets->addItem(SlideQ(name));
  cmb_thumbspos = combo("cmb_thumbspos");
  cmb_thumbspos->addItems({"bottom", "top"});
  cmb_target = combo("cmb_target");
  // Editable, so that a frame name can be typed. The two listed captions are translated to "_top"
  // and "_blank" by ReadControls and back by ShowSettings; changing a caption here means changing
  // it there too.
  cmb_target->setEditable(true);
  cmb_target->addItems({"Same Page", "New Window"});
  cmb_effect = combo("cmb_effect");
  FillSlideTransitionList(*cmb_effect);
  cmb_cappos = combo("cmb_cappos");
  // The position is stored as the item's index, 0 to 2, so reordering these items would change the
  // meaning of saved slideshows.
  cmb_cappos->addItems({"Under the Viewport", "Bottom", "Top"});
  cmb_tpos = combo("cmb_tpos");
  cmb_tpos->addItems({"relative", "absolute"});
  form->addRow("Navigation Bullets", cmb_navbullets);
  form->addRow("Thumbnails", cmb_thumbspos);
  form->addRow("Target (all urls)", cmb_target);
  form->addRow("Effect Type", cmb_effect);
  ud_efdur = Named(new QSpinBox(page), "ud_efdur");
  ud_efdur->setRange(200, 2000);
  ud_efdur->setSingleStep(100);
  // The start values keep the rule of FollowDuration: 3000 is more than twice 500. They are set
  // before the spin boxes are connected, so the rule isn't tried on a half-filled pair.
  ud_efdur->setValue(500);
  ud_sldur = Named(new QSpinBox(page), "ud_sldur");
  ud_sldur->setRange(2000, 10000);
  ud_sldur->setSingleStep(500);
  ud_sldur->setValue(3000);
  form->addRow("Effect Duration", ud_efdur);
  form->addRow("Duration between slide changes", ud_sldur);
  columns->addLayout(form);

  auto* sizes = new QFormLayout;
  const auto edit = [page](const char* name) { return Named(new QLineEdit(page), name); };
  ed_vwidth = edit("ed_vwidth");
  ed_vheight = edit("ed_vheight");
  sizes->addRow("Width", ed_vwidth);
  sizes->addRow("Height", ed_vheight);
  sizes->addRow(chb_autosize);
  btn_getsize = Named(new QPushButton("Get Viewport size from images", page), "btn_getsize");
  sizes->addRow(btn_getsize);
  const auto colourRow = [](QLineEdit* box, QPushButton* button) {
    auto* row = new QHBoxLayout;
    row->addWidget(box, 1);
    row->addWidget(button);
    return row;
  };
  ed_slbg = edit("ed_slbg");
  btn_slbgcolor = Named(new QPushButton("Select Color", page), "btn_slbgcolor");
  sizes->addRow("Background", colourRow(ed_slbg, btn_slbgcolor));
  sizes->addRow("Position", cmb_cappos);
  ed_capheight = edit("ed_capheight");
  sizes->addRow("Panel Height", ed_capheight);
  sizes->addRow(chb_capanimation);
  ed_cabg = edit("ed_cabg");
  btn_cabgcolor = Named(new QPushButton("Select Color", page), "btn_cabgcolor");
  sizes->addRow("Caption Background", colourRow(ed_cabg, btn_cabgcolor));
  ed_tleft = edit("ed_tleft");
  ed_tbottom = edit("ed_tbottom");
  ed_tsize = edit("ed_tsize");
  sizes->addRow("Left", ed_tleft);
  sizes->addRow("Bottom", ed_tbottom);
  sizes->addRow("Size (width)", ed_tsize);
  sizes->addRow("Thumbnail positioning", cmb_tpos);
  columns->addLayout(sizes);

  frame_panels = Named(new PanelStack(page), "frame_panels");
  group_titlefont = Named(new TFontGroup, "group_titlefont");
  group_titlefont->setTitle("TITLE FONT");
  group_descfont = Named(new TFontGroup, "group_descfont");
  group_descfont->setTitle("DESCRIPTION FONT");
  // The two fonts join the stack through AddOwnCss because their declarations are stored
  // separately, as slfont and slcfont; the groups added below are loaded and collected together as
  // slborder.
  for (TFontGroup* font : {group_titlefont, group_descfont}) {
    frame_panels->AddOwnCss(font);
    FillFontFamilyCombo(*font->FontFamily, false, SharedTemplateFolder(ProgramFolder()));
  }
  frame_panels->Add(new TBorderGroup);
  frame_panels->Add(new TBorderRadiusGroup);
  frame_panels->Add(new TBoxShadowGroup);
  frame_panels->Add(new TpaddingGroup);
  frame_panels->Add(new TMarginGroup);
  columns->addWidget(frame_panels, 1);

  // toggled also fires when ShowSettings changes the box, so the dependent controls follow loaded
  // values as well as clicks.
  connect(chb_3d, &QCheckBox::toggled, this, &Tweb_multislide_frm::ApplyThreeDRule);
  // Ticking empties both size boxes; unticking fills them with the size measured from the
  // pictures.
  connect(chb_autosize, &QCheckBox::toggled, this, [this](bool automatic) {
    if (!automatic) {
      ViewportSizeFromPictures();
      return;
    }
    ed_vwidth->clear();
    ed_vheight->clear();
  });
  connect(btn_getsize, &QPushButton::clicked, this, &Tweb_multislide_frm::ViewportSizeFromPictures);
  // Passes the last accepted value of the spin box that changed, so that FollowDuration can put it
  // back.
  connect(ud_efdur, &QSpinBox::valueChanged, this, [this] { FollowDuration(ud_efdur, efdurShown_); });
  connect(ud_sldur, &QSpinBox::valueChanged, this, [this] { FollowDuration(ud_sldur, sldurShown_); });
}

// Adapts the dialog to the kind of slideshow and starts on the slide list. LoadParameters must
// have run before, as it sets viewport_ and fills the list.
void Tweb_multislide_frm::FormShow() {
  TfrmDefaultDialog::FormShow();
  const bool gallery = SlideshowKind == kGallerySlideshow;
  for (QWidget* w : std::initializer_list<QWidget*>{group_descfont, chb_capanimation, cmb_cappos, ed_capheight,
                                                    cmb_thumbspos, ed_tleft, ed_tbottom, ed_tsize, cmb_tpos})
    w->setVisible(!gallery);
  chb_fullscreen->setVisible(gallery);
  chb_autoplay->setVisible(gallery);
  pages->setTabVisible(1, viewport_);
  pages->setCurrentIndex(0);
  // Called directly because setCurrentIndex emits nothing when tab 0 is already current, and the
  // preview and preset controls would then stay visible.
  ShowPage(0);
  if (viewport_) presets->Reload();
  list_slides->setFocus();
  if (list_slides->count() > 0) list_slides->setCurrentRow(0);
}

// Fills the dialog from a parameter string. With keepSlides, as used for presets, the slide list
// and the viewport size boxes keep their contents and the other settings are replaced.
void Tweb_multislide_frm::LoadParameters(const std::string& params, bool keepSlides) {
  if (!keepSlides) {
    list_slides->clear();
    for (const std::string& entry : ReadSlideList(params)) AppendSlide(list_slides, entry);
  }
  const SlideshowSettings settings = ReadSlideshowSettings(params, !keepSlides);
  // Not shown in any control; AddSlides passes both limits to the images wizard.
  maxHeight_ = settings.maxHeight;
  maxWidth_ = settings.maxWidth;
  viewport_ = IsViewportSlideshow(params);
  pages->setTabVisible(1, viewport_);
  // Set for every slideshow, since this box sits on the slides page, which is there even without a
  // viewport.
  chb_usecaption->setChecked(settings.usecaption);
  if (viewport_) ShowSettings(settings, !keepSlides);
}

// Puts the settings into the controls; ReadControls is its counterpart, so a setting added to one
// needs a line in the other.
void Tweb_multislide_frm::ShowSettings(const SlideshowSettings& s, bool withSize) {
  chb_controller->setChecked(s.controller);
  chb_3d->setChecked(s.threeD);
  ChooseSlideshowItem(cmb_navbullets, s.navbullets);
  chb_pauseonhover->setChecked(s.pauseOnHover);
  chb_randomstart->setChecked(s.randomStart);
  chb_scale->setChecked(s.scale);
  chb_fullscreen->setChecked(s.fullscreen);
  chb_autoplay->setChecked(s.autoplay);
  ChooseSlideshowItem(cmb_thumbspos, s.thumbspos);
  chb_usethumbs->setChecked(s.controlNavThumbs);
  // A target other than the two known ones is shown as its own text. ReadControls reads the text
  // and not the index, so it comes back unchanged.
  if (s.target == "_top")
    cmb_target->setCurrentIndex(0);
  else if (s.target == "_blank")
    cmb_target->setCurrentIndex(1);
  else
    cmb_target->setEditText(SlideQ(s.target));
  ChooseSlideshowItem(cmb_effect, s.effect);
  // A stored position outside 0 to 2, such as 3, becomes 0, "Under the Viewport".
  cmb_cappos->setCurrentIndex(s.cappos >= 0 && s.cappos <= 2 ? s.cappos : 0);
  ed_capheight->setText(SlideQ(s.capheight));
  chb_capanimation->setChecked(s.capanimation);
  {
    // The pair must be set as a whole. With 500 and 3000 shown and 2000 and 5000 coming in,
    // setting the effect first would compare 3000 with 2 * 2000, and FollowDuration would put 500
    // back.
    const QSignalBlocker efBlock(ud_efdur), slBlock(ud_sldur);
    ud_efdur->setValue(s.efdur);
    ud_sldur->setValue(s.sldur);
    // Read back from the boxes because a spin box limits a value to its range: a stored 100
    // becomes 200 in the effect box.
    efdurShown_ = ud_efdur->value();
    sldurShown_ = ud_sldur->value();
  }
  if (withSize) {
    ed_vwidth->setText(SlideQ(s.vwidth));
    ed_vheight->setText(SlideQ(s.vheight));
  }
  ed_tleft->setText(SlideQ(s.tleft));
  ed_tbottom->setText(SlideQ(s.tbottom));
  ed_tsize->setText(SlideQ(s.tsize));
  ChooseSlideshowItem(cmb_tpos, s.tpos);
  group_titlefont->LoadFromCss(s.slfont);
  group_descfont->LoadFromCss(s.slcfont);
  ShowSlideshowBackground(ed_slbg, s.slbg, nullptr);
  ShowSlideshowBackground(ed_cabg, s.cabg, &caption_opacity_);
  frame_panels->LoadCss(s.slborder);
  // toggled fires only when the box changes, so the rule is applied once more for a value that was
  // already showing.
  ApplyThreeDRule();
}

SlideshowSettings Tweb_multislide_frm::ReadControls() const {
  SlideshowSettings s;
  s.controller = chb_controller->isChecked();
  s.threeD = chb_3d->isChecked();
  s.navbullets = cmb_navbullets->currentText().toStdString();
  s.pauseOnHover = chb_pauseonhover->isChecked();
  s.randomStart = chb_randomstart->isChecked();
  s.scale = chb_scale->isChecked();
  s.fullscreen = chb_fullscreen->isChecked();
  s.autoplay = chb_autoplay->isChecked();
  s.thumbspos = cmb_thumbspos->currentText().toStdString();
  s.controlNavThumbs = chb_usethumbs->isChecked();
  const QString target = cmb_target->currentText();
  s.target = target == "Same Page" ? "_top" : target == "New Window" ? "_blank" : target.toStdString();
  s.effect = cmb_effect->currentText().toStdString();
  // The index itself is the stored value, see the order of the items in BuildViewportPage.
  s.cappos = cmb_cappos->currentIndex();
  s.capheight = ed_capheight->text().toStdString();
  s.capanimation = chb_capanimation->isChecked();
  s.efdur = ud_efdur->value();
  s.sldur = ud_sldur->value();
  s.vwidth = ed_vwidth->text().toStdString();
  s.vheight = ed_vheight->text().toStdString();
  s.tleft = ed_tleft->text().toStdString();
  s.tbottom = ed_tbottom->text().toStdString();
  s.tsize = ed_tsize->text().toStdString();
  s.tpos = cmb_tpos->currentText().toStdString();
  s.usecaption = chb_usecaption->isChecked();
  s.slfont = group_titlefont->GetCss(true);
  s.slcfont = group_descfont->GetCss(true);
  // The viewport's background has no opacity of its own in the dialog, so it is written with the
  // full 100.
  s.slbg = SlideshowBackgroundCss(ed_slbg, 100);
  s.cabg = SlideshowBackgroundCss(ed_cabg, caption_opacity_);
  s.slborder = frame_panels->CollectCss();
  return s;
}

std::string Tweb_multislide_frm::GetMultiSlideParameters(const std::string& params) const {
  // The props:: prefix is needed: without it the name would mean this member function. Without a
  // viewport the parameters pass through untouched.
  return viewport_ ? props::GetMultiSlideParameters(params, ReadControls()) : params;
}

// The entries in the order of the rows, which is the order after all dragging, moving and
// deleting.
std::vector<std::string> Tweb_multislide_frm::Slides() const {
  std::vector<std::string> slides;
  for (int i = 0; i < list_slides->count(); ++i)
    slides.push_back(list_slides->item(i)->data(kSlideEntryRole).toString().toStdString());
  return slides;
}

std::string Tweb_multislide_frm::SlideListResult() const { return SlideListText(Slides()); }

std::string Tweb_multislide_frm::SlidePicturePath(const std::string& entry) const {
  // Whatever folder the entry names, only its file name counts: a picture "some/a.jpg" is looked
  // up as web/extimages/a.jpg in the project. projectFolder_ has to end in a slash.
  return projectFolder_ + "web/extimages/" + FileNameOf(SlidePicture(entry));
}

void Tweb_multislide_frm::ShowSlide() {
  QListWidgetItem* item = list_slides->currentItem();
  // With no current row the entry is empty, and so the picture is cleared.
  const std::string entry = item ? item->data(kSlideEntryRole).toString().toStdString() : std::string();
  const std::string picture = entry.empty() ? std::string() : SlidePicturePath(entry);
  image_slide->setPixmap(IsFile(picture) ? QPixmap(SlideQ(picture)).scaled(image_slide->size(), Qt::KeepAspectRatio)
                                         : QPixmap());
  // The entry holds its texts encoded for the page's charset. They are decoded for the boxes here
  // and encoded again in StoreSlideTexts, so both must use charset_.
  ed_caption->setText(SlideQ(DecodePageText(SlideCaption(entry), charset_)));
  ed_description->setText(SlideQ(DecodePageText(SlideDescription(entry), charset_)));
  ed_slideurl->setText(SlideQ(SlideUrl(entry)));
}

// Runs on each keystroke in either box and writes both texts into the current entry, so no
// separate apply step is needed.
void Tweb_multislide_frm::StoreSlideTexts() {
  QListWidgetItem* item = list_slides->currentItem();
  if (!item) return;
  const std::string entry = item->data(kSlideEntryRole).toString().toStdString();
  item->setData(kSlideEntryRole, SlideQ(SetSlideTexts(entry, EncodePageText(ed_caption->text().toStdString(), charset_),
                                                      EncodePageText(ed_description->text().toStdString(), charset_))));
}

// Unlike the caption and description, the URL is stored as typed, without encoding for the
// charset; ShowSlide likewise shows it undecoded.
void Tweb_multislide_frm::StoreSlideUrl(const std::string& url) {
  QListWidgetItem* item = list_slides->currentItem();
  if (!item) return;
  item->setData(kSlideEntryRole, SlideQ(SetSlideUrl(item->data(kSlideEntryRole).toString().toStdString(), url)));
}

void Tweb_multislide_frm::MoveSlide(int step) {
  if (list_slides->count() == 0) return;
  // Without a current row the first slide is taken, so the button still has a row to act on.
  if (list_slides->currentRow() < 0) list_slides->setCurrentRow(0);
  MoveCurrentRow(*list_slides, step);
}

void Tweb_multislide_frm::DeleteCheckedSlides() {
  // Goes from the end because taking a row shifts those below it. With rows 1 and 2 checked, going
  // forward would remove row 1, move the old row 2 into its place and step past it. takeItem hands
  // over ownership, hence the delete.
  for (int i = list_slides->count() - 1; i >= 0; --i)
    if (list_slides->item(i)->checkState() == Qt::Checked) delete list_slides->takeItem(i);
}

void Tweb_multislide_frm::AddSlides() {
  if (!runImagesWizard) return;
  const std::string text = runImagesWizard(maxHeight_, maxWidth_);
  const size_t list = text.find("SLIDEIMAGES=");
  // A wizard result without a slide list, such as an empty text, adds nothing.
  if (list == std::string::npos) return;
  // The text is cut at the list's name and given the leading "&" a parameter has inside the full
  // string: "A=1&SLIDEIMAGES=..." is read as "&SLIDEIMAGES=...".
  for (const std::string& entry : ReadSlideList("&" + text.substr(list))) AppendSlide(list_slides, entry);
  if (list_slides->count() > 0) list_slides->setCurrentRow(list_slides->count() - 1);
}

// Takes the largest width and the largest height separately, so pictures of 800 x 300 and 400 x
// 600 give a viewport of 800 x 600.
void Tweb_multislide_frm::ViewportSizeFromPictures() {
  int width = 0, height = 0;
  for (const std::string& entry : Slides()) {
    // The reader is asked for the size alone, not for the picture. For a missing or unreadable
    // file the size is -1 x -1, which can't raise either maximum.
    const QSize size = QImageReader(SlideQ(SlidePicturePath(entry))).size();
    width = std::max(width, size.width());
    height = std::max(height, size.height());
  }
  // If no picture could be measured, the boxes keep what they hold.
  if (width > 0) ed_vwidth->setText(QString::number(width));
  if (height > 0) ed_vheight->setText(QString::number(height));
}

// Disables the settings that don't go with the 3D effect. Their values stay, and ReadControls
// still reads them, so they are back in use when the effect is switched off.
void Tweb_multislide_frm::ApplyThreeDRule() {
  const bool flat = !chb_3d->isChecked();
  for (QWidget* w :
       std::initializer_list<QWidget*>{chb_pauseonhover, chb_randomstart, chb_scale, cmb_effect, chb_capanimation})
    w->setEnabled(flat);
}

// A step of either duration stands only while a slide lasts more than twice
// its change.
void Tweb_multislide_frm::FollowDuration(QSpinBox* changed, int previous) {
  // Strictly more than twice: with 2000 between slides an effect of 900 stands, but a step to 1000
  // compares 2000 with 2000 and is put back to 900.
  if (ud_sldur->value() > 2 * ud_efdur->value()) {
    efdurShown_ = ud_efdur->value();
    sldurShown_ = ud_sldur->value();
    return;
  }
  // Restoring the value would otherwise emit valueChanged and enter this method again.
  const QSignalBlocker block(changed);
  changed->setValue(previous);
}

void Tweb_multislide_frm::LoadPresetData(const std::string& data) {
  // The slides and the viewport size never come from a preset.
  const std::string slides = SlideListResult();
  // Puts the current slides where the preset has its "|" mark, so the merged string is complete.
  const std::string merged = ReplaceFirst(data, "&SLIDEIMAGES=|&", "&SLIDEIMAGES=" + slides + "&");
  // Must be replaced as well as the controls: the preview and the next saved preset are built on
  // GivenParams.
  GivenParams = merged;
  // Keeps the list and the size boxes as they are, so ReadControls goes on supplying the dialog's
  // own viewport size.
  LoadParameters(merged, true);
  RefreshPreview();
}

}  // namespace vlm::props
