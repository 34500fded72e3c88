// Where the packet writers put a table file's bytes: small pieces gather in a
// buffer that is handed on in large blocks, so a table of any size is written
// without ever holding the whole file in memory.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/core/dataset/stored_rows.h"

namespace vlm {

class AtomicFileWriter;

class PacketSink {
 public:
  virtual ~PacketSink() = default;

  void Write(std::string_view bytes);
  void Write(char c) {
    if (used_ == buffer_.size() || copy_.length) Flush();
    buffer_[used_++] = c;
  }
  // `length` bytes of the open file `fd` from `offset` on, as they are;
  // pieces that follow each other in the file go on as one.
  void CopyFromFile(int fd, std::uint64_t offset, std::uint64_t length);
  // Room for `count` bytes (at most BlockSize()) at the end of the buffer;
  // Wrote(n) then keeps the first n of them.
  char* Room(std::size_t count);
  void Wrote(std::size_t count) { used_ += count; }
  static constexpr std::size_t BlockSize() { return kBlock; }
  // Hands on what the buffer holds.
  void Flush();
  // How many bytes were written so far.
  std::uint64_t Position() const { return delivered_ + used_ + copy_.length; }
  // Where the rows of the table being written stand in it, for a sink that
  // keeps them with the file it makes; writers gather them only when asked.
  virtual bool KeepsRowPlaces() const { return false; }
  virtual void KeepRowPlaces(const std::vector<FieldDef>& fields, std::vector<RowPlace> places) {}

 protected:
  virtual void Deliver(std::string_view block) = 0;
  // Reads the piece and delivers it; a file sink copies it file to file.
  virtual void DeliverFromFile(int fd, std::uint64_t offset, std::uint64_t length);

 private:
  struct FilePiece {
    int fd = -1;
    std::uint64_t offset = 0, length = 0;
  };
  static constexpr std::size_t kBlock = 1 << 20;
  std::string buffer_ = std::string(kBlock, '\0');
  std::size_t used_ = 0;
  std::uint64_t delivered_ = 0;
  FilePiece copy_;  // waiting to be delivered; the buffer is empty meanwhile
};

// Gathers the bytes into a string (for callers that keep the packet).
class StringPacketSink : public PacketSink {
 public:
  std::string Take() {
    Flush();
    return std::move(out_);
  }

 protected:
  void Deliver(std::string_view block) override { out_.append(block); }

 private:
  std::string out_;
};

// Streams the bytes to a temporary file beside `path`; Commit puts it in
// place. Dropped without Commit (a writer threw), the old file stays as it
// was. Throws FileError naming the file when writing or replacing fails.
class FilePacketSink : public PacketSink {
 public:
  // Without `keepRowPlaces` (a copy no save reads back) WrittenRows stays null.
  explicit FilePacketSink(const std::string& path, bool keepRowPlaces = true);
  ~FilePacketSink() override;
  void Commit();
  bool KeepsRowPlaces() const override { return keepRowPlaces_; }
  void KeepRowPlaces(const std::vector<FieldDef>& fields, std::vector<RowPlace> places) override;
  // After Commit: where the rows written stand in the new file (null when
  // the writer kept none).
  std::shared_ptr<const StoredRows> WrittenRows() const { return written_; }

 protected:
  void Deliver(std::string_view block) override;
  void DeliverFromFile(int fd, std::uint64_t offset, std::uint64_t length) override;

 private:
  std::string path_;
  bool keepRowPlaces_;
  std::unique_ptr<AtomicFileWriter> writer_;
  std::vector<FieldDef> fields_;
  std::vector<RowPlace> places_;
  std::shared_ptr<const StoredRows> written_;
};

}  // namespace vlm
