#include "properties/gui/panels/box_sides_group.h"

#include <QLabel>

#include "foundation/core/css/css_box_build.h"
#include "foundation/core/css/css_box_parse.h"
#include "properties/gui/panels/panel_font.h"

namespace vlm::props {

BoxSidesGroup::BoxSidesGroup(Kind kind, QWidget* parent)
    : TSettingsGroup(kind == Kind::kMargin ? "MARGINS" : "PADDING", 50, parent), kind_(kind) {
  setAlignment(Qt::AlignTop);
  auto edit = [this](int left) {
    auto* e = new QLineEdit(this);
    e->setGeometry(left, 23, 35, 21);
    e->setFont(PanelFont());
    WatchControl(e, kChangeOnPress | kCheckOnLeave | (kind_ == Kind::kPadding ? kLengthKeys : 0));
    return e;
  };
  all_ = edit(4);
  top_ = edit(59);
  right_ = edit(95);
  bottom_ = edit(131);
  left_ = edit(167);
  const char* names[] = {"T", "R", "B", "L"};
  const int lefts[] = {59, 95, 131, 167};
  for (int i = 0; i < 4; ++i) {
    auto* label = new QLabel(names[i], this);
    label->setFont(PanelFont());
    label->setGeometry(lefts[i], 10, 35, 13);
  }
  SetCssSource([this] { return GetCss(); });
}

BoxSideTexts BoxSidesGroup::Texts() const {
  return {all_->text().toStdString(), top_->text().toStdString(), right_->text().toStdString(),
          bottom_->text().toStdString(), left_->text().toStdString()};
}

void BoxSidesGroup::SetTexts(const BoxSideTexts& t) {
  all_->setText(QString::fromStdString(t.all));
  top_->setText(QString::fromStdString(t.top));
  right_->setText(QString::fromStdString(t.right));
  bottom_->setText(QString::fromStdString(t.bottom));
  left_->setText(QString::fromStdString(t.left));
}

void BoxSidesGroup::LoadFromCss(const std::string& css) {
  bool found = false;
  if (kind_ == Kind::kMargin) {
    TCssMarginStyle m;
    found = ParseCssMargin(css, m, false);
    SetTexts({m.All, m.Top, m.Right, m.Bottom, m.Left});
  } else {
    TCssPaddingStyle p;
    found = ParseCssPadding(css, p, false);
    SetTexts({p.All, p.Top, p.Right, p.Bottom, p.Left});
  }
  LastCss = GetCss();
  ApplyLoadFold(found);
}

std::string BoxSidesGroup::GetCss() const {
  const BoxSideTexts t = Texts();
  return kind_ == Kind::kMargin ? BuildCssMargin(t.all, t.top, t.right, t.bottom, t.left, false, true)
                                : BuildCssPadding(t.all, t.top, t.right, t.bottom, t.left, true);
}

void BoxSidesGroup::JoinSides() {
  BoxSideTexts t = Texts();
  props::JoinSides(t);
  SetTexts(t);
}

void TMarginGroup::SplitSides() {
  BoxSideTexts t = Texts();
  props::SplitSides(t);
  SetTexts(t);
}

}  // namespace vlm::props
