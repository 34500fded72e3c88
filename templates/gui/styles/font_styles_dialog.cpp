/*
 * Edits the site's text styles in groups of eight numbered items, where currentItem_ / 8 gives the
 * group. The constructor stacks the link, hover, font and shadow panels into the settings column.
 * From then on data goes round in a circle: FieldsFromControls collects the controls, StoreItem
 * puts them into working_, and ShowItem reads the group back from working_ into the controls and
 * redraws the list page. The sheet the dialog was given comes into play again in SaveStyles, which
 * passes it on together with working_.
 */
#include "templates/gui/styles/font_styles_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "content/core/styles/style_numbering.h"
#include "foundation/gui/colours/color_edit.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "properties/gui/panels/font_group.h"
#include "properties/gui/panels/panel_stack.h"
#include "properties/gui/panels/shadow_groups.h"
#include "templates/gui/styles/font_panel_values.h"

namespace vlm {
namespace {

// The position in this list is what FontGroupFields keeps as linkDecoration and hoverDecoration,
// so reordering the entries would change the meaning of those numbers. Index 0 is "none", which is
// also what an empty selection is stored as.
const QStringList& FontStylesDecorationItems() {
  static const QStringList items{"none", "underline", "dotted", "overline", "line-through"};
  return items;
}

}  // namespace

FontStylesDialog::FontStylesDialog(const richdoc::StyleSheet& editorSheet, const TWebIni& settings, QWidget* parent)
    : StyleDialogBase(editorSheet, StyleDialogWorkingCopy(editorSheet), settings, parent) {
  setObjectName("web_FontStyles_frm");
  setWindowTitle("Font Styles");
  // The callback runs after the style name box is stacked and before the font panel is, so the two
  // link groups end up between them. The text shadow panel is added once the call has returned and
  // therefore comes below the font and its background.
  BuildSettingsSide([this] {
    Stack()->AddWidget(BuildLinkGroup());
    Stack()->AddWidget(BuildHoverGroup());
  });
  // Bold and italic come with each style of the group; alignment and indent
  // belong to paragraphs.
  group_font->FontBold->hide();
  group_font->FontItalic->hide();
  group_font->TextAlign->setEnabled(false);
  group_font->TextIndent->setEnabled(false);
  group_textshadow = Stack()->Add(Named(new props::TTextShadowGroup(), "group_textshadow"));
  group_textshadow->setTitle("TEXT SHADOW (not supported by IE)");
  SetHelpEntry(1362140549);
  // The first text is the delete question. It stays empty here because it has to name the style,
  // and RunCommand fills it in when a delete command arrives.
  SetStyleListTexts({"", "New Style Name?", "Style name is missing!", "Style with same name already exists!"});
}

QGroupBox* FontStylesDialog::BuildLinkGroup() {
  auto* box = Named(new QGroupBox("HYPERLINK"), "group_hyperlink");
  new QGridLayout(box);
  // The last argument is the field's tag. Within this dialog the tags are 1 to 8, each used once:
  // 1 is the font background made by the base class, 2, 3, 4 and 8 are in this group, 5 to 7 in
  // the hover group. A new field needs a number of its own.
  ed_url_Color = AddColourField(box, "Color", "ed_url_Color", "btn_urlColor", 2);
  cmb_decoration_url = AddDecorationList(box, "cmb_decoration_url");
  ed_decorationcolor_url = AddColourField(box, "Decoration Color", "ed_decorationcolor_url", "btn_underline_color", 4);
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
  cmb_underline_hover = AddDecorationList(box, "cmb_underline_hover");
  ed_url_underlineColor_hover =
      AddColourField(box, "Decoration Color", "ed_url_underlineColor_hover", "btn_decorationcolor", 7);
  tb_bold_hover = AddToggle(box, "B", "tb_bold_hover");
  tb_italic_hover = AddToggle(box, "I", "tb_italic_hover");
  return box;
}

// Appends a caption and a list as a new row at the bottom of the box's grid, so the order of the
// calls is the order on screen. The box must already have a QGridLayout, because the cast is not
// checked.
QComboBox* FontStylesDialog::AddDecorationList(QGroupBox* box, const char* name) {
  auto* list = Named(new QComboBox(box), name);
  list->addItems(FontStylesDecorationItems());
  auto* grid = static_cast<QGridLayout*>(box->layout());
  const int row = grid->rowCount();
  grid->addWidget(new QLabel("Decoration", box), row, 0);
  grid->addWidget(list, row, 1, 1, 2);
  // activated is sent for the user's choice and not for setCurrentIndex, so ShowFields can fill
  // the list without storing a half-filled group.
  connect(list, &QComboBox::activated, this, [this] { StoreAndRefresh(); });
  return list;
}

// The first letter of the text decides both the button's look and its caption: 'B' gives a bold
// button labelled "Bold", and any other letter is labelled "Italic". The box needs its QGridLayout
// beforehand, as in AddDecorationList.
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
  // clicked is not sent by setChecked, so showing another group does not trigger a store.
  connect(button, &QToolButton::clicked, this, [this] { StoreAndRefresh(); });
  return button;
}

