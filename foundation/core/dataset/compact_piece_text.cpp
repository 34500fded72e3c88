#include "foundation/core/dataset/compact_piece_text.h"

#include <sys/stat.h>

#include <memory>

#include <libdeflate.h>
#include <zlib.h>

#include "platform/dataset/dataset_error.h"

namespace vlm {

std::uint64_t CompactSource::Size() const {
  if (bytes_) return bytes_->size();
  return static_cast<std::uint64_t>(file_->identity().size);
}

std::string CompactSource::ReadAt(std::uint64_t offset, std::size_t length) const {
  std::string bytes;
  if (const std::string_view read = ReadInto(offset, length, bytes); read.data() != bytes.data()) bytes = read;
  return bytes;
}

std::string_view CompactSource::ReadInto(std::uint64_t offset, std::size_t length, std::string& buffer) const {
  if (file_) {
    buffer.resize(length);
    file_->ReadInto(offset, length, buffer.data());
    if (mirrored_) mirrored_->RequireUnchanged();
    return buffer;
  }
  if (offset > bytes_->size() || length > bytes_->size() - offset) throw DatasetError("the table data ends early");
  return std::string_view(*bytes_).substr(static_cast<std::size_t>(offset), length);
}

std::string CompactSource::Name() const { return file_ ? file_->path() : std::string("the table data"); }

namespace {

// One decompressor and read buffer a thread, used text after text: texts are
// made on whichever thread first needs them, and a fresh one for each would
// cost more than inflating a page's text.
class PieceInflater {
 public:
  PieceInflater() : decompressor_(libdeflate_alloc_decompressor()) {}
  ~PieceInflater() { libdeflate_free_decompressor(decompressor_); }
  PieceInflater(const PieceInflater&) = delete;
  PieceInflater& operator=(const PieceInflater&) = delete;

  // The packed bytes of a piece, held until the next call on this thread.
  std::string_view Read(const CompactSource& source, const CompactPiece& piece) {
    // A rare very long text does not keep its buffer for the thread's life.
    if (buffer_.capacity() > kKeptBuffer) std::string().swap(buffer_);
    return source.ReadInto(piece.offset, static_cast<std::size_t>(piece.packedSize), buffer_);
  }
  // Whether `packed` is exactly one zlib stream of exactly `to.size()`
  // bytes, put into `to` (its Adler-32 checked).
  bool InflateWhole(std::string_view packed, std::string& to) {
    if (!decompressor_) return false;
    std::size_t in = 0, out = 0;
    return libdeflate_zlib_decompress_ex(decompressor_, packed.data(), packed.size(), to.data(), to.size(), &in,
                                         &out) == LIBDEFLATE_SUCCESS &&
           in == packed.size() && out == to.size();
  }

 private:
  static constexpr std::size_t kKeptBuffer = std::size_t{1} << 20;
  libdeflate_decompressor* decompressor_;
  std::string buffer_;
};

}  // namespace

std::string CompactPieceText::Make() const {
  thread_local PieceInflater inflater;
  const std::string_view packed = inflater.Read(source_, piece_);
  auto damaged = [this](const char* why) {
    return DatasetError("A stored text in " + source_.Name() + " at byte " + std::to_string(piece_.offset) +
                        " is damaged (" + why + "); the other values are not affected.");
  };
  if (libdeflate_crc32(0, packed.data(), packed.size()) != piece_.packedCrc)
    throw damaged("its checksum does not match");
  std::string text(size(), '\0');
  if (!inflater.InflateWhole(packed, text)) throw damaged("it does not hold the stated length");
  return text;
}

struct PieceDeflater::State {
  z_stream z{};
};

PieceDeflater::PieceDeflater() : state_(std::make_unique<State>()) {
  if (deflateInit(&state_->z, Z_BEST_SPEED) != Z_OK) throw DatasetError("the table could not be compressed");
}

PieceDeflater::~PieceDeflater() { deflateEnd(&state_->z); }

std::string PieceDeflater::Deflate(std::string_view text) {
  if (text.size() > 0xFFFFFFFFu) throw DatasetError("a text of 4 GB or more cannot be stored");
  z_stream& z = state_->z;
  deflateReset(&z);
  const std::size_t room = deflateBound(&z, static_cast<uLong>(text.size()));
  auto out = std::make_unique_for_overwrite<char[]>(room);
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  z.avail_in = static_cast<uInt>(text.size());
  z.next_out = reinterpret_cast<Bytef*>(out.get());
  z.avail_out = static_cast<uInt>(room);
  // deflateBound leaves room for the whole stream in one call.
  if (deflate(&z, Z_FINISH) != Z_STREAM_END) throw DatasetError("the table could not be compressed");
  return std::string(out.get(), room - z.avail_out);
}

}  // namespace vlm
