// A run killed between the server putting a finished file in place and the
// journal recording it: the next run checks the server's copy (size, and a
// digest, the facts of the copy the crashed run stored, or the file's time)
// and records it instead of sending it again. Killed between the server's
// "226" and the rename, it leaves the whole file under its temporary name:
// the next run checks that copy the same way and renames it. A copy of the
// same size that is not the file is still replaced.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "foundation/core/files/writing/text_file.h"
#include "platform/testing/ftp_server.h"
#include "publishing/core/upload/upload_session.h"
#include "publishing/tests/publish_site.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;
using testing::AimAt;
using testing::Count;
using testing::FilesBelow;
using testing::FtpServerOptions;
using testing::PublishSite;
using testing::ReadFileBytes;
using testing::RecordingUploadView;

// Runs an upload in a child process that dies (as kill -9 would) at the
// protocol line the test names.
void UploadAndDieAt(const std::function<bool(const std::string& line)>& crashPoint) {
  const pid_t child = fork();
  if (child == 0) {
    RecordingUploadView view;
    view.onLogLine = [&](const std::string& line) {
      if (crashPoint(line)) _exit(0);
    };
    UploadSession session(view);
    session.PrepareTarget("", "", false);
    session.Upload(false);
    _exit(1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the run did not reach the crash point";
}

TEST(UploadFtpCrashTest, AFileSentBeforeTheCrashIsPutInPlaceAndRecordedNotSentAgain) {
  const std::string digests = "LoadModule mod_digest.c\nDigestEngine on\n";
  enum Crash { kAfterRename, kBeforeRename, kBeforeRenameCopyReplaced };
  struct Case {
    const char* name;
    FtpServerOptions options;
    bool olderCopyOnServer;  // of the same size, with other bytes
    Crash crash;
    const char* checkedBy;  // the command that compared the server's copy
  } cases[] = {
      {"by the stored copy's facts", {}, false, kAfterRename, "MLST big.bin"},
      {"by a digest", {.extraConfig = digests}, false, kAfterRename, "XSHA256 big.bin"},
      {"an older copy replaced", {}, true, kAfterRename, "MLST big.bin"},
      {"not renamed, by the stored copy's facts", {}, true, kBeforeRename, "MLST big.bin.vlm-part"},
      {"not renamed, by a digest", {.extraConfig = digests}, true, kBeforeRename, "XSHA256 big.bin.vlm-part"},
      {"not renamed, proftpd as shipped", {.shippedConfig = true}, false, kBeforeRename, "MLST big.bin.vlm-part"},
      {"not renamed, another copy of that size", {}, false, kBeforeRenameCopyReplaced, "MLST big.bin.vlm-part"},
      // Last: they need root.
      {"vsftpd, by the file's time", {.vsftpd = true}, false, kAfterRename, "MDTM big.bin"},
      {"vsftpd, not renamed, by the file's time", {.vsftpd = true}, false, kBeforeRename, "MDTM big.bin.vlm-part"},
      {"vsftpd, not renamed, an older copy of that size",
       {.vsftpd = true},
       false,
       kBeforeRenameCopyReplaced,
       "MDTM big.bin.vlm-part"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VLM_START_FTP_SERVER(server, c.options);
    PublishSite site;
    ASSERT_EQ(site.opened, kOpenOk);
    AimAt(*server, 0);
    std::string big(300 * 1024, '\0');
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 13 % 251);
    site.WriteWeb("media/big.bin", big);
    const std::string www = server->Root() + "site/www/";
    // Another file of the same size, written two hours before the local one;
    // written in place, so that it keeps the owner the server gave it.
    const auto putOther = [&](const std::string& file) {
      fs::create_directories(fs::path(file).parent_path());
      std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(big.size(), 'o');
      fs::last_write_time(file, fs::last_write_time(site.Web() + "media/big.bin") - std::chrono::hours(2));
    };
    if (c.olderCopyOnServer) putOther(www + "media/big.bin");
    bool renaming = false;
    UploadAndDieAt([&](const std::string& line) {
      if (line.starts_with("> RNFR big.bin")) renaming = true;
      return renaming && (c.crash != kAfterRename || line.starts_with("< 250"));
    });
    ASSERT_TRUE(fs::exists(site.Folder() + "webupload.txt.sending"));
    EXPECT_EQ(ReadFileBytes(www + "media/big.bin") == big, c.crash == kAfterRename);
    if (c.crash != kAfterRename) {
      ASSERT_TRUE(ReadFileBytes(www + "media/big.bin.vlm-part") == big);
    }
    if (c.crash == kBeforeRenameCopyReplaced) putOther(www + "media/big.bin.vlm-part");

    RecordingUploadView view;
    UploadSession session(view);
    session.PrepareTarget("", "", false);
    session.Upload(false);
    session.Close();
    const std::string log = [&] {
      std::string text;
      for (const std::string& line : session.log()) text += line + "\n";
      return text;
    }();
    const bool sentAgain = c.crash == kBeforeRenameCopyReplaced;
    EXPECT_EQ(Count(server->CommandLog(), "STOR big.bin.vlm-part"), sentAgain ? 2u : 1u) << log;
    EXPECT_NE(log.find("> " + std::string(c.checkedBy)), std::string::npos) << log;
    EXPECT_EQ(log.find("media/big.bin is on the server whole already") != std::string::npos, c.crash == kAfterRename)
        << log;
    EXPECT_EQ(log.find("media/big.bin was on the server whole under its temporary name") != std::string::npos,
              c.crash == kBeforeRename)
        << log;
    EXPECT_TRUE(ReadFileBytes(www + "media/big.bin") == big);
    EXPECT_NE(site.Read("webupload.txt").find("media/big.bin|"), std::string::npos);
    EXPECT_NE(site.Read("onserver.txt").find("media/big.bin"), std::string::npos);
    EXPECT_FALSE(fs::exists(site.Folder() + "webupload.txt.sending"));
    for (const std::string& file : FilesBelow(www)) EXPECT_FALSE(file.ends_with(".vlm-part")) << file;
    EXPECT_EQ(session.counters().filesFailed, 0) << log;
  }
}

// A mark naming a file the history holds by now (the run was killed after
// its journal line): the next run, with nothing to send, clears it.
TEST(UploadFtpCrashTest, AMarkLeftByAKilledRunGoesWithTheNextRunEvenWithNothingToSend) {
  VLM_START_FTP_SERVER(server);
  PublishSite site;
  ASSERT_EQ(site.opened, kOpenOk);
  AimAt(*server, 0);
  for (int run = 0; run < 2; ++run) {
    RecordingUploadView view;
    UploadSession session(view);
    session.PrepareTarget("", "", false);
    if (run == 1) {
      ASSERT_TRUE(session.entries().empty());
      std::ofstream(site.Folder() + "webupload.txt.sending") << session.historyList().lines().front() << "\r\n";
    }
    session.Upload(false);
    session.Close();
    EXPECT_FALSE(fs::exists(site.Folder() + "webupload.txt.sending"));
  }
}

}  // namespace
}  // namespace vlm