// Gathers the whole group at once, whichever control was changed. Controls that were not filled by
// ShowFields first would hand the previous group's values to the current one.
FontGroupFields FontStylesDialog::FieldsFromControls() const {
  FontGroupFields fields;
  fields.name = ed_stylename->text().toStdString();
  fields.font = ReadFontPanel(*group_font, ed_font_bgcolor, googleFolder_, fontCount_);
  fields.textShadow = group_textshadow->GetCss();
  fields.linkColor = StyleDialogFieldColour(ed_url_Color);
  fields.linkBackColor = StyleDialogFieldColour(ed_font_back_color_url);
  fields.visitedColor = StyleDialogFieldColour(ed_visited_color);
  fields.linkDecoration = std::max(0, cmb_decoration_url->currentIndex());
  fields.linkDecorationColor = StyleDialogFieldColour(ed_decorationcolor_url);
  fields.linkBold = tb_bold_url->isChecked();
  fields.linkItalic = tb_italic_url->isChecked();
  fields.hoverColor = StyleDialogFieldColour(ed_hover_color);
  fields.hoverBackColor = StyleDialogFieldColour(ed_Hover_BackColor);
  fields.hoverDecoration = std::max(0, cmb_underline_hover->currentIndex());
  fields.hoverDecorationColor = StyleDialogFieldColour(ed_url_underlineColor_hover);
  fields.hoverBold = tb_bold_hover->isChecked();
  fields.hoverItalic = tb_italic_hover->isChecked();
  return fields;
}

// The counterpart of FieldsFromControls; both have to cover the same fields, otherwise a setting
// is dropped or carried over from the group shown before.
void FontStylesDialog::ShowFields(const FontGroupFields& fields) {
  ed_stylename->setText(QString::fromStdString(fields.name));
  ShowFontPanel(*group_font, ed_font_bgcolor, fields.font, googleFolder_);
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

// Integer division finds the group from any of its eight items: items 16 to 23 all give group 2,
// and ItemOfNumber(2) leads back to 16.
void FontStylesDialog::StoreItem() { StoreFontGroup(working_, currentItem_ / 8, FieldsFromControls()); }

void FontStylesDialog::ShowItem() {
  const int group = currentItem_ / 8;
  // Items up to 47 belong to groups 0 to 5, whose names are fixed (47 / 8 = 5). From item 48, the
  // start of group 6, the name can be edited.
  ed_stylename->setEnabled(currentItem_ > 47);
  ShowFields(ShowFontGroup(working_, group));
  ShowStylesPage(FontStylesListHtml(working_, editing_, group, namesList));
}

// Puts the style's name into the delete question before the frame handles the command. The other
// three texts are repeated because the list is handed over as a whole. Commands other than delete
// go straight through.
void FontStylesDialog::RunCommand(const props::PreviewCommand& command) {
  if (command.verb == props::PreviewVerb::kDeleteItem)
    SetStyleListTexts({"Delete style " + command.name +
                           "?\r\nAll text formatted with this style will use normal style "
                           "instead!",
                       "New Style Name?", "Style name is missing!", "Style with same name already exists!"});
  props::PreviewDialogFrame::RunCommand(command);
}

void FontStylesDialog::DeleteItem(const props::PreviewCommand& command) {
  const int group = ParseInt(command.value, 0);
  // Groups below the first custom one are part of the template; a delete command for one of them
  // does nothing.
  if (group >= kFirstCustomTextGroup) HideFontGroup(working_, group);
}

// The group is created first, so when that gives no usable item number the method returns with the
// selection and the controls as they were.
void FontStylesDialog::AddItem(const std::string& name) {
  const int first = AddTextStyleGroup(working_, name);
  if (first <= 0) return;
  // currentItem_ still points at the group being edited, so its controls are saved there now.
  // After the assignment below, they would be written into the new group instead.
  if (editing_) StoreItem();
  ShowSettingsSide(true);
  editing_ = true;
  // AddTextStyleGroup returns an item number, not a group number: 56, for example, is shown as
  // group 7.
  currentItem_ = first;
  ShowItem();
}

// A FileError thrown while writing is caught in the base class's Ok, which then keeps the dialog
// open.
void FontStylesDialog::SaveStyles() { SaveFontStyles(editorSheet_, working_, projectFolder_); }

}  // namespace vlm
