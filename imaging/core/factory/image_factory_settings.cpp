/*
 * Reads and writes the image settings as "key=value" lines, driven by one key list that is
 * included with a different VLM_IF_KEY each time. The header turns the list into fields,
 * LoadFromText into Read calls and SaveToText into Written calls. The kind named in the list
 * completes the function names, so a new kind needs an If type, a Read method and a Written
 * function. Files and presets share this text form.
 */
#include "imaging/core/factory/image_factory_settings.h"

#include <cstdint>
#include <string_view>
#include <vector>

#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/text/numbers/number_text.h"

namespace vlm {
namespace {

// The longest value taken from a line; what lies beyond it is cut off.
constexpr std::size_t kMaxValueLength = 1000000;

// "%", CR and LF are escaped so that a text with line breaks stays on its
// line; other "%" sequences of older files read as they stand.
std::string EscapeLines(const std::string& text) {
  std::string out;
  for (char c : text) {
    // The percent sign itself must be escaped, or a typed "%0A" would read back as a line break.
    // "50%" and LF become "50%25%0A".
    if (c == '%')
      out += "%25";
    else if (c == '\r')
      out += "%0D";
    else if (c == '\n')
      out += "%0A";
    else
      out += c;
  }
  return out;
}

// The character an escape's two digits stand for, or 0 for one we did not write.
char EscapedChar(std::string_view code) {
  if (code == "25") return '%';
  if (code == "0D" || code == "0d") return '\r';
  if (code == "0A" || code == "0a") return '\n';
  return '\0';
}

std::string UnescapeLines(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Two characters must follow the "%", so "100%" stays as it is, and so does an unknown code
    // such as "%41".
    const char decoded =
        text[i] == '%' && i + 2 < text.size() ? EscapedChar(std::string_view(text).substr(i + 1, 2)) : '\0';
    if (decoded != '\0') {
      out += decoded;
      // Skips the two digits, so a decoded "%" never starts another escape: "%250A" gives the text
      // "%0A", not a line break.
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

class KeyReader {
 public:
  explicit KeyReader(const std::string& text) : lines_(SplitTextLines(text)) {}

  // The value of the first line that begins with key + "=", or "".
  std::string Value(const char* key) const {
    // With "=" included, a key does not match a longer key that begins with the same letters.
    const std::string start = std::string(key) + "=";
    for (const std::string& line : lines_)
      if (line.compare(0, start.size(), start) == 0) return line.substr(start.size(), kMaxValueLength);
    return {};
  }

  // The default is text too and is parsed the same way; 0 is left if even that is no number.
  void ReadInt(const char* key, int& field, const char* def) const { field = ParseInt(Value(key), ParseInt(def, 0)); }
  void ReadColour(const char* key, TColor& field, const char* def) const {
    field = static_cast<TColor>(ParseInt(Value(key), ParseInt(def, 0)));
  }
  void ReadBool(const char* key, bool& field, const char* def) const {
    const std::string value = Value(key);
    field = ParseBoolExpr(value.empty() ? std::string(def) : value);
  }
  // An empty value counts as missing, so a text saved as empty reads back as its default.
  void ReadText(const char* key, std::string& field, const char* def) const {
    const std::string value = Value(key);
    field = value.empty() ? std::string(def) : value;
  }
  void ReadLines(const char* key, std::string& field, const char* def) const {
    ReadText(key, field, def);
    // The default is unescaped as well, so it may contain "%0D%0A" for a line break.
    field = UnescapeLines(field);
  }

 private:
  std::vector<std::string> lines_;
};

std::string WrittenInt(int value) { return std::to_string(value); }
// Going through a signed 32-bit number keeps a colour with its top bit set readable by ParseInt:
// 0x80000005 is written as -2147483643.
std::string WrittenColour(TColor value) { return std::to_string(static_cast<std::int32_t>(value)); }
std::string WrittenBool(bool value) { return BoolToText(value); }
// Nothing is escaped here, so a text that can contain line breaks needs the Lines kind.
std::string WrittenText(const std::string& value) { return value; }
std::string WrittenLines(const std::string& value) { return EscapeLines(value); }

}  // namespace

TIFIni::TIFIni(const std::string& fileName) : FileName(fileName) { LoadFromFile(); }

void TIFIni::LoadFromText(const std::string& text) {
  const KeyReader in(text);
#define VLM_IF_KEY(key, kind, def) in.Read##kind(#key, key, def);
#include "imaging/core/factory/image_factory_keys.h"
#undef VLM_IF_KEY
}

std::string TIFIni::SaveToText() const {
  std::string text;
#define VLM_IF_KEY(key, kind, def) text += #key "=" + Written##kind(key) + "\r\n";
#include "imaging/core/factory/image_factory_keys.h"
#undef VLM_IF_KEY
  return text;
}

void TIFIni::LoadFromFile() {
  // The flag is not looked at, because a file that gives no text simply leads to the defaults.
  bool failed = false;
  LoadFromText(FileName.empty() ? std::string() : TryLoadTextFile(FileName, failed));
}

bool TIFIni::SaveToFile() const {
  if (FileName.empty()) return true;
  try {
    SaveTextFile(FileName, SaveToText());
    return true;
  } catch (const FileError& error) {
    ShowMessage("Cannot save the image settings: " + std::string(error.what()), kIconError);
    return false;
  }
}

// The values are stored by position: a call with 600 and 800 first puts 600 into MAINIMG_W and 800
// into MAINIMG_H.
void TIFIni::StoreSizes(int a, int b, int c, int d) {
  MAINIMG_W = a;
  MAINIMG_H = b;
  POPIMG_W = c;
  POPIMG_H = d;
}

}  // namespace vlm
