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

}  // namespace vlm::ipc
