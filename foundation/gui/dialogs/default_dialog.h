// The base of the program's property and settings dialogs, a sizeable tool
// window of 403 x 265: a content area, a button column on the right with
// "Ok" and "Cancel", and a placement that is stored under the dialog's
// objectName when it closes and applied again when it is next shown.
//
// A descendant sets its objectName (its placement key), puts its controls
// into panelMain, connects btn_Ok and btn_Cancel itself (the base connects
// neither), and may hide, move or re-caption the buttons. Enter presses
// btn_Ok; Escape presses btn_Cancel while it is shown. The dialog opens with
// its first field taking the keys, unless the descendant focused another.
#pragma once
#include <QDialog>

class QFrame;
class QPushButton;

namespace vlm {

class TfrmDefaultDialog : public QDialog {
  Q_OBJECT

 public:
  // Where the dialog opens: centred on the screen with its restored size, or
  // at its restored (else designed) position.
  enum class Position { ScreenCenter, Designed };

  explicit TfrmDefaultDialog(QWidget* parent = nullptr);

  void setPositionRule(Position position) { position_ = position; }

  void setSizeable(bool sizeable);

  void done(int result) override;

  QFrame* panelMain;        // the content area, 2-pixel margin
  QWidget* PanelButtons;    // 64 pixels wide, buttons placed by position
  QPushButton* btn_Ok;      // "Ok", left 3, top 5, 58 x 24, default button
  QPushButton* btn_Cancel;  // "Cancel", left 3, top 30, 58 x 24

 protected:
  // Runs when the dialog is shown, before the position rule: restores the
  // placement. A descendant's override calls this first, then fills its
  // controls.
  virtual void FormShow();
  // Runs once per showing when the dialog closes by any path (OK, Cancel,
  // Escape, the close box): stores the placement. An override calls this.
  virtual void FormClose();

  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void CentreOnScreen();
  // The first field of panelMain that takes Tab gets the keyboard.
  void FocusFirstField();

  Position position_ = Position::ScreenCenter;
  bool sizeable_ = true;
  bool closeStored_ = false;
};

}  // namespace vlm
