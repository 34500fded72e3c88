/*
 * Edits a hidden layer: its content in an embedded mini editor, and the look of its outer frame,
 * inner frame and close button in panels. EditHiddenDiv loads the stored document into the editor,
 * passes the marker to LoadParams and, on OK, saves the document, writes the page content and
 * returns the marker from Params. GetLayoutParams is the shared text form of the layout, used by
 * the marker, the presets and the preview, and LoadLayoutParams reads it back. The preview keeps
 * the exported content in contentBody_, so a change of layout does not export the document again.
 */
#include "plugins/gui/layers/hidden_layer_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "commands/gui/mini_editor/mini_editor.h"
#include "document/core/vdoc.h"
#include "editor/core/edit/editor_core.h"
#include "editor/gui/view/page_editor_view.h"
#include "foundation/core/css/css_units.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/settings/section_block.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/web/webtext_html.h"
#include "foundation/gui/colours/color_edit.h"
#include "foundation/gui/colours/pick_color.h"
#include "foundation/gui/colours/screen_pick.h"
#include "foundation/gui/dialogs/help_action.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "foundation/gui/text/widget_text.h"
#include "plugins/core/editing/plugin_editors.h"
#include "plugins/gui/editing/content_editor.h"
#include "plugins/core/layers/hidden_layer.h"
#include "plugins/core/layers/hidden_layer_css.h"
#include "plugins/core/widgets/marker_params.h"
#include "plugins/gui/embeds/embed_controls.h"
#include "plugins/gui/preview/widget_preview.h"
#include "properties/gui/panels/background_group.h"
#include "properties/gui/panels/border_group.h"
#include "properties/gui/panels/border_radius_group.h"
#include "properties/gui/panels/box_sides_group.h"
#include "properties/gui/panels/panel_stack.h"
#include "properties/gui/panels/shadow_groups.h"
#include "properties/gui/preview_frame/background_sources.h"
#include "properties/gui/presets/preset_bar.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

// The id and the number name the same layer: Params builds a default id as "hdp_" plus the number,
// so 17 gives "hdp_17". Change both together, or the preview's HTML and CSS may no longer meet.
constexpr const char* kPreviewLayerId = "hdp_17";
constexpr int kPreviewLayerNumber = 17;
constexpr const char* kRadiusCaption = "BORDER RADIUS (not supported by IE < 9)";

// A new layer's look.
constexpr const char* kNewLayerParams =
    "&cc=X&hdp_css=border: 6px solid #0d0d0d;padding: 3px 15px 3px 3px;border-radius: 12px 0px 0px 12px;"
    "box-shadow: 2px 2px 2px #bcbcbc;background: #ffffff;&hdp_w=300&hdp_t=70&hdp_l=120&hdp_position=1&hdp_pin=0"
    "&hd_css=border: 2px dashed #000000;border-radius: 8px 0px 0px 8px;padding:5px;&hd_mh=150"
    "&hdpc_css=border: 1px solid #ffffff;background: #C0C0C0;&hdpc_fc=FFFFFF&hdpc_w=13&hdpc_t=2&hdpc_h=13&hdpc_r=0";

// A value kept in the marker: nothing in it may end its key.
std::string Plain(const std::string& text) { return ReplaceAll(text, "&", ""); }

// Returns the panel with its own type, so a new panel can be named and handed to PanelStack::Add
// in one expression. Without a caption the panel keeps the title it already has.
template <class Panel>
Panel* Titled(Panel* panel, const char* name, const char* caption = nullptr) {
  panel->setObjectName(name);
  if (caption) panel->setTitle(caption);
  return panel;
}

}  // namespace

