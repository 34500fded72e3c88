// The journal of an upload run: what it keeps when the run dies, and what a
// crash of the whole system can leave of it and of the target.
#include "publishing/core/upload/upload_journal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/core/files/writing/text_file.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

using testing::TempFolder;

TEST(UploadJournalTest, LinesAreThereAtOnceForARunKilledAfterThem) {
  const TempFolder folder;
  const std::string history = folder / "webupload.txt";
  UploadJournal journal(history);
  for (int i = 0; i < 300; ++i) {
    ASSERT_TRUE(journal.Append("page" + std::to_string(i) + ".html|1234|"));
    if (i == 9 || i == 299) {
      EXPECT_EQ(SplitTextLines(testing::ReadFileBytes(UploadJournalName(history))).size(), static_cast<size_t>(i + 1));
    }
  }
}

TEST(UploadJournalTest, AMergeTakesTheWholeLinesACrashLeft) {
  struct Case {
    const char* name;
    std::string journal;
    std::string history;  // after the merge
  } cases[] = {
      {"whole lines, one copy lost", "b.html|2|\r\na.html|3|\r\n", "a.html|3|\r\nb.html|2|\r\n"},
      {"a line cut short", "b.html|2|\r\nc.ht", "a.html|1|\r\nb.html|2|\r\n"},
      {"a tail never written", "b.html|2|\r\n" + std::string(12, '\0'), "a.html|1|\r\nb.html|2|\r\n"},
      {"nothing whole", "c.html|", "a.html|1|\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TempFolder folder;
    folder.Write("webupload.txt", "a.html|1|\r\n");
    folder.Write("webupload.txt.journal", c.journal + (c.journal.ends_with('\n') ? "d.html|4|\r\n" : ""));
    // A target that lost d.html with the crash.
    ASSERT_TRUE(MergeUploadJournal(folder / "webupload.txt", folder / "onserver.txt",
                                   [](const std::string& path) { return path != "d.html"; }));
    EXPECT_EQ(folder.Read("webupload.txt"), c.history);
    EXPECT_FALSE(folder.Exists("webupload.txt.journal"));
    EXPECT_EQ(folder.Read("onserver.txt").find("c.h"), std::string::npos);
    EXPECT_EQ(folder.Read("onserver.txt").find("d.h"), std::string::npos);
  }
}

}  // namespace
}  // namespace vlm
