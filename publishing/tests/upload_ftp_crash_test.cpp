// A run killed between the server putting a finished file in place and the
// journal recording it: the next run checks the server's copy (size, and a
// digest, the facts of the copy the crashed run stored, or the file's time)
// and records it instead of sending it again. A copy of the same size that is
// not the file is still replaced.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "foundation/core/files/writing/text_file.h"
#include "platform/testing/ftp_server.h"
#include "publishing/core/upload/upload_session.h"
#include "publishing/tests/publish_site.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;
using testing::AimAt;
using testing::FilesBelow;
using testing::FtpServerOptions;
using testing::PublishSite;
using testing::ReadFileBytes;
using testing::RecordingUploadView;

size_t Count(const std::string& text, const std::string& what) {
  size_t count = 0;
  for (size_t at = 0; (at = text.find(what, at)) != std::string::npos; at += what.size()) ++count;
  return count;
}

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

TEST(UploadFtpCrashTest, AFileRenamedBeforeTheCrashIsRecordedNotSentAgain) {
  const std::string digests = "LoadModule mod_digest.c\nDigestEngine on\n";
  struct Case {
    const char* name;
    FtpServerOptions options;
    bool olderCopyOnServer;  // of the same size, with other bytes
    bool crashAfterRename;
    const char* checkedBy;  // the command that compared the server's copy
  } cases[] = {
      {"by the stored copy's facts", {}, false, true, "MLST big.bin"},
      {"by a digest", {.extraConfig = digests}, false, true, "XSHA256 big.bin"},
      {"an older copy replaced", {}, true, true, "MLST big.bin"},
      {"by the stored copy's facts, not renamed", {}, true, false, "MLST big.bin"},
      {"by a digest, not renamed", {.extraConfig = digests}, true, false, "XSHA256 big.bin"},
      {"vsftpd, by the file's time", {.vsftpd = true}, false, true, "MDTM big.bin"},  // last: it needs root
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
    if (c.olderCopyOnServer) {
      fs::create_directories(www + "media");
      testing::TempFolder scratch;
      fs::copy_file(scratch.Write("old.bin", std::string(big.size(), 'o')), www + "media/big.bin");
      fs::last_write_time(www + "media/big.bin", fs::last_write_time(www + "media/big.bin") - std::chrono::hours(2));
    }
    bool renaming = false;
    UploadAndDieAt([&](const std::string& line) {
      if (line.starts_with("> RNFR big.bin")) renaming = true;
      return renaming && (!c.crashAfterRename || line.starts_with("< 250"));
    });
    ASSERT_TRUE(fs::exists(site.Folder() + "webupload.txt.sending"));
    EXPECT_EQ(ReadFileBytes(www + "media/big.bin") == big, c.crashAfterRename);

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
    const bool sentAgain = !c.crashAfterRename;
    EXPECT_EQ(Count(server->CommandLog(), "STOR big.bin.vlm-part"), sentAgain ? 2u : 1u) << log;
    EXPECT_NE(log.find("> " + std::string(c.checkedBy)), std::string::npos) << log;
    EXPECT_EQ(log.find("media/big.bin is on the server whole already") != std::string::npos, !sentAgain) << log;
    EXPECT_TRUE(ReadFileBytes(www + "media/big.bin") == big);
    EXPECT_NE(site.Read("webupload.txt").find("media/big.bin|"), std::string::npos);
    EXPECT_NE(site.Read("onserver.txt").find("media/big.bin"), std::string::npos);
    EXPECT_FALSE(fs::exists(site.Folder() + "webupload.txt.sending"));
    for (const std::string& file : FilesBelow(www)) EXPECT_FALSE(file.ends_with(".vlm-part")) << file;
    EXPECT_EQ(session.counters().filesFailed, 0) << log;
  }
}

}  // namespace
}  // namespace vlm