// Builds the controls first and connects them near the end, so that adding tabs and setting
// starting values does not run the handlers. The numbers placed in the boxes are only starting
// texts; LoadParams overwrites the layout ones before EditHiddenDiv shows the dialog.
Tfrm_HiddenDiv::Tfrm_HiddenDiv(const std::string& templates, ContentPage page, const std::string& previewFile,
                               QWidget* parent)
    : TfrmDefaultDialog(parent),
      mini_(std::make_unique<Tfrm_minieditor>(ContentEditorSheet())),
      htmlTemplate_(ReplaceFirst(GetTextSection(templates, "HTMLMO", true), "MO]", "]")),
      cssTemplate_(GetTextSection(templates, "CSSJQUERY", true)),
      page_(std::move(page)) {
  setObjectName("frm_HiddenDiv");
  mini_->LayerContentHost = true;
  setWindowTitle("Hidden <DIV>");
  QWidget* p = panelMain;
  tabs_main = Named(new QTabWidget(p), "tabs_main");
  // The tab widget takes over the mini editor's panel as a child, while mini_ still owns the form
  // that made it. The destructor depends on this split. The content must stay at index 0, which
  // the currentChanged handler tests.
  tabs_main->addTab(mini_->panel_minieditor, "CONTENT");
  mini_->mini_richview->setEnabled(true);

  tabs_layout = Named(new QTabWidget(tabs_main), "tabs_layout");
  auto* outer = new QWidget(tabs_layout);
  auto* outerColumn = new QVBoxLayout(outer);
  auto* settings = new QGroupBox("SETTINGS", outer);
  ed_name = Named(new QLineEdit(settings), "ed_name");
  ed_title = Named(new QLineEdit(settings), "ed_title");
  ed_tag = Named(new QLineEdit(settings), "ed_tag");
  ed_tag->setToolTip("(advanced users only)\nparameters for <div> tag");
  ed_id = Named(new QLineEdit(settings), "ed_id");
  ed_id->setToolTip("Specifies a unique id for an element.");
  auto* settingsForm = new QFormLayout(settings);
  settingsForm->addRow("Name", ed_name);
  settingsForm->addRow("Title", ed_title);
  settingsForm->addRow("Tag", ed_tag);
  settingsForm->addRow("ID", ed_id);
  auto* position = new QGroupBox("POSITION/SIZE", outer);
  ed_left = Named(new QLineEdit("24", position), "ed_left");
  ed_top = Named(new QLineEdit("24", position), "ed_top");
  // The index is stored as hdp_position, so the order of the entries is part of the marker format.
  // Index 0 means the Left and Top boxes apply; the others name a place on the screen.
  cmb_position = FixedChoices(position, "cmb_position",
                              {"specify postion", "centered on screen", "top left corner", "top right corner",
                               "bottom left corner", "bottom right corner"});
  chb_pin = Named(new QCheckBox("Pin", position), "chb_pin");
  ed_width = Named(new QLineEdit("450", position), "ed_width");
  ed_minheight = Named(new QLineEdit("100", position), "ed_minheight");
  auto* positionForm = new QFormLayout(position);
  positionForm->addRow("Left", ed_left);
  positionForm->addRow("Top", ed_top);
  positionForm->addRow("", cmb_position);
  positionForm->addRow("", chb_pin);
  positionForm->addRow("Width", ed_width);
  positionForm->addRow("Min-Height", ed_minheight);
  // Each frame has its own stack, and a stack loads and collects its CSS as one text. A panel
  // added to a stack therefore takes part in the marker without further code here.
  panels_outer = Named(new props::PanelStack(outer), "panels_outer");
  panels_outer->Add(Titled(new props::TBorderGroup(panels_outer), "group_border"));
  panels_outer->Add(Titled(new props::TBorderRadiusGroup(panels_outer), "group_borderRadius", kRadiusCaption));
  panels_outer->Add(
      Titled(new props::TBoxShadowGroup(panels_outer), "group_boxshadow", "BOX SHADOW (not supported by IE < 9)"));
  panels_outer->Add(Titled(new props::TpaddingGroup(panels_outer), "group_padding"));
  panels_outer->Add(Titled(new props::TBackgroundGroup(panels_outer), "group_background"));
  outerColumn->addWidget(settings);
  outerColumn->addWidget(position);
  outerColumn->addWidget(panels_outer, 1);
  tabs_layout->addTab(outer, "OUTER FRAME");

  panels_inner = Named(new props::PanelStack(tabs_layout), "panels_inner");
  panels_inner->Add(Titled(new props::TBorderRadiusGroup(panels_inner), "group_borderRadius_inner", kRadiusCaption));
  panels_inner->Add(Titled(new props::TBorderGroup(panels_inner), "group_border_inner"));
  panels_inner->Add(Titled(new props::TpaddingGroup(panels_inner), "group_padding_inner"));
  panels_inner->Add(Titled(new props::TBackgroundGroup(panels_inner), "group_background_inner"));
  panels_inner->Add(Titled(new props::TMarginGroup(panels_inner), "group_margin_inner"));
  tabs_layout->addTab(panels_inner, "INNER FRAME");

  auto* close = new QWidget(tabs_layout);
  auto* closeColumn = new QVBoxLayout(close);
  auto* button = new QGroupBox("SETTINGS", close);
  ed_cwidth = Named(new QLineEdit("15", button), "ed_cwidth");
  ed_cheight = Named(new QLineEdit("15", button), "ed_cheight");
  ed_ctop = Named(new QLineEdit("24", button), "ed_ctop");
  ed_cright = Named(new QLineEdit("24", button), "ed_cright");
  ed_ctext = Named(new QLineEdit(button), "ed_ctext");
  ed_ccolor = Named(new QLineEdit(button), "ed_ccolor");
  ed_ccolor->setToolTip("Color (Hexadecimal value) Click + Ctrl to use color picker");
  btn_ccolor = Named(new QPushButton("Select Color", button), "btn_ccolor");
  auto* colourRow = new QHBoxLayout;
  colourRow->addWidget(ed_ccolor, 1);
  colourRow->addWidget(btn_ccolor);
  auto* buttonForm = new QFormLayout(button);
  buttonForm->addRow("Width", ed_cwidth);
  buttonForm->addRow("Height", ed_cheight);
  buttonForm->addRow("Top", ed_ctop);
  buttonForm->addRow("Right", ed_cright);
  buttonForm->addRow("Button Text", ed_ctext);
  buttonForm->addRow("Color", colourRow);
  panels_close = Named(new props::PanelStack(close), "panels_close");
  panels_close->Add(Titled(new props::TBackgroundGroup(panels_close), "group_background_close"));
  panels_close->Add(Titled(new props::TBorderGroup(panels_close), "group_border_close"));
  panels_close->Add(Titled(new props::TBorderRadiusGroup(panels_close), "group_borderRadius_close", kRadiusCaption));
  closeColumn->addWidget(button);
  closeColumn->addWidget(panels_close, 1);
  tabs_layout->addTab(close, "CLOSE BUTTON");
  tabs_main->addTab(tabs_layout, "LAYOUT");

  const std::string project = OpenProjectFolder();
  // Each stack redraws the preview when one of its panels asks for it. The background hooks need a
  // project folder to take pictures from, so they are left unset when none is open.
  for (props::PanelStack* stack : {panels_outer, panels_inner, panels_close}) {
    stack->SetPreview([this](props::TSettingsGroup&) { RefreshPreview(); });
    if (project.empty()) continue;
    // The hooks run long after the constructor has returned, so they hold their own copy of the
    // project path. Pictures lie in web/extimages/ but are written as "../extimages/", relative to
    // the place the CSS is used from.
    stack->SetBackgroundHooks(
        [project](props::TBackgroundGroup& panel) {
          props::ChoosePanelBackgroundPicture(panel, project, {"web/extimages/"}, "../extimages/");
        },
        [project](props::TBackgroundGroup& panel) {
          props::RunPanelBackgroundGenerator(panel, project, "patterns", true, "hdiv.png",
                                             [](const std::string& image) { return "../extimages/" + image; });
        });
  }

  preview = Named(new WidgetPreview(previewFile, p), "preview");
  auto* options = new QGroupBox("Options", p);
  chb_clclose = Named(new QCheckBox("CLOSE OnClick outside DIV", options), "chb_clclose");
  chb_showonload = Named(new QCheckBox("SHOW ON PAGE LOAD", options), "chb_showonload");
  chb_cookie = Named(new QCheckBox("COOKIE (show only on first access)", options), "chb_cookie");
  auto* optionsRow = new QHBoxLayout(options);
  for (QCheckBox* box : {chb_clclose, chb_showonload, chb_cookie}) optionsRow->addWidget(box);
  // A preset stores the whole layout text, but loading passes true for keepPosition: the layer's
  // place, width, pin and cookie choices survive, while frames, minimum height and close button
  // change.
  presets = new PresetBar(
      "hdiv.ini", [this] { return GetLayoutParams(); },
      [this](const std::string& text) {
        LoadLayoutParams(text, true);
        RefreshPreview();
      },
      p);
  btn_refresh = Named(new QPushButton("Refresh", p), "btn_refresh");
  btn_settings = Named(new QPushButton("Settings", p), "btn_settings");
  btn_settings->setCheckable(true);

  auto* side = new QVBoxLayout;
  side->addWidget(preview, 1);
  side->addWidget(options);
  auto* row = new QHBoxLayout;
  row->addWidget(tabs_main, 1);
  row->addLayout(side, 1);
  auto* bar = new QHBoxLayout;
  bar->addWidget(presets, 1);
  bar->addWidget(btn_refresh);
  bar->addWidget(btn_settings);
  auto* column = new QVBoxLayout(p);
  column->addLayout(row, 1);
  column->addLayout(bar);
  resize(QSize(1000, 640).expandedTo(minimumSizeHint()));

  // Connected after the tabs were added, so filling the tab widget does not start an export.
  connect(tabs_main, &QTabWidget::currentChanged, this, [this](int index) {
    if (index != 0) {  // leaving the content shows it anew
      ForgetContent();
      RefreshPreview();
    }
  });
  connect(chb_showonload, &QCheckBox::toggled, this, &Tfrm_HiddenDiv::EnablePositionControls);
  // activated answers only to the user's choice. When LoadLayoutParams sets the index, it calls
  // EnablePositionControls itself.
  connect(cmb_position, &QComboBox::activated, this, [this] {
    EnablePositionControls();
    RefreshPreview();
  });
  // The boxes are read when editing ends, not at each key. Left and Top are not in the list
  // because the preview fixes the layer at 0,0 and would look the same.
  for (QLineEdit* box : {ed_width, ed_minheight, ed_cwidth, ed_cheight, ed_ctop, ed_cright, ed_ctext, ed_ccolor})
    connect(box, &QLineEdit::editingFinished, this, &Tfrm_HiddenDiv::RefreshPreview);
  connect(btn_ccolor, &QPushButton::clicked, this, [this] {
    int opacity = -1;
    SetColorEdit(ed_ccolor, PickColor(ed_ccolor, ColorEditColor(ed_ccolor), opacity), true);
    RefreshPreview();
  });
  // Ctrl + press on the button's colour box picks a colour off the screen.
  auto* pick = new ScreenColourPick(this);
  pick->Watch(ed_ccolor);
  connect(pick, &ScreenColourPick::colourChanged, this, &Tfrm_HiddenDiv::RefreshPreview);
  AddHelpAction(this, 1362140224LL);
  connect(btn_refresh, &QPushButton::clicked, this, &Tfrm_HiddenDiv::RefreshPreview);
  connect(btn_settings, &QPushButton::toggled, this, &Tfrm_HiddenDiv::ShowSettings);
  // OK goes through Confirm rather than straight to accept, so that a refused id keeps the dialog
  // open.
  connect(btn_Ok, &QPushButton::clicked, this, &Tfrm_HiddenDiv::Confirm);
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  EnablePositionControls();
}

