// A small tmpfs mounted on a folder for one test, so a server writing into it
// meets a full disk. Mounting needs root (or CAP_SYS_ADMIN); where it is not
// allowed the constructor throws SmallDiskUnavailable and the test skips.
// Unmounted when the object goes.
#pragma once
#include <stdexcept>
#include <string>

namespace vlm::testing {

struct SmallDiskUnavailable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class SmallDisk {
 public:
  // Mounts bytes of room on folder (which must exist), owned by uid and gid.
  SmallDisk(const std::string& folder, long bytes, unsigned uid, unsigned gid);
  ~SmallDisk();
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

 private:
  std::string folder_;
};

}  // namespace vlm::testing
