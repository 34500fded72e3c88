#include "platform/ipc/instance_lock.h"

#include <signal.h>
#include <unistd.h>

#include <QSysInfo>

namespace vlm::ipc {

InstanceLock::InstanceLock(const QString& lockFile) : file_(std::make_unique<QLockFile>(lockFile)) {
  // Stale means "its process is gone", never "old": a copy may run for weeks.
  file_->setStaleLockTime(0);
}

InstanceLock::~InstanceLock() {
  if (held_) file_->unlock();
}

bool InstanceLock::TryAcquire() {
  if (held_) return true;
  // QLockFile judges a lock stale by its process id (and that process's
  // name) on this host: a dead holder's lock is removed and taken at once.
  held_ = file_->tryLock(0);
  return held_;
}

qint64 InstanceLock::HolderPid() const {
  qint64 pid = 0;
  QString host, application;
  return file_->getLockInfo(&pid, &host, &application) ? pid : 0;
}

bool TerminateLockHolder(const QString& lockFile, const QString& program) {
  QLockFile lock(lockFile);
  qint64 pid = 0;
  QString host, holder;
  if (!lock.getLockInfo(&pid, &host, &holder)) return false;
  if (pid <= 0 || pid == getpid() || holder != program || host != QSysInfo::machineHostName()) return false;
  if (kill(static_cast<pid_t>(pid), 0) != 0) return false;  // gone already
  return kill(static_cast<pid_t>(pid), SIGKILL) == 0;
}

}  // namespace vlm::ipc
