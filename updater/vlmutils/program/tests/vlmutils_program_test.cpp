// The VlmUtils program as the main program starts it: one argument, its
// settings in the program folder, its status texts arriving on the main
// window's channel.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>

#include <string>
#include <vector>

#include "foundation/testing/test_archives.h"
#include "platform/ipc/status_channel.h"
#include "platform/testing/php_server.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

using testing::TempFolder;

// QCoreApplication keeps a reference to argc and a pointer into argv, so all three are static and
// live as long as the application. Building it on the first call gives the process one instance,
// which repeated Run calls share.
QCoreApplication& App() {
  static int argc = 1;
  static char name[] = "vlmutils_program_tests";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
  return app;
}

class VlmUtilsProgram : public ::testing::Test {
 protected:
  TempFolder app, site, runtime, config;

  // Runs the program and serves the channel until it ends; its exit code.
  int Run(const QStringList& arguments) {
    // Must come before the channel and the process, as event handling in the loop below needs an
    // application object.
    App();
    ipc::StatusChannel channel(QString::fromStdString(runtime / ipc::kStatusChannelName), [this](const std::string& t) {
      texts.push_back(t);
      return 2006;
    });
    EXPECT_TRUE(channel.Listen());
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VELLOMAR_HOME", QString::fromStdString(app.path()));
    env.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtime.path()));
    env.insert("XDG_CONFIG_HOME", QString::fromStdString(config.path()));
    program.setProcessEnvironment(env);
    program.start(VLM_VLMUTILS, arguments);
    EXPECT_TRUE(program.waitForStarted());
    QElapsedTimer timer;
    timer.start();
    // The channel and the child process are both served from this one thread, so the loop takes
    // turns: it handles waiting events for up to 50 ms, then gives the process up to 20 ms to end.
    // The 90 second limit leaves ample room for the real 10 second pause that closes a run.
    while (program.state() != QProcess::NotRunning && timer.elapsed() < 90000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
      program.waitForFinished(20);
    }
    return program.exitCode();
  }
  // Texts in order of arrival. Run does not clear them, so a second Run in the same test adds to
  // the first.
  std::vector<std::string> texts;
};

TEST_F(VlmUtilsProgram, FetchesAnUpdateAndTellsTheMainWindow) {
  testing::PhpServer server(site.path(), VLM_SERVICE_FIXTURES "member_service.php");
  ASSERT_TRUE(testing::BuildArchive(site.Write("packages/side.zip", ""), {{"data/side.txt", "side"}}));
  // An empty mirror block, one package of any size (-1), then the message that becomes the last
  // caption.
  site.Write("list.txt",
             "[URL]\r\n[END]\r\nside.zip|2|-1|\r\n[END_MESSAGE]\r\nafter restart should be: 4.1.0.99\r\n[END]\r\n");
  // The version address points at /none on the test server, and accordingly the expected texts
  // hold no alert.
  app.Write("data/vlmutils.ini", "SERVICE_URL " + server.Url("") +
                                     "\r\nMEMBER_NAME member one\r\n"
                                     "SERVICE_PASSWORD abcdefghijkl\r\nVERSION_INFO_URL " +
                                     server.Url("/none") + "\r\n");

  EXPECT_EQ(Run({"4.0.0.1"}), 0);
  EXPECT_EQ(app.Read("vlupdate.ini"), "side.zip|\r\n");
  EXPECT_EQ(app.Read("downloads/side.zip"), site.Read("packages/side.zip"));
  const std::vector<std::string> expected = {
      "<caption>Vellomar 4 .... checking for updates ....",
      "<caption>Vellomar 4 .... downloading update [side.zip]",
      "<caption>Vellomar 4 [side.zip] ... downloaded!",
      "<caption>Vellomar 4 ....  after restart should be: 4.1.0.99",
  };
  // Compares the whole vector, so a missing, extra or reordered text fails as well.
  EXPECT_EQ(texts, expected);
  EXPECT_EQ(app.Read("data/vlmutils.ini").find("abcdefghijkl"), std::string::npos) << "the password is kept protected";
}

TEST_F(VlmUtilsProgram, DoesNothingWithoutExactlyOneArgument) {
  // argc counts the program name: no argument gives 1 and two give 3, and main returns at once for
  // both. The exit code is 0 as after a full run, so the silent channel and the absent downloads
  // folder are the real evidence.
  for (const QStringList& arguments : {QStringList{}, QStringList{"4.0.0.1", "extra"}}) {
    EXPECT_EQ(Run(arguments), 0);
    EXPECT_TRUE(texts.empty());
    EXPECT_FALSE(app.Exists("downloads")) << arguments.join(" ").toStdString();
  }
}

}  // namespace
}  // namespace vlm
