// Adding files: roots and specs, recursion, progress and failures. Archives
// are listed with the unzip tool, not with our own reader.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "foundation/core/archives/zip_compress.h"
#include "foundation/core/archives/zip_progress.h"
#include "foundation/testing/fakes.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

using testing::RecordingSink;
using testing::TempFolder;
using Names = std::vector<std::string>;

// Returns the entry names in archive order. A missing or unreadable archive gives an empty list,
// just like an empty one. The path goes to the shell in single quotes because archive names here
// hold blanks, so it must not contain a single quote itself.
Names ListArchive(const std::string& archive) {
  Names names;
  FILE* pipe = popen(("unzip -Z1 '" + archive + "' 2>/dev/null").c_str(), "r");
  if (!pipe) return names;
  char line[4096];
  while (fgets(line, sizeof line, pipe)) {
    std::string name(line);
    while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
    names.push_back(name);
  }
  pclose(pipe);
  return names;
}

// The clock and the sink are never passed to the calls under test, yet they record what those do,
// so they must exist before a call. root is built from site and has to be declared after it.
class ZipAdd : public ::testing::Test {
 protected:
  void SetUp() override {
    site.Write("site/index.html", "<html>home</html>");
    site.Write("site/img/a.png", "png bytes");
    site.Write("site/img/b.gif", "gif bytes");
    site.Write("site/img/deeper/c.png", "png bytes too");
    site.Write("site/sub/deep.html", "<html>deep</html>");
    site.Write("site/notes.txt", "not wanted");
  }
  TempFolder site;
  testing::FakeClock clock;
  RecordingSink sink;
  std::string root = site / "site";
};

TEST_F(ZipAdd, RootAndSpecsFromAFieldList) {
  struct Row {
    std::string name, files;
    bool recurse;
    Names expected;
  };
  const Row rows[] = {
      {"two specs", root + "|*.html|img/*.png|", false, {"index.html", "img/a.png"}},
      {"last spec lost without final separator", root + "|*.html|img/*.png", false, {"index.html"}},
      {"recursion applies the mask below",
       root + "/|*.html|img/*.png|",
       true,
       {"index.html", "sub/deep.html", "img/a.png", "img/deeper/c.png"}},
      {"single path: its folder is the root", root + "/img/a.png", false, {"a.png"}},
      {"single mask", root + "/img/*.*", false, {"a.png", "b.gif"}},
  };
  for (const Row& r : rows) {
    const std::string archive = site / (r.name + ".zip");
    EXPECT_TRUE(ZipAddFiles(archive, r.files, "Zipping", r.recurse)) << r.name;
    EXPECT_EQ(ListArchive(archive), r.expected) << r.name;
  }
  EXPECT_TRUE(sink.messages.empty());
}

TEST_F(ZipAdd, ProgressEndsFullThenWaitsAndCloses) {
  testing::RecordingProgress progress;
  ASSERT_TRUE(ZipAddFiles(site / "p.zip", root + "|*.*|", "Zipping Banner", true));
  EXPECT_EQ(progress.captions, Names{"Zipping Banner"});
  EXPECT_EQ(progress.maximum, kZipProgressMaximum);
  // The tail below reads the last three positions, so a shorter list has to stop the test here.
  ASSERT_GE(progress.positions.size(), 4u);
  EXPECT_EQ(progress.positions.front(), 1);
  const std::vector<int> tail(progress.positions.end() - 3, progress.positions.end());
  // The bar ends by stepping to 10001, back to 10000 and up again; then comes one wait of 1000 and
  // a single close.
  EXPECT_EQ(tail, (std::vector<int>{10001, 10000, 10001}));
  EXPECT_EQ(clock.sleeps, std::vector<int>{1000});
  EXPECT_EQ(progress.closed, 1);
}

TEST_F(ZipAdd, ZipAddFileStoresBareNamesAndKeepsEarlierEntries) {
  const std::string archive = site / "one.zip";
  ASSERT_TRUE(ZipAddFile(archive, root + "/img/deeper/c.png"));
  // The second call adds to the existing archive. Neither entry keeps its folder, and unlike
  // ZipAddFiles this call does not wait at the end.
  ASSERT_TRUE(ZipAddFile(archive, root + "/index.html"));
  EXPECT_EQ(ListArchive(archive), (Names{"c.png", "index.html"}));
  EXPECT_TRUE(clock.sleeps.empty());
}

TEST_F(ZipAdd, FailuresAreReported) {
  // A file that is not an archive is refused and keeps its content; it is not replaced by a new
  // archive.
  site.Write("junk.zip", "not an archive");
  EXPECT_FALSE(ZipAddFile(site / "junk.zip", root + "/index.html"));
  EXPECT_TRUE(sink.Contains("junk.zip"));
  EXPECT_EQ(site.Read("junk.zip"), "not an archive");

  // This sink starts empty, so its message can only come from the second failure.
  RecordingSink second;
  EXPECT_FALSE(ZipAddFiles(site / "no/such/folder/x.zip", root + "|*.html|", "Zipping", false));
  EXPECT_TRUE(second.Contains("x.zip"));
  EXPECT_FALSE(site.Exists("no"));
}

}  // namespace
}  // namespace vlm
