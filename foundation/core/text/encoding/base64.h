// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks).
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vlm {

std::string EncodeBase64(std::string_view bytes);
// The length of the Base64 text of `byteCount` bytes.
constexpr std::size_t Base64Length(std::size_t byteCount) { return (byteCount + 2) / 3 * 4; }
// Writes the Base64 text of `bytes` to `out`, which has room for
// Base64Length(bytes.size()) characters; answers how many were written.
std::size_t EncodeBase64Into(std::string_view bytes, char* out);
// Empty for any invalid text: a length that is not a multiple of 4, a
// character outside the alphabet (line breaks and blanks included) or a "="
// before the last group. A "=" third in the last group ends the data.
std::string DecodeBase64(std::string_view text);
// The byte count DecodeBase64 gives for `text`, found without decoding it;
// nothing for a text it refuses.
std::optional<std::size_t> DecodedBase64Length(std::string_view text);
// Whether a text that decodes is also what EncodeBase64 gives for its bytes:
// its last group has the encoder's padding and no stray bits.
bool IsCanonicalBase64(std::string_view text);

// Replaces the file with the decoded bytes (an invalid text gives an empty
// file). Throws FileError.
void SaveBase64ToFile(const std::string& fileName, std::string_view base64Text);

}  // namespace vlm
