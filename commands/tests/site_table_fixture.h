// A small page table for the site search and replace tests: one row per
// page with a menu name, a category, the page's content written from plain
// text, and a text, number, Boolean and date column of the user's.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "document/core/vdoc.h"
#include "editor/core/edit/editor_core.h"
#include "platform/dataset/dataset.h"

namespace vlm::testing {

struct SitePage {
  int id;
  std::string menu;
  std::string content;  // plain text; "" for an empty page
  std::string keywords;
  double price = 0;
  bool published = false;
  bool publishedNull = false;
  double date = 0;
  std::string category = "Main";
};

inline richdoc::SharedStyleSheet SiteTableStyles() {
  auto sheet = std::make_shared<richdoc::StyleSheet>();
  sheet->textStyles.resize(8);  // a link style (4) among them
  sheet->paraStyles.resize(1);
  return sheet;
}

// Page content as the page table stores it.
inline std::string ContentFromText(const std::string& text) {
  editor::EditorCore editor(SiteTableStyles());
  if (!text.empty()) editor.InsertText(text);
  return richdoc::SaveVdoc(editor.document());
}

inline void OpenSiteTable(Dataset& table, const std::vector<SitePage>& pages) {
  table.CreateDataSet({{"W_ID", FieldType::Integer},
                       {"W_INDEX", FieldType::Integer},
                       {"W_PAGETYPE", FieldType::Integer},
                       {"W_LANGUAGE", FieldType::String, 50},
                       {"W_CATEGORY", FieldType::String, 100},
                       {"W_MENUNAME", FieldType::String, 100},
                       {"W_METAKEYWORDS", FieldType::String, 250},
                       {"W_PAGE", FieldType::Blob},
                       {"W_PRICE", FieldType::Float},
                       {"W_WEBPUBLISH", FieldType::Boolean},
                       {"W_DATE", FieldType::DateTime},
                       {"W_PAGECSS", FieldType::Memo}});
  int index = 1;
  for (const SitePage& page : pages) {
    table.Append();
    table.FieldByName("W_ID").SetInteger(page.id);
    table.FieldByName("W_INDEX").SetInteger(index++);
    table.FieldByName("W_PAGETYPE").SetInteger(0);
    table.FieldByName("W_LANGUAGE").SetString("English");
    table.FieldByName("W_CATEGORY").SetString(page.category);
    table.FieldByName("W_MENUNAME").SetString(page.menu);
    table.FieldByName("W_METAKEYWORDS").SetString(page.keywords);
    table.FieldByName("W_PAGE").SetString(ContentFromText(page.content));
    table.FieldByName("W_PRICE").SetFloat(page.price);
    if (!page.publishedNull) table.FieldByName("W_WEBPUBLISH").SetBoolean(page.published);
    if (page.date != 0) table.FieldByName("W_DATE").SetDateTime(page.date);
    table.Post();
  }
  table.First();
}

}  // namespace vlm::testing
