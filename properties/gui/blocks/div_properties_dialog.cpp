/*
 * Builds the div box dialog's pages and carries the box's settings between the controls and one
 * parameter set, params_. LoadBlock reads tag and table into it, then LoadMain and LoadColumn fill
 * the controls; Result() goes the other way and also feeds the preview and the presets. One set of
 * column controls serves all columns, so StoreColumn must run before another column is shown or
 * the blocks are rewritten. SetEncoding has to come before LoadBlock, which decodes the captions
 * with it.
 */
#include "properties/gui/blocks/div_properties_dialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cstdlib>

#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/prompter.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/web/charsets.h"
#include "foundation/core/web/webtext_url.h"
#include "foundation/gui/colours/colour_box.h"
#include "foundation/gui/colours/screen_pick.h"
#include "foundation/gui/text/qt_strings.h"
#include "properties/core/blocks/div_presets.h"
#include "properties/core/blocks/speech_bubble.h"
#include "properties/gui/panels/background_group.h"
#include "properties/gui/panels/border_group.h"
#include "properties/gui/panels/border_radius_group.h"
#include "properties/gui/panels/box_sides_group.h"
#include "properties/gui/panels/display_group.h"
#include "properties/gui/panels/font_group.h"
#include "properties/gui/panels/panel_stack.h"
#include "properties/gui/preview_frame/background_sources.h"
#include "properties/gui/panels/shadow_groups.h"
#include "properties/gui/panels/tags_group.h"
#include "properties/gui/presets/preset_bar.h"

