// The compact table file in pieces (version 2): each long text is a zlib
// stream of its own, and a compressed directory holds the columns, the short
// values and where each long text stands. Opening reads the directory only;
// a long text is inflated when first used, and a save copies the pieces of
// texts still held in a file that is as it was opened, byte for byte.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/core/dataset/compact_piece_text.h"
#include "foundation/core/files/identity/file_identity.h"
#include "platform/dataset/row_store.h"

namespace vlm {

class PacketSink;

inline constexpr std::uint16_t kPiecedCompactVersion = 2;

// The XML file that holds exactly the rows of a compact file, as it was when
// the compact file was written, and where each row stands in it: a table
// opened from the compact file can then be saved as XML by copying rows.
struct CompactTwin {
  FileIdentity identity;
  std::vector<std::pair<std::uint64_t, std::uint64_t>> places;  // per row: offset, length
};

// Records the twin when the table's rows are those of the XML file they
// were read from or saved to, and that file is still as it was.
void WritePiecedCompact(const TableContents& table, PacketSink& sink);
// Throws DatasetError with the reason. `twin`, when given, gets the twin
// the file records (or none).
TableContents ReadPiecedCompact(const CompactSource& source, std::optional<CompactTwin>* twin = nullptr);
// Nothing when the file is not a compact file of this version (or cannot be
// opened); throws DatasetError naming the file when it is one and is refused.
// `mirrored`: the table file the copy is read in place of (see CompactSource).
std::optional<TableContents> ReadPiecedCompactFile(const std::string& fileName,
                                                   std::optional<CompactTwin>* twin = nullptr,
                                                   std::shared_ptr<const OpenTableFile> mirrored = nullptr);

}  // namespace vlm
