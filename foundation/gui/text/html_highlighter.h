// HTML colouring for plain text boxes that hold HTML: tag names, attribute
// names, quoted values, entities and comments each in their own colour. A
// comment or a tag may go on over several lines.
#pragma once
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

class QTextDocument;

namespace vlm {

class HtmlHighlighter : public QSyntaxHighlighter {
  Q_OBJECT

 public:
  explicit HtmlHighlighter(QTextDocument* document);

  QTextCharFormat tagFormat, attributeFormat, valueFormat, entityFormat, commentFormat;

 protected:
  void highlightBlock(const QString& text) override;

 private:
  // Colours from At to the end of the tag or the line; the next position.
  int TagPart(const QString& text, int at);
  int CommentPart(const QString& text, int at);
};

}  // namespace vlm
