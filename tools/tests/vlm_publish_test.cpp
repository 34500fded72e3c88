// The headless publish tool on a small site, into a local folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "foundation/core/files/text_file.h"
#include "foundation/core/text/scramble.h"
#include "platform/testing/ftp_server.h"
#include "platform/testing/temp_folder.h"
#include "tools/tests/tool_run.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;

using testing::ToolRun;

class PublishTool {
 public:
  PublishTool() {
    fs::copy(VLM_PUBLISH_SITE, Project(), fs::copy_options::recursive);
    work.Write("site/web.ini", "SITELANGUAGES=English|\r\nFOOTERS=4|\r\nWebID=6\r\nUPLOADTODIR_DIR=" + Target() + "\r\n");
    work.Write("site/web/a b.html", "spaces");
    work.Write("site/web/\xC3\x9C" "ber uns.html", "umlaut");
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
  EXPECT_NE(run.output.find("8 Files - 0.00 Mb, Data: 0"), std::string::npos) << run.output;
  for (const char* file : {"index.html", "a b.html", "\xC3\x9C" "ber uns.html", "css/y.css", "vlm_data/1.vlm.php"})
    EXPECT_EQ(testing::ReadFileBytes(tool.Target() + file), testing::ReadFileBytes(tool.Project() + "web/" + file))
        << file;
  const std::vector<std::string> history = SplitTextLines(testing::ReadFileBytes(tool.Project() + "webupload_dir.txt"));
  ASSERT_EQ(history.size(), 8u);
  for (const std::string& line : history) {
    EXPECT_EQ(line.find('\\'), std::string::npos) << line;
    EXPECT_EQ(std::count(line.begin(), line.end(), '|'), 2) << line;
    EXPECT_EQ(line.back(), '|') << line;
  }
  EXPECT_EQ(SplitTextLines(testing::ReadFileBytes(tool.Project() + "onserver_dir.txt")).size(), 8u);
  EXPECT_NE(testing::ReadFileBytes(tool.Project() + "upload_log.txt").find("Transfer complete."), std::string::npos);

  run = tool.Run("--local " + tool.Project());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("No Files To Upload"), std::string::npos) << run.output;

  const std::string page = tool.Project() + "web/a.html";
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
  tool.work.Write("site/web.ini", "SITELANGUAGES=English|\r\nFOOTERS=4|\r\nWebID=6\r\nFTPHOSTSUBDIR=www\r\n" +
                                      account(*server));
  tool.work.Write("site/mirrors.ini", "[MIRRORS]\r\nm1\r\n[END]\r\n[m1]\r\nFTPINCLUDE=TRUE\r\n" + account(*mirror) +
                                          "[END]\r\n");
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

TEST(VlmPublishTool, RefusesWhatItCannotDo) {
  const PublishTool tool;
  EXPECT_EQ(tool.Run(tool.work.path() + "nothing").exitCode, 2);
  EXPECT_EQ(tool.Run("--bogus " + tool.Project()).exitCode, 2);
  const ToolRun ftp = tool.Run(tool.Project());  // an FTP target without a host
  EXPECT_EQ(ftp.exitCode, 1) << ftp.output;
}

}  // namespace
}  // namespace vlm
