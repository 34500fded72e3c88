/*
 * Sets up a QScintilla editor for HTML or CSS and moves its text in and out as UTF-8 strings or
 * lines. Searching and replacing work on lines split from the whole text, whose index serves as
 * the editor's line number. The two event handlers let the base class act first and then report
 * the line where the caret stands.
 */
#include "foundation/gui/text/code_editor.h"

#include <Qsci/qscilexercss.h>
#include <Qsci/qscilexerhtml.h>

#include <QFontDatabase>
#include <QKeyEvent>
#include <QMouseEvent>

#include "foundation/core/text/search/text_search.h"
#include "foundation/core/files/writing/text_file.h"

namespace vlm {

CodeEditor::CodeEditor(Language language, QWidget* parent) : QsciScintilla(parent) {
  const QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  // The editor is the lexer's parent and so deletes it; setLexer takes no ownership.
  QsciLexer* lexer = language == Language::kHtml ? static_cast<QsciLexer*>(new QsciLexerHTML(this))
                                                 : static_cast<QsciLexer*>(new QsciLexerCSS(this));
  lexer->setDefaultFont(font);
  lexer->setFont(font);
  setLexer(lexer);
  setUtf8(true);
  setEolMode(EolWindows);
  setMarginType(0, NumberMargin);
  // Wide enough for line numbers of five digits.
  setMarginWidth(0, QFontMetrics(font).horizontalAdvance("00000"));
  setMarginLineNumbers(0, true);
  setFolding(BoxedTreeFoldStyle);
  setBraceMatching(SloppyBraceMatch);
  setAutoIndent(true);
}

void CodeEditor::SetCode(const std::string& text) {
  // setText also clears the undo history, so a newly set text cannot be undone back to the former
  // one.
  setText(QString::fromStdString(text));
  setModified(false);
}

std::string CodeEditor::Code() const { return text().toStdString(); }

std::vector<std::string> CodeEditor::CodeLines() const { return SplitTextLines(Code()); }

void CodeEditor::SetCodeLines(const std::vector<std::string>& codeLines) {
  const int caret = CaretLine();
  const int top = firstVisibleLine();
  beginUndoAction();
  selectAll();
  // Replacing a selection, unlike setText, keeps the undo history.
  replaceSelectedText(QString::fromStdString(JoinTextLines(codeLines)));
  endUndoAction();
  setFirstVisibleLine(top);
  setCursorPosition(std::min(caret, std::max(0, lines() - 1)), 0);
}

int CodeEditor::CaretLine() const {
  int line = 0, index = 0;
  getCursorPosition(&line, &index);
  return line;
}

void CodeEditor::GoToLine(int line) {
  setCursorPosition(line, 0);
  // Unfolds the line if it lies inside a closed fold.
  ensureLineVisible(line);
}

// When no line matches, caret and scroll position stay as they were.
bool CodeEditor::FindLine(const std::string& text) {
  const std::vector<std::string> all = CodeLines();
  for (size_t at = 0; at < all.size(); ++at)
    if (ContainsNoCase(all[at], text)) {
      GoToLine(static_cast<int>(at));
      return true;
    }
  return false;
}

void CodeEditor::keyReleaseEvent(QKeyEvent* event) {
  QsciScintilla::keyReleaseEvent(event);
  if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) emit caretLineChosen(CaretLine());
}

void CodeEditor::mouseReleaseEvent(QMouseEvent* event) {
  QsciScintilla::mouseReleaseEvent(event);
  emit caretLineChosen(CaretLine());
}

}  // namespace vlm
