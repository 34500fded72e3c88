// Compresses a table file's payload into one zlib stream, blocks at a time on
// worker threads: the bytes are the standard zlib format any inflater reads.
#pragma once
#include <cstdint>
#include <deque>
#include <future>
#include <string>
#include <string_view>

namespace vlm {

class PacketDeflater {
 public:
  PacketDeflater();
  ~PacketDeflater();
  PacketDeflater(const PacketDeflater&) = delete;
  PacketDeflater& operator=(const PacketDeflater&) = delete;

  void Feed(std::string_view bytes);
  // The whole stream: header, the blocks in order, the Adler-32 trailer.
  std::string Finish();
  std::uint64_t Fed() const { return fed_; }

  // One block's raw deflate bytes, its Adler-32 and its length.
  struct Block {
    std::string packed;
    unsigned long adler = 0;
    std::size_t length = 0;
  };

 private:
  void Launch();
  void CollectOldest();

  std::string pending_;  // the 32 KB before the block, then the block's bytes
  std::size_t primer_ = 0;
  std::deque<std::future<Block>> running_;
  std::string packed_;
  unsigned long adler_;
  std::uint64_t fed_ = 0;
};

}  // namespace vlm
