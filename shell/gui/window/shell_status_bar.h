// The main window's status bar: 0 template caption, 1 page-view size and
// edited mark, 2 page status or server address, 3 the browser's status, 4 a
// progress bar that also carries the last build's timing text.
#pragma once
#include <QStatusBar>

#include "shell/core/status/status_rules.h"

class QLabel;
class QProgressBar;

namespace vlm {

class ShellStatusBar : public QStatusBar {
  Q_OBJECT
 public:
  explicit ShellStatusBar(QWidget* parent = nullptr);

  void SetPanelText(int panel, const QString& text);
  QString PanelText(int panel) const;
  void SetProgressMax(int maximum);
  void SetProgress(int value, bool increment, bool toEnd);
  const ProgressBarState& Progress() const { return progress_; }
  // Keeps or changes the edited mark and shows the page view's size with it.
  void SetPageEditedCaption(const std::string& text, int viewWidth, int viewHeight);

 signals:
  void DoubleClicked();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void ShowProgress();

  QLabel* panels_[4];
  QProgressBar* bar_;
  QString barText_;
  ProgressBarState progress_;
  PageEditedMark mark_;
};

}  // namespace vlm
