/*
 * Edits corner radii as text in ten fields: five in the first row, and five vertical radii in a
 * second row that shows only for elliptical corners. Texts() gathers the fields for the CSS
 * builder, for marking the menu and for working out a shape's value. A shape chosen from the menu
 * takes the same way in as outside CSS, through LoadFromCss, so the fields, the second row and the
 * fold are updated in one place.
 */
#include "properties/gui/panels/border_radius_group.h"

#include <QGridLayout>
#include <QMenu>

#include "foundation/core/css/css_box_build.h"
#include "foundation/core/css/css_box_parse.h"
#include "foundation/gui/text/widget_text.h"

namespace vlm::props {
TBorderRadiusGroup::TBorderRadiusGroup(QWidget* parent) : TSettingsGroup("BORDER RADIUS", parent) {
  std::array<QLineEdit*, 10> edits{};
  for (int row = 0; row < 2; ++row)
    for (int i = 0; i < 5; ++i) {
      QLineEdit* e = NewEdit(4);
      WatchControl(e, kChangeOnPress | kCheckOnLeave | kLengthKeys);
      // Column 1 is left free as a gap between the all-corners edit and the single corners. For
      // row 1 and i = 3 the edit goes to grid row 2, column 4 and is stored as edits[8], which
      // becomes BorderRadiusBRV.
      Grid()->addWidget(e, row + 1, i == 0 ? 0 : i + 1);
      edits[row * 5 + i] = e;
    }
  BorderRadius = edits[0];
  BorderRadiusTL = edits[1];
  BorderRadiusTR = edits[2];
  BorderRadiusBR = edits[3];
  BorderRadiusBL = edits[4];
  BorderRadiusV = edits[5];
  BorderRadiusTLV = edits[6];
  BorderRadiusTRV = edits[7];
  BorderRadiusBRV = edits[8];
  BorderRadiusBLV = edits[9];
  Grid()->setColumnMinimumWidth(1, fontMetrics().averageCharWidth() * 2);
  const char* names[] = {"TL", "TR", "BR", "BL"};
  // The captions start at column 2 to stand above the corner edits, which sit at i + 1 for i from
  // 1 to 4.
  for (int i = 0; i < 4; ++i) AddLabel(names[i], 0, i + 2);

  ShapeButton = GlyphButton(44, "Radius Shape Options");
  ShapeButton->setText(QStringLiteral("\u25BC"));  // shown while no image list gives image 44
  Grid()->addWidget(ShapeButton, 0, 6, 2, 1, Qt::AlignBottom);
  Grid()->setColumnStretch(7, 1);
  ShapeMenu = new QMenu(this);
  const char* captions[] = {"No Radius",          "All Corners",        "Top Corners",
                            "Bottom Corners",     "Left Corners",       "Right Corners",
                            "Diagonal Corners 1", "Diagonal Corners 2", "Eliptical"};
  // The captions are in the order of the shape numbers, and tag - 1 relies on the first shape
  // being 1. A new shape needs its caption at the matching place.
  for (int tag = kNoRadius; tag <= kElliptical; ++tag) {
    QAction* item = ShapeMenu->addAction(captions[tag - 1]);
    item->setData(tag);
    item->setCheckable(true);
  }
  connect(ShapeButton, &QToolButton::clicked, this, [this] {
    // The marks are worked out at each opening, since the edits may have changed since the last
    // one and a click on a checkable item toggles its mark. exec returns null when the menu is
    // dismissed, and then nothing changes.
    MarkShape();
    if (QAction* chosen = ShapeMenu->exec(ShapeButton->mapToGlobal(QPoint(0, ShapeButton->height()))))
      ChooseShape(chosen->data().toInt());
  });
  SetCssSource([this] { return GetCss(false); });
  ShowSecondRow(false);
}

RadiusTexts TBorderRadiusGroup::Texts() const {
  // The order has to match the members of RadiusTexts, because the values are assigned by
  // position: all, TL, TR, BR, BL, then the vertical ones likewise.
  return {S(BorderRadius),  S(BorderRadiusTL),  S(BorderRadiusTR),  S(BorderRadiusBR),  S(BorderRadiusBL),
          S(BorderRadiusV), S(BorderRadiusTLV), S(BorderRadiusTRV), S(BorderRadiusBRV), S(BorderRadiusBLV)};
}

void TBorderRadiusGroup::ShowSecondRow(bool shown) {
  for (QLineEdit* e : {BorderRadiusV, BorderRadiusTLV, BorderRadiusTRV, BorderRadiusBRV, BorderRadiusBLV})
    e->setVisible(shown);
  FitHeight();
}

void TBorderRadiusGroup::LoadFromCss(const std::string& css) {
  TCssBorderradiusStyle r;
  const bool found = ParseCssBorderRadius(css, r);
  const std::pair<QLineEdit*, const std::string*> fields[] = {
      {BorderRadius, &r.All},           {BorderRadiusTL, &r.TopLeft},    {BorderRadiusTR, &r.TopRight},
      {BorderRadiusBR, &r.BottomRight}, {BorderRadiusBL, &r.BottomLeft}, {BorderRadiusV, &r.AllV},
      {BorderRadiusTLV, &r.TopLeftV},   {BorderRadiusTRV, &r.TopRightV}, {BorderRadiusBRV, &r.BottomRightV},
      {BorderRadiusBLV, &r.BottomLeftV}};
  for (const auto& [edit, value] : fields) edit->setText(QString::fromStdString(*value));
  // The second row shows for elliptical corners, also when the load meets
  // a folded panel, which then opens with it.
  ShowSecondRow(HoldsSecondRadius(css));
  LastCss = GetCss(false);
  ApplyLoadFold(found);
}

std::string TBorderRadiusGroup::GetCss(bool) const {
  const RadiusTexts t = Texts();
  return BuildCssBorderRadius(t.all, t.topLeft, t.topRight, t.bottomRight, t.bottomLeft, t.allV, t.topLeftV,
                              t.topRightV, t.bottomRightV, t.bottomLeftV);
}

void TBorderRadiusGroup::MarkShape() {
  const int marked = MarkedShape(Texts());
  for (QAction* item : ShapeMenu->actions()) item->setChecked(item->data().toInt() == marked);
}

void TBorderRadiusGroup::ChooseShape(int shape) {
  // The present texts go into the shape's value, so it is worked out before LoadFromCss overwrites
  // the edits.
  LoadFromCss("border-radius:" + ShapeRadiusValue(shape, Texts()));
  // LoadFromCss has just stored the new CSS in LastCss, which would make the choice look
  // unchanged. Putting "none" there lets CheckCssChanged see a difference.
  LastCss = "none";
  CheckCssChanged();
}

}  // namespace vlm::props
