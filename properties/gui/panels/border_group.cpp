/*
 * Ties five rows of border controls, one for all sides and one for each single side, to a CSS
 * border declaration. Loading parses the text into a style, turns that into rows and fills the
 * controls; writing reads the controls back through Rows() and builds the text from them. The
 * methods loop over rows_, while the public pointers name the same widgets for the owner. The
 * "All" box decides through ShowSides whether the side rows are visible, and since hiding them
 * also clears their checks, the CSS is read back only after that call.
 */
#include "properties/gui/panels/border_group.h"

#include <QGridLayout>

#include "foundation/core/css/css_box_build.h"
#include "foundation/core/css/css_box_parse.h"
#include "foundation/gui/colours/color_edit.h"
#include "foundation/gui/text/qt_strings.h"
#include "properties/core/panels/panel_rules.h"

namespace vlm::props {
TBorderGroup::TBorderGroup(QWidget* parent) : TSettingsGroup("BORDER", parent) {
  const char* captions[] = {"All", "T", "R", "B", "L"};
  for (int i = 0; i < 5; ++i) BuildRow(i, captions[i], i + 1);
  // The public pointers are aliases into rows_, so a value set through either name is seen by
  // both. The indices follow the captions above: All, top, right, bottom, left.
  BorderAll = rows_[kRowAll].check;
  BorderSideT = rows_[kRowTop].check;
  BorderSideR = rows_[kRowRight].check;
  BorderSideB = rows_[kRowBottom].check;
  BorderSideL = rows_[kRowLeft].check;
  BorderSize = rows_[kRowAll].width;
  BorderSizeT = rows_[kRowTop].width;
  BorderSizeR = rows_[kRowRight].width;
  BorderSizeB = rows_[kRowBottom].width;
  BorderSizeL = rows_[kRowLeft].width;
  BorderStyle = rows_[kRowAll].style;
  BorderStyleT = rows_[kRowTop].style;
  BorderStyleR = rows_[kRowRight].style;
  BorderStyleB = rows_[kRowBottom].style;
  BorderStyleL = rows_[kRowLeft].style;
  BorderColor = rows_[kRowAll].colour;
  BorderColorT = rows_[kRowTop].colour;
  BorderColorR = rows_[kRowRight].colour;
  BorderColorB = rows_[kRowBottom].colour;
  BorderColorL = rows_[kRowLeft].colour;
  int* alphas[] = {&AlphaAll, &AlphaTop, &AlphaRight, &AlphaBottom, &AlphaLeft};
  // Each row points at its public alpha member, so a load, the picker and ResetAlpha work on the
  // same number. Rows() dereferences the pointer without a check, so it has to be set before any
  // CSS is read.
  for (int i = 0; i < 5; ++i) rows_[i].alpha = alphas[i];
  for (int i = 0; i < 5; ++i) WireRow(i);

  AddLabel("Size", 0, 1);
  AddLabel("Style", 0, 2);
  Grid()->setColumnStretch(5, 1);
  // clicked comes only from the user, not from setChecked, so code that changes the box itself has
  // to call ShowSides afterwards, as the next lines do.
  connect(BorderAll, &QCheckBox::clicked, this, [this] { ShowSides(!BorderAll->isChecked()); });
  BorderAll->setChecked(true);
  ShowSides(false);
  SetCssSource([this] { return GetCss(false); });
}

void TBorderGroup::BuildRow(int index, const char* caption, int gridRow) {
  RowControls& row = rows_[index];
  row.check = new QCheckBox(caption);
  row.width = NewEdit(4);
  row.style = NewCombo(true);
  row.colour = NewEdit(6);
  ClearColorEdit(row.colour);
  row.colourButton = GlyphButton(kImagePickColor, "Select Color");
  int column = 0;
  for (QWidget* w :
       {static_cast<QWidget*>(row.check), static_cast<QWidget*>(row.width), static_cast<QWidget*>(row.style),
        static_cast<QWidget*>(row.colour), static_cast<QWidget*>(row.colourButton)})
    Grid()->addWidget(w, gridRow, column++);
}

void TBorderGroup::WireRow(int index) {
  const RowControls& row = rows_[index];
  if (index != kRowAll) WatchControl(row.check, kCheckOnLeave);
  WatchControl(row.width, kChangeOnPress | kCheckOnLeave | kLengthKeys);
  // textChanged also fires when LoadFromCss calls setText. The focus test lets only typing in this
  // edit reach OnWidthTyped; otherwise loading a width could alter the check and style while the
  // rows are still being filled.
  connect(row.width, &QLineEdit::textChanged, this, [this, index] {
    if (rows_[index].width->hasFocus()) OnWidthTyped(index);
  });
  // closed fires when an open list shuts, not when ShowValue selects an item, so loading a style
  // reports nothing here.
  connect(row.style, &ClosingCombo::closed, this, [this] {
    emit cssChange(this);
    CheckCssChanged();
  });
  if (index == kRowAll) WatchControl(row.style, kCheckOnLeave);
  WatchColourEdit(row.colour);
  KeepLowerCase(row.colour);
  // A complete colour typed is reported at once, not only when left.
  connect(row.colour, &QLineEdit::textChanged, this, [this, edit = row.colour](const QString& text) {
    if (edit->hasFocus() && IsCompleteColourText(text.toStdString())) CheckCssChanged();
  });
  connect(row.colourButton, &QToolButton::clicked, this,
          [this, index] { PickInto(rows_[index].colour, *rows_[index].alpha); });
}

void TBorderGroup::SetIl(const PanelImages* images) {
  TSettingsGroup::SetIl(images);
  // Without images the style lists keep the items they have. FillItems keeps the shown text, so
  // filling after a load does not lose the loaded style.
  if (!images) return;
  for (const RowControls& row : rows_) row.style->FillItems(BorderStyleItems());
}

void TBorderGroup::OnWidthTyped(int index) {
  const RowControls& c = rows_[index];
  // Only a style chosen from the list counts; a typed word does not.
  const std::string chosen = c.style->currentIndex() >= 0 ? S(c.style->currentText()) : "";
  // Colour and alpha are placeholders here, because only the check and the style are read back
  // from the row after the width rule has run.
  BorderRow row{c.check->isChecked(), S(c.width->text()), chosen, {}, 100};
  ApplyTypedWidth(row);
  c.check->setChecked(row.on);
  // The list is written only when the rule changed the style. With a typed word that is no list
  // item, chosen is empty; if the rule leaves it empty, the typed word stays in the list's edit.
  if (row.style != chosen) c.style->ShowValue(Q(row.style));
}

BorderRows TBorderGroup::Rows() const {
  BorderRows rows;
  for (int i = 0; i < 5; ++i) {
    const RowControls& c = rows_[i];
    rows[i] = {c.check->isChecked(), S(c.width->text()), S(c.style->currentText()), EditColour(c.colour), *c.alpha};
  }
  return rows;
}

void TBorderGroup::LoadFromCss(const std::string& css) {
  TCssBorderStyle style;
  const bool found = ParseCssBorder(css, style);
  const BorderRows rows = BorderStyleToRows(style);
  for (int i = 0; i < 5; ++i) {
    const RowControls& c = rows_[i];
    c.check->setChecked(rows[i].on);
    c.width->setText(Q(rows[i].width));
    c.style->ShowValue(Q(rows[i].style));
    ShowColour(c.colour, rows[i].colour);
    *c.alpha = rows[i].alpha;
  }
  // Must follow the loop: with "All" checked this clears the side checks just loaded, and LastCss
  // below has to describe the controls as they finally stand.
  ShowSides(!BorderAll->isChecked());
  LastCss = GetCss(false);
  // This panel judges its fold by its height, not by the flag.
  if (found && height() == FoldedHeight())
    Maximize();
  else if (autoHeight() && !found && height() > FoldedHeight())
    Minimize();
}

std::string TBorderGroup::GetCss(bool colorFirst) const {
  return BuildCssBorder(BorderRowsToStyle(Rows()), true, colorFirst);
}

void TBorderGroup::ResetAlpha() { AlphaAll = AlphaTop = AlphaRight = AlphaBottom = AlphaLeft = 100; }

// With only the top side checked, "All" goes off and the side rows show; with no side checked,
// "All" goes on and they hide. ShowSides is called by hand because setChecked emits no clicked
// signal.
void TBorderGroup::UpdateAllSidesCheck() {
  BorderAll->setChecked(!BorderSideT->isChecked() && !BorderSideR->isChecked() && !BorderSideB->isChecked() &&
                        !BorderSideL->isChecked());
  ShowSides(!BorderAll->isChecked());
}

void TBorderGroup::ShowSides(bool show) {
  for (int i = kRowTop; i <= kRowLeft; ++i) {
    const RowControls& c = rows_[i];
    for (QWidget* w : {static_cast<QWidget*>(c.check), static_cast<QWidget*>(c.width), static_cast<QWidget*>(c.style),
                       static_cast<QWidget*>(c.colour), static_cast<QWidget*>(c.colourButton)})
      w->setVisible(show);
    // A hidden side must not stay checked, or Rows() would still report it as on. Its width, style
    // and colour are kept and reappear when the rows are shown again.
    if (!show) c.check->setChecked(false);
  }
  FitHeight();
}

}  // namespace vlm::props
