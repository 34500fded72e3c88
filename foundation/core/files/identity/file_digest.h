// Check values of bytes and whole files: a download against the value its
// source published, the inputs of a generated file against those it was
// made from.
#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace vlm {

// SHA-256 of bytes given piece by piece.
class Sha256Digest {
 public:
  // Throws std::runtime_error when the system offers no SHA-256.
  Sha256Digest();
  ~Sha256Digest();
  Sha256Digest(const Sha256Digest&) = delete;
  Sha256Digest& operator=(const Sha256Digest&) = delete;

  void Add(std::string_view bytes);
  // The digest of all bytes added, as 64 lower-case hexadecimal digits; the
  // digest takes no more bytes after it.
  std::string Hex();

 private:
  struct Context;
  std::unique_ptr<Context> context_;
};

// The SHA-256 digest of the file's bytes as 64 lower-case hexadecimal digits.
// Throws FileError when the file cannot be read.
std::string FileSha256Hex(const std::string& fileName);

}  // namespace vlm
