// The XML data packet: DATAPACKET / METADATA / FIELDS / FIELD and
// ROWDATA / ROW with one attribute per non-null value.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <unordered_map>
#include <unordered_set>

#include <pugixml.hpp>

#include "foundation/core/files/base64.h"
#include "foundation/core/dataset/dataset_packet.h"
#include "foundation/core/dataset/dataset_packet_types.h"
#include "foundation/core/dataset/packet_sink.h"
#include "foundation/core/text/datetime.h"
#include "foundation/core/web/xml_safe.h"
#include "platform/dataset/dataset_error.h"
#include "platform/dataset/value_text.h"

namespace vlm {
namespace {

// Lists the text columns of a row whose bytes could not stand in XML as they
// are (not UTF-8, or control characters XML forbids) and were written as Base64.
constexpr const char* kBase64Columns = "vlmBase64";

bool IsXmlName(std::string_view name) {
  if (name.empty()) return false;
  auto nameChar = [](unsigned char c, bool first) {
    return c >= 0x80 || c == '_' || c == ':' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           (!first && ((c >= '0' && c <= '9') || c == '-' || c == '.'));
  };
  for (std::size_t i = 0; i < name.size(); ++i)
    if (!nameChar(static_cast<unsigned char>(name[i]), i == 0)) return false;
  return true;
}

std::string DateText(double value, bool withTime) {
  const DateTimeParts d = DecodeDateTime(value);
  char buffer[32];
  if (withTime)
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02dT%02d:%02d:%02d%03d", d.year, d.month, d.day, d.hour, d.minute,
                  d.second, d.millisecond);
  else
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d", d.year, d.month, d.day);
  return buffer;
}

// "yyyymmdd", optionally followed by "Thh:nn:ss" and up to three digits of milliseconds.
std::optional<double> ParseDateText(std::string_view text) {
  auto number = [&](std::size_t at, std::size_t length) -> int {
    if (at + length > text.size()) return -1;
    int n = 0;
    for (std::size_t i = at; i < at + length; ++i) {
      if (text[i] < '0' || text[i] > '9') return -1;
      n = n * 10 + (text[i] - '0');
    }
    return n;
  };
  DateTimeParts parts;
  parts.year = number(0, 4), parts.month = number(4, 2), parts.day = number(6, 2);
  if (parts.year < 0 || parts.month < 1 || parts.month > 12 || parts.day < 1 || parts.day > 31) return std::nullopt;
  if (text.size() == 8) return EncodeDateTime(parts);
  if (text.size() < 17 || text[8] != 'T' || text[11] != ':' || text[14] != ':' || text.size() > 20) return std::nullopt;
  parts.hour = number(9, 2), parts.minute = number(12, 2), parts.second = number(15, 2);
  const std::size_t msDigits = text.size() - 17;
  parts.millisecond = msDigits ? number(17, msDigits) : 0;
  for (std::size_t i = msDigits; i < 3; ++i) parts.millisecond *= 10;
  if (parts.hour < 0 || parts.hour > 23 || parts.minute < 0 || parts.minute > 59 || parts.second < 0 ||
      parts.second > 59 || parts.millisecond < 0)
    return std::nullopt;
  return EncodeDateTime(parts);
}


// Row attributes of the packet's own bookkeeping, not values: the change-log
// state the standard form writes, and our list of Base64 text columns.
bool IsRowBookkeeping(std::string_view name) { return name == "RowState" || name == kBase64Columns; }

// Where in the file a node stands, for messages: " (line N)". It also lets
// the parsed file go as its rows are read: the values are decoded out of it,
// so the file and the table it becomes are never both whole in memory.
class PacketPlace {
 public:
  explicit PacketPlace(std::string& bytes)
      : bytes_(bytes), releasedPages_(PageAligned(reinterpret_cast<std::uintptr_t>(bytes.data()), true)) {}

  std::string At(const pugi::xml_node node) const {
    const std::ptrdiff_t offset = node.offset_debug();
    if (offset < 0 || static_cast<std::size_t>(offset) > bytes_.size()) return {};
    // Lines before the part let go were counted when it went.
    const auto from = std::min(released_, static_cast<std::size_t>(offset));
    const auto line = linesBefore_ + Lines(from, static_cast<std::size_t>(offset)) + 1;
    return " (line " + std::to_string(line) + ")";
  }

