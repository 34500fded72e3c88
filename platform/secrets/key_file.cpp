/*
 * Loads a key of fixed size from a file and makes one on first use. An existing file that does not
 * read as a key is refused, not replaced. A new key is written in full to a temporary file beside
 * the target and then linked to its final name; if another program links first, its key is
 * returned instead.
 */
#include "platform/secrets/key_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <openssl/rand.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/secrets/secrets.h"

namespace vlm::secrets {
namespace {

std::string ParentOf(const std::string& path) {
  auto slash = path.rfind('/');
  // A file directly under the root gives "", which EnsurePrivateFolder takes as nothing to create.
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// Creates the folder and its missing parents, new ones readable only by the user.
void EnsurePrivateFolder(const std::string& folder) {
  struct stat st {};
  if (folder.empty() || stat(folder.c_str(), &st) == 0) return;
  EnsurePrivateFolder(ParentOf(folder));
  // Another program may create the folder between stat and mkdir, so EEXIST is no failure.
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
    throw SecretsError("cannot create the key folder " + folder + ": " + std::strerror(errno));
}

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  // Flushed before the caller links the file, so the final name is not given to unwritten data.
  return fsync(fd) == 0;
}

}  // namespace

std::string ReadKey(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::string key((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A wrong size gives the same empty result as a missing file; ReadOrCreateKey tells them apart
  // with access.
  if (key.size() != kKeyBytes) key.clear();
  return key;
}

std::string ReadOrCreateKey(const std::string& path) {
  if (std::string key = ReadKey(path); !key.empty()) return key;
  if (access(path.c_str(), F_OK) == 0)
    throw SecretsError("the key file " + path + " is damaged; protected passwords cannot be read");

  std::string folder = ParentOf(path);
  EnsurePrivateFolder(folder);
  std::string key(kKeyBytes, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(key.data()), static_cast<int>(key.size())) != 1)
    throw SecretsError("no random bytes for a new key");

  // Written under a private temporary name and linked into place, so that the
  // key file is never seen half-written and two programs making it at once
  // agree on one key.
  std::string temp = folder + "/.key.XXXXXX";
  int fd = mkstemp(temp.data());
  if (fd < 0) throw SecretsError("cannot create the key file in " + folder + ": " + std::strerror(errno));
  bool written = fchmod(fd, 0600) == 0 && WriteAll(fd, key);
  close(fd);
  // Unlike rename, link fails with EEXIST when the target exists, so it cannot replace another
  // program's key.
  bool linked = written && link(temp.c_str(), path.c_str()) == 0;
  // Saved before unlink can change errno.
  int linkError = errno;
  unlink(temp.c_str());
  if (!linked) {
    if (written && linkError == EEXIST) {
      if (std::string other = ReadKey(path); !other.empty()) return other;
    }
    throw SecretsError("cannot write the key file " + path);
  }
  return key;
}

}  // namespace vlm::secrets
