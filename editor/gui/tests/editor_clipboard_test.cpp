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

// Member order matters: appReady is declared first, so the GUI application exists before the core
// and the clipboard are built. The core takes the document's styles before the constructor's body
// moves the document away.
struct Editor {
  explicit Editor(Document doc) : core(doc.styles()) { core.SetDocument(std::move(doc)); }
  bool appReady = (testing::GuiApplication(), true);
  EditorCore core;
  EditorClipboard clipboard{core};
};

// Two sheets with the same looks at different numbers: bold is style 0 with boldFirst, otherwise
// style 1. Pasting between them shows whether styles are matched by look or by number.
richdoc::SharedStyleSheet Sheet(bool boldFirst) {
  auto sheet = std::make_shared<richdoc::StyleSheet>();
  sheet->textStyles.resize(2);
  sheet->textStyles[boldFirst ? 0 : 1].bold = true;
  sheet->paraStyles.resize(1);
  return sheet;
}

// The system clipboard takes ownership of the data, so callers pass a new object and never delete
// it.
void Offer(QMimeData* data) { QGuiApplication::clipboard()->setMimeData(data); }

// The source sheet has bold at 1 and the target sheet at 0, so the pasted "Bold" must change its
// style number from 1 to 0.
TEST(EditorInputClipboard, FragmentKeepsStylesPicturesAndTags) {
  Document source(Sheet(false));
  source.Append(richdoc::TextItem("Bold", 1));
  richdoc::Item picture = richdoc::PictureItem("red.png");
  // The bytes need not decode: the test checks that they travel unchanged through the clipboard.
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
  // After cutting everything, either no item or one empty item is accepted.
  EXPECT_EQ(from.core.document().count() == 0 || from.core.document().item(0).text.empty(), true);
  EXPECT_TRUE(from.core.Undo()) << "one step";
  EXPECT_EQ(from.core.document().item(0).text, "Bold");
}

TEST(EditorInputClipboard, PlainTextAndEmptyClipboard) {
  Editor editor{Document(Sheet(false))};
  auto* text = new QMimeData;
  // The line break must split the text into two items, and the control character after "b" must be
  // dropped.
  text->setText("a\r\nb\x01");
  Offer(text);
  ASSERT_TRUE(editor.clipboard.Paste());
  ASSERT_EQ(editor.core.document().count(), 2);
  EXPECT_EQ(editor.core.document().item(0).text, "a");
  EXPECT_EQ(editor.core.document().item(1).text, "b");
  EXPECT_TRUE(editor.core.Undo());
  EXPECT_FALSE(editor.core.CanUndo()) << "one step";

  auto* broken = new QMimeData;
  // The fragment type is present but cannot be parsed, so Paste has to go on to the plain text
  // offered beside it.
  broken->setData(kFragmentMimeType, "<not a document");
  broken->setText("plain");
  Offer(broken);
  ASSERT_TRUE(editor.clipboard.Paste());
  EXPECT_EQ(editor.core.document().item(0).text, "plain") << "falls back to the text";

  // Data with no formats at all: nothing can be pasted and the document stays as it was.
  Offer(new QMimeData);
  const std::string before = editor.core.SelectedText();
  EXPECT_FALSE(editor.clipboard.CanPaste());
  EXPECT_FALSE(editor.clipboard.Paste());
  EXPECT_EQ(editor.core.document().item(0).text, "plain");
  // Read-only is set while the editor could otherwise take text, so the refusal below comes from
  // that state.
  editor.core.SetReadOnly(true);
  Offer(text = new QMimeData);
  text->setText("x");
  EXPECT_FALSE(editor.clipboard.Paste());
}

TEST(EditorInputClipboard, HtmlFromOtherProgramsAndCellsAsTabbedLines) {
  Editor editor{Document(Sheet(false))};
  std::vector<LinkReading> links;
  // Records each link the paste reads, with its origin, so the test can see that the hook ran
  // exactly once.
  editor.core.events().onReadHyperlink = [&](LinkReading& link) { links.push_back(link); };
  auto* html = new QMimeData;
  html->setHtml(QStringLiteral("<b>Hi</b> <a href=\"x.html\">x</a>"));
  html->setText(QStringLiteral("Hi x"));
  Offer(html);
  ASSERT_TRUE(editor.clipboard.Paste());
  const Document& pasted = editor.core.document();
  // Only a lower bound: how the space and the link are divided into items is left open.
  ASSERT_GE(pasted.count(), 2);
  EXPECT_EQ(pasted.item(0).text, "Hi");
  EXPECT_TRUE(pasted.styles()->Text(pasted.item(0).textStyle).bold);
  ASSERT_EQ(links.size(), 1u);
  EXPECT_EQ(links[0].origin, LinkOrigin::Pasted);
  EXPECT_NE(links[0].target.find("x.html"), std::string::npos);
  EXPECT_TRUE(editor.core.Undo());
  EXPECT_FALSE(editor.core.CanUndo()) << "one step";

  Document table(Sheet(false));
  richdoc::Table& cells = *table.Append(richdoc::TableItem(2, 3, table.styles())).table;
  const char* texts[2][3] = {{"a", "b", "c"}, {"d", "", "f"}};
  // Empty texts add no item, so cell (1, 1) stays empty and shows up in the copied text as nothing
  // after its tab.
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c)
      if (*texts[r][c]) cells.cell(r, c).document->Append(richdoc::TextItem(texts[r][c]));
  cells.cell(0, 0).document->Append(richdoc::TextItem("second para"));
  Editor grid{std::move(table)};
  // Selects rows 0 to 1 and columns 0 to 1, so "c" and "f" stay out. Cells are parted by tabs and
  // rows by line breaks, and the two paragraphs of the first cell are joined by a space.
  ASSERT_TRUE(grid.core.SelectCells(Position{{}, 0, 0}, 0, 0, 1, 1));
  ASSERT_TRUE(grid.clipboard.Copy());
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "a second para\tb\nd\t");
}

}  // namespace
}  // namespace vlm::editor
