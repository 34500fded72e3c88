#include "specialpages/core/settings/sp_ini_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/testing/temp_folder.h"
#include "site/core/settings/settings_blocks.h"

namespace vlm {
namespace {

class SpIniStoreTest : public ::testing::Test {
 protected:
  SpIniPageSettingsStore store{[this] { return SpIniPaths{root.path() + "project/", root.path() + "backup/sp2.ini"}; }};
  std::string Write(const std::string& text) { return root.Write("project/sp2.ini", text); }
  std::string Stored() { return root.Read("project/sp2.ini"); }
  testing::TempFolder root;
};

TEST_F(SpIniStoreTest, BlocksAreFoundByWholeMarkerInAnyCase) {
  Write("<ID:10>A=ten\r\n</ID:10>\r\n<id:5>E-MAIL=a%20b\r\nBLANK=   \r\n</Id:5>\r\n");
  EXPECT_EQ(store.GetPageSettings(1), "");
  EXPECT_EQ(store.GetPageSettings(10), "A=ten\r\n");
  EXPECT_EQ(store.ReadPageSetting(5, "e-mail", "x"), "a%20b");  // never decoded
  EXPECT_EQ(store.ReadPageSetting(5, "BLANK", "d"), "d");
  EXPECT_EQ(store.ReadPageSetting(5, "MISSING", "d"), "d");
}

TEST_F(SpIniStoreTest, PutReplacesInPlaceOrAppendsAndWritesTheBackupToo) {
  Write("<ID:1>X=1\r\n</ID:1>\r\n<id:5>OLD=1\r\n</Id:5>\r\n");
  store.PutPageSettings(5, "NEW=2\r\n");
  store.PutPageSettings(12, "A=1\r\nB=2\r\n");
  const std::string expected =
      "<ID:1>X=1\r\n</ID:1>\r\n<ID:5>NEW=2\r\n</ID:5>\r\n\r\n<ID:12>A=1\r\nB=2\r\n</ID:12>\r\n";
  EXPECT_EQ(Stored(), expected);
  EXPECT_EQ(root.Read("backup/sp2.ini"), expected);
}

TEST_F(SpIniStoreTest, FirstWriteCreatesBothFilesAndALostFileComesBackFromTheBackup) {
  EXPECT_EQ(store.GetPageSettings(3), "");
  store.WritePageSettings(3, {"MAX_ENTRIES", "TITLE"}, {"5", "News"});
  EXPECT_EQ(store.GetPageSettings(3), "MAX_ENTRIES=5\r\nTITLE=News\r\n");
  std::filesystem::remove(root.path() + "project/sp2.ini");
  EXPECT_EQ(store.ReadPageSetting(3, "title", ""), "News");
  EXPECT_TRUE(root.Exists("project/sp2.ini"));
}

TEST_F(SpIniStoreTest, TheOlderStoreAnswersForPagesWithoutContent) {
  root.Write("project/sp.ini", "<ID:7>FROM=old\r\n</ID:7>\r\n<ID:8>X=old\r\n</ID:8>\r\n");
  Write("<ID:7></ID:7>\r\n<ID:8>X=new\r\n</ID:8>\r\n");
  EXPECT_EQ(store.ReadPageSetting(7, "FROM", ""), "old");
  EXPECT_EQ(store.ReadPageSetting(8, "X", ""), "new");
  store.PutPageSettings(9, "A=1\r\n");
  EXPECT_EQ(root.Read("project/sp.ini"), "<ID:7>FROM=old\r\n</ID:7>\r\n<ID:8>X=old\r\n</ID:8>\r\n");
}

TEST_F(SpIniStoreTest, MergeKeepsExcludedKeysAndAddsTheRest) {
  Write("<ID:4>LISTER_FIELDS=<field a>\r\nTITLE=t\r\n</ID:4>\r\n<ID:40>Y=1\r\n</ID:40>\r\n");
  store.MergePageSettings(4, "LISTER_FIELDS=<field b>\r\nTITLE=u\r\nFIELDS=f\r\n", "LISTER_FIELDS|");
  EXPECT_EQ(store.GetPageSettings(4), "LISTER_FIELDS=<field a>\r\nTITLE=u\r\nFIELDS=f\r\n");
  EXPECT_EQ(store.GetPageSettings(40), "Y=1\r\n");
  store.MergePageSettings(41, "Z=1\r\n", "Z|");  // a new block takes every line
  EXPECT_EQ(store.GetPageSettings(41), "Z=1\r\n");
}

TEST_F(SpIniStoreTest, DeleteRemovesOnlyThatBlock) {
  Write("<ID:1>A=1\r\n</ID:1>\r\n<id:2>B=2\r\n</iD:2>\r\n<ID:3>C=3\r\n</ID:3>\r\n");
  store.DeletePageSettings(2);
  store.DeletePageSettings(99);
  EXPECT_EQ(Stored(), "<ID:1>A=1\r\n</ID:1>\r\n\r\n<ID:3>C=3\r\n</ID:3>\r\n");
}

TEST_F(SpIniStoreTest, ABlockWithoutItsClosingMarkerKeepsTheBlocksAfterIt) {
  Write("<ID:1>A=1\r\n<ID:2>B=2\r\n</ID:2>\r\n");
  EXPECT_EQ(store.ReadPageSetting(1, "A", ""), "1");
  store.PutPageSettings(1, "A=9\r\n");
  EXPECT_EQ(store.GetPageSettings(1), "A=9\r\n");
  EXPECT_EQ(store.GetPageSettings(2), "B=2\r\n");
}

// An unclosed block ends where the next one begins: each page reads its own
// lines once, a write closes every such block where it ends and writes each
// block once, and the backup copy stays the last whole file until the store
// reads whole again.
TEST_F(SpIniStoreTest, UnclosedBlocksNeverTakeInTheNextPagesBlocks) {
  const std::string lastWhole = "<ID:1>A=1\r\n</ID:1>\r\n<ID:2>B=2\r\n</ID:2>\r\n";
  root.Write("backup/sp2.ini", lastWhole);
  Write("<ID:1>A=1\r\n<ID:2>B=2\r\n\r\n<id:3>C=3\r\n</Id:3>\r\n<ID:4>D=4\r\n");
  EXPECT_EQ(store.GetPageSettings(1), "A=1\r\n");
  EXPECT_EQ(store.GetPageSettings(2), "B=2\r\n");
  EXPECT_EQ(store.GetPageSettings(3), "C=3\r\n");
  EXPECT_EQ(store.GetPageSettings(4), "D=4\r\n");

  store.MergePageSettings(2, "B=5\r\nE=6\r\n", "");
  const std::string merged =
      "<ID:1>A=1\r\n</ID:1>\r\n<ID:2>B=5\r\nE=6\r\n</ID:2>\r\n<id:3>C=3\r\n</Id:3>\r\n<ID:4>D=4\r\n</ID:4>\r\n";
  EXPECT_EQ(Stored(), merged);
  EXPECT_EQ(root.Read("backup/sp2.ini"), lastWhole) << "the file was read damaged";

  store.PutPageSettings(4, "D=8\r\n");
  const std::string put = merged.substr(0, merged.find("D=4")) + "D=8\r\n</ID:4>\r\n";
  EXPECT_EQ(Stored(), put);
  EXPECT_EQ(root.Read("backup/sp2.ini"), put) << "read whole again";
}

// A value that looks like block markers, typed or brought by a page package,
// stays inside its own page's block: it reads back as it was, and the other
// pages' blocks keep their bytes in the file and in the backup copy.
TEST_F(SpIniStoreTest, MarkersInAValueOrAPackageNeverReachAnotherPage) {
  const std::string others = "<ID:3>C=3\r\n</ID:3>\r\n<id:5>E=5\r\n</Id:5>\r\n";
  Write("<ID:2>TITLE=x\r\n</ID:2>\r\n" + others);
  for (const std::string value : {"Welcome <ID:3> friends", "</ID:2><ID:3>X=1", "</id:2> <Id:5>", "&lt;ID:3>",
                                  "&amp;lt;/ID:5> &amp;amp;lt;id:", "a < b & c <IDX:1>"}) {
    store.WritePageSettings(2, {"TITLE"}, {value});
    EXPECT_EQ(store.ReadPageSetting(2, "TITLE", ""), value);
    EXPECT_TRUE(Stored().starts_with("<ID:2>TITLE=")) << Stored();
    EXPECT_TRUE(Stored().ends_with("</ID:2>\r\n" + others)) << value << ": " << Stored();
    EXPECT_EQ(root.Read("backup/sp2.ini"), Stored()) << value;
  }
  EXPECT_EQ(store.GetPageSettings(3), "C=3\r\n");
  EXPECT_EQ(store.GetPageSettings(5), "E=5\r\n");

  // A package's settings come in as the lines of its first block, whatever
  // page it names, and go into the importing page's block only.
  const std::string before = Stored();
  store.PutPageSettings(7, PackageSettingsContent("</ID:2><ID:3>EVIL=1\r\n</ID:3>\r\n<ID:5>EVIL=2\r\n</ID:5>\r\n"));
  store.MergePageSettings(8, PackageSettingsContent("A=1\r\n</ID:8>\r\nB=<ID:>\r\n"), "");
  EXPECT_EQ(store.GetPageSettings(7), "EVIL=1\r\n");
  EXPECT_EQ(store.GetPageSettings(8), "A=1\r\n</ID:8>\r\nB=<ID:>\r\n") << "no block: every line, as text";
  EXPECT_TRUE(Stored().starts_with(before)) << Stored();
  EXPECT_EQ(root.Read("backup/sp2.ini"), Stored());
  // An exported package keeps the stored form, so it comes back as it left.
  const std::string exported = EncodeSettingsContent(store.GetPageSettings(8));
  EXPECT_EQ(PackageSettingsContent(exported), store.GetPageSettings(8));
}

// A file that holds a page's block twice (as a value with a marker left
// files before) was read damaged: a write leaves the backup copy as it was.
TEST_F(SpIniStoreTest, APageWhoseBlockStandsTwiceKeepsTheBackupCopy) {
  const std::string lastWhole = "<ID:2>TITLE=x\r\n</ID:2>\r\n<ID:3>C=3\r\n</ID:3>\r\n";
  root.Write("backup/sp2.ini", lastWhole);
  Write("<ID:2>TITLE=a\r\n</ID:2>\r\n<ID:3>FORGED=1\r\n</ID:3>\r\n<ID:3>C=3\r\n</ID:3>\r\n");
  store.PutPageSettings(2, "TITLE=b\r\n");
  EXPECT_EQ(store.GetPageSettings(2), "TITLE=b\r\n");
  EXPECT_EQ(root.Read("backup/sp2.ini"), lastWhole);
}

TEST_F(SpIniStoreTest, NoOpenProjectReadsNothingAndWritesNothing) {
  SpIniPageSettingsStore closed{[] { return SpIniPaths{}; }};
  closed.PutPageSettings(1, "A=1\r\n");
  EXPECT_EQ(closed.GetPageSettings(1), "");
}

TEST_F(SpIniStoreTest, PagesWritingTheirBlocksAtOnceLoseNoneOfThem) {
  // Forms of pages built together write their blocks from several threads.
  Write("<ID:1>KEEP=1\r\n</ID:1>\r\n");
  std::vector<std::thread> writers;
  for (int page = 2; page < 10; ++page)
    writers.emplace_back([this, page] {
      for (int round = 0; round < 5; ++round) store.WritePageSettings(page, {"ROUND"}, {std::to_string(round)});
    });
  for (std::thread& writer : writers) writer.join();
  EXPECT_EQ(store.GetPageSettings(1), "KEEP=1\r\n");
  for (int page = 2; page < 10; ++page) EXPECT_EQ(store.ReadPageSetting(page, "ROUND", "lost"), "4") << page;
}

}  // namespace
}  // namespace vlm
