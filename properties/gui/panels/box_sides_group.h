// The margin and padding panels: one edit for all sides and one each for
// top, right, bottom and left, read from and written as "margin" or
// "padding" declarations. They differ only in the declarations, in the
// padding edits' length-key filter and in SplitSides, which only the margin
// panel offers.
#pragma once
#include <QLineEdit>

#include "properties/core/panels/box_sides.h"
#include "properties/gui/panels/settings_group.h"

namespace vlm::props {

class BoxSidesGroup : public TSettingsGroup {
  Q_OBJECT

 public:
  void LoadFromCss(const std::string& css);
  std::string GetCss() const;
  void JoinSides();

 protected:
  enum class Kind { kMargin, kPadding };
  BoxSidesGroup(Kind kind, QWidget* parent);
  BoxSideTexts Texts() const;
  void SetTexts(const BoxSideTexts& texts);

  Kind kind_;
  QLineEdit *all_, *top_, *right_, *bottom_, *left_;
};

class TMarginGroup : public BoxSidesGroup {
  Q_OBJECT

 public:
  explicit TMarginGroup(QWidget* parent = nullptr) : BoxSidesGroup(Kind::kMargin, parent) {}
  QLineEdit* margin() const { return all_; }
  QLineEdit* marginT() const { return top_; }
  QLineEdit* marginR() const { return right_; }
  QLineEdit* marginB() const { return bottom_; }
  QLineEdit* marginL() const { return left_; }
  void SplitSides();
};

class TpaddingGroup : public BoxSidesGroup {
  Q_OBJECT

 public:
  explicit TpaddingGroup(QWidget* parent = nullptr) : BoxSidesGroup(Kind::kPadding, parent) {}
  QLineEdit* padding() const { return all_; }
  QLineEdit* paddingT() const { return top_; }
  QLineEdit* paddingR() const { return right_; }
  QLineEdit* paddingB() const { return bottom_; }
  QLineEdit* paddingL() const { return left_; }
};

}  // namespace vlm::props
