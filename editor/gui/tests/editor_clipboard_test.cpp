// Copy and paste between page editors through the system clipboard.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "editor/core/edit/editor_core.h"
#include "editor/gui/clipboard/editor_clipboard.h"
#include "foundation/testing/gui/gui_app.h"

namespace vlm::editor {
namespace {

using richdoc::Document;

struct Editor {
  explicit Editor(Document doc) : core(doc.styles()) { core.SetDocument(std::move(doc)); }
  bool appReady = (testing::GuiApplication(), true);
  EditorCore core;
  EditorClipboard clipboard{core};
};

richdoc::SharedStyleSheet Sheet(bool boldFirst) {
  auto sheet = std::make_shared<richdoc::StyleSheet>();
  sheet->textStyles.resize(2);
  sheet->textStyles[boldFirst ? 0 : 1].bold = true;
  sheet->paraStyles.resize(1);
  return sheet;
}

void Offer(QMimeData* data) { QGuiApplication::clipboard()->setMimeData(data); }

TEST(EditorInputClipboard, FragmentKeepsStylesPicturesAndTags) {
  Document source(Sheet(false));
  source.Append(richdoc::TextItem("Bold", 1));
  richdoc::Item picture = richdoc::PictureItem("red.png");
  picture.graphic = richdoc::Graphic{"png", "not really png", 4, 3};
  picture.tag = "href=x.html";
  source.Append(picture);
  Editor from{std::move(source)};
  from.core.SelectAll();
  ASSERT_TRUE(from.clipboard.Copy());
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), from.core.SelectedText());

  Editor to{Document(Sheet(true))};
  ASSERT_TRUE(to.clipboard.CanPaste());
  ASSERT_TRUE(to.clipboard.Paste());
  const Document& pasted = to.core.document();
  ASSERT_EQ(pasted.count(), 2);
  EXPECT_EQ(pasted.item(0).text, "Bold");
  EXPECT_EQ(pasted.item(0).textStyle, 0) << "mapped to the equal bold style";
  EXPECT_EQ(pasted.item(1).text, "red.png");
  EXPECT_EQ(pasted.item(1).tag, "href=x.html");
  ASSERT_TRUE(pasted.item(1).graphic);
  EXPECT_EQ(pasted.item(1).graphic->bytes, "not really png");

  ASSERT_TRUE(from.clipboard.Cut());
  EXPECT_EQ(from.core.document().count() == 0 || from.core.document().item(0).text.empty(), true);
  EXPECT_TRUE(from.core.Undo()) << "one step";
  EXPECT_EQ(from.core.document().item(0).text, "Bold");
}

TEST(EditorInputClipboard, PlainTextAndEmptyClipboard) {
  Editor editor{Document(Sheet(false))};
  auto* text = new QMimeData;
  text->setText("a\r\nb\x01");
  Offer(text);
  ASSERT_TRUE(editor.clipboard.Paste());
  ASSERT_EQ(editor.core.document().count(), 2);
  EXPECT_EQ(editor.core.document().item(0).text, "a");
  EXPECT_EQ(editor.core.document().item(1).text, "b");
  EXPECT_TRUE(editor.core.Undo());
  EXPECT_FALSE(editor.core.CanUndo()) << "one step";

  auto* broken = new QMimeData;
  broken->setData(kFragmentMimeType, "<not a document");
  broken->setText("plain");
  Offer(broken);
  ASSERT_TRUE(editor.clipboard.Paste());
  EXPECT_EQ(editor.core.document().item(0).text, "plain") << "falls back to the text";

  Offer(new QMimeData);
  const std::string before = editor.core.SelectedText();
  EXPECT_FALSE(editor.clipboard.CanPaste());
  EXPECT_FALSE(editor.clipboard.Paste());
  EXPECT_EQ(editor.core.document().item(0).text, "plain");
  editor.core.SetReadOnly(true);
  Offer(text = new QMimeData);
  text->setText("x");
  EXPECT_FALSE(editor.clipboard.Paste());
}

}  // namespace
}  // namespace vlm::editor
