// Extraction: folders and overwriting, passwords, refused entries, damaged
// input and the progress it reports.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <unistd.h>
#include <zip.h>

#include <filesystem>
#include <optional>
#include <string>

#include "foundation/core/archives/zip_extract.h"
#include "foundation/core/archives/zip_progress.h"
#include "foundation/testing/fakes.h"
#include "platform/testing/limited_child.h"
#include "platform/testing/temp_folder.h"
#include "foundation/testing/test_archives.h"

namespace vlm {
namespace {

using testing::RecordingSink;
using testing::TempFolder;
namespace fs = std::filesystem;

// Both fixtures are used only for reading, so the tests that need a changed archive build or write
// their own in a temporary folder.
const std::string kTreeZip = VLM_FIXTURES_DIR "zip/tree.zip";      // a/b/c.txt, d.txt (zip -r)
const std::string kSecretZip = VLM_FIXTURES_DIR "zip/secret.zip";  // s.txt (zip -P secret)

// fs::is_empty throws when the path does not exist, so a caller has to create the folder first.
bool IsEmptyFolder(const std::string& folder) { return fs::is_empty(folder); }

TEST(UnzipAll, RecreatesFoldersAndOverwrites) {
  TempFolder dir;
  // The old file has other content than the archive's d.txt, so reading "top file" afterwards
  // proves that it was replaced.
  dir.Write("dest/d.txt", "old text");
  RecordingSink sink;
  ASSERT_TRUE(UnzipAll(false, kTreeZip, dir / "dest", "caption"));
  EXPECT_EQ(dir.Read("dest/a/b/c.txt"), "deep file\n");
  EXPECT_EQ(dir.Read("dest/d.txt"), "top file\n");

  // Two folder levels are missing here, and the destination ends with a slash where the first
  // call's did not.
  ASSERT_TRUE(UnzipAll(false, kTreeZip, dir / "new/deeper/", "caption")) << "missing folders are created";
  EXPECT_EQ(dir.Read("new/deeper/a/b/c.txt"), "deep file\n");
  // The sink has been listening since before the first call, so this covers both extractions.
  EXPECT_TRUE(sink.messages.empty());
}

TEST(UnzipAll, ReadsBackslashesAsFoldersAndKeepsExecutableBits) {
  TempFolder dir;
  ASSERT_TRUE(testing::BuildArchive(
      dir / "x.zip", {{"bin/tool", "#!/bin/sh\n", S_IFREG | 0755}, {"win\\sub\\page.txt", "from windows"}}));
  ASSERT_TRUE(UnzipAll(false, dir / "x.zip", dir / "out", ""));
  // The mask leaves only the owner's execute bit, so the test does not depend on the other
  // permission bits.
  EXPECT_EQ(fs::status(dir / "out/bin/tool").permissions() & fs::perms::owner_exec, fs::perms::owner_exec);
  EXPECT_EQ(dir.Read("out/win/sub/page.txt"), "from windows");
}

TEST(UnzipAll, PasswordOpensEncryptedEntries) {
  TempFolder dir;
  struct Row {
    std::string password;
    bool ok;
  };
  // The order of the rows matters: they share one output folder, and s.txt must be absent after
  // each failing password. With "secret" first, its file would still be there for the others.
  for (const Row& r : {Row{"wrong", false}, Row{"", false}, Row{"secret", true}}) {
    // A fresh sink for each row keeps the message of one failure from counting for the next.
    RecordingSink sink;
    EXPECT_EQ(UnzipAll(true, kSecretZip, dir / "out", "Unpacking", r.password), r.ok) << r.password;
    EXPECT_EQ(dir.Exists("out/s.txt"), r.ok) << r.password;
    EXPECT_EQ(sink.Contains("s.txt"), !r.ok) << "a failure names the entry: " << r.password;
  }
  EXPECT_EQ(dir.Read("out/s.txt"), "locked\n");
}

TEST(UnzipAll, RefusesEntriesThatLeaveTheDestination) {
  struct Row {
    std::string name;
    unsigned mode;
  };
  // Seen from dest, "../evil.txt" would land beside it, where the loop looks for evil.txt.
  // "sub\..\..\evil.txt" goes one folder down and two up, so it ends in the same place, but only
  // when backslashes are read as separators. The last row is harmless by name and is refused for
  // its symbolic link mode.
  const Row rows[] = {{"../evil.txt", S_IFREG | 0644},
                      {"/abs/evil.txt", S_IFREG | 0644},
                      {"C:/x.txt", S_IFREG | 0644},
                      {"sub\\..\\..\\evil.txt", S_IFREG | 0644},
                      {"link", S_IFLNK | 0777}};
  for (const Row& r : rows) {
    TempFolder dir;
    fs::create_directory(dir / "dest");
    // The harmless entry comes first, so an empty destination afterwards shows that one refused
    // entry costs the whole archive. "../outside" is plain content for the regular files and the
    // target for the link.
    ASSERT_TRUE(testing::BuildArchive(dir / "bad.zip", {{"good.txt", "fine"}, {r.name, "../outside", r.mode}}));
    for (const bool shown : {true, false}) {
      RecordingSink sink;
      EXPECT_FALSE(UnzipAll(shown, dir / "bad.zip", dir / "dest", "caption")) << r.name;
      // The message must quote the name as the archive spells it, backslashes included, and
      // appears only when progress is shown.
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
  // The text can be found because the fixture stores d.txt uncompressed. Three bytes replace
  // three, so the sizes and offsets in the archive still hold and only the checksum is wrong. If
  // the text were not found, replace would throw.
  damaged.replace(damaged.find("top file"), 3, "TOP");  // stored data no longer matches its checksum
  dir.Write("damaged.zip", damaged);

  struct Row {
    std::string archive, dest, messagePart;
  };
  // The third row has a good archive but asks for a folder below a regular file, which cannot be
  // created. Each row has its own destination, so no result depends on another row.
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

// An archive of a few hundred kilobytes may hold an entry of 400 MB: it is
// streamed to disk with far less memory than its size, and running out of
// memory or disk is a failure answered as false, never an abort.
TEST(UnzipAll, AHugeEntryStreamsToDiskWithLittleMemory) {
  TempFolder dir;
  constexpr off_t kEntrySize = 400LL << 20;
  const std::string sparse = dir.Write("zeros.bin", "");
  // Growing the empty file this way gives 419,430,400 zero bytes without writing them.
  ASSERT_EQ(::truncate(sparse.c_str(), kEntrySize), 0);
  int code = 0;
  zip_t* z = zip_open((dir / "big.zip").c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  ASSERT_NE(z, nullptr);
  // Length -1 means up to the end of the file. libzip reads the source only in zip_close, so the
  // sparse file may not be removed before that.
  ASSERT_GE(zip_file_add(z, "zeros.bin", zip_source_file(z, sparse.c_str(), 0, -1), 0), 0);
  ASSERT_EQ(zip_close(z), 0);
  fs::remove(sparse);
  ASSERT_LT(fs::file_size(dir / "big.zip"), 1u << 20);
  dir.Write("out/zeros.bin", "old");

  // Far less than the entry: the job gets 128 MB above what the process uses.
  const rlim_t memory = testing::AddressSpaceInUse() + (128u << 20);
  // The limit holds in a child process, so it does not stay on the test itself. The 128 MB are
  // less than a third of the entry, so holding it whole in memory would fail. An empty optional
  // fails the comparison as well.
  EXPECT_EQ(testing::RunInLimitedChild({.addressSpace = memory},
                                       [&] { return UnzipAll(false, dir / "big.zip", dir / "out", "caption"); }),
            std::optional<bool>(true));
  EXPECT_EQ(fs::file_size(dir / "out/zeros.bin"), static_cast<std::uintmax_t>(kEntrySize));

  // A disk that refuses to grow the file fails the extraction and keeps the old file.
  dir.Write("out/zeros.bin", "old");
  // The file may grow to 1 MB, far short of the 400 MB needed, so writing breaks off part of the
  // way.
  EXPECT_EQ(testing::RunInLimitedChild({.fileSize = 1u << 20},
                                       [&] { return UnzipAll(false, dir / "big.zip", dir / "out", "caption"); }),
            std::optional<bool>(false));
  EXPECT_EQ(dir.Read("out/zeros.bin"), "old");
  // The count includes the kept zeros.bin, so one entry means nothing else was left beside it.
  EXPECT_EQ(testing::EntryCount(dir / "out"), 1) << "no temporary is left";
}

TEST(UnzipAll, ProgressRunsFromOneToTheMaximum) {
  TempFolder dir;
  ASSERT_TRUE(testing::BuildArchive(
      dir / "three.zip",
      {{"one.txt", std::string(3000, '1')}, {"two.txt", std::string(5000, '2')}, {"three.txt", std::string(7, '3')}}));
  // Both recorders must exist before the call, as they only note what happens while they live.
  testing::RecordingProgress progress;
  testing::CountingPump pump;
  ASSERT_TRUE(UnzipAll(true, dir / "three.zip", dir / "out", "Unpacking project..."));
  EXPECT_EQ(progress.captions, std::vector<std::string>{"Unpacking project..."});
  EXPECT_EQ(progress.maximum, kZipProgressMaximum);
  ASSERT_FALSE(progress.positions.empty());
  EXPECT_EQ(progress.positions.front(), 1);
  EXPECT_EQ(progress.positions.back(), kZipProgressMaximum);
  // Equal neighbours pass too: the position may repeat but never go back.
  EXPECT_TRUE(std::is_sorted(progress.positions.begin(), progress.positions.end()));
  EXPECT_EQ(progress.closed, 1);
  EXPECT_GT(pump.calls, 0) << "the window gets to repaint";

  testing::RecordingProgress silent;
  ASSERT_TRUE(UnzipAll(false, dir / "three.zip", dir / "out", "Unpacking"));
  EXPECT_TRUE(silent.captions.empty());
}

TEST(UnzipFiles, MatchesNamesOrWholePaths) {
  struct Row {
    std::string spec;
    bool deep, top;
  };
  // A spec without a folder is compared with the file name at any depth, and "D.TXT" shows that
  // letter case does not count. A spec with a folder must fit the whole path: "b/c.txt" is only
  // the tail of "a/b/c.txt" and matches nothing.
  const Row rows[] = {{"c.txt", true, false},   {"D.TXT", false, true},       {"*.txt", true, true},
                      {"a/b/*.*", true, false}, {"a\\b\\c.txt", true, false}, {"b/c.txt", false, false}};
  for (const Row& r : rows) {
    TempFolder dir;
    RecordingSink sink;
    // Success does not mean that something was written: the "b/c.txt" row extracts no file and
    // still expects true.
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
