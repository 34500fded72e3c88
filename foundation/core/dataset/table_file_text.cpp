/*
 * Reads byte ranges of a table file through a descriptor that stays open, and decodes Base64
 * values from it on demand. Each FileBase64Text shares ownership of its OpenTableFile, so the
 * descriptor lasts until the last such value is gone. Reads go through ReadInto, which gives up
 * when the file's identity differs from the one taken in Open.
 */
#include "foundation/core/dataset/table_file_text.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "foundation/core/files/writing/file_release.h"
#include "foundation/core/text/encoding/base64.h"
#include "platform/dataset/dataset_error.h"

namespace vlm {

std::shared_ptr<const OpenTableFile> OpenTableFile::Open(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  const std::optional<FileIdentity> identity = IdentityOf(fd);
  if (!identity) {
    ::close(fd);
    return nullptr;
  }
  // The constructor is private, so make_shared could not reach it.
  return std::shared_ptr<const OpenTableFile>(new OpenTableFile(path, fd, *identity));
}

// The table file may have been replaced meanwhile, leaving this descriptor
// its last reference.
OpenTableFile::~OpenTableFile() { ReleaseFile(fd_); }

// If no identity can be had, the empty optional equals no identity and the file counts as changed.
bool OpenTableFile::Unchanged() const { return IdentityOf(fd_) == identity_; }

std::string OpenTableFile::ReadAt(std::uint64_t offset, std::size_t length) const {
  std::string bytes(length, '\0');
  ReadInto(offset, length, bytes.data());
  return bytes;
}

void OpenTableFile::ReadInto(std::uint64_t offset, std::size_t length, char* to) const {
  // pread may return fewer bytes than asked, hence the loop; it leaves the descriptor's own
  // position alone, so reads do not disturb each other. A return of 0 means the end of the file.
  for (std::size_t done = 0; done < length;) {
    const ssize_t n = ::pread(fd_, to + done, length - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0)
      throw DatasetError("Cannot read the table file (" + path_ +
                         "): " + (n < 0 ? std::strerror(errno) : "it ends early"));
    done += static_cast<std::size_t>(n);
  }
  // Checked after the read, so that a write before or during it is seen.
  RequireUnchanged();
}

void OpenTableFile::RequireUnchanged() const {
  if (!Unchanged())
    throw DatasetError("Cannot read the table file (" + path_ +
                       "): another program wrote into it while it was open, so the values not yet read from it can "
                       "no longer be trusted. Open the project again.");
}

std::string FileBase64Text::Make() const {
  const std::string text = file_->ReadAt(offset_, length_);
  std::string bytes = DecodeBase64(text);
  // The decoder signals failure by an empty result, which is right only for an empty text.
  if (bytes.empty() && !text.empty()) throw DatasetError("a stored value is no longer valid Base64");
  return bytes;
}

}  // namespace vlm
