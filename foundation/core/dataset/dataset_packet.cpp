#include "foundation/core/dataset/dataset_packet.h"

#include "foundation/core/text/text_case.h"
#include "platform/dataset/dataset_error.h"

namespace vlm {

PacketFormat PacketFormatForFileName(std::string_view fileName) {
  return LowerAscii(fileName).ends_with(".xml") ? PacketFormat::Xml : PacketFormat::Compact;
}

std::string WritePacket(const TableContents& table, PacketFormat format) {
  return format == PacketFormat::Xml ? WriteXmlPacket(table) : WriteCompactPacket(table);
}

TableContents ReadPacket(std::string bytes) {
  if (IsCompactPacket(bytes)) return ReadCompactPacket(bytes);
  std::string_view rest = bytes;
  if (rest.starts_with("\xEF\xBB\xBF")) rest.remove_prefix(3);
  const std::size_t first = rest.find_first_not_of(" \t\r\n");
  if (first != std::string_view::npos && rest[first] == '<') return ReadXmlPacket(std::move(bytes));
  throw DatasetError(bytes.empty() ? "the file is empty" : "neither an XML data packet nor a compact table file");
}

}  // namespace vlm