// The settings are a tab beside the content: the tab comes and goes (the
// page itself, shown without its tab, lay squeezed over the content).
void Tfrm_HiddenDiv::ShowSettings(bool shown) { tabs_main->setTabVisible(tabs_main->indexOf(tabs_layout), shown); }

// Left to the default order, mini_ would be destroyed with the members, before the base class
// deletes the child widgets, and the editor's panel would outlive its form inside the tabs.
Tfrm_HiddenDiv::~Tfrm_HiddenDiv() {
  // The editor's panel lives in the tabs; the form goes after it.
  delete tabs_main;
  // Has to follow the deletion of the tabs, and must be explicit to make that order plain.
  mini_.reset();
}

// The first preview is drawn here, after EditHiddenDiv has set the document and the parameters.
// The cursor then goes to the content, ready for typing.
void Tfrm_HiddenDiv::FormShow() {
  TfrmDefaultDialog::FormShow();
  presets->Reload();
  RefreshPreview();
  if (mini_->mini_richview) mini_->mini_richview->setFocus();
}

// Position, pin and cookie matter only for a layer shown on page load. Without that option Left
// and Top are open and the rest is disabled. With it, "specify postion" opens Left and Top and
// disables Pin, while "centered on screen" does the reverse.
void Tfrm_HiddenDiv::EnablePositionControls() {
  const bool onLoad = chb_showonload->isChecked();
  for (QWidget* control : std::initializer_list<QWidget*>{cmb_position, chb_pin, chb_cookie, ed_top, ed_left})
    control->setEnabled(onLoad);
  // A layer not shown on load counts as having a given position whatever the combo box holds, so
  // its coordinates stay editable. These calls come after the loop because they correct the state
  // it gave to the same boxes.
  const bool specified = !onLoad || cmb_position->currentIndex() == 0;
  ed_top->setEnabled(specified);
  ed_left->setEnabled(specified);
  chb_pin->setEnabled(onLoad && !specified);
}

