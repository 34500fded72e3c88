// A page kept in a code page turns into Unicode at every cell depth.
#include <gtest/gtest.h>

#include "editor/core/convert/unicode_conversion.h"
#include "editor_fixtures.h"

namespace vlm::editor {
namespace {

using namespace testing;
using richdoc::Item;

TEST(EditorCoreUnicode, EightBitItemsDecodeAtEveryDepthAsOneStep) {
  auto sheet = SmallSheet();
  for (auto& style : sheet->textStyles) style.unicode = false;
  richdoc::Document doc = Runs(sheet, {"caf\xE9", "already UTF-8 \xC3\xA9"});
  doc.item(0).wide = false;
  doc.item(1).wide = false;  // valid UTF-8 stays as it is
  Item outer = richdoc::TableItem(1, 1, sheet);
  Item inner = richdoc::TableItem(1, 1, sheet);
  Item nested = richdoc::TextItem("na\xEFve");
  nested.wide = false;
  inner.table->cell(0, 0).document->Append(nested);
  outer.table->cell(0, 0).document->Append(inner);
  doc.Append(outer);

  EditorCore editor(sheet);
  editor.SetDocument(std::move(doc));
  // The sheet stays Unicode after undo; the items come back as they were.
  const std::string before = richdoc::SaveVdoc(editor.document());
  editor.SetCaret(At(0, 4));
  ASSERT_TRUE(editor.ConvertEditorToUnicode(1252));
  const auto& items = editor.document().items();
  EXPECT_EQ(items[0].text, "caf\xC3\xA9");
  EXPECT_EQ(items[1].text, "already UTF-8 \xC3\xA9");
  const Item& deep = items[2].table->cell(0, 0).document->item(0).table->cell(0, 0).document->item(0);
  EXPECT_EQ(deep.text, "na\xC3\xAFve");
  editor.document().Walk([](const richdoc::Document&, const Item& item, int) { EXPECT_TRUE(item.wide); });
  for (const auto& style : sheet->textStyles) EXPECT_TRUE(style.unicode);
  EXPECT_EQ(CheckConsistency(editor), "");

  ASSERT_TRUE(editor.Undo());
  EXPECT_EQ(richdoc::SaveVdoc(editor.document()), before);
  EXPECT_FALSE(editor.CanUndo());
}

}  // namespace
}  // namespace vlm::editor
