// A long text of a compact table file, kept in the file as a zlib stream of
// its own and inflated on first use. A save into a new compact file copies
// those bytes as they stand while the file is still as it was opened.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/core/dataset/table_file_text.h"
#include "platform/dataset/deferred_text.h"

namespace vlm {

// Where a compact file's bytes are read from: the file held open, or (for a
// packet read from memory) its bytes. A compact copy read in place of the
// table file it mirrors also holds that file open: its texts are the table's
// only while the table is as it was, so a table another program wrote into
// refuses them as the table's own texts would be refused.
class CompactSource {
 public:
  explicit CompactSource(std::shared_ptr<const OpenTableFile> file,
                         std::shared_ptr<const OpenTableFile> mirrored = nullptr)
      : file_(std::move(file)), mirrored_(std::move(mirrored)) {}
  explicit CompactSource(std::shared_ptr<const std::string> bytes) : bytes_(std::move(bytes)) {}

  std::uint64_t Size() const;
  // Throws DatasetError when the bytes cannot be had.
  std::string ReadAt(std::uint64_t offset, std::size_t length) const;
  // The same bytes, read into `buffer` (or, from memory, where they stand).
  std::string_view ReadInto(std::uint64_t offset, std::size_t length, std::string& buffer) const;
  // The open file, or null for bytes in memory.
  const OpenTableFile* file() const { return file_.get(); }
  // How an error names it.
  std::string Name() const;

 private:
  std::shared_ptr<const OpenTableFile> file_, mirrored_;
  std::shared_ptr<const std::string> bytes_;
};

// Where a long text's compressed bytes stand, and their CRC-32.
struct CompactPiece {
  std::uint64_t offset = 0, packedSize = 0;
  std::uint32_t packedCrc = 0;
};

class CompactPieceText final : public DeferredText {
 public:
  CompactPieceText(CompactSource source, CompactPiece piece, std::size_t size)
      : DeferredText(size), source_(std::move(source)), piece_(piece) {}

  const CompactSource& source() const { return source_; }
  const CompactPiece& piece() const { return piece_; }

 private:
  std::string Make() const override;
  CompactSource source_;
  CompactPiece piece_;
};

// Texts as one zlib stream each at the fastest level, the way the compact
// form stores a long text; one deflater serves many texts in turn.
class PieceDeflater {
 public:
  PieceDeflater();
  ~PieceDeflater();
  PieceDeflater(const PieceDeflater&) = delete;
  PieceDeflater& operator=(const PieceDeflater&) = delete;
  std::string Deflate(std::string_view text);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace vlm
