// The headless publish tool: a small site into a local folder and to FTP
// accounts, and the built sample to servers that keep text as sent or turn
// it into their own line ends.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/encoding/scramble.h"
#include "foundation/testing/program_home.h"
#include "platform/testing/ftp_server.h"
#include "platform/testing/temp_folder.h"
#include "tools/tests/tool_run.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;

using testing::ToolRun;

// Runs the publish tool as a separate process and checks its exit code, its output, the bytes that
// reached the target and the record files it leaves in the project folder. PublishTool gives a
// test its own copy of a small site, with target and program home in temporary folders. Its
// web.ini names a local folder; the FTP tests overwrite it with account lines before their first
// run. Runs within one test share the project, so a later run acts on the records an earlier one
// left. The sample test stages its own folders instead, because it must build the site before
// publishing it.
class PublishTool {
 public:
  PublishTool() {
    fs::copy(VLM_PUBLISH_SITE, Project(), fs::copy_options::recursive);
    work.Write("site/web.ini",
               "SITELANGUAGES=English|\r\nFOOTERS=4|\r\nWebID=6\r\nUPLOADTODIR_DIR=" + Target() + "\r\n");
    work.Write("site/web/a b.html", "spaces");
    // The literal is split because a hex escape takes every hex digit that follows: joined, \x9C
    // would swallow the "be" of "ber". The bytes C3 9C are the UTF-8 form of a capital U umlaut.
    work.Write(
        "site/web/\xC3\x9C"
        "ber uns.html",
        "umlaut");
  }
  std::string Project() const { return work.path() + "site/"; }
  std::string Target() const { return work.path() + "target/"; }
  ToolRun Run(const std::string& arguments) const { return testing::RunTool(VLM_PUBLISH_TOOL, home.path(), arguments); }

  testing::TempFolder home, work;
};

TEST(VlmPublishTool, CopiesWhatChangedAndRecordsIt) {
  const PublishTool tool;
  ToolRun run = tool.Run("--local " + tool.Project());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // The eight files include the two pages the constructor adds. The site is so small that its size
  // rounds to 0.00.
  EXPECT_NE(run.output.find("8 Files - 0.00 Mb, Data: 0"), std::string::npos) << run.output;
  for (const char* file : {"index.html", "a b.html",
                           "\xC3\x9C"
                           "ber uns.html",
                           "css/y.css", "vlm_data/1.vlm.php"})
    EXPECT_EQ(testing::ReadFileBytes(tool.Target() + file), testing::ReadFileBytes(tool.Project() + "web/" + file))
        << file;
  // A record line holds two fields, each closed by a bar, with forward slashes in the path. The
  // --local run keeps its records under names ending in _dir, apart from the webupload.txt of an
  // FTP run.
  const std::vector<std::string> history = SplitTextLines(testing::ReadFileBytes(tool.Project() + "webupload_dir.txt"));
  ASSERT_EQ(history.size(), 8u);
  for (const std::string& line : history) {
    EXPECT_EQ(line.find('\\'), std::string::npos) << line;
    EXPECT_EQ(std::count(line.begin(), line.end(), '|'), 2) << line;
    EXPECT_EQ(line.back(), '|') << line;
  }
  EXPECT_EQ(SplitTextLines(testing::ReadFileBytes(tool.Project() + "onserver_dir.txt")).size(), 8u);
  EXPECT_NE(testing::ReadFileBytes(tool.Project() + "upload_log.txt").find("Transfer complete."), std::string::npos);

  // Nothing changed since the first run, so its records alone must lead to an empty upload, which
  // still counts as success.
  run = tool.Run("--local " + tool.Project());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("No Files To Upload"), std::string::npos) << run.output;

  const std::string page = tool.Project() + "web/a.html";
  // Only the time moves and the bytes stay the same, so the single upload below shows that a newer
  // time is enough to send a file again.
  fs::last_write_time(page, fs::last_write_time(page) + std::chrono::minutes(2));
  run = tool.Run("--local " + tool.Project());
  EXPECT_NE(run.output.find("1 Files - 0.00 Mb"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Store: a.html"), std::string::npos) << run.output;
}

TEST(VlmPublishTool, PublishesToTheFtpAccountAndItsMirrors) {
  VLM_START_FTP_SERVER(server);
  VLM_START_FTP_SERVER(mirror);
  const PublishTool tool;
  const auto account = [](const testing::FtpServer& s) {
    return "FTPHOST=127.0.0.1:" + std::to_string(s.port()) + "\r\nFTPUSERID=" + s.user() +
           "\r\nFTPUSERPWD=" + ScrambleText(s.password()) + "\r\n";
  };
  // This replaces the constructor's web.ini. FTPHOSTSUBDIR puts the main account's files below
  // www/, while the mirror has no such line and receives them at its root.
  tool.work.Write("site/web.ini",
                  "SITELANGUAGES=English|\r\nFOOTERS=4|\r\nWebID=6\r\nFTPHOSTSUBDIR=www\r\n" + account(*server));
  // The name listed under [MIRRORS] is also the name of the section with the account, and it
  // prefixes the mirror's own record file, m1webupload.txt.
  tool.work.Write("site/mirrors.ini",
                  "[MIRRORS]\r\nm1\r\n[END]\r\n[m1]\r\nFTPINCLUDE=TRUE\r\n" + account(*mirror) + "[END]\r\n");
  const ToolRun run = tool.Run(tool.Project());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output.find(server->password()), std::string::npos);
  for (const char* file : {"index.html", "a b.html", "css/y.css"}) {
    const std::string local = testing::ReadFileBytes(tool.Project() + "web/" + file);
    EXPECT_EQ(testing::ReadFileBytes(server->Root() + "www/" + file), local) << file;
    EXPECT_EQ(testing::ReadFileBytes(mirror->Root() + file), local) << file;
  }
  EXPECT_EQ(SplitTextLines(testing::ReadFileBytes(tool.Project() + "m1webupload.txt")).size(), 8u);
}

