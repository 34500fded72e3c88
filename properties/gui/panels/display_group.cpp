/*
 * Connects three fixed lists and an opacity spin box to the display declarations of an element.
 * Loading reads the CSS into a DisplayValues and selects the matching items; GetCss fills a fresh
 * DisplayValues from the controls and passes it to the builder. User changes are announced with
 * cssChange and then checked against the last CSS, while a load stays silent and ends by storing
 * the new LastCss.
 */
#include "properties/gui/panels/display_group.h"

#include <QGridLayout>
#include <QSignalBlocker>

#include "properties/core/panels/display_rules.h"

namespace vlm::props {
namespace {

// FillItems restores the text shown before, and on a fixed list that had none this selects
// nothing. Index 0 is therefore set explicitly, so that the list starts on its first item.
void FillDisplayList(ClosingCombo* list, const std::vector<std::string>& items) {
  list->FillItems(items);
  list->setCurrentIndex(0);
}

// The item equal to the text, or the first one.
void SelectDisplayItem(ClosingCombo* list, const std::string& text) {
  // findText gives -1 for an unknown value, which would leave the list blank; max turns that into
  // 0.
  list->setCurrentIndex(std::max(0, list->findText(QString::fromStdString(text), Qt::MatchExactly)));
}

}  // namespace

TAdditionalGroup::TAdditionalGroup(QWidget* parent) : TSettingsGroup("DISPLAY", parent) {
  display = NewCombo(false, 11);
  Grid()->addWidget(display, 0, 0);
  AddLabel("Overflow", 1, 0);
  AddLabel("Direction", 1, 1);
  AddLabel("Opacity", 1, 2);
  overflow = NewCombo(false, 7);
  direction = NewCombo(false, 11);
  opacity = new QSpinBox;
  opacity->setRange(0, 100);
  opacity->setValue(100);
  Grid()->addWidget(overflow, 2, 0);
  Grid()->addWidget(direction, 2, 1);
  Grid()->addWidget(opacity, 2, 2);
  Grid()->setColumnStretch(3, 1);
  FillDisplayList(overflow, OverflowItems());
  FillDisplayList(display, DisplayItems());
  FillDisplayList(direction, DirectionItems());

  for (ClosingCombo* list : {display, overflow, direction}) {
    WatchControl(list, kCheckOnLeave);
    connect(list, &ClosingCombo::closed, this, [this] {
      emit cssChange(this);
      CheckCssChanged();
    });
  }
  // valueChanged fires for setValue as well as for the arrows. The starting value of 100 is set
  // before this connection, so building the panel reports nothing.
  connect(opacity, &QSpinBox::valueChanged, this, [this] {
    emit cssChange(this);
    CheckCssChanged();
  });
  SetCssSource([this] { return GetCss(); });
  FitHeight();
}

void TAdditionalGroup::LoadFromCss(const std::string& css) {
  const DisplayValues values = ReadDisplayCss(css);
  SelectDisplayItem(overflow, values.overflow);
  SelectDisplayItem(display, values.display);
  SelectDisplayItem(direction, values.direction);
  {
    const QSignalBlocker quiet(opacity);  // a load is no edit
    opacity->setValue(values.opacity);
  }
  LastCss = GetCss();
  ApplyLoadFold(values.found);
}

std::string TAdditionalGroup::GetCss() const {
  DisplayValues values;
  // The first item of overflow and display stands for no choice: at index 0 the member keeps its
  // default from DisplayValues. Direction is passed on by its text whichever item is selected.
  if (overflow->currentIndex() > 0) values.overflow = overflow->currentText().toStdString();
  if (display->currentIndex() > 0) values.display = display->currentText().toStdString();
  values.direction = direction->currentText().toStdString();
  values.opacity = opacity->value();
  return BuildDisplayCss(values);
}

}  // namespace vlm::props
