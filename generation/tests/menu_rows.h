// A small page table for menu tests and benchmarks, built from rows in the
// caller itself.
#pragma once
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "platform/dataset/dataset.h"

namespace vlm::testing {

// One page record for OpenMenuRows. The constructor takes the id, menu and page name; every other
// field keeps the default shown here. Each setter changes the row and returns it by reference, so
// a test can write MenuRow(2, "Open", "B").Protected(9) right inside a vector's braces and name
// only what differs from a plain page.
struct MenuRow {
  int id;
  std::string category;
  std::string menuName;
  int level = 0;
  int type = 0;
  bool hidden = false;
  bool isProtected = false;
  int icon = 0;
  std::string title;
  std::string frame;
  std::string externalLink;
  std::string menuHtml;
  std::string folder;
  std::string fileName;
  std::string language = "English";

  MenuRow(int id, std::string category, std::string menuName)
      : id(id), category(std::move(category)), menuName(std::move(menuName)) {}
  MenuRow& Level(int value) {
    level = value;
    return *this;
  }
  MenuRow& Type(int value) {
    type = value;
    return *this;
  }
  MenuRow& Hidden() {
    hidden = true;
    return *this;
  }
  // Sets two fields at once: the flag goes to W_PROTECT and the login page's id travels in the
  // Icon column.
  MenuRow& Protected(int loginPage) {
    isProtected = true;
    icon = loginPage;
    return *this;
  }
  MenuRow& Title(std::string value) {
    title = std::move(value);
    return *this;
  }
  // The target is stored as the frame, so GetItemTarget can find it in W_FRAME.
  MenuRow& External(std::string link, std::string target) {
    externalLink = std::move(link);
    frame = std::move(target);
    return *this;
  }
  MenuRow& Html(std::string value) {
    menuHtml = std::move(value);
    return *this;
  }
  MenuRow& Folder(std::string value) {
    folder = std::move(value);
    return *this;
  }
  MenuRow& File(std::string value) {
    fileName = std::move(value);
    return *this;
  }
  MenuRow& Language(std::string value) {
    language = std::move(value);
    return *this;
  }
};

// Opens Table over the rows, W_INDEX in row order; each page's file is its
// menu name in lower case + ".html" unless given.
inline void OpenMenuRows(Dataset& table, const std::vector<MenuRow>& rows) {
  // The columns are declared before any record is added, since the loop below fills them by name.
  // A column added to the values must be added here too.
  std::vector<FieldDef> columns;
  for (const char* name : {"W_ID", "W_INDEX", "W_PAGETYPE", "W_MENULEVEL", "Icon"}) {
    columns.push_back({name, FieldType::Integer});
  }
  for (const char* name : {"W_LANGUAGE", "W_CATEGORY", "W_MENUNAME", "W_MENUTITLE", "W_FRAME", "W_EXTERNLINK",
                           "W_MENUHTML", "W_SPECIALPAGEID", "W_MENUIMAGE"}) {
    columns.push_back({name, FieldType::String, 200});
  }
  for (const char* name : {"W_NOTINMENU", "W_PROTECT"}) columns.push_back({name, FieldType::Boolean});
  table.CreateDataSet(std::move(columns));
  // W_INDEX counts from 1 in row order and ignores the ids, so rows with ids 7 and 3 get indexes 1
  // and 2.
  int index = 1;
  for (const MenuRow& row : rows) {
    // Works on a copy, as the rows are const. Spaces and bars become underscores and the rest goes
    // to lower case: "My Page|Two" gives "my_page_two.html". A name given through File is used
    // unchanged, without an added ending.
    std::string file = row.fileName;
    if (file.empty()) {
      for (char c : row.menuName) file += c == ' ' || c == '|' ? '_' : static_cast<char>(std::tolower(c));
      file += ".html";
    }
    // Two fields land under column names that differ from their own: the file goes to
    // W_SPECIALPAGEID and the folder to W_MENUIMAGE.
    const std::pair<const char*, Value> values[] = {{"W_ID", row.id},
                                                    {"W_INDEX", index++},
                                                    {"W_PAGETYPE", row.type},
                                                    {"W_MENULEVEL", row.level},
                                                    {"Icon", row.icon},
                                                    {"W_LANGUAGE", row.language},
                                                    {"W_CATEGORY", row.category},
                                                    {"W_MENUNAME", row.menuName},
                                                    {"W_MENUTITLE", row.title},
                                                    {"W_FRAME", row.frame},
                                                    {"W_EXTERNLINK", row.externalLink},
                                                    {"W_MENUHTML", row.menuHtml},
                                                    {"W_SPECIALPAGEID", file},
                                                    {"W_MENUIMAGE", row.folder},
                                                    {"W_NOTINMENU", row.hidden},
                                                    {"W_PROTECT", row.isProtected}};
    // Each row becomes its own record: appended, filled, then posted before the next one starts.
    table.Append();
    for (const auto& [column, value] : values) table.FieldByName(column).SetValue(value);
    table.Post();
  }
  // Leaves the cursor on the first row instead of the last one appended.
  table.First();
}

}  // namespace vlm::testing
