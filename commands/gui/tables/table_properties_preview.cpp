// Table Properties' preview beside its settings: the table as the page's
// build writes it, in the page nfx.html beside the page so that its pictures
// are found; a changed background, border, corner or cell border shows at
// once through a script, other changes build the page anew.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QWebEnginePage>
#include <filesystem>

#include "commands/core/framed_boxes/table_block_preset.h"
#include "commands/core/tables/table_preview.h"
#include "commands/gui/tables/table_block_presets_dialog.h"
#include "commands/gui/tables/table_block_presets_window.h"
#include "commands/gui/tables/table_properties_dialog.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/settings/dialog_page.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_html.h"
#include "foundation/gui/colours/screen_pick.h"
#include "platform/browser/browser_view.h"
#include "properties/gui/panels/background_group.h"
#include "properties/gui/panels/border_group.h"
#include "properties/gui/panels/border_radius_group.h"
#include "properties/gui/panels/panel_stack.h"
#include "properties/gui/preview_frame/preview_side.h"

namespace vlm {

// Takes over the buttons and the browser view made by MakePreviewSide and sends the view's
// navigations through BeforeBrowse.
QWidget* Tfrm_tableProperties::BuildPreviewSide() {
  const props::PreviewSide side =
      props::MakePreviewSide(panelMain, [this](const std::string& url) { return BeforeBrowse(url); });
  btn_settings = side.settings;
  btn_refresh = side.refresh;
  chrome = side.chrome;
  // Passing isHidden as the wanted visibility makes the button a toggle: hidden pages are shown,
  // shown ones hidden.
  connect(btn_settings, &QPushButton::clicked, this, [this] { ShowSettingsPages(pages->isHidden()); });
  connect(btn_refresh, &QPushButton::clicked, this, &Tfrm_tableProperties::BuildPreview);
  return side.widget;
}

// Connects the controls to one of two ways of updating: a script for what LiveUpdateScript knows,
// a full BuildPreview for the rest. It can be wired before there is a source or a table, since
// both ways check previewShown_ first.
void Tfrm_tableProperties::WirePreview() {
  const auto live = [this](props::TSettingsGroup& panel) { RunPreviewScript(LiveUpdateScript(&panel)); };
  const auto rebuild = [this](props::TSettingsGroup&) { BuildPreview(); };
  panels->SetPreview(rebuild, live);
  // The row panels get no live function, as LiveUpdateScript has no script for them.
  rowPanels->SetPreview(rebuild);
  // A picture chosen or drawn for a background shows at once.
  for (props::TBackgroundGroup* background : {group_background, row_background}) {
    connect(background, &props::TBackgroundGroup::bgImageClick, this, &Tfrm_tableProperties::BuildPreview);
    connect(background, &props::TBackgroundGroup::bGeneratorClick, this, &Tfrm_tableProperties::BuildPreview);
  }
  // One script sets width, style and colour together, so naming ed_cellborder stands for a change
  // of any of the three.
  const auto cellBorder = [this] { RunPreviewScript(LiveUpdateScript(ed_cellborder)); };
  // Ctrl + press on these colour boxes picks a colour off the screen, as on the panels'.
  colourPick_ = new ScreenColourPick(this);
  colourPick_->Watch(ed_cellbordercolor);
  colourPick_->Watch(ed_rocolor);
  // While a colour is being picked only the cell border can follow. A roll-over colour has no live
  // script and shows with the rebuild at pickEnded.
  connect(colourPick_, &ScreenColourPick::colourChanged, this, [cellBorder, this](QLineEdit* box) {
    if (box == ed_cellbordercolor) cellBorder();
  });
  connect(colourPick_, &ScreenColourPick::pickEnded, this, &Tfrm_tableProperties::BuildPreview);
  // valueChanged also fires when LoadTable sets the number, whereas activated and textEdited below
  // come from the user alone.
  connect(ed_cellborder, &QSpinBox::valueChanged, this, cellBorder);
  connect(cb_cellborderstyle, &QComboBox::activated, this, cellBorder);
  connect(ed_cellbordercolor, &QLineEdit::textEdited, this, cellBorder);
  // editingFinished comes on Enter or when the box loses focus, so the page is not written again
  // for each key typed.
  for (QLineEdit* edit : {ed_width, ed_height, ed_caption, ed_scrheight, ed_scrwidth, ed_rocolor})
    connect(edit, &QLineEdit::editingFinished, this, &Tfrm_tableProperties::BuildPreview);
  for (QSpinBox* box : {ed_padding, ed_spacing})
    connect(box, &QSpinBox::editingFinished, this, &Tfrm_tableProperties::BuildPreview);
  for (QCheckBox* check : {chb_header, chb_firstcolumn, chb_addcss, chb_collapse, chb_rofirstrow, chb_rofirstcolumn})
    connect(check, &QCheckBox::toggled, this, &Tfrm_tableProperties::BuildPreview);
  for (QComboBox* list : {cb_captionalign, cb_effects, cb_rotype, cb_scrheightunit, cb_scrwidthunit})
    connect(list, &QComboBox::activated, this, &Tfrm_tableProperties::BuildPreview);
  connect(group_rollover, &QGroupBox::toggled, this, &Tfrm_tableProperties::BuildPreview);
  connect(btn_blocksapply, &QPushButton::clicked, this, &Tfrm_tableProperties::BuildPreview);
  connect(cb_bordertype, &QComboBox::activated, this, [this](int index) {
    const int builtIn = 4;  // "None" and the three kinds come before the presets
    // Runs before the rebuild, so that the preset's images are handled before the page that shows
    // the box is made. Entries 0 to 3 are built in and skip this; the first preset is entry 4.
    if (index >= builtIn && preview_.chooseBoxPreset)
      preview_.chooseBoxPreset(cb_bordertype->itemText(index).toStdString());
    BuildPreview();
  });
}

// Both stacks get the same hooks, so the image and generator buttons act alike for the table and
// its rows.
void Tfrm_tableProperties::SetBackgroundHooks(const std::function<void(props::TBackgroundGroup&)>& chooseImage,
                                              const std::function<void(props::TBackgroundGroup&)>& generator) {
  panels->SetBackgroundHooks(chooseImage, generator);
  rowPanels->SetBackgroundHooks(chooseImage, generator);
}

// To be called before the dialog is shown: FormShow decides from the source's render function
// whether there is a preview at all.
void Tfrm_tableProperties::SetPreview(TablePreviewSource source) { preview_ = std::move(source); }

// With the project folder "/p/" and the page folder "en/" this is "/p/web/en/nfx.html"; for the
// site root, where the page folder is empty, "/p/web/nfx.html". Both folders have to bring their
// closing slash.
std::string Tfrm_tableProperties::PreviewFile() const {
  return preview_.projectFolder + "web/" + preview_.pageFolder + "nfx.html";
}

void Tfrm_tableProperties::FormShow() {
  TfrmDefaultDialog::FormShow();
  const bool withPreview = static_cast<bool>(preview_.render);
  btn_settings->setVisible(withPreview);
  chrome->setVisible(withPreview);
  // Without a preview the settings are shown whatever was stored, because the button that could
  // bring them back is hidden. Otherwise the loaded form decides, so LoadTable has to come before
  // showing.
  ShowSettingsPages(!withPreview || loaded_.settingsShown);
  // Has to be set before the call below, since BuildPreview returns at once while it is false.
  previewShown_ = withPreview;
  BuildPreview();
  // A box preset saved in the open Table Blocks Presets window is offered at once.
  if (Tfrm_framedtables* presets = TableBlockPresetsWindow())
    connect(presets, &Tfrm_framedtables::presetSaved, this, [this] { FillBlockTypes(TableBlockPresetNames()); });
}

void Tfrm_tableProperties::FormClose() {
  // The preview page is a temporary file in the site's own folder and goes when the dialog closes.
  // remove only returns false if the file was never written.
  if (previewShown_) std::filesystem::remove(PreviewFile());
  // From here on, late signals from the controls can no longer write the file again.
  previewShown_ = false;
  FreeTableBlockPresets();
  TfrmDefaultDialog::FormClose();
}

void Tfrm_tableProperties::ShowSettingsPages(bool visible) {
  pages->setVisible(visible);
  // The refresh button appears only beside visible settings, and only if there is something to
  // render.
  btn_refresh->setVisible(visible && preview_.render);
}

// Runs the whole way from controls to browser: form, clone of the table, rendered block, page
// text, file, navigation. Neither working_ nor the caller's table is changed.
void Tfrm_tableProperties::BuildPreview() {
  if (!previewShown_ || !working_) return;
  const TablePropertiesForm form = Form();
  const std::unique_ptr<richdoc::Table> table = working_->Clone();
  ApplyTablePropertiesForm(form, *table);
  // Set by the mark callback while render runs and read only afterwards. The callback refers to
  // this local, so render must not keep it beyond the call.
  bool sortable = false;
  const BlockPreview shown =
      preview_.render(StoredTablePreviewBlock(*table, TableParamsOf(form)),
                      [&sortable](std::string html) { return MarkPreviewTable(html, sortable); });
  TablePreviewContent content;
  // A failed render shows its message in place of the table, encoded so that characters such as
  // "<" appear as text.
  content.html = shown.ok ? shown.html : "<p>" + HtmlEncode(shown.message) + "</p>";
  content.classCss = shown.css;
  content.zstyle = shown.script;
  content.sortable = sortable;
  content.box = form.boxPosition > 0;
  // Without an encoder the caption goes in as typed.
  content.caption = preview_.encodeCaption ? preview_.encodeCaption(form.caption) : form.caption;
  const std::string borderWidth = Trim(group_border->BorderSize->text().toStdString());
  // The note is asked for in two cases: an unboxed table whose border width is exactly "0", and an
  // empty width with or without a box. A boxed table with "0" and one with "1" go without it.
  content.outlinesNote = (!content.box && borderWidth == "0") || borderWidth.empty();
  TablePreviewFrame frame;
  frame.pageTemplate = DialogChromeBlock("tables.ini");
  frame.blocksForm = DialogChromeBlock("blocks.ini");
  frame.miniBlocks = DialogChromeBlock("miniblocks.ini");
  frame.sortableHead = preview_.sortableHead;
  frame.charsetName = preview_.charsetName;
  frame.pageBackground = DialogPageBackgroundCss();
  frame.imagesUrl = DialogImagesUrl();
  frame.siteRoot = preview_.pageFolder.empty();
  // Kept before the file is saved, so PreviewPage returns this text even when the writing below
  // fails.
  previewPage_ = BuildTablePreviewPage(frame, content);
  try {
    EnsureFolder(preview_.projectFolder + "web/" + preview_.pageFolder);
    SaveTextFile(PreviewFile(), previewPage_);
  } catch (const std::exception& error) {
    // Leaves before navigating, so the view stays on the page it had.
    ShowMessage(std::string("The preview could not be written: ") + error.what(), kIconError);
    return;
  }
  chrome->Navigate(PreviewFile(), true);
}

// A link whose address contains "realdata" is a request to rebuild: the preview is built anew and
// false cancels the navigation itself. Other addresses load as usual.
bool Tfrm_tableProperties::BeforeBrowse(const std::string& url) {
  if (!Contains(url, "realdata")) return true;
  BuildPreview();
  return false;
}

// Reads the values from the controls and not from the table, so it shows edits at once. The table
// is addressed by the id edtable, which the preview page has to carry.
std::string Tfrm_tableProperties::LiveUpdateScript(QObject* panel) const {
  const bool siteRoot = preview_.pageFolder.empty();
  // The background value also depends on whether the page lies in the site root, so that is passed
  // along.
  if (panel == group_background)
    return PreviewCssScript("#edtable", "background", PreviewBackgroundValue(group_background->GetCss(), siteRoot));
  if (panel == group_border) return PreviewCssScript("#edtable", "border", PreviewBorderValue(group_border->GetCss()));
  if (panel == group_borderradius)
    return PreviewCssScript("#edtable", "border-radius", PreviewRadiusValue(group_borderradius->GetCss()));
  // Any one of the three controls gives the same script, built from the values of all three and
  // applied to every cell.
  if (panel == ed_cellborder || panel == cb_cellborderstyle || panel == ed_cellbordercolor)
    return PreviewCssScript(
        "#edtable td", "border",
        PreviewCellBorderValue(std::to_string(ed_cellborder->value()), cb_cellborderstyle->currentText().toStdString(),
                               ed_cellbordercolor->text().trimmed().toStdString()));
  return {};
}

void Tfrm_tableProperties::RunPreviewScript(const std::string& script) {
  // An empty script means there is no live update for the control. Before showing and after
  // closing there is no preview to run one in.
  if (script.empty() || !previewShown_) return;
  chrome->page()->runJavaScript(QString::fromStdString(script));
}

}  // namespace vlm
