/*
 * Tries the unpacker's two socket names in turn, waiting up to 500 ms for each; a leftover socket
 * file without a listener refuses the connection.
 */
#include "platform/ipc/unpacker_probe.h"

#include <QLocalSocket>

namespace vlm::ipc {
namespace {

bool Answers(const QString& socketPath) {
  QLocalSocket socket;
  socket.connectToServer(socketPath);
  const bool connected = socket.waitForConnected(500);
  socket.abort();
  return connected;
}

}  // namespace

bool UnpackerRunning(const QString& folder) {
  return Answers(folder + "/" + kUnpackerSocketName) || Answers(folder + "/" + kOldUnpackerSocketName);
}

}  // namespace vlm::ipc
