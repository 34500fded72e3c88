// The main window's end of the update status channel: a local socket in the
// runtime folder that only this user can reach. Each connection carries one
// frame (status_frame.h); the handler's number goes back as the reply. A
// connection that sends too much, or not a whole frame within 5 seconds, is
// dropped unanswered.
#pragma once
#include <QObject>
#include <QString>
#include <functional>
#include <string>

class QLocalServer;
class QLocalSocket;

namespace vlm::ipc {

inline constexpr const char* kStatusChannelName = "Vellomar_V4.status";
inline constexpr int kFrameTimeoutMs = 5000;

class StatusChannel : public QObject {
  Q_OBJECT
 public:
  using Handler = std::function<int(const std::string& text)>;
  StatusChannel(QString socketPath, Handler handler, QObject* parent = nullptr);
  ~StatusChannel() override;

  // Removes a socket file left by a copy that died (only the lock holder
  // calls this) and listens. False when listening failed.
  bool Listen();
  const QString& SocketPath() const { return path_; }

 private:
  void Accept();
  void Read(QLocalSocket* socket);

  QString path_;
  Handler handler_;
  QLocalServer* server_;
};

// The sender's side, used by the update programs and the tests: sends one
// text and waits for the reply; -1 when nobody answered in time.
int SendStatusMessage(const QString& socketPath, const std::string& text, int timeoutMs = kFrameTimeoutMs);

}  // namespace vlm::ipc
