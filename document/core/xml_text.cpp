/*
 * Builds XML by appending to one string. Nothing checks order or nesting, so the caller must add
 * attributes between Open and the closing call and match each End itself. The typed attribute
 * methods first decide whether to leave the value out, then go through Attr, which escapes it.
 */
#include "document/core/xml_text.h"

#include "foundation/core/text/encoding/base64.h"
#include "foundation/core/web/xml_safe.h"
#include "document/core/style_properties.h"

namespace vlm::richdoc {
namespace {

void AppendEscaped(std::string& out, std::string_view text, bool attribute) {
  for (char ch : text) {
    switch (ch) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += attribute ? "&quot;" : "\""; break;
      // XML parsers turn CR LF into LF, so CR is escaped in content too. In attributes they also
      // turn a bare LF or tab into a space, hence the escapes for those.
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

void XmlWriter::TextAttr(std::string_view name, std::string_view value) {
  if (value.empty()) return;
  if (IsXmlSafe(value)) return Attr(name, value);
  // The changed name, such as hint64, tells a reader that the value needs decoding.
  Attr(std::string(name) + "64", EncodeBase64(value));
}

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
