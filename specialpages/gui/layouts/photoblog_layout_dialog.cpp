/*
 * Edits a photoblog style on a working copy, with the opening style kept for restoring single
 * parts. The panels hold one part's CSS at a time: ShowPart loads it and StoreItem writes it back.
 * ShowItem combines the working record with the page's contents, loaded once when the dialog is
 * shown, and the current view, then writes the resulting style sheet to the project and shows the
 * page. A command from the sample can also switch between the front and archive views.
 */
#include "specialpages/gui/layouts/photoblog_layout_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QVBoxLayout>

#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/dialog_page.h"
#include "foundation/core/text/dates/timestamp_name.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/web/css_value.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "platform/browser/browser_view.h"
#include "properties/gui/panels/background_group.h"
#include "properties/gui/panels/border_group.h"
#include "properties/gui/panels/border_radius_group.h"
#include "properties/gui/panels/box_sides_group.h"
#include "properties/gui/panels/font_group.h"
#include "properties/gui/panels/panel_stack.h"
#include "properties/gui/preview/css_preview.h"
#include "site/core/pages/page_charset.h"
#include "site/core/table/tdm.h"
#include "specialpages/core/styles/layout_part_links.h"
#include "specialpages/gui/layouts/layout_track_bar.h"

namespace vlm {

// The base is constructed before any member, so it still reads page.projectFolder ahead of the
// move; from then on page_ is the one to use. styleSheet_ is built from page_, so page_ must be
// declared before it in the class, as members are initialised in order of declaration.
PhotoblogLayoutDialog::PhotoblogLayoutDialog(const Tpblogcss& style, PhotoblogLayoutPage page, QWidget* parent)
    : PartLayoutDialog(props::PreviewDialogKind::kPhotoblogLayout, page.projectFolder, parent),
      page_(std::move(page)),
      working_(style),
      saved_(style),
      styleSheet_(page_.projectFolder + "web/documents/cal.css") {
  // Build calls BuildSettingsSide of this class, so it has to run in this constructor and not in
  // the base's. The sliders exist after it, which ShowGlobalValues relies on.
  Build({"web_pblogobject_frm", "Photoblog Layout", "pblogobject_layouts.ini", page_.projectFolder + "web/photoblog/",
         false});
  CopyLayoutLinkIcons(page_.projectFolder);
  ShowGlobalValues();
}

void PhotoblogLayoutDialog::BuildSettingsSide() {
  group_size = Named(new QGroupBox("SIZE"), "group_size");
  auto* size = new QGridLayout(group_size);
  ed_sizewidth = Named(new QLineEdit(group_size), "ed_sizewidth");
  ed_size_height = Named(new QLineEdit(group_size), "ed_size_height");
  lbl_size_height = new QLabel("Height", group_size);
  size->addWidget(new QLabel("Width", group_size), 0, 0);
  size->addWidget(ed_sizewidth, 0, 1);
  size->addWidget(lbl_size_height, 1, 0);
  size->addWidget(ed_size_height, 1, 1);
  stack_->AddWidget(group_size);
  // editingFinished comes on Return or when the field loses focus, so the sample is not rebuilt
  // for half-typed numbers.
  for (QLineEdit* edit : {ed_sizewidth, ed_size_height})
    connect(edit, &QLineEdit::editingFinished, this, [this] { StoreAndRefresh(); });

  group_background = stack_->Add(Named(new props::TBackgroundGroup(), "group_background"));
  group_font = stack_->Add(Named(new props::TFontGroup(), "group_font"));
  group_borders = stack_->Add(Named(new props::TBorderGroup(), "group_borders"));
  group_borderradius = stack_->Add(Named(new props::TBorderRadiusGroup(), "group_borderradius"));
  group_margin = stack_->Add(Named(new props::TMarginGroup(), "group_margin"));
  group_padding = stack_->Add(Named(new props::TpaddingGroup(), "group_padding"));

  group_global = Named(new QGroupBox("GLOBAL SETTINGS"), "group_global");
  auto* global = new QVBoxLayout(group_global);
  gb_padding = LayoutTrackBar(group_global, "gb_padding", 1, 7);
  gb_spacing = LayoutTrackBar(group_global, "gb_spacing", 0, 6);
  for (auto [caption, slider] : {std::pair{"Size", gb_padding}, std::pair{"Cell Spacing", gb_spacing}}) {
    global->addWidget(new QLabel(caption, group_global));
    global->addWidget(slider);
  }
  auto* note = new QLabel("Changing size for layouts with Background Image define will broke layout", group_global);
  note->setWordWrap(true);
  global->addWidget(note);
  stack_->AddWidget(group_global);

  // The record follows the track bars at once; the sample when the mouse is released.
  connect(gb_padding, &QSlider::valueChanged, this, [this](int value) { working_.td_padding = value; });
  connect(gb_spacing, &QSlider::valueChanged, this, [this](int value) { working_.td_spacing = value; });
  for (QSlider* slider : {gb_padding, gb_spacing})
    connect(slider, &QSlider::sliderReleased, this, [this] { ShowItem(); });
  // A panel's edit restyles the sample only; the record takes it at the next store.
  stack_->SetPreview([this](props::TSettingsGroup& panel) {
    if (!part_.empty()) props::PreviewPanelCss(LivePatchSelector(), panel, *chrome);
  });
  stack_->SetBackgroundHooks(
      [this](props::TBackgroundGroup& panel) { ChooseBackgroundPicture(panel, {"web/photoblog/"}, "../photoblog/"); },
      [this](props::TBackgroundGroup& panel) {
        RunBackgroundGenerator(panel, "patterns", false, "tablebg.png", GeneratedBackgroundUrl);
      });
}

void PhotoblogLayoutDialog::ShowGlobalValues() {
  // Showing the values must not change them. Unblocked, a td_padding of 9 would be clamped to the
  // bar's maximum of 7 and written back through valueChanged.
  const QSignalBlocker blockPadding(gb_padding), blockSpacing(gb_spacing);
  gb_spacing->setValue(working_.td_spacing);
  gb_padding->setValue(working_.td_padding);
}

std::string PhotoblogLayoutDialog::PanelsToCss() const {
  std::string css = group_background->GetCss();
  css += group_borderradius->GetCss(false);
  if (group_padding->isVisibleTo(pc_settings)) css += group_padding->GetCss();
  if (group_margin->isVisibleTo(pc_settings)) css += group_margin->GetCss();
  // The test is on the whole group, not on the single fields. For "fullwrapper" the height field
  // is hidden, yet it still holds what LoadPanels put there, so a height in that part's CSS
  // survives a store.
  if (group_size->isVisibleTo(pc_settings)) {
    // The unit is taken off and added again, so "120" and "120px" both give "height:120px;". An
    // empty field writes no rule at all.
    const std::string height = ReplaceAll(ed_size_height->text().trimmed().toStdString(), "px", "");
    const std::string width = ReplaceAll(ed_sizewidth->text().trimmed().toStdString(), "px", "");
    if (!height.empty()) css += "height:" + height + "px;";
    if (!width.empty()) css += "width:" + width + "px;";
  }
  // Order matters when this CSS is read: of two equal properties in one rule the later wins, so
  // font and border settings follow the size and the background.
  css += group_font->GetCss(true);
  css += group_borders->GetCss(false);
  return css;
}

void PhotoblogLayoutDialog::LoadPanels(const std::string& css) {
  // The size fields are not part of the stack and have to be filled separately. setText does not
  // emit editingFinished, so loading a part does not trigger a store.
  ed_size_height->setText(QString::fromStdString(GetCssValue(css, "height", false)));
  ed_sizewidth->setText(QString::fromStdString(GetCssValue(css, "width", false)));
  stack_->LoadCss(css);
}

void PhotoblogLayoutDialog::StoreItem() {
  // Without a chosen part the panels' CSS has no place in the record and is left alone.
  if (!part_.empty()) SetPhotoblogPartCss(working_, part_, PanelsToCss());
}

void PhotoblogLayoutDialog::FormShow() {
  // Read before the base's FormShow, so a sample built from there on has its contents. Later
  // rebuilds reuse contents_ and do not read the page's data again.
  contents_ = LoadPhotoblogContents(page_.projectFolder + "web/" + page_.folder, page_.pageId);
  pc_settings->hide();
  props::PreviewDialogFrame::FormShow();
}

void PhotoblogLayoutDialog::ShowItem() {
  PhotoblogPreviewInput input;
  input.skeleton = DialogChromeBlock("pblogobject_layouts.ini");
  input.styleTemplate = LoadTextFile(ProgramFolder() + "webtemplates/___shared/photoblog/photoblog_textstyles.css");
  input.pageSettings = page_.pageSettings;
  // Falls back to utf-8 when no page table is open, since there is then no page to take a charset
  // from.
  input.charsetName = dm().tabWeb.Active() ? GetCharsetName(GetPageCharset(dm().tabWeb)) : "utf-8";
  input.pageBackground = DialogPageBackgroundCss();
  input.imagesFolder = DialogImagesUrl();
  // The stamp and the time are taken anew for each rebuild, while the contents stay those loaded
  // at opening.
  input.stamp = MakeTimeStampName("");
  input.now = NowDateTime();
  input.contents = contents_;
  input.view = view_;
  input.editing = editing_;
  const PhotoblogPreview preview = BuildPhotoblogPreview(input, working_);
  // The folder must exist before the style sheet is saved, and the sheet is saved before the page
  // is shown, so that a page linking to it gets the rules of this rebuild and not the previous
  // ones.
  EnsureFolder(page_.projectFolder + "web/documents/");
  SaveTextFile(styleSheet_.path(), preview.css);
  ShowPreviewPage(preview.page);
}

void PhotoblogLayoutDialog::ShowPart(const std::string& part, bool fromSaved) {
  part_ = part;
  // Only these two parts have a size of their own: "thumbbox" shows width and height,
  // "fullwrapper" the width alone.
  const bool sized = part == "thumbbox" || part == "fullwrapper";
  group_size->setVisible(sized);
  lbl_size_height->setVisible(part == "thumbbox");
  ed_size_height->setVisible(part == "thumbbox");
  group_global->setVisible(part == "calendar");
  // A part whose name contains "day" gets no margin or padding group, and PanelsToCss leaves out
  // what is hidden here. Switching the groups changes no CSS by itself; the record follows at the
  // next store.
  const bool boxSides = part.find("day") == std::string::npos;
  group_margin->setVisible(boxSides);
  group_padding->setVisible(boxSides);
  LoadPanels(GetPhotoblogPartCss(fromSaved ? saved_ : working_, part));
}

void PhotoblogLayoutDialog::SwitchView() {
  // Toggles between the two views and rebuilds from the same record and contents, so no edit
  // already stored is lost by switching.
  view_ = view_ == PhotoblogView::kFront ? PhotoblogView::kArchive : PhotoblogView::kFront;
  ShowItem();
}

void PhotoblogLayoutDialog::RunCommand(const props::PreviewCommand& command) {
  // The base acts on kAction alone, so a view switch passed on to it has no second effect, and
  // part links still reach OpenPart.
  if (command.verb == props::PreviewVerb::kSwitchMode) SwitchView();
  PartLayoutDialog::RunCommand(command);
}

void PhotoblogLayoutDialog::LoadRecord(const std::string& text) {
  // saved_ is left as it was, so restoring a part after a preset brings back the CSS the dialog
  // was opened with. The sliders need the explicit refresh because they are not part of the
  // panels.
  working_ = ParsePhotoblogStyle(text);
  ShowGlobalValues();
}

}  // namespace vlm
