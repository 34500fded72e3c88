#include "foundation/core/files/identity/file_digest.h"

#include <openssl/evp.h>

#include <fstream>
#include <memory>

#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/text/numbers/hex_digits.h"

namespace vlm {

std::string FileSha256Hex(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  if (!in) throw FileError("cannot read file", fileName, "it cannot be opened");
  const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1)
    throw FileError("cannot check file", fileName, "SHA-256 is not available");
  char buffer[64 * 1024];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    EVP_DigestUpdate(context.get(), buffer, static_cast<std::size_t>(in.gcount()));
    if (in.eof()) break;
  }
  if (in.bad()) throw FileError("cannot read file", fileName, "a read failed");
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_DigestFinal_ex(context.get(), digest, &length);
  return LowerHexBytes(digest, length);
}

}  // namespace vlm