  // The whole pages before `node` go back to the system (they read as zeros
  // afterwards); done in large steps, so the system is asked rarely.
  void ReleaseBefore(const pugi::xml_node node) {
    constexpr std::size_t kStep = std::size_t{8} << 20;
    const std::ptrdiff_t offset = node.offset_debug();
    if (offset < 0 || static_cast<std::size_t>(offset) < released_ + kStep) return;
    const auto end = static_cast<std::size_t>(offset);
    linesBefore_ += Lines(released_, end);
    released_ = end;
    const std::uintptr_t to = PageAligned(reinterpret_cast<std::uintptr_t>(bytes_.data()) + end, false);
    if (to <= releasedPages_) return;
    madvise(reinterpret_cast<void*>(releasedPages_), to - releasedPages_, MADV_DONTNEED);
    releasedPages_ = to;
  }

 private:
  // Line breaks in [from, to): few in a packet, so found by memchr's long strides.
  std::ptrdiff_t Lines(std::size_t from, std::size_t to) const {
    std::ptrdiff_t lines = 0;
    for (const char *at = bytes_.data() + from, *end = bytes_.data() + to;
         (at = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)))) != nullptr; ++at)
      ++lines;
    return lines;
  }

  static std::uintptr_t PageAligned(std::uintptr_t address, bool up) {
    static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    return (up ? address + page - 1 : address) / page * page;
  }

  std::string& bytes_;
  std::size_t released_ = 0;
  std::ptrdiff_t linesBefore_ = 0;
  std::uintptr_t releasedPages_;
};

// A packet part holds only the elements the form defines there; anything
// else (a renamed row, stray text) would be data the table silently loses.
void RequireOnlyChildren(const pugi::xml_node parent, std::initializer_list<std::string_view> allowed,
                         const PacketPlace& place) {
  for (const pugi::xml_node child : parent.children()) {
    if (child.type() != pugi::node_element) {
      if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
        throw DatasetError(std::string("text inside ") + parent.name() + place.At(child));
      continue;
    }
    if (std::find(allowed.begin(), allowed.end(), std::string_view(child.name())) == allowed.end())
      throw DatasetError(std::string("unknown element <") + child.name() + "> inside " + parent.name() +
                         place.At(child));
  }
}

// Column numbers by name. Look-ups elsewhere ignore ASCII case, so two
// names that differ only in case are one name twice.
class PacketColumns {
 public:
  bool Add(const std::string& name, int column) {
    if (!folded_.emplace(Folded(name), column).second) return false;
    exact_.emplace(name, column);
    return true;
  }
  int Find(std::string_view name) const {
    if (auto it = exact_.find(std::string(name)); it != exact_.end()) return it->second;
    auto it = folded_.find(Folded(name));
    return it == folded_.end() ? -1 : it->second;
  }

 private:
  static std::string Folded(std::string_view name) {
    std::string out(name);
    for (char& c : out) c = FoldAscii(c);
    return out;
  }
  std::unordered_map<std::string, int> exact_, folded_;
};

std::unordered_set<std::string> Base64ColumnsOf(const pugi::xml_node row) {
  std::unordered_set<std::string> base64;
  std::string_view list = row.attribute(kBase64Columns).value();
  while (!list.empty()) {
    const std::size_t blank = list.find(' ');
    base64.emplace(list.substr(0, blank));
    list = blank == std::string_view::npos ? std::string_view() : list.substr(blank + 1);
  }
  return base64;
}

}  // namespace

std::string ValueToPacketText(const FieldDef& def, const Value& value) {
  if (const std::string* text = value.AsTextPtr()) return IsBinHex(def) ? EncodeBase64(*text) : *text;
  if (const bool* b = value.AsBooleanPtr()) return *b ? "TRUE" : "FALSE";
  if (const double* f = value.AsFloatPtr()) {
    if (def.type == FieldType::Date) return DateText(*f, false);
    if (def.type == FieldType::DateTime) return DateText(*f, true);
  }
  return ValueToText(value);
}

