// Cuts HTML text into comments, text runs and tags for the importer. It never
// rejects input and does not check nesting; it walks the text once, so any
// bytes take time in proportion to their length.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vlm {

enum class HtmlTokenKind { Comment = 0, Text = 1, Tag = 2 };

class HtmlParser {
 public:
  // In UTF-8 mode the text is UTF-8 and so is every token; otherwise the text
  // is 8-bit text of codePage and decoded references become bytes of it.
  HtmlParser(std::string text, bool utf8, int codePage);

  // The text ends at its first zero byte.
  bool AtEnd() const { return position_ >= source_.size(); }
  // Offset of the next unread byte from the start of the text.
  std::size_t Position() const { return position_; }

  // Reads one token and moves behind it; does nothing at the end.
  void NextToken();

  HtmlTokenKind tokenKind() const { return kind_; }
  // A comment's whole text from "<!--"; a tag's name as written ("/p" for an
  // end tag); a text run with white space collapsed and references decoded.
  const std::string& tokenText() const { return token_; }
  // The tag's attributes: lower-case name, "=" and the value as written, or
  // the bare name.
  const std::vector<std::string>& attributes() const { return attributes_; }
  // Source line of the position, counted over the line feeds of text runs.
  int line() const { return line_; }

  // The value of the first attribute named exactly `name`; bare names are never found.
  std::string GetAttr(std::string_view name) const;

  // One reference name as text: its character, "" for a numeric reference
  // that names none, else "&" + name + ";" as written.
  std::string DecodeEntity(std::string_view name) const;
  // Link targets: every "&" + letters or digits + ";" decoded by DecodeEntity.
  std::string DecodeEntities(std::string_view text) const;

  bool utf8() const { return utf8_; }

  // The last non-empty text run ended in a blank; the importer also sets it
  // at block boundaries so that the next run loses its leading blank.
  bool previousEndedInSpace = false;
  // Off inside preformatted text: runs keep their white space.
  bool collapseWhiteSpace = true;

 private:
  void ReadComment();
  void ReadTag();
  void ReadAttributes();
  void ReadTextRun();
  // Appends the reference at `at` ("&" ...) of a run ending at `end`; returns
  // the position behind what it consumed.
  std::size_t AppendReference(std::size_t at, std::size_t end);
  void SkipBlanks();

  std::string source_;
  bool utf8_;
  int codePage_;
  std::size_t position_ = 0;
  std::string token_;
  std::vector<std::string> attributes_;
  HtmlTokenKind kind_ = HtmlTokenKind::Text;
  int line_ = 1;
};

// With isUtf8 the UTF-8 text in codePage ("?" for a character it lacks,
// U+FFFD first for bytes that are not UTF-8); otherwise the text as it is.
std::string ConvertToCodePage(std::string_view text, bool isUtf8, int codePage);

}  // namespace vlm
