// A reader of the rich text a notes box needs. It walks the groups with a
// stack of character states; destinations whose text is not document text
// (font and style tables, pictures, headers, anything marked \*) are skipped.
#include "platform/rtf/rtf_reader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vlm {
namespace {

// The looks and alignment in force for the next character. An opening brace copies the top state
// and a closing one drops it, so what a group sets ends with the group.
struct GroupState {
  bool bold = false, italic = false, underline = false;
  int colourIndex = 0;
  RtfAlign align = RtfAlign::kLeft;
  int unicodeSkip = 1;   // characters after \uN that stand in for it
  // Inherited by nested groups, so everything below a skipped destination is skipped too. Nothing
  // sets it back to false; it ends when the group is popped.
  bool skipped = false;  // inside a destination whose text is not read
  // Cleared for nested groups, unlike skipped: the text of a plain group inside the table is left
  // out and adds no colours.
  bool colourTable = false;
};

// Compared by exact spelling with a control word that comes directly after an opening brace. After
// \* the word is no longer first, but the mark has set skipped already.
constexpr std::array<std::string_view, 33> kSkippedDestinations{"fonttbl",
                                                                "stylesheet",
                                                                "info",
                                                                "pict",
                                                                "header",
                                                                "headerl",
                                                                "headerr",
                                                                "headerf",
                                                                "footer",
                                                                "footerl",
                                                                "footerr",
                                                                "footerf",
                                                                "footnote",
                                                                "object",
                                                                "fldinst",
                                                                "listtable",
                                                                "listoverridetable",
                                                                "revtbl",
                                                                "rsidtbl",
                                                                "generator",
                                                                "xmlnstbl",
                                                                "themedata",
                                                                "colorschememapping",
                                                                "latentstyles",
                                                                "datastore",
                                                                "pgdsctbl",
                                                                "mmathPr",
                                                                "bkmkstart",
                                                                "bkmkend",
                                                                "filetbl",
                                                                "nonshppict",
                                                                "shpinst",
                                                                "template"};

// Windows-1252's characters at 0x80 to 0x9F; the rest of the upper half is Latin-1.
constexpr std::array<char32_t, 32> kCp1252High{0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                               0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                               0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                               0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

// Control words that stand for one character.
constexpr std::pair<std::string_view, char32_t> kCharacterWords[] = {
    {"line", '\n'},     {"tab", '\t'},      {"emdash", 0x2014},    {"endash", 0x2013},   {"bullet", 0x2022},
    {"lquote", 0x2018}, {"rquote", 0x2019}, {"ldblquote", 0x201C}, {"rdblquote", 0x201D}};

// Picks one to four bytes by the size of c: 0x20AC takes the three-byte branch and gives E2 82 AC.
// A lone surrogate becomes U+FFFD, because UTF-8 has no form for it.
void AppendUtf8(std::string& out, char32_t c) {
  if (c >= 0xD800 && c <= 0xDFFF) c = 0xFFFD;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Makes one pass over the bytes, with pos_ just past what has been consumed. Read() sends each
// byte to ControlWord(), Character() or EndColour(); whatever yields a character ends in Text(),
// which appends it to paragraph_, and Paragraph() moves that into document_. An object serves one
// call of Read(), which moves the document out.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : in_(bytes) {}

  RtfDocument Read() {
    // A bottom state below all groups, so that State() has an element even after surplus closing
    // braces.
    states_.push_back({});
    while (pos_ < in_.size()) {
      const char c = in_[pos_++];
      if (c == '{') {
        states_.push_back(states_.back());
        states_.back().colourTable = false;
        // Holds for the next byte alone: even a line break between the brace and a control word
        // clears it.
        groupStart_ = true;
        continue;
      }
      const bool atGroupStart = groupStart_;
      groupStart_ = false;
      if (c == '}') {
        pendingSkip_ = 0;
        if (states_.size() > 1) states_.pop_back();
      } else if (c == '\\') {
        ControlWord(atGroupStart);
      } else if (c == '\r' || c == '\n') {
        continue;
      } else if (State().colourTable) {
        // Just the separator matters here, as the colour parts arrive through Word().
        if (c == ';') EndColour();
      } else {
        Character(static_cast<unsigned char>(c));
      }
    }
    // Text after the last \par becomes a paragraph too. It takes the alignment noted with its last
    // character, because the closing braces have usually popped the state that held it.
    if (!paragraph_.runs.empty()) {
      paragraph_.align = lastAlign_;
      document_.paragraphs.push_back(std::move(paragraph_));
    }
    return std::move(document_);
  }

 private:
  GroupState& State() { return states_.back(); }

  // Reads what follows a backslash: a single symbol, or letters with an optional signed number.
  // For \b0 the word is "b" and the value 0. A backslash as the last byte is dropped.
  void ControlWord(bool atGroupStart) {
    if (pos_ >= in_.size()) return;
    const char c = in_[pos_];
    if (!std::isalpha(static_cast<unsigned char>(c))) {
      ++pos_;
      Symbol(c, atGroupStart);
      return;
    }
    const std::size_t start = pos_;
    while (pos_ < in_.size() && std::isalpha(static_cast<unsigned char>(in_[pos_]))) ++pos_;
    const std::string_view word = in_.substr(start, pos_ - start);
    bool hasValue = false;
    long value = 0;
    const bool negative = pos_ < in_.size() && in_[pos_] == '-';
    if (negative) ++pos_;
    while (pos_ < in_.size() && std::isdigit(static_cast<unsigned char>(in_[pos_]))) {
      // Stops growing at eight digits, so 123456789 gives 12345678: a digit run of any length is
      // consumed without overflowing.
      if (value < 10000000) value = value * 10 + (in_[pos_] - '0');
      hasValue = true;
      ++pos_;
    }
    if (negative) value = -value;
    // One blank belongs to the control word as its end; a second one is text.
    if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
    Word(word, hasValue, value, atGroupStart);
  }

  void Symbol(char c, bool atGroupStart) {
    switch (c) {
      case '\'': {
        // A broken escape takes the hex digit it has and gives no character.
        const int high = pos_ < in_.size() ? HexValue(in_[pos_]) : -1;
        if (high < 0) return;
        ++pos_;
        const int low = pos_ < in_.size() ? HexValue(in_[pos_]) : -1;
        if (low < 0) return;
        ++pos_;
        const int byte = high * 16 + low;
        // \'80 gives table entry 0, the euro sign, while \'fc lies above the table's range and
        // stands for U+00FC directly.
        Text(byte >= 0x80 && byte < 0xA0 ? kCp1252High[byte - 0x80] : static_cast<char32_t>(byte));
        return;
      }
      case '*':
        if (atGroupStart) State().skipped = true;
        return;
      case '~': Text(0x00A0); return;
      case '_': Text(0x2011); return;
      // An optional hyphen marks a place where a word may break, so it adds no text.
      case '-': return;
      case '\r':
      case '\n': Paragraph(); return;
      default: Text(static_cast<unsigned char>(c)); return;  // \\ \{ \} and anything else as itself
    }
  }

  void Word(std::string_view word, bool hasValue, long value, bool atGroupStart) {
    GroupState& state = State();
    // \b and \b1 switch a look on, \b0 switches it off.
    const bool on = !hasValue || value != 0;
    if (atGroupStart) {
      for (std::string_view skipped : kSkippedDestinations)
        if (word == skipped) state.skipped = true;
      if (word == "colortbl") {
        state.colourTable = true;
        state.skipped = true;
        // A later table replaces the earlier one, so \cf counts from the newest. Runs already read
        // keep their colours, since Text() stores the colour and not its index.
        colours_.clear();
        colour_ = -1;
        return;
      }
    }
    if (state.colourTable) {
      const int part = static_cast<int>(std::min(std::max(value, 0L), 255L));
      // Any control word turns an entry from -1 into black before its part is set, so \green128
      // alone gives 0x008000. An entry without words stays -1, the default colour.
      if (colour_ < 0) colour_ = 0;
      if (word == "red") colour_ = (colour_ & 0x00FFFF) | (part << 16);
      if (word == "green") colour_ = (colour_ & 0xFF00FF) | (part << 8);
      if (word == "blue") colour_ = (colour_ & 0xFFFF00) | part;
      return;
    }
    if (word == "bin") {  // binary data of the given length: never text
      // Jumps over the data so that braces and backslashes in it are not taken for markup. A
      // length past the end stops at the end, and a negative one counts as 0.
      pos_ = std::min(in_.size(), pos_ + static_cast<std::size_t>(std::max(value, 0L)));
      return;
    }
    if (word == "u") {
      Unicode(value);
      return;
    }
    if (pendingSkip_ > 0) {
      --pendingSkip_;
      return;
    }
    for (const auto& [name, character] : kCharacterWords) {
      if (word == name) {
        Text(character);
        return;
      }
    }
    if (word == "par") {
      Paragraph();
    } else if (word == "pard") {
      // Resets alignment alone; bold, italic, underline and colour carry on until \plain or their
      // own words change them.
      state.align = RtfAlign::kLeft;
    } else if (word == "plain") {
      state.bold = state.italic = state.underline = false;
      state.colourIndex = 0;
    } else if (word == "b") {
      state.bold = on;
    } else if (word == "i") {
      state.italic = on;
    } else if (word == "ulnone") {
      state.underline = false;
    } else if (word == "ul" || word == "uld" || word == "uldb" || word == "ulw" || word == "ulth") {
      state.underline = on;
    } else if (word == "cf") {
      // Stored unchecked; Text() falls back to the default colour when the index is not in the
      // table.
      state.colourIndex = static_cast<int>(value);
    } else if (word == "uc") {
      // Bounded to 0 to 10, so that a huge count cannot swallow the text that follows.
      state.unicodeSkip = static_cast<int>(std::min(std::max(value, 0L), 10L));
    } else if (word.size() == 2 && word[0] == 'q') {
      const std::string_view aligns = "lcrj";
      // The position in "lcrj" is the enum's value: \qr finds 2, which is kRight. The string and
      // RtfAlign have to keep the same order.
      if (const std::size_t at = aligns.find(word[1]); at != std::string_view::npos)
        state.align = static_cast<RtfAlign>(at);
    }
  }

  void Unicode(long value) {
    const char32_t unit = static_cast<char32_t>(value < 0 ? value + 65536 : value) & 0xFFFF;
    if (unit >= 0xD800 && unit < 0xDC00) {
      highSurrogate_ = unit;
    } else if (unit >= 0xDC00 && unit < 0xE000 && highSurrogate_ != 0) {
      Text(0x10000 + ((highSurrogate_ - 0xD800) << 10) + (unit - 0xDC00), true);
      highSurrogate_ = 0;
    } else {
      // A low half without a held high half comes here too and ends up as U+FFFD in AppendUtf8().
      Text(unit, true);
    }
    pendingSkip_ = State().unicodeSkip;
  }

  void Character(unsigned char c) {
    if (c < 0x80) {
      Text(c);
      return;
    }
    // Raw 8-bit text is not valid RTF, but some writers leave it: UTF-8 when
    // it is, else Windows-1252, the format's default code page.
    const std::size_t length = Utf8Length(in_.substr(pos_ - 1));
    if (length == 0) {
      Text(c < 0xA0 ? kCp1252High[c - 0x80] : static_cast<char32_t>(c));
      return;
    }
    char32_t code = c & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) code = (code << 6) | (static_cast<unsigned char>(in_[pos_++]) & 0x3F);
    Text(code);
  }

  // The length of the well-formed UTF-8 sequence `bytes` starts with; 0 when
  // it is none: overlong forms, surrogates and values past U+10FFFF included.
  static std::size_t Utf8Length(std::string_view bytes) {
    // Reads 0 past the end, which is no continuation byte, so a sequence cut off by the end of
    // input fails the checks below.
    const auto byte = [&](std::size_t i) { return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0; };
    const unsigned char lead = byte(0);
    std::size_t length;
    // Narrowed for four lead bytes: E0 and F0 to shut out overlong forms, ED to shut out
    // surrogates, F4 to shut out values past U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;  // the second byte's range
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return 0;
    }
    if (byte(1) < low || byte(1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
      if ((byte(k) & 0xC0) != 0x80) return 0;
    return length;
  }

  void Text(char32_t c, bool fromUnicode = false) {
    if (!fromUnicode && pendingSkip_ > 0) {
      --pendingSkip_;
      return;
    }
    const GroupState& state = State();
    if (state.skipped) return;
    // Control characters are no text of a note (the writer leaves them out
    // too), so a loaded note saves as it loaded.
    if ((c < 0x20 && c != '\t' && c != '\n') || (c >= 0x7F && c < 0xA0)) return;
    RtfRun look;
    look.bold = state.bold;
    look.italic = state.italic;
    look.underline = state.underline;
    // Index 0 means the default colour whatever the table's first entry holds, and so does a
    // negative index or one past the table.
    look.colour = state.colourIndex > 0 && state.colourIndex < static_cast<int>(colours_.size())
                      ? colours_[state.colourIndex]
                      : -1;
    // A new run starts just when the look changes. Neighbouring runs therefore differ in look and
    // none is empty, which lets a saved note read back with the same run count.
    if (paragraph_.runs.empty() || !paragraph_.runs.back().SameLook(look)) paragraph_.runs.push_back(look);
    AppendUtf8(paragraph_.runs.back().text, c);
    lastAlign_ = state.align;
  }

  // Takes the alignment in force at the paragraph's end, not at its first character. An empty
  // paragraph is kept.
  void Paragraph() {
    if (State().skipped) return;
    paragraph_.align = State().align;
    document_.paragraphs.push_back(std::move(paragraph_));
    // A moved-from paragraph has unspecified contents, so it is reset before the next text
    // arrives.
    paragraph_ = {};
  }

  void EndColour() {
    // The position in colours_ is the index \cf uses. In a table that starts with a bare ";" entry
    // 0 is -1 and the first real colour is 1.
    colours_.push_back(colour_);
    colour_ = -1;
  }

  std::string_view in_;
  std::size_t pos_ = 0;
  std::vector<GroupState> states_;
  bool groupStart_ = false;
  int pendingSkip_ = 0;
  char32_t highSurrogate_ = 0;
  std::vector<std::int32_t> colours_;
  std::int32_t colour_ = -1;
  RtfParagraph paragraph_;
  RtfAlign lastAlign_ = RtfAlign::kLeft;
  RtfDocument document_;
};

}  // namespace

std::optional<RtfDocument> ReadRtf(std::string_view bytes) {
  std::size_t start = 0;
  while (start < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[start]))) ++start;
  // Input of blanks alone leaves start at the size, where substr still gives an empty view instead
  // of throwing.
  if (bytes.substr(start, 5) != "{\\rtf") return std::nullopt;
  // The opening brace is passed on, since it opens the reader's first group.
  return Reader(bytes.substr(start)).Read();
}

}  // namespace vlm
