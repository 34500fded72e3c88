/*
 * Chooses between the XML and compact forms and hands the table or bytes to the reader or writer
 * of that form. Writing goes by the format the caller passes, reading by the first bytes alone.
 * Both WritePacket forms go through the date check before anything reaches the sink.
 */
#include "foundation/core/dataset/dataset_packet.h"

#include "foundation/core/dataset/packet_sink.h"

#include "foundation/core/text/dates/datetime.h"
#include "foundation/core/text/shaping/text_case.h"
#include "platform/dataset/dataset_error.h"

namespace vlm {

PacketFormat PacketFormatForFileName(std::string_view fileName) {
  return LowerAscii(fileName).ends_with(".xml") ? PacketFormat::Xml : PacketFormat::Compact;
}

namespace {

// A date no reader takes back (outside the years 0 to 9999, or not a number)
// stops the save, so the table stays in memory instead of a file that cannot
// be opened again.
void CheckDates(const TableContents& table) {
  for (std::size_t column = 0; column < table.fields.size(); ++column) {
    const FieldType type = table.fields[column].type;
    if (type != FieldType::Date && type != FieldType::DateTime) continue;
    for (std::size_t row = 0; row < table.rows.size(); ++row) {
      // Missing rows and rows shorter than the column list have no value here to check, and a
      // value without a float passes too.
      if (!table.rows[row] || column >= table.rows[row]->size()) continue;
      const double* value = (*table.rows[row])[column].AsFloatPtr();
      // Rows count from 1 in the message: index 0 is reported as row 1.
      if (value && !IsValidDateTime(*value))
        throw DatasetError("row " + std::to_string(row + 1) + ", column " + table.fields[column].name + ": the date " +
                           DayCountText(*value) + " lies outside the years 0 to 9999");
    }
  }
}

}  // namespace

std::string WritePacket(const TableContents& table, PacketFormat format) {
  StringPacketSink sink;
  WritePacket(table, format, sink);
  return sink.Take();
}

void WritePacket(const TableContents& table, PacketFormat format, PacketSink& sink) {
  CheckDates(table);
  if (format == PacketFormat::Xml)
    WriteXmlPacket(table, sink);
  else
    WriteCompactPacket(table, sink);
}

TableContents ReadPacket(std::string bytes) {
  if (IsCompactPacket(bytes)) return ReadCompactPacket(bytes);
  std::string_view rest = bytes;
  if (rest.starts_with("\xEF\xBB\xBF")) rest.remove_prefix(3);
  // The byte order mark and leading white space are skipped only in this view; the XML reader gets
  // the bytes whole.
  const std::size_t first = rest.find_first_not_of(" \t\r\n");
  if (first != std::string_view::npos && rest[first] == '<') return ReadXmlPacket(std::move(bytes));
  throw DatasetError(bytes.empty() ? "the file is empty" : "neither an XML data packet nor a compact table file");
}

}  // namespace vlm
