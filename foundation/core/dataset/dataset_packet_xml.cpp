// The XML data packet: DATAPACKET / METADATA / FIELDS / FIELD and
// ROWDATA / ROW with one attribute per non-null value.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <optional>

#include <pugixml.hpp>

#include "foundation/core/dataset/dataset_packet.h"
#include "foundation/core/dataset/dataset_packet_types.h"
#include "foundation/core/dataset/packet_sink.h"
#include "foundation/core/dataset/stored_rows.h"
#include "foundation/core/dataset/xml_packet_rows.h"
#include "foundation/core/dataset/xml_row_reader.h"
#include "foundation/core/text/encoding/base64.h"
#include "platform/dataset/dataset_error.h"
#include "platform/dataset/value_text.h"

namespace vlm {
namespace {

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

// A second METADATA or ROWDATA would be read past just the same.
void RequireAtMostOne(const pugi::xml_node parent, const char* name, const PacketPlace& place) {
  const pugi::xml_node first = parent.child(name);
  if (const pugi::xml_node second = first.next_sibling(name))
    throw DatasetError(std::string("a second ") + name + " inside " + parent.name() + place.At(second));
}

// Parsed as a fragment, so that text or elements beside the root element
// stay in the tree and can be refused; a document parse drops them.
pugi::xml_parse_result ParsePacketDocument(pugi::xml_document& doc, std::string& bytes) {
  return doc.load_buffer_inplace(bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_fragment,
                                 pugi::encoding_utf8);
}

// The whole packet in the form's shape: one DATAPACKET and nothing but
// comments and instructions beside it; the parts of the form, each where the
// form has it and the single ones once. Anything else is refused, never skipped.
void RequirePacketShape(const pugi::xml_document& doc, const PacketPlace& place) {
  const pugi::xml_node packet = doc.document_element();
  for (const pugi::xml_node node : doc.children())
    if (node != packet &&
        (node.type() == pugi::node_element || node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata))
      throw DatasetError(std::string("content beside the DATAPACKET element") + place.At(node));
  const pugi::xml_node metadata = packet.child("METADATA");
  RequireOnlyChildren(packet, {"METADATA", "ROWDATA"}, place);
  RequireAtMostOne(packet, "METADATA", place);
  RequireAtMostOne(packet, "ROWDATA", place);
  RequireOnlyChildren(metadata, {"FIELDS", "PARAMS"}, place);
  RequireAtMostOne(metadata, "FIELDS", place);
  RequireAtMostOne(metadata, "PARAMS", place);
  RequireOnlyChildren(metadata.child("FIELDS"), {"FIELD"}, place);
  RequireOnlyChildren(metadata.child("PARAMS"), {}, place);
  for (const pugi::xml_node field : metadata.child("FIELDS").children("FIELD"))
    RequireOnlyChildren(field, {"PARAM"}, place);
  RequireOnlyChildren(packet.child("ROWDATA"), {"ROW"}, place);
}

// The packet's head: the root, METADATA's fields and the ROWDATA element
// (answered), with the checks both readers make.
pugi::xml_node ReadHead(const pugi::xml_document& doc, const PacketPlace& place, TableContents& table,
                        PacketColumns& columns) {
  const pugi::xml_node packet = doc.document_element();
  if (std::string_view(packet.name()) != "DATAPACKET") throw DatasetError("the root element is not DATAPACKET");
  const pugi::xml_node metadata = packet.child("METADATA");
  const pugi::xml_node fields = metadata.child("FIELDS");
  const pugi::xml_node rowdata = packet.child("ROWDATA");
  if (!fields) throw DatasetError("no METADATA/FIELDS element");
  if (!rowdata) throw DatasetError("no ROWDATA element");
  RequirePacketShape(doc, place);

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
  return rowdata;
}

struct StringWriter : pugi::xml_writer {
  std::string out;
  void write(const void* data, std::size_t size) override { out.append(static_cast<const char*>(data), size); }
};

// Base64 encoded straight into the sink's buffer, a block at a time.
void WriteBase64(PacketSink& sink, std::string_view bytes) {
  constexpr std::size_t kPiece = PacketSink::BlockSize() / 4 * 3;
  while (!bytes.empty()) {
    const std::string_view piece = bytes.substr(0, kPiece);
    sink.Wrote(EncodeBase64Into(piece, sink.Room(Base64Length(piece.size()))));
    bytes.remove_prefix(piece.size());
  }
}

struct SinkRowOut {
  PacketSink& sink;
  void Write(std::string_view bytes) { sink.Write(bytes); }
  void Base64(const Value& text, std::size_t) { WriteBase64(sink, *text.AsTextPtr()); }
};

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

}  // namespace

bool ReadPacketHead(std::string head, std::vector<FieldDef>& fields, PacketColumns& columns) {
  constexpr std::string_view kOpen = "<ROWDATA>";
  if (!head.ends_with(kOpen)) return false;
  const auto rowdataName = static_cast<std::ptrdiff_t>(head.size() - kOpen.size() + 1);
  head += "</ROWDATA></DATAPACKET>";
  pugi::xml_document doc;
  if (!ParsePacketDocument(doc, head)) return false;
  PacketPlace place(head);
  TableContents table;
  try {
    // The ROWDATA the reader takes must be the one that ends the head.
    if (ReadHead(doc, place, table, columns).offset_debug() != rowdataName) return false;
  } catch (const DatasetError&) {
    return false;
  }
  fields = std::move(table.fields);
  return true;
}

void WriteXmlPacket(const TableContents& table, PacketSink& sink) {
  sink.Write(PacketHead(table));
  StoredRowCopier stored(table);
  const bool keepPlaces = sink.KeepsRowPlaces();
  std::vector<RowPlace> places;
  if (keepPlaces) places.reserve(table.rows.size());
  SinkRowOut out{sink};
  for (const RowValues& values : table.rows) {
    const std::uint64_t at = sink.Position();
    if (!stored.Copy(values, sink)) WriteRow(out, table.fields, *values);
    if (keepPlaces) places.push_back({values, at, sink.Position() - at});
  }
  sink.Write("</ROWDATA>\n</DATAPACKET>\n");
  sink.Flush();  // before the copier lets its file go
  if (keepPlaces) sink.KeepRowPlaces(table.fields, std::move(places));
}

std::string WriteXmlPacket(const TableContents& table) {
  StringPacketSink sink;
  WriteXmlPacket(table, sink);
  return sink.Take();
}

TableContents ReadXmlPacket(std::string bytes) {
  BytesInput input(bytes);
  if (std::optional<TableContents> table = ReadWrittenXmlPacket(input, nullptr)) return std::move(*table);
  return ParseXmlPacket(std::move(bytes));
}

TableContents ParseXmlPacket(std::string bytes) {
  pugi::xml_document doc;
  // Parsed in place: the values point into `bytes` until they are copied out.
  const pugi::xml_parse_result parsed = ParsePacketDocument(doc, bytes);
  if (!parsed)
    throw DatasetError("malformed XML at byte " + std::to_string(parsed.offset) + ": " + parsed.description());
  PacketPlace place(bytes);
  TableContents table;
  PacketColumns columns;
  const pugi::xml_node rowdata = ReadHead(doc, place, table, columns);
  std::size_t rowCount = 0;
  for ([[maybe_unused]] const pugi::xml_node row : rowdata.children("ROW")) ++rowCount;
  table.rows.reserve(rowCount);
  int rowNumber = 0;
  std::vector<PacketAttribute> attributes;
  for (const pugi::xml_node row : rowdata.children("ROW")) {
    place.ReleaseBefore(row);
    ++rowNumber;
    if (row.first_child()) throw DatasetError("row " + std::to_string(rowNumber) + " has content" + place.At(row));
    attributes.clear();
    for (const pugi::xml_attribute attribute : row.attributes())
      attributes.push_back({attribute.name(), attribute.value()});
    try {
      table.rows.push_back(
          std::make_shared<const std::vector<Value>>(ValuesOfRow(table.fields, columns, attributes, rowNumber, false)));
    } catch (const DatasetError& e) {
      throw DatasetError(e.what() + place.At(row));
    }
  }
  return table;
}

}  // namespace vlm
