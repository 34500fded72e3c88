// The data module's storage side: saving with backup and retries, closing
// with the compact copy, changed flags, ids and column captions.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "foundation/core/dataset/compact_piece_text.h"
#include "foundation/core/dataset/dataset_file.h"
#include "foundation/core/dataset/dataset_packet.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/testing/fakes.h"
#include "platform/testing/temp_folder.h"
#include "platform/dataset/dataset_error.h"
#include "site/core/table/tdm.h"

namespace vlm {
namespace {

class FixedWebId final : public PageIdSettings {
 public:
  explicit FixedWebId(int id) : id_(id) {}
  int WebID() const override { return id_; }

 private:
  int id_;
};

// A program folder and a project folder holding the fixture table.
class PageTableStoreTdm : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("VELLOMAR_HOME", (tmp / "program").c_str(), 1);
    ResetProgramFolder();
    table = tmp.Write("project/Web.xml", testing::ReadFileBytes(testing::FixturePath(VLM_FIXTURES_DIR, "Web.xml")));
    previous = setDm(&module);
  }
  void TearDown() override {
    setDm(previous);
    unsetenv("VELLOMAR_HOME");
    ResetProgramFolder();
  }

  testing::TempFolder tmp;
  std::string table;
  Tdm module;
  Tdm* previous = nullptr;
};

// Makes every file write of this process fail, as a read-only folder does for
// a user who is not root (the tests may run as root, whom permissions do not stop).
class WritesFail {
 public:
  explicit WritesFail(const std::string& folder) : folder_(folder) {
    ::chmod(folder_.c_str(), 0555);
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit none = saved_;
    none.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &none);
    previousHandler_ = signal(SIGXFSZ, SIG_IGN);
  }
  ~WritesFail() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, previousHandler_);
    ::chmod(folder_.c_str(), 0755);
  }

 private:
  std::string folder_;
  rlimit saved_{};
  sighandler_t previousHandler_;
};

// The real time, but a save's pause before its retry runs the test's step
// instead of waiting.
class StepOnRetry final : public Clock {
 public:
  explicit StepOnRetry(std::function<void()> step) : step_(std::move(step)) {}
  std::chrono::system_clock::time_point Now() override { return std::chrono::system_clock::now(); }
  void Sleep(std::chrono::milliseconds) override { step_(); }

 private:
  std::function<void()> step_;
  ScopedPort<Clock> installed_{setAppClock, *this};
};

TEST_F(PageTableStoreTdm, CloseSavesTheLastEditAndWritesTheCompactCopy) {
  dm().OpenPageTable(tmp / "project/web.XML");  // found without regard to case
  EXPECT_EQ(dm().TableFileName(), table);
  ASSERT_TRUE(dm().tabWeb.Locate("W_ID", 3));
  dm().tabWeb.Edit();
  dm().tabWeb.FieldByName("W_MENUNAME").SetString("Edited");
  dm().tabWeb.Post();
  EXPECT_TRUE(dm().HasUnsavedChanges());

  dm().ClosePageTable();
  EXPECT_FALSE(dm().tabWeb.Active());
  EXPECT_FALSE(dm().tabWeb_clone.Active());

  for (const std::string name : {"project/Web.xml", "project/Web.cds", "project/web.bup"}) {
    Dataset reread;
    LoadDataSetFile(reread, tmp / name);
    ASSERT_TRUE(reread.Locate("W_ID", 3)) << name;
    EXPECT_EQ(reread.FieldByName("W_MENUNAME").AsString(), "Edited") << name;
  }
  EXPECT_TRUE(testing::ReadFileBytes(table).starts_with("<?xml"));
  EXPECT_EQ(testing::ReadFileBytes(tmp / "project/web.bup"), testing::ReadFileBytes(table));
  EXPECT_TRUE(IsCompactPacket(testing::ReadFileBytes(tmp / "project/Web.cds")));
  EXPECT_FALSE(tmp.Exists("program/temp/web.xml"));  // the scratch copy is gone

  // Either file cut in half refuses to load and says which file.
  for (const std::string name : {"project/Web.xml", "project/Web.cds"}) {
    const std::string bytes = testing::ReadFileBytes(tmp / name);
    const std::string cut = tmp.Write("cut/" + name, bytes.substr(0, bytes.size() / 2));
    try {
      dm().OpenPageTable(cut);
      ADD_FAILURE() << name << " loaded";
    } catch (const DatasetError& e) {
      EXPECT_NE(std::string(e.what()).find(cut), std::string::npos) << e.what();
    }
  }
  // A table without a column the tree reads for every page is refused too.
  std::string xml = testing::ReadFileBytes(tmp / "project/Web.xml");
  const std::size_t field = xml.find("<FIELD attrname=\"W_MENULEVEL\"");
  ASSERT_NE(field, std::string::npos);
  xml.erase(field, xml.find('>', field) + 1 - field);
  for (std::size_t at; (at = xml.find(" W_MENULEVEL=\"")) != std::string::npos;)
    xml.erase(at, xml.find('"', at + 14) + 1 - at);
  const std::string lacking = tmp.Write("lacking/Web.xml", xml);
  EXPECT_NO_THROW(ReadDataSetFile(lacking));
  try {
    dm().OpenPageTable(lacking);
    ADD_FAILURE() << "a table without W_MENULEVEL loaded";
  } catch (const DatasetError& e) {
    EXPECT_NE(std::string(e.what()).find("no column W_MENULEVEL"), std::string::npos) << e.what();
  }
}

