/*
 * Gives the property panels their folding frame, control factories and change reporting. A derived
 * panel builds its controls in the grid, sets its CSS source and then calls FitHeight, which
 * measures the open height that folding and opening rely on. Watched controls send their events
 * through one event filter, which looks up each control's flags and emits signals or compares the
 * CSS. LastCss is the shared reference point: a report goes out only when newly built CSS differs
 * from it.
 */
#include "properties/gui/panels/settings_group.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "foundation/core/colours/colours.h"
#include "foundation/gui/colours/color_edit.h"
#include "foundation/gui/colours/pick_color.h"
#include "properties/core/panels/panel_rules.h"

namespace vlm::props {

TSettingsGroup::TSettingsGroup(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {
  setAlignment(Qt::AlignLeft);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(4, 2, 4, 4);
  body_ = new QWidget(this);
  grid_ = new QGridLayout(body_);
  grid_->setContentsMargins(0, 0, 0, 0);
  grid_->setHorizontalSpacing(4);
  grid_->setVerticalSpacing(2);
  outer->addWidget(body_);
  CaptionButton = new QToolButton(this);
  CaptionButton->setAutoRaise(true);
  CaptionButton->setFocusPolicy(Qt::NoFocus);
  CaptionButton->setToolTip("Minimize/Maximize Panel");
  connect(CaptionButton, &QToolButton::clicked, this, &TSettingsGroup::ToggleClick);
  // The button is in no layout, so it is placed by hand here and again on resize and font changes.
  PlaceCaptionButton();
}

QLabel* TSettingsGroup::AddLabel(const QString& text, int row, int column, int columnSpan) {
  auto* label = new QLabel(text, body_);
  grid_->addWidget(label, row, column, 1, columnSpan, Qt::AlignLeft | Qt::AlignBottom);
  return label;
}

QHBoxLayout* TSettingsGroup::AddRow(int row) {
  auto* line = new QHBoxLayout;
  line->setSpacing(grid_->horizontalSpacing());
  // A column span of -1 runs the row to the grid's last column.
  grid_->addLayout(line, row, 0, 1, -1);
  return line;
}

QVBoxLayout* TSettingsGroup::Captioned(const QString& caption, QWidget* control, QLabel** label) {
  auto* column = new QVBoxLayout;
  column->setSpacing(0);
  auto* made = new QLabel(caption, body_);
  column->addWidget(made);
  column->addWidget(control);
  if (label) *label = made;
  return column;
}

ClosingCombo* TSettingsGroup::NewCombo(bool editable, int characters) {
  auto* combo = new ClosingCombo(body_);
  combo->setEditable(editable);
  // The width follows the font, not the items an owner fills in later.
  combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  combo->setMinimumContentsLength(characters);
  return combo;
}

QLineEdit* TSettingsGroup::NewEdit(int characters, bool stretches) {
  auto* edit = new QLineEdit(body_);
  const QFontMetrics metrics(edit->font());
  // Room for the text plus the frame and the text margins on both sides.
  const int width = metrics.horizontalAdvance(QString(characters, QLatin1Char('0'))) + metrics.averageCharWidth() + 10;
  if (stretches)
    edit->setMinimumWidth(width);
  else
    edit->setFixedWidth(width);
  return edit;
}

int TSettingsGroup::FoldedHeight() const {
  // The caption's own band: the group box's top margin holds the title.
  return std::max(contentsMargins().top(), CaptionButton->sizeHint().height()) + 2;
}

void TSettingsGroup::FitHeight() {
  // Rows just added, shown or hidden count only once the layout is recalculated, so this comes
  // before the size hint is read.
  body_->layout()->activate();
  const QMargins frame = contentsMargins();
  const QMargins inner = layout()->contentsMargins();
  // For example, frame margins of 20 and 4, inner margins of 2 and 4 and a body of 100 give 130.
  restoreHeight_ = frame.top() + frame.bottom() + inner.top() + inner.bottom() + body_->sizeHint().height();
  // The caption with its button must fit as well as the controls.
  const int captionWidth = fontMetrics().horizontalAdvance(title()) + CaptionButton->sizeHint().width() + 24;
  setMinimumWidth(std::max(
      captionWidth, frame.left() + frame.right() + inner.left() + inner.right() + body_->minimumSizeHint().width()));
  // A folded panel stays folded; the new height is only stored for the next Maximize.
  setFixedHeight(minimized_ ? FoldedHeight() : restoreHeight_);
}

void TSettingsGroup::PlaceCaptionButton() {
  const int side = std::max(16, fontMetrics().height());
  CaptionButton->setIconSize(QSize(side - 4, side - 4));
  // Leaves 6 pixels at the right edge: width 200 and side 16 put the button at x 178, ending at
  // 194.
  CaptionButton->setGeometry(width() - side - 6, 0, side, side);
  CaptionButton->raise();
}

void TSettingsGroup::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  PlaceCaptionButton();
}

void TSettingsGroup::changeEvent(QEvent* event) {
  QGroupBox::changeEvent(event);
  // Another font gives other heights.
  if (event->type() == QEvent::FontChange && restoreHeight_ > 0) {
    PlaceCaptionButton();
    FitHeight();
  }
}

void TSettingsGroup::SetIl(const PanelImages* images) {
  // Only the pointer is kept, so the list must outlive its use here; null is allowed and gives
  // empty icons.
  il_ = images;
  SetCaptionImage(captionImage_);
  for (auto it = glyphs_.begin(); it != glyphs_.end(); ++it) it.key()->setIcon(PanelImage(il_, it.value()));
}

void TSettingsGroup::SetCaptionImage(int image) {
  captionImage_ = image;
  CaptionButton->setIcon(PanelImage(il_, image));
}

void TSettingsGroup::Minimize() {
  // The controls go with their captions, so none is left half cut.
  body_->hide();
  SetCaptionImage(kImagePanelClosed);
  setFixedHeight(FoldedHeight());
  minimized_ = true;
}

// Needs an earlier FitHeight, since the height restored here is 0 until then.
void TSettingsGroup::Maximize() {
  body_->show();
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
  // Without a listener LastCss stays as it is, so edits made meanwhile are still reported at the
  // first check after an owner connects.
  if (!cssSource_ || !isSignalConnected(QMetaMethod::fromSignal(&TSettingsGroup::editExit))) return;
  const std::string css = cssSource_();
  if (css == LastCss) return;
  // LastCss is updated after the signal, so a directly connected handler still finds the previous
  // CSS there and can compare the two.
  emit editExit(this);
  LastCss = css;
}

void TSettingsGroup::ApplyLoadFold(bool found) {
  switch (FoldAfterLoading({.found = found, .minimized = minimized_, .autoHeight = autoHeight_})) {
    case FoldAfterLoad::kExpand: Maximize(); break;
    case FoldAfterLoad::kCollapse: Minimize(); break;
    case FoldAfterLoad::kKeep: break;
  }
}

void TSettingsGroup::WatchControl(QWidget* control, int watches) {
  // Flags add up over repeated calls: kCheckOnLeave with kReportMouseUp is 6, and a later
  // kChangeOnPress makes it 7.
  watches_[control] |= watches;
  control->installEventFilter(this);
}

void TSettingsGroup::WatchColourEdit(QLineEdit* edit, bool emptyAllowed) {
  WatchControl(edit, kCheckOnLeave | kReportMouseUp);
  colourEdits_.append(edit);
  connect(edit, &QLineEdit::textChanged, this, [this, edit, emptyAllowed] {
    // Text set by a load or a pick while the focus is elsewhere is not typing and must not be
    // reported as an edit.
    if (!edit->hasFocus()) return;
    // Comes before the completeness test because that test reads the edit's text afresh.
    DropTypedHash(edit);
    if (!IsCompleteColourText(edit->text().toStdString(), emptyAllowed)) return;
    ShowTypedColour(edit);
    emit cssChange(this);
  });
}

void TSettingsGroup::PickInto(QLineEdit* edit, int& alpha) {
  SetColorEdit(edit, PickColor(edit, static_cast<TColor>(-1), alpha), false);
  emit cssChange(this);
  // A button click need not take the focus from the edit, so the check made on leaving is done
  // here directly.
  CheckCssChanged();
}

QToolButton* TSettingsGroup::GlyphButton(int image, const QString& hint) {
  auto* button = new QToolButton(body_);
  button->setToolTip(hint);
  button->setAutoRaise(true);
  // Remembered so that SetIl can replace the icon later; before the first SetIl the button is
  // blank.
  glyphs_[button] = image;
  button->setIcon(PanelImage(il_, image));
  return button;
}

// Call this after WatchColourEdit: Qt runs slots in the order they were connected, and the
// lower-casing has to come last.
void TSettingsGroup::KeepLowerCase(QLineEdit* edit) {
  // Runs after the colour rule's handler, which may have written the
  // swatch's upper-case text with the edit's signals blocked.
  connect(edit, &QLineEdit::textChanged, this, [edit] {
    const QString lower = edit->text().toLower();
    if (lower == edit->text()) return;
    // Blocking keeps setText from running the textChanged handlers again. The cursor is saved
    // because setText moves it to the end, which would disturb typing in the middle.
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
  // These three swatch colours count as unpainted, so RecordColour then gets an empty swatch
  // colour beside the text.
  const bool painted = swatch != clNone && swatch != clWindow && swatch != clWindowText;
  return RecordColour(edit->text().toStdString(), painted ? ColorToHtml(swatch) : std::string());
}

bool TSettingsGroup::eventFilter(QObject* watched, QEvent* event) {
  // A control that was never registered yields 0, so no rule applies to it.
  const int watches = watches_.value(watched, 0);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      // Sent before the control handles the press, so the panel's CSS is still unchanged at this
      // point.
      if (watches & kChangeOnPress) emit cssChange(this);
      break;
    case QEvent::MouseButtonRelease:
      if (watches & kReportMouseUp)
        emit editMouseUp(qobject_cast<QLineEdit*>(watched), static_cast<QMouseEvent*>(event));
      break;
    case QEvent::FocusOut:
      if (watches & kCheckOnLeave) CheckCssChanged();
      break;
    case QEvent::KeyPress: {
      const QString text = static_cast<QKeyEvent*>(event)->text();
      // Keys without text, such as the arrows, pass through. Returning true swallows a refused
      // character before the control sees it; the other rules only observe.
      if ((watches & kLengthKeys) && !text.isEmpty() && !IsLengthKey(text.toUcs4().value(0))) return true;
      break;
    }
    default: break;
  }
  return QGroupBox::eventFilter(watched, event);
}

}  // namespace vlm::props
