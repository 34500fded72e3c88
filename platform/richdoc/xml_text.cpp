/*
 * Builds XML in one growing string and tests whether bytes can stand in it unchanged. An element
 * begins with Open, takes its attributes next, and ends with CloseEmpty, or with CloseStart, its
 * content and End. The writer does not check this order.
 */
#include "platform/richdoc/xml_text.h"

#include "foundation/core/base64.h"
#include "platform/richdoc/style_properties.h"

namespace vlm::richdoc {

bool IsXmlSafe(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return false;
      ++i;
      continue;
    }
    int length = 0;
    unsigned code = 0;
    if ((c & 0xE0) == 0xC0) length = 2, code = c & 0x1F;
    else if ((c & 0xF0) == 0xE0) length = 3, code = c & 0x0F;
    else if ((c & 0xF8) == 0xF0) length = 4, code = c & 0x07;
    else return false;
    if (i + static_cast<size_t>(length) > text.size()) return false;
    for (int k = 1; k < length; ++k) {
      const unsigned char next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    // Indexed by sequence length, the smallest code that needs that many bytes. C0 80 decodes to
    // 0, below 0x80, and is refused as overlong.
    const unsigned minimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < minimum[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) || code == 0xFFFE ||
        code == 0xFFFF)
      return false;
    i += static_cast<size_t>(length);
  }
  return true;
}

namespace {

// XML parsers turn a raw CR into LF, and line ends and tabs in attributes into spaces; written as
// character references they survive reading.
void AppendEscaped(std::string& out, std::string_view text, bool attribute) {
  for (char ch : text) {
    switch (ch) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += attribute ? "&quot;" : "\""; break;
      case '\r': out += "&#13;"; break;
      case '\n': out += attribute ? "&#10;" : "\n"; break;
      case '\t': out += attribute ? "&#9;" : "\t"; break;
      default: out += ch;
    }
  }
}

}  // namespace

void XmlWriter::Open(std::string_view name) {
  out_ += '<';
  out_ += name;
}

void XmlWriter::Attr(std::string_view name, std::string_view value) {
  out_ += ' ';
  out_ += name;
  out_ += "=\"";
  AppendEscaped(out_, value, true);
  out_ += '"';
}

// A value that XML cannot carry goes out in Base64 under the name with "64" added, so "hint"
// becomes "hint64". An empty one is left out, so a reader must take absence as empty.
void XmlWriter::TextAttr(std::string_view name, std::string_view value) {
  if (value.empty()) return;
  if (IsXmlSafe(value)) return Attr(name, value);
  Attr(std::string(name) + "64", EncodeBase64(value));
}

// A value equal to the omitted one is not written, so the reader has to assume the same default.
void XmlWriter::IntAttr(std::string_view name, int value, int omitted) {
  if (value != omitted) Attr(name, std::to_string(value));
}

void XmlWriter::BoolAttr(std::string_view name, bool value, bool omitted) {
  if (value != omitted) Attr(name, value ? "1" : "0");
}

void XmlWriter::ColourAttr(std::string_view name, Colour value, Colour omitted) {
  if (value != omitted) Attr(name, ColourText(value));
}

void XmlWriter::CloseEmpty() { out_ += "/>\n"; }

void XmlWriter::CloseStart(bool lineEnd) { out_ += lineEnd ? ">\n" : ">"; }

void XmlWriter::Content(std::string_view text) { AppendEscaped(out_, text, false); }

void XmlWriter::End(std::string_view name) {
  out_ += "</";
  out_ += name;
  out_ += ">\n";
}

}  // namespace vlm::richdoc