TEST_F(PageTableStoreTdm, FailedSavesRetryTwiceThenReportAndKeepTheFiles) {
  dm().OpenPageTable(table);
  dm().SavePageTable();
  const std::string savedTable = testing::ReadFileBytes(table);
  const std::string savedBackup = testing::ReadFileBytes(tmp / "project/web.bup");
  ASSERT_NE(savedBackup.find("<DATAPACKET Version=\"2.0\">"), std::string::npos);

  dm().tabWeb.Edit();
  dm().tabWeb.FieldByName("W_MENUNAME").SetString("not yet on disk");
  dm().tabWeb.Post();
  testing::FakeClock clock;
  testing::RecordingSink sink;
  {
    WritesFail readOnly(tmp / "project");
    EXPECT_FALSE(dm().SavePageTable());
  }
  EXPECT_EQ(clock.sleeps, (std::vector<int>{6000, 10000}));
  EXPECT_EQ(testing::ReadFileBytes(table), savedTable);
  EXPECT_EQ(testing::ReadFileBytes(tmp / "project/web.bup"), savedBackup);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].icon, 98);
  EXPECT_NE(sink.messages[0].text.find(table), std::string::npos);
  EXPECT_TRUE(dm().HasUnsavedChanges());

  EXPECT_TRUE(dm().SavePageTable());  // the next save writes what stayed in memory
  EXPECT_FALSE(dm().HasUnsavedChanges());
  EXPECT_NE(testing::ReadFileBytes(table).find("not yet on disk"), std::string::npos);
}

// A build saves the table aside: the files get the rows of the moment the
// save began, whatever is posted meanwhile, and anyone naming the table file
// afterwards reads it whole. Trouble is told when the save is waited for.
TEST_F(PageTableStoreTdm, ASaveAsideWritesTheRowsOfItsMomentAndReportsTroubleWhenWaitedFor) {
  dm().OpenPageTable(table);
  auto rename = [](int id, const std::string& name) {
    ASSERT_TRUE(dm().tabWeb.Locate("W_ID", id));
    dm().tabWeb.Edit();
    dm().tabWeb.FieldByName("W_MENUNAME").SetString(name);
    dm().tabWeb.Post();
  };
  auto menuNameIn = [](const std::string& file, int id) {
    Dataset reread;
    LoadDataSetFile(reread, file);
    return reread.Locate("W_ID", id) ? reread.FieldByName("W_MENUNAME").AsString() : std::string("(no row)");
  };
  rename(3, "saved aside");
  dm().SavePageTableAside();
  EXPECT_FALSE(dm().HasUnsavedChanges());
  dm().SavePageTableAside();  // the same rows: no second save
  rename(7, "posted while saving");
  EXPECT_TRUE(dm().HasUnsavedChanges());
  EXPECT_EQ(dm().TableFileName(), table);  // waits for the save
  for (const std::string& file : {table, std::string(tmp / "project/web.bup")}) {
    EXPECT_EQ(menuNameIn(file, 3), "saved aside") << file;
    EXPECT_NE(menuNameIn(file, 7), "posted while saving") << file;
  }
  EXPECT_TRUE(dm().HasUnsavedChanges());
  EXPECT_TRUE(dm().FinishTableSave());  // nothing under way

  const std::string savedTable = testing::ReadFileBytes(table);
  testing::FakeClock clock;
  testing::RecordingSink sink;
  {
    WritesFail readOnly(tmp / "project");
    dm().SavePageTableAside();
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_FALSE(dm().FinishTableSave());
  }
  EXPECT_EQ(clock.sleeps, (std::vector<int>{6000, 10000}));
  EXPECT_EQ(testing::ReadFileBytes(table), savedTable);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_NE(sink.messages[0].text.find(table), std::string::npos);
  EXPECT_TRUE(dm().HasUnsavedChanges());

  dm().SavePageTableAside();
  dm().ClosePageTable();  // waits for the save, then saves nothing more
  EXPECT_EQ(menuNameIn(table, 7), "posted while saving");
}

