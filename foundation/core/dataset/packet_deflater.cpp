#include "foundation/core/dataset/packet_deflater.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <system_error>

#include <zlib.h>

#include "foundation/core/system/usable_cpus.h"
#include "platform/dataset/dataset_error.h"

namespace vlm {
namespace {

// 1 MB blocks: enough work per thread to outweigh starting it, few enough
// sync markers (5 bytes each) to leave the size as one stream would have it.
constexpr std::size_t kBlock = 1 << 20;
// Each block is primed with the window before it, so it compresses as well
// as the same bytes inside one long stream.
constexpr std::size_t kWindow = 1 << 15;

[[noreturn]] void Fail() { throw DatasetError("the table could not be compressed"); }

// Raw deflate of `bytes` after `primer`: ends on a byte boundary with an
// empty stored block (sync flush), or with the final block when `last`.
PacketDeflater::Block DeflateBlock(std::string bytes, std::size_t primer, bool last) {
  z_stream z{};
  if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) Fail();
  PacketDeflater::Block block;
  const std::string_view data = std::string_view(bytes).substr(primer);
  if (primer > 0 &&
      deflateSetDictionary(&z, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(primer)) != Z_OK) {
    deflateEnd(&z);
    Fail();
  }
  // Deflate writes the output; the buffer is not cleared first, which for a
  // megabyte a block cost about as much time as compressing it.
  std::size_t room = deflateBound(&z, static_cast<uLong>(data.size())) + 16;
  auto out = std::make_unique_for_overwrite<char[]>(room);
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  z.avail_in = static_cast<uInt>(data.size());
  std::size_t used = 0;
  int result;
  do {
    if (used == room) {
      auto larger = std::make_unique_for_overwrite<char[]>(room * 2);
      std::memcpy(larger.get(), out.get(), used);
      out = std::move(larger);
      room *= 2;
    }
    z.next_out = reinterpret_cast<Bytef*>(out.get() + used);
    z.avail_out = static_cast<uInt>(room - used);
    result = deflate(&z, last ? Z_FINISH : Z_SYNC_FLUSH);
    used = room - z.avail_out;
    if (result == Z_STREAM_ERROR) break;
  } while (z.avail_out == 0 || (last && result != Z_STREAM_END));
  deflateEnd(&z);
  if (result == Z_STREAM_ERROR) Fail();
  block.packed.assign(out.get(), used);
  block.adler =
      adler32(adler32(0, Z_NULL, 0), reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size()));
  block.length = data.size();
  return block;
}

std::size_t MaxRunning() { return static_cast<std::size_t>(std::max(2, UsableCpuCount())); }

}  // namespace

// The zlib header of a 32 KB window at the fastest level, as deflateInit
// writes it.
PacketDeflater::PacketDeflater() : packed_("\x78\x01", 2), adler_(adler32(0, Z_NULL, 0)) {
  pending_.reserve(kWindow + kBlock);
}

PacketDeflater::~PacketDeflater() {
  // Blocks still running hold only their own copies; wait for them quietly.
  for (auto& block : running_)
    if (block.valid()) block.wait();
}

void PacketDeflater::Feed(std::string_view bytes) {
  fed_ += bytes.size();
  while (!bytes.empty()) {
    const std::size_t take = std::min(bytes.size(), primer_ + kBlock - pending_.size());
    pending_.append(bytes.substr(0, take));
    bytes.remove_prefix(take);
    if (pending_.size() == primer_ + kBlock) Launch();
  }
}

// Hands the full block to a worker and starts the next with its primer.
void PacketDeflater::Launch() {
  if (running_.size() >= MaxRunning()) CollectOldest();
  std::string next = pending_.substr(pending_.size() - kWindow);
  next.reserve(kWindow + kBlock);
  try {
    running_.push_back(std::async(std::launch::async, DeflateBlock, std::move(pending_), primer_, false));
  } catch (const std::system_error&) {
    // No thread to be had: compress here.
    std::promise<Block> done;
    done.set_value(DeflateBlock(std::move(pending_), primer_, false));
    running_.push_back(done.get_future());
  }
  pending_ = std::move(next);
  primer_ = kWindow;
}

void PacketDeflater::CollectOldest() {
  Block block = running_.front().get();
  running_.pop_front();
  packed_ += block.packed;
  adler_ = adler32_combine(adler_, block.adler, static_cast<z_off_t>(block.length));
}

std::string PacketDeflater::Finish() {
  // The last block (possibly empty) ends the stream, compressed here.
  Block last = DeflateBlock(std::move(pending_), primer_, true);
  pending_.clear();
  while (!running_.empty()) CollectOldest();
  packed_ += last.packed;
  adler_ = adler32_combine(adler_, last.adler, static_cast<z_off_t>(last.length));
  for (int shift = 24; shift >= 0; shift -= 8) packed_ += static_cast<char>((adler_ >> shift) & 0xFF);
  return std::move(packed_);
}

}  // namespace vlm
