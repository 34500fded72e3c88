#include "foundation/core/dataset/compact_piece_text.h"

#include <sys/stat.h>

#include <memory>

#include <zlib.h>

#include "platform/dataset/dataset_error.h"

namespace vlm {

std::uint64_t CompactSource::Size() const {
  if (bytes_) return bytes_->size();
  return static_cast<std::uint64_t>(file_->identity().size);
}

std::string CompactSource::ReadAt(std::uint64_t offset, std::size_t length) const {
  if (file_) {
    std::string bytes = file_->ReadAt(offset, length);
    if (mirrored_) mirrored_->RequireUnchanged();
    return bytes;
  }
  if (offset > bytes_->size() || length > bytes_->size() - offset) throw DatasetError("the table data ends early");
  return bytes_->substr(static_cast<std::size_t>(offset), length);
}

std::string CompactSource::Name() const { return file_ ? file_->path() : std::string("the table data"); }

std::string CompactPieceText::Make() const {
  const std::string packed = source_.ReadAt(piece_.offset, static_cast<std::size_t>(piece_.packedSize));
  auto damaged = [this](const char* why) {
    return DatasetError("A stored text in " + source_.Name() + " at byte " + std::to_string(piece_.offset) +
                        " is damaged (" + why + "); the other values are not affected.");
  };
  if (crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(packed.data()), static_cast<uInt>(packed.size())) !=
      piece_.packedCrc)
    throw damaged("its checksum does not match");
  std::string text(size(), '\0');
  z_stream z{};
  if (inflateInit(&z) != Z_OK) throw damaged("it cannot be decompressed");
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
  z.avail_in = static_cast<uInt>(packed.size());
  z.next_out = reinterpret_cast<Bytef*>(text.data());
  z.avail_out = static_cast<uInt>(text.size());
  int result = inflate(&z, Z_FINISH);
  // A stream longer than the stated size stops with the output full.
  const bool whole = result == Z_STREAM_END && z.avail_in == 0 && z.avail_out == 0;
  inflateEnd(&z);
  if (!whole) throw damaged("it does not hold the stated length");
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