TEST_F(PageTableStoreTdm, AMissingBackupOfAnUnchangedTableIsWrittenAsideAndTheTableKeepsItsFiles) {
  dm().OpenPageTable(table);
  dm().ClosePageTable();  // the backup and the compact copy, as a first close writes them
  const std::string backup = tmp / "project/web.bup", compact = tmp / "project/Web.cds";
  ASSERT_TRUE(tmp.Exists("project/web.bup") && tmp.Exists("project/Web.cds"));
  std::filesystem::remove(backup);
  const auto tableTime = std::filesystem::last_write_time(table);
  const auto compactTime = std::filesystem::last_write_time(compact);
  const std::string tableBytes = testing::ReadFileBytes(table);

  dm().OpenPageTable(table);
  dm().SavePageTableAside();
  EXPECT_FALSE(dm().HasUnsavedChanges());
  EXPECT_TRUE(dm().FinishTableSave());
  Dataset reread;
  LoadDataSetFile(reread, backup);
  EXPECT_EQ(reread.RecordCount(), dm().tabWeb.RecordCount());
  dm().SavePageTableAside();  // the backup is there now: nothing to write

  // Closing an unchanged table leaves the table and its compact copy alone.
  dm().ClosePageTable();
  EXPECT_EQ(testing::ReadFileBytes(table), tableBytes);
  EXPECT_EQ(std::filesystem::last_write_time(table), tableTime);
  EXPECT_EQ(std::filesystem::last_write_time(compact), compactTime);
}

// The compact copy is written beside the table; on a busy machine either may
// finish first. A copy done before its table is as new as the table all the
// same, so the next close of an unchanged table leaves it alone.
// The compact copy records the table file it was written after; while that
// file is as it was, an open reads the copy (pages inflated when used) and
// a save copies the unchanged rows and pages of both files. A table file
// written by anything else is read itself.
TEST_F(PageTableStoreTdm, TheCompactCopyOpensInsteadOfTheTableItMatches) {
  namespace fs = std::filesystem;
  const std::string compact = tmp / "project/Web.cds";
  const std::string longPage(3000, 'p');
  auto edit = [](int id, const char* column, const std::string& text) {
    ASSERT_TRUE(dm().tabWeb.Locate("W_ID", id));
    dm().tabWeb.Edit();
    dm().tabWeb.FieldByName(column).SetString(text);
    dm().tabWeb.Post();
  };
  auto pageIsInTheCopy = [] {
    const Value& page = (*dm().tabWeb.Contents().rows.front())[dm().tabWeb.FieldByName("W_PAGE").Index()];
    const auto* piece = dynamic_cast<const CompactPieceText*>(page.AsDeferredPtr());
    return piece && !piece->Made();
  };
  dm().OpenPageTable(table);
  const int idColumn = dm().tabWeb.FieldByName("W_ID").Index();
  const int menuColumn = dm().tabWeb.FieldByName("W_MENUNAME").Index();
  const int firstId = static_cast<int>(*(*dm().tabWeb.Contents().rows.front())[idColumn].AsIntegerPtr());
  edit(firstId, "W_PAGE", longPage);
  dm().ClosePageTable();
  EXPECT_GE(fs::last_write_time(compact), fs::last_write_time(table));

  // Opened from the copy; closed unchanged, neither file is written.
  dm().OpenPageTable(table);
  EXPECT_TRUE(pageIsInTheCopy());
  const auto tableTime = fs::last_write_time(table), copyTime = fs::last_write_time(compact);
  const std::string tableBytes = testing::ReadFileBytes(table);
  dm().ClosePageTable();
  EXPECT_EQ(fs::last_write_time(table), tableTime);
  EXPECT_EQ(fs::last_write_time(compact), copyTime);
  EXPECT_EQ(testing::ReadFileBytes(table), tableBytes);

  // One row changed: both files hold it and every other row as before.
  dm().OpenPageTable(table);
  edit(3, "W_MENUNAME", "Edited");
  dm().ClosePageTable();
  const TableContents xml = ReadDataSetFile(table), copy = ReadDataSetFile(compact);
  ASSERT_EQ(xml.rows.size(), copy.rows.size());
  for (std::size_t r = 0; r < xml.rows.size(); ++r) EXPECT_TRUE(*xml.rows[r] == *copy.rows[r]) << "row " << r + 1;
  dm().OpenPageTable(table);
  EXPECT_TRUE(pageIsInTheCopy());
  ASSERT_TRUE(dm().tabWeb.Locate("W_ID", 3));
  EXPECT_EQ(dm().tabWeb.FieldByName("W_MENUNAME").AsString(), "Edited");
  ASSERT_TRUE(dm().tabWeb.Locate("W_ID", firstId));
  EXPECT_EQ(dm().tabWeb.FieldByName("W_PAGE").AsString(), longPage);
  dm().ClosePageTable();

  // The table file written by something else: the copy no longer matches it.
  TableContents other = ReadDataSetFile(table);
  auto changed = std::make_shared<std::vector<Value>>(*other.rows[1]);
  (*changed)[menuColumn] = Value("Written elsewhere");
  other.rows[1] = std::move(changed);
  other.stored = nullptr;
  WriteDataSetFile(other, tmp / "project/elsewhere.xml");
  fs::rename(tmp / "project/elsewhere.xml", table);
  dm().OpenPageTable(table);
  EXPECT_FALSE(pageIsInTheCopy());
  ASSERT_TRUE(dm().tabWeb.Locate("W_ID", *(*other.rows[1])[idColumn].AsIntegerPtr()));
  EXPECT_EQ(dm().tabWeb.FieldByName("W_MENUNAME").AsString(), "Written elsewhere");
  dm().ClosePageTable();
}

