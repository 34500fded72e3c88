// Whole downloader runs against a member service on 127.0.0.1 (PHP's built-in
// server): what is fetched, what is recorded for the unpacker and what the
// main window is told.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "foundation/core/files/identity/file_digest.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/test_archives.h"
#include "platform/testing/php_server.h"
#include "platform/testing/temp_folder.h"
#include "updater/vlmutils/core/update_run.h"

namespace vlm::update {
namespace {

using testing::TempFolder;

// Stands in for the main window and keeps every text in the order it was sent. Has looks for a
// whole text, HasPart for a piece of one.
class RecordingSender final : public StatusSender {
 public:
  int Send(const std::string& text) override {
    texts.push_back(text);
    return -1;  // as with no main window: the run must not care
  }
  bool Has(const std::string& text) const { return std::find(texts.begin(), texts.end(), text) != texts.end(); }
  bool HasPart(const std::string& part) const {
    return std::any_of(texts.begin(), texts.end(),
                       [&](const std::string& t) { return t.find(part) != std::string::npos; });
  }
  std::vector<std::string> texts;
};

// One program folder and one member service for each test. The order of the fields matters: the
// server is given the path of site, and status holds on to sender, so each must be built after
// what it uses. RunUpdate is not handed the clock, yet its pauses are recorded there, so the fake
// has to exist while a run goes on.
class UpdateRun : public ::testing::Test {
 protected:
  TempFolder app, site;
  testing::PhpServer server{site.path(), VLM_FIXTURES_DIR "member_service.php"};
  testing::FakeClock clock;
  RecordingSender sender;
  StatusPoster status{sender};
  DownloaderSettings settings;

  // Also called by hand to restore the settings between the rows of a table test, which works
  // because create_directories accepts a folder that already exists.
  void SetUp() override {
    std::filesystem::create_directories(site / "packages");
    settings.serviceUrl = server.Url("");
    settings.memberName = "member one";
    settings.servicePassword = "abcdefghijkl";
    settings.versionInfoUrl = server.Url("/version/v4/index.php?action=miniview&category=Version+Info");
  }

