// The ROW element of the XML data packet, shared by its two readers (the
// full XML parse and the streamed read of the layout this program writes)
// and its writer: from attributes to values, and from values to the row's
// bytes.
#pragma once
#include <string>
#include <string_view>
#include <functional>
#include <unordered_map>
#include <vector>

#include "foundation/core/dataset/dataset_packet.h"
#include "foundation/core/text/encoding/base64.h"
#include "foundation/core/web/xml_safe.h"
#include "foundation/core/dataset/dataset_packet_types.h"

namespace vlm {

// Lists the text columns of a row whose bytes could not stand in XML as they
// are (not UTF-8, or control characters XML forbids) and were written as Base64.
inline constexpr const char* kBase64Columns = "vlmBase64";

bool IsXmlName(std::string_view name);

// Column numbers by name. Look-ups elsewhere ignore ASCII case, so two
// names that differ only in case are one name twice.
class PacketColumns {
 public:
  bool Add(const std::string& name, int column);
  int Find(std::string_view name) const;

 private:
  // Looked up by string_view: asked for every attribute of every row.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
  };
  std::unordered_map<std::string, int, NameHash, std::equal_to<>> exact_, folded_;
};

// The fields of a packet whose text up to and including its "<ROWDATA>" is
// `head`, with the full reader's checks. False when that text is no whole
// head (a packet laid out otherwise) or fails a check.
bool ReadPacketHead(std::string head, std::vector<FieldDef>& fields, PacketColumns& columns);

struct PacketAttribute {
  std::string_view name, value;
};

// The values of one ROW from its attributes. `escaped`: the attribute texts
// are as the file holds them, not yet unescaped by an XML parser; only the
// character references this program writes are then taken, and anything else
// is refused. Throws DatasetError starting "row N" (the caller adds where).
// `base64`, when given, marks the columns whose text was Base64. `defer`,
// when given, makes the value of a long Base64 text of a bin.hex column
// (checked, not decoded; `size` is what it decodes to) to decode it later.
using DeferBase64 = std::function<Value(std::string_view text, std::size_t size)>;
std::vector<Value> ValuesOfRow(const std::vector<FieldDef>& fields, const PacketColumns& columns,
                               const std::vector<PacketAttribute>& attributes, int rowNumber, bool escaped,
                               std::vector<char>* base64 = nullptr, const DeferBase64& defer = nullptr);

// Attribute text escaped as the header's XML writer escapes it: "&", "<" and
// '"' as entities, control characters as two-digit character references,
// every other byte as it is. `Out` has Write(std::string_view).
template <class Out>
void WriteAttributeText(Out& out, std::string_view text) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 32 && c != '&' && c != '<' && c != '"') continue;
    out.Write(text.substr(start, i - start));
    start = i + 1;
    if (c == '&') {
      out.Write("&amp;");
    } else if (c == '<') {
      out.Write("&lt;");
    } else if (c == '"') {
      out.Write("&quot;");
    } else {
      const char reference[] = {'&', '#', static_cast<char>('0' + c / 10), static_cast<char>('0' + c % 10), ';'};
      out.Write(std::string_view(reference, sizeof reference));
    }
  }
  out.Write(text.substr(start));
}

// One ROW element a line, each non-null value an attribute; text that XML
// cannot carry as it is goes as Base64 and is listed in kBase64Columns.
// `Out` has Write(std::string_view) and Base64(const Value& text, column).
template <class Out>
void WriteRow(Out& out, const std::vector<FieldDef>& fields, const std::vector<Value>& values) {
  out.Write("<ROW");
  std::string base64Columns;
  for (std::size_t c = 0; c < fields.size(); ++c) {
    const Value& value = values[c];
    if (value.IsNull()) continue;
    const FieldDef& def = fields[c];
    out.Write(" ");
    out.Write(def.name);
    out.Write("=\"");
    if (IsBinHex(def) && (value.AsDeferredPtr() || value.AsTextPtr())) {
      out.Base64(value, c);  // a deferred text is not made just to be looked at
    } else if (const std::string* raw = value.AsTextPtr()) {
      if (!IsXmlSafe(*raw)) {
        out.Base64(value, c);
        base64Columns += (base64Columns.empty() ? "" : " ") + def.name;
      } else {
        WriteAttributeText(out, *raw);
      }
    } else {
      WriteAttributeText(out, ValueToPacketText(def, value));
    }
    out.Write("\"");
  }
  if (!base64Columns.empty()) {
    out.Write(" ");
    out.Write(kBase64Columns);
    out.Write("=\"");
    out.Write(base64Columns);
    out.Write("\"");
  }
  out.Write("/>\n");
}

// Whether `row` (a ROW element and its line break, as a file holds it) is
// byte for byte what WriteRow writes for `values`, which were read from it
// (`base64` as ValuesOfRow marked it). Base64 is not encoded again: a text
// that decoded to the value is the writer's own when its last group is the
// one the encoder makes.
bool IsWrittenRow(std::string_view row, const std::vector<FieldDef>& fields, const std::vector<Value>& values,
                  const std::vector<char>& base64);

}  // namespace vlm