std::string FtpAccountLines(const testing::FtpServer& server) {
  return "FTPHOST=127.0.0.1:" + std::to_string(server.port()) + "\r\nFTPUSERID=" + server.user() +
         "\r\nFTPUSERPWD=" + ScrambleText(server.password()) + "\r\n";
}

// Sent as text (TYPE A): pages, style sheets, text files and names without extension.
bool GoesAsText(const std::string& file) {
  // The extension keeps its dot and starts at the last one: "1.vlm.php" gives ".php" and counts as
  // binary, "css/y.css" gives ".css" and counts as text. The comparison is case-sensitive. The
  // tests choose the expected bytes by this answer, so it has to agree with the transfer type the
  // tool picks.
  const std::string extension = fs::path(file).extension().string();
  for (const char* text : {".htm", ".html", ".txt", ".text", ".css", ".wml", ""})
    if (extension == text) return true;
  return false;
}

TEST(VlmPublishTool, TheBuiltSampleArrivesWholeWhateverTheServerDoesWithText) {
  testing::FtpServerOptions asSent;
  asSent.asciiAsSent = true;
  VLM_START_FTP_SERVER(server, asSent);
  VLM_START_FTP_SERVER(mirror);
  const testing::StagedProgramHome home;
  const testing::TempFolder work;
  fs::copy(VLM_SAMPLE_PROJECT, work.path() + "demo", fs::copy_options::recursive);
  const std::string project = work.path() + "demo/";
  const ToolRun build = testing::RunTool(VLM_BUILD_TOOL, home.path(), project);
  ASSERT_EQ(build.exitCode, 0) << build.output;
  // The build wrote every setting; the account's replace the empty ones.
  std::string settings;
  // The equals sign in the second prefix matters: UPLOADTODIR= is dropped but UPLOADTODIR_DIR=
  // stays. Any FTPHOSTSUBDIR goes with the FTP lines, so the files are expected at the server's
  // root.
  for (const std::string& line : SplitTextLines(testing::ReadFileBytes(project + "web.ini")))
    if (!line.starts_with("FTP") && !line.starts_with("UPLOADTODIR=")) settings += line + "\r\n";
  work.Write("demo/web.ini", settings + FtpAccountLines(*server));
  work.Write("demo/mirrors.ini",
             "[MIRRORS]\r\nm1\r\n[END]\r\n[m1]\r\nFTPINCLUDE=TRUE\r\n" + FtpAccountLines(*mirror) + "[END]\r\n");

  const ToolRun run = testing::RunTool(VLM_PUBLISH_TOOL, home.path(), project);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  bool lfOnlyText = false;
  for (const testing::FtpServer* target : {server.get(), mirror.get()}) {
    const std::vector<std::string> stored = testing::FilesBelow(target->Root());
    EXPECT_GT(stored.size(), 20u);
    for (const std::string& file : stored) {
      ASSERT_FALSE(file.ends_with(".vlm-part")) << file;
      const std::string local = testing::ReadFileBytes(project + "web/" + file);
      const bool text = GoesAsText(file);
      // Text such as "a\nb" sets the flag, "a\r\nb" does not. Without one such file, the run would
      // not show what happens to bare LF lines.
      lfOnlyText |= text && local.find('\n') != std::string::npos && local.find("\r\n") == std::string::npos;
      // Comparing inside EXPECT_TRUE keeps whole file contents out of a failure message; the file
      // name is printed instead.
      EXPECT_TRUE(testing::ReadFileBytes(target->Root() + file) == (text ? target->TextAsStored(local) : local))
          << file;
    }
  }
  EXPECT_TRUE(lfOnlyText) << "the sample should hold a text file with LF lines";
}

// The tool started and left running, its output going to a file.
pid_t StartTool(const std::string& tool, const std::string& home, const std::string& project,
                const std::string& outputFile) {
  const pid_t child = fork();
  if (child == 0) {
    // Set in the child only, so the test process keeps its own environment.
    setenv("VELLOMAR_HOME", home.c_str(), 1);
    std::freopen(outputFile.c_str(), "w", stdout);
    dup2(fileno(stdout), fileno(stderr));
    execl(tool.c_str(), tool.c_str(), project.c_str(), static_cast<char*>(nullptr));
    // Reached only when execl fails. _exit skips the exit handlers and stream buffers copied from
    // the test process.
    _exit(127);
  }
  return child;
}