namespace vlm::props {
namespace {

const char* const kPresetWidthQuestion =
    "This preset use images to define background, width defined in preset is different to current div width! Update "
    "div width to fit template?";

// Hands the widget back in its own type, so it can be created, named and assigned in one
// expression.
template <typename W>
W* DivNamed(W* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

QComboBox* DivCombo(QWidget* owner, const char* name, const QStringList& items) {
  auto* combo = DivNamed(new QComboBox(owner), name);
  combo->addItems(items);
  return combo;
}

QSpinBox* DivSpin(QWidget* owner, const char* name, int low, int high, int step) {
  auto* spin = DivNamed(new QSpinBox(owner), name);
  spin->setRange(low, high);
  spin->setSingleStep(step);
  return spin;
}

// DivTrue reads the switches that DivBool writes as "TRUE" and "FALSE".
bool DivTrue(const std::string& value) { return ParseBoolExpr(value); }
std::string DivBool(bool on) { return on ? "TRUE" : "FALSE"; }

// Selects the item of that text; a text not in the list leaves none selected.
void SelectDivText(QComboBox* combo, const std::string& text) { combo->setCurrentIndex(combo->findText(Q(text))); }

// Sizes are stored as bare numbers: "40px" and "40PX" both give "40".
std::string NoPx(const QLineEdit* edit) { return ReplaceAllNoCase(S(edit->text()), "px", ""); }

// The absolute best size as the width and height edits show it.
QString DivSizeText(int best, bool autoWidth) {
  // Negative sizes are percentages: -50 shows as "50%", 320 as "320" and 0 as an empty edit. With
  // autoWidth a percentage is left out, because the width was not set by the user.
  if (best < 0) return autoWidth ? QString() : QString::number(-best) + "%";
  return best == 0 ? QString() : QString::number(best);
}

}  // namespace

// Builds all pages, then the preview side, then the connections between them. The preset bar must
// exist before BuildPreviewSide, and the panel stacks before the loop that gives them their
// refresh callback.
Tfrm_divProperties::Tfrm_divProperties(QWidget* parent) : TfrmDefaultDialog(parent) {
  setObjectName("Tfrm_divProperties");
  setWindowTitle("Div Properties");
  // Pattern pictures are listed once; the first is the heading pattern until
  // the box names its own.
  patternsText_ = ReadHeadingPatternsText();
  patternRows_ = ReadPatternRows(patternsText_);
  headingPattern_ = FirstPattern(patternRows_);
  auto* row = new QHBoxLayout(panelMain);
  auto* column = new QVBoxLayout;
  presets = DivNamed(new PresetBar(
                         "div.ini", [this] { return Result().Build({.forTable = false, .withColCount = true}); },
                         [this](const std::string& text) {
                           // Reads the presets member, which is assigned only after the bar's
                           // constructor has returned, so this callback must not run during
                           // construction. Shift held down stands for taking the preset's sizes
                           // too.
                           LoadPresetText(S(presets->cmb_presets->currentText()), text,
                                          QApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier));
                         },
                         panelMain),
                     "presets");
  // BODY has to stay the first page: FormShow opens the dialog on index 0.
  pages = DivNamed(new QTabWidget(panelMain), "pages");
  pages->addTab(BuildBodyPage(), "BODY");
  columnsPage = DivNamed(BuildColumnsPage(), "columnsPage");
  pages->addTab(columnsPage, "COLUMNS");
  pages->addTab(BuildEdgePage(header, true), "HEADER");
  pages->addTab(BuildEdgePage(footer, false), "FOOTER");
  pages->addTab(BuildEffectsPage(), "EFFECTS");
  column->addWidget(pages, 1);
  row->addLayout(column, 1);
  row->addWidget(BuildPreviewSide(), 1);
  // Leaving a panel's edit, or a screen colour pick ending in one, shows the change.
  for (PanelStack* stack : {bodyPanels, columnPanels, header.panels, footer.panels})
    stack->SetPreview([this](TSettingsGroup&) { RefreshPreview(); });
  // The tag panel's menu empties groups of panels at once.
  tagsGroup->setContextMenuPolicy(Qt::ActionsContextMenu);
  // Each entry is an action on the tag panel itself; with ActionsContextMenu, Qt builds the menu
  // from these. The member pointer says which groups the entry empties.
  const auto clean = [this](const char* caption, const char* name, void (Tfrm_divProperties::*work)()) {
    auto* action = DivNamed(new QAction(caption, tagsGroup), name);
    connect(action, &QAction::triggered, this, work);
    tagsGroup->addAction(action);
  };
  clean("Clean Container Css", "mi_cleancontainer", &Tfrm_divProperties::CleanContainerCss);
  clean("Clean Columns Css", "mi_cleancolumns", &Tfrm_divProperties::CleanColumnsCss);
  clean("Clean Header Css", "mi_cleanheader", &Tfrm_divProperties::CleanHeaderCss);
  // Measured in characters and lines, so the dialog grows with the user's font.
  resize(fontMetrics().averageCharWidth() * 170, fontMetrics().height() * 44);
  connect(btn_Ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Defined here because the unique_ptr to TBubble needs the full type to delete it, and this file
// includes speech_bubble.h.
Tfrm_divProperties::~Tfrm_divProperties() = default;

// Makes the controls that LoadMain fills and Result() reads for the box itself. None of them holds
// a loaded value yet.
QWidget* Tfrm_divProperties::BuildBodyPage() {
  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  tagsGroup = DivNamed(new TtagsGroup(page), "tagsGroup");
  column->addWidget(tagsGroup);
  auto* position = new QGroupBox("POSITION", page);
  auto* form = new QFormLayout(position);
  ed_width = DivNamed(new QLineEdit(position), "ed_width");
  ed_height = DivNamed(new QLineEdit(position), "ed_height");
  form->addRow("Width", ed_width);
  form->addRow("Height", ed_height);
  cb_position = DivCombo(position, "cb_position", {"static", "absolute", "relative", "fixed"});
  form->addRow("Position", cb_position);
  auto* sides = new QHBoxLayout;
  // Each tuple carries the address of the member to fill, so one loop creates the four edits and
  // stores them in their fields.
  for (auto [edit, name, caption] :
       {std::tuple{&ed_left, "ed_left", "L"}, std::tuple{&ed_top, "ed_top", "T"},
        std::tuple{&ed_right, "ed_right", "R"}, std::tuple{&ed_bottom, "ed_bottom", "B"}}) {
    *edit = DivNamed(new QLineEdit(position), name);
    sides->addWidget(new QLabel(caption, position));
    sides->addWidget(*edit);
  }
  form->addRow(sides);
  ed_zindex = DivNamed(new QLineEdit(position), "ed_zindex");
  form->addRow("Z-Index", ed_zindex);
  cb_float = DivCombo(position, "cb_float", {"none", "left", "right"});
  form->addRow("Float", cb_float);
  cb_clear = DivCombo(position, "cb_clear", {"none", "left", "right", "both"});
  form->addRow("Clear", cb_clear);
  column->addWidget(position);
  bodyPanels = DivNamed(new PanelStack(page), "bodyPanels");
  backgroundGroup = bodyPanels->Add(DivNamed(new TBackgroundGroup, "backgroundGroup"));
  ExtImagesBackgroundHooks(*bodyPanels, "", "div.png");
  marginGroup = bodyPanels->Add(DivNamed(new TMarginGroup, "marginGroup"));
  paddingGroup = bodyPanels->Add(DivNamed(new TpaddingGroup, "paddingGroup"));
  borderGroup = bodyPanels->Add(DivNamed(new TBorderGroup, "borderGroup"));
  radiusGroup = bodyPanels->Add(DivNamed(new TBorderRadiusGroup, "radiusGroup"));
  shadowGroup = bodyPanels->Add(DivNamed(new TBoxShadowGroup, "shadowGroup"));
  displayGroup = bodyPanels->Add(DivNamed(new TAdditionalGroup, "displayGroup"));
  column->addWidget(bodyPanels, 1);
  // The side edits count only for a box taken out of the flow.
  connect(cb_position, &QComboBox::currentIndexChanged, this, [this](int index) {
    for (QLineEdit* edit : {ed_left, ed_top, ed_right, ed_bottom}) edit->setEnabled(index > 0);
  });
  // editingFinished comes from the user's typing and not from setText, so loading a block or
  // preset does not share out the column widths again.
  connect(ed_width, &QLineEdit::editingFinished, this, &Tfrm_divProperties::WidthEdited);
  return page;
}

// One set of controls for all columns: the list on the left chooses whose block they show.
QWidget* Tfrm_divProperties::BuildColumnsPage() {
  auto* page = new QWidget;
  auto* row = new QHBoxLayout(page);
  lb_columns = DivNamed(new QListWidget(page), "lb_columns");
  lb_columns->setMaximumWidth(fontMetrics().averageCharWidth() * 14);
  row->addWidget(lb_columns);
  auto* column = new QVBoxLayout;
  auto* form = new QFormLayout;
  ed_colid = DivNamed(new QLineEdit(page), "ed_colid");
  ed_coltitle = DivNamed(new QLineEdit(page), "ed_coltitle");
  ed_colwidth = DivNamed(new QLineEdit(page), "ed_colwidth");
  cb_coloverflow = DivCombo(page, "cb_coloverflow", {"visible", "hidden", "scroll", "auto"});
  sp_colopacity = DivSpin(page, "sp_colopacity", 0, 100, 1);
  form->addRow("ID", ed_colid);
  form->addRow("TITLE", ed_coltitle);
  form->addRow("Width", ed_colwidth);
  form->addRow("Overflow", cb_coloverflow);
  form->addRow("Opacity", sp_colopacity);
  column->addLayout(form);
  columnPanels = DivNamed(new PanelStack(page), "columnPanels");
  colBorderGroup = columnPanels->Add(DivNamed(new TBorderGroup, "colBorderGroup"));
  colBackgroundGroup = columnPanels->Add(DivNamed(new TBackgroundGroup, "colBackgroundGroup"));
  // Columns have a second background for hovering, kept apart in the block as "hovercss".
  colBackgroundGroup->SetHover_on(true);
  colPaddingGroup = columnPanels->Add(DivNamed(new TpaddingGroup, "colPaddingGroup"));
  colRadiusGroup = columnPanels->Add(DivNamed(new TBorderRadiusGroup, "colRadiusGroup"));
  column->addWidget(columnPanels, 1);
  row->addLayout(column, 1);
  ExtImagesBackgroundHooks(*columnPanels, "../extimages/", "div.png");
  // When this runs, shownColumn_ still names the column being left. Its controls are stored first,
  // because LoadColumn overwrites both them and shownColumn_.
  connect(lb_columns, &QListWidget::currentRowChanged, this, [this](int index) {
    StoreColumn(shownColumn_);
    LoadColumn(index);
  });
  return page;
}

// Builds the header and the footer page alike; withEvents means the header, and also chooses the
// object names and the default picture name. The event controls are made only in that call, and
// LoadMain and Result() use them without a check, so the header page must be built.
QWidget* Tfrm_divProperties::BuildEdgePage(DivEdgePanels& edge, bool withEvents) {
  const std::string side = withEvents ? "header" : "footer";
  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  auto* form = new QFormLayout;
  // The joined name is a temporary that lives to the end of the statement, long enough for
  // setObjectName to copy it.
  edge.caption = DivNamed(new QLineEdit(page), ("ed_" + side + "caption").c_str());
  form->addRow("CAPTION", edge.caption);
  column->addLayout(form);
  if (withEvents) {
    auto* events = gb_events = DivNamed(new QGroupBox("EVENTS", page), "gb_events");
    auto* row = new QHBoxLayout(events);
    // These lists are saved by index as "h_event", "h_event_type" and "h_event_arrow", so moving
    // an entry would change the meaning of boxes already saved.
    cb_hevent = DivCombo(events, "cb_hevent", {"none", "toggle", "slide toggle", "fade toggle"});
    cb_heventtype = DivCombo(events, "cb_heventtype", {"onclick", "onhover"});
    chb_closeother = DivNamed(new QCheckBox("Close Other", events), "chb_closeother");
    cb_harrow = DivCombo(events, "cb_harrow", {"▼", "▽", "⊻", "⋁", "⩔"});
    // The list names QWidget* because the controls are of different types, from which no common
    // type could be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{cb_hevent, cb_heventtype, chb_closeother, cb_harrow})
      row->addWidget(w);
    column->addWidget(events);
  }
  edge.panels = DivNamed(new PanelStack(page), (side + "Panels").c_str());
  edge.font = edge.panels->Add(DivNamed(new TFontGroup, (side + "Font").c_str()));
  edge.background = edge.panels->Add(DivNamed(new TBackgroundGroup, (side + "Background").c_str()));
  ExtImagesBackgroundHooks(*edge.panels, "", withEvents ? "header_div.png" : "footer_div.png");
  edge.border = edge.panels->Add(DivNamed(new TBorderGroup, (side + "Border").c_str()));
  edge.radius = edge.panels->Add(DivNamed(new TBorderRadiusGroup, (side + "Radius").c_str()));
  if (!withEvents) edge.radius->setTitle("BORDER RADIUS (not supported by IE < 9)");
  edge.margin = edge.panels->Add(DivNamed(new TMarginGroup, (side + "Margin").c_str()));
  edge.padding = edge.panels->Add(DivNamed(new TpaddingGroup, (side + "Padding").c_str()));
  column->addWidget(edge.panels, 1);
  return page;
}

// Holds the four effects that need more than their own switch: ticking one also changes overflow,
// background, position or class on the body page.
QWidget* Tfrm_divProperties::BuildEffectsPage() {
  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);

  auto* retractable = gb_retractable = DivNamed(new QGroupBox("RETRACTABLE", page), "gb_retractable");
  auto* retrForm = new QFormLayout(retractable);
  chb_retr = DivNamed(new QCheckBox("Enable", retractable), "chb_retr");
  ed_retrmin = DivNamed(new QLineEdit("40", retractable), "ed_retrmin");
  ed_retrsize = DivNamed(new QLineEdit("25", retractable), "ed_retrsize");
  // The arrow colour: typed, chosen in the colour dialog or picked off the screen.
  const ColourBox arrowColour =
      MakeColourBox(retractable, "ed_retrcolor", *new ScreenColourPick(this), [this] { RefreshPreview(); });
  ed_retrcolor = arrowColour.box;
  ed_retrcolor->setText("242424");
  retrForm->addRow(chb_retr);
  retrForm->addRow("Min-height", ed_retrmin);
  retrForm->addRow("Size", ed_retrsize);
  retrForm->addRow("Arrow Color", arrowColour.row);
  column->addWidget(retractable);

  auto* parallax = new QGroupBox("PARALLAX", page);
  auto* prlxForm = new QFormLayout(parallax);
  chb_prlx = DivNamed(new QCheckBox("Enable", parallax), "chb_prlx");
  ed_prlxoffset = DivNamed(new QLineEdit("0", parallax), "ed_prlxoffset");
  sp_prlxspeed = DivSpin(parallax, "sp_prlxspeed", 0, 10, 1);
  sp_prlxspeed->setValue(10);
  prlxForm->addRow(chb_prlx);
  prlxForm->addRow("Offset", ed_prlxoffset);
  prlxForm->addRow("Speed", sp_prlxspeed);
  auto* note = new QLabel(
      "To use this effect, specify large background image "
      "in body settings and make div height smaller than "
      "height of background image.",
      parallax);
  note->setWordWrap(true);
  prlxForm->addRow(note);
  column->addWidget(parallax);

  auto* marquee = new QGroupBox("MARQUEE", page);
  auto* mrqForm = new QFormLayout(marquee);
  chb_mrq = DivNamed(new QCheckBox("Enable", marquee), "chb_mrq");
  chb_mrqpause = DivNamed(new QCheckBox("Pause on Hoover", marquee), "chb_mrqpause");
  sp_mrqdelay = DivSpin(marquee, "sp_mrqdelay", 0, 10000, 500);
  cb_mrqdirection = DivCombo(marquee, "cb_mrqdirection", {"left", "right", "up", "down"});
  // A spin box clamps what LoadMain gives it: a stored duration of 500 shows as 1000, and Result()
  // then writes 1000.
  sp_mrqduration = DivSpin(marquee, "sp_mrqduration", 1000, 15000, 500);
  sp_mrqduration->setValue(5000);
  chb_mrqcontinuous = DivNamed(new QCheckBox("Continuous", marquee), "chb_mrqcontinuous");
  mrqForm->addRow(chb_mrq);
  mrqForm->addRow(chb_mrqpause);
  mrqForm->addRow("Delay (ms)", sp_mrqdelay);
  mrqForm->addRow("Direction", cb_mrqdirection);
  mrqForm->addRow("Duration (ms)", sp_mrqduration);
  mrqForm->addRow(chb_mrqcontinuous);
  column->addWidget(marquee);

  auto* sticky = new QGroupBox("STICKY", page);
  auto* stickyRow = new QHBoxLayout(sticky);
  chb_sticky = DivNamed(new QCheckBox("Enable", sticky), "chb_sticky");
  stickyRow->addWidget(chb_sticky);
  column->addWidget(sticky);
  column->addStretch(1);

  // clicked comes only from the user, so the setChecked calls of LoadMain do not run these
  // handlers and the box's stored settings stay as they were read.
  connect(chb_retr, &QCheckBox::clicked, this, &Tfrm_divProperties::RetractableClicked);
  connect(chb_prlx, &QCheckBox::clicked, this, &Tfrm_divProperties::ParallaxClicked);
  // The same overflow entry that the retractable and parallax effects choose; LoadMain chooses it
  // again for a loaded marquee.
  connect(chb_mrq, &QCheckBox::clicked, this, [this](bool on) {
    if (on) displayGroup->overflow->setCurrentIndex(2);
  });
  connect(chb_sticky, &QCheckBox::clicked, this, &Tfrm_divProperties::StickyClicked);
  return page;
}

void Tfrm_divProperties::SetEncoding(int charset, bool utf8) {
  charset_ = charset;
  utf8_ = utf8;
  tagsGroup->Charset = charset;
  tagsGroup->Utf8 = utf8;
}

// Fills the dialog from a table and its tag text. Sizes come from the table, which the editor may
// have changed since the tag was written; the rest comes from the tag. The column blocks must be
// complete before a column is shown, since LoadColumn reads them.
void Tfrm_divProperties::LoadBlock(const richdoc::Table& table, const std::string& tag) {
  params_ = DivBlockParams::Read(tag);
  LoadPatternState();
  // Every column gets its block; widths changed in the editor win.
  const int count = table.colCount();
  // Rebuilt to exactly one block per table column: blocks beyond the last column are dropped, and
  // missing ones get defaults from the first row's cell.
  std::vector<std::string> blocks;
  for (int c = 0; c < count; ++c) {
    const richdoc::Cell& cell = table.cell(0, c);
    const std::string key = "s" + std::to_string(c + 1) + "_div_width";
    if (c < static_cast<int>(params_.columns.size())) {
      std::string block = params_.columns[static_cast<size_t>(c)];
      // Only a positive cell width replaces the stored one. For the second column the key is
      // "s2_div_width"; zero and percentages, which are negative, leave the block alone.
      if (cell.bestWidth > 0) block = SetDivColumnValue(block, key, std::to_string(cell.bestWidth));
      blocks.push_back(block);
    } else {
      blocks.push_back(DefaultDivColumnBlock(c + 1, cell.bestWidth, cell.bestHeight));
    }
  }
  params_.columns = blocks;
  // The table alone cannot tell an automatic width from a typed percentage, so the tag text
  // decides: with "div_width=auto" a width of -100 shows as empty, otherwise as "100%".
  const bool autoWidth = tag.find("div_width=auto") != std::string::npos;
  ed_width->setText(DivSizeText(table.bestWidth, autoWidth));
  ed_height->setText(count > 0 ? DivSizeText(table.cell(0, 0).bestHeight, false) : QString());
  // LoadMain leaves width and height alone, so the values just taken from the table stay.
  LoadMain();
  lb_columns->clear();
  pages->setTabVisible(pages->indexOf(columnsPage), count > 1);
  for (int c = 0; c < count; ++c) lb_columns->addItem("Column" + QString::number(c + 1));
  // Choosing the row is what loads the first column, through the list's own handler.
  if (count > 1) lb_columns->setCurrentRow(0);
}

// Shows params_ in all controls but width, height and the columns, which the callers handle:
// LoadBlock takes the sizes from the table, LoadPresetText only when the preset's sizes are
// wanted.
void Tfrm_divProperties::LoadMain() {
  const DivBlockParams& p = params_;
  tagsGroup->SetParams(p.tagParams);
  backgroundGroup->ResetAlpha();
  // The full CSS is preferred; the single colour serves texts without it. "none" is what Result()
  // writes for an empty colour, so it is not put into the edit.
  if (p.Has("backgroundcss")) {
    backgroundGroup->LoadFromCss(UrlDecode(p.Get("backgroundcss")));
  } else if (p.Get("bg_color") != "none") {
    backgroundGroup->BgColor->setText(Q(p.Get("bg_color")));
  }
  // Set after the CSS, so the "background" key decides the picture, whatever the CSS named; an
  // empty key empties it.
  backgroundGroup->BgImage->setText(Q(UrlDecode(p.Get("background"))));
  // Texts older than the CSS keys read their border, padding and margin keys.
  const auto css = [&p](const char* key) { return p.Has(key) ? UrlDecode(p.Get(key)) : p.legacyCss; };
  borderGroup->LoadFromCss(css("bordercss"));
  paddingGroup->LoadFromCss(css("paddingcss"));
  marginGroup->LoadFromCss(css("margincss"));
  if (!p.Get("border_radius").empty()) radiusGroup->LoadFromCss(p.Get("border_radius"));
  shadowGroup->LoadFromCss(p.Get("box_shadow"));
  SelectDivText(displayGroup->overflow, p.Get("overflowx"));
  SelectDivText(displayGroup->display, p.Get("div_display"));
  // Missing values fall back to direction entry 0 and to full opacity.
  displayGroup->direction->setCurrentIndex(ParseInt(p.Get("bidi"), 0));
  displayGroup->opacity->setValue(ParseInt(p.Get("opa_value"), 100));
  SelectDivText(cb_float, p.Get("float"));
  SelectDivText(cb_position, p.Get("position"));
  ed_left->setText(Q(p.Get("left")));
  ed_top->setText(Q(p.Get("top")));
  ed_right->setText(Q(p.Get("right")));
  ed_bottom->setText(Q(p.Get("bottom")));
  // The position's handler runs only when its index changes, so the edits are set here too for a
  // box whose position equals the one shown before.
  for (QLineEdit* edit : {ed_left, ed_top, ed_right, ed_bottom}) edit->setEnabled(cb_position->currentIndex() > 0);
  ed_zindex->setText(Q(p.Get("zindex")));
  SelectDivText(cb_clear, p.Get("clear"));
  LoadEdge(header, "header_caption", "header_css");
  LoadEdge(footer, "footer_caption", "footer_css");
  // Header and footer pictures sliced from a heading pattern.
  for (auto [edge, key] : {std::pair{&header, "head_ima"}, std::pair{&footer, "foot_ima"}})
    if (const std::string picture = UrlDecode(p.Get(key)); picture.starts_with("div_"))
      edge->background->BgImage->setText(Q(picture));
  cb_hevent->setCurrentIndex(ParseInt(p.Get("h_event"), 0));
  cb_heventtype->setCurrentIndex(ParseInt(p.Get("h_event_type"), 0));
  chb_closeother->setChecked(p.Get("h_event_close") == "1");
  cb_harrow->setCurrentIndex(ParseInt(p.Get("h_event_arrow"), 0));
  chb_retr->setChecked(DivTrue(p.Get("retr")));
  ed_retrmin->setText(Q(p.Get("retr_min")));
  ed_retrsize->setText(Q(p.Get("retr_asize")));
  ed_retrcolor->setText(Q(p.Get("retr_acolor")));
  chb_prlx->setChecked(DivTrue(p.Get("prlx")));
  ed_prlxoffset->setText(Q(p.Get("prlx_offset")));
  sp_prlxspeed->setValue(ParseInt(p.Get("prlx_speed"), 3));
  chb_mrq->setChecked(DivTrue(p.Get("mrq")));
  chb_mrqpause->setChecked(DivTrue(p.Get("mrq_pauseOnHover")));
  sp_mrqdelay->setValue(ParseInt(p.Get("mrq_delayBeforeStart"), 0));
  SelectDivText(cb_mrqdirection, p.Get("mrq_direction"));
  sp_mrqduration->setValue(ParseInt(p.Get("mrq_duration"), 5000));
  chb_mrqcontinuous->setChecked(DivTrue(p.Get("mrq_continuous")));
  if (chb_mrq->isChecked() || chb_prlx->isChecked()) displayGroup->overflow->setCurrentIndex(2);
  chb_sticky->setChecked(S(tagsGroup->TagClass->currentText()) == "sticky");
  // Header events would fight a header drawn by pattern pictures.
  gb_events->setVisible(!p.Get("background").starts_with("div_"));
}

void Tfrm_divProperties::CleanContainerCss() {
  backgroundGroup->LoadFromCss("");
  paddingGroup->LoadFromCss("");
  marginGroup->LoadFromCss("");
  borderGroup->LoadFromCss("");
  radiusGroup->LoadFromCss("");
  shadowGroup->LoadFromCss("");
}

// The shown column is stored first so its other edits are kept, and loaded again afterwards: with
// the old looks still in the panels, the next StoreColumn would put them back.
void Tfrm_divProperties::CleanColumnsCss() {
  StoreColumn(shownColumn_);
  for (std::string& block : params_.columns) block = WithoutColumnLooks(block);
  LoadColumn(shownColumn_);
}

// Caption, font and events of the header stay.
void Tfrm_divProperties::CleanHeaderCss() {
  header.background->LoadFromCss("");
  header.padding->LoadFromCss("");
  header.margin->LoadFromCss("");
  header.border->LoadFromCss("");
  header.radius->LoadFromCss("");
}

// Loads a preset, or a heading pattern's text, over the box. The preset replaces the parameters
// except for the kept keys, and the sizes follow only if the user wants them; if not, pictures
// made for another width are renamed and sliced again at this box's width.
void Tfrm_divProperties::LoadPresetText(const std::string& name, std::string text, bool shift) {
  text = PresetWithScrollingColumns(name, ResolveAutoColors(PageColour, std::move(text)));
  // A background named "div_..." is a sliced picture, which fits only the width it was cut for.
  const bool usesImages = text.find("background=div_") != std::string::npos;
  const bool widthDiffers = ExtractBetween(text, "div_width=", "&") != S(ed_width->text());
  // The question is asked only when pictures and a different width meet; otherwise Shift decides.
  // From here on, resize means that the preset's sizes are taken.
  const bool resize = usesImages && widthDiffers ? AskYesNo(kPresetWidthQuestion, kIconQuestion) : shift;
  // Pictures sliced again at this box's width get names of their own, so the
  // preset's pictures stay as other boxes use them.
  if (usesImages && widthDiffers && !resize) {
    const std::string background = PatternPictureName("_bg.png");
    // Cuts off the part again to get the common stem: "div_12_bg.png" gives "div_12", to which the
    // loop adds each part. PatternPictureName is called just once, as a second call might take
    // another number.
    const std::string stem = background.substr(0, background.size() - std::string_view("_bg.png").size());
    const std::pair<const char*, const char*> pictures[] = {
        {"&background=", "_bg.png"}, {"&head_ima=", "_header.png"}, {"&foot_ima=", "_footer.png"}};
    for (const auto& [key, part] : pictures)
      if (const std::string old = ExtractBetween(text, key, "&"); old.starts_with("div_"))
        text = ReplaceAll(text, old, stem + part);
  }
  // Has to be taken before params_ is replaced: it gathers the unsaved edits, and the kept keys
  // and columns below are copied from it.
  const DivBlockParams current = Result();
  DivBlockParams preset = DivBlockParams::Read(text);
  preset.columns = PresetColumnBlocks(text, current.columns, usesImages && resize);
  // A preset never changes the captions; the marquee and the sizes only when
  // the preset's sizes are taken.
  std::vector<std::string> kept = {"header_caption", "footer_caption"};
  // At the box's own size its marquee goes on as set.
  if (!resize)
    kept.insert(kept.end(),
                {"mrq", "mrq_pauseOnHover", "mrq_delayBeforeStart", "mrq_direction", "mrq_duration", "mrq_continuous"});
  // A key the box lacks is written empty, so the preset's value does not show through.
  for (const std::string& key : kept) preset.Set(key, current.Get(key));
  params_ = preset;
  LoadMain();
  // Without resize the two edits keep the box's own size, as LoadMain did not touch them.
  if (resize) {
    ed_width->setText(Q(preset.Get("div_width")));
    ed_height->setText(Q(preset.Get("div_height")));
  }
  // The list's row has not changed, so its handler does not run and the column is loaded here.
  // StoreColumn must not come first, or the old controls would overwrite the preset's block.
  LoadColumn(shownColumn_);
  // Set before the slicing below, which draws this pattern.
  if (const std::string pattern = preset.Get("headimage"); !pattern.empty()) headingPattern_ = pattern;
  // The pattern pictures are sliced again at the box's width (in the project's temp folder).
  if (usesImages && !resize && !preview_.projectFolder.empty()) ApplyPattern(headingPattern_, false);
}

// The caption is stored percent-coded in the page's charset, so it is decoded to bytes first and
// then to Unicode; the CSS is one text for the whole panel stack.
void Tfrm_divProperties::LoadEdge(DivEdgePanels& edge, const char* captionKey, const char* cssKey) {
  const std::u16string caption = CharsetToWide(UrlDecode(params_.Get(captionKey)), charset_, utf8_);
  edge.caption->setText(QString::fromStdU16String(caption));
  edge.panels->LoadCss(UrlDecode(params_.Get(cssKey)));
}

// The reverse of LoadEdge. The panels' CSS is joined into one value, and the same panels pick
// their parts out of it on loading.
void Tfrm_divProperties::StoreEdge(const DivEdgePanels& edge, const char* captionKey, const char* cssKey) {
  const std::u16string caption = edge.caption->text().toStdU16String();
  // Escaping keeps characters such as & in a caption from ending the value early in the parameter
  // text.
  params_.Set(captionKey, caption.empty() ? "" : EscapeNonWordChars(WideToCharset(caption, charset_, utf8_), "%"));
  params_.Set(cssKey, edge.font->GetCss(true) + edge.background->GetCss() + edge.border->GetCss() +
                          edge.margin->GetCss() + edge.padding->GetCss() + edge.radius->GetCss());
}

void Tfrm_divProperties::LoadColumn(int index) {
  // Set even when the index is out of range: with -1 no column is shown, and StoreColumn then does
  // nothing.
  shownColumn_ = index;
  if (index < 0 || index >= static_cast<int>(params_.columns.size())) return;
  const std::string& block = params_.columns[static_cast<size_t>(index)];
  // Indexes count from 0 and keys from 1, so index 0 reads "s1_div_width".
  const std::string s = "s" + std::to_string(index + 1) + "_";
  // Blocks older than the CSS keys read their prefixed background, border and padding keys.
  const std::string legacy = DivColumnLegacyCss(block, index + 1);
  // The leading & and the = make sure the whole key is met. A key that is present but empty gives
  // empty CSS and not the legacy one, so a look the user cleared stays cleared.
  const auto css = [&block, &legacy](const std::string& key) {
    return block.find("&" + key + "=") != std::string::npos ? UrlDecode(DivColumnValue(block, key)) : legacy;
  };
  colBackgroundGroup->ResetAlpha();
  colBackgroundGroup->LoadFromCss(css("backgroundcss"));
  colBackgroundGroup->LoadHoverFromCss(UrlDecode(DivColumnValue(block, "hovercss")));
  colRadiusGroup->LoadFromCss(UrlDecode(DivColumnValue(block, "borderradiuscss")));
  colBorderGroup->LoadFromCss(css("bordercss"));
  // Padding carries the column prefix in its key, while border, radius and background do not;
  // StoreColumn writes the same names.
  colPaddingGroup->LoadFromCss(css(s + "paddingcss"));
  ed_colwidth->setText(Q(DivColumnValue(block, s + "div_width")));
  SelectDivText(cb_coloverflow, DivColumnValue(block, s + "overflowx"));
  ed_colid->setText(Q(DivColumnValue(block, s + "id")));
  ed_coltitle->setText(Q(DivColumnValue(block, s + "title")));
  sp_colopacity->setValue(ParseInt(DivColumnValue(block, s + "opa_value"), 100));
}

// Writes the shown controls back as the column's block. The block is built from nothing, so a key
// not added here, such as an old "bg_color", disappears. An index outside the blocks is ignored.
void Tfrm_divProperties::StoreColumn(int index) {
  if (index < 0 || index >= static_cast<int>(params_.columns.size())) return;
  const std::string n = std::to_string(index + 1);
  const std::string s = "s" + n + "_";
  const int opacity = sp_colopacity->value();
  // Index 1 gives "<c_2>&s2_div_width=120&bordercss=..." and so on up to "&<end>".
  std::string block = "<c_" + n + ">";
  const auto add = [&block](const std::string& key, const std::string& value) { block += "&" + key + "=" + value; };
  add(s + "div_width", S(ed_colwidth->text()));
  add("bordercss", colBorderGroup->GetCss());
  add("borderradiuscss", colRadiusGroup->GetCss());
  add("backgroundcss", colBackgroundGroup->GetCss());
  add("hovercss", colBackgroundGroup->GetHoverCss());
  add(s + "paddingcss", colPaddingGroup->GetCss());
  add(s + "overflowx", S(cb_coloverflow->currentText()));
  add(s + "id", S(ed_colid->text()));
  add(s + "title", S(ed_coltitle->text()));
  // The flag says whether the opacity differs from 100; the value is written in either case, and
  // LoadColumn reads only the value.
  add(s + "opa", opacity != 100 ? "TRUE" : "FALSE");
  add(s + "opa_value", std::to_string(opacity));
  // The last & closes the final value, so it can be read up to the next & like the others.
  params_.columns[static_cast<size_t>(index)] = block + "&<end>";
}

// Not a plain getter: it first writes the controls into params_, including the shown column, and
// then returns a copy. Keys without a control, such as "active_pattern", pass through unchanged.
// The preview calls it at each refresh, so it must be harmless to repeat.
DivBlockParams Tfrm_divProperties::Result() {
  StoreColumn(shownColumn_);
  DivBlockParams& p = params_;
  p.tagParams = tagsGroup->GetParams();
  p.Set("div_width", S(ed_width->text()).empty() ? "" : S(ed_width->text()));
  p.Set("div_height", S(ed_height->text()));
  p.Set("background", S(backgroundGroup->BgImage->text()));
  p.Set("background-repeat", S(backgroundGroup->bgRepeat->currentText()));
  p.Set("background-position", S(backgroundGroup->bgPosition->currentText()));
  p.Set("background-att", backgroundGroup->BgFixed->isChecked() ? "fixed" : "");
  const std::string colour = S(backgroundGroup->BgColor->text());
  // LoadMain knows "none" as no colour.
  p.Set("bg_color", colour.empty() ? "none" : colour);
  p.Set("backgroundcss", backgroundGroup->GetCss());
  p.Set("border_radius", radiusGroup->GetCss());
  p.Set("box_shadow", shadowGroup->GetCss());
  p.Set("bordercss", borderGroup->GetCss());
  p.Set("paddingcss", paddingGroup->GetCss());
  p.Set("margincss", marginGroup->GetCss());
  p.Set("overflowx", S(displayGroup->overflow->currentText()));
  // The first entry stands for no display setting and is written as an empty value.
  p.Set("div_display", displayGroup->display->currentIndex() > 0 ? S(displayGroup->display->currentText()) : "");
  p.Set("float", S(cb_float->currentText()));
  p.Set("retr", DivBool(chb_retr->isChecked()));
  p.Set("retr_min", NoPx(ed_retrmin));
  p.Set("retr_asize", NoPx(ed_retrsize));
  p.Set("retr_acolor", NoPx(ed_retrcolor));
  p.Set("prlx", DivBool(chb_prlx->isChecked()));
  p.Set("prlx_speed", std::to_string(sp_prlxspeed->value()));
  p.Set("prlx_offset", NoPx(ed_prlxoffset));
  p.Set("mrq", DivBool(chb_mrq->isChecked()));
  p.Set("mrq_pauseOnHover", DivBool(chb_mrqpause->isChecked()));
  p.Set("mrq_delayBeforeStart", std::to_string(sp_mrqdelay->value()));
  p.Set("mrq_direction", S(cb_mrqdirection->currentText()));
  p.Set("mrq_duration", std::to_string(sp_mrqduration->value()));
  p.Set("mrq_continuous", DivBool(chb_mrqcontinuous->isChecked()));
  p.Set("position", S(cb_position->currentText()));
  p.Set("left", S(ed_left->text()));
  p.Set("right", S(ed_right->text()));
  p.Set("top", S(ed_top->text()));
  p.Set("bottom", S(ed_bottom->text()));
  p.Set("zindex", S(ed_zindex->text()));
  p.Set("clear", cb_clear->currentIndex() >= 0 ? S(cb_clear->currentText()) : "");
  // A list with nothing selected has index -1, which is written as entry 0; the event lists below
  // do the same.
  p.Set("bidi", std::to_string(std::max(displayGroup->direction->currentIndex(), 0)));
  p.Set("opa_value", std::to_string(displayGroup->opacity->value()));
  StoreEdge(header, "header_caption", "header_css");
  StoreEdge(footer, "footer_caption", "footer_css");
  p.Set("h_event", std::to_string(std::max(cb_hevent->currentIndex(), 0)));
  p.Set("h_event_type", std::to_string(std::max(cb_heventtype->currentIndex(), 0)));
  p.Set("h_event_close", chb_closeother->isChecked() ? "1" : "0");
  p.Set("h_event_arrow", std::to_string(std::max(cb_harrow->currentIndex(), 0)));
  // The pattern's name, colour and opacity go with the box, so LoadPatternState can take them up
  // when it is opened again.
  p.Set("headimage", headingPattern_);
  p.Set("headcolor", templateColour_);
  p.Set("gp", std::to_string(patternOpacity_));
  p.Set("pc_on", pages->isHidden() ? "FALSE" : "TRUE");
  // Heights last set by ApplyPattern; they are written only after a slicing in this dialog.
  StorePatternPictures(header, "head_ima", headerHeight_);
  StorePatternPictures(footer, "foot_ima", footerHeight_);
  return p;
}

// The template colour follows the page in the editor until the box has its own.
void Tfrm_divProperties::LoadPatternState() {
  const std::string colour = params_.Get("headcolor");
  const bool light = PageColour == clNone || PageColour == clWhite;
  // The box's own colour comes first, then the grey-green for a white or unset page, else the
  // page's colour. The text may or may not start with #, so uses that need one form pass it
  // through WithoutHash.
  templateColour_ = !colour.empty() ? colour : light ? "#878764" : "#" + ColorToHtml(PageColour);
  offeredColour_ = templateColour_;
  // Without a stored name the pattern set before stays, at first the one the constructor chose.
  if (const std::string pattern = params_.Get("headimage"); !pattern.empty()) headingPattern_ = pattern;
  patternOpacity_ = ParseInt(params_.Get("gp"), 100);
  // Slices made before belong to another state of the dialog, not to the box being loaded.
  patternPicturesMade_ = false;
}

// A picture sliced from a pattern is the header's (footer's) own picture,
// with the height the slicing gave it and the width it was sliced at.
void Tfrm_divProperties::StorePatternPictures(const DivEdgePanels& edge, const std::string& key, int height) {
  const std::string picture = S(edge.background->BgImage->text());
  // Any other picture is the user's own and already part of the edge's CSS, so the pattern key is
  // emptied.
  if (!picture.starts_with("div_")) {
    params_.Set(key, "");
    return;
  }
  params_.Set(key, picture);
  // For "head_ima" these are "head_ima_h" and "head_ima_w". Without a new slicing the sizes read
  // from the tag stay, as they still describe the stored picture.
  if (patternPicturesMade_) {
    params_.Set(key + "_h", std::to_string(height));
    params_.Set(key + "_w", std::to_string(widthAtSlicing_));
  }
}

// A retractable box needs its overflow hidden, a height to retract from and
// a class of its own for its script.
void Tfrm_divProperties::RetractableClicked() {
  // Unticking takes nothing back: overflow, height and class stay as the user now sees them.
  if (!chb_retr->isChecked()) return;
  displayGroup->overflow->setCurrentIndex(2);
  if (ed_height->text().trimmed().isEmpty()) ed_height->setText("300");
  // A class the user has set is kept. Otherwise number 12 gives class="div_12"; without NextDivId
  // the number is 1.
  if (!tagsGroup->TagAttributes->text().contains("class=")) {
    const int id = NextDivId ? NextDivId() : 1;
    tagsGroup->TagAttributes->setText("class=\"div_" + QString::number(id) + "\"");
  }
}

// Sets what the effect needs on the body page: a fixed background, its repeat and place, the
// overflow and the position. Unticking leaves these as they are.
void Tfrm_divProperties::ParallaxClicked() {
  if (!chb_prlx->isChecked()) return;
  backgroundGroup->BgFixed->setChecked(true);
  backgroundGroup->bgRepeat->setCurrentIndex(1);
  backgroundGroup->bgPosition->setEditText("50% 0");
  displayGroup->overflow->setCurrentIndex(2);
  // Entry 2 is "relative"; the change also enables the side edits through the position's handler.
  cb_position->setCurrentIndex(2);
}

void Tfrm_divProperties::StickyClicked() {
  QString cls = tagsGroup->TagClass->currentText();
  if (chb_sticky->isChecked()) {
    // Ticking replaces the whole class text, since LoadMain ticks the box only for a class that is
    // exactly "sticky".
    cls = "sticky";
  } else if (const int at = cls.indexOf("sticky"); at >= 0) {
    // Only the six letters go, so "menu sticky" becomes "menu" once trimmed.
    cls.remove(at, 6);
  }
  tagsGroup->TagClass->setEditText(cls.trimmed());
}

// A new box width is shared over the columns: narrow columns stay, the last
// takes what is left.
void Tfrm_divProperties::WidthEdited() {
  const QString text = ed_width->text().trimmed();
  // A percentage or an empty width gives no pixels to share, and a single column needs no sharing.
  if (text.isEmpty() || text.contains('%') || params_.columns.size() < 2) return;
  // The shown column may have a newly typed width that is not yet in its block; the sharing has to
  // count it.
  StoreColumn(shownColumn_);
  std::vector<int> widths;
  for (size_t c = 0; c < params_.columns.size(); ++c)
    widths.push_back(DivPixels(DivColumnValue(params_.columns[c], "s" + std::to_string(c + 1) + "_div_width"), 0));
  const std::optional<std::vector<int>> shared = RedistributeColumnWidths(widths, DivPixels(S(text), 0));
  // No result means the widths are to stay, and the blocks are not touched.
  if (!shared) return;
  for (size_t c = 0; c < params_.columns.size(); ++c)
    params_.columns[c] =
        SetDivColumnValue(params_.columns[c], "s" + std::to_string(c + 1) + "_div_width", std::to_string((*shared)[c]));
  // Shows the new width in the column's edit; with the old one left there, the next StoreColumn
  // would undo the sharing for this column.
  LoadColumn(shownColumn_);
}

}  // namespace vlm::props
