// A small page in the editing core for the command tests: text, a 2 x 3
// table whose cell a2 holds a one-cell div table, and a picture.
#pragma once
#include <string>

#include "document/core/vdoc.h"
#include "editor/core/edit/editor_core.h"
#include "platform/testing/temp_folder.h"

namespace vlm::testing {

inline constexpr int kTableItem = 1;
inline constexpr int kPictureItem = 2;

class CommandPage {
 public:
  CommandPage() {
    stored = ReadFileBytes(std::string(VLM_FIXTURES_DIR) + "page.vdoc");
    richdoc::Document doc;
    const richdoc::VdocResult result = richdoc::LoadVdoc(stored, doc, "page.vdoc");
    sheet = std::make_shared<richdoc::StyleSheet>(result.styles ? *result.styles : richdoc::StyleSheet{});
    doc.SetStyles(sheet);
    editor = std::make_unique<editor::EditorCore>(sheet);
    editor->SetDocument(std::move(doc));
    stored = Bytes();
  }
  std::string Bytes() const { return richdoc::SaveVdoc(editor->document()); }
  const richdoc::Table& Table() const { return *editor->document().item(kTableItem).table; }
  editor::Position TablePosition() const { return {{}, kTableItem, 0}; }
  // The caret into cell (row, col) of the page's table.
  bool CaretInCell(int row, int col) { return editor->SetCaret({{{kTableItem, row, col}}, 0, 0}); }

  richdoc::SharedStyleSheet sheet;
  std::unique_ptr<editor::EditorCore> editor;
  std::string stored;  // the page as loaded
};

}  // namespace vlm::testing
