/*
 * Hashes a text through OpenSSL's EVP interface and hands the raw digest to LowerHexBytes for its
 * hexadecimal form.
 */
#include "foundation/core/text/encoding/md5_hex.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

#include "foundation/core/text/numbers/hex_digits.h"

namespace vlm {

std::string MD5Hex(std::string_view text) {
  const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  // The steps run in this order and stop at the first failure, so the digest is read only when
  // complete.
  if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1 ||
      EVP_DigestUpdate(context.get(), text.data(), text.size()) != 1 ||
      EVP_DigestFinal_ex(context.get(), digest, &length) != 1)
    throw std::runtime_error("MD5 digest not available");
  return LowerHexBytes(digest, length);
}

}  // namespace vlm
