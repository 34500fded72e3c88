/*
 * Runs zlib's inflate over a fixed stack buffer and appends each piece to a growing string. Every
 * return after a successful inflateInit goes through inflateEnd, which frees zlib's state.
 */
#include "foundation/core/archives/zlib_inflate.h"

#include <zlib.h>

#include <algorithm>

namespace vlm {

std::optional<InflatedBytes> InflateZlib(std::string_view packed, std::size_t cap) {
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return std::nullopt;
  InflatedBytes out;
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
  z.avail_in = static_cast<uInt>(std::min<std::size_t>(packed.size(), 0x7fffffff));
  char chunk[16384];
  int result = Z_OK;
  while (out.bytes.size() < cap) {
    // With a cap of 20000 the first round offers 16384 bytes and the second 3616, so the output
    // cannot pass the cap.
    const std::size_t room = std::min(sizeof chunk, cap - out.bytes.size());
    z.next_out = reinterpret_cast<Bytef*>(chunk);
    z.avail_out = static_cast<uInt>(room);
    result = inflate(&z, Z_NO_FLUSH);
    out.bytes.append(chunk, room - z.avail_out);
    if (result == Z_STREAM_END) {
      out.ended = true;
      break;
    }
    if (result == Z_BUF_ERROR) break;  // input used up: the stream is cut short
    if (result != Z_OK) {
      inflateEnd(&z);
      return std::nullopt;
    }
  }
  inflateEnd(&z);
  return out;
}

}  // namespace vlm
