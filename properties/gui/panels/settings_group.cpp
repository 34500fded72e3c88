#include "properties/gui/panels/settings_group.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QSignalBlocker>
#include <QToolButton>

#include "foundation/core/colours/colours.h"
#include "foundation/gui/colours/color_edit.h"
#include "foundation/gui/colours/pick_color.h"
#include "properties/core/panels/panel_rules.h"

namespace vlm::props {

TSettingsGroup::TSettingsGroup(const QString& caption, int height, QWidget* parent)
    : QGroupBox(caption, parent), restoreHeight_(height) {
  setFixedHeight(height);
  setMinimumWidth(260);
  CaptionButton = new QToolButton(this);
  CaptionButton->setGeometry(240, 1, 16, 14);
  CaptionButton->setAutoRaise(true);
  CaptionButton->setFocusPolicy(Qt::NoFocus);
  CaptionButton->setToolTip("Minimize/Maximize Panel");
  connect(CaptionButton, &QToolButton::clicked, this, &TSettingsGroup::ToggleClick);
}

void TSettingsGroup::SetIl(const PanelImages* images) {
  il_ = images;
  SetCaptionImage(captionImage_);
  for (auto it = glyphs_.begin(); it != glyphs_.end(); ++it) it.key()->setIcon(PanelImage(il_, it.value()));
}

void TSettingsGroup::SetCaptionImage(int image) {
  captionImage_ = image;
  CaptionButton->setIcon(PanelImage(il_, image));
}

void TSettingsGroup::SetMinimized(bool value) {
  minimized_ = value;
  if (!value) return;
  if (captionImage_ == kImagePanelOpen)
    Minimize();
  else
    Maximize();
}

void TSettingsGroup::Minimize() {
  // Plain labels go; the other controls are clipped by the height.
  for (QLabel* label : findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
    if (label->metaObject() == &QLabel::staticMetaObject) label->hide();
  SetCaptionImage(kImagePanelClosed);
  if (height() > kFoldedPanelHeight) restoreHeight_ = height();
  setFixedHeight(kFoldedPanelHeight);
  minimized_ = true;
}

void TSettingsGroup::Maximize() {
  for (QLabel* label : findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
    if (label->metaObject() == &QLabel::staticMetaObject) label->show();
  SetCaptionImage(kImagePanelOpen);
  setFixedHeight(restoreHeight_);
  minimized_ = false;
}

void TSettingsGroup::ToggleClick() {
  if (minimized_)
    Maximize();
  else
    Minimize();
}

void TSettingsGroup::CheckCssChanged() {
  if (!cssSource_ || !isSignalConnected(QMetaMethod::fromSignal(&TSettingsGroup::editExit))) return;
  const std::string css = cssSource_();
  if (css == LastCss) return;
  emit editExit(this);
  LastCss = css;
}

void TSettingsGroup::ApplyLoadFold(bool found) {
  switch (FoldAfterLoading(found, minimized_, autoHeight_)) {
    case FoldAfterLoad::kExpand: Maximize(); break;
    case FoldAfterLoad::kCollapse: Minimize(); break;
    case FoldAfterLoad::kKeep: break;
  }
}

void TSettingsGroup::WatchControl(QWidget* control, int watches) {
  watches_[control] |= watches;
  control->installEventFilter(this);
}

void TSettingsGroup::WatchColourEdit(QLineEdit* edit, bool emptyAllowed) {
  WatchControl(edit, kCheckOnLeave | kReportMouseUp);
  connect(edit, &QLineEdit::textChanged, this, [this, edit, emptyAllowed](const QString& text) {
    if (!edit->hasFocus() || !IsCompleteColourText(text.toStdString(), emptyAllowed)) return;
    {
      // The swatch rewrites the text in its own form: that is no new edit.
      const QSignalBlocker quiet(edit);
      SetColorEdit(edit, HtmlToColor(text.toStdString()), false);
    }
    emit cssChange(this);
  });
}

void TSettingsGroup::PickInto(QLineEdit* edit, int& alpha) {
  SetColorEdit(edit, PickColor(edit, static_cast<TColor>(-1), alpha), false);
  emit cssChange(this);
  CheckCssChanged();
}

QToolButton* TSettingsGroup::GlyphButton(int image, const QString& hint, int left, int top) {
  auto* button = new QToolButton(this);
  button->setGeometry(left, top, 21, 21);
  button->setToolTip(hint);
  button->setAutoRaise(true);
  glyphs_[button] = image;
  button->setIcon(PanelImage(il_, image));
  return button;
}

void TSettingsGroup::KeepLowerCase(QLineEdit* edit) {
  // Runs after the colour rule's handler, which may have written the
  // swatch's upper-case text with the edit's signals blocked.
  connect(edit, &QLineEdit::textChanged, this, [edit] {
    const QString lower = edit->text().toLower();
    if (lower == edit->text()) return;
    const QSignalBlocker quiet(edit);
    const int cursor = edit->cursorPosition();
    edit->setText(lower);
    edit->setCursorPosition(cursor);
  });
}

void TSettingsGroup::ShowColour(QLineEdit* edit, const std::string& colour) {
  if (colour.empty())
    ClearColorEdit(edit);
  else
    SetColorEdit(edit, HtmlToColor(colour), true);
}

std::string TSettingsGroup::EditColour(const QLineEdit* edit) {
  const TColor swatch = ColorEditColor(edit);
  const bool painted = swatch != clNone && swatch != clWindow && swatch != clWindowText;
  return RecordColour(edit->text().toStdString(), painted ? ColorToHtml(swatch) : std::string());
}

bool TSettingsGroup::eventFilter(QObject* watched, QEvent* event) {
  const int watches = watches_.value(watched, 0);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      if (watches & kChangeOnPress) emit cssChange(this);
      break;
    case QEvent::MouseButtonRelease:
      if (watches & kReportMouseUp) emit editMouseUp(qobject_cast<QLineEdit*>(watched), static_cast<QMouseEvent*>(event));
      break;
    case QEvent::FocusOut:
      if (watches & kCheckOnLeave) CheckCssChanged();
      break;
    case QEvent::KeyPress: {
      const QString text = static_cast<QKeyEvent*>(event)->text();
      if ((watches & kLengthKeys) && !text.isEmpty() && !IsLengthKey(text.toUcs4().value(0))) return true;
      break;
    }
    default:
      break;
  }
  return QGroupBox::eventFilter(watched, event);
}

}  // namespace vlm::props
