// Input methods on the page editor view: the committed text is typed in the
// typing style; the text still being composed (the preedit) is only drawn,
// underlined at the caret, and never enters the document or its undo steps.
#pragma once
#include <QString>
#include <QVariant>

#include "editor/core/api/editor.h"

class QInputMethodEvent;
class QPainter;

namespace vlm::editor {

class PageEditorView;

class ImeInput {
 public:
  ImeInput(PageEditorView& view, IEditor& editor) : view_(view), editor_(editor) {}

  void Event(QInputMethodEvent& event);
  // What the input method asks of the view; an invalid value for other queries.
  QVariant Query(Qt::InputMethodQuery query) const;
  void PaintPreedit(QPainter& painter) const;
  const QString& preedit() const { return preedit_; }

 private:
  PageEditorView& view_;
  IEditor& editor_;
  QString preedit_;
};

}  // namespace vlm::editor
