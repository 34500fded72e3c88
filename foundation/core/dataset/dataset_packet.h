// Table files: the XML data packet and the compact binary form. Readers tell
// the form by content; writers are told which form to write. The forms are
// described in platform/dataset/FORMAT.md.
#pragma once
#include <string>
#include <string_view>

#include "platform/dataset/row_store.h"

namespace vlm {

enum class PacketFormat { Xml, Compact };

// XML when the name ends in ".xml" in any case, else compact.
PacketFormat PacketFormatForFileName(std::string_view fileName);

class PacketSink;

// Throw DatasetError with the reason (file names are added by the callers).
std::string WritePacket(const TableContents& table, PacketFormat format);
// The same streamed into `sink`; a writer that throws leaves it part-written.
void WritePacket(const TableContents& table, PacketFormat format, PacketSink& sink);
TableContents ReadPacket(std::string bytes);

std::string WriteXmlPacket(const TableContents& table);
void WriteXmlPacket(const TableContents& table, PacketSink& sink);
// Takes the streamed read of the layout this program writes first, then the
// full parse, which reads any layout and names faults.
TableContents ReadXmlPacket(std::string bytes);
TableContents ParseXmlPacket(std::string bytes);
std::string WriteCompactPacket(const TableContents& table);
void WriteCompactPacket(const TableContents& table, PacketSink& sink);
TableContents ReadCompactPacket(std::string_view bytes);
bool IsCompactPacket(std::string_view bytes);
// The columns and rows as the compact form's version 1 stores them, before
// compression (the directory of version 2 has the same layout).
std::string CompactPayload(const TableContents& table);
// A version 1 compact file around a payload (the part after the sizes,
// uncompressed): true sizes and checksum, so only the payload decides
// whether it reads.
std::string WrapCompactPayload(std::string_view payload);

// A value as the XML packet writes it: decimal numbers, TRUE/FALSE, dates as
// yyyymmdd, blobs and memos as Base64, other text as its bytes.
std::string ValueToPacketText(const FieldDef& def, const Value& value);

}  // namespace vlm
