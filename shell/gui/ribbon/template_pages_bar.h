// "Template Pages": a floating tool bar dropped down from the Insert Page
// group's Blank button, one button per ready-made page kind, each opening
// the New Page dialog on its kind. It frees itself when it closes.
#pragma once
#include <QFrame>
#include <functional>
#include <vector>

class QToolButton;

namespace vlm {

class Tweb_morepages2_frm : public QFrame {
  Q_OBJECT
 public:
  explicit Tweb_morepages2_frm(QWidget* parent = nullptr);
  // What a button's click does: hides the bar, runs the dialog, closes.
  void Choose(int kind);

  std::vector<QToolButton*> buttons;
  QToolButton* btn_close;
  // Opens the New Page dialog (replaced by tests).
  std::function<void(int kind)> OpenPage;

 protected:
  void closeEvent(QCloseEvent* event) override;
};

// Opens the bar just below Anchor and hands it to the drop-down watch.
Tweb_morepages2_frm* ShowTemplatePagesBar(QWidget& owner, const QWidget* anchor);

}  // namespace vlm