  // A package on the server; returns its size.
  std::int64_t Package(const std::string& name, const std::string& content) {
    EXPECT_TRUE(testing::BuildArchive(site / ("packages/" + name), {{"data/" + name + ".txt", content}}));
    // The size is read from the finished archive, since the list must give the size of the zip
    // file and not that of the content packed in it.
    return static_cast<std::int64_t>(site.Read("packages/" + name).size());
  }
  // Writes a complete, well-formed list, replacing the one before. Each of the package lines must
  // bring its own line end.
  void List(const std::string& packageLines, const std::string& message = "") {
    site.Write("list.txt", "[URL]\r\nhttps://mirror.example/\r\n[END]\r\n" + packageLines + "[END_MESSAGE]\r\n" +
                               message + "\r\n[END]\r\n");
  }
  UpdateRunOutcome RunIt() { return RunUpdate(app.path(), settings, status); }
  int Requests(const std::string& part) const {
    // Before the first request there may be no log, which counts as no requests. The log is not
    // cleared between runs, so the count covers all runs of the test so far.
    const std::string log = site.Exists("requests.log") ? site.Read("requests.log") : "";
    int n = 0;
    for (std::size_t at = log.find(part); at != std::string::npos; at = log.find(part, at + 1)) ++n;
    return n;
  }
};

TEST_F(UpdateRun, FetchesWhatIsNotInstalledAndRecordsItForTheUnpacker) {
  const std::int64_t mainSize = Package("vellomar.zip", "new program");
  Package("side.zip", "side data");
  Package("old.zip", "installed before");
  // Size and check value joined as they stand in a package line, so the main package is held to
  // both, while side.zip with -1 is held to neither.
  const std::string checked = std::to_string(mainSize) + "|" + FileSha256Hex(site / "packages/vellomar.zip");
  List("vellomar.zip|4.1.0.99|" + checked + "|\r\nside.zip|2|-1|\r\nold.zip|1|-1|\r\n",
       "New features.\r\nafter restart should be: 4.1.0.99");
  // Upper case here and lower case in the list: the two must still count as the same line.
  app.Write("data/currentVersion4.ini", "OLD.ZIP|1|-1|\r\n");
  site.Write("vi.html", "<p>Version 4.1</p>");

  const UpdateRunOutcome outcome = RunIt();
  EXPECT_EQ(outcome.downloaded, 2);
  EXPECT_EQ(outcome.failed, 0);
  // Names stand in list order, each followed by a bar, which is the form the unpacker counts and
  // splits.
  EXPECT_EQ(app.Read("vlupdate.ini"), "vellomar.zip|side.zip|\r\n");
  // Lines of fetched packages are added behind the existing ones, unchanged, so the next run finds
  // them and skips those packages.
  EXPECT_EQ(app.Read("data/currentVersion4.ini"),
            "OLD.ZIP|1|-1|\r\nvellomar.zip|4.1.0.99|" + checked + "|\r\nside.zip|2|-1|\r\n");
  EXPECT_EQ(app.Read("downloads/side.zip"), site.Read("packages/side.zip"));
  EXPECT_FALSE(app.Exists("downloads/old.zip"));
  EXPECT_EQ(Requests("update_file=old.zip"), 0) << "an installed line (any case) is not fetched again";
  // The log line shows user, password and path together. The user is the default one, as SetUp
  // sets none, and the space in the member name travels as %20. A count of 1 means the list was
  // asked for once.
  EXPECT_EQ(Requests("vlm:abcdefghijkl /member/user_licenses3.php?qz_username=member%20one&update=1&id=0"), 1);
  EXPECT_FALSE(app.Exists("data/directupdate4.ini")) << "the fetched list is not kept";
  EXPECT_TRUE(app.Exists("downloads/temp/"));

  // The line break inside the message is dropped for the caption, so its two lines join without a
  // space. The version alert comes last and is therefore what status.Current() gives back.
  const std::vector<std::string> expected = {
      "<caption>Vellomar 4 .... checking for updates ....",
      "<caption>Vellomar 4 .... downloading update [vellomar.zip]",
      "<caption>Vellomar 4 [vellomar.zip] ... downloaded!",
      "<caption>Vellomar 4 .... downloading update [side.zip]",
      "<caption>Vellomar 4 [side.zip] ... downloaded!",
      "<caption>Vellomar 4 ....  New features.after restart should be: 4.1.0.99",
      "<alert><p><font face=\"tahoma\" size=\"8\">Version 4.1</font></p>\r\n",
  };
  EXPECT_EQ(sender.texts, expected);
  EXPECT_EQ(status.Current(), expected.back());
  // Pauses are in milliseconds, so 10000 is the 10 second wait at the end. Successful downloads
  // add none.
  EXPECT_EQ(clock.sleeps, std::vector<int>{10000}) << "only the closing pause";
}

// Recording is all or nothing: good.zip arrives and is announced, yet with five failures beside it
// neither the unpacker's file nor the installed list changes.
TEST_F(UpdateRun, AFailedPackageIsReportedAndNothingIsRecorded) {
  const std::int64_t size = Package("good.zip", "fine");
  Package("nosize.zip", "x");
  Package("sum.zip", "y");
  site.Write("packages/page.zip", "<html>not a package</html>");
  // Each bad line fails for a reason of its own: a blank size that reads as 0, a file the server
  // lacks, a wrong check value, a page in place of an archive, and a name that leads out of the
  // folder. page.zip has size -1, so only the archive check can catch it.
  List("good.zip|1|" + std::to_string(size) +
       "|\r\n"
       "nosize.zip|1||\r\n"
       "absent.zip|1|-1|\r\n"
       "sum.zip|1|-1|0000000000000000000000000000000000000000000000000000000000000000|\r\n"
       "page.zip|1|-1|\r\n"
       "../escape.zip|1|-1|\r\n");
  app.Write("data/currentVersion4.ini", "before.zip|1|1|\r\n");

  const UpdateRunOutcome outcome = RunIt();
  EXPECT_EQ(outcome.downloaded, 1);
  EXPECT_EQ(outcome.failed, 5);
  EXPECT_FALSE(app.Exists("vlupdate.ini"));
  EXPECT_EQ(app.Read("data/currentVersion4.ini"), "before.zip|1|1|\r\n");
  for (const char* bad : {"nosize.zip", "sum.zip", "page.zip", "absent.zip"})
    EXPECT_FALSE(app.Exists(std::string("downloads/") + bad)) << bad << ": no bad file is left for the unpacker";
  EXPECT_EQ(Requests("escape"), 0) << "a name that is not a plain file name is never requested";

  const std::string nosizeError =
      "file: nosize.zip required filesize: 0 actual size: " + std::to_string(site.Read("packages/nosize.zip").size());
  EXPECT_TRUE(sender.Has("<caption>Vellomar 4 error: " + nosizeError + "\r\n"));
  EXPECT_TRUE(sender.Has("<caption>Vellomar 4 error: file: absent.zip not downloaded\r\n"));
  EXPECT_TRUE(sender.HasPart("file: sum.zip check value does not match"));
  EXPECT_TRUE(sender.HasPart("file: page.zip is no whole package"));
  EXPECT_FALSE(sender.HasPart("[nosize.zip] ... downloaded!"));
  EXPECT_TRUE(sender.HasPart("[good.zip] ... downloaded!"));
  // Another prefix test: the closing alert starts with the summary, followed by the errors in list
  // order, nosize.zip first. The remaining lines are left open.
  ASSERT_TRUE(sender.texts.back().rfind("<caption_alert>Vellomar 4 .... Not all required files were downloaded, please "
                                        "run online update again\r\n" +
                                            nosizeError + "\r\n",
                                        0) == 0)
      << sender.texts.back();
  // Each of the five failed packages costs a 5 second pause, the refused name included, and then
  // comes the closing one. The fake clock only notes them, so the test does not wait the 35
  // seconds.
  EXPECT_EQ(clock.sleeps, (std::vector<int>{5000, 5000, 5000, 5000, 5000, 10000}));
}

// The only package is already in the installed list, again in another letter case. listRead tells
// this outcome apart from a list that could not be read, where nothing is downloaded either.
TEST_F(UpdateRun, NothingNewSaysSoAndWritesNothing) {
  List("a.zip|1|-1|\r\n");
  app.Write("data/currentVersion4.ini", "A.zip|1|-1|\r\n");
  const UpdateRunOutcome outcome = RunIt();
  EXPECT_TRUE(outcome.listRead);
  EXPECT_EQ(sender.texts.back(), "<caption_alert>Vellomar 4 .... You are using the latest version of Vellomar!");
  EXPECT_FALSE(app.Exists("vlupdate.ini"));
  EXPECT_EQ(Requests("update_file"), 0);
}

TEST_F(UpdateRun, UnusableListsStopBeforeAnyPackage) {
  // arrange spoils one thing in an otherwise working setup, and last is the final text the main
  // window must then get.
  struct Row {
    std::string name;
    std::function<void()> arrange;
    std::string last;
  };
  const Row rows[] = {
      {"refused account", [&] { settings.servicePassword = "wrong"; },
       "<caption_alert>Server maintenance. Updates are not available! Please try again later"},
      // A failed check says nothing: the main window gets its own caption back.
      {"no list", [&] { std::filesystem::remove(site / "list.txt"); }, "<caption>"},
      {"malformed", [&] { site.Write("list.txt", "a.zip|1|-1|\r\n[URL]\r\n[END]\r\n"); }, "<caption>"},
      {"plain http elsewhere", [&] { settings.serviceUrl = "http://members.example.invalid"; }, "<caption>"},
  };
  for (const Row& r : rows) {
    // The rows share one fixture. The texts are cleared, SetUp brings back password and address,
    // and List writes the file that an earlier row removed or spoiled. arrange has to run after
    // these, or they would undo it.
    sender.texts.clear();
    SetUp();
    Package("a.zip", "a");
    List("a.zip|1|-1|\r\n");
    r.arrange();
    RunIt();
    EXPECT_EQ(sender.texts.back(), r.last) << r.name;
    // As the log grows over the rows, this also confirms that no earlier row asked for a package.
    EXPECT_EQ(Requests("update_file"), 0) << r.name;
    EXPECT_FALSE(app.Exists("vlupdate.ini")) << r.name;
  }
}

}  // namespace
}  // namespace vlm::update
