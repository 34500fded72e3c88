// The code editor of the template and HTML editors: HTML or CSS colouring,
// line numbers, folding and a search, over QScintilla. Texts go in and out
// as UTF-8; lines are counted from 0.
#pragma once
#include <Qsci/qsciscintilla.h>

#include <string>
#include <vector>

namespace vlm {

class CodeEditor : public QsciScintilla {
  Q_OBJECT

 public:
  enum class Language { kHtml, kCss };
  explicit CodeEditor(Language language, QWidget* parent = nullptr);

  void SetCode(const std::string& text);
  std::string Code() const;
  std::vector<std::string> CodeLines() const;
  // Replaces the whole text by the lines, keeping the caret's line and the
  // scroll position, as one undo step.
  void SetCodeLines(const std::vector<std::string>& lines);
  int CaretLine() const;
  void GoToLine(int line);
  // Moves the caret to the first line holding Text (any case); false when none.
  bool FindLine(const std::string& text);

 signals:
  // The caret came to rest on a line by a click or the Up and Down keys.
  void caretLineChosen(int line);

 protected:
  void keyReleaseEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace vlm
