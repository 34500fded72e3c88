/*
 * Shows four text panels and a progress bar whose text is kept apart in barText_. Changes to that
 * text or to the progress state end in ShowProgress, which redraws the bar from both. The edited
 * mark persists between calls, and its caption lands in panel 1.
 */
#include "shell/gui/window/shell_status_bar.h"

#include <QLabel>
#include <algorithm>
#include <QProgressBar>

namespace vlm {
namespace {

constexpr int kProgressWidth = 200;

}  // namespace

ShellStatusBar::ShellStatusBar(QWidget* parent) : QStatusBar(parent) {
  setObjectName("StatusBar");
  const int widths[4] = {180, 130, 220, 160};
  for (int i = 0; i < 4; ++i) {
    panels_[i] = new QLabel(this);
    panels_[i]->setObjectName(QString("statusPanel%1").arg(i));
    panels_[i]->setMinimumWidth(widths[i]);
    // Only the last panel stretches, taking the spare width.
    addWidget(panels_[i], i == 3 ? 1 : 0);
  }
  bar_ = new QProgressBar(this);
  bar_->setObjectName("statusProgress");
  bar_->setFixedWidth(kProgressWidth);
  bar_->setTextVisible(true);
  addPermanentWidget(bar_);
  ShowProgress();
}

// Index 4 addresses the bar's text; other indexes outside 0 to 3 are ignored.
void ShellStatusBar::SetPanelText(int panel, const QString& text) {
  if (panel == 4) {
    barText_ = text;
    ShowProgress();
  } else if (panel >= 0 && panel < 4) {
    panels_[panel]->setText(text);
  }
}

QString ShellStatusBar::PanelText(int panel) const {
  if (panel == 4) return barText_;
  return panel >= 0 && panel < 4 ? panels_[panel]->text() : QString();
}

void ShellStatusBar::SetProgressMax(int maximum) {
  progress_.maximum = maximum;
  ShowProgress();
}

void ShellStatusBar::SetProgress(int value, bool increment, bool toEnd) {
  progress_.Set(value, increment, toEnd);
  ShowProgress();
}

void ShellStatusBar::SetPageEditedCaption(const std::string& text, int viewWidth, int viewHeight) {
  mark_.Apply(text);
  panels_[1]->setText(QString::fromStdString(mark_.Caption(viewWidth, viewHeight)));
}

void ShellStatusBar::mouseDoubleClickEvent(QMouseEvent*) { emit DoubleClicked(); }

// The maximum goes in first because QProgressBar ignores values outside its range. For the width,
// a 230-pixel text with 7-pixel average characters gives 230 + 28 = 258, while an empty text stays
// at 200.
void ShellStatusBar::ShowProgress() {
  bar_->setMaximum(progress_.maximum);
  bar_->setValue(progress_.position);
  // The timing text of the last full build, else nothing: the bar itself shows the progress.
  bar_->setFormat(barText_.isEmpty() ? QString() : barText_);
  // The box grows to show the whole timing text.
  bar_->setFixedWidth(
      std::max(kProgressWidth, fontMetrics().horizontalAdvance(barText_) + 4 * fontMetrics().averageCharWidth()));
  bar_->setToolTip(barText_);
}

}  // namespace vlm
