// The compact table file. Version 1, read still: a header, the columns and
// rows as one zlib stream, and a CRC-32 of everything before it. Written now
// is version 2, in pieces (compact_pieces.h).
#include <cstdint>
#include <memory>

#include "foundation/core/dataset/compact_codec.h"
#include "foundation/core/dataset/compact_pieces.h"
#include "foundation/core/dataset/dataset_packet.h"
#include "foundation/core/dataset/packet_deflater.h"
#include "foundation/core/dataset/packet_sink.h"
#include "platform/dataset/dataset_error.h"

namespace vlm {
namespace {

using namespace compact;

constexpr std::uint16_t kStreamVersion = 1;
constexpr std::size_t kStreamHeaderSize = 8 + 2 + 2 + 8 + 8;  // magic, version, flags, sizes

// The order is fixed, since ReadStreamPacket needs the columns before it can decode the rows. The
// final Flush passes on what the encoder still holds; without it the payload could lack its end.
void PutPayload(Encoder& payload, const TableContents& table) {
  PutColumns(payload, table.fields);
  payload.Put(static_cast<std::uint64_t>(table.rows.size()));
  for (const RowValues& row : table.rows)
    for (const Value& value : *row) PutValue(payload, value);
  payload.Flush();
}

TableContents ReadStreamPacket(std::string_view bytes) {
  // The least is 28 header bytes and 4 of checksum; a shorter input would make the subtraction
  // below wrap.
  if (bytes.size() < kStreamHeaderSize + 4) throw DatasetError("the file is truncated");
  const auto rawSize = GetLittleEndian<std::uint64_t>(bytes.substr(12));
  const auto packedSize = GetLittleEndian<std::uint64_t>(bytes.substr(20));
  // A file of 132 bytes must state a packed size of 100: 132 less 28 less 4.
  if (bytes.size() - kStreamHeaderSize - 4 != packedSize)
    throw DatasetError("the file is truncated or has extra bytes");
  // At 100 packed bytes, a stated size above 111024 is refused before any inflating starts.
  if (rawSize > packedSize * 1100 + 1024) throw DatasetError("the stated table size is impossible");
  // The checksum covers the header as well as the packed stream, all but its own last four bytes.
  const std::string_view body = bytes.substr(0, bytes.size() - 4);
  if (GetLittleEndian<std::uint32_t>(bytes.substr(body.size())) != Crc(body))
    throw DatasetError("the checksum does not match");

  // Inflated as it is decoded: the whole uncompressed image is never held.
  Decoder d(bytes.substr(kStreamHeaderSize, packedSize), rawSize);
  TableContents table;
  table.fields = GetColumns(d);
  table.rows = GetRows(d, table.fields);
  d.Finish();
  // Data beyond the last row is refused even though the checksum matched, so the rows must account
  // for the whole stream.
  if (!d.AtEnd()) throw DatasetError("the table data has extra bytes");
  return table;
}

}  // namespace

bool IsCompactPacket(std::string_view bytes) { return bytes.starts_with(kMagic); }

std::string WriteCompactPacket(const TableContents& table) {
  StringPacketSink sink;
  WriteCompactPacket(table, sink);
  return sink.Take();
}

void WriteCompactPacket(const TableContents& table, PacketSink& sink) { WritePiecedCompact(table, sink); }

std::string CompactPayload(const TableContents& table) {
  std::string out;
  // The encoder hands its bytes on in blocks; here they are gathered uncompressed into one string.
  Encoder payload([&out](std::string_view bytes) { out.append(bytes); });
  PutPayload(payload, table);
  return out;
}

std::string WrapCompactPayload(std::string_view payload) {
  PacketDeflater deflater;
  deflater.Feed(payload);
  const std::uint64_t rawSize = deflater.Fed();
  const std::string packed = deflater.Finish();
  std::string file(kMagic);
  PutLittleEndian(file, kStreamVersion);
  PutLittleEndian(file, std::uint16_t{0});
  PutLittleEndian(file, rawSize);
  PutLittleEndian(file, static_cast<std::uint64_t>(packed.size()));
  file += packed;
  // The sum is taken before the call appends to `file`, so it covers header and stream but not
  // itself, as ReadStreamPacket expects.
  PutLittleEndian(file, Crc(file));
  return file;
}

TableContents ReadCompactPacket(std::string_view bytes) {
  if (!IsCompactPacket(bytes)) throw DatasetError("not a compact table file");
  // Eight bytes of magic and two of version must be there before the version can be read; each
  // version's reader then checks its own minimum.
  if (bytes.size() < 10) throw DatasetError("the file is truncated");
  const auto version = GetLittleEndian<std::uint16_t>(bytes.substr(8));
  if (version == kStreamVersion) return ReadStreamPacket(bytes);
  // The bytes are copied into a shared string because long texts are inflated only when first
  // used, which may be after the caller's view has gone. The values keep the source, and with it
  // the copy.
  if (version == kPiecedCompactVersion)
    return ReadPiecedCompact(CompactSource(std::make_shared<const std::string>(bytes)));
  throw DatasetError("compact table version " + std::to_string(version) + " is not known");
}

}  // namespace vlm
