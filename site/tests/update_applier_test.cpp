// The project update applier: columns added once, settings lines written,
// the update recorded only when the columns are in place.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "foundation/core/dataset/dataset_file.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/testing/fakes.h"
#include "platform/testing/temp_folder.h"
#include "site/core/table/update_applier.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;

// Builds a program folder and a project folder side by side in one temporary folder, and replaces
// clock, progress bar and message sink by recording fakes.
class PageTableStoreUpdate : public ::testing::Test {
 protected:
  void SetUp() override {
    // The variable is set before the reset so that the program folder is worked out from the new
    // value. TearDown keeps the same order, so later tests do not stay on the temporary folder.
    setenv("VELLOMAR_HOME", (tmp / "program").c_str(), 1);
    ResetProgramFolder();
    tmp.Write("program/update.ini",
              testing::ReadFileBytes(testing::FixturePath(VLM_FIXTURES_DIR, "update/update.ini")));
    // AUTOUPDATEX starts with the key that gets switched off and stands before it. A search by
    // prefix would change the wrong line.
    tmp.Write("program/data/vlm.ini", "AUTOUPDATEX 1\r\nAUTOUPDATE TRUE\r\n");
    table = tmp.Write("project/Web.xml", testing::ReadFileBytes(testing::FixturePath(VLM_FIXTURES_DIR, "Web.xml")));
    tmp.Write("project/web.ini", "WebID=22\r\n");
  }
  void TearDown() override {
    unsetenv("VELLOMAR_HOME");
    ResetProgramFolder();
  }

  testing::TempFolder tmp;
  std::string table;
  testing::FakeClock clock;
  testing::RecordingProgress bar;
  testing::RecordingSink sink;
};

TEST_F(PageTableStoreUpdate, AppliesOnceAndRecordsIt) {
  // True means that an update was carried out, not that every step of it succeeded.
  EXPECT_TRUE(CheckProjectUpdate(tmp / "project/", "site"));

  EXPECT_TRUE(testing::ReadFileBytes(table).starts_with("<?xml"));
  Dataset pages;
  LoadDataSetFile(pages, table);
  EXPECT_EQ(pages.RecordCount(), 12);
  // The new column reaches all 12 existing records and is null in them, not False.
  for (pages.First(); !pages.Eof(); pages.Next()) EXPECT_TRUE(pages.FieldByName("W_FLOATOFF").IsNull());
  EXPECT_EQ(pages.FieldByName("W_FLOATOFF").DataType(), FieldType::Boolean);
  // The value itself contains an equals sign, so the settings line may be split at its first one
  // only.
  EXPECT_EQ(tmp.Read("project/web.ini"), "WebID=22\r\nKEY=a=b\r\n");
  EXPECT_EQ(tmp.Read("program/data/vlm.ini"), "AUTOUPDATEX 1\r\nAUTOUPDATE FALSE\r\n");
  EXPECT_EQ(tmp.Read("project/updates.ini"), "U7 TRUE\r\n");
  EXPECT_EQ(bar.captions, std::vector<std::string>{"Update"});
  EXPECT_EQ(bar.positions, (std::vector<int>{40, 41, 70, 80, 99, 100}));
  // The pause of 500 is recorded by the fake clock, so the test does not wait for it.
  EXPECT_EQ(clock.sleeps, std::vector<int>{500});
  EXPECT_EQ(bar.closed, 1);
  EXPECT_TRUE(sink.messages.empty());

  // Sets the file time back an hour. A second rewrite would then show as a newer time, even if
  // both runs fell within the same clock tick.
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
  fs::last_write_time(table, old);
  EXPECT_FALSE(CheckProjectUpdate(tmp / "project/", "site"));
  EXPECT_EQ(fs::last_write_time(table), old);
  // The count stays at 1, so the second check did not bring up the progress bar again.
  EXPECT_EQ(bar.closed, 1);
}

// Recording U7 keeps the record of U70, whose key starts the same way.
TEST_F(PageTableStoreUpdate, RecordingAnUpdateKeepsTheRecordsOfOthers) {
  // If keys were compared by their start, U70 would pass for U7 and the update would be skipped.
  tmp.Write("project/updates.ini", "U70 TRUE\r\n");
  EXPECT_TRUE(CheckProjectUpdate(tmp / "project/", "site"));
  EXPECT_EQ(tmp.Read("project/updates.ini"), "U70 TRUE\r\nU7 TRUE\r\n");
  EXPECT_FALSE(CheckProjectUpdate(tmp / "project/", "site"));
}

TEST_F(PageTableStoreUpdate, ColumnsThatCannotBeAddedLeaveTheUpdateUnrecorded) {
  // The file breaks off inside its metadata, so it cannot be loaded as a table and no column can
  // be added.
  tmp.Write("project/Web.xml", "<DATAPACKET Version=\"2.0\"><METADATA>");
  EXPECT_TRUE(CheckProjectUpdate(tmp / "project/", "site"));
  // One message has to name both the column and the file, so that the user knows what failed and
  // where.
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_NE(sink.messages[0].text.find("W_FLOATOFF"), std::string::npos);
  EXPECT_NE(sink.messages[0].text.find(table), std::string::npos);
  EXPECT_FALSE(tmp.Exists("project/updates.ini"));
  EXPECT_EQ(tmp.Read("project/web.ini"), "WebID=22\r\nKEY=a=b\r\n");  // settings are written anyway
  EXPECT_TRUE(CheckProjectUpdate(tmp / "project/", "site"));          // and tried again next time
}

TEST_F(PageTableStoreUpdate, WithoutAnUpdateIdTheEmptyIdIsRecorded) {
  // With no id in the file the key is empty and the recorded line is just a blank and TRUE. That
  // is still enough to stop a second run.
  tmp.Write("program/update.ini", "[WEBFIELDS]\r\n[END]\r\n");
  EXPECT_TRUE(CheckProjectUpdate(tmp / "project/", "site"));
  EXPECT_EQ(tmp.Read("project/updates.ini"), " TRUE\r\n");
  EXPECT_FALSE(CheckProjectUpdate(tmp / "project/", "site"));

  fs::remove(tmp / "program/update.ini");
  // The record is emptied so that the answer below comes from the missing update file and not from
  // an update already recorded.
  tmp.Write("project/updates.ini", "");
  EXPECT_FALSE(CheckProjectUpdate(tmp / "project/", "site"));
}

}  // namespace
}  // namespace vlm
