#include "platform/ipc/status_frame.h"

namespace vlm::ipc {
namespace {

std::string LittleEndian(std::uint32_t value) {
  std::string bytes(4, '\0');
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  return bytes;
}

std::uint32_t ReadLittleEndian(std::string_view bytes) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[i]);
  return value;
}

}  // namespace

std::string EncodeStatusFrame(std::string_view text) {
  std::string body(text);
  body.push_back('\0');
  return LittleEndian(static_cast<std::uint32_t>(body.size())) + body;
}

std::string EncodeReply(std::int32_t value) { return LittleEndian(static_cast<std::uint32_t>(value)); }

std::int32_t DecodeReply(std::string_view bytes) {
  return bytes.size() < 4 ? -1 : static_cast<std::int32_t>(ReadLittleEndian(bytes));
}

StatusFrameReader::State StatusFrameReader::Feed(std::string_view bytes) {
  if (state_ != State::kNeedMore) return state_;
  buffer_.append(bytes);
  if (buffer_.size() < 4) return state_;
  const std::uint32_t length = ReadLittleEndian(buffer_);
  // A frame must at least hold its NUL; a larger one than the limit is not
  // read at all, so a stray writer cannot make the program buffer megabytes.
  if (length == 0 || length > kMaxStatusFrame) return state_ = State::kInvalid;
  if (buffer_.size() < 4 + length) return state_;
  const std::string_view body = std::string_view(buffer_).substr(4, length);
  text_ = std::string(body.substr(0, body.find('\0')));
  buffer_.clear();
  return state_ = State::kComplete;
}

}  // namespace vlm::ipc
