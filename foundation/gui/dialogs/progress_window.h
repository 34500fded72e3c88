// The slim stay-on-top window with one progress bar that long file jobs show,
// and the GUI's implementation of the progress port. Closing it (Alt+F4) or
// answering Yes to "Stop?" after Escape records a stop request in Cancelled();
// jobs that honour it check it between their steps.
#pragma once
#include <QWidget>

#include "foundation/core/ports/progress.h"

class QFrame;
class QProgressBar;

namespace vlm {

class TdlgProg : public QWidget, public Progress {
  Q_OBJECT

 public:
  explicit TdlgProg(QWidget* parent = nullptr);

  // Caption and maximum, bar at 0; does not show the window.
  void Start(const QString& caption, int maximum);
  // Advances the bar unless that would pass the maximum.
  void StepBy(int count);

  // The progress port: Open starts and shows the window, Close hides it.
  void Open(const std::string& caption, int maximum) override;
  void SetPosition(int position) override;
  void Step(int amount) override { StepBy(amount); }
  void Close() override { hide(); }
  bool Cancelled() const override { return cancelled_; }

  QFrame* Panel1;
  QProgressBar* NewProgress;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool cancelled_ = false;
};

}  // namespace vlm
