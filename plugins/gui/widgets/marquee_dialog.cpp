/*
 * Lets the user edit one marquee tag through form controls and see the generated result beside
 * them. LoadParams spreads a tag over the controls and Tag collects them into a new one, so the
 * controls themselves hold the state and only the charset is kept apart. RefreshPreview, the
 * preset bar and the OK path go through Tag, which keeps preview, stored presets and returned tag
 * in agreement. A field added to one of LoadParams and Tag has to be added to the other, or it is
 * lost when a tag is loaded and written again.
 */
#include "plugins/gui/widgets/marquee_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "foundation/core/text/search/text_replace.h"
#include "foundation/gui/colours/color_edit.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "properties/core/blocks/heading_patterns.h"
#include "properties/gui/panels/background_group.h"
#include "properties/gui/panels/panel_stack.h"
#include "properties/gui/preview_frame/background_sources.h"
#include "plugins/core/editing/plugin_editors.h"
#include "plugins/core/widgets/marquee_widget.h"
#include "plugins/gui/preview/widget_preview.h"
#include "properties/gui/presets/preset_bar.h"
#include "foundation/gui/text/widget_text.h"

namespace vlm {
namespace {

// Qt selects the first item added to an empty combo box, so the order of the items also sets the
// default: "left" for the direction, "scroll" for the behaviour. Only an editable list can show a
// value it doesn't contain.
QComboBox* ChoiceList(QWidget* parent, const char* name, const QStringList& items, bool editable = false) {
  auto* box = Named(new QComboBox(parent), name);
  box->addItems(items);
  box->setEditable(editable);
  return box;
}

// The range has to come before the value, because a new QSpinBox runs from 0 to 99 and clamps: a
// line height of 100 would end as 99, a loop of -1 as 0. The same clamping meets values loaded
// later, so a loop of 20 from a tag shows as 10 and is written back as 10.
QSpinBox* Spin(QWidget* parent, const char* name, int low, int high, int value) {
  auto* spin = Named(new QSpinBox(parent), name);
  spin->setRange(low, high);
  spin->setValue(value);
  return spin;
}

// A list value the list has selects it; one it lacks leaves no selection.
void Select(QComboBox* box, const std::string& value) { box->setCurrentIndex(box->findText(Q(value))); }

}  // namespace

Tfrm_marquee::Tfrm_marquee(const std::string& previewFile, QWidget* parent) : TfrmDefaultDialog(parent) {
  setObjectName("frm_marquee");
  setWindowTitle("Marquee");
  QWidget* p = panelMain;
  memo_text = Named(new QPlainTextEdit(p), "memo_text");
  memo_events = Named(new QPlainTextEdit(p), "memo_events");
  cmb_effects = ChoiceList(p, "cmb_effects", {"none", "slowdown on mouse over", "stop on mouse over"});
  ud_scrollamount = Spin(p, "ud_scrollamount", 1, 1000, 6);
  ud_scrolldelay = Spin(p, "ud_scrolldelay", 1, 1000, 85);
  ud_truespeed = Spin(p, "ud_truespeed", 1, 10000, 60);
  ud_loop = Spin(p, "ud_loop", -1, 10, -1);
  cmb_direction = ChoiceList(p, "cmb_direction", {"left", "right", "up", "down"});
  cmb_behavior = ChoiceList(p, "cmb_behavior", {"scroll", "slide", "alternate"});
  chb_wordwrap = Named(new QCheckBox("Word Wrap", p), "chb_wordwrap");
  cmb_alignment = ChoiceList(p, "cmb_alignment", {"left", "right", "center", "justify"});
  // Editable, so that LoadParams can put in a font list that isn't among these five and Tag can
  // return it unchanged.
  cmb_fontFamily = ChoiceList(p, "cmb_fontFamily",
                              {"\"Courier New\", Courier, monospace", "Arial, Helvetica, sans-serif",
                               "Verdana, Geneva, Arial, Helvetica, sans-serif",
                               "Georgia, \"Times New Roman\", Times, serif", "Tahoma, Geneva, sans-serif"},
                              true);
  cmb_fontFamily->setToolTip("Lettertype");
  cmb_fontsize =
      ChoiceList(p, "cmb_fontsize",
                 {"8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36", "48", "72"}, true);
  cmb_fontsize->setToolTip("Fontsize");
  // Without this the size would start at "8", the first item.
  cmb_fontsize->setCurrentText("9");
  ed_fontcolor = Named(new QLineEdit(p), "ed_fontcolor");
  ed_letterspacing = Named(new QLineEdit("0", p), "ed_letterspacing");
  cmb_variant = ChoiceList(p, "cmb_variant", {"normal", "small-caps"});
  chb_usefont = Named(new QCheckBox("Use Font", p), "chb_usefont");
  ud_line_height = Spin(p, "ud_line_height", 80, 250, 100);
  tb_bold = Named(new QCheckBox("Bold", p), "tb_bold");
  tb_italic = Named(new QCheckBox("Italic", p), "tb_italic");
  tb_underline = Named(new QCheckBox("Underline", p), "tb_underline");
  edBorderSize = Named(new QLineEdit("0", p), "edBorderSize");
  ed_Border_Color = Named(new QLineEdit("none", p), "ed_Border_Color");
  chb_BorderStyle = ChoiceList(p, "chb_BorderStyle", {"none", "solid", "dashed", "dotted", "groove"});
  ed_height = Named(new QLineEdit("100", p), "ed_height");
  ed_Width = Named(new QLineEdit("100", p), "ed_Width");
  ud_hspace = Spin(p, "ud_hspace", 0, 1000, 0);
  ud_vspace = Spin(p, "ud_vspace", 0, 1000, 0);
  panels = Named(new props::PanelStack(p), "panels");
  group_background = panels->Add(Named(new props::TBackgroundGroup(panels), "group_background"));
  ClearColorEdit(group_background->BgColor);
  // The callback draws into chrome, which is created further down, so nothing may trigger a panel
  // preview before the constructor has got that far.
  panels->SetPreview([this](props::TSettingsGroup&) { RefreshPreview(); });
  props::ExtImagesBackgroundHooks(*panels, "../extimages/", "div.png");
  chb_settings = Named(new QCheckBox("Settings", p), "btn_settings");

  // The bar gets its tag from the controls and hands a chosen one back. LoadParams alone doesn't
  // promise a redraw, hence the explicit refresh after it.
  presets = new PresetBar(
      "marquee.ini", [this] { return Tag(); },
      [this](const std::string& tag) {
        LoadParams(tag);
        RefreshPreview();
      },
      p);
  btn_refresh = Named(new QPushButton("Refresh", p), "btn_refresh");
  chrome = Named(new WidgetPreview(previewFile, p), "chrome");
  // Two columns of settings (the scrolling, the text's look) keep the dialog
  // low enough for a small screen with the preview beside them.
  auto* scrolling = new QFormLayout;
  scrolling->addRow("Marquee text", memo_text);
  scrolling->addRow("Effects", cmb_effects);
  scrolling->addRow("Events", memo_events);
  scrolling->addRow("Scroll Amount", ud_scrollamount);
  scrolling->addRow("Delay (ms)", ud_scrolldelay);
  scrolling->addRow("True Speed (ms)", ud_truespeed);
  scrolling->addRow("Loop (-1 for continue)", ud_loop);
  scrolling->addRow("Direction", cmb_direction);
  scrolling->addRow("Behavior", cmb_behavior);
  scrolling->addRow("Align", cmb_alignment);
  scrolling->addRow("", chb_wordwrap);
  scrolling->addRow("Height", ed_height);
  scrolling->addRow("Width", ed_Width);
  scrolling->addRow("Horizontal", ud_hspace);
  scrolling->addRow("Vertical", ud_vspace);
  auto* look = new QFormLayout;
  look->addRow("", chb_usefont);
  look->addRow("Font", cmb_fontFamily);
  look->addRow("Size", cmb_fontsize);
  look->addRow("Colour", ed_fontcolor);
  look->addRow("Letter-spacing", ed_letterspacing);
  look->addRow("Variant", cmb_variant);
  look->addRow("Line Height", ud_line_height);
  auto* emphasis = new QHBoxLayout;
  for (QCheckBox* box : {tb_bold, tb_italic, tb_underline}) emphasis->addWidget(box);
  emphasis->addStretch(1);
  look->addRow("", emphasis);
  look->addRow("Border size", edBorderSize);
  look->addRow("Border colour", ed_Border_Color);
  look->addRow("Border style", chb_BorderStyle);
  look->addRow(panels);
  look->addRow("", chb_settings);
  auto* columns = new QHBoxLayout;
  columns->addLayout(scrolling);
  columns->addLayout(look);
  auto* form = new QVBoxLayout;
  form->addWidget(presets);
  form->addLayout(columns, 1);
  PlaceBesidePreview(p, form, btn_refresh, chrome);
  // The text is also edited as rich text in the preview page; its form posts it back.
  chrome->SetEditSection("marquee.ini", "Marquee text");
  // The memo is read when the page is edited, not here, so the rich text editor starts from the
  // text as it stands at that moment.
  chrome->SetPageEdit(
      [this](const std::string& page) { return ReplaceAll(page, "%HTML2%", memo_text->toPlainText().toStdString()); });
  // The posted text replaces the whole content of the memo, which stays the one place Tag reads
  // the text from; the preview is then redrawn from it.
  chrome->TakeFormPosts("marqueetext.html", [this](const std::string& body) {
    memo_text->setPlainText(Q(MarqueePostedText(body)));
    RefreshPreview();
  });
  // The wanted size grows where the layout needs more, so the two columns aren't squeezed below
  // their minimum.
  resize(QSize(1100, 640).expandedTo(minimumSizeHint()));
  connect(btn_refresh, &QPushButton::clicked, this, &Tfrm_marquee::RefreshPreview);

  // This connection must stay ahead of the refresh connections below: Qt runs slots in the order
  // they were connected, so the events text is already replaced when RefreshPreview reads it
  // through Tag. Choosing an effect overwrites whatever was typed in the events box.
  connect(cmb_effects, &QComboBox::activated, this,
          [this](int effect) { memo_events->setPlainText(Q(MarqueeEffectEvents(effect))); });
  // The activated signal comes only from a choice by the user, so the selections LoadParams makes
  // neither redraw the preview nor overwrite the loaded events. Spin boxes, text fields, check
  // boxes and the font lists aren't connected here; their changes show at the next refresh.
  for (QComboBox* list : {cmb_effects, cmb_direction, cmb_behavior, cmb_alignment, chb_BorderStyle})
    connect(list, &QComboBox::activated, this, &Tfrm_marquee::RefreshPreview);
  connect(btn_Ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Fills the controls from a tag without redrawing the preview itself; callers run RefreshPreview
// once afterwards.
void Tfrm_marquee::LoadParams(const std::string& params) {
  const MarqueeSettings s = ReadMarqueeTag(params);
  // No control shows the charset, so it is remembered here for RefreshPreview.
  charset_ = s.charset;
  memo_text->setPlainText(Q(s.text));
  memo_events->setPlainText(Q(s.events));
  // The effect isn't stored by Tag as a value of its own; it is worked out again from the events
  // text, which is what counts.
  cmb_effects->setCurrentIndex(MarqueeEffectOf(s.events));
  Select(cmb_direction, s.direction);
  Select(cmb_alignment, s.alignment);
  Select(chb_BorderStyle, s.borderStyle);
  Select(cmb_behavior, s.behavior);
  ed_Border_Color->setText(Q(s.borderColor));
  edBorderSize->setText(Q(s.borderSize));
  // "none" is the word Tag writes for an empty colour field, so it has to clear the field here
  // instead of being converted to a colour.
  if (s.bgColor == "none")
    ClearColorEdit(group_background->BgColor);
  else
    SetColorEdit(group_background->BgColor, HtmlToColor(s.bgColor), true);
  // Tag writes neither opacity nor gradient, so both are reset; otherwise settings made for the
  // previous tag would stay in the panel after a preset is loaded.
  group_background->ResetAlpha();
  group_background->ResetGradient();
  ud_loop->setValue(s.loop);
  ud_hspace->setValue(s.hspace);
  ud_vspace->setValue(s.vspace);
  ud_scrollamount->setValue(s.scrollAmount);
  ud_scrolldelay->setValue(s.scrollDelay);
  ud_truespeed->setValue(s.trueSpeed);
  ed_height->setText(Q(s.height));
  ed_Width->setText(Q(s.width));
  group_background->SetRepeatText(s.bgRepeat);
  group_background->SetPositionText(s.bgPosition);
  group_background->BgImage->setText(Q(s.bgImage));
  chb_settings->setChecked(s.panelShown);
  // Both font lists are editable, so a value they lack is shown as typed text, whereas Select
  // leaves such a value unselected.
  cmb_fontFamily->setCurrentText(Q(s.font));
  cmb_fontsize->setCurrentText(Q(s.fontSize));
  ud_line_height->setValue(s.lineHeight);
  ed_fontcolor->setText(Q(s.fontColor));
  ed_letterspacing->setText(Q(s.fontSpacing));
  Select(cmb_variant, s.fontVariant);
  tb_bold->setChecked(s.bold);
  tb_italic->setChecked(s.italic);
  tb_underline->setChecked(s.underline);
  chb_usefont->setChecked(s.useFont);
  chb_wordwrap->setChecked(s.wordWrap);
}

// Builds the tag from fresh settings, taking nothing from the tag loaded before. It changes no
// control, so the preview and the preset bar can call it at any time.
std::string Tfrm_marquee::Tag() const {
  MarqueeSettings s;
  // The text box keeps lines apart with LF; the tag carries CR LF, which pages show as <br>.
  s.text = memo_text->toPlainText().replace("\n", "\r\n").toStdString();
  s.events = memo_events->toPlainText().toStdString();
  s.wordWrap = chb_wordwrap->isChecked();
  s.direction = S(cmb_direction);
  s.alignment = S(cmb_alignment);
  s.behavior = S(cmb_behavior);
  s.loop = ud_loop->value();
  s.borderColor = S(ed_Border_Color);
  s.borderStyle = S(chb_BorderStyle);
  s.borderSize = S(edBorderSize);
  s.useFont = chb_usefont->isChecked();
  s.font = S(cmb_fontFamily);
  s.fontSize = S(cmb_fontsize);
  s.fontColor = S(ed_fontcolor);
  s.fontSpacing = S(ed_letterspacing);
  s.fontVariant = S(cmb_variant);
  s.italic = tb_italic->isChecked();
  s.bold = tb_bold->isChecked();
  s.underline = tb_underline->isChecked();
  s.lineHeight = ud_line_height->value();
  s.panelShown = chb_settings->isChecked();
  s.height = S(ed_height);
  s.width = S(ed_Width);
  const std::string colour = props::WithoutHash(GetColorEditValue(group_background->BgColor).toStdString());
  // An empty colour is stored as "none" so that LoadParams recognises it and clears the field
  // again.
  s.bgColor = colour.empty() ? "none" : colour;
  s.bgRepeat = S(group_background->bgRepeat);
  s.bgPosition = S(group_background->bgPosition);
  s.bgImage = S(group_background->BgImage);
  s.hspace = ud_hspace->value();
  s.vspace = ud_vspace->value();
  s.scrollAmount = ud_scrollamount->value();
  s.scrollDelay = ud_scrolldelay->value();
  s.trueSpeed = ud_truespeed->value();
  return MarqueeTag(s);
}

// Runs the current controls through the plugin generator, so unsaved changes show before OK. The
// charset is that of the last tag loaded, or 0 if none was.
void Tfrm_marquee::RefreshPreview() {
  chrome->Show(GenerateMarqueePlugin(Tag()), "Marquee preview", charset_,
               "<style type=\"text/css\">" + MarqueeCss() + "</style>");
}

std::string EditMarqueePlugin(const PluginEditorCall& call) {
  Tfrm_marquee dialog(PageFolderPreviewFile(call));
  // An empty tag is skipped, which leaves the defaults set by the constructor, such as 6 for the
  // scroll amount and 85 for the delay.
  if (!call.params.empty()) dialog.LoadParams(call.params);
  // Needed in both cases, since neither the constructor nor LoadParams draws the first preview on
  // its own account.
  dialog.RefreshPreview();
  return dialog.exec() == QDialog::Accepted ? dialog.Tag() : call.params;
}

}  // namespace vlm
