// Counts files renamed into a folder under a given name: every atomic save
// ends with such a rename, so this counts saves of a file without touching
// the code that saves it. Header only, for tests and benchmarks alike.
#pragma once
#include <sys/inotify.h>
#include <unistd.h>

#include <string>

namespace vlm::testing {

class RenameWatch {
 public:
  explicit RenameWatch(const std::string& folder) : fd_(inotify_init1(IN_NONBLOCK)) {
    inotify_add_watch(fd_, folder.c_str(), IN_MOVED_TO);
  }
  ~RenameWatch() { close(fd_); }
  RenameWatch(const RenameWatch&) = delete;
  RenameWatch& operator=(const RenameWatch&) = delete;

  // Renames onto `name` since the watch began or since the last call.
  int Count(const std::string& name) {
    int count = 0;
    alignas(inotify_event) char buffer[1 << 16];
    for (ssize_t n; (n = read(fd_, buffer, sizeof buffer)) > 0;)
      for (char* at = buffer; at < buffer + n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(at);
        if (event->len && name == event->name) ++count;
        at += sizeof(inotify_event) + event->len;
      }
    return count;
  }

 private:
  int fd_;
};

}  // namespace vlm::testing
