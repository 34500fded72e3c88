// "Live Pages": a drop-down bar with one button per live page kind, each
// opening the New Page dialog on its kind. It closes when the user clicks
// anywhere else (a pop-up window).
#pragma once
#include <QFrame>
#include <functional>
#include <string>
#include <vector>

class QToolButton;

namespace vlm {

class Tweb_morepages_frm : public QFrame {
  Q_OBJECT
 public:
  explicit Tweb_morepages_frm(QWidget* parent = nullptr);
  // Buttons of the database kinds are enabled only with MySQL on.
  void ShowStates(bool mysqlEnabled);
  // Puts the buttons in as many rows as a bar `width` pixels wide needs.
  void WrapInto(int width);
  // What a button's click does; the dialog itself is run by OpenPage.
  void Choose(int kind);

  // Opens the New Page dialog (replaced by tests).
  std::function<void(int kind, const std::string& layout)> OpenPage;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::vector<QToolButton*> buttons;
  QToolButton* btn_close;
};

}  // namespace vlm
