// The records a page layout preset covers: the companion records that lead
// back to the page, in their order, and never a record of another page.
#include <gtest/gtest.h>

#include "commands/core/pagefiles/preset_records.h"
#include "platform/dataset/dataset.h"
#include "site/tests/page_rows.h"

namespace vlm {
namespace {

struct Row {
  int id;
  int type;
};

std::vector<Row> Found(Dataset& table, int pageId, int pageType) {
  std::vector<Row> rows;
  for (const PresetRecord& record : PresetCompanionRecords(table, pageId, pageType))
    rows.push_back({record.pageId, record.pageType});
  return rows;
}

bool operator==(const Row& a, const Row& b) { return a.id == b.id && a.type == b.type; }

TEST(PresetRecords, CompanionsAreTakenByTheirLinkToThePageAndStopAtTheFirstMissing) {
  Dataset table;
  testing::OpenPageRows(table, {{10, 181}, {11, 187}, {12, 186}, {13, 185}, {14, 184}, {15, 183}, {16, 182},
                                {20, 18},  {21, 117},             // a form and its submit page
                                {30, 19},  {31, 0},               // the next record is another page
                                {40, 181}, {41, 187}, {43, 185},  // W_ID 42 is missing
                                {50, 190}, {51, 192}, {52, 191}, {60, 133}, {61, 134}, {70, 0},   {71, 117}});
  const struct {
    const char* what;
    int id, type;
    std::vector<Row> expected;
  } cases[] = {
      {"shop", 10, 181, {{11, 187}, {12, 186}, {13, 185}, {14, 184}, {15, 183}, {16, 182}}},
      {"request form", 20, 18, {{21, 117}}},
      {"foreign next record", 30, 19, {}},
      {"gap in the shop's parts", 40, 181, {{41, 187}}},
      {"catalog", 50, 190, {{51, 192}, {52, 191}}},
      {"newsletter", 60, 133, {{61, 134}}},
      {"plain page", 70, 0, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Found(table, c.id, c.type), c.expected) << c.what;
}

}  // namespace
}  // namespace vlm
