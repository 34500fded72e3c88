// Finding a page by its file name and folder.
#include <gtest/gtest.h>

#include "site/core/pages/page_by_file_name.h"
#include "platform/dataset/dataset.h"

namespace vlm {
namespace {

struct Page {
  int id;
  const char* file;
  const char* folder;  // nullptr: the column is null
};

void OpenPages(Dataset& table, const std::vector<Page>& pages) {
  table.CreateDataSet({{"W_ID", FieldType::Integer},
                       {"W_SPECIALPAGEID", FieldType::String, 100},
                       {"W_MENUIMAGE", FieldType::String, 100}});
  for (const Page& page : pages) {
    table.Append();
    table.FieldByName("W_ID").SetInteger(page.id);
    table.FieldByName("W_SPECIALPAGEID").SetString(page.file);
    if (page.folder) table.FieldByName("W_MENUIMAGE").SetString(page.folder);
    table.Post();
  }
}

TEST(FindPageIdByFileName, MatchesNameAndFolderExactly) {
  Dataset table;
  OpenPages(table, {{10, "about.html", "docs"},
                    {11, "about.html", ""},
                    {12, "news.html", nullptr},
                    {13, "it's.html", "x' OR '1'='1"},
                    {14, "home.html", "--root--"}});
  struct Case {
    const char* file;
    const char* folder;
    int id;
  } cases[] = {
      {"about.html", "docs", 10},
      {"about.html", "documents", 11},  // an empty folder stands for "documents"
      {"news.html", "documents", 12},   // so does a null one
      {"about.html", "", 11},
      {"news.html", "docs", 0},
      {"About.html", "docs", 0},
      {"", "docs", 0},
      {"it's.html", "x' OR '1'='1", 13},  // quotes are data, not filter syntax
      {"about.html", "x' OR '1'='1", 0},
      {"home.html", "--root--", 14},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FindPageIdByFileName(table, c.file, c.folder), c.id) << c.file << " " << c.folder;
  EXPECT_FALSE(table.Filtered());
  EXPECT_EQ(table.RecordCount(), 5);
}

}  // namespace
}  // namespace vlm