// proftpd as Debian ships it refuses to resume an upload. A run killed while
// a large file is on its way leaves a partial copy; the next run is refused
// the resume, sends the file whole at once and completes.
TEST(VlmPublishTool, ARunKilledMidFileIsCompletedByTheNextWhereTheServerWillNotResume) {
  // The server takes uploads slowly, so the first run is surely still
  // sending the large file when the test sees a part of it arrive.
  VLM_START_FTP_SERVER(server, .extraConfig = "TransferRate STOR 1024", .shippedConfig = true);
  const PublishTool tool;
  tool.work.Write("site/web.ini", "SITELANGUAGES=English|\r\nFOOTERS=4|\r\nWebID=6\r\nFTPHOSTSUBDIR=www\r\n" +
                                      FtpAccountLines(*server));
  std::string big(2 * 1024 * 1024, '\0');
  // The pattern repeats every 251 bytes, which fits no power-of-two block size, so a block stored
  // at the wrong offset shows up. It runs 0, 7, 14 up to 245, then 252 % 251 = 1.
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7 % 251);
  tool.work.Write("site/web/media/big.bin", big);
  const std::string www = server->Root() + "www/", partial = www + "media/big.bin.vlm-part";

  const pid_t run = StartTool(VLM_PUBLISH_TOOL, tool.home.path(), tool.Project(), tool.work.path() + "first.log");
  bool arriving = false;
  // Waits at most 1200 rounds of 25 ms, about 30 seconds.
  for (int round = 0; round < 1200 && !arriving; ++round) {
    std::error_code error;
    // On failure file_size returns the largest value, which would pass the size test, so the error
    // must be checked as well, and after the call that sets it.
    arriving = fs::file_size(partial, error) >= 64 * 1024 && !error;
    if (!arriving) std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  // SIGKILL cannot be caught, so the tool gets no chance to tidy up. The child is ended and reaped
  // before the assertion, which would otherwise leave the test with it still running.
  kill(run, SIGKILL);
  int status = 0;
  waitpid(run, &status, 0);
  ASSERT_TRUE(arriving) << testing::ReadFileBytes(tool.work.path() + "first.log");
  // The server's session is done with what the dead run sent once its
  // transfer log records the broken transfer.
  for (int round = 0; round < 600 && server->TransferLog().find("big.bin.vlm-part") == std::string::npos; ++round)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ASSERT_FALSE(fs::exists(www + "media/big.bin"));
  // The interrupted run leaves its unfinished record behind; the completed run must have removed
  // it.
  ASSERT_TRUE(fs::exists(tool.Project() + "webupload.txt.sending"));

  const ToolRun again = tool.Run(tool.Project());
  ASSERT_EQ(again.exitCode, 0) << again.output;
  // The searches below start at this position, so only a refusal and a STOR logged after the
  // resume attempt count.
  const size_t appended = again.output.find("> APPE big.bin.vlm-part");
  ASSERT_NE(appended, std::string::npos) << again.output;
  EXPECT_NE(again.output.find("< 451 big.bin.vlm-part: Append/Restart not permitted", appended), std::string::npos);
  EXPECT_NE(again.output.find("> STOR big.bin.vlm-part", appended), std::string::npos) << again.output;
  // The eight files of the site, and the large one.
  const std::vector<std::string> stored = testing::FilesBelow(www);
  // A partial copy left beside the finished file would make ten.
  EXPECT_EQ(stored.size(), 9u);
  for (const std::string& file : stored) {
    const std::string bytes = testing::ReadFileBytes(tool.Project() + "web/" + file);
    EXPECT_TRUE(testing::ReadFileBytes(www + file) == (GoesAsText(file) ? server->TextAsStored(bytes) : bytes)) << file;
  }
  EXPECT_TRUE(testing::ReadFileBytes(www + "media/big.bin") == big);
  EXPECT_EQ(SplitTextLines(testing::ReadFileBytes(tool.Project() + "webupload.txt")).size(), 9u);
  EXPECT_FALSE(fs::exists(tool.Project() + "webupload.txt.sending"));
}

TEST(VlmPublishTool, RefusesWhatItCannotDo) {
  const PublishTool tool;
  EXPECT_EQ(tool.Run(tool.work.path() + "nothing").exitCode, 2);
  EXPECT_EQ(tool.Run("--bogus " + tool.Project()).exitCode, 2);
  // Without --local the folder named in web.ini is not used. The run fails with 1, whereas a
  // missing project or an unknown option gives 2.
  const ToolRun ftp = tool.Run(tool.Project());  // an FTP target without a host
  EXPECT_EQ(ftp.exitCode, 1) << ftp.output;
}

}  // namespace
}  // namespace vlm
