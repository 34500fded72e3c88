/*
 * Edits paragraph and header styles, one item at a time, with currentItem_ as the index into the
 * working sheet. FieldsFromControls gathers the box panels mainly as one joined CSS text, plus
 * single values read from the same controls; ShowFields hands that text back to each panel.
 * Headers additionally use the font panel, while other items use the small indent and line height
 * box, and IsHeaderParaItem(currentItem_) decides which. Because reading and showing both depend
 * on it, currentItem_ may change only after the open item has been stored.
 */
#include "templates/gui/styles/paragraph_styles_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "foundation/core/text/numbers/number_text.h"
#include "templates/core/styles/font_style_groups.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/gui/colours/color_edit.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "properties/gui/panels/background_group.h"
#include "properties/gui/panels/border_group.h"
#include "properties/gui/panels/border_radius_group.h"
#include "properties/gui/panels/box_sides_group.h"
#include "properties/gui/panels/font_group.h"
#include "properties/gui/panels/panel_stack.h"
#include "properties/gui/panels/shadow_groups.h"
#include "templates/gui/styles/font_panel_values.h"

namespace vlm {
namespace {

// Blanks around a typed value are dropped, so " 10 " is stored as "10".
std::string ParaDialogText(const QLineEdit* edit) { return edit->text().trimmed().toStdString(); }

}  // namespace

ParagraphStylesDialog::ParagraphStylesDialog(const richdoc::StyleSheet& editorSheet, const TWebIni& settings,
                                             QWidget* parent)
    : StyleDialogBase(editorSheet, StyleDialogWorkingCopy(editorSheet), settings, parent) {
  setObjectName("web_ParagraphStyles_frm");
  setWindowTitle("Paragraph Styles");
  // These panels are stacked between the style name and the font panel; the two shadow panels
  // added after the call come at the bottom.
  BuildSettingsSide([this] {
    Stack()->AddWidget(BuildParaFontGroup());
    group_margin = Stack()->Add(Named(new props::TMarginGroup(), "group_margin"));
    group_padding = Stack()->Add(Named(new props::TpaddingGroup(), "group_padding"));
    group_borders = Stack()->Add(Named(new props::TBorderGroup(), "group_borders"));
    gr_background = Stack()->Add(Named(new props::TBackgroundGroup(), "gr_background"));
    group_borderradius = Stack()->Add(Named(new props::TBorderRadiusGroup(), "group_borderradius"));
  });
  group_boxshadow = Stack()->Add(Named(new props::TBoxShadowGroup(), "group_boxshadow"));
  group_textshadow = Stack()->Add(Named(new props::TTextShadowGroup(), "group_textshadow"));
  // The background panel leaves choosing a picture and generating one to its owner; these two
  // hooks supply both, with the folders that suit paragraph styles.
  Stack()->SetBackgroundHooks(
      [this](props::TBackgroundGroup& panel) {
        ChooseBackgroundPicture(panel, {"web/images/", "template_user/pimages/"}, "../images/");
      },
      [this](props::TBackgroundGroup& panel) {
        RunBackgroundGenerator(panel, "quotes", false, "pbg.png", [&panel](const std::string& image) {
          // With no repeat mode selected the second entry is chosen for the generated picture. The
          // count check keeps the index valid, and a mode the user has already chosen is left
          // alone.
          if (panel.bgRepeat->currentIndex() < 0 && panel.bgRepeat->count() > 1) panel.bgRepeat->setCurrentIndex(1);
          // The path gets a leading step up one folder: "extimages/pbg.png" becomes
          // "../extimages/pbg.png".
          return ReplaceFirst(image, "extimages/", "../extimages/");
        });
      });
  SetHelpEntry(1362140570);
  SetStyleListTexts({"", "New Paragraph Style Name?", "Paragraph Style name is missing!",
                     "Paragraph Style with same name already exists!"});
}

// The "100" in both fields is just a starting text; ShowFields replaces it with the item's own
// values.
QGroupBox* ParagraphStylesDialog::BuildParaFontGroup() {
  gr_paraFont = Named(new QGroupBox("FONT"), "gr_paraFont");
  auto* grid = new QGridLayout(gr_paraFont);
  ed_firstindent = Named(new QLineEdit("100", gr_paraFont), "ed_firstindent");
  ed_lineheight = Named(new QLineEdit("100", gr_paraFont), "ed_lineheight");
  grid->addWidget(new QLabel("Text indent", gr_paraFont), 0, 0);
  grid->addWidget(ed_firstindent, 0, 1);
  grid->addWidget(new QLabel("Line Height (% of font size)", gr_paraFont), 1, 0);
  grid->addWidget(ed_lineheight, 1, 1);
  for (QLineEdit* edit : {ed_firstindent, ed_lineheight})
    connect(edit, &QLineEdit::editingFinished, this, [this] {
      // editingFinished also comes when a field merely loses the focus. Without the check, that
      // would store the controls while no item is open for editing.
      if (editing_) StoreAndRefresh();
    });
  return gr_paraFont;
}

ParaItemFields ParagraphStylesDialog::FieldsFromControls() const {
  ParaItemFields fields;
  fields.name = ParaDialogText(ed_stylename);
  // Each panel adds its own declarations to one text, and ShowFields later gives the whole text to
  // each of the same seven panels. A panel added here must be loaded there too, or its settings
  // vanish when the item is shown again.
  fields.panelsCss = gr_background->GetCss() + group_borders->GetCss() + group_padding->GetCss() +
                     group_margin->GetCss() + group_borderradius->GetCss() + group_boxshadow->GetCss() +
                     group_textshadow->GetCss();
  fields.backgroundColor = StyleDialogFieldColour(gr_background->BgColor);
  // No selection (-1) is stored as the first border style, index 0.
  fields.borderStyle = std::max(0, group_borders->BorderStyle->currentIndex());
  fields.borderColor = StyleDialogFieldColour(group_borders->BorderColor);
  fields.borderWidth = ParaDialogText(group_borders->BorderSize);
  // No side of its own: the border goes all round.
  const bool anySide = group_borders->BorderSideL->isChecked() || group_borders->BorderSideT->isChecked() ||
                       group_borders->BorderSideR->isChecked() || group_borders->BorderSideB->isChecked();
  // With just the left box ticked, left is true and the other three are false; with none ticked,
  // all four are true.
  fields.borderLeft = !anySide || group_borders->BorderSideL->isChecked();
  fields.borderTop = !anySide || group_borders->BorderSideT->isChecked();
  fields.borderRight = !anySide || group_borders->BorderSideR->isChecked();
  fields.borderBottom = !anySide || group_borders->BorderSideB->isChecked();
  fields.padding = ParaDialogText(group_padding->padding());
  fields.paddingTop = ParaDialogText(group_padding->paddingT());
  fields.paddingRight = ParaDialogText(group_padding->paddingR());
  fields.paddingBottom = ParaDialogText(group_padding->paddingB());
  fields.paddingLeft = ParaDialogText(group_padding->paddingL());
  fields.textIndent = ParaDialogText(ed_firstindent);
  fields.lineHeight = ParaDialogText(ed_lineheight);
  // For other items the font panel is hidden and may still hold a header's font, so heading keeps
  // its default value.
  if (IsHeaderParaItem(currentItem_))
    fields.heading = ReadFontPanel(*group_font, ed_font_bgcolor, googleFolder_, fontCount_);
  return fields;
}

// Switches the column between its header and paragraph forms, then fills it. currentItem_ must
// already be the item the fields came from.
void ParagraphStylesDialog::ShowFields(const ParaItemFields& fields) {
  ed_stylename->setText(QString::fromStdString(fields.name));
  // The heading font belongs to headers only; the others take indent and line height.
  const bool header = IsHeaderParaItem(currentItem_);
  group_font->setVisible(header);
  // The field's parent is the box that also holds its caption and "..." button, so hiding the
  // parent removes the whole row.
  ed_font_bgcolor->parentWidget()->setVisible(header);
  gr_paraFont->setVisible(!header);
  if (header) ShowFontPanel(*group_font, ed_font_bgcolor, fields.heading, googleFolder_);
  group_borders->BorderStyle->setCurrentIndex(fields.borderStyle);
  SetColorEdit(group_borders->BorderColor, fields.borderColor, true);
  group_borders->BorderSize->setText(QString::fromStdString(fields.borderWidth));
  SetColorEdit(gr_background->BgColor, fields.backgroundColor, true);
  ed_firstindent->setText(QString::fromStdString(fields.textIndent));
  ed_lineheight->setText(QString::fromStdString(fields.lineHeight));
  // The panels load after the single values above, so whatever the CSS text sets has the last
  // word. The padding values and the four border sides are not shown separately: they reach their
  // controls through this text alone.
  gr_background->LoadFromCss(fields.panelsCss);
  group_borders->LoadFromCss(fields.panelsCss);
  group_borderradius->LoadFromCss(fields.panelsCss);
  group_boxshadow->LoadFromCss(fields.panelsCss);
  group_textshadow->LoadFromCss(fields.panelsCss);
  group_padding->LoadFromCss(fields.panelsCss);
  group_margin->LoadFromCss(fields.panelsCss);
}

// FieldsFromControls looks at currentItem_ as well, to decide whether the heading font is read, so
// the controls must belong to that item.
void ParagraphStylesDialog::StoreItem() { StoreParaItem(working_, currentItem_, FieldsFromControls()); }

void ParagraphStylesDialog::ShowItem() {
  // Item 0 keeps its name; the field is shown but cannot be edited.
  ed_stylename->setEnabled(currentItem_ > 0);
  ShowFields(ShowParaItem(working_, currentItem_));
  ShowStylesPage(ParaStylesListHtml(working_, editing_, currentItem_, namesList));
}

// The delete question needs the style's name, so the texts are renewed before the base class acts
// on the command.
void ParagraphStylesDialog::RunCommand(const props::PreviewCommand& command) {
  if (command.verb == props::PreviewVerb::kDeleteItem)
    SetStyleListTexts({"Delete Paragraph style " + command.name +
                           "?\r\nAll text formatted with this style will use default paragraph formatting instead!",
                       "New Paragraph Style Name?", "Paragraph Style name is missing!",
                       "Paragraph Style with same name already exists!"});
  StyleDialogBase::RunCommand(command);
}

// Changes the working sheet; the project's files are written in SaveStyles, so Cancel leaves them
// untouched.
void ParagraphStylesDialog::DeleteItem(const props::PreviewCommand& command) {
  HideParaGroup(working_, ParseInt(command.value, 0));
}

void ParagraphStylesDialog::AddItem(const std::string& name) {
  // Must come before currentItem_ is set to 0, otherwise the open style's controls would end up in
  // item 0.
  if (editing_) StoreItem();
  AddParaGroup(working_, name);
  // Adding selects item 0 and leaves editing_ and the settings column as they are, unlike the font
  // dialog, which opens the new style at once.
  currentItem_ = 0;
  ShowItem();
}

void ParagraphStylesDialog::SaveStyles() { SaveParaStyles(editorSheet_, working_, projectFolder_); }

}  // namespace vlm
