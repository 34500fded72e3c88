// Extraction: folders and overwriting, passwords, refused entries, damaged
// input and the progress it reports.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "foundation/core/archives/zip_extract.h"
#include "foundation/core/archives/zip_progress.h"
#include "foundation/testing/fakes.h"
#include "platform/testing/temp_folder.h"
#include "foundation/testing/test_archives.h"

namespace vlm {
namespace {

using testing::RecordingSink;
using testing::TempFolder;
namespace fs = std::filesystem;

const std::string kTreeZip = VLM_FIXTURES_DIR "zip/tree.zip";      // a/b/c.txt, d.txt (zip -r)
const std::string kSecretZip = VLM_FIXTURES_DIR "zip/secret.zip";  // s.txt (zip -P secret)

bool IsEmptyFolder(const std::string& folder) { return fs::is_empty(folder); }

TEST(UnzipAll, RecreatesFoldersAndOverwrites) {
  TempFolder dir;
  dir.Write("dest/d.txt", "old text");
  RecordingSink sink;
  ASSERT_TRUE(UnzipAll(false, kTreeZip, dir / "dest", "caption"));
  EXPECT_EQ(dir.Read("dest/a/b/c.txt"), "deep file\n");
  EXPECT_EQ(dir.Read("dest/d.txt"), "top file\n");

  ASSERT_TRUE(UnzipAll(false, kTreeZip, dir / "new/deeper/", "caption")) << "missing folders are created";
  EXPECT_EQ(dir.Read("new/deeper/a/b/c.txt"), "deep file\n");
  EXPECT_TRUE(sink.messages.empty());
}

TEST(UnzipAll, ReadsBackslashesAsFoldersAndKeepsExecutableBits) {
  TempFolder dir;
  ASSERT_TRUE(testing::BuildArchive(dir / "x.zip", {{"bin/tool", "#!/bin/sh\n", S_IFREG | 0755},
                                                    {"win\\sub\\page.txt", "from windows"}}));
  ASSERT_TRUE(UnzipAll(false, dir / "x.zip", dir / "out", ""));
  EXPECT_EQ(fs::status(dir / "out/bin/tool").permissions() & fs::perms::owner_exec, fs::perms::owner_exec);
  EXPECT_EQ(dir.Read("out/win/sub/page.txt"), "from windows");
}

TEST(UnzipAll, PasswordOpensEncryptedEntries) {
  TempFolder dir;
  struct Row { std::string password; bool ok; };
  for (const Row& r : {Row{"wrong", false}, Row{"", false}, Row{"secret", true}}) {
    RecordingSink sink;
    EXPECT_EQ(UnzipAll(true, kSecretZip, dir / "out", "Unpacking", r.password), r.ok) << r.password;
    EXPECT_EQ(dir.Exists("out/s.txt"), r.ok) << r.password;
    EXPECT_EQ(sink.Contains("s.txt"), !r.ok) << "a failure names the entry: " << r.password;
  }
  EXPECT_EQ(dir.Read("out/s.txt"), "locked\n");
}

TEST(UnzipAll, RefusesEntriesThatLeaveTheDestination) {
  struct Row { std::string name; unsigned mode; };
  const Row rows[] = {{"../evil.txt", S_IFREG | 0644},  {"/abs/evil.txt", S_IFREG | 0644},
                      {"C:/x.txt", S_IFREG | 0644},     {"sub\\..\\..\\evil.txt", S_IFREG | 0644},
                      {"link", S_IFLNK | 0777}};
  for (const Row& r : rows) {
    TempFolder dir;
    fs::create_directory(dir / "dest");
    ASSERT_TRUE(testing::BuildArchive(dir / "bad.zip", {{"good.txt", "fine"}, {r.name, "../outside", r.mode}}));
    for (const bool shown : {true, false}) {
      RecordingSink sink;
      EXPECT_FALSE(UnzipAll(shown, dir / "bad.zip", dir / "dest", "caption")) << r.name;
      EXPECT_EQ(sink.Contains("\"" + r.name + "\""), shown) << r.name;
      EXPECT_TRUE(IsEmptyFolder(dir / "dest")) << r.name;
      EXPECT_FALSE(dir.Exists("evil.txt")) << r.name;
      EXPECT_FALSE(fs::exists("/abs/evil.txt"));
    }
  }
}

TEST(UnzipAll, BadInputFailsWithAMessage) {
  TempFolder dir;
  dir.Write("junk.zip", "not an archive");
  dir.Write("file", "a file where a folder should be");
  std::string damaged = testing::ReadFileBytes(kTreeZip);
  damaged.replace(damaged.find("top file"), 3, "TOP");  // stored data no longer matches its checksum
  dir.Write("damaged.zip", damaged);

  struct Row { std::string archive, dest, messagePart; };
  const Row rows[] = {{dir / "missing.zip", dir / "out1", "missing.zip"},
                      {dir / "junk.zip", dir / "out2", "junk.zip"},
                      {kTreeZip, dir / "file/out3", "file/out3"},
                      {dir / "damaged.zip", dir / "out4", "d.txt"}};
  for (const Row& r : rows) {
    RecordingSink sink;
    EXPECT_FALSE(UnzipAll(true, r.archive, r.dest, "caption")) << r.archive;
    EXPECT_TRUE(sink.Contains(r.messagePart)) << r.archive;
    RecordingSink silent;
    EXPECT_FALSE(UnzipAll(false, r.archive, r.dest, "caption")) << r.archive;
    EXPECT_TRUE(silent.messages.empty()) << "without progress nothing is shown";
  }
  EXPECT_FALSE(dir.Exists("out4/d.txt")) << "a damaged entry leaves no file";
}

TEST(UnzipAll, ProgressRunsFromOneToTheMaximum) {
  TempFolder dir;
  ASSERT_TRUE(testing::BuildArchive(dir / "three.zip", {{"one.txt", std::string(3000, '1')},
                                                        {"two.txt", std::string(5000, '2')},
                                                        {"three.txt", std::string(7, '3')}}));
  testing::RecordingProgress progress;
  testing::CountingPump pump;
  ASSERT_TRUE(UnzipAll(true, dir / "three.zip", dir / "out", "Unpacking project..."));
  EXPECT_EQ(progress.captions, std::vector<std::string>{"Unpacking project..."});
  EXPECT_EQ(progress.maximum, kZipProgressMaximum);
  ASSERT_FALSE(progress.positions.empty());
  EXPECT_EQ(progress.positions.front(), 1);
  EXPECT_EQ(progress.positions.back(), kZipProgressMaximum);
  EXPECT_TRUE(std::is_sorted(progress.positions.begin(), progress.positions.end()));
  EXPECT_EQ(progress.closed, 1);
  EXPECT_GT(pump.calls, 0) << "the window gets to repaint";

  testing::RecordingProgress silent;
  ASSERT_TRUE(UnzipAll(false, dir / "three.zip", dir / "out", "Unpacking"));
  EXPECT_TRUE(silent.captions.empty());
}

TEST(UnzipFiles, MatchesNamesOrWholePaths) {
  struct Row { std::string spec; bool deep, top; };
  const Row rows[] = {{"c.txt", true, false}, {"D.TXT", false, true}, {"*.txt", true, true},
                      {"a/b/*.*", true, false}, {"a\\b\\c.txt", true, false}, {"b/c.txt", false, false}};
  for (const Row& r : rows) {
    TempFolder dir;
    RecordingSink sink;
    EXPECT_TRUE(UnzipFiles(kTreeZip, r.spec, dir / "out")) << r.spec;
    EXPECT_EQ(dir.Exists("out/a/b/c.txt"), r.deep) << r.spec;
    EXPECT_EQ(dir.Exists("out/d.txt"), r.top) << r.spec;
    EXPECT_TRUE(sink.messages.empty());
  }
  TempFolder dir;
  EXPECT_FALSE(UnzipFiles(VLM_FIXTURES_DIR "zip/missing.zip", "*.*", dir / "out"));
}

}  // namespace
}  // namespace vlm
