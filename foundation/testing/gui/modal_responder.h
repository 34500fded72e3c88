// Answers the modal dialogs a GUI test opens. Each scripted step runs on the
// active modal widget, one step per poll, so a step may open a nested dialog
// that the next step answers; a step that waits (for a page to load) keeps
// its dialog to itself meanwhile. A dialog that is still open when the script is
// used up is recorded and rejected after a few seconds, so a test never hangs.
// Creating a responder creates the test program's application object.
#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <deque>
#include <functional>
#include <vector>

class QAbstractButton;
class QWidget;

namespace vlm::testing {

struct SeenDialog {
  QString objectName;
  QString title;
  QString text;  // see DialogText
};

class ModalResponder : public QObject {
 public:
  using Step = std::function<void(QWidget* dialog)>;

  ModalResponder();
  ~ModalResponder() override;

  ModalResponder& Then(Step step);
  // Shorthand steps.
  ModalResponder& Click(const QString& button);  // by object name or caption
  ModalResponder& Reject();                      // the close box

  bool Done() const { return steps_.empty(); }
  std::vector<SeenDialog> seen;        // every dialog a step ran on, in order
  std::vector<SeenDialog> unanswered;  // dialogs left open with no step

 private:
  void Poll();
  QTimer timer_;
  std::deque<Step> steps_;
  bool stepPending_ = false;
  std::vector<QPointer<QWidget>> running_;  // the dialogs whose steps run, innermost last
  QPointer<QWidget> idleDialog_;
  int idleTicks_ = 0;
};

// A message box's text and informative text, or else the texts of the
// dialog's visible labels, joined by "\n".
QString DialogText(QWidget* dialog);

// A button of the dialog whose object name or caption (without "&") is
// `nameOrCaption`; nullptr when none.
QAbstractButton* FindButton(QWidget* dialog, const QString& nameOrCaption);
void ClickButton(QWidget* dialog, const QString& nameOrCaption);

// Sets the text of a line edit, or of an editable combo box, by object name.
void SetEditText(QWidget* dialog, const QString& objectName, const QString& text);

}  // namespace vlm::testing
