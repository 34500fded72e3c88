#include "foundation/core/dataset/packet_sink.h"

#include <cstring>

#include "foundation/core/files/atomic_file.h"
#include "foundation/core/files/file_error.h"

namespace vlm {

void PacketSink::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    if (used_ == buffer_.size()) Flush();
    const std::size_t n = std::min(bytes.size(), buffer_.size() - used_);
    std::memcpy(buffer_.data() + used_, bytes.data(), n);
    used_ += n;
    bytes.remove_prefix(n);
  }
}

char* PacketSink::Room(std::size_t count) {
  if (buffer_.size() - used_ < count) Flush();
  return buffer_.data() + used_;
}

void PacketSink::Flush() {
  if (used_ == 0) return;
  const std::size_t n = used_;
  used_ = 0;
  Deliver(std::string_view(buffer_.data(), n));
}

FilePacketSink::FilePacketSink(const std::string& path)
    : path_(path), writer_(std::make_unique<AtomicFileWriter>(path)) {}

FilePacketSink::~FilePacketSink() = default;

void FilePacketSink::Deliver(std::string_view block) {
  if (!writer_->Append(block)) ThrowFileError("cannot write file", path_, writer_->ErrorNumber());
}

void FilePacketSink::Commit() {
  Flush();
  switch (writer_->Commit()) {
    case AtomicWriteResult::kWritten: return;
    case AtomicWriteResult::kWriteFailed: ThrowFileError("cannot write file", path_, writer_->ErrorNumber());
    case AtomicWriteResult::kReplaceFailed: ThrowFileError("cannot replace file", path_, writer_->ErrorNumber());
  }
}

}  // namespace vlm
