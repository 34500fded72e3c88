/*
 * Collects packet bytes in a buffer and passes them on in blocks, while rows taken over from an
 * existing file are noted as a byte range and copied from there. Either buffered bytes or one such
 * range is pending, and each kind flushes the other before it starts, which keeps the output in
 * call order. The file sink hands both to an atomic writer, and its Commit must come last to put
 * the file in place.
 */
#include "foundation/core/dataset/packet_sink.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "foundation/core/files/writing/atomic_file.h"
#include "foundation/core/files/writing/file_error.h"
#include "platform/dataset/dataset_error.h"

namespace vlm {

void PacketSink::Write(std::string_view bytes) {
  if (copy_.length) Flush();
  // The buffer is flushed only when another byte needs room, so a full one may stay pending until
  // the next call.
  while (!bytes.empty()) {
    if (used_ == buffer_.size()) Flush();
    const std::size_t n = std::min(bytes.size(), buffer_.size() - used_);
    std::memcpy(buffer_.data() + used_, bytes.data(), n);
    used_ += n;
    bytes.remove_prefix(n);
  }
}

// Gives contiguous space to fill directly. Flushing is all it can do to make room, so count must
// not exceed the buffer's size.
char* PacketSink::Room(std::size_t count) {
  if (buffer_.size() - used_ < count || copy_.length) Flush();
  return buffer_.data() + used_;
}

void PacketSink::CopyFromFile(int fd, std::uint64_t offset, std::uint64_t length) {
  // Adjoining ranges of one file merge into a single copy: 50 bytes at 100 followed by 30 bytes at
  // 150 become 80 bytes at 100.
  if (copy_.length && copy_.fd == fd && copy_.offset + copy_.length == offset) {
    copy_.length += length;
    return;
  }
  Flush();
  copy_ = {fd, offset, length};
}

void PacketSink::Flush() {
  if (copy_.length) {
    const FilePiece piece = copy_;
    // Cleared before delivery, as used_ is below, so a delivery that throws is not repeated by a
    // later flush.
    copy_ = {};
    delivered_ += piece.length;
    DeliverFromFile(piece.fd, piece.offset, piece.length);
  }
  if (used_ == 0) return;
  const std::size_t n = used_;
  used_ = 0;
  delivered_ += n;
  Deliver(std::string_view(buffer_.data(), n));
}

void PacketSink::DeliverFromFile(int fd, std::uint64_t offset, std::uint64_t length) {
  std::string piece(static_cast<std::size_t>(std::min<std::uint64_t>(length, kBlock)), '\0');
  while (length > 0) {
    const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(length, piece.size()));
    const ssize_t n = ::pread(fd, piece.data(), want, static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    // Zero means the file ended before the range did; going on would leave rows out of the output.
    if (n <= 0) throw DatasetError("the rows kept in the table file could not be read again");
    // A read may bring less than was wanted, so the loop moves on by what actually came.
    Deliver(std::string_view(piece.data(), static_cast<std::size_t>(n)));
    offset += static_cast<std::uint64_t>(n);
    length -= static_cast<std::uint64_t>(n);
  }
}

FilePacketSink::FilePacketSink(const std::string& path, bool keepRowPlaces)
    : path_(path), keepRowPlaces_(keepRowPlaces), writer_(std::make_unique<AtomicFileWriter>(path)) {}

FilePacketSink::~FilePacketSink() = default;

void FilePacketSink::Deliver(std::string_view block) {
  if (!writer_->Append(block)) ThrowFileError("cannot write file", path_, writer_->ErrorNumber());
}

void FilePacketSink::DeliverFromFile(int fd, std::uint64_t offset, std::uint64_t length) {
  if (!writer_->AppendFromFile(fd, offset, length)) ThrowFileError("cannot write file", path_, writer_->ErrorNumber());
}

void FilePacketSink::KeepRowPlaces(const std::vector<FieldDef>& fields, std::vector<RowPlace> places) {
  fields_ = fields;
  places_ = std::move(places);
}

void FilePacketSink::Commit() {
  Flush();
  const std::optional<FileIdentity> identity = places_.empty() ? std::nullopt : writer_->Identity();
  switch (writer_->Commit()) {
    case AtomicWriteResult::kWritten:
      if (identity) {
        // Absolute, so a later save finds the file whatever the working folder is then.
        std::error_code ec;
        const std::string path = std::filesystem::absolute(path_, ec).string();
        // Without an absolute path the save still succeeds; only the record of where its rows
        // stand is dropped.
        if (!ec) written_ = std::make_shared<XmlFileRows>(path, *identity, std::move(fields_), places_);
      }
      places_.clear();
      return;
    case AtomicWriteResult::kWriteFailed: ThrowFileError("cannot write file", path_, writer_->ErrorNumber());
    case AtomicWriteResult::kReplaceFailed: ThrowFileError("cannot replace file", path_, writer_->ErrorNumber());
  }
}

}  // namespace vlm
