// The window of a long site operation's progress. Its content panel is moved
// into the main window's page area while the operation runs; the Cancel
// button, closing the window and Escape answered "Yes" cancel it.
#pragma once
#include <QFrame>
#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;

namespace vlm {

class BuildProgress;

class BuildProgressWindow : public QWidget {
  Q_OBJECT
 public:
  explicit BuildProgressWindow(BuildProgress& progress, QWidget* parent = nullptr);
  ~BuildProgressWindow() override;

  QFrame* ContentPanel() const { return panel_; }
  // Moves the content panel into `host` (the main window's page area), and back.
  void MovePanelTo(QWidget* host);
  void TakePanelBack();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Refresh();

  BuildProgress& progress_;
  QPointer<QFrame> panel_;  // a host may delete it while it is moved out
  QLabel* image_;
  QLabel* stageLabel_;
  QLabel* itemLabel_;
  QPushButton* cancel_;
  QString shownImage_;
};

}  // namespace vlm
