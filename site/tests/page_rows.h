// A small page table for tests, built from rows in the test itself.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/dataset/dataset.h"

namespace vlm::testing {

// One record described by chained calls. Each setter returns the same row, so an expression such
// as PageRow(1, kNormal).File("a").Protected() can stand directly in a list, which copies the
// finished row. Only id and type are required, and a test spells out just the columns that differ
// from the defaults.
struct PageRow {
  int id;
  int type;
  std::string fileName;  // W_SPECIALPAGEID
  std::string folder;    // W_MENUIMAGE
  bool isProtected = false;
  std::string menuName;
  std::string language = "English";
  std::string category = "Main";
  // Without a value the ICON column is not written at all, which keeps an unset icon distinct from
  // icon 0.
  std::optional<int> icon;

  PageRow(int id, int type) : id(id), type(type) {}
  PageRow& File(std::string value) {
    fileName = std::move(value);
    return *this;
  }
  PageRow& Folder(std::string value) {
    folder = std::move(value);
    return *this;
  }
  PageRow& Protected() {
    isProtected = true;
    return *this;
  }
  PageRow& Menu(std::string value) {
    menuName = std::move(value);
    return *this;
  }
  PageRow& Language(std::string value) {
    language = std::move(value);
    return *this;
  }
  PageRow& Icon(int value) {
    icon = value;
    return *this;
  }
};

// Opens Table over the rows with W_INDEX in row order; the columns are the
// core columns the naming and look-up routines read.
inline void OpenPageRows(Dataset& table, const std::vector<PageRow>& rows) {
  table.CreateDataSet({{"W_ID", FieldType::Integer},
                       {"W_INDEX", FieldType::Integer},
                       {"W_PAGETYPE", FieldType::Integer},
                       {"W_LANGUAGE", FieldType::String, 50},
                       {"W_CATEGORY", FieldType::String, 100},
                       {"W_MENUNAME", FieldType::String, 100},
                       {"W_SPECIALPAGEID", FieldType::String, 100},
                       {"W_MENUIMAGE", FieldType::String, 100},
                       {"W_PROTECT", FieldType::Boolean},
                       {"ICON", FieldType::Integer}});
  // Indexes start at 1 and follow the order of the rows, so moving a row in a test changes which
  // blog its entries belong to. Ids are written as given and need not be sorted.
  int index = 1;
  for (const PageRow& row : rows) {
    table.Append();
    table.FieldByName("W_ID").SetInteger(row.id);
    table.FieldByName("W_INDEX").SetInteger(index++);
    table.FieldByName("W_PAGETYPE").SetInteger(row.type);
    table.FieldByName("W_LANGUAGE").SetString(row.language);
    table.FieldByName("W_CATEGORY").SetString(row.category);
    table.FieldByName("W_MENUNAME").SetString(row.menuName);
    // Written even when empty, so a row without a file name holds an empty string here.
    table.FieldByName("W_SPECIALPAGEID").SetString(row.fileName);
    table.FieldByName("W_MENUIMAGE").SetString(row.folder);
    table.FieldByName("W_PROTECT").SetBoolean(row.isProtected);
    if (row.icon) table.FieldByName("ICON").SetInteger(*row.icon);
    table.Post();
  }
  // Appending leaves the cursor on the last row, so it is put back on the first to give tests a
  // fixed starting point.
  table.First();
}

}  // namespace vlm::testing
