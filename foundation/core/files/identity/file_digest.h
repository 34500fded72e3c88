// Check values of whole files, for comparing a download with the value its
// source published.
#pragma once
#include <string>

namespace vlm {

// The SHA-256 digest of the file's bytes as 64 lower-case hexadecimal digits.
// Throws FileError when the file cannot be read.
std::string FileSha256Hex(const std::string& fileName);

}  // namespace vlm
