/*
 * Carries status texts over a local socket. On the receiving side Accept gives each connection its
 * own StatusFrameReader, feeds it whatever bytes arrive, and answers a complete frame with the
 * handler's number before closing. That side runs on the event loop of the channel's thread,
 * whereas SendStatusMessage blocks its caller, so calling it on that same thread would keep the
 * reply from ever being sent.
 */
#include "platform/ipc/status_channel.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <memory>

#include "platform/ipc/status_frame.h"

namespace vlm::ipc {

StatusChannel::StatusChannel(QString socketPath, Handler handler, QObject* parent)
    : QObject(parent), path_(std::move(socketPath)), handler_(std::move(handler)), server_(new QLocalServer(this)) {
  // Takes effect only when set before listen().
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  connect(server_, &QLocalServer::newConnection, this, &StatusChannel::Accept);
}

StatusChannel::~StatusChannel() = default;

bool StatusChannel::Listen() {
  QLocalServer::removeServer(path_);
  return server_->listen(path_);
}

void StatusChannel::Accept() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    auto reader = std::make_shared<StatusFrameReader>();
    // The socket is the timer's context, so a connection that has already been deleted is not
    // aborted.
    QTimer::singleShot(kFrameTimeoutMs, socket, [socket] { socket->abort(); });
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, socket, [this, socket, reader] {
      const QByteArray bytes = socket->readAll();
      switch (reader->Feed(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) {
        case StatusFrameReader::State::kNeedMore: return;
        case StatusFrameReader::State::kInvalid: socket->abort(); return;
        case StatusFrameReader::State::kComplete: {
          const std::string reply = EncodeReply(handler_(reader->Text()));
          socket->write(reply.data(), static_cast<qint64>(reply.size()));
          socket->flush();
          socket->disconnectFromServer();
          return;
        }
      }
    });
    // Bytes that arrived before readyRead was connected raise no new signal, so the reader is
    // started by hand.
    if (socket->bytesAvailable() > 0) emit socket->readyRead();
  }
}

int SendStatusMessage(const QString& socketPath, const std::string& text, int timeoutMs) {
  QLocalSocket socket;
  socket.connectToServer(socketPath);
  if (!socket.waitForConnected(timeoutMs)) return -1;
  const std::string frame = EncodeStatusFrame(text);
  socket.write(frame.data(), static_cast<qint64>(frame.size()));
  if (!socket.waitForBytesWritten(timeoutMs)) return -1;
  // The reply may come in pieces. Each wait gets the full timeoutMs again, and fewer than 4 bytes
  // in the end decode to -1.
  QByteArray reply;
  while (reply.size() < 4 && socket.waitForReadyRead(timeoutMs)) reply += socket.readAll();
  return DecodeReply(std::string_view(reply.constData(), static_cast<std::size_t>(reply.size())));
}

}  // namespace vlm::ipc
