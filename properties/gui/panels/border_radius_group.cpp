#include "properties/gui/panels/border_radius_group.h"

#include <QLabel>
#include <QMenu>

#include "foundation/core/css/css_box_build.h"
#include "foundation/core/css/css_box_parse.h"
#include "properties/gui/panels/panel_font.h"
#include "foundation/gui/text/widget_text.h"

namespace vlm::props {
namespace {

constexpr int kOpenHeight = 50;
constexpr int kRowHeight = 21;


}  // namespace

TBorderRadiusGroup::TBorderRadiusGroup(QWidget* parent) : TSettingsGroup("BORDER RADIUS", kOpenHeight, parent) {
  setAlignment(Qt::AlignTop);
  auto edit = [this](int left, int top) {
    auto* e = new QLineEdit(this);
    e->setGeometry(left, top, 35, kRowHeight);
    e->setFont(PanelFont());
    WatchControl(e, kChangeOnPress | kCheckOnLeave | kLengthKeys);
    return e;
  };
  const int lefts[] = {4, 59, 95, 131, 167};
  std::array<QLineEdit*, 10> edits{};
  for (int row = 0; row < 2; ++row)
    for (int i = 0; i < 5; ++i) edits[row * 5 + i] = edit(lefts[i], row == 0 ? 23 : kOpenHeight);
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
  const char* names[] = {"TL", "TR", "BR", "BL"};
  for (int i = 0; i < 4; ++i) {
    auto* label = new QLabel(names[i], this);
    label->setFont(PanelFont());
    label->setGeometry(lefts[i + 1], 10, 35, 13);
  }
  ShowSecondRow(false);

  ShapeButton = GlyphButton(44, "Radius Shape Options", 206, 14);
  ShapeButton->resize(30, 30);
  ShapeButton->setText(QStringLiteral("\u25BC"));  // shown while no image list gives image 44
  ShapeMenu = new QMenu(this);
  const char* captions[] = {"No Radius",    "All Corners",        "Top Corners",        "Bottom Corners", "Left Corners",
                            "Right Corners", "Diagonal Corners 1", "Diagonal Corners 2", "Eliptical"};
  for (int tag = kNoRadius; tag <= kElliptical; ++tag) {
    QAction* item = ShapeMenu->addAction(captions[tag - 1]);
    item->setData(tag);
    item->setCheckable(true);
  }
  connect(ShapeButton, &QToolButton::clicked, this, [this] {
    MarkShape();
    if (QAction* chosen = ShapeMenu->exec(ShapeButton->mapToGlobal(QPoint(0, ShapeButton->height()))))
      ChooseShape(chosen->data().toInt());
  });
  SetCssSource([this] { return GetCss(false); });
}

RadiusTexts TBorderRadiusGroup::Texts() const {
  return {S(BorderRadius),  S(BorderRadiusTL),  S(BorderRadiusTR),  S(BorderRadiusBR),  S(BorderRadiusBL),
          S(BorderRadiusV), S(BorderRadiusTLV), S(BorderRadiusTRV), S(BorderRadiusBRV), S(BorderRadiusBLV)};
}

void TBorderRadiusGroup::ShowSecondRow(bool shown) {
  for (QLineEdit* e : {BorderRadiusV, BorderRadiusTLV, BorderRadiusTRV, BorderRadiusBRV, BorderRadiusBLV})
    e->setVisible(shown);
}

void TBorderRadiusGroup::LoadFromCss(const std::string& css) {
  TCssBorderradiusStyle r;
  const bool found = ParseCssBorderRadius(css, r);
  const std::pair<QLineEdit*, const std::string*> fields[] = {
      {BorderRadius, &r.All},        {BorderRadiusTL, &r.TopLeft},   {BorderRadiusTR, &r.TopRight},
      {BorderRadiusBR, &r.BottomRight}, {BorderRadiusBL, &r.BottomLeft}, {BorderRadiusV, &r.AllV},
      {BorderRadiusTLV, &r.TopLeftV}, {BorderRadiusTRV, &r.TopRightV}, {BorderRadiusBRV, &r.BottomRightV},
      {BorderRadiusBLV, &r.BottomLeftV}};
  for (const auto& [edit, value] : fields) edit->setText(QString::fromStdString(*value));
  // The base height is the open one, whatever state the first load meets.
  const bool second = HoldsSecondRadius(css);
  const int full = second ? kOpenHeight + kRowHeight + 5 : kOpenHeight;
  SetRestoreHeight(full);
  if (!minimized()) setFixedHeight(full);
  ShowSecondRow(second);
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
  LoadFromCss("border-radius:" + ShapeRadiusValue(shape, Texts()));
  LastCss = "none";
  CheckCssChanged();
}

}  // namespace vlm::props
