/*
 * Rewrites blanks on each edit; setText does not emit textEdited, so the handler never calls
 * itself.
 */
#include "templates/gui/styles/style_name_field.h"

#include <QLineEdit>

namespace vlm {

void TurnTypedBlanksIntoUnderscores(QLineEdit* field) {
  QObject::connect(field, &QLineEdit::textEdited, field, [field](QString text) {
    if (!text.contains(' ')) return;
    // setText moves the caret to the end, so its place is read first.
    const int caret = field->cursorPosition();
    field->setText(text.replace(' ', '_'));
    field->setCursorPosition(caret);
  });
}

}  // namespace vlm
