// Publishing into a local folder: copies, the history and server list it
// leaves, resuming after a crash, and the clean-up of orphans.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "foundation/core/files/writing/text_file.h"
#include "publishing/core/upload/upload_journal.h"
#include "publishing/core/upload/upload_session.h"
#include "publishing/tests/publish_site.h"
#include "site/core/project/program_state.h"
#include "site/core/project/project_values.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;
using testing::FilesBelow;
using testing::PublishSite;
using testing::ReadFileBytes;
using testing::RecordingUploadView;

// Publishes small sites into a local folder and reads back the copies, the history in
// webupload_dir.txt and the server list in onserver_dir.txt. A PublishSite brings six files of its
// own; a test adds to or damages them, runs a session, and often runs a second one to see what it
// makes of the records the first left. Upload prepares the target before it counts the entries,
// and returns how many were listed, not how many were sent, so success has to be read from the
// counters, the panels or the folder itself.
int Upload(UploadSession& session) {
  session.PrepareTarget("", "", false);
  const int listed = static_cast<int>(session.entries().size());
  session.Upload(true);
  return listed;
}

TEST(UploadToFolderTest, CopiesTheListAndRecordsIt) {
  PublishSite site;
  ASSERT_EQ(site.opened, kOpenOk);
  site.WriteWeb("a b.html", "spaces");
  // The literal is split because a hex escape takes in every hex digit that follows: joined up,
  // the b and e of "ber" would become part of \x9C.
  site.WriteWeb(
      "\xC3\x9C"
      "ber uns.html",
      "umlaut");
  // The length is given because the data holds a NUL byte; without it the string would end after
  // the first four of its six bytes.
  site.WriteWeb("img/x.png", std::string("\x89PNG\0\x01", 6));
  RecordingUploadView view;
  UploadSession session(view);
  // The site's own six files and two new pages make 8; img/x.png replaces a file the site already
  // has.
  EXPECT_EQ(Upload(session), 8);
  EXPECT_EQ(FilesBelow(site.TargetDir()), (std::vector<std::string>{"a b.html", "a.html", "b.html", "css/y.css",
                                                                    "img/x.png", "index.html", "vlm_data/1.vlm.php",
                                                                    "\xC3\x9C"
                                                                    "ber uns.html"}));
  for (const std::string& file : FilesBelow(site.TargetDir()))
    EXPECT_EQ(ReadFileBytes(site.TargetDir() + file), ReadFileBytes(site.Web() + file)) << file;
  const std::string history = site.Read("webupload_dir.txt");
  // A history line starts with the path and a bar, so the bar in the search shows that the name
  // ends there.
  EXPECT_NE(history.find("img/x.png|"), std::string::npos);
  EXPECT_EQ(history.find('\\'), std::string::npos);
  EXPECT_EQ(SplitTextLines(history).size(), 8u);
  EXPECT_EQ(SplitTextLines(site.Read("onserver_dir.txt")).size(), 8u);
  EXPECT_EQ(view.panels[kPanelCounters], "Uploaded:  8/8  (0/0 kBytes)");
  EXPECT_EQ(view.panels[kPanelFailed], "Failed:    0");
  // The journal exists for the length of a run; once its lines are in the history it has to be
  // gone, or the next run would take this one for interrupted.
  EXPECT_FALSE(fs::exists(UploadJournalName(site.Folder() + "webupload_dir.txt")));

  // The first session is still open here, so the history must be complete before Close.
  UploadSession again(view);
  again.PrepareTarget("", "", false);
  EXPECT_EQ(again.summary(), "No Files To Upload");
  session.Close();
  EXPECT_EQ(ProjectStage(), kStageNormal);
  EXPECT_NE(site.Read("upload_log.txt").find("*** upload to directory ****"), std::string::npos);
}