namespace {

Value ValueFromPacketText(const FieldDef& def, std::string_view text, bool base64) {
  if (base64 || IsBinHex(def)) {
    std::string bytes = DecodeBase64(text);
    if (bytes.empty() && !text.empty()) throw DatasetError("invalid Base64");
    return Value(std::move(bytes));
  }
  switch (StorageOf(def.type)) {
    case StorageKind::Integer:
      if (auto n = ParseIntegerText(text)) {
        if (FitsIntegerColumn(def.type, *n)) return Value(*n);
        throw DatasetError("'" + std::string(text) + "' is outside the range of a " + PacketTypeOf(def).fieldtype +
                           " field");
      }
      break;
    case StorageKind::Boolean:
      if (auto b = ParseBooleanText(text)) return Value(*b);
      break;
    case StorageKind::Float:
      if (def.type == FieldType::Date || def.type == FieldType::DateTime) {
        if (auto d = ParseDateText(text)) return Value(*d);
      } else if (auto f = ParseFloatText(text); f && std::isfinite(*f)) {
        return Value(*f);
      }
      break;
    case StorageKind::Text:
      return Value(text);
  }
  throw DatasetError("'" + std::string(text) + "' is not a valid " + PacketTypeOf(def).fieldtype + " value");
}

struct StringWriter : pugi::xml_writer {
  std::string out;
  void write(const void* data, std::size_t size) override { out.append(static_cast<const char*>(data), size); }
};

// Attribute text escaped as the header's XML writer escapes it: "&", "<" and
// '"' as entities, control characters as two-digit character references,
// every other byte as it is.
void WriteAttributeText(PacketSink& sink, std::string_view text) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 32 && c != '&' && c != '<' && c != '"') continue;
    sink.Write(text.substr(start, i - start));
    start = i + 1;
    if (c == '&') {
      sink.Write("&amp;");
    } else if (c == '<') {
      sink.Write("&lt;");
    } else if (c == '"') {
      sink.Write("&quot;");
    } else {
      const char reference[] = {'&', '#', static_cast<char>('0' + c / 10), static_cast<char>('0' + c % 10), ';'};
      sink.Write(std::string_view(reference, sizeof reference));
    }
  }
  sink.Write(text.substr(start));
}

// Base64 encoded straight into the sink's buffer, a block at a time.
void WriteBase64(PacketSink& sink, std::string_view bytes) {
  constexpr std::size_t kPiece = PacketSink::BlockSize() / 4 * 3;
  while (!bytes.empty()) {
    const std::string_view piece = bytes.substr(0, kPiece);
    sink.Wrote(EncodeBase64Into(piece, sink.Room(Base64Length(piece.size()))));
    bytes.remove_prefix(piece.size());
  }
}

// The declaration, METADATA and the opening of ROWDATA: small, so the XML
// library lays them out.
std::string PacketHead(const TableContents& table) {
  pugi::xml_document doc;
  pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "UTF-8";
  declaration.append_attribute("standalone") = "yes";
  pugi::xml_node packet = doc.append_child("DATAPACKET");
  packet.append_attribute("Version") = "2.0";
  pugi::xml_node metadata = packet.append_child("METADATA");
  pugi::xml_node fields = metadata.append_child("FIELDS");
  for (const FieldDef& def : table.fields) {
    if (!IsXmlName(def.name)) throw DatasetError("the column name '" + def.name + "' cannot stand in an XML packet");
    const PacketFieldType named = PacketTypeOf(def);
    pugi::xml_node field = fields.append_child("FIELD");
    field.append_attribute("attrname") = def.name.c_str();
    field.append_attribute("fieldtype") = named.fieldtype.c_str();
    if (!named.subtype.empty()) field.append_attribute("SUBTYPE") = named.subtype.c_str();
    if (def.size > 0) field.append_attribute("WIDTH") = def.size;
  }
  metadata.append_child("PARAMS");
  packet.append_child("ROWDATA");
  StringWriter writer;
  doc.save(writer, "", pugi::format_indent, pugi::encoding_utf8);  // one element a line
  std::string& out = writer.out;
  constexpr std::string_view kEmptyRows = "<ROWDATA />\n</DATAPACKET>\n";
  if (!out.ends_with(kEmptyRows)) throw DatasetError("unexpected packet layout");
  out.resize(out.size() - kEmptyRows.size());
  out += "<ROWDATA>\n";
  return std::move(out);
}

// One ROW element a line, each non-null value an attribute; text that XML
// cannot carry as it is goes as Base64 and is listed in kBase64Columns.
void WriteRow(PacketSink& sink, const std::vector<FieldDef>& fields, const std::vector<Value>& values) {
  sink.Write("<ROW");
  std::string base64Columns;
  for (std::size_t c = 0; c < fields.size(); ++c) {
    const Value& value = values[c];
    if (value.IsNull()) continue;
    const FieldDef& def = fields[c];
    sink.Write(' ');
    sink.Write(def.name);
    sink.Write("=\"");
    if (const std::string* raw = value.AsTextPtr()) {
      if (IsBinHex(def)) {
        WriteBase64(sink, *raw);
      } else if (!IsXmlSafe(*raw)) {
        WriteBase64(sink, *raw);
        base64Columns += (base64Columns.empty() ? "" : " ") + def.name;
      } else {
        WriteAttributeText(sink, *raw);
      }
    } else {
      WriteAttributeText(sink, ValueToPacketText(def, value));
    }
    sink.Write('"');
  }
  if (!base64Columns.empty()) {
    sink.Write(' ');
    sink.Write(kBase64Columns);
    sink.Write("=\"");
    sink.Write(base64Columns);
    sink.Write('"');
  }
  sink.Write("/>\n");
}

}  // namespace

