#include "foundation/core/dataset/packet_fuzz_entry.h"

#include <algorithm>
#include <exception>
#include <optional>

#include <pugixml.hpp>

#include "foundation/core/dataset/compact_codec.h"
#include "foundation/core/dataset/dataset_packet.h"
#include "foundation/core/dataset/xml_row_reader.h"
#include "platform/dataset/dataset_error.h"
#include "platform/dataset/value_text.h"

namespace vlm {
namespace {

// Gives the bytes in reads of one to seven bytes, so a short input reaches
// the states a long file reaches only past the reader's first buffer.
class TrickledBytes : public PacketInput {
 public:
  explicit TrickledBytes(std::string_view bytes) : rest_(bytes) {}
  std::ptrdiff_t Read(char* to, std::size_t room) override {
    const std::size_t n = std::min({room, rest_.size(), std::size_t{1} + next_++ % 7});
    std::copy_n(rest_.data(), n, to);
    rest_.remove_prefix(n);
    return static_cast<std::ptrdiff_t>(n);
  }

 private:
  std::string_view rest_;
  std::size_t next_ = 0;
};

// Every ROW element of the XML, wherever it stands (text beside the root
// kept): a table read from it must hold each of them. -1 when it does not parse.
long RowElements(std::string_view bytes) {
  pugi::xml_document doc;
  if (!doc.load_buffer(bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_fragment, pugi::encoding_utf8))
    return -1;
  struct Counter : pugi::xml_tree_walker {
    long rows = 0;
    bool for_each(pugi::xml_node& node) override {
      rows += node.type() == pugi::node_element && std::string_view(node.name()) == "ROW";
      return true;
    }
  } counter;
  doc.traverse(counter);
  return counter.rows;
}

// `sameKindOnly`: the XML form names only the types it knows and keeps any
// other as text, so through it a column keeps its kind, not its number.
std::string Difference(const TableContents& a, const TableContents& b, bool sameKindOnly) {
  if (a.fields.size() != b.fields.size()) return "the column count changed";
  for (std::size_t c = 0; c < a.fields.size(); ++c) {
    const FieldType from = a.fields[c].type, to = b.fields[c].type;
    const bool typeKept = sameKindOnly ? StorageOf(from) == StorageOf(to) : from == to;
    if (a.fields[c].name != b.fields[c].name || !typeKept) return "column " + std::to_string(c + 1) + " changed";
  }
  if (a.rows.size() != b.rows.size()) return "the row count changed";
  for (std::size_t r = 0; r < a.rows.size(); ++r)
    for (std::size_t c = 0; c < a.fields.size(); ++c)
      if (!((*a.rows[r])[c] == (*b.rows[r])[c]))
        return "row " + std::to_string(r + 1) + ", field '" + a.fields[c].name + "' changed from '" +
               ValueToText((*a.rows[r])[c]) + "' to '" + ValueToText((*b.rows[r])[c]) + "'";
  return {};
}

}  // namespace

std::string ExerciseTablePacket(std::string_view bytes) {
  const bool xml = !IsCompactPacket(bytes);
  TrickledBytes input(bytes);
  if (const std::optional<TableContents> streamed = xml ? ReadWrittenXmlPacket(input, nullptr) : std::nullopt) {
    try {
      if (const std::string difference = Difference(*streamed, ParseXmlPacket(std::string(bytes)), false);
          !difference.empty())
        return "the streamed read differs from the full parse: " + difference;
    } catch (const std::exception& e) {
      return std::string("the streamed read took what the full parse refuses: ") + e.what();
    }
  }
  TableContents table;
  try {
    table = ReadPacket(std::string(bytes));
  } catch (const DatasetError&) {
    return {};  // refused: what a damaged file should get
  } catch (const std::exception& e) {
    return std::string("reading threw ") + e.what();
  }
  if (const long rows = xml ? RowElements(bytes) : -1; rows >= 0 && rows != static_cast<long>(table.rows.size()))
    return "the file holds " + std::to_string(rows) + " ROW elements, the table " + std::to_string(table.rows.size()) +
           " rows";
  for (const PacketFormat format : {PacketFormat::Xml, PacketFormat::Compact}) {
    std::string written;
    try {
      written = WritePacket(table, format);
    } catch (const DatasetError&) {
      continue;  // a value this form cannot hold is refused, not written wrong
    } catch (const std::exception& e) {
      return std::string("writing threw ") + e.what();
    }
    try {
      const std::string difference = Difference(table, ReadPacket(std::move(written)), format == PacketFormat::Xml);
      if (!difference.empty()) return (format == PacketFormat::Xml ? "XML: " : "compact: ") + difference;
    } catch (const std::exception& e) {
      return std::string("a written table does not read back: ") + e.what();
    }
  }
  return {};
}

std::string ExerciseCompactPayload(std::string_view payload) {
  return ExerciseTablePacket(WrapCompactPayload(payload));
}

std::string ExercisePiecedCompactFile(std::string_view bytes) {
  constexpr std::size_t kHeader = 12, kTrailer = 28;
  std::string file(bytes);
  if (file.size() >= kHeader + kTrailer) {
    const std::size_t numbers = file.size() - kTrailer;
    const auto offset = compact::GetLittleEndian<std::uint64_t>(std::string_view(file).substr(numbers));
    const std::string_view directory =
        offset >= kHeader && offset <= numbers ? std::string_view(file).substr(offset, numbers - offset) : "";
    const std::uint32_t crc =
        compact::Crc(std::string_view(file).substr(numbers, kTrailer - 4),
                     compact::Crc(directory, compact::Crc(std::string_view(file).substr(0, kHeader))));
    file.resize(file.size() - 4);
    compact::PutLittleEndian(file, crc);
  }
  return ExerciseTablePacket(file);
}

}  // namespace vlm
