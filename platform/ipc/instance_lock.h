// The single-instance lock: a lock file in the runtime folder, held for the
// whole run. A lock left by a copy that died (its process is gone) is taken
// over without asking.
#pragma once
#include <QLockFile>
#include <QString>
#include <memory>

namespace vlm::ipc {

inline constexpr const char* kInstanceLockName = "Vellomar_V4.lock";

class InstanceLock {
 public:
  explicit InstanceLock(const QString& lockFile);
  ~InstanceLock();  // releases the lock when held
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // True when this process now holds the lock; false when a live process
  // holds it (or the folder cannot be written).
  bool TryAcquire();
  bool Held() const { return held_; }
  // The process id written in a lock another process holds; 0 when unknown.
  qint64 HolderPid() const;

 private:
  std::unique_ptr<QLockFile> file_;
  bool held_ = false;
};

// Ends the copy that holds the lock file at once (SIGKILL, without waiting
// for it), as the update unpacker must before it replaces the program's
// files. Only a live process of this host other than the caller is ended,
// and only when the lock names `program`, the file name of the executable
// that took it (what the lock file records). True when it was signalled.
bool TerminateLockHolder(const QString& lockFile, const QString& program);

}  // namespace vlm::ipc
