// Writes the compact form in pieces: long texts deflated on worker threads a
// batch of rows at a time (or copied from the file they were read from), the
// directory gathered meanwhile and written last.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <future>
#include <unordered_map>

#include "foundation/core/dataset/compact_codec.h"
#include "foundation/core/dataset/compact_pieces.h"
#include "foundation/core/dataset/packet_deflater.h"
#include "foundation/core/dataset/packet_sink.h"
#include "foundation/core/dataset/stored_rows.h"
#include "foundation/core/system/usable_cpus.h"
#include "platform/dataset/dataset_error.h"

namespace vlm {
namespace {

using namespace compact;

// A text of this length or more is a piece; shorter ones stay in the directory.
constexpr std::size_t kPieceMin = 512;
// A batch ends at this many rows or texts to deflate, whichever comes first,
// so memory stays bounded whatever the size of the table.
constexpr std::size_t kBatchRows = 1024;
constexpr std::size_t kBatchBytes = std::size_t{16} << 20;

std::size_t PieceTextSize(const Value& value) {
  if (const DeferredText* deferred = value.AsDeferredPtr()) return deferred->size();
  const std::string* text = value.AsTextPtr();
  return text ? text->size() : 0;
}

class PiecedWriter {
 public:
  explicit PiecedWriter(PacketSink& sink)
      : sink_(sink), directory_([this](std::string_view b) { packedDirectory_.Feed(b); }) {}

  void Write(const TableContents& table) {
    std::string header(kMagic);
    PutLittleEndian(header, kPiecedCompactVersion);
    PutLittleEndian(header, std::uint16_t{0});
    sink_.Write(header);
    crc_ = Crc(header);
    PutColumns(directory_, table.fields);
    directory_.Put(static_cast<std::uint64_t>(table.rows.size()));
    for (std::size_t first = 0; first < table.rows.size();) first = WriteBatch(table, first);
    PutTwin(table);
    directory_.Flush();
    WriteDirectory();
  }

 private:
  // Writes a batch of rows from `first` on: their long texts that cannot be
  // copied are deflated on workers, then the rows go out in order. Answers
  // the first row of the next batch.
  std::size_t WriteBatch(const TableContents& table, std::size_t first) {
    std::vector<const Value*> toDeflate;
    std::size_t bytes = 0, end = first;
    while (end < table.rows.size() && end - first < kBatchRows && bytes < kBatchBytes) {
      for (const Value& value : *table.rows[end])
        if (PieceTextSize(value) >= kPieceMin && !Copyable(value)) {
          toDeflate.push_back(&value);
          bytes += PieceTextSize(value);
        }
      ++end;
    }
    std::unordered_map<const Value*, std::string> packed = DeflateAll(toDeflate);
    for (std::size_t r = first; r < end; ++r)
      for (const Value& value : *table.rows[r]) {
        if (const auto* piece = Copyable(value)) {
          sink_.CopyFromFile(piece->source().file()->fd(), piece->piece().offset, piece->piece().packedSize);
          PutPiece(piece->piece().packedSize, piece->piece().packedCrc, piece->size());
        } else if (const auto it = packed.find(&value); it != packed.end()) {
          sink_.Write(it->second);
          PutPiece(it->second.size(), Crc(it->second), PieceTextSize(value));
        } else {
          PutValue(directory_, value);
        }
      }
    return end;
  }

  // Values read from a compact file still as it was opened go on as the
  // bytes that file holds.
  const CompactPieceText* Copyable(const Value& value) {
    const auto* piece = dynamic_cast<const CompactPieceText*>(value.AsDeferredPtr());
    if (!piece || !piece->source().file()) return nullptr;
    const OpenTableFile* file = piece->source().file();
    auto [it, added] = unchanged_.try_emplace(file, false);
    if (added) it->second = file->Unchanged();
    return it->second ? piece : nullptr;
  }

