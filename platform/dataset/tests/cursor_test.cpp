// Cursors over one shared row store: fields, editing, clones, order, look-ups,
// filters, snapshots, events and the busy mark.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dataset/busy_mark.h"
#include "platform/dataset/dataset.h"
#include "platform/dataset/dataset_error.h"

namespace vlm {
namespace {

std::vector<FieldDef> PageColumns() {
  return {{"W_ID", FieldType::Integer},
          {"W_INDEX", FieldType::Integer},
          {"W_Menuname", FieldType::String, 100},
          {"W_SPECIALPAGEID", FieldType::String, 100},
          {"W_CHANGED", FieldType::Boolean},
          {"W_DATE", FieldType::Date},
          {"W_PAGE", FieldType::Blob},
          {"W_TIME", FieldType::Time}};
}

// Rows (id, index, name, file); W_INDEX null when index < -5.
void Fill(Dataset& ds, const std::vector<std::tuple<int, int, std::string, std::string>>& rows) {
  ds.CreateDataSet(PageColumns());
  for (const auto& [id, index, name, file] : rows) {
    ds.Append();
    ds.FieldByName("W_ID").SetInteger(id);
    if (index > -5) ds.FieldByName("W_INDEX").SetInteger(index);
    ds.FieldByName("W_MENUNAME").SetString(name);
    ds.FieldByName("W_SPECIALPAGEID").SetString(file);
    ds.Post();
  }
  ds.First();
}

std::vector<int> Ids(Dataset& ds) {
  std::vector<int> ids;
  for (ds.First(); !ds.Eof(); ds.Next()) ids.push_back(ds.FieldByName("w_id").AsInteger());
  return ids;
}

TEST(PageTableStoreCursor, FieldsByNameAreTypedAndKeepNullApart) {
  Dataset ds;
  Fill(ds, {{1, 0, "Home", ""}});
  ds.Edit();
  ds.FieldByName("w_changed").SetBoolean(false);
  ds.FieldByName("W_TIME").SetString("12:00:00");
  ds.Post();

  EXPECT_EQ(ds.FieldByName("W_MENUNAME").FieldName(), "W_Menuname");  // the file's spelling
  EXPECT_FALSE(ds.FindField("W_ARCHIVE").has_value());
  EXPECT_THROW(ds.FieldByName("W_ARCHIVE"), DatasetError);

  EXPECT_FALSE(ds.FieldByName("W_SPECIALPAGEID").IsNull());  // empty text is not null
  EXPECT_EQ(ds.FieldByName("W_SPECIALPAGEID").AsString(), "");
  EXPECT_FALSE(ds.FieldByName("W_CHANGED").IsNull());  // false is not null
  EXPECT_TRUE(ds.FieldByName("W_PAGE").IsNull());
  EXPECT_FALSE(ds.FieldByName("W_PAGE").AsBoolean());
  EXPECT_EQ(ds.FieldByName("W_TIME").AsString(), "12:00:00");  // other types are kept as text

  // Conversions on write; a value that does not fit is refused, not truncated.
  ds.Edit();
  ds.FieldByName("W_INDEX").SetString("42");
  ds.FieldByName("W_MENUNAME").SetInteger(7);
  ds.FieldByName("W_CHANGED").SetString("TRUE");
  EXPECT_THROW(ds.FieldByName("W_INDEX").SetString("4x"), DatasetError);
  ds.FieldByName("W_INDEX").SetString("");  // empty text clears a number
  ds.Post();
  EXPECT_TRUE(ds.FieldByName("W_INDEX").IsNull());
  EXPECT_EQ(ds.FieldByName("W_MENUNAME").AsString(), "7");
  EXPECT_TRUE(ds.FieldByName("W_CHANGED").AsBoolean());

  EXPECT_THROW(ds.FieldByName("W_ID").SetInteger(3), DatasetError);  // not editing
}

// A cursor remembers where the names it was asked for stood; the same place
// holding another name, or the cursor reading another table, finds the
// column of what is asked now.
TEST(PageTableStoreCursor, ANameAskedFromTheSamePlaceAgainIsLookedUpByWhatItSaysNow) {
  Dataset ds;
  Fill(ds, {{1, 0, "Home", ""}});
  std::string name = "W_DATE";
  EXPECT_EQ(ds.FieldByName(name).Index(), 5);
  for (const auto& [text, column] : std::vector<std::pair<std::string, int>>{
           {"W_PAGE", 6}, {"w_time", 7}, {"W_NOPE", -1}, {"w_date", 5}, {"W_DATE", 5}}) {
    name.replace(0, name.size(), text);  // the same buffer, another name
    const auto field = ds.FindField(name);
    EXPECT_EQ(field ? field->Index() : -1, column) << text;
  }
  Dataset other;
  other.CreateDataSet({{"W_ID", FieldType::Integer}, {"W_PAGE", FieldType::Blob}, {"W_DATE", FieldType::Date}});
  ds.CloneCursor(other);
  EXPECT_EQ(ds.FieldByName(name).Index(), 2);
}

TEST(PageTableStoreCursor, ClonesShareRowsButNotPositionsOrEvents) {
  Dataset primary;
  Fill(primary, {{1, 0, "a", ""}, {2, 1, "b", ""}, {3, 2, "c", ""}});
  std::vector<std::string> fired;
  primary.events.beforePost = [&](Dataset&) { fired.push_back("beforePost"); };
  primary.events.afterScroll = [&](Dataset&) { fired.push_back("afterScroll"); };
  primary.events.onDataChange = [&](Dataset&, const FieldDef*) { fired.push_back("dataChange"); };

  Dataset clone;
  clone.CloneCursor(primary);
  clone.Last();
  clone.Edit();
  clone.FieldByName("W_MENUNAME").SetString("changed by clone");
  clone.Post();
  clone.Append();
  clone.FieldByName("W_ID").SetInteger(4);
  clone.Post();

  EXPECT_TRUE(fired.empty());  // nothing through the clone reaches the primary's handlers
  EXPECT_EQ(primary.RecNo(), 1);
  EXPECT_EQ(primary.RecordCount(), 4);
  ASSERT_TRUE(primary.Locate("W_ID", 3));
  EXPECT_EQ(primary.FieldByName("W_MENUNAME").AsString(), "changed by clone");
  EXPECT_EQ(fired, (std::vector<std::string>{"afterScroll", "dataChange"}));

  fired.clear();
  primary.Edit();
  primary.FieldByName("W_CHANGED").SetBoolean(true);
  primary.Next();  // moving posts first
  EXPECT_EQ(fired, (std::vector<std::string>{"dataChange", "beforePost", "dataChange", "afterScroll", "dataChange"}));
  EXPECT_EQ(clone.FieldByName("W_ID").AsInteger(), 4);
  ASSERT_TRUE(clone.Locate("W_ID", 3));
  EXPECT_TRUE(clone.FieldByName("W_CHANGED").AsBoolean());
}

TEST(PageTableStoreCursor, DeletingTheRowAnotherCursorStandsOnLeavesItValid) {
  Dataset primary;
  Fill(primary, {{1, 0, "a", ""}, {2, 1, "b", ""}, {3, 2, "c", ""}});
  Dataset clone;
  clone.CloneCursor(primary);
  ASSERT_TRUE(clone.Locate("W_ID", 2));
  ASSERT_TRUE(primary.Locate("W_ID", 2));
  primary.Delete();
  EXPECT_EQ(clone.FieldByName("W_ID").AsInteger(), 3);  // the record that took its place
  EXPECT_EQ(primary.FieldByName("W_ID").AsInteger(), 3);

  primary.Delete();  // the last one: both stand on the new last record
  EXPECT_TRUE(primary.Eof());
  EXPECT_EQ(clone.FieldByName("W_ID").AsInteger(), 1);
  EXPECT_EQ(clone.RecordCount(), 1);

  // Editing a record another cursor deleted fails loudly instead of posting nowhere.
  clone.Edit();
  primary.Delete();
  EXPECT_THROW(clone.Post(), DatasetError);
  EXPECT_TRUE(clone.IsEmpty());
  EXPECT_TRUE(clone.Eof());
}

TEST(PageTableStoreCursor, DeleteWhileWalkingVisitsEveryRecord) {
  Dataset ds;
  Fill(ds, {{1, 0, "x", ""}, {2, 1, "keep", ""}, {3, 2, "x", ""}, {4, 3, "x", ""}});
  ds.First();
  while (!ds.Eof()) {
    if (ds.FieldByName("W_MENUNAME").AsString() == "x")
      ds.Delete();
    else
      ds.Next();
  }
  EXPECT_EQ(Ids(ds), std::vector<int>{2});
}

TEST(PageTableStoreCursor, IndexOrdersNullsFirstAndFollowsPosts) {
  Dataset primary;
  Fill(primary, {{10, 5, "", ""}, {11, -1, "", ""}, {12, -9, "", ""}, {13, 2, "", ""}});
  Dataset clone;
  clone.CloneCursor(primary);
  clone.SetIndexFieldNames("w_index");
  EXPECT_EQ(Ids(clone), (std::vector<int>{12, 11, 13, 10}));
  EXPECT_EQ(Ids(primary), (std::vector<int>{10, 11, 12, 13}));  // the primary keeps file order

  ASSERT_TRUE(clone.Locate("W_ID", 13));
  const int recNo = clone.RecNo();
  ASSERT_TRUE(primary.Locate("W_ID", 10));
  primary.Edit();
  primary.FieldByName("W_INDEX").SetInteger(0);
  primary.Post();
  EXPECT_EQ(Ids(clone), (std::vector<int>{12, 11, 10, 13}));
  clone.SetRecNo(recNo);
  EXPECT_EQ(clone.FieldByName("W_ID").AsInteger(), 10);
  EXPECT_THROW(clone.SetIndexFieldNames("W_NOPE"), DatasetError);
}

// Equal index values keep file order, whether the rows are stored in the
// index's order already or not.
TEST(PageTableStoreCursor, EqualIndexValuesKeepFileOrder) {
  struct Case {
    std::vector<std::pair<int, int>> rows;  // W_ID, W_INDEX
    std::vector<int> ordered;
  };
  for (const Case& c : {Case{{{20, -1}, {21, 1}, {22, 1}, {23, 2}}, {20, 21, 22, 23}},
                        Case{{{30, 1}, {31, 0}, {32, 1}, {33, 0}}, {31, 33, 30, 32}},
                        Case{{{40, 1}, {41, 1}, {42, 1}}, {40, 41, 42}}}) {
    std::vector<std::tuple<int, int, std::string, std::string>> rows;
    for (const auto& [id, index] : c.rows) rows.emplace_back(id, index, "", "");
    Dataset primary;
    Fill(primary, rows);
    Dataset clone;
    clone.CloneCursor(primary);
    clone.SetIndexFieldNames("W_INDEX");
    EXPECT_EQ(Ids(clone), c.ordered);
  }
}

TEST(PageTableStoreCursor, ACursorInAnothersOrderTakesItsIndexNotItsFilterAndFollowsPosts) {
  Dataset primary;
  Fill(primary, {{10, 5, "", ""}, {11, -1, "", ""}, {12, -9, "", ""}, {13, 2, "", ""}});
  Dataset sorted;
  sorted.CloneCursor(primary);
  sorted.SetIndexFieldNames("W_INDEX");
  Dataset filtered;
  filtered.CloneCursor(primary);
  filtered.SetIndexFieldNames("W_INDEX");
  filtered.SetFilter([](const RecordView& row) { return row.FieldByName("W_ID").AsInteger() != 11; });
  filtered.SetFiltered(true);
  // From a cursor whose order is up to date and from one with a filter.
  for (Dataset* source : {&sorted, &filtered}) {
    Dataset ordered;
    ordered.CloneCursorInOrder(*source);
    EXPECT_EQ(ordered.FieldByName("W_ID").AsInteger(), 12);
    EXPECT_EQ(Ids(ordered), (std::vector<int>{12, 11, 13, 10}));
  }
  ASSERT_TRUE(primary.Locate("W_ID", 10));
  primary.Edit();
  primary.FieldByName("W_INDEX").SetInteger(-20);
  primary.Post();
  // From one whose table changed since it last moved; then a later post.
  Dataset ordered;
  ordered.CloneCursorInOrder(sorted);
  EXPECT_EQ(ordered.FieldByName("W_ID").AsInteger(), 12);  // a null index first
  EXPECT_EQ(Ids(ordered), (std::vector<int>{12, 10, 11, 13}));
  ASSERT_TRUE(primary.Locate("W_ID", 13));
  primary.Edit();
  primary.FieldByName("W_INDEX").SetInteger(-30);
  primary.Post();
  EXPECT_EQ(Ids(ordered), (std::vector<int>{12, 13, 10, 11}));
  EXPECT_EQ(ordered.IndexFieldNames(), "W_INDEX");
}

TEST(PageTableStoreCursor, LocateMatchesSeveralColumnsAndStaysPutWhenNothingMatches) {
  Dataset ds;
  Fill(ds, {{1, 0, "Home", "index"}, {2, 1, "About", "ABOUT"}, {3, 2, "about", "about"}, {1, 3, "dup", "dup"}});
  struct Case {
    std::string fields;
    std::vector<Value> values;
    bool caseInsensitive;
    int expectedId;  // 0: not found
  };
  const std::vector<Case> cases = {
      {"W_MENUNAME;W_SPECIALPAGEID", {"about", "about"}, false, 3},
      {"W_MENUNAME; W_SPECIALPAGEID", {"ABOUT", "about"}, true, 2},
      {"W_MENUNAME", {"ABOUT"}, false, 0},
      {"W_ID", {"2"}, false, 2},    // text for an integer column
      {"W_ID", {"two"}, false, 0},  // never equals a number
      {"W_ID", {1}, false, 1},      // the first of duplicate keys
      {"W_INDEX", {Value()}, false, 0},
  };
  for (const Case& c : cases) {
    ds.Last();
    EXPECT_EQ(ds.Locate(c.fields, c.values, {c.caseInsensitive}), c.expectedId != 0) << c.fields;
    EXPECT_EQ(ds.FieldByName("W_ID").AsInteger(), c.expectedId ? c.expectedId : 1) << c.fields;
    EXPECT_EQ(ds.RecNo(), c.expectedId ? ds.RecNo() : 4) << c.fields;
  }
  ds.Last();
  ASSERT_TRUE(ds.Locate("W_ID", 1));
  EXPECT_EQ(ds.FieldByName("W_MENUNAME").AsString(), "Home");
  EXPECT_THROW(ds.Locate("W_ID;W_INDEX", std::vector<Value>{1}), DatasetError);
}

// The first look-ups scan the rows, later ones take an index: a hundred
// rounds give the same answers either way, and after keys changed or rows
// came or went, whatever answered before.
TEST(PageTableStoreCursor, KeyLookUpsAnswerAlikeBeforeAndAfterTheirIndexIsBuilt) {
  Dataset primary;
  Fill(primary, {{5, 3, "a", ""}, {6, 1, "b", ""}, {5, 2, "dup", ""}, {7, 0, "c", ""}});
  Dataset sorted;
  sorted.CloneCursor(primary);
  sorted.SetIndexFieldNames("W_INDEX");
  auto nameAt = [](Dataset& ds, int id) {
    return ds.Locate("W_ID", id) ? ds.FieldByName("W_MENUNAME").AsString() : "-";
  };
  auto bookmarkLands = [](Dataset& ds, const Bookmark& mark) {
    ds.Last();
    return ds.GotoBookmark(mark) ? ds.FieldByName("W_MENUNAME").AsString() : "-";
  };
  for (int round = 0; round < 100; ++round) {
    ASSERT_EQ(nameAt(primary, 5), "a") << round;   // the first in file order
    ASSERT_EQ(nameAt(sorted, 5), "dup") << round;  // the first in the cursor's order
    ASSERT_EQ(nameAt(sorted, 8), "-") << round;
    ASSERT_EQ(nameAt(primary, 7), "c") << round;
    ASSERT_EQ(bookmarkLands(sorted, primary.GetBookmark()), "c") << round;
  }
  primary.Edit();
  primary.FieldByName("W_ID").SetInteger(8);  // key 7 becomes 8
  primary.Post();
  primary.Append();
  primary.FieldByName("W_ID").SetInteger(9);
  primary.FieldByName("W_INDEX").SetInteger(-1);
  primary.FieldByName("W_MENUNAME").SetString("new");
  primary.Post();
  const Bookmark added = primary.GetBookmark();
  ASSERT_TRUE(primary.Locate("W_ID", 6));
  primary.Delete();
  for (int round = 0; round < 100; ++round) {
    ASSERT_EQ(nameAt(sorted, 7), "-") << round;
    ASSERT_EQ(nameAt(sorted, 8), "c") << round;
    ASSERT_EQ(nameAt(sorted, 9), "new") << round;
    ASSERT_EQ(nameAt(sorted, 6), "-") << round;
    ASSERT_EQ(bookmarkLands(sorted, added), "new") << round;
    ASSERT_EQ(sorted.RecNo(), 1) << round;  // W_INDEX -1 sorts first
  }
}

TEST(PageTableStoreCursor, ScopedFilterComparesDataAndSwitchesOffOnExit) {
  Dataset primary;
  Fill(primary, {{1, 0, "a", "index.html"}, {2, 1, "b", "o'brien.html"}, {3, 2, "c", "x' OR '1'='1"}});
  Dataset clone;
  clone.CloneCursor(primary);
  clone.SetIndexFieldNames("W_INDEX");
  clone.Last();
  {
    auto filter = clone.ScopedFilter(FieldEquals("W_SPECIALPAGEID", "O'BRIEN.HTML", true));
    EXPECT_EQ(clone.RecordCount(), 1);
    EXPECT_EQ(clone.FieldByName("W_ID").AsInteger(), 2);
    EXPECT_FALSE(clone.Locate("W_ID", 1));  // look-ups respect the filter
  }
  EXPECT_FALSE(clone.Filtered());
  EXPECT_EQ(clone.RecordCount(), 3);
  EXPECT_EQ(clone.FieldByName("W_ID").AsInteger(), 2);  // stays where the filter left it
  {
    auto filter = clone.ScopedFilter(FieldEquals("W_SPECIALPAGEID", "x"));
    EXPECT_TRUE(clone.IsEmpty());
    EXPECT_TRUE(clone.Eof());
  }
  {
    auto filter = clone.ScopedFilter([](const RecordView& r) { return r["w_index"].AsInteger() >= 1; });
    EXPECT_EQ(Ids(clone), (std::vector<int>{2, 3}));
  }
  EXPECT_EQ(primary.RecordCount(), 3);  // the primary never saw a filter
}

TEST(PageTableStoreCursor, SnapshotIsIndependent) {
  Dataset primary;
  Fill(primary, {{1, 0, "a", ""}, {2, 1, "b", ""}});
  auto snapshot = primary.Snapshot();
  primary.Edit();
  primary.FieldByName("W_MENUNAME").SetString("changed");
  primary.Post();
  primary.Append();
  primary.FieldByName("W_ID").SetInteger(3);
  primary.Post();
  snapshot->Last();
  snapshot->Delete();

  EXPECT_EQ(Ids(*snapshot), std::vector<int>{1});
  EXPECT_EQ(snapshot->FieldByName("W_MENUNAME").AsString(), "a");
  EXPECT_EQ(Ids(primary), (std::vector<int>{1, 2, 3}));
}

// A column set in every record at once, on several threads, gives the rows
// an Edit and Post of each record gives, and a snapshot keeps the old ones.
TEST(PageTableStoreCursor, SettingAColumnWhereItHoldsEqualsEditingEachRecord) {
  std::vector<std::tuple<int, int, std::string, std::string>> rows;
  for (int id = 1; id <= 1500; ++id)
    rows.emplace_back(id, 1500 - id, "page " + std::to_string(id), std::string(40, 'x'));
  Dataset bulk, oneByOne;
  Fill(bulk, rows);
  Fill(oneByOne, rows);
  // Marked, unmarked and never set (null), in a pattern no thread's share lines up with.
  int marked = 0;
  for (int id = 1; id <= 1500; ++id) marked += id % 7 != 0 && id % 3 != 0;
  for (Dataset* ds : {&bulk, &oneByOne})
    for (ds->First(); !ds->Eof(); ds->Next()) {
      const int id = ds->FieldByName("W_ID").AsInteger();
      if (id % 7 == 0) continue;
      ds->Edit();
      ds->FieldByName("W_CHANGED").SetBoolean(id % 3 != 0);
      ds->Post();
    }
  const auto before = bulk.Snapshot();
  const std::uint64_t stamp = bulk.ChangeStamp();

  const int changed = bulk.FieldByName("W_CHANGED").Index();
  bulk.SetColumnWhere(
      changed, Value(false), [](const FieldValue& value) { return value.AsBoolean(); }, 8);
  for (oneByOne.First(); !oneByOne.Eof(); oneByOne.Next()) {
    if (!oneByOne.FieldByName("W_CHANGED").AsBoolean()) continue;
    oneByOne.Edit();
    oneByOne.FieldByName("W_CHANGED").SetBoolean(false);
    oneByOne.Post();
  }

  const TableContents got = bulk.Contents(), want = oneByOne.Contents();
  ASSERT_EQ(got.rows.size(), want.rows.size());
  for (std::size_t i = 0; i < got.rows.size(); ++i) EXPECT_EQ(*got.rows[i], *want.rows[i]) << "row " << i;
  EXPECT_NE(bulk.ChangeStamp(), stamp);
  int stillMarked = 0;
  for (before->First(); !before->Eof(); before->Next()) stillMarked += before->FieldByName("W_CHANGED").AsBoolean();
  EXPECT_EQ(stillMarked, marked);

  // Nothing to change leaves the rows and the stamp alone.
  const std::uint64_t settled = bulk.ChangeStamp();
  bulk.SetColumnWhere(
      changed, Value(false), [](const FieldValue& value) { return value.AsBoolean(); }, 8);
  EXPECT_EQ(bulk.ChangeStamp(), settled);
}

TEST(PageTableStoreCursor, DisabledControlsNestAndOnlyTheOuterEnableNotifies) {
  Dataset ds;
  Fill(ds, {{1, 0, "a", ""}, {2, 1, "b", ""}});
  int notices = 0, scrolls = 0;
  ds.events.onDataChange = [&](Dataset&, const FieldDef*) { ++notices; };
  ds.events.afterScroll = [&](Dataset&) { ++scrolls; };
  ds.DisableControls();
  ds.DisableControls();
  ds.Next();
  ds.Edit();
  ds.FieldByName("W_INDEX").SetInteger(9);
  ds.Post();
  ds.EnableControls();
  EXPECT_TRUE(ds.ControlsDisabled());
  EXPECT_EQ(notices, 0);
  ds.EnableControls();
  EXPECT_FALSE(ds.ControlsDisabled());
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(scrolls, 1);  // moves still fire their events
}

// Records what a linked control is told, in order with the events.
struct LinkLog : DataLink {
  explicit LinkLog(std::vector<std::string>& log) : log_(log) {}
  void RecordChanged(Dataset& ds) override {
    log_.push_back("changed " + (ds.IsEmpty() ? std::string("-") : ds.FieldByName("W_MENUNAME").AsString()));
  }
  void UpdateRecord(Dataset& ds) override {
    log_.push_back("update");
    ds.FieldByName("W_PAGE").SetString("from the control");
  }
  std::vector<std::string>& log_;
};

TEST(PageTableStoreCursor, DataLinksHearMovesCancelsAndWriteBeforeThePost) {
  Dataset ds;
  Fill(ds, {{1, 0, "a", ""}, {2, 1, "b", ""}});
  std::vector<std::string> log;
  LinkLog link(log);
  ds.AddDataLink(&link);
  ds.events.afterScroll = [&](Dataset&) { log.push_back("afterScroll"); };
  ds.events.beforePost = [&](Dataset& d) { log.push_back("beforePost " + d.FieldByName("W_PAGE").AsString()); };

  ds.Next();
  ds.Edit();
  ds.Post();
  EXPECT_EQ(log, (std::vector<std::string>{"changed b", "afterScroll", "update", "beforePost from the control",
                                           "changed b"}));
  EXPECT_EQ(ds.FieldByName("W_PAGE").AsString(), "from the control");

  log.clear();
  ds.Edit();
  ds.Cancel();
  ds.DisableControls();
  ds.First();
  ds.Edit();
  ds.Post();  // a bulk walk's post: the control's content is not written here
  ds.EnableControls();
  EXPECT_EQ(log, (std::vector<std::string>{"changed b", "afterScroll", "beforePost ", "changed a"}));
  EXPECT_TRUE(ds.FieldByName("W_PAGE").IsNull());

  Dataset clone;
  clone.CloneCursor(ds);
  clone.AddDataLink(&link);
  ds.events = DatasetEvents{};
  log.clear();
  clone.Next();
  ds.RemoveDataLink(&link);
  ds.Next();
  EXPECT_TRUE(log.empty());
}

TEST(PageTableStoreCursor, BusyMarkIsPerCursorAndNewRecordsGetDefaults) {
  Dataset primary;
  Fill(primary, {{1, 0, "a", ""}});
  Dataset clone;
  clone.CloneCursor(primary);
  SetDataSetBusy(primary);
  EXPECT_FALSE(IsDataSetIdle(primary));
  EXPECT_TRUE(IsDataSetIdle(clone));
  ClearDataSetBusy(primary);
  EXPECT_TRUE(IsDataSetIdle(primary));

  primary.events.onNewRecord = [](Dataset& ds) { ds.FieldByName("W_ID").SetInteger(100); };
  primary.events.beforePost = [](Dataset& ds) { ds.FieldByName("W_CHANGED").SetBoolean(true); };
  primary.Append();
  primary.Post();
  EXPECT_EQ(primary.FieldByName("W_ID").AsInteger(), 100);
  EXPECT_TRUE(primary.FieldByName("W_CHANGED").AsBoolean());
  EXPECT_EQ(primary.RecNo(), 2);

  primary.First();
  primary.Insert();  // before the current record in file order
  primary.Post();
  EXPECT_EQ(Ids(clone), (std::vector<int>{100, 1, 100}));
}

TEST(PageTableStoreCursor, BookmarksSurviveInsertsAndReordering) {
  Dataset ds;
  Fill(ds, {{1, 3, "", ""}, {2, 1, "", ""}, {3, 2, "", ""}});
  ds.Locate("W_ID", 3);
  const Bookmark mark = ds.GetBookmark();
  ds.SetIndexFieldNames("W_INDEX");
  ds.First();
  ds.Insert();
  ds.Post();
  EXPECT_TRUE(ds.GotoBookmark(mark));
  EXPECT_EQ(ds.FieldByName("W_ID").AsInteger(), 3);
  ds.Delete();
  EXPECT_FALSE(ds.GotoBookmark(mark));
}

}  // namespace
}  // namespace vlm
