/*
 * Holds the font settings of one menu state, filled by Load and read back by Font. User edits are
 * reported through changed: false while a colour is being typed, true once a change is complete.
 * Load runs under loading_, so that filling the controls is not reported as an edit.
 */
#include "templates/gui/template_editor/menu_state_font_group.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "foundation/core/colours/colours.h"
#include "foundation/core/colours/typed_colour.h"
#include "foundation/gui/colours/color_edit.h"
#include "foundation/gui/colours/pick_color.h"
#include "foundation/gui/colours/screen_pick.h"

namespace vlm {

// One class serves both states; hover decides only the title and the object names.
TMenuStateFontGroup::TMenuStateFontGroup(bool hover, QWidget* parent)
    : QGroupBox(hover ? "FONT HOVER" : "FONT ACTIVE", parent) {
  setObjectName(hover ? "group_fonthover" : "group_fontactive");
  auto* layout = new QHBoxLayout(this);
  ed_fontcolor = new QLineEdit;
  ed_fontcolor->setObjectName(hover ? "ed_fontcolor_hover" : "ed_fontcolor_active");
  ed_fontcolor->setToolTip("Font colour (Ctrl + drag picks one from the screen)");
  btn_fontcolor = new QPushButton("Select Color");
  btn_fontcolor->setObjectName(hover ? "btn_FontColorHover" : "btn_fontcoloractive");
  const auto toggle = [](const char* name, const char* caption, const char* tip) {
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setText(caption);
    button->setToolTip(tip);
    button->setCheckable(true);
    return button;
  };
  btn_bold = toggle(hover ? "btn_boldhover" : "btn_boldactive", "B", "Bold");
  btn_italic = toggle(hover ? "btn_italichover" : "btn_italicactive", "I", "Italic");
  cmb_underline = new QComboBox;
  cmb_underline->setObjectName(hover ? "cmb_underlineHover" : "cmb_underlineActive");
  cmb_underline->addItems({"", "none", "underline", "line-through"});
  cmb_underline->setToolTip("Text decoration");
  for (QWidget* control :
       std::initializer_list<QWidget*>{ed_fontcolor, btn_fontcolor, btn_bold, btn_italic, cmb_underline})
    layout->addWidget(control);

  // A colour code typed whole (or "none", or nothing) is the new colour.
  connect(ed_fontcolor, &QLineEdit::textEdited, this, [this] {
    // The hash goes first, so that a pasted #FF8800 is tested as FF8800. A half-typed code such as
    // FF8 that fails the test is left alone until more is typed.
    DropTypedHash(ed_fontcolor);
    const std::string text = ed_fontcolor->text().toStdString();
    if (!IsTypedHexColour(text) && text != "none" && !text.empty()) return;
    ShowTypedColour(ed_fontcolor);
    emit changed(false);
  });
  connect(ed_fontcolor, &QLineEdit::editingFinished, this, [this] {
    // editingFinished also comes when the focus merely leaves the field; isModified lets through
    // only a text the user has edited.
    if (ed_fontcolor->isModified()) emit changed(true);
  });
  connect(btn_fontcolor, &QPushButton::clicked, this, [this] {
    int opacity = -1;
    const TColor before = ColorEditColor(ed_fontcolor);
    const TColor chosen = PickColor(ed_fontcolor, before, opacity);
    // Ending the dialog with the colour it began with is no change, so nothing is reported.
    if (chosen == before) return;
    SetColorEdit(ed_fontcolor, chosen, false);
    emit changed(true);
  });
  // toggled also fires on setChecked, so Load would set it off; loading_ keeps that quiet. The
  // underline box uses activated, which only the user triggers, and needs no such check.
  for (QToolButton* button : {btn_bold, btn_italic})
    connect(button, &QToolButton::toggled, this, [this] {
      if (!loading_) emit changed(true);
    });
  connect(cmb_underline, &QComboBox::activated, this, [this](int) { emit changed(true); });
  pick_ = new ScreenColourPick(this);
  pick_->Watch(ed_fontcolor);
  // A pick from the screen is reported once, when it ends, as a complete change.
  connect(pick_, &ScreenColourPick::pickEnded, this, [this](QLineEdit*) { emit changed(true); });
}

void TMenuStateFontGroup::Load(const MenuStateFont& font) {
  loading_ = true;
  if (font.colour.empty())
    ClearColorEdit(ed_fontcolor);
  else
    SetColorEdit(ed_fontcolor, HtmlToColor(font.colour), true);
  cmb_underline->setCurrentIndex(cmb_underline->findText(QString::fromStdString(font.decoration)));
  // The lookup of an empty decoration finds the blank first item; -1 selects nothing instead.
  // Font() reads an empty text in both cases, as it does for a decoration missing from the list.
  if (font.decoration.empty()) cmb_underline->setCurrentIndex(-1);
  btn_bold->setChecked(font.bold);
  btn_italic->setChecked(font.italic);
  loading_ = false;
}

// Reads the controls alone and keeps nothing from Load: ff8800 in the box comes back as FF8800.
MenuStateFont TMenuStateFontGroup::Font() const {
  // Typed digits keep their case in the box; the template's rules write
  // colours in upper case, as a picked colour is.
  return {.colour = GetColorEditValue(ed_fontcolor).toUpper().toStdString(),
          .decoration = cmb_underline->currentText().toStdString(),
          .bold = btn_bold->isChecked(),
          .italic = btn_italic->isChecked()};
}

}  // namespace vlm