  static std::unordered_map<const Value*, std::string> DeflateAll(const std::vector<const Value*>& values) {
    const std::size_t workers = std::clamp<std::size_t>(static_cast<std::size_t>(UsableCpuCount()), 1,
                                                        std::max<std::size_t>(values.size() / 8, 1));
    std::vector<std::future<std::vector<std::string>>> running;
    for (std::size_t w = 0; w < workers; ++w)
      running.push_back(std::async(workers > 1 ? std::launch::async : std::launch::deferred, [&values, w, workers] {
        PieceDeflater deflater;
        std::vector<std::string> out;
        for (std::size_t i = w; i < values.size(); i += workers) {
          const Value& value = *values[i];
          // A text not used yet is made for this write only.
          const DeferredText* deferred = value.AsDeferredPtr();
          out.push_back(deferred && !deferred->Made() ? deflater.Deflate(deferred->MakeUnkept())
                                                      : deflater.Deflate(*value.AsTextPtr()));
        }
        return out;
      }));
    std::unordered_map<const Value*, std::string> packed;
    packed.reserve(values.size());
    for (std::size_t w = 0; w < workers; ++w) {
      std::vector<std::string> out = running[w].get();
      for (std::size_t k = 0; k < out.size(); ++k) packed.emplace(values[w + k * workers], std::move(out[k]));
    }
    return packed;
  }

  void PutTwin(const TableContents& table) {
    const std::optional<CompactTwin> twin = TwinOf(table);
    directory_.Put(std::uint8_t{twin.has_value()});
    if (!twin) return;
    directory_.Put(static_cast<std::uint64_t>(twin->identity.device));
    directory_.Put(static_cast<std::uint64_t>(twin->identity.inode));
    directory_.Put(static_cast<std::int64_t>(twin->identity.size));
    directory_.Put(twin->identity.modifiedNs);
    for (const auto& [offset, length] : twin->places) {
      directory_.Put(offset);
      directory_.Put(length);
    }
  }

  static std::optional<CompactTwin> TwinOf(const TableContents& table) {
    const auto* rows = dynamic_cast<const XmlFileRows*>(table.stored.get());
    if (!rows || table.rows.empty() || !rows->WrittenWith(table.fields)) return std::nullopt;
    const std::optional<std::vector<RowPlace>> places = rows->PlacesOfAll(table.rows);
    if (!places) return std::nullopt;
    const int fd = ::open(rows->path().c_str(), O_RDONLY | O_CLOEXEC);
    const std::optional<FileIdentity> now = fd < 0 ? std::nullopt : IdentityOf(fd);
    if (fd >= 0) ::close(fd);
    if (now != rows->identity()) return std::nullopt;
    CompactTwin twin{*now, {}};
    twin.places.reserve(places->size());
    for (const RowPlace& place : *places) twin.places.emplace_back(place.offset, place.length);
    return twin;
  }

  void PutPiece(std::uint64_t packedSize, std::uint32_t packedCrc, std::size_t size) {
    directory_.Put(std::uint8_t{kPieceText});
    directory_.Put(sink_.Position() - packedSize);
    directory_.Put(packedSize);
    directory_.Put(static_cast<std::uint32_t>(size));
    directory_.Put(packedCrc);
  }

  void WriteDirectory() {
    const std::uint64_t offset = sink_.Position();
    const std::string packed = packedDirectory_.Finish();
    std::string numbers;
    PutLittleEndian(numbers, offset);
    PutLittleEndian(numbers, packedDirectory_.Fed());
    PutLittleEndian(numbers, static_cast<std::uint64_t>(packed.size()));
    sink_.Write(packed);
    sink_.Write(numbers);
    std::string crc;
    PutLittleEndian(crc, Crc(numbers, Crc(packed, crc_)));
    sink_.Write(crc);
  }

  PacketSink& sink_;
  // The directory is deflated as the encoder hands it on, a block at a time
  // on workers: a large table's directory runs to megabytes, and compressing
  // it in one stream took as long as writing the whole copy.
  PacketDeflater packedDirectory_;
  Encoder directory_;
  std::uint32_t crc_ = 0;
  std::unordered_map<const OpenTableFile*, bool> unchanged_;
};

}  // namespace

void WritePiecedCompact(const TableContents& table, PacketSink& sink) { PiecedWriter(sink).Write(table); }

}  // namespace vlm