// Reads the layer's own entries, then leaves the look to LoadLayoutParams. A missing "clclose"
// counts as TRUE and a missing "showonload" as FALSE.
void Tfrm_HiddenDiv::LoadParams(const std::string& params) {
  ed_name->setText(Q(UrlDecode(MarkerParam(params, "name"))));
  ed_id->setText(Q(MarkerParam(params, "userid")));
  ed_title->setText(Q(DecodedMarkerParam(params, "title")));
  ed_tag->setText(Q(DecodedMarkerParam(params, "tag")));
  chb_clclose->setChecked(ParseBoolExpr(MarkerParam(params, "clclose", "TRUE")));
  {
    // The signal would run EnablePositionControls while the combo box still holds the old
    // position. LoadLayoutParams runs it below, once the position has been read.
    const QSignalBlocker quiet(chb_showonload);
    chb_showonload->setChecked(ParseBoolExpr(MarkerParam(params, "showonload", "FALSE")));
  }
  btn_settings->setChecked(ParseBoolExpr(MarkerParam(params, "settings_open", "false")));
  // setChecked sends toggled only on a change. The button starts unchecked, so for a marker with
  // the settings closed no signal comes, and this call is what hides the tab.
  ShowSettings(btn_settings->isChecked());
  // A marker with neither hdp_w nor hdp_css has no layout yet and takes the look of a new layer:
  // 300 wide, centered on screen, top 70 and left 120. One of the two keys is enough to keep the
  // marker's own values.
  LoadLayoutParams(HasMarkerParam(params, "hdp_w") || HasMarkerParam(params, "hdp_css") ? params : kNewLayerParams,
                   false);
}