void WriteXmlPacket(const TableContents& table, PacketSink& sink) {
  sink.Write(PacketHead(table));
  for (const RowValues& values : table.rows) WriteRow(sink, table.fields, *values);
  sink.Write("</ROWDATA>\n</DATAPACKET>\n");
}

std::string WriteXmlPacket(const TableContents& table) {
  StringPacketSink sink;
  WriteXmlPacket(table, sink);
  return sink.Take();
}

TableContents ReadXmlPacket(std::string bytes) {
  pugi::xml_document doc;
  // Parsed in place: the values point into `bytes` until they are copied out.
  const pugi::xml_parse_result parsed =
      doc.load_buffer_inplace(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!parsed)
    throw DatasetError("malformed XML at byte " + std::to_string(parsed.offset) + ": " + parsed.description());
  PacketPlace place(bytes);
  const pugi::xml_node packet = doc.document_element();
  if (std::string_view(packet.name()) != "DATAPACKET") throw DatasetError("the root element is not DATAPACKET");
  const pugi::xml_node metadata = packet.child("METADATA");
  const pugi::xml_node fields = metadata.child("FIELDS");
  const pugi::xml_node rowdata = packet.child("ROWDATA");
  if (!fields) throw DatasetError("no METADATA/FIELDS element");
  if (!rowdata) throw DatasetError("no ROWDATA element");
  RequireOnlyChildren(metadata, {"FIELDS", "PARAMS"}, place);
  RequireOnlyChildren(fields, {"FIELD"}, place);
  RequireOnlyChildren(rowdata, {"ROW"}, place);

  TableContents table;
  PacketColumns columns;
  for (const pugi::xml_node field : fields.children("FIELD")) {
    const std::string name = field.attribute("attrname").value();
    if (name.empty()) throw DatasetError("a FIELD without attrname" + place.At(field));
    if (!*field.attribute("fieldtype").value())
      throw DatasetError("field '" + name + "' has no fieldtype" + place.At(field));
    const std::string width = field.attribute("WIDTH").value();
    const auto size = ParseIntegerText(width);
    if (!width.empty() && (!size || *size < 0 || *size > 1 << 30))
      throw DatasetError("field '" + name + "': WIDTH '" + width + "' is not a size" + place.At(field));
    if (!columns.Add(name, static_cast<int>(table.fields.size())))
      throw DatasetError("two fields named '" + name + "'" + place.At(field));
    table.fields.push_back(FieldFromPacket(name, field.attribute("fieldtype").value(),
                                           field.attribute("SUBTYPE").value(), static_cast<int>(size.value_or(0))));
  }

  if (table.fields.empty() && rowdata.child("ROW")) throw DatasetError("rows without fields" + place.At(rowdata));
  std::size_t rowCount = 0;
  for ([[maybe_unused]] const pugi::xml_node row : rowdata.children("ROW")) ++rowCount;
  table.rows.reserve(rowCount);
  int rowNumber = 0;
  std::vector<char> seen(table.fields.size());
  for (const pugi::xml_node row : rowdata.children("ROW")) {
    place.ReleaseBefore(row);
    ++rowNumber;
    if (row.first_child()) throw DatasetError("row " + std::to_string(rowNumber) + " has content" + place.At(row));
    const std::unordered_set<std::string> base64 =
        columns.Find(kBase64Columns) < 0 ? Base64ColumnsOf(row) : std::unordered_set<std::string>();
    std::vector<Value> values(table.fields.size());
    std::fill(seen.begin(), seen.end(), 0);
    for (const pugi::xml_attribute attribute : row.attributes()) {
      const int column = columns.Find(attribute.name());
      if (column < 0) {
        if (IsRowBookkeeping(attribute.name())) continue;
        throw DatasetError("row " + std::to_string(rowNumber) + ": the attribute '" + attribute.name() +
                           "' names no field" + place.At(row));
      }
      const FieldDef& def = table.fields[column];
      if (seen[column]++)
        throw DatasetError("row " + std::to_string(rowNumber) + ": field '" + def.name + "' given twice" +
                           place.At(row));
      try {
        values[column] = ValueFromPacketText(def, attribute.value(), base64.contains(def.name));
      } catch (const DatasetError& e) {
        throw DatasetError("row " + std::to_string(rowNumber) + ", field '" + def.name + "': " + e.what() +
                           place.At(row));
      }
    }
    table.rows.push_back(std::make_shared<const std::vector<Value>>(std::move(values)));
  }
  return table;
}

}  // namespace vlm
