/*
 * Walks its own copy of the text with a single position: NextToken looks at the byte there and
 * picks the reader for a comment, a tag or a text run, which leaves the kind, the token and the
 * position set for the caller. References in text runs are decoded while reading, but attribute
 * values stay as written until the caller passes them to DecodeEntities. The caller steers the
 * next text run through collapseWhiteSpace and previousEndedInSpace, so both must be set before
 * the NextToken call they are meant for.
 */
#include "content/core/import/html_parser.h"

#include "content/core/import/html_entities.h"
#include "foundation/core/text/shaping/text_case.h"
#include "platform/codepage/codepage.h"

namespace vlm {
namespace {

constexpr bool IsHtmlSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

constexpr bool EndsTagName(char c) { return IsHtmlSpace(c) || c == '/' || c == '>'; }

}  // namespace

HtmlParser::HtmlParser(std::string text, bool utf8, int codePage)
    : source_(std::move(text)), utf8_(utf8), codePage_(utf8 ? codepage::kUtf8 : codePage) {
  // Cutting the text once here lets the readers below test only against its size.
  const std::size_t zero = source_.find('\0');
  if (zero != std::string::npos) source_.resize(zero);
}

void HtmlParser::NextToken() {
  if (AtEnd()) return;
  attributes_.clear();
  if (source_[position_] != '<') {
    ReadTextRun();
  } else if (source_.compare(position_, 4, "<!--") == 0) {
    ReadComment();
  } else {
    ReadTag();
  }
}

void HtmlParser::ReadComment() {
  kind_ = HtmlTokenKind::Comment;
  // "<!-->" does not close itself: the end mark starts behind the opening one.
  const std::size_t close = source_.find("-->", position_ + 4);
  // A comment that is never closed takes the rest of the text. In "<!--a-->" the mark is found at
  // 5, so the token ends at 8.
  const std::size_t end = close == std::string::npos ? source_.size() : close + 3;
  token_.assign(source_, position_, end - position_);
  position_ = end;
}

void HtmlParser::ReadTag() {
  kind_ = HtmlTokenKind::Tag;
  const std::size_t start = ++position_;
  // The first character always belongs to the name, so an end tag's name
  // keeps its "/".
  if (position_ < source_.size()) ++position_;
  while (position_ < source_.size() && !EndsTagName(source_[position_])) ++position_;
  token_.assign(source_, start, position_ - start);
  if (position_ < source_.size() && IsHtmlSpace(source_[position_])) ReadAttributes();
  // This serves tags without attributes, such as "<br/>". In "<br />" ReadAttributes has already
  // taken the "/" as a bare attribute and stopped at the ">".
  if (position_ < source_.size() && source_[position_] == '/') ++position_;
  if (position_ < source_.size() && source_[position_] == '>') ++position_;
}

void HtmlParser::SkipBlanks() {
  while (position_ < source_.size() && IsHtmlSpace(source_[position_])) ++position_;
}

// Stops in front of the ">" and leaves it to ReadTag. Each pass takes at least one byte: a name
// character or, where the name is empty as in "<a =x>", the "=" itself, so the loop cannot stand
// still.
void HtmlParser::ReadAttributes() {
  const std::size_t size = source_.size();
  for (;;) {
    SkipBlanks();
    if (position_ >= size || source_[position_] == '>') return;
    const std::size_t nameStart = position_;
    while (position_ < size && !IsHtmlSpace(source_[position_]) && source_[position_] != '=' &&
           source_[position_] != '>')
      ++position_;
    std::string attribute = LowerAscii(std::string_view(source_).substr(nameStart, position_ - nameStart));
    SkipBlanks();
    if (position_ < size && source_[position_] == '=') {
      ++position_;
      SkipBlanks();
      std::size_t valueStart = position_, valueEnd;
      // A quoted value may hold blanks and ">", as it ends only at the same kind of quote; if that
      // is missing, it runs to the end of the text. An unquoted value keeps a trailing slash:
      // "<img src=a/>" gives "src=a/".
      if (position_ < size && (source_[position_] == '"' || source_[position_] == '\'')) {
        const std::size_t close = source_.find(source_[position_], ++valueStart);
        valueEnd = close == std::string::npos ? size : close;
        position_ = close == std::string::npos ? size : close + 1;
      } else {
        while (position_ < size && !IsHtmlSpace(source_[position_]) && source_[position_] != '>') ++position_;
        valueEnd = position_;
      }
      attribute += '=';
      attribute.append(source_, valueStart, valueEnd - valueStart);
    }
    attributes_.push_back(std::move(attribute));
  }
}

void HtmlParser::ReadTextRun() {
  kind_ = HtmlTokenKind::Text;
  const std::size_t start = position_;
  // A run stops in front of the next "<" or just behind a line feed, so it holds one line feed at
  // most and line_ grows by single steps.
  std::size_t end = start;
  while (end < source_.size() && source_[end] != '<' && source_[end] != '\n') ++end;
  if (end < source_.size() && source_[end] == '\n') {
    ++end;  // the line feed belongs to the run
    ++line_;
  }
  position_ = end;

  token_.clear();
  std::size_t i = start;
  // This joins blanks across tags: in "a <b> b" the second run loses its leading blank, since the
  // first one ended in a blank.
  if (collapseWhiteSpace && IsHtmlSpace(source_[i]) && previousEndedInSpace) {
    while (i < end && IsHtmlSpace(source_[i])) ++i;
  }
  while (i < end) {
    const char c = source_[i];
    if (collapseWhiteSpace && IsHtmlSpace(c)) {
      while (i < end && IsHtmlSpace(source_[i])) ++i;
      token_ += ' ';
    } else if (c == '&') {
      i = AppendReference(i, end);
    } else if (!collapseWhiteSpace && c == '\r' && i + 1 < end && source_[i + 1] == '\n') {
      // In preformatted text a CR LF pair is kept as the carriage return alone; a line feed
      // without one in front is copied as it is further down.
      token_ += '\r';
      i += 2;
    } else if (utf8_ && static_cast<unsigned char>(c) >= 0x80) {
      // Bytes that are not UTF-8 become "?", so a run never grows.
      const int length = codepage::Utf8SequenceLength(std::string_view(source_).substr(i, end - i));
      if (length == 0) {
        token_ += '?';
        ++i;
      } else {
        token_.append(source_, i, static_cast<std::size_t>(length));
        i += static_cast<std::size_t>(length);
      }
    } else {
      token_ += c;
      ++i;
    }
  }
  // A run that came out empty leaves the flag alone, so blanks on both sides of it still collapse
  // into one. A blank decoded from "&nbsp;" counts like a written one.
  if (!token_.empty()) previousEndedInSpace = token_.back() == ' ';
}

std::size_t HtmlParser::AppendReference(std::size_t at, std::size_t end) {
  // The "#" is accepted only as the first character, so "&#x41;" gives the name "#x41".
  std::size_t nameEnd = at + 1;
  if (nameEnd < end && source_[nameEnd] == '#') ++nameEnd;
  while (nameEnd < end && IsReferenceNameChar(source_[nameEnd])) ++nameEnd;
  const std::string_view name = std::string_view(source_).substr(at + 1, nameEnd - at - 1);
  const bool closed = nameEnd < end && source_[nameEnd] == ';';
  // A name cut short by another character is no reference ("R&D &amp;" keeps
  // "&D" and still decodes "&amp;"); one that runs to the end of the run is.
  const bool reference = (closed || nameEnd == end) && !name.empty() && name != "#";
  if (!reference) {
    token_ += source_.substr(at, nameEnd - at);
    // The result lies at least one byte past the "&", so the loop in ReadTextRun moves on even for
    // a lone "&".
    return nameEnd;
  }
  if (const auto decoded = DecodeReferenceName(name, codePage_)) {
    token_ += *decoded;
  } else {
    token_ += '&';
    token_ += name;
    if (closed) token_ += ';';
  }
  // The semicolon is skipped only if it was there; a reference at the end of the run may lack it.
  return closed ? nameEnd + 1 : nameEnd;
}

// Stored names are lower case, so the name must be given that way. The first "=" divides name from
// value, so "href=p?a=1" yields "p?a=1". A missing attribute and an empty value both give "".
std::string HtmlParser::GetAttr(std::string_view name) const {
  for (const std::string& attribute : attributes_) {
    const std::size_t equals = attribute.find('=');
    if (equals != std::string::npos && std::string_view(attribute).substr(0, equals) == name)
      return attribute.substr(equals + 1);
  }
  return "";
}

std::string HtmlParser::DecodeEntity(std::string_view name) const {
  if (auto decoded = DecodeReferenceName(name, codePage_)) return std::move(*decoded);
  std::string asWritten(1, '&');
  asWritten.append(name).append(1, ';');
  return asWritten;
}

// Numeric references stay as written, because "#" is not a name character, and so does "?a=1&b=2",
// which has no semicolon. Decoded text is not scanned again: "&amp;lt;" becomes "&lt;".
std::string HtmlParser::DecodeEntities(std::string_view text) const {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t nameEnd = i + 1;
    if (text[i] == '&') {
      while (nameEnd < text.size() && IsReferenceNameChar(text[nameEnd])) ++nameEnd;
    }
    if (text[i] == '&' && nameEnd > i + 1 && nameEnd < text.size() && text[nameEnd] == ';') {
      out += DecodeEntity(text.substr(i + 1, nameEnd - i - 1));
      i = nameEnd + 1;
    } else {
      out += text[i++];
    }
  }
  return out;
}

std::string ConvertToCodePage(std::string_view text, bool isUtf8, int codePage) {
  // The code page library falls back to UTF-8, the system code page, for a
  // code page it cannot use.
  return isUtf8 ? codepage::FromUtf8(text, codePage) : std::string(text);
}

}  // namespace vlm