// Fills the frames, the close button and, unless keepPosition is set, the placement. A key that is
// missing falls back to the default given here, not to what the box held before.
void Tfrm_HiddenDiv::LoadLayoutParams(const std::string& params, bool keepPosition) {
  // The core reads the CSS keys, or the older single keys, as the build does.
  const std::string parts = BuildHiddenDivCss(params, "%hdp_css%\n%hd_css%\n%hdpc_css%", 0);
  // The three CSS texts come back in one string and are cut at the first two line breaks, so the
  // first two must hold no line break themselves. For "A\nBB\nC", first is 1 and second is 4: the
  // outer frame gets "A", the inner "BB" and the close button "C".
  const size_t first = parts.find('\n'), second = parts.find('\n', first + 1);
  panels_outer->LoadCss(parts.substr(0, first));
  panels_inner->LoadCss(parts.substr(first + 1, second - first - 1));
  panels_close->LoadCss(parts.substr(second + 1));
  if (!keepPosition) {
    cmb_position->setCurrentIndex(ParseInt(MarkerParam(params, "hdp_position", "0"), 0));
    chb_pin->setChecked(MarkerParam(params, "hdp_pin") == "1");
    chb_cookie->setChecked(MarkerParam(params, "hdp_cookie") == "1");
    ed_width->setText(Q(MarkerParam(params, "hdp_w", "450")));
    ed_top->setText(Q(MarkerParam(params, "hdp_t", "24")));
    ed_left->setText(Q(MarkerParam(params, "hdp_l", "100")));
    // Must follow the position index, from which it decides whether Left, Top and Pin can be used.
    EnablePositionControls();
  }
  ed_minheight->setText(Q(MarkerParam(params, "hd_mh", "300")));
  ed_ctext->setText(Q(DecodedMarkerParam(params, "cc")));
  ed_ccolor->setText(Q(MarkerParam(params, "hdpc_fc", "FFFFFF")));
  ed_cwidth->setText(Q(MarkerParam(params, "hdpc_w", "17")));
  ed_ctop->setText(Q(MarkerParam(params, "hdpc_t", "-19")));
  ed_cheight->setText(Q(MarkerParam(params, "hdpc_h", "15")));
  ed_cright->setText(Q(MarkerParam(params, "hdpc_r", "1")));
}

