// The site search over a copy of the page table: the text search over every
// text-like column and the per-kind conditions of the field search, which
// never change the page table itself.
#include <gtest/gtest.h>

#include <algorithm>

#include "commands/core/search/site_search.h"
#include "site_table_fixture.h"

namespace vlm {
namespace {

using testing::SitePage;

// Runs the site search on three pages and compares the ids of the records it keeps. The rows go
// into a page table, a SiteSearch is made over that table, and each search leaves its hits in
// Results, which Ids reads in table order. The page dates are set around this day: noon on it,
// midnight of the next day and three days before. That lets the date conditions be tried at their
// edges.
constexpr double kMay1 = 45413;  // 2024-05-01

// The three pages differ in what they leave out. Page 2 has no publish value at all, and page 3
// has empty texts, a price of 0 and a stored No.
std::vector<SitePage> SearchPages() {
  return {
      {.id = 1,
       .menu = "Home",
       .content = "Welcome to our Garden",
       .keywords = "plants",
       .price = 5,
       .published = true,
       .date = kMay1 + 0.5},
      {.id = 2,
       .menu = "Shop",
       .content = "Seeds and tools",
       .keywords = "garden shop",
       .price = 12.5,
       .publishedNull = true,
       .date = kMay1 + 1},
      {.id = 3, .menu = "Contact", .content = "", .keywords = "", .price = 0, .published = false, .date = kMay1 - 3},
  };
}

// Rewinds first, so it does not matter where the cursor stood, and leaves the cursor behind the
// last record.
std::vector<int> Ids(Dataset& records) {
  std::vector<int> ids;
  for (records.First(); !records.Eof(); records.Next()) ids.push_back(records.FieldByName("W_ID").AsInteger());
  return ids;
}

OfferedField FieldNamed(Dataset& pages, const std::string& name) {
  for (const OfferedField& field : SearchableFields(pages))
    if (field.name == name) return field;
  ADD_FAILURE() << name << " is not offered";
  return {};
}

TEST(SiteSearch, TextSearchKeepsRecordsWithAMatchAndNamesTheColumnsThatMatched) {
  Dataset pages;
  testing::OpenSiteTable(pages, SearchPages());
  SiteSearch search(pages, true);

  // Page content folds A-Z in a UTF-8 project, other texts compare exactly.
  EXPECT_EQ(search.SearchAllFields("garden"), (std::vector<std::string>{"W_PAGE", "W_METAKEYWORDS"}));
  // Page 1 matches through Garden in its content, where case is folded, and page 2 through garden
  // in its keywords, which match exactly.
  EXPECT_EQ(Ids(*search.Results()), (std::vector<int>{1, 2}));
  EXPECT_EQ(search.SearchAllFields("GARDEN"), (std::vector<std::string>{"W_PAGE"}));
  EXPECT_EQ(Ids(*search.Results()), (std::vector<int>{1}));

  // The menu name Shop differs in its first letter, so W_MENUNAME is not among the matching
  // columns although page 2 is found.
  EXPECT_EQ(search.SearchAllFields("shop"), (std::vector<std::string>{"W_METAKEYWORDS"}));
  EXPECT_EQ(Ids(*search.Results()), (std::vector<int>{2}));
  EXPECT_TRUE(search.SearchAllFields("SHOP").empty()) << "other text columns compare exactly in a UTF-8 project";

  EXPECT_TRUE(search.SearchAllFields("").empty());
  // A search without hits empties the earlier results instead of leaving the last ones standing.
  EXPECT_TRUE(search.Results()->IsEmpty()) << "an empty text matches nothing";
  EXPECT_EQ(pages.RecordCount(), 3) << "the page table keeps every record";
}

TEST(SiteSearch, FieldConditionsPerKind) {
  Dataset pages;
  testing::OpenSiteTable(pages, SearchPages());
  SiteSearch search(pages, true);
  struct Row {
    const char* name;
    const char* field;
    // Operators count from 1 and their meaning depends on the kind of column: 2 is contains for a
    // text, more than for a number and No for a Boolean.
    int op;
    const char* value;
    // Only the date rows use this; they leave the value text empty.
    double date;
    std::vector<int> ids;
  };
  // The dates are compared by whole days. Page 1 lies at noon of the day and still counts as on
  // it, and page 2 lies exactly at the next midnight and counts as after it. The prices are 5,
  // 12.5 and 0, so a value that is no number finds page 3.
  const Row rows[] = {
      {"text equal", "W_MENUNAME", 1, "Home", 0, {1}},
      {"text equal is exact", "W_MENUNAME", 1, "HOME", 0, {}},
      {"text contains", "W_MENUNAME", 2, "o", 0, {1, 2, 3}},
      {"text begins with", "W_MENUNAME", 3, "Sh", 0, {2}},
      {"text not equal", "W_MENUNAME", 4, "Home", 0, {2, 3}},
      {"text does not contain", "W_METAKEYWORDS", 5, "garden", 0, {1, 3}},
      {"text begins not with", "W_MENUNAME", 6, "C", 0, {1, 2}},
      {"content contains", "W_PAGE", 2, "tools", 0, {2}},
      {"number equal", "W_PRICE", 1, "12,5", 0, {2}},
      {"number more than", "W_PRICE", 2, "4", 0, {1, 2}},
      {"number less than", "W_PRICE", 3, "5", 0, {3}},
      {"number at most", "W_PRICE", 4, "5", 0, {1, 3}},
      {"number at least", "W_PRICE", 5, "5", 0, {1, 2}},
      {"number differs", "W_PRICE", 6, "5", 0, {2, 3}},
      {"no number counts as 0", "W_PRICE", 1, "x", 0, {3}},
      {"boolean yes", "W_WEBPUBLISH", 1, "", 0, {1}},
      {"boolean no takes empty fields", "W_WEBPUBLISH", 2, "", 0, {2, 3}},
      {"date on the day", "W_DATE", 1, "", kMay1, {1}},
      {"date after the day", "W_DATE", 2, "", kMay1, {2}},
      {"date before the day", "W_DATE", 3, "", kMay1, {3}},
      {"date up to the day", "W_DATE", 4, "", kMay1, {1, 3}},
      {"date from the day", "W_DATE", 5, "", kMay1, {1, 2}},
      {"date not on the day", "W_DATE", 6, "", kMay1, {2, 3}},
  };
  for (const Row& row : rows) {
    // One search object serves all the rows, so each call must start again from the full table and
    // not narrow the previous result.
    search.SearchInField({FieldNamed(pages, row.field), row.op, row.value, row.date});
    EXPECT_EQ(Ids(*search.Results()), row.ids) << row.name;
  }
  SiteSearch western(pages, false);  // charset 0 folds A-Z
  // The same condition finds nothing in the UTF-8 search above, so the project's charset alone
  // decides whether case matters.
  western.SearchInField({FieldNamed(pages, "W_MENUNAME"), 1, "HOME", 0});
  EXPECT_EQ(Ids(*western.Results()), (std::vector<int>{1}));
}

TEST(SiteSearch, OffersUserColumnsWithTheirOperators) {
  Dataset pages;
  testing::OpenSiteTable(pages, SearchPages());
  std::vector<std::string> names;
  for (const OfferedField& field : SearchableFields(pages)) names.push_back(field.name);
  // Both columns exist in the fixture's table, so their absence here comes from the filter on
  // offered columns.
  EXPECT_EQ(std::count(names.begin(), names.end(), "W_INDEX"), 0);
  EXPECT_EQ(std::count(names.begin(), names.end(), "W_PAGETYPE"), 0);
  EXPECT_EQ(FieldNamed(pages, "W_PAGE").caption, "Page");
  EXPECT_EQ(SearchOperators(ValueKind::kBoolean), (std::vector<std::string>{"is Yes", "is No"}));
  // The list counts from 0 and the operators from 1, so entry 2 is operator 3, the one used above
  // for dates before the day.
  EXPECT_EQ(SearchOperators(ValueKind::kDate)[2], "less than");
  EXPECT_EQ(PreselectedOperator(ValueKind::kText), 1);
  EXPECT_EQ(PreselectedOperator(ValueKind::kMemo), 0);
}

}  // namespace
}  // namespace vlm
