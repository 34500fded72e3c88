// The journal of an upload run: what it keeps when the run dies, and what a
// crash of the whole system can leave of it.
#include "publishing/core/upload/upload_journal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/core/files/text_file.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

using testing::TempFolder;

TEST(UploadJournalTest, LinesAreThereAtOnceAndSyncedInBatchesAfterTheTarget) {
  const TempFolder folder;
  const std::string history = folder / "webupload.txt";
  std::vector<size_t> linesAtTargetSync;
  {
    UploadJournal journal(history, [&] {
      linesAtTargetSync.push_back(SplitTextLines(testing::ReadFileBytes(UploadJournalName(history))).size());
    });
    for (int i = 0; i < 600; ++i) {
      ASSERT_TRUE(journal.Append("page" + std::to_string(i) + ".html|1234|"));
      // Written at once: a process killed after this line keeps it.
      if (i == 9) EXPECT_EQ(SplitTextLines(testing::ReadFileBytes(UploadJournalName(history))).size(), 10u);
    }
  }
  // Not one sync per line: a batch of 256 (or a second's worth), then the rest at the end.
  ASSERT_GE(linesAtTargetSync.size(), 3u);
  EXPECT_LE(linesAtTargetSync.size(), 10u);
  EXPECT_EQ(linesAtTargetSync.back(), 600u);
}

TEST(UploadJournalTest, AMergeTakesTheWholeLinesACrashLeft) {
  struct Case {
    const char* name;
    std::string journal;
    std::string history;  // after the merge
  } cases[] = {
      {"whole lines", "b.html|2|\r\na.html|3|\r\n", "a.html|3|\r\nb.html|2|\r\n"},
      {"a line cut short", "b.html|2|\r\nc.ht", "a.html|1|\r\nb.html|2|\r\n"},
      {"a tail never written", "b.html|2|\r\n" + std::string(12, '\0'), "a.html|1|\r\nb.html|2|\r\n"},
      {"nothing whole", "c.html|", "a.html|1|\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TempFolder folder;
    folder.Write("webupload.txt", "a.html|1|\r\n");
    folder.Write("webupload.txt.journal", c.journal);
    ASSERT_TRUE(MergeUploadJournal(folder / "webupload.txt", folder / "onserver.txt"));
    EXPECT_EQ(folder.Read("webupload.txt"), c.history);
    EXPECT_FALSE(folder.Exists("webupload.txt.journal"));
    EXPECT_EQ(folder.Read("onserver.txt").find("c.h"), std::string::npos);
  }
}

}  // namespace
}  // namespace vlm
