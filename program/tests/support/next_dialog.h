// Answers the modal dialog that the next command opens: a test sets what a
// user sets in it and presses OK, and learns whether it was answered at all.
#pragma once
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>

namespace vlm::testing {

// Runs `fill` on the modal dialog of type Dialog that the next command opens
// and accepts it; `answered` tells whether such a dialog opened.
template <class Dialog>
void AnswerNextDialog(std::function<void(Dialog&)> fill, bool& answered) {
  QTimer::singleShot(0, [fill, &answered] {
    auto* dialog = dynamic_cast<Dialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    fill(*dialog);
    answered = true;
    dialog->accept();
  });
}

}  // namespace vlm::testing
