#include "platform/testing/small_disk.h"

#include <sys/mount.h>

#include <cerrno>
#include <cstring>

namespace vlm::testing {

SmallDisk::SmallDisk(const std::string& folder, long bytes, unsigned uid, unsigned gid) : folder_(folder) {
  const std::string options =
      "size=" + std::to_string(bytes) + ",mode=0755,uid=" + std::to_string(uid) + ",gid=" + std::to_string(gid);
  if (::mount("tmpfs", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0)
    throw SmallDiskUnavailable("cannot mount a small tmpfs for the full-disk test (" +
                               std::string(std::strerror(errno)) + "): it needs root");
}

SmallDisk::~SmallDisk() {
  // Lazily: a server session the test ended may still hold a file open.
  ::umount2(folder_.c_str(), MNT_DETACH);
}

}  // namespace vlm::testing
