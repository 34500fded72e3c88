/*
 * Spreads a parsed transition over the controls and composes the text again from what they show.
 * LoadFromCss refills the lists, sets the controls and takes LastCss from GetCss, so later checks
 * compare text built the same way. The controls for the hover value share one row, of which
 * LayoutTarget shows those that fit the chosen property. TargetAlpha has no control of its own:
 * parser, colour picker and GetCss share it as a field. SetPropertyEditor only stores its flag, so
 * it belongs before LoadFromCss, which acts on it.
 */
#include "properties/gui/panels/transitions_group.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "foundation/core/css/css_colour.h"
#include "foundation/core/css/css_effects_build.h"
#include "foundation/core/css/css_effects_parse.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/gui/colours/color_edit.h"
#include "foundation/gui/text/qt_strings.h"
#include "properties/core/panels/transition_rules.h"

namespace vlm::props {
TTransitionsGroup::TTransitionsGroup(QWidget* parent) : TSettingsGroup("TRANSITIONS", parent) {
  AddLabel("Property", 0, 0);
  AddLabel("Duration", 0, 1);
  AddLabel("Easing", 0, 2);
  AddLabel("Delay", 0, 3);
  TransitionProperty = NewCombo(false, 14);
  TransitionDuration = NewEdit(4);
  TransitionTiming = NewCombo(false, 10);
  TransitionDelay = NewEdit(4);
  TransitionDuration->setText("2");
  TransitionDelay->setText("2");
  Grid()->addWidget(TransitionProperty, 1, 0);
  Grid()->addWidget(TransitionDuration, 1, 1);
  Grid()->addWidget(TransitionTiming, 1, 2);
  Grid()->addWidget(TransitionDelay, 1, 3);
  Grid()->setColumnStretch(4, 1);

  TargetCaption = new QLabel;
  TargetOpacity = new QSpinBox;
  TargetOpacity->setRange(0, 100);
  TargetOpacity->setValue(100);
  TargetColor = NewEdit(6);
  TargetColor->setToolTip("Background Color");
  ClearColorEdit(TargetColor);
  TargetColorButton = GlyphButton(kImagePickColor, "Select Color");
  TargetValue = NewEdit(6);
  // The whole hover row starts hidden, and only LayoutTarget shows parts of it, so without the
  // property editor it stays out of sight.
  QHBoxLayout* targetRow = AddRow(2);
  for (QWidget* w :
       {static_cast<QWidget*>(TargetCaption), static_cast<QWidget*>(TargetOpacity), static_cast<QWidget*>(TargetColor),
        static_cast<QWidget*>(TargetColorButton), static_cast<QWidget*>(TargetValue)}) {
    targetRow->addWidget(w);
    w->hide();
  }
  targetRow->addStretch();
  FillLists();

  // The property list reports through LayoutTarget, which emits cssChange itself after fitting the
  // row.
  connect(TransitionProperty, &ClosingCombo::closed, this, &TTransitionsGroup::LayoutTarget);
  for (QWidget* w : {static_cast<QWidget*>(TransitionProperty), static_cast<QWidget*>(TransitionDuration),
                     static_cast<QWidget*>(TransitionTiming), static_cast<QWidget*>(TransitionDelay),
                     static_cast<QWidget*>(TargetOpacity), static_cast<QWidget*>(TargetValue)})
    WatchControl(w, kCheckOnLeave);
  WatchColourEdit(TargetColor);
  KeepLowerCase(TargetColor);
  connect(TargetColorButton, &QToolButton::clicked, this, [this] {
    // At alpha 0 a newly picked colour would be invisible, so picking starts from full opacity
    // instead.
    if (TargetAlpha == 0) TargetAlpha = 100;
    PickInto(TargetColor, TargetAlpha);
  });
  SetCssSource([this] { return GetCss(); });
  FitHeight();
}

// The property list depends on propertyEditor_, which is still false when the constructor calls
// this; the call in LoadFromCss picks up a flag set since.
void TTransitionsGroup::FillLists() {
  TransitionTiming->FillItems(TransitionTimingItems());
  TransitionProperty->FillItems(TransitionPropertyItems(propertyEditor_));
}

void TTransitionsGroup::LoadFromCss(const std::string& css) {
  FillLists();
  TCssTransition transition;
  const bool found = ParseCssTransition(css, transition);
  TransitionProperty->ShowValue(Q(transition.Property));
  TransitionDuration->setText(QString::number(transition.Duration) + "s");
  // A transition without a timing function runs as "ease" in CSS, so the list shows that instead
  // of a blank.
  TransitionTiming->ShowValue(Q(transition.Timing.empty() ? "ease" : transition.Timing));
  TransitionDelay->setText(QString::number(transition.Delay) + "s");
  if (!transition.Target.empty()) {
    // The property decides how the fifth word is read, and only the matching control is set. For
    // an opacity, "50" puts 50 in the spin box; for a colour, the parser fills TargetAlpha as well
    // as the text.
    switch (TransitionTargetOf(transition.Property)) {
      case TransitionTarget::kOpacity: TargetOpacity->setValue(ParseInt(transition.Target, 0)); break;
      case TransitionTarget::kColour: {
        std::string colour;
        ParseCssColor(transition.Target, TargetAlpha, colour);
        ShowColour(TargetColor, colour);
        break;
      }
      case TransitionTarget::kValue: TargetValue->setText(Q(transition.Target)); break;
      case TransitionTarget::kNone: break;
    }
  }
  // Taken after the controls are set, so that rewriting such as a filled-in "ease" does not count
  // as a change by the user.
  LastCss = GetCss();
  ApplyLoadFold(found);
  // LayoutTarget emits cssChange, so it comes last: a listener that reads the panel then finds the
  // loaded values and the new LastCss.
  if (found && propertyEditor_) LayoutTarget();
}

std::string TTransitionsGroup::GetCss() const {
  const std::string property = TransitionProperty->currentText().toStdString();
  std::string target;
  // With the property editor off the target stays empty, whatever the hidden controls hold.
  if (propertyEditor_)
    target = TransitionTargetPart(property, {EditColour(TargetColor), TargetOpacity->cleanText().toStdString(),
                                             TargetValue->text().toStdString(), TargetAlpha});
  return BuildCssTransition(property, TransitionSeconds(TransitionDuration->text().toStdString()),
                            TransitionTiming->currentText().toStdString(),
                            TransitionSeconds(TransitionDelay->text().toStdString()), target);
}

// A colour needs both the edit and its button; the other kinds have one control each. Showing or
// hiding the row changes the panel's height, hence FitHeight. With the property editor off, this
// only emits cssChange.
void TTransitionsGroup::LayoutTarget() {
  if (propertyEditor_) {
    const QString property = TransitionProperty->currentText();
    const TransitionTarget kind = TransitionTargetOf(property.toStdString());
    TargetOpacity->setVisible(kind == TransitionTarget::kOpacity);
    TargetColor->setVisible(kind == TransitionTarget::kColour);
    TargetColorButton->setVisible(kind == TransitionTarget::kColour);
    TargetValue->setVisible(kind == TransitionTarget::kValue);
    TargetCaption->setVisible(kind != TransitionTarget::kNone);
    TargetCaption->setText(property);
    FitHeight();
  }
  emit cssChange(this);
}

}  // namespace vlm::props
