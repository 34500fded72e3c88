/*
 * Colours HTML one text block at a time, scanning from left to right. highlightBlock finds where a
 * comment, tag or entity starts, and the part functions colour it and return the position to go on
 * from. The block state tells the next line whether it begins inside a comment or a tag. When that
 * state changes, Qt highlights the following block again, so opening a comment recolours the lines
 * below it.
 */
#include "foundation/gui/text/html_highlighter.h"

namespace vlm {
namespace {

// The first block sees a previous state of -1, which matches none of these and so counts as plain
// text.
enum BlockState { kText = 0, kInComment = 1, kInTag = 2 };

bool IsNameChar(QChar c) { return c.isLetterOrNumber() || c == '-' || c == '_' || c == ':' || c == '.'; }

int NameEnd(const QString& text, int at) {
  while (at < text.size() && IsNameChar(text[at])) ++at;
  return at;
}

QTextCharFormat Coloured(const char* colour, bool italic = false) {
  QTextCharFormat format;
  format.setForeground(QColor(colour));
  format.setFontItalic(italic);
  return format;
}

// "&amp;", "&#160;", "&#x2014;": the length of the entity at At, 0 for none.
int EntityLength(const QString& text, int at) {
  const int semicolon = text.indexOf(';', at + 1);
  // At most nine characters may stand between the ampersand and the semicolon, and at least one.
  // For "&#160;" at 0 the semicolon is at 5 and the length is 6; "&;" gives 0.
  if (semicolon < 0 || semicolon - at > 10 || semicolon == at + 1) return 0;
  for (int i = at + 1; i < semicolon; ++i)
    if (!text[i].isLetterOrNumber() && !(i == at + 1 && text[i] == '#')) return 0;
  return semicolon + 1 - at;
}

}  // namespace

HtmlHighlighter::HtmlHighlighter(QTextDocument* document)
    : QSyntaxHighlighter(document),
      tagFormat(Coloured("#000080")),
      attributeFormat(Coloured("#800000")),
      valueFormat(Coloured("#0000ff")),
      entityFormat(Coloured("#800080")),
      commentFormat(Coloured("#808080", true)) {
  tagFormat.setFontWeight(QFont::Bold);
}

int HtmlHighlighter::CommentPart(const QString& text, int at) {
  const int end = text.indexOf("-->", at);
  // Without an end mark the rest of the line is comment, and the state makes the next line start
  // here again.
  if (end < 0) {
    setFormat(at, text.size() - at, commentFormat);
    setCurrentBlockState(kInComment);
    return text.size();
  }
  setFormat(at, end + 3 - at, commentFormat);
  setCurrentBlockState(kText);
  return end + 3;
}

int HtmlHighlighter::TagPart(const QString& text, int at) {
  // Set first, so that a line ending before the closing bracket leaves the tag open for the next
  // one.
  setCurrentBlockState(kInTag);
  while (at < text.size()) {
    const QChar c = text[at];
    if (c == '>') {
      setFormat(at, 1, tagFormat);
      setCurrentBlockState(kText);
      return at + 1;
    }
    if (c == '"' || c == '\'') {
      const int close = text.indexOf(c, at + 1);
      // A quote that is not closed on this line colours the rest of it.
      const int end = close < 0 ? text.size() : close + 1;
      setFormat(at, end - at, valueFormat);
      at = end;
    } else if (c == '/' && at + 1 < text.size() && text[at + 1] == '>') {
      setFormat(at, 2, tagFormat);
      setCurrentBlockState(kText);
      return at + 2;
    } else if (IsNameChar(c)) {
      const int end = NameEnd(text, at);
      setFormat(at, end - at, attributeFormat);
      at = end;
    } else {
      // Spaces, equal signs and a lone slash keep the default look.
      ++at;
    }
  }
  return at;
}

void HtmlHighlighter::highlightBlock(const QString& text) {
  setCurrentBlockState(kText);
  int at = 0;
  if (previousBlockState() == kInComment)
    at = CommentPart(text, 0);
  else if (previousBlockState() == kInTag)
    at = TagPart(text, 0);
  while (at < text.size()) {
    // Must be tested before the tag branch, which would also accept "<!".
    if (text.mid(at, 4) == "<!--") {
      at = CommentPart(text, at);
    } else if (text[at] == '<' && at + 1 < text.size() &&
               (text[at + 1].isLetter() || text[at + 1] == '/' || text[at + 1] == '!' || text[at + 1] == '?')) {
      // Skips the bracket and the character already checked, then takes the rest of the name:
      // "</div>" at 0 gives 5, so "</div" is coloured here and TagPart colours the bracket.
      const int end = NameEnd(text, at + 2);
      setFormat(at, end - at, tagFormat);
      at = TagPart(text, end);
    } else if (text[at] == '&' && EntityLength(text, at) > 0) {
      const int length = EntityLength(text, at);
      setFormat(at, length, entityFormat);
      at += length;
    } else {
      ++at;
    }
  }
}

}  // namespace vlm