TEST(UploadToFolderTest, AnInterruptedRunResumesWithTheFilesNotSent) {
  PublishSite site;
  ASSERT_EQ(site.opened, kOpenOk);
  for (int i = 0; i < 4; ++i) site.WriteWeb("extra" + std::to_string(i) + ".html", std::string(5000, 'x'));
  // The child works on a copy of this process's memory, so the parent learns of its run through
  // the files on disk alone.
  const pid_t child = fork();
  if (child == 0) {
    RecordingUploadView view;
    view.onUploaded = [](int sent) {
      if (sent == 3) _exit(0);  // dies as kill -9 would, right after the third copy
    };
    UploadSession session(view);
    Upload(session);
    // Reached only if the run ends without a third copy; the parent accepts exit code 0 alone, so
    // this fails the test.
    _exit(1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(FilesBelow(site.TargetDir()).size(), 3u);

  RecordingUploadView view;
  UploadSession session(view);
  // Six files of the site and four extra pages make 10; the three copied before the crash are not
  // listed again, which leaves 7.
  EXPECT_EQ(Upload(session), 7);
  EXPECT_EQ(session.counters().filesSent, 7);
  EXPECT_EQ(FilesBelow(site.TargetDir()).size(), 10u);
  for (const std::string& file : FilesBelow(site.TargetDir()))
    EXPECT_EQ(ReadFileBytes(site.TargetDir() + file), ReadFileBytes(site.Web() + file)) << file;
  EXPECT_EQ(SplitTextLines(site.Read("webupload_dir.txt")).size(), 10u);
  EXPECT_EQ(SplitTextLines(site.Read("onserver_dir.txt")).size(), 10u);
}

TEST(UploadToFolderTest, ACopyACrashOfTheSystemTookIsSentAgain) {
  PublishSite site;
  ASSERT_EQ(site.opened, kOpenOk);
  site.WriteWeb("a.html", "page a");
  site.WriteWeb("b.html", "page b");
  RecordingUploadView view;
  UploadSession first(view);
  EXPECT_EQ(Upload(first), 6);
  // What a power loss can leave: the run's lines still in its journal, one
  // copy emptied, one gone.
  const std::string history = site.Folder() + "webupload_dir.txt";
  // Renaming the finished history to the journal's name puts the records back to where they stand
  // before a run is completed.
  fs::rename(history, UploadJournalName(history));
  site.target.Write("site/a.html", "");
  fs::remove(site.TargetDir() + "b.html");

  UploadSession session(view);
  session.PrepareTarget("", "", false);
  std::vector<std::string> listed;
  for (const FUploadEntry& entry : session.entries()) listed.push_back(entry.path);
  // Just the two damaged copies are listed. The other four are taken from the journal as sent, so
  // a journal line counts only while the copy in the target bears it out.
  EXPECT_EQ(listed, (std::vector<std::string>{"b.html", "a.html"}));
}

TEST(UploadToFolderTest, CleanUpRemovesOrphansOnly) {
  PublishSite site;
  ASSERT_EQ(site.opened, kOpenOk);
  RecordingUploadView view;
  UploadSession first(view);
  Upload(first);
  site.target.Write("site/missing.txt", "kept");
  site.target.Write("outside.txt", "outside");
  // missing.txt is in the server list and not in the web folder, which would make it an orphan;
  // being named here is what keeps it.
  projectValues().missingFiles = "\r\nmissing.txt\r\n";
  // The second added entry climbs out of the target folder to the outside.txt written above. The
  // clean-up has to drop the entry and leave that file alone.
  site.box.root.Write("app/data/Site/onserver_dir.txt",
                      site.Read("onserver_dir.txt") + "missing.txt\r\n..\\outside.txt\r\n");
  // Both files are now gone locally, but just a.html may be removed from the target: the data file
  // under vlm_data stays, and so does its line in the server list.
  std::filesystem::remove(site.Web() + "a.html");
  std::filesystem::remove(site.Web() + "vlm_data/1.vlm.php");

  UploadSession session(view);
  session.cleanUpOrphans = true;
  Upload(session);
  EXPECT_FALSE(site.target.Exists("site/a.html"));
  EXPECT_TRUE(site.target.Exists("site/vlm_data/1.vlm.php"));
  EXPECT_TRUE(site.target.Exists("site/missing.txt"));
  EXPECT_EQ(site.Read("webupload_dir.txt").find("a.html|"), std::string::npos);
  const std::string onServer = site.Read("onserver_dir.txt");
  EXPECT_EQ(onServer.find("a.html"), std::string::npos);
  EXPECT_NE(onServer.find("missing.txt"), std::string::npos);
  EXPECT_NE(onServer.find("vlm_data/1.vlm.php"), std::string::npos);
  EXPECT_EQ(onServer.find("outside"), std::string::npos);
  EXPECT_TRUE(site.target.Exists("outside.txt"));
  EXPECT_TRUE(WebIni()->SYNCHRONIZE);
}

TEST(UploadToFolderTest, CleanUpRefusesAnEmptyWebFolder) {
  PublishSite site;
  ASSERT_EQ(site.opened, kOpenOk);
  RecordingUploadView view;
  UploadSession first(view);
  Upload(first);
  // With no local files every entry in the server list looks like an orphan, so a clean-up that
  // went ahead would empty the whole target.
  fs::remove_all(site.Web());
  fs::create_directories(site.Web());
  // Messages of the first run are dropped so that the one found below must come from the second.
  site.box.messages.messages.clear();
  UploadSession session(view);
  session.cleanUpOrphans = true;
  Upload(session);
  EXPECT_EQ(FilesBelow(site.TargetDir()).size(), 6u);
  EXPECT_TRUE(site.box.messages.Contains("holds no files"));
}

TEST(UploadToFolderTest, FailuresAreReportedAndLoseNothing) {
  PublishSite site;
  ASSERT_EQ(site.opened, kOpenOk);
  RecordingUploadView view;
  {
    WebIni()->UPLOADTODIR_DIR.clear();
    UploadSession session(view);
    session.PrepareTarget("", "", false);
    EXPECT_FALSE(session.Upload(true));
    EXPECT_TRUE(site.box.messages.Contains("Local folder is not specified in upload settings!"));
    WebIni()->UPLOADTODIR_DIR = site.TargetDir();
  }
  // Where a folder stands in the way of a file and a file in the way of a folder.
  site.target.Write("site/b.html/keep.txt", "a folder named like a page");
  // This file blocks the folder css/y.css needs, as the folder b.html blocks the page of that
  // name: of six files two fail and four are sent.
  site.target.Write("site/css", "a file named like a folder");
  site.target.Write("site/a.html", "old copy");
  UploadSession session(view);
  session.PrepareTarget("", "", false);
  EXPECT_FALSE(session.Upload(true));
  EXPECT_TRUE(site.box.messages.Contains("Not all files were uploaded, try again"));
  EXPECT_EQ(session.counters().filesFailed, 2);
  EXPECT_EQ(session.counters().filesSent, 4);
  EXPECT_EQ(site.target.Read("site/css"), "a file named like a folder");
  EXPECT_EQ(site.target.Read("site/a.html"), "");  // replaced whole by the site's (empty) page
  // Four sent files and the two obstacles, which are left as they were.
  EXPECT_EQ(FilesBelow(site.TargetDir()), (std::vector<std::string>{"a.html", "b.html/keep.txt", "css", "img/x.png",
                                                                    "index.html", "vlm_data/1.vlm.php"}));
  const std::string history = site.Read("webupload_dir.txt");
  // A failed file must not enter the history, since a file recorded there unchanged is not listed
  // by the next run.
  EXPECT_EQ(history.find("b.html|"), std::string::npos);
  EXPECT_EQ(history.find("css/y.css|"), std::string::npos);
  EXPECT_NE(history.find("index.html|"), std::string::npos);
}

}  // namespace
}  // namespace vlm
