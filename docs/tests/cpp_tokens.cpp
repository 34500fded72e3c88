/*
 * Splits C++ text into tokens in one forward pass. Run repeats Step until the position reaches the
 * end, and a Step either skips text (a blank, comment or literal) or emits one token. Line,
 * directive number and the space flag live in the lexer between steps and are copied into each
 * token by Emit. Tokens view the source, which must outlive them.
 */
#include "docs/tests/cpp_tokens.h"

#include <algorithm>
#include <cctype>

namespace vlm::docs {
namespace {

bool NameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

class Lexer {
 public:
  explicit Lexer(std::string_view source) : s_(source) {}

  std::vector<CppToken> Run() {
    while (pos_ < s_.size()) Step();
    return tokens_;
  }

 private:
  void Step() {
    const char c = s_[pos_];
    // A continued line goes through Skip, which counts the newline but leaves directive_ set, so a
    // macro over several lines keeps one number.
    if (c == '\\' && pos_ + 1 < s_.size() && s_[pos_ + 1] == '\n') return Skip(2);
    if (c == '\n') {
      ++line_;
      ++pos_;
      lineStart_ = true;
      directive_ = 0;
      space_ = true;
      return;
    }
    if (std::isspace(static_cast<unsigned char>(c))) return Skip(1);
    // Keeping 0 characters leaves the newline for the next Step, which has to see it to end the
    // directive.
    if (s_.substr(pos_, 2) == "//") return SkipTo("\n", 0);
    if (s_.substr(pos_, 2) == "/*") return SkipTo("*/", 2);
    if (c == '#' && lineStart_) directive_ = ++directives_;
    lineStart_ = false;
    if (c == '"' || c == '\'') return Quoted(c);
    if (std::isdigit(static_cast<unsigned char>(c)) || (c == '.' && pos_ + 1 < s_.size() && std::isdigit(s_[pos_ + 1])))
      return Number();
    if (NameChar(c)) return Name();
    // ">>" is not in the list, so it comes out as two ">" tokens and a reader can count closing
    // angle brackets singly.
    for (std::string_view pair : {"::", "->", "##", "&&"})
      if (s_.substr(pos_, 2) == pair) return Emit(2, false);
    Emit(1, false);
  }

  void Skip(size_t count) {
    for (size_t end = pos_ + count; pos_ < end; ++pos_)
      if (s_[pos_] == '\n') ++line_;
    space_ = true;
  }

  void SkipTo(std::string_view end, size_t keep) {
    const size_t found = s_.find(end, pos_ + 2);
    Skip((found == std::string_view::npos ? s_.size() : found + keep) - pos_);
  }

  void Emit(size_t length, bool name) {
    tokens_.push_back({s_.substr(pos_, length), line_, directive_, name, space_});
    pos_ += length;
    space_ = false;
  }

  void Name() {
    size_t end = pos_;
    while (end < s_.size() && NameChar(s_[end])) ++end;
    const std::string_view word = s_.substr(pos_, end - pos_);
    const bool prefix = word == "u8" || word == "u" || word == "U" || word == "L";
    const bool rawPrefix = word == "R" || word == "u8R" || word == "uR" || word == "UR" || word == "LR";
    if (end < s_.size() && s_[end] == '"' && rawPrefix) {
      pos_ = end;
      return RawString();
    }
    if (end < s_.size() && (s_[end] == '"' || s_[end] == '\'') && prefix) {
      pos_ = end;
      return Quoted(s_[end]);
    }
    Emit(end - pos_, true);
  }

  void Number() {
    size_t end = pos_ + 1;
    while (end < s_.size()) {
      const char c = s_[end];
      const char before = s_[end - 1];
      // A sign belongs to the number only after an exponent letter: "1e-5" is one token, "1-5" is
      // three.
      const bool sign = (c == '+' || c == '-') && (before == 'e' || before == 'E' || before == 'p' || before == 'P');
      if (!NameChar(c) && c != '.' && c != '\'' && !sign) break;
      ++end;
    }
    Emit(end - pos_, false);
  }

  void Quoted(char quote) {
    size_t end = pos_ + 1;
    while (end < s_.size() && s_[end] != quote && s_[end] != '\n') end += s_[end] == '\\' ? 2 : 1;
    Skip(std::min(end + 1, s_.size()) - pos_);
  }

  void RawString() {
    const size_t open = s_.find('(', pos_);
    // For R"x(a)x" the delimiter is "x", so the literal ends at )x" and quotes inside it do not
    // count.
    const std::string close = ")" + std::string(s_.substr(pos_ + 1, open - pos_ - 1)) + "\"";
    const size_t found = s_.find(close, open);
    Skip((found == std::string_view::npos ? s_.size() : found + close.size()) - pos_);
  }

  std::string_view s_;
  size_t pos_ = 0;
  int line_ = 1;
  int directive_ = 0;
  int directives_ = 0;
  bool lineStart_ = true;
  bool space_ = true;
  std::vector<CppToken> tokens_;
};

}  // namespace

std::vector<CppToken> CppTokens(std::string_view source) { return Lexer(source).Run(); }

}  // namespace vlm::docs
