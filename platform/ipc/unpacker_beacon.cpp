#include "platform/ipc/unpacker_beacon.h"

#include <QLocalServer>

#include "platform/ipc/unpacker_probe.h"

namespace vlm::ipc {

UnpackerBeacon::UnpackerBeacon(const QString& folder) : server_(std::make_unique<QLocalServer>()) {
  const QString path = folder + "/" + kUnpackerSocketName;
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  // A live unpacker answers; only a dead one's socket file is taken over.
  if (!UnpackerRunning(folder)) QLocalServer::removeServer(path);
  server_->listen(path);
}

UnpackerBeacon::~UnpackerBeacon() = default;

bool UnpackerBeacon::Shining() const { return server_->isListening(); }

}  // namespace vlm::ipc
