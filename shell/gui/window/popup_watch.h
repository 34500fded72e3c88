// Closes a drop-down tool window when the user clicks outside it: the
// window is recorded with its screen rectangle, and an application event
// filter watches left-button presses and releases until it closes.
#pragma once
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

namespace vlm {

class PopupWatch : public QObject {
  Q_OBJECT
 public:
  static PopupWatch& Instance();
  // Records the form's rectangle and installs the filter unless installed.
  void Watch(QWidget* form);
  // Removes the filter (the close handler of the main window, or the form closing).
  void Remove();
  // Removes the filter when Form is the one watched (the form closing itself).
  void Release(const QWidget* form);
  bool Installed() const { return installed_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> form_;
  QRect area_;
  bool installed_ = false;
};

// Called by the drop-down tool windows right after they are shown.
void WatchPopupForm(QWidget* form);

}  // namespace vlm
