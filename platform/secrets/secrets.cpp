/*
 * Seals a password with AES-256-GCM into prefixed Base64 text and opens it again. protect gets or
 * makes the key, encrypts and encodes; reveal runs the same steps backwards but only reads the
 * key, so looking at a stored value leaves the disk as it was. Encrypt and Decrypt share one byte
 * layout, nonce then ciphertext then tag, and must change together. Failure while sealing throws
 * SecretsError, while failure to open a protected value gives nullopt.
 */
#include "platform/secrets/secrets.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstdlib>
#include <memory>

#include "platform/secrets/key_file.h"

namespace vlm::secrets {
namespace {

// Both lengths are part of the stored format: Decrypt cuts the sealed bytes at these offsets, so a
// changed value makes earlier texts unreadable.
constexpr int kNonceBytes = 12;
constexpr int kTagBytes = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The deleter frees the context on each way out, throws included. Allocation may give null, which
// the callers test first in their chains.
CipherContext NewContext() { return CipherContext(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free); }

const unsigned char* Bytes(const std::string& s) { return reinterpret_cast<const unsigned char*>(s.data()); }
unsigned char* Bytes(std::string& s) { return reinterpret_cast<unsigned char*>(s.data()); }

// Base64 through OpenSSL, so this library needs nothing of ours.
std::string ToBase64(const std::string& bytes) {
  // Four characters for every three bytes begun: 30 bytes give 4 * (32 / 3) = 40. The closing NUL
  // that EVP_EncodeBlock adds falls on the string's own terminator.
  std::string text(4 * ((bytes.size() + 2) / 3), '\0');
  int n = EVP_EncodeBlock(Bytes(text), Bytes(bytes), static_cast<int>(bytes.size()));
  text.resize(n < 0 ? 0 : static_cast<std::size_t>(n));
  return text;
}

// Empty for any text that is not whole Base64 (which Decrypt refuses as too short).
std::string FromBase64(std::string_view text) {
  if (text.empty() || text.size() % 4 != 0) return {};
  std::string bytes(text.size() / 4 * 3, '\0');
  int n =
      EVP_DecodeBlock(Bytes(bytes), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (n < 0) return {};
  // EVP_DecodeBlock counts the padding as zero bytes.
  std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  // "QQ==" decodes to three bytes with a padding of 2, which leaves the single byte "A". Without
  // the cut, the extra zeros would be taken for the end of the tag.
  bytes.resize(static_cast<std::size_t>(n) - padding);
  return bytes;
}

// The key must hold 32 bytes: OpenSSL gets only a pointer and reads that many.
std::string Encrypt(const std::string& key, std::string_view plain) {
  std::string nonce(kNonceBytes, '\0');
  if (RAND_bytes(Bytes(nonce), kNonceBytes) != 1) throw SecretsError("no random bytes for a nonce");
  std::string cipher(plain.size(), '\0');
  std::string tag(kTagBytes, '\0');
  std::string input(plain);
  auto ctx = NewContext();
  int len = 0;
  // The cipher is chosen before the key and nonce are given, so that the nonce length can be set
  // in between. The tag exists only after the final step. The chain stops at the first call that
  // fails.
  bool ok = ctx && EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
            EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceBytes, nullptr) == 1 &&
            EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, Bytes(key), Bytes(nonce)) == 1 &&
            EVP_EncryptUpdate(ctx.get(), Bytes(cipher), &len, Bytes(input), static_cast<int>(input.size())) == 1 &&
            EVP_EncryptFinal_ex(ctx.get(), Bytes(cipher) + len, &len) == 1 &&
            EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagBytes, Bytes(tag)) == 1;
  if (!ok) throw SecretsError("the password could not be protected");
  return nonce + cipher + tag;
}

std::optional<std::string> Decrypt(const std::string& key, const std::string& sealed) {
  // 28 bytes is the least a sealed value can have, with an empty ciphertext; the substr lengths
  // below would wrap around for less.
  if (sealed.size() < static_cast<std::size_t>(kNonceBytes + kTagBytes)) return std::nullopt;
  std::string nonce = sealed.substr(0, kNonceBytes);
  std::string cipher = sealed.substr(kNonceBytes, sealed.size() - kNonceBytes - kTagBytes);
  std::string tag = sealed.substr(sealed.size() - kTagBytes);
  std::string plain(cipher.size(), '\0');
  auto ctx = NewContext();
  int len = 0;
  // EVP_DecryptFinal_ex compares the tag, so it must be set before that call. By then plain is
  // already filled with unverified bytes, which is why it is returned only when the whole chain
  // succeeded.
  bool ok = ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
            EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceBytes, nullptr) == 1 &&
            EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, Bytes(key), Bytes(nonce)) == 1 &&
            EVP_DecryptUpdate(ctx.get(), Bytes(plain), &len, Bytes(cipher), static_cast<int>(cipher.size())) == 1 &&
            EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagBytes, Bytes(tag)) == 1 &&
            EVP_DecryptFinal_ex(ctx.get(), Bytes(plain) + len, &len) == 1;
  if (!ok) return std::nullopt;
  return plain;
}

}  // namespace

std::string KeyFilePath() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  std::string base;
  // An unset, empty or relative XDG_CONFIG_HOME falls back to the home folder.
  if (config && *config == '/') {
    base = config;
  } else {
    const char* home = std::getenv("HOME");
    base = std::string(home ? home : "") + "/.config";
  }
  if (!base.empty() && base.back() == '/') base.pop_back();
  return base + "/vellomar/key";
}

bool IsProtected(std::string_view stored) { return stored.starts_with(kProtectedPrefix); }

std::string protect(std::string_view plain) {
  // Returning before the key is fetched means an empty password creates no key file.
  if (plain.empty()) return {};
  std::string key = ReadOrCreateKey(KeyFilePath());
  return std::string(kProtectedPrefix) + ToBase64(Encrypt(key, plain));
}

std::optional<std::string> reveal(std::string_view stored, LegacyForm legacy) {
  if (!IsProtected(stored)) return legacy ? legacy(stored) : std::string(stored);
  // An invalid text decodes to nothing, which Decrypt refuses as too short.
  const std::string sealed = FromBase64(stored.substr(kProtectedPrefix.size()));
  const std::string key = ReadKey(KeyFilePath());
  // An empty key must stop here, since Decrypt would read 32 bytes from it.
  if (key.empty()) return std::nullopt;
  return Decrypt(key, sealed);
}

}  // namespace vlm::secrets
