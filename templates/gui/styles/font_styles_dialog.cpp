#include "templates/gui/styles/font_styles_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "content/core/styles/style_numbering.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/gui/colours/color_edit.h"
#include "foundation/gui/colours/pick_color.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "generation/core/engine/template_files.h"
#include "generation/gui/font_family_combo.h"
#include "properties/core/preview_frame/colour_field.h"
#include "properties/core/preview_frame/style_list_page.h"
#include "properties/gui/panels/font_group.h"
#include "properties/gui/panels/panel_stack.h"
#include "properties/gui/panels/shadow_groups.h"
#include "site/core/settings/web_ini.h"
#include "templates/core/styles/style_preview_page.h"

namespace vlm {
namespace {

// Kinds of colour capture targets: the single fields and the two panels.
constexpr int kFontStylesSingleFields = 0;
constexpr int kFontStylesFontPanel = 1;
constexpr int kFontStylesShadowPanel = 2;

const QStringList& FontStylesDecorationItems() {
  static const QStringList items{"none", "underline", "dotted", "overline", "line-through"};
  return items;
}

// The font styles dialog reads a six-character text as a code first.
TColor FontStylesFieldColour(const QLineEdit* field) {
  const std::string text = field->text().toStdString();
  if (text.size() == 6) return HtmlToColor(text);
  return props::ColourFieldValue(text, ColorEditColor(field));
}

}  // namespace

FontStylesDialog::FontStylesDialog(const richdoc::StyleSheet& editorSheet, const TWebIni& settings, QWidget* parent)
    : props::PreviewDialogFrame(props::PreviewDialogKind::kStyleList, settings.ProjectFolder(), parent),
      settings_(settings),
      editorSheet_(editorSheet),
      working_(FontStylesWorkingCopy(editorSheet)),
      googleFolder_(SharedTemplateFolder(ProgramFolder())) {
  setObjectName("web_FontStyles_frm");
  setWindowTitle("Font Styles");
  const QFontMetrics metrics(font());
  resize(metrics.averageCharWidth() * 140, metrics.lineSpacing() * 46);
  setMinimumSize(metrics.averageCharWidth() * 100, metrics.lineSpacing() * 32);

  auto* main = new QHBoxLayout(panelMain);
  main->setContentsMargins(0, 0, 0, 0);
  main->addWidget(chrome, 1);
  BuildSettingsSide();
  main->addWidget(panel_right);

  SetHelpEntry(1362140549);
  SetStyleListTexts({"", "New Style Name?", "Style name is missing!", "Style with same name already exists!"});
  connect(btn_Ok, &QPushButton::clicked, this, [this] { Ok(); });
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FontStylesDialog::BuildSettingsSide() {
  panel_right = Named(new QWidget(panelMain), "panel_right");
  panel_right->setFixedWidth(std::max(300, fontMetrics().averageCharWidth() * 46));
  auto* column = new QVBoxLayout(panel_right);
  column->setContentsMargins(0, 0, 0, 0);
  stack_ = new props::PanelStack(panel_right);
  column->addWidget(stack_, 1);

  auto* nameBox = Named(new QGroupBox("STYLE NAME"), "group_stylename");
  auto* nameRow = new QHBoxLayout(nameBox);
  ed_stylename = Named(new QLineEdit(nameBox), "ed_stylename");
  nameRow->addWidget(ed_stylename);
  // The name becomes a class name: a typed blank turns into "_".
  connect(ed_stylename, &QLineEdit::textEdited, this, [this](QString text) {
    if (!text.contains(' ')) return;
    const int caret = ed_stylename->cursorPosition();
    ed_stylename->setText(text.replace(' ', '_'));
    ed_stylename->setCursorPosition(caret);
  });
  connect(ed_stylename, &QLineEdit::editingFinished, this, [this] {
    if (editing_) StoreAndRefresh();
  });
  stack_->AddWidget(nameBox);
  stack_->AddWidget(BuildLinkGroup());
  stack_->AddWidget(BuildHoverGroup());

  group_font = stack_->Add(Named(new props::TFontGroup(), "group_font"));
  fontCount_ = FillFontFamilyCombo(*group_font->FontFamily, true, googleFolder_);
  // Bold and italic come with each style of the group; alignment and indent
  // belong to paragraphs.
  group_font->FontBold->hide();
  group_font->FontItalic->hide();
  group_font->TextAlign->setEnabled(false);
  group_font->TextIndent->setEnabled(false);
  // The font's background sits right under the panel.
  auto* background = Named(new QWidget(), "panel_font_bgcolor");
  new QGridLayout(background);
  ed_font_bgcolor = AddColourField(background, "Background", "ed_font_bgcolor", "btn_FontBackColor", 1);
  stack_->AddWidget(background);
  connect(group_font->FontFamily, &QComboBox::activated, this, [this] { googleFonts_.clear(); });
  group_textshadow = stack_->Add(Named(new props::TTextShadowGroup(), "group_textshadow"));
  group_textshadow->setTitle("TEXT SHADOW (not supported by IE)");
  WatchPanel(group_font, kFontStylesFontPanel, props::RefreshPolicy::kRebuild);
  WatchPanel(group_textshadow, kFontStylesShadowPanel, props::RefreshPolicy::kRebuild);
  panel_right->hide();
}

QGroupBox* FontStylesDialog::BuildLinkGroup() {
  auto* box = Named(new QGroupBox("HYPERLINK"), "group_hyperlink");
  new QGridLayout(box);
  ed_url_Color = AddColourField(box, "Color", "ed_url_Color", "btn_urlColor", 2);
  cmb_decoration_url = Named(new QComboBox(box), "cmb_decoration_url");
  cmb_decoration_url->addItems(FontStylesDecorationItems());
  auto* grid = static_cast<QGridLayout*>(box->layout());
  const int row = grid->rowCount();
  grid->addWidget(new QLabel("Decoration", box), row, 0);
  grid->addWidget(cmb_decoration_url, row, 1, 1, 2);
  connect(cmb_decoration_url, &QComboBox::activated, this, [this] { StoreAndRefresh(); });
  ed_decorationcolor_url =
      AddColourField(box, "Decoration Color", "ed_decorationcolor_url", "btn_underline_color", 4);
  ed_font_back_color_url = AddColourField(box, "Background", "ed_font_back_color_url", "btn_urlbackground", 3);
  ed_visited_color = AddColourField(box, "Visited", "ed_visited_color", "btn_visitedColor", 8);
  tb_bold_url = AddToggle(box, "B", "tb_bold_url");
  tb_italic_url = AddToggle(box, "I", "tb_italic_url");
  return box;
}

QGroupBox* FontStylesDialog::BuildHoverGroup() {
  auto* box = Named(new QGroupBox("HYPERLINK (HOVER)"), "group_hover");
  new QGridLayout(box);
  ed_hover_color = AddColourField(box, "Color", "ed_hover_color", "btn_HoverColor", 5);
  ed_Hover_BackColor = AddColourField(box, "Background", "ed_Hover_BackColor", "btn_hoverbackcolor", 6);
  cmb_underline_hover = Named(new QComboBox(box), "cmb_underline_hover");
  cmb_underline_hover->addItems(FontStylesDecorationItems());
  auto* grid = static_cast<QGridLayout*>(box->layout());
  const int row = grid->rowCount();
  grid->addWidget(new QLabel("Decoration", box), row, 0);
  grid->addWidget(cmb_underline_hover, row, 1, 1, 2);
  connect(cmb_underline_hover, &QComboBox::activated, this, [this] { StoreAndRefresh(); });
  ed_url_underlineColor_hover =
      AddColourField(box, "Decoration Color", "ed_url_underlineColor_hover", "btn_decorationcolor", 7);
  tb_bold_hover = AddToggle(box, "B", "tb_bold_hover");
  tb_italic_hover = AddToggle(box, "I", "tb_italic_hover");
  return box;
}

QLineEdit* FontStylesDialog::AddColourField(QWidget* box, const char* caption, const char* fieldName,
                                            const char* buttonName, int tag) {
  auto* grid = static_cast<QGridLayout*>(box->layout());
  auto* field = Named(new QLineEdit(box), fieldName);
  field->setProperty("tag", tag);
  field->setMaximumWidth(fontMetrics().averageCharWidth() * 12);
  auto* button = Named(new QToolButton(box), buttonName);
  button->setText("...");
  button->setToolTip("Select Color");
  const int row = grid->rowCount();
  grid->addWidget(new QLabel(caption, box), row, 0);
  grid->addWidget(field, row, 1);
  grid->addWidget(button, row, 2);
  ClearColorEdit(field);
  WatchColourField(field, kFontStylesSingleFields, tag);
  connect(button, &QToolButton::clicked, this, [this, field] {
    int opacity = -1;
    SetColorEdit(field, PickColor(field, static_cast<TColor>(-1), opacity), true);
    StoreAndRefresh();
  });
  connect(field, &QLineEdit::editingFinished, this, [this] {
    if (editing_) StoreAndRefresh();
  });
  return field;
}

QToolButton* FontStylesDialog::AddToggle(QWidget* box, const char* text, const char* name) {
  auto* grid = static_cast<QGridLayout*>(box->layout());
  auto* button = Named(new QToolButton(box), name);
  button->setText(text);
  button->setCheckable(true);
  QFont look = button->font();
  look.setBold(text[0] == 'B');
  look.setItalic(text[0] == 'I');
  button->setFont(look);
  const int row = grid->rowCount();
  grid->addWidget(new QLabel(text[0] == 'B' ? "Bold" : "Italic", box), row, 0);
  grid->addWidget(button, row, 1, Qt::AlignLeft);
  connect(button, &QToolButton::clicked, this, [this] { StoreAndRefresh(); });
  return button;
}

FontGroupFields FontStylesDialog::FieldsFromControls() const {
  FontGroupFields fields;
  fields.name = ed_stylename->text().toStdString();
  fields.fontName = GetComboFontName(*group_font->FontFamily, googleFolder_, fontCount_);
  fields.size = group_font->FontSize->currentText().toStdString();
  fields.color = FontStylesFieldColour(group_font->FontColor);
  fields.backColor = FontStylesFieldColour(ed_font_bgcolor);
  fields.decoration = std::max(0, group_font->TextDecoration->currentIndex());
  fields.weight = group_font->FontWeight->text().trimmed().toStdString();
  fields.lineHeight = group_font->LineHeight->currentText().trimmed().toStdString();
  fields.textTransform = group_font->TextTransform->currentText().trimmed().toStdString();
  fields.variant = std::max(0, group_font->FontVariant->currentIndex());
  fields.letterSpacing = group_font->LetterSpacing->currentText().trimmed().toStdString();
  fields.textShadow = group_textshadow->GetCss();
  fields.linkColor = FontStylesFieldColour(ed_url_Color);
  fields.linkBackColor = FontStylesFieldColour(ed_font_back_color_url);
  fields.visitedColor = FontStylesFieldColour(ed_visited_color);
  fields.linkDecoration = std::max(0, cmb_decoration_url->currentIndex());
  fields.linkDecorationColor = FontStylesFieldColour(ed_decorationcolor_url);
  fields.linkBold = tb_bold_url->isChecked();
  fields.linkItalic = tb_italic_url->isChecked();
  fields.hoverColor = FontStylesFieldColour(ed_hover_color);
  fields.hoverBackColor = FontStylesFieldColour(ed_Hover_BackColor);
  fields.hoverDecoration = std::max(0, cmb_underline_hover->currentIndex());
  fields.hoverDecorationColor = FontStylesFieldColour(ed_url_underlineColor_hover);
  fields.hoverBold = tb_bold_hover->isChecked();
  fields.hoverItalic = tb_italic_hover->isChecked();
  return fields;
}

void FontStylesDialog::ShowFields(const FontGroupFields& fields) {
  ed_stylename->setText(QString::fromStdString(fields.name));
  group_font->ResetAlpha();
  SelectComboFont(*group_font->FontFamily, fields.fontName, googleFolder_);
  group_font->FontSize->ShowValue(QString::fromStdString(fields.size));
  SetColorEdit(group_font->FontColor, fields.color, true);
  SetColorEdit(ed_font_bgcolor, fields.backColor, true);
  group_font->TextDecoration->setCurrentIndex(fields.decoration);
  group_font->FontWeight->setText(QString::fromStdString(fields.weight));
  group_font->LineHeight->ShowValue(QString::fromStdString(fields.lineHeight));
  group_font->TextTransform->ShowValue(QString::fromStdString(fields.textTransform));
  group_font->FontVariant->setCurrentIndex(fields.variant);
  group_font->LetterSpacing->ShowValue(QString::fromStdString(fields.letterSpacing));
  group_font->LastCss = group_font->GetCss();
  group_textshadow->LoadFromCss(fields.textShadow);
  SetColorEdit(ed_url_Color, fields.linkColor, true);
  SetColorEdit(ed_font_back_color_url, fields.linkBackColor, true);
  SetColorEdit(ed_visited_color, fields.visitedColor, true);
  cmb_decoration_url->setCurrentIndex(fields.linkDecoration);
  SetColorEdit(ed_decorationcolor_url, fields.linkDecorationColor, true);
  tb_bold_url->setChecked(fields.linkBold);
  tb_italic_url->setChecked(fields.linkItalic);
  SetColorEdit(ed_hover_color, fields.hoverColor, true);
  SetColorEdit(ed_Hover_BackColor, fields.hoverBackColor, true);
  cmb_underline_hover->setCurrentIndex(fields.hoverDecoration);
  SetColorEdit(ed_url_underlineColor_hover, fields.hoverDecorationColor, true);
  tb_bold_hover->setChecked(fields.hoverBold);
  tb_italic_hover->setChecked(fields.hoverItalic);
}

void FontStylesDialog::StoreItem() { StoreFontGroup(working_, currentItem_ / 8, FieldsFromControls()); }

void FontStylesDialog::ShowItem() {
  const int group = currentItem_ / 8;
  ed_stylename->setEnabled(currentItem_ > 47);
  ShowFields(ShowFontGroup(working_, group));
  const std::string styles = FontStylesListHtml(working_, editing_, group, namesList);
  StylePreviewPage page = BuildStylePreviewPage(working_, settings_, styles, googleFonts_);
  googleFonts_ = page.googleFonts;
  ShowPreviewPage(page.html);
}

void FontStylesDialog::RunCommand(const props::PreviewCommand& command) {
  if (command.verb == props::PreviewVerb::kDeleteItem)
    SetStyleListTexts({"Delete style " + command.name + "?\r\nAll text formatted with this style will use normal style "
                       "instead!",
                       "New Style Name?", "Style name is missing!", "Style with same name already exists!"});
  props::PreviewDialogFrame::RunCommand(command);
}

void FontStylesDialog::ShowSettingsSide(bool shown) { panel_right->setVisible(shown); }

void FontStylesDialog::DeleteItem(const props::PreviewCommand& command) {
  const int group = ParseInt(command.value, 0);
  if (group >= kFirstCustomTextGroup) HideFontGroup(working_, group);
}

void FontStylesDialog::AddItem(const std::string& name) {
  const int first = AddTextStyleGroup(working_, name);
  if (first <= 0) return;
  if (editing_) StoreItem();
  ShowSettingsSide(true);
  editing_ = true;
  currentItem_ = first;
  ShowItem();
}

void FontStylesDialog::Ok() {
  StoreItem();
  try {
    SaveFontStyles(editorSheet_, working_, projectFolder_);
  } catch (const FileError& error) {
    ShowMessage(error.what(), kIconError);
    return;
  }
  accept();
}

}  // namespace vlm
