// The program's task dialogs: a text with an icon and a set of buttons,
// answered with a modal-result number (see foundation/core/ports/prompter.h).
//
// Icon codes: 81 information, 84 warning, 98 error, 99 question, anything
// else none (and the application's title as caption). Button flags: 1 OK,
// 2 Yes, 4 No, 8 Cancel, 16 Retry, 32 Close. Results: 1 OK, 2 Cancel,
// 3 Close, 4 Retry, 6 Yes, 7 No; 0 when no dialog can be shown (no
// application object).
#pragma once
#include <QString>

class QWidget;

namespace vlm {

// An empty title gives the application's title; an empty instruction shows
// the text alone.
int ShowTaskDialog(QWidget* owner, const QString& windowTitle, const QString& mainInstruction, const QString& text,
                   int buttons, int icon);

int TaskMessage(QWidget* owner, const QString& text, int icon);              // OK
int TaskAskYesNo(QWidget* owner, const QString& text, int icon);             // 6 or 7
int TaskAskRetryCancel(QWidget* owner, const QString& text, int icon);       // Cancel, Retry
int TaskAskRetryCancelClose(QWidget* owner, const QString& text, int icon);  // Cancel, Retry, Close

// True when a QApplication exists, so widgets can be shown.
bool CanShowDialogs();

}  // namespace vlm