TEST_F(PageTableStoreTdm, ClearChangedFlagsLeavesThePrimaryWhereItIs) {
  dm().OpenPageTable(table);
  ASSERT_TRUE(dm().tabWeb.Locate("W_ID", 7));
  int primaryEvents = 0;
  dm().tabWeb.events.afterScroll = [&](Dataset&) { ++primaryEvents; };
  dm().tabWeb.events.beforePost = [&](Dataset&) { ++primaryEvents; };

  ASSERT_TRUE(dm().tabWeb_clone.Locate("W_ID", 4));
  Tdm::MarkPageChanged(dm().tabWeb_clone, true);
  EXPECT_TRUE(dm().tabWeb.FieldByName("W_CHANGED").AsBoolean() == false);
  dm().tabWeb_clone.Locate("W_ID", 7);
  Tdm::MarkPageChanged(dm().tabWeb_clone, true);
  EXPECT_TRUE(dm().tabWeb.FieldByName("W_CHANGED").AsBoolean());  // seen through the shared rows

  dm().ClearChangedFlags();
  EXPECT_EQ(primaryEvents, 0);
  EXPECT_EQ(dm().tabWeb.FieldByName("W_ID").AsInteger(), 7);
  for (dm().tabWeb_clone.First(); !dm().tabWeb_clone.Eof(); dm().tabWeb_clone.Next())
    EXPECT_FALSE(dm().tabWeb_clone.FieldByName("W_CHANGED").AsBoolean());
}

TEST_F(PageTableStoreTdm, IdsIndexesAndCaptions) {
  dm().OpenPageTable(table);
  Dataset& pages = dm().tabWeb;
  EXPECT_EQ(Tdm::GetMaxFieldValue("W_ID", pages, false), 22);
  EXPECT_EQ(Tdm::GetMaxFieldValue("w_menulevel", pages, true), 3);
  EXPECT_EQ(dm().GetNextPageId(), 1);

  ASSERT_TRUE(pages.Locate("W_ID", 22));
  pages.Delete();  // ids come from the settings, never from the table: 22 is not handed out again
  FixedWebId settings(22);
  EXPECT_FALSE(dm().SetIndexField(pages, "W_INDEX"));  // no project bound
  dm().BindProject(&settings);
  EXPECT_EQ(dm().GetNextPageId(), 23);
  EXPECT_TRUE(dm().SetIndexField(pages, "w_index"));
  EXPECT_FALSE(dm().SetIndexField(pages, "W_NOPE"));
  EXPECT_EQ(pages.IndexFieldNames(), "w_index");

  Tdm::SetFieldLabels(pages);
  Tdm::SetFieldFormats(pages);
  EXPECT_EQ(pages.FieldByName("W_MENUNAME").Def().displayLabel, "Menu Name");
  EXPECT_EQ(pages.FieldByName("W_PRICE").Def().displayLabel, "W_PRICE");
  EXPECT_EQ(pages.FieldByName("W_CHANGED").Def().displayValues, "Yes;No");
  EXPECT_TRUE(pages.FieldByName("W_ID").Def().leftAligned);
  EXPECT_EQ(pages.Tag(), 0);  // the busy mark is taken off again
  EXPECT_EQ(Tdm::FindFieldByCaption(pages, "menu name"), "W_Menuname");
  EXPECT_EQ(Tdm::FindFieldByCaption(pages, "No Such Caption"), "No Such Caption");

  Tdm::ResetDataSet(pages);
  EXPECT_FALSE(pages.Active());
  EXPECT_EQ(pages.IndexFieldNames(), "");
  dm().BindProject(nullptr);
}