// Starts with "&", so it can be appended to the entries in Params or used alone as a preset. Its
// keys must match those read in LoadLayoutParams. The preview uses the same text, so it shows the
// controls as they stand, before anything is saved.
std::string Tfrm_HiddenDiv::GetLayoutParams() const {
  std::string text = "&cc=" + EscapedMarkerValue(S(ed_ctext));
  // The frames' CSS is read decoded: escaped, no "&" or "%" in it can break the marker.
  text += "&hdp_css=" + EscapedMarkerValue(panels_outer->CollectCss());
  text += "&hdp_w=" + StripPx(S(ed_width));
  text += "&hdp_t=" + StripPx(S(ed_top));
  text += "&hdp_l=" + StripPx(S(ed_left));
  // No selection, index -1, is stored as 0, so the marker holds a valid position number.
  text += "&hdp_position=" + std::to_string(std::max(0, cmb_position->currentIndex()));
  text += std::string("&hdp_pin=") + (chb_pin->isChecked() ? "1" : "0");
  text += std::string("&hdp_cookie=") + (chb_cookie->isChecked() ? "1" : "0");
  text += "&hd_css=" + EscapedMarkerValue(panels_inner->CollectCss());
  text += "&hd_mh=" + Plain(S(ed_minheight));
  text += "&hdpc_fc=" + Plain(S(ed_ccolor));
  text += "&hdpc_w=" + StripPx(S(ed_cwidth));
  text += "&hdpc_t=" + StripPx(S(ed_ctop));
  text += "&hdpc_h=" + StripPx(S(ed_cheight));
  text += "&hdpc_r=" + StripPx(S(ed_cright));
  text += "&hdpc_css=" + Plain(panels_close->CollectCss());
  return text;
}

// For id 5 with empty name and ID boxes, the text begins
// "%HIDDENDIV&type=PLUGIN&ImageName=hiddendiv.jpg&ID=5&userid=hdp_5&name=5". The number under "ID"
// is what EditHiddenDiv reads to find the stored document again; "userid" is the id the user may
// choose.
std::string Tfrm_HiddenDiv::Params(int id) const {
  const std::string number = std::to_string(id);
  std::string text = "%HIDDENDIV&type=PLUGIN&ImageName=hiddendiv.jpg&ID=" + number;
  text += "&userid=" + (ed_id->text().isEmpty() ? "hdp_" + number : S(ed_id));
  text += "&name=" + (ed_name->text().isEmpty() ? number : Plain(S(ed_name)));
  text += "&title=" + EscapedMarkerValue(S(ed_title));
  text += "&tag=" + EscapedMarkerValue(S(ed_tag));
  text += "&clclose=" + BoolToText(chb_clclose->isChecked());
  text += "&showonload=" + BoolToText(chb_showonload->isChecked());
  text += "&settings_open=" + BoolToText(btn_settings->isChecked());
  return text + GetLayoutParams() + "&%";
}

