// The update unpacker's sign that it is at work: it listens on the socket
// UnpackerRunning asks for, for as long as the beacon lives.
#pragma once
#include <QString>
#include <memory>

class QLocalServer;

namespace vlm::ipc {

class UnpackerBeacon {
 public:
  // Listens on folder + "/" + kUnpackerSocketName; a socket file a dead
  // unpacker left is replaced.
  explicit UnpackerBeacon(const QString& folder);
  ~UnpackerBeacon();
  UnpackerBeacon(const UnpackerBeacon&) = delete;
  UnpackerBeacon& operator=(const UnpackerBeacon&) = delete;

  bool Shining() const;

 private:
  std::unique_ptr<QLocalServer> server_;
};

}  // namespace vlm::ipc
