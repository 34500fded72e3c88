/*
 * Shares one set of five edits between the margin and the padding panel, with kind_ choosing the
 * title, the key filter, the parser and the builder. Text and SetTexts-style access goes through
 * one BoxSideTexts value, so loading, writing, joining and splitting all treat the sides in the
 * same order.
 */
#include "properties/gui/panels/box_sides_group.h"

#include <QGridLayout>

#include "foundation/core/css/css_box_build.h"
#include "foundation/core/css/css_box_parse.h"

namespace vlm::props {

BoxSidesGroup::BoxSidesGroup(Kind kind, QWidget* parent)
    : TSettingsGroup(kind == Kind::kMargin ? "MARGINS" : "PADDING", parent), kind_(kind) {
  // The lambda reads kind_, which the initialiser list has already set. Only padding gets the
  // length-key filter; margins pass 0 for that flag.
  auto edit = [this](int column) {
    QLineEdit* e = NewEdit(5);
    Grid()->addWidget(e, 1, column);
    WatchControl(e, kChangeOnPress | kCheckOnLeave | (kind_ == Kind::kPadding ? kLengthKeys : 0));
    return e;
  };
  all_ = edit(0);
  // A gap between the all-sides edit and the sides.
  Grid()->setColumnMinimumWidth(1, fontMetrics().averageCharWidth() * 2);
  top_ = edit(2);
  right_ = edit(3);
  bottom_ = edit(4);
  left_ = edit(5);
  Grid()->setColumnStretch(6, 1);
  const char* names[] = {"T", "R", "B", "L"};
  for (int i = 0; i < 4; ++i) AddLabel(names[i], 0, 2 + i);
  SetCssSource([this] { return GetCss(); });
  FitHeight();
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
  // Read back from the edits after they are filled, so LastCss holds this panel's own wording of
  // the values rather than the text that was passed in.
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
  // The qualifier is needed: inside the class the plain name finds the member, which takes no
  // argument and hides the free function that changes the texts.
  props::JoinSides(t);
  SetTexts(t);
}

void TMarginGroup::SplitSides() {
  BoxSideTexts t = Texts();
  props::SplitSides(t);
  // Only the edits change here. LastCss keeps its earlier value, so the split can still be told
  // apart from what was last loaded.
  SetTexts(t);
}

}  // namespace vlm::props
