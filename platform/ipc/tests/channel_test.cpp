/*
 * Exercises the lock, the status channel and the unpacker's socket with real files, sockets and
 * processes, each test in its own temporary folder. The channel answers from this thread's event
 * loop, so senders run in another thread while Await keeps events moving. Lock tests fork
 * children, because a lock counts as stale only once its process is gone; a dead child must also
 * be reaped, since a zombie's process id still exists.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <future>
#include <thread>

#include "platform/ipc/instance_lock.h"
#include "platform/ipc/status_channel.h"
#include "platform/ipc/status_frame.h"
#include "platform/ipc/unpacker_beacon.h"
#include "platform/ipc/unpacker_probe.h"

namespace vlm::ipc {
namespace {

// QCoreApplication keeps references to argc and argv, so they are static like the application
// itself.
QCoreApplication& App() {
  static int argc = 1;
  static char name[] = "ipc_tests";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
  return app;
}

// Runs the event loop until the future is ready (the sender runs in a thread).
template <class T>
T Await(std::future<T>& result) {
  App();
  QElapsedTimer clock;
  clock.start();
  // Blocking on the future here would stop the channel from reading and replying, and the sender
  // would time out.
  while (result.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready && clock.elapsed() < 15000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  // If the loop ran out of time, this still waits for the sender, whose own socket waits have
  // limits.
  return result.get();
}

TEST(StatusChannel, AnswersEachFrameWithTheHandlersNumber) {
  App();
  QTemporaryDir folder;
  std::vector<std::string> received;
  StatusChannel channel(folder.path() + "/status", [&](const std::string& text) {
    received.push_back(text);
    return kStatusReply;
  });
  ASSERT_TRUE(channel.Listen());
  // The long text makes a body of 60001 bytes with its NUL, below the limit of 65536, and may
  // reach the reader in several pieces.
  for (const std::string& text : std::vector<std::string>{"<caption>Downloading", std::string(60000, 'x')}) {
    auto sent = std::async(std::launch::async, [&] { return SendStatusMessage(channel.SocketPath(), text); });
    EXPECT_EQ(Await(sent), 2006);
  }
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[0], "<caption>Downloading");
  EXPECT_EQ(received[1].size(), 60000u);
}

TEST(StatusChannel, DropsOversizedFramesAndTakesOverAStaleSocketFile) {
  App();
  QTemporaryDir folder;
  const QString path = folder.path() + "/status";
  {
    // A socket file whose server is gone, as a killed copy leaves it.
    QLocalServer dead;
    ASSERT_TRUE(dead.listen(path));
  }
  int calls = 0;
  // The comma counts the call and then returns kStatusReply.
  StatusChannel channel(path, [&](const std::string&) { return ++calls, kStatusReply; });
  ASSERT_TRUE(channel.Listen());
  // The announced length is 65536 + 10 + 1 = 65547, over the limit, so the reader turns invalid
  // and the connection is aborted without a reply.
  auto oversized = std::async(std::launch::async,
                              [&] { return SendStatusMessage(path, std::string(kMaxStatusFrame + 10, 'y'), 2000); });
  EXPECT_EQ(Await(oversized), -1);
  EXPECT_EQ(calls, 0);
}

TEST(InstanceLock, SecondHolderIsRefusedAndADeadHoldersLockIsTaken) {
  QTemporaryDir folder;
  const QString file = folder.path() + "/" + kInstanceLockName;
  {
    InstanceLock first(file);
    ASSERT_TRUE(first.TryAcquire());
    // A second lock object is refused even within one process, and the process id it reads from
    // the file is this process's own.
    InstanceLock second(file);
    EXPECT_FALSE(second.TryAcquire());
    EXPECT_EQ(second.HolderPid(), QCoreApplication::applicationPid());
  }
  // A child takes the lock and dies without releasing it.
  const pid_t child = fork();
  if (child == 0) {
    auto* leaked = new QLockFile(file);
    // _exit runs no destructors or exit handlers, so the lock file stays behind as after a crash.
    _exit(leaked->tryLock(0) ? 0 : 1);
  }
  int status = 0;
  // Reaping the child makes its process id disappear; until then the lock would still seem to have
  // a live holder.
  waitpid(child, &status, 0);
  ASSERT_EQ(WEXITSTATUS(status), 0);
  InstanceLock after(file);
  EXPECT_TRUE(after.TryAcquire());
}

TEST(UnpackerProbe, SeesOnlyASocketThatAnswers) {
  App();
  QTemporaryDir folder;
  EXPECT_FALSE(UnpackerRunning(folder.path()));
  QLocalServer unpacker;
  // Listening is enough: the system completes the connection before the server accepts it, so no
  // event loop has to run.
  ASSERT_TRUE(unpacker.listen(folder.path() + "/vltools"));
  EXPECT_TRUE(UnpackerRunning(folder.path()));
}

// A child that holds the lock until it is killed.
pid_t LockHoldingChild(const QString& file) {
  // The child reports through the pipe whether it got the lock, so the parent never goes on before
  // the lock is taken.
  int ready[2];
  if (pipe(ready) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    auto* held = new QLockFile(file);
    const char ok = held->tryLock(0) ? '1' : '0';
    if (write(ready[1], &ok, 1) != 1) _exit(2);
    for (;;) pause();
  }
  char ok = '0';
  pollfd wait{ready[0], POLLIN, 0};
  // The parent still has the write end open, so a child that dies silently causes no end of file;
  // the 10-second poll bounds the wait.
  const bool locked = poll(&wait, 1, 10000) == 1 && read(ready[0], &ok, 1) == 1 && ok == '1';
  close(ready[0]);
  close(ready[1]);
  if (!locked) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return -1;
  }
  return child;
}

TEST(InstanceLock, TerminateLockHolderEndsOnlyTheNamedProgram) {
  App();
  QTemporaryDir folder;
  const QString file = folder.path() + "/" + kInstanceLockName;
  // The forked child runs this same executable, so its lock records this file name.
  const QString self = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
  EXPECT_FALSE(TerminateLockHolder(file, self)) << "no lock, nobody to end";

  const pid_t holder = LockHoldingChild(file);
  ASSERT_GT(holder, 0);
  EXPECT_FALSE(TerminateLockHolder(file, "vellomar"));
  // Signal 0 delivers nothing and only tests that the process exists.
  EXPECT_EQ(kill(holder, 0), 0) << "a lock of another program is left alone";
  EXPECT_TRUE(TerminateLockHolder(file, self));
  int status = 0;
  // Without this the killed child would remain a zombie, and the existence check in the next
  // TerminateLockHolder call would still succeed.
  waitpid(holder, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  EXPECT_FALSE(TerminateLockHolder(file, self)) << "its lock is stale now";

  // The dead child's lock is taken over, so the file now names this process, which the comparison
  // with getpid() refuses.
  InstanceLock own(file);
  ASSERT_TRUE(own.TryAcquire());
  EXPECT_FALSE(TerminateLockHolder(file, self)) << "never the caller itself";
}

TEST(UnpackerBeacon, ShinesWhileItLivesAndReplacesADeadOnesSocket) {
  App();
  QTemporaryDir folder;
  // A plain file stands in for the leftover socket: nothing answers on it, so the beacon removes
  // it and can listen.
  QFile stale(folder.path() + "/vltools");
  ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
  stale.close();
  {
    UnpackerBeacon beacon(folder.path());
    EXPECT_TRUE(beacon.Shining());
    EXPECT_TRUE(UnpackerRunning(folder.path()));
  }
  EXPECT_FALSE(UnpackerRunning(folder.path()));
}

}  // namespace
}  // namespace vlm::ipc
