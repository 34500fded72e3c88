// The frame of one update status message on a local socket: the length of
// what follows as 4 bytes little-endian, then the 8-bit text and a NUL. The
// receiver answers with a 4-byte little-endian number (2006 for every
// message it read). Pure byte work, no socket: both ends and the tests share it.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace vlm::ipc {

inline constexpr std::size_t kMaxStatusFrame = 64 * 1024;  // bytes after the length
inline constexpr std::int32_t kStatusReply = 2006;

std::string EncodeStatusFrame(std::string_view text);
std::string EncodeReply(std::int32_t value);
// The reply in `bytes` (at least 4 of them), else -1.
std::int32_t DecodeReply(std::string_view bytes);

// Collects the bytes of one frame as they arrive.
class StatusFrameReader {
 public:
  enum class State { kNeedMore, kComplete, kInvalid };
  // Adds bytes; the state after them. Bytes past a complete frame are ignored.
  State Feed(std::string_view bytes);
  State Current() const { return state_; }
  // The text up to its first NUL, once complete.
  const std::string& Text() const { return text_; }

 private:
  std::string buffer_;
  std::string text_;
  State state_ = State::kNeedMore;
};

}  // namespace vlm::ipc
