// Where the packet writers put a table file's bytes: small pieces gather in a
// buffer that is handed on in large blocks, so a table of any size is written
// without ever holding the whole file in memory.
#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace vlm {

class AtomicFileWriter;

class PacketSink {
 public:
  virtual ~PacketSink() = default;

  void Write(std::string_view bytes);
  void Write(char c) {
    if (used_ == buffer_.size()) Flush();
    buffer_[used_++] = c;
  }
  // Room for `count` bytes (at most BlockSize()) at the end of the buffer;
  // Wrote(n) then keeps the first n of them.
  char* Room(std::size_t count);
  void Wrote(std::size_t count) { used_ += count; }
  static constexpr std::size_t BlockSize() { return kBlock; }
  // Hands on what the buffer holds.
  void Flush();

 protected:
  virtual void Deliver(std::string_view block) = 0;

 private:
  static constexpr std::size_t kBlock = 1 << 20;
  std::string buffer_ = std::string(kBlock, '\0');
  std::size_t used_ = 0;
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
  explicit FilePacketSink(const std::string& path);
  ~FilePacketSink() override;
  void Commit();

 protected:
  void Deliver(std::string_view block) override;

 private:
  std::string path_;
  std::unique_ptr<AtomicFileWriter> writer_;
};

}  // namespace vlm
