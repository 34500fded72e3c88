// The vltools program as the closing main program starts it: it ends the
// main program that still holds the instance lock and installs the update
// into the program folder (offscreen, with its progress window).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSysInfo>

#include <filesystem>

#include "foundation/testing/test_archives.h"
#include "platform/ipc/instance_lock.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

using testing::TempFolder;

TEST(VltoolsProgram, EndsTheMainProgramAndInstallsTheUpdate) {
  static int argc = 1;
  static char name[] = "vltools_program_tests";
  static char* argv[] = {name, nullptr};
  QCoreApplication application(argc, argv);
  TempFolder app, runtime;
  app.Write("vellomar", "old program");
  app.Write("data/vlm.ini", "UPDATE_VERSIONNR 4.1.0.99\r\n");
  std::filesystem::create_directories(app / "downloads");
  ASSERT_TRUE(testing::BuildArchive(app / "downloads/vellomar.zip",
                                    {{"vellomar_update", "new program", S_IFREG | 0755}, {"data/pack.txt", "p"}}));
  app.Write("vlupdate.ini", "vellomar.zip|");

  // The main program, still running, as its instance lock records it.
  QProcess running;
  running.start("sleep", {"60"});
  ASSERT_TRUE(running.waitForStarted());
  const std::string lock =
      std::to_string(running.processId()) + "\nvellomar\n" + QSysInfo::machineHostName().toStdString() + "\n";
  runtime.Write(ipc::kInstanceLockName, lock);

  QProcess unpacker;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("VELLOMAR_HOME", QString::fromStdString(app.path()));
  env.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtime.path()));
  env.insert("QT_QPA_PLATFORM", "offscreen");
  unpacker.setProcessEnvironment(env);
  unpacker.start(VLM_VLTOOLS, {});
  ASSERT_TRUE(unpacker.waitForFinished(60000));
  EXPECT_EQ(unpacker.exitCode(), 0) << unpacker.readAllStandardError().toStdString();

  EXPECT_TRUE(running.waitForFinished(10000));
  EXPECT_EQ(running.exitStatus(), QProcess::CrashExit) << "the main program was ended, not asked";
  EXPECT_EQ(app.Read("vellomar"), "new program");
  EXPECT_EQ(app.Read("data/pack.txt"), "p");
  EXPECT_EQ(app.Read("updateresult.txt"),
            "Vellomar was updated.\r\nCurrent version is : 4.1.0.99\r\n\r\nUpdated packs:\r\nvellomar.zip\r\n");
  EXPECT_FALSE(app.Exists("vlupdate.ini"));
}

}  // namespace
}  // namespace vlm
