/*
 * Computes SHA-256 through OpenSSL's EVP interface, piece by piece or for a whole file. The
 * constructor starts the digest, Add feeds it and Hex finishes it, so Hex must come last and once.
 * FileSha256Hex runs that order over blocks of the file.
 */
#include "foundation/core/files/identity/file_digest.h"

#include <openssl/evp.h>

#include <fstream>
#include <stdexcept>

#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/text/numbers/hex_digits.h"

namespace vlm {

// Owns the OpenSSL context, which is null when allocation fails; the digest's constructor checks
// for that.
struct Sha256Digest::Context {
  EVP_MD_CTX* md = EVP_MD_CTX_new();
  ~Context() { EVP_MD_CTX_free(md); }
};

namespace {

// Fetched once: every fetch takes the library's lock on its method store,
// and digests begun on many threads at once queued there.
const EVP_MD* Sha256Method() {
  static EVP_MD* const method = EVP_MD_fetch(nullptr, "SHA256", nullptr);
  return method;
}

}  // namespace

Sha256Digest::Sha256Digest() : context_(std::make_unique<Context>()) {
  const EVP_MD* method = Sha256Method();
  if (!context_->md || !method || EVP_DigestInit_ex(context_->md, method, nullptr) != 1)
    throw std::runtime_error("SHA-256 is not available");
}

// Defined here because deleting the unique_ptr's Context needs the complete type, which the header
// does not have.
Sha256Digest::~Sha256Digest() = default;

void Sha256Digest::Add(std::string_view bytes) { EVP_DigestUpdate(context_->md, bytes.data(), bytes.size()); }

std::string Sha256Digest::Hex() {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_DigestFinal_ex(context_->md, digest, &length);
  return LowerHexBytes(digest, length);
}

std::string FileSha256Hex(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  if (!in) throw FileError("cannot read file", fileName, "it cannot be opened");
  std::unique_ptr<Sha256Digest> digest;
  try {
    digest = std::make_unique<Sha256Digest>();
  } catch (const std::runtime_error& e) {
    throw FileError("cannot check file", fileName, e.what());
  }
  char buffer[64 * 1024];
  // A short last block makes read fail, and gcount still lets its bytes in: 70000 bytes arrive as
  // 65536 and then 4464.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    digest->Add(std::string_view(buffer, static_cast<std::size_t>(in.gcount())));
    if (in.eof()) break;
  }
  if (in.bad()) throw FileError("cannot read file", fileName, "a read failed");
  return digest->Hex();
}

}  // namespace vlm
