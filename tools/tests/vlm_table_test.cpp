// The table tool: text form of a table, and conversion between the forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/testing/temp_folder.h"
#include "platform/dataset/row_store.h"
#include "tools/vlm_table/table_text.h"

namespace vlm {
namespace {

// Checks the tab-separated text form of a table, first from rows built in memory, then through the
// table tool, whose text must survive conversion to the compact form and back to XML. RunTool
// hands its arguments to a shell, so callers quote their paths. It merges stderr into the returned
// text, and the status it reports is the wait status from pclose.
std::string RunTool(const std::string& arguments, int* status = nullptr) {
  std::string out;
  FILE* pipe = popen((std::string(VLM_TABLE_TOOL) + " " + arguments + " 2>&1").c_str(), "r");
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  const int rc = pclose(pipe);
  if (status) *status = rc;
  return out;
}

TEST(PageTableStoreTool, WritesEscapesNullsAndBlobs) {
  TableContents table;
  table.fields = {FieldDef("W_ID", FieldType::Integer), FieldDef("W_NAME"), FieldDef("W_PAGE", FieldType::Blob),
                  FieldDef("W_DATE", FieldType::Date)};
  // The explicit length 2 keeps the leading zero byte; 00 FF becomes AP8= in Base64. Day 45306 is
  // written as 20240115.
  table.rows.push_back(std::make_shared<const std::vector<Value>>(
      std::vector<Value>{Value(1), Value("a\tb\\c\r\nd"), Value(std::string("\0\xff", 2)), Value(45306.0)}));
  // An empty string gives an empty cell, a null gives \N.
  table.rows.push_back(
      std::make_shared<const std::vector<Value>>(std::vector<Value>{Value(2), Value(""), Value(), Value()}));
  EXPECT_EQ(TableAsText(table),
            "W_ID\tW_NAME\tW_PAGE\tW_DATE\n"
            "1\ta\\tb\\\\c\\r\\nd\tAP8=\t20240115\n"
            "2\t\t\\N\t\\N\n");
}

TEST(PageTableStoreTool, ConvertingToTheCompactFormAndBackKeepsTheText) {
  testing::TempFolder tmp;
  const std::string fixture = testing::FixturePath(VLM_FIXTURES_DIR, "Web.xml");
  const std::string text = RunTool("'" + fixture + "'");
  EXPECT_TRUE(text.starts_with("W_ID\tW_INDEX\t")) << text;
  EXPECT_NE(text.find("o'brien"), std::string::npos);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 13);

  // Empty output also rules out messages on stderr.
  EXPECT_EQ(RunTool("'" + fixture + "' --to '" + tmp / "Web.cds" + "'"), "");
  EXPECT_EQ(RunTool("'" + tmp / "Web.cds" + "'"), text);
  EXPECT_EQ(RunTool("'" + tmp / "Web.cds" + "' --to '" + tmp / "back.xml" + "'"), "");
  EXPECT_EQ(RunTool("'" + tmp / "back.xml" + "'"), text);

  int status = 0;
  const std::string error = RunTool("'" + tmp / "missing.xml" + "'", &status);
  EXPECT_NE(status, 0);
  EXPECT_NE(error.find("missing.xml"), std::string::npos);
}

}  // namespace
}  // namespace vlm
