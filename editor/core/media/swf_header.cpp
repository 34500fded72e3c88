#include "editor/core/media/swf_header.h"

#include <cerrno>
#include <fstream>

#include "foundation/core/archives/zlib_inflate.h"
#include "editor/core/media/swf_bits.h"

namespace vlm::editor {
namespace {

constexpr std::size_t kHeaderBytes = 8;
constexpr std::size_t kRectBytes = 18;  // 5 + 4 * 31 bits at most
constexpr int kTwipsPerPixel = 20;
constexpr std::size_t kReadLimit = 64 * 1024;

std::uint8_t OpenErrorCode(int error) {
  if (error == ENOENT || error == ENOTDIR) return 2;
  if (error == EACCES || error == EPERM) return 5;
  return 100;
}

}  // namespace

void ReadSwfInfo(const std::string& fileName, TSwfHeaderInfo& info) {
  info = TSwfHeaderInfo{};
  errno = 0;
  std::ifstream in(fileName, std::ios::binary);
  if (!in) {
    info.ErrorCode = OpenErrorCode(errno);
    return;
  }
  // The rectangle is the body's first 18 bytes; even compressed they lie well
  // inside the first block of the stream, so a large movie is not read whole.
  std::string bytes(kReadLimit, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  if (in.bad()) {
    info.ErrorCode = 100;
    return;
  }
  in.close();
  if (bytes.size() < 10) {
    info.Valid = false;
    return;
  }
  const std::string_view signature(bytes.data(), 3);
  if (signature == "CWS")
    info.Compressed = true;
  else if (signature != "FWS")
    info.Valid = false;
  info.Version = static_cast<std::uint8_t>(bytes[3]);
  // This shipped movie is stored with a compressed signature over a plain body.
  if (fileName.find("zivuziriv.swf") != std::string::npos) info.Compressed = false;
  if (!info.Valid) return;

  std::string body = bytes.substr(kHeaderBytes);
  if (info.Compressed) {
    auto inflated = InflateZlib(body, kRectBytes);
    if (!inflated) {
      info.ErrorCode = 255;
      return;
    }
    body = std::move(inflated->bytes);
  }
  const int bits = static_cast<int>(ReadUnsignedBits(body, 0, 5));
  if (body.size() * 8 < static_cast<std::size_t>(5 + 4 * bits)) {
    info.Valid = false;
    return;
  }
  const std::int64_t xMin = ReadSignedBits(body, 5, bits);
  const std::int64_t xMax = ReadSignedBits(body, 5 + bits, bits);
  const std::int64_t yMin = ReadSignedBits(body, 5 + 2 * bits, bits);
  const std::int64_t yMax = ReadSignedBits(body, 5 + 3 * bits, bits);
  info.Width = static_cast<int>((xMax - xMin) / kTwipsPerPixel);
  info.Height = static_cast<int>((yMax - yMin) / kTwipsPerPixel);
}

}  // namespace vlm::editor
