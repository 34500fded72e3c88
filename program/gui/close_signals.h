// SIGTERM and SIGINT become a close request of the main window, so its
// close and destroy steps run (the project saved, the settings written).
#pragma once
#include <QObject>
#include <functional>

class QSocketNotifier;

namespace vlm {

class CloseSignals : public QObject {
 public:
  explicit CloseSignals(std::function<void()> onSignal);
  ~CloseSignals() override;  // the default handlers come back

 private:
  std::function<void()> onSignal_;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace vlm
