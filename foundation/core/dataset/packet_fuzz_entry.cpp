#include "foundation/core/dataset/packet_fuzz_entry.h"

#include <exception>

#include "foundation/core/dataset/dataset_packet.h"
#include "platform/dataset/dataset_error.h"
#include "platform/dataset/value_text.h"

namespace vlm {
namespace {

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
  TableContents table;
  try {
    table = ReadPacket(std::string(bytes));
  } catch (const DatasetError&) {
    return {};  // refused: what a damaged file should get
  } catch (const std::exception& e) {
    return std::string("reading threw ") + e.what();
  }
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

std::string ExerciseCompactPayload(std::string_view payload) { return ExerciseTablePacket(WrapCompactPayload(payload)); }

}  // namespace vlm
