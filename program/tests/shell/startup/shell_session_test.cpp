// The program as a user runs it, offscreen: a session on the sample takes
// the update downloader's messages, ends on SIGTERM with its settings and
// the project backup written, and starts the downloader when asked to.
#include <gtest/gtest.h>
#include <signal.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include "foundation/core/files/folders/folder_lists.h"
#include "platform/ipc/status_channel.h"
#include "program/tests/support/staged_program.h"
#include "vlm_version.h"

namespace vlm {
namespace {

// Sends until the program listens (it opens the project first).
int SendWhenListening(const testing::StagedProgram& program, const std::string& text) {
  const QString socket = QString::fromStdString(program.Runtime() + "/" + ipc::kStatusChannelName);
  QElapsedTimer clock;
  clock.start();
  int reply = -1;
  while (reply == -1 && clock.elapsed() < 30000) {
    reply = ipc::SendStatusMessage(socket, text, 2000);
    if (reply == -1) QThread::msleep(100);
  }
  return reply;
}

// Starts vellomar, lets it take one message, ends it with SIGTERM.
void RunSession(const testing::StagedProgram& program, QProcess& vellomar) {
  vellomar.setProcessEnvironment(program.Environment());
  vellomar.setProcessChannelMode(QProcess::ForwardedChannels);
  vellomar.start(VLM_PROGRAM, {});
  ASSERT_TRUE(vellomar.waitForStarted(30000));
  EXPECT_EQ(SendWhenListening(program, "<caption>Downloading after restart should be: 4.1.0.99"), 2006);
  kill(static_cast<pid_t>(vellomar.processId()), SIGTERM);
  ASSERT_TRUE(vellomar.waitForFinished(30000));
  EXPECT_EQ(vellomar.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(vellomar.exitCode(), 0);
}

TEST(ShellSession, UpdateMessageAndSigtermKeepSettingsAndBackup) {
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |10|20|1000|700|\r\nDOBACKUP TRUE\r\n"));
  program.root.Write("app/VlmUtils", "#!/bin/sh\necho \"$#:$*\" > \"$(dirname \"$0\")/downloader_args.txt\"\n");
  std::filesystem::permissions(program.App() + "VlmUtils", std::filesystem::perms::owner_all);
  QProcess vellomar;
  RunSession(program, vellomar);

  const std::string settings = program.root.Read("app/data/vlm.ini");
  EXPECT_NE(settings.find("UPDATE_VERSIONNR 4.1.0.99\r\n"), std::string::npos) << settings;
  EXPECT_NE(settings.find("MAINPOS |10|20|1000|700|\r\n"), std::string::npos) << settings;
  std::vector<std::string> zips;
  FindFilesRecursive(zips, program.App() + "backup/", "*.zip");
  EXPECT_EQ(zips.size(), 1u);
  EXPECT_FALSE(program.root.Exists("app/downloader_args.txt"));  // AUTOUPDATE FALSE
}

TEST(ShellSession, AutoUpdateStartsTheDownloaderWithTheVersion) {
  testing::StagedProgram program("DEFADMIN demo\r\nSELECT_PROJECT_ONSTART FALSE\r\nAUTOUPDATE TRUE\r\n");
  program.root.Write("app/VlmUtils", "#!/bin/sh\necho \"$#:$*\" > \"$(dirname \"$0\")/downloader_args.txt\"\n");
  std::filesystem::permissions(program.App() + "VlmUtils", std::filesystem::perms::owner_all);
  QProcess vellomar;
  RunSession(program, vellomar);
  QElapsedTimer clock;
  clock.start();
  while (!program.root.Exists("app/downloader_args.txt") && clock.elapsed() < 30000) QThread::msleep(50);
  EXPECT_EQ(program.root.Read("app/downloader_args.txt"), std::string("1:") + build::kFileVersion + "\n");
}

}  // namespace
}  // namespace vlm
