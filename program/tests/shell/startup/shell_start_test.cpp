// Whether the program starts: beside a working unpacker, beside another
// copy, after a copy that died; and the update result shown once.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QLocalServer>
#include <QLockFile>
#include <QProcess>
#include <QPushButton>
#include <filesystem>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"
#include "foundation/testing/gui/named_child.h"
#include "foundation/testing/launch_fakes.h"
#include "platform/ipc/instance_lock.h"
#include "shell/gui/window/main_window.h"
#include "program/gui/run_vellomar.h"
#include "site/core/project/project.h"
#include "site/core/project/open/start_choice.h"
#include "site/core/table/tdm.h"
#include "site/gui/dialogs/start_dialog.h"
#include "program/tests/support/staged_program.h"

namespace vlm {
namespace {

ProgramOptions InProcess() {
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  return options;
}

bool MainWindowExists() {
  for (QWidget* widget : QApplication::allWidgets())
    if (qobject_cast<MainWindow*>(widget)) return true;
  return false;
}

TEST(ShellStart, UnpackerAtWorkEndsTheProgramAtOnceTouchingNothing) {
  testing::GuiApplication();
  testing::StagedProgram program;
  program.root.Write("app/updateresult.txt", "Update installed.");
  QLocalServer unpacker;
  ASSERT_TRUE(unpacker.listen(QString::fromStdString(program.Runtime() + "/vltools")));
  QProcess vellomar;
  vellomar.setProcessEnvironment(program.Environment());
  // The unpacker never goes away here: a program that waited for it would
  // not end at all.
  vellomar.start(VLM_PROGRAM, {});
  ASSERT_TRUE(vellomar.waitForFinished(60000));
  EXPECT_EQ(vellomar.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(vellomar.exitCode(), 0);
  EXPECT_FALSE(IsFile(program.Runtime() + "/" + ipc::kInstanceLockName));
  EXPECT_TRUE(IsFile(program.App() + "updateresult.txt"));
}

TEST(ShellStart, HeldLockAndNoEndBeforeTheWindowAndTheUpdateResultShowsOnce) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings());
  program.root.Write("app/updateresult.txt", "Vellomar was updated to 4.1.0.99");
  ipc::InstanceLock firstCopy(QString::fromStdString(program.Runtime() + "/" + ipc::kInstanceLockName));
  ASSERT_TRUE(firstCopy.TryAcquire());
  testing::ScriptedPrompter prompter({mrNo});
  testing::RecordingSink messages;

  EXPECT_EQ(RunVellomar(InProcess()), 0);
  ASSERT_EQ(prompter.asked.size(), 1u);
  EXPECT_EQ(prompter.asked[0].text, "Vellomar is already running. Open another instance?!");
  EXPECT_TRUE(messages.Contains("Vellomar was updated to 4.1.0.99"));
  EXPECT_FALSE(IsFile(program.App() + "updateresult.txt"));
  EXPECT_FALSE(MainWindowExists());
  EXPECT_EQ(program.root.Read("app/data/vlm.ini"), testing::SampleSettings());  // never loaded, never saved
}

TEST(ShellStart, ADeadCopysLockAsksNothing) {
  testing::GuiApplication();
  testing::StagedProgram program;  // no project: the start dialog's close ends the run
  const QString lockFile = QString::fromStdString(program.Runtime() + "/" + ipc::kInstanceLockName);
  const pid_t child = fork();
  if (child == 0) {
    auto* leaked = new QLockFile(lockFile);
    _exit(leaked->tryLock(0) ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_EQ(WEXITSTATUS(status), 0);
  testing::ScriptedPrompter prompter({}, mrNo);
  testing::RecordingProcessStarter starter;
  bool shown = false;
  ProgramOptions options = InProcess();
  options.afterFirstShowing = [&](MainWindow&) { shown = true; };

  EXPECT_EQ(RunVellomar(options), 0);
  EXPECT_TRUE(prompter.asked.empty());
  EXPECT_FALSE(shown);  // the start dialog was closed: the program ended
  EXPECT_TRUE(starter.started.empty());
}

// A first start on the program folder as the build and the install leave
// it: the start dialog offers the sample project placed there, preselected
// among the others, and Ok opens it.
TEST(ShellStart, AFirstStartOpensTheSamplePlacedWithTheProgram) {
  testing::GuiApplication();
  testing::StagedProgram program;  // empty settings: nothing was opened before
  const std::string sample = std::string("data/") + kSampleProjectName;
  std::filesystem::copy(testing::BuiltProgramFolder() + sample, program.App() + sample,
                        std::filesystem::copy_options::recursive);
  testing::RecordingProcessStarter starter;
  testing::ModalResponder responder;
  std::string offered, opened;
  int pages = 0;
  responder.Then([&](QWidget* dialog) {
    auto* start = qobject_cast<Tweb_vl_welcome_frm*>(dialog);
    ASSERT_NE(start, nullptr);
    offered = testing::Child<QComboBox>(start, "cmb_examples")->currentText().toStdString();
    testing::ClickButton(start, "btn_Ok");
  });
  ProgramOptions options;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    if (Project()) opened = Project()->name;
    pages = dm().tabWeb.RecordCount();
    window.close();
  };

  EXPECT_EQ(RunVellomar(options), 0);
  EXPECT_EQ(offered, kSampleProjectName);
  EXPECT_EQ(opened, kSampleProjectName);
  EXPECT_GT(pages, 1);
  EXPECT_TRUE(responder.unanswered.empty()) << responder.unanswered.front().text.toStdString();
}

}  // namespace
}  // namespace vlm