TEST(PageTableStoreTemplate, NewProjectTableHasEveryColumnAndTheFooter) {
  const std::string path = std::string(VLM_FIXTURES_DIR) + "../../../program-folder/install/web.xml";
  Dataset pages;
  LoadDataSetFile(pages, path);
  EXPECT_EQ(pages.Fields(0).FieldName(), "W_ID");
  const std::vector<std::pair<std::string, FieldType>> columns = {
      {"W_INDEX", FieldType::Integer},        {"W_PAGETYPE", FieldType::Integer},
      {"W_LANGUAGE", FieldType::String},      {"W_CATEGORY", FieldType::String},
      {"W_MENULEVEL", FieldType::Integer},    {"W_MENUNAME", FieldType::String},
      {"W_NAME", FieldType::String},          {"W_WAPPAGE", FieldType::String},
      {"W_MENUTITLE", FieldType::String},     {"W_METADESCRIPTION", FieldType::Memo},
      {"W_METAKEYWORDS", FieldType::Memo},    {"W_MENUIMAGE", FieldType::String},
      {"W_SPECIALPAGEID", FieldType::String}, {"W_EXTERNLINK", FieldType::String},
      {"W_FRAME", FieldType::String},         {"W_PAGE", FieldType::Blob},
      {"W_PAGEBODYTAG", FieldType::Memo},     {"W_PAGESCRIPTS", FieldType::Memo},
      {"W_PAGECSS", FieldType::Memo},         {"W_MENUHTML", FieldType::Memo},
      {"W_CHANGED", FieldType::Boolean},      {"W_DATE", FieldType::Date},
      {"W_NOTINMENU", FieldType::Boolean},    {"W_SHOWMENU", FieldType::Boolean},
      {"W_PROTECT", FieldType::Boolean},      {"ICON", FieldType::Integer},
      {"W_ARCHIVE", FieldType::Boolean},      {"W_CHARSET", FieldType::Integer},
      {"W_BIDI", FieldType::Boolean},         {"W_FLOATOFF", FieldType::Boolean},
      {"W_HIDEINSEARCH", FieldType::Boolean}, {"W_HIDEINSITEMAP", FieldType::Boolean},
      {"W_PAGELEVEL", FieldType::Integer},    {"W_ROBOTSMETA", FieldType::String},
      {"W_BANNERLINK", FieldType::String},    {"W_MOBILEON", FieldType::Boolean},
      {"W_MOBILETITLE", FieldType::String},   {"W_MOBILEDESC", FieldType::Memo},
      {"W_MOBILECSS", FieldType::Memo},       {"W_MOBILEPAGE", FieldType::Blob},
  };
  for (const auto& [name, type] : columns) {
    ASSERT_TRUE(pages.HasField(name)) << name;
    EXPECT_EQ(pages.FieldByName(name).DataType(), type) << name;
  }
  ASSERT_EQ(pages.RecordCount(), 1);
  EXPECT_EQ(pages.FieldByName("W_ID").AsInteger(), 22);
  EXPECT_EQ(pages.FieldByName("W_PAGETYPE").AsInteger(), 111);
  EXPECT_EQ(pages.FieldByName("W_INDEX").AsInteger(), 0);
  EXPECT_EQ(pages.FieldByName("W_MENULEVEL").AsInteger(), -1);
  EXPECT_EQ(pages.FieldByName("W_NAME").AsString(), "footer");

  testing::TempFolder tmp;
  SaveDataSetFile(pages, tmp / "web.xml");
  EXPECT_EQ(testing::ReadFileBytes(tmp / "web.xml"), testing::ReadFileBytes(path));  // kept in the written form
}

}  // namespace
}  // namespace vlm
