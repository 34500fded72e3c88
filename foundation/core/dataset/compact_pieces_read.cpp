// Reads the compact form in pieces: the trailer, the directory it points to
// (checked whole against its CRC-32), and the long texts as places in the
// file, inflated on first use.
#include <filesystem>

#include "foundation/core/dataset/compact_codec.h"
#include "foundation/core/dataset/compact_pieces.h"
#include "platform/dataset/dataset_error.h"

namespace vlm {
namespace {

using namespace compact;

// Together with the trailer's 28 bytes, these 12 make 40 the smallest size that ReadPiecedCompact
// accepts.
constexpr std::size_t kPiecedHeaderSize = 8 + 2 + 2;  // magic, version, flags
constexpr std::size_t kTrailerSize = 8 + 8 + 8 + 4;   // directory offset and sizes, CRC-32

// The worst ratio deflate reaches, with room for a stream's fixed bytes.
bool PlausiblyInflates(std::uint64_t raw, std::uint64_t packed) { return raw <= packed * 1100 + 1024; }

// Reads one directory entry in the order PutPiece wrote it after the kind byte. The text itself is
// not read here: the value keeps the source, the place and the stated size. `piecesEnd` is where
// the directory starts.
Value GetPiece(Decoder& d, const CompactSource& source, std::uint64_t piecesEnd) {
  CompactPiece piece;
  piece.offset = d.Get<std::uint64_t>();
  piece.packedSize = d.Get<std::uint64_t>();
  const auto size = d.Get<std::uint32_t>();
  piece.packedCrc = d.Get<std::uint32_t>();
  // The offset is tested before the subtraction, which would otherwise wrap below zero. With the
  // directory at 700, a piece at 690 may hold 10 packed bytes but not 11.
  if (piece.offset < kPiecedHeaderSize || piece.offset > piecesEnd || piece.packedSize > piecesEnd - piece.offset)
    throw DatasetError("a stored text lies outside the file's texts");
  if (!PlausiblyInflates(size, piece.packedSize)) throw DatasetError("the stated size of a stored text is impossible");
  return Value(std::make_shared<const CompactPieceText>(source, piece, size));
}

// The twin after the rows: a flag, the XML file's identity, and per row its
// offset and length there.
std::optional<CompactTwin> GetTwin(Decoder& d, std::size_t rowCount) {
  // This byte is there even without a twin, so a directory that stops after the rows is refused.
  const auto present = d.Get<std::uint8_t>();
  if (present > 1) throw DatasetError("the table data has an unknown section");
  if (!present) return std::nullopt;
  CompactTwin twin;
  twin.identity.device = static_cast<dev_t>(d.Get<std::uint64_t>());
  twin.identity.inode = static_cast<ino_t>(d.Get<std::uint64_t>());
  twin.identity.size = static_cast<off_t>(d.Get<std::int64_t>());
  twin.identity.modifiedNs = d.Get<std::int64_t>();
  // Each place takes two 8-byte numbers. Dividing what is left avoids the overflow that
  // multiplying a huge row count could bring, and the test stands before the reserve so that a
  // false count cannot claim memory.
  if (rowCount > d.Left() / 16) throw DatasetError("the table data ends too early");
  twin.places.reserve(rowCount);
  for (std::size_t r = 0; r < rowCount; ++r) {
    // Read into a local first: two Get calls as arguments of one call have no fixed order, and
    // offset and length could change places.
    const auto offset = d.Get<std::uint64_t>();
    twin.places.emplace_back(offset, d.Get<std::uint64_t>());
  }
  return twin;
}

}  // namespace

TableContents ReadPiecedCompact(const CompactSource& source, std::optional<CompactTwin>* twin) {
  const std::uint64_t fileSize = source.Size();
  // Without this test the subtraction that places the trailer would wrap for a file shorter than
  // 28 bytes.
  if (fileSize < kPiecedHeaderSize + kTrailerSize) throw DatasetError("the file is truncated");
  const std::string header = source.ReadAt(0, kPiecedHeaderSize);
  const std::string trailer = source.ReadAt(fileSize - kTrailerSize, kTrailerSize);
  const auto offset = GetLittleEndian<std::uint64_t>(trailer);
  const auto rawSize = GetLittleEndian<std::uint64_t>(std::string_view(trailer).substr(8));
  const auto packedSize = GetLittleEndian<std::uint64_t>(std::string_view(trailer).substr(16));
  const std::uint64_t end = fileSize - kTrailerSize;
  // The directory must fill the space up to the trailer exactly. In a file of 1000 bytes the
  // trailer starts at 972, so a directory at 700 must state a packed size of 272.
  if (offset < kPiecedHeaderSize || offset > end || packedSize != end - offset)
    throw DatasetError("the file is truncated or has extra bytes");
  // For those 272 packed bytes a stated size up to 272 * 1100 + 1024 = 300224 passes.
  if (!PlausiblyInflates(rawSize, packedSize)) throw DatasetError("the stated table size is impossible");
  const std::string packed = source.ReadAt(offset, static_cast<std::size_t>(packedSize));
  const std::string_view numbers = std::string_view(trailer).substr(0, kTrailerSize - 4);
  // The sum runs over header, packed directory and the trailer's three numbers, in the order
  // WriteDirectory chains them. The long texts are not covered; each has its own CRC-32 in its
  // directory entry.
  if (GetLittleEndian<std::uint32_t>(std::string_view(trailer).substr(kTrailerSize - 4)) !=
      Crc(numbers, Crc(packed, Crc(header))))
    throw DatasetError("the checksum does not match");

  Decoder d(packed, rawSize);
  TableContents table;
  table.fields = GetColumns(d);
  // The directory's own offset is passed as the end of the texts, so no piece can reach into the
  // directory.
  table.rows = GetRows(d, table.fields, [&](Decoder& piece) { return GetPiece(piece, source, offset); });
  std::optional<CompactTwin> twinRead = GetTwin(d, table.rows.size());
  d.Finish();
  if (!d.AtEnd()) throw DatasetError("the table data has extra bytes");
  // Set only after the whole directory has been accepted, so a read that throws leaves the
  // caller's twin as it was.
  if (twin) *twin = std::move(twinRead);
  return table;
}

std::optional<TableContents> ReadPiecedCompactFile(const std::string& fileName, std::optional<CompactTwin>* twin,
                                                   std::shared_ptr<const OpenTableFile> mirrored) {
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(fileName, ec);
  std::shared_ptr<const OpenTableFile> file = ec ? nullptr : OpenTableFile::Open(absolute.string());
  if (!file) return std::nullopt;
  CompactSource source(std::move(file), std::move(mirrored));
  try {
    // Up to the version test, a file that does not fit gives nothing, so ReadDataSetFile can go on
    // to its other readers; a version 1 file takes that way. Once magic and version match, a fault
    // is an error and no other reader is tried.
    if (source.Size() < kPiecedHeaderSize) return std::nullopt;
    const std::string header = source.ReadAt(0, kPiecedHeaderSize);
    if (!header.starts_with(kMagic) ||
        GetLittleEndian<std::uint16_t>(std::string_view(header).substr(8)) != kPiecedCompactVersion)
      return std::nullopt;
    return ReadPiecedCompact(source, twin);
  } catch (const DatasetError& e) {
    throw DatasetError("Cannot load table file (" + fileName + "): " + e.what());
  }
}

}  // namespace vlm