// Works in two stages: export the editor's document if no copy is held, then fill the HTML and CSS
// templates from the controls. Without a project settings object nothing is exported, and the
// layer is drawn with the content held so far.
void Tfrm_HiddenDiv::RefreshPreview() {
  const TWebIni* web = WebIni();
  if (!contentCached_ && web) {
    richdoc::DefaultPictureResolver resolver = ContentPictureResolver(web->ProjectFolder());
    richdoc::VdocSaveOptions options;
    options.resolver = &resolver;
    const ContentExport exported =
        ExportContentDocument(*web, richdoc::SaveVdoc(mini_->Editor().document(), options), page_);
    contentBody_ = exported.ok ? SplitHiddenDivContent(exported.html).body : std::string();
    // Set even when the export fails, so a refresh caused by a layout change does not repeat the
    // failed export; the body is then empty.
    contentCached_ = true;
  }
  std::string layer = ReplaceAllNoCase(htmlTemplate_, "%ID%", kPreviewLayerId);
  layer = ReplaceFirst(ReplaceFirst(layer, "%title%", ""), "%tag%", "");
  // The button text is encoded because it is typed as plain text: a "<" appears as that character
  // and does not open a tag.
  layer = ReplaceAllNoCase(layer, "%CC%", HtmlEncode(S(ed_ctext)));
  // The content goes in last, so a "%ID%" or "%CC%" written by the user within it is not replaced.
  layer = ReplaceAllNoCase(layer, "%HTML%", ReplaceAll(contentBody_, "css_button bpr_", "css_button bpr_h_"));
  // The layer shows at once here; on the site a link or the page load shows it.
  const std::string css = BuildHiddenDivCss(GetLayoutParams(), ReplaceAllNoCase(cssTemplate_, "%ID%", kPreviewLayerId),
                                            kPreviewLayerNumber) +
                          "\n#" + kPreviewLayerId + "{display:block;position:relative;top:0;left:0;}";
  // The layer goes in as the page body and its CSS as a separate style block. The rule added at
  // the end of that CSS makes the layer visible and places it in the normal flow of the preview.
  preview->Show(layer, "Hidden div preview", page_.charset, "<style>" + css + "</style>");
}

// The only way to accept the dialog from the OK button. A refused id is reported and its box gets
// the focus, and nothing typed is lost.
void Tfrm_HiddenDiv::Confirm() {
  const std::string id = S(ed_id);
  if (HiddenLayerIdRefused(id)) {
    ShowMessage("Id (" + id + ") must begin with a letter A-Z or a-z!", kIconWarning);
    ed_id->setFocus();
    return;
  }
  accept();
}

// Returns the marker unchanged when there is no project or the user cancels. Saving the document
// and writing the page content are separate steps; a failure in one is reported and the other
// still runs, and the new marker is returned in either case.
std::string EditHiddenDiv(const PluginEditorCall& call) {
  TWebIni* web = WebIni();
  if (!web) return call.params;
  const std::string project = web->ProjectFolder();
  // A missing or unreadable ID gives 0, which stands for a layer not created yet; real numbers
  // start above it because the counter is raised before use.
  int id = ParseInt(MarkerParam(call.params, "ID", "0"), 0);
  Tfrm_HiddenDiv dialog(LoadTextFile(HiddenLayerTemplatesFile()), {call.request.pageFolder, call.charset},
                        PageFolderPreviewFile(call));
  // The load and save options hold only a pointer to the resolver, so it has to live until the
  // last save below.
  richdoc::DefaultPictureResolver resolver = ContentPictureResolver(project);
  if (id != 0) {
    // The document is made with the editor's own styles and is moved into the editor only if
    // loading succeeds; otherwise the editor keeps its starting document.
    richdoc::Document content(dialog.MiniEditor().Editor().styles());
    richdoc::VdocLoadOptions options;
    options.resolver = &resolver;
    if (richdoc::LoadVdocFile(HiddenLayerDocumentFile(project, id), content, options).ok)
      dialog.MiniEditor().Editor().SetDocument(std::move(content));
  } else {
    // With the counter at 4, the new layer gets number 5, and its document is later saved under
    // that number.
    id = ++web->HIDDENDIV_ID;  // taken also when the new layer is cancelled
    EnsureFolder(project + "hiddivs/");
  }
  dialog.LoadParams(call.params);
  if (dialog.exec() != QDialog::Accepted) return call.params;

  richdoc::VdocSaveOptions options;
  options.resolver = &resolver;
  // The document still belongs to the dialog, which stays alive after exec returns, so a reference
  // is enough for both writes.
  const richdoc::Document& content = dialog.MiniEditor().Editor().document();
  const richdoc::VdocResult saved = richdoc::SaveVdocFile(content, HiddenLayerDocumentFile(project, id), options);
  if (!saved.ok) ShowMessage("The layer's content was not saved: " + saved.message, kIconError);
  const ContentExport written = WriteHiddenLayerContent(*web, richdoc::SaveVdoc(content, options), id,
                                                        {call.request.pageFolder, call.charset}, "");
  if (!written.ok) ShowMessage("The layer's content was not written: " + written.message, kIconError);
  return dialog.Params(id);
}

}  // namespace vlm
