// The pastes of the page editor commands with the system clipboard: Unicode
// or Shift pastes plain text, a plain paste imports the HTML, and paste as
// text with an empty clipboard leaves the page alone.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "commands/gui/editor_commands.h"
#include "document/core/vdoc.h"
#include "editor/core/edit/editor_core.h"
#include "editor/core/text/plain_text.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"

namespace vlm {
namespace {

// The two text styles differ only in bold, so a run whose style is not 0 shows that formatting
// came in with a paste.
constexpr char kPage[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<vdoc version="1">
<styles>
<textstyle StyleName="Normal"/>
<textstyle StyleName="Normal" Style="B"/>
<parastyle/>
</styles>
<text>page</text>
</vdoc>
)";

// A fresh editor for each scope, with the caret behind the page's one word, so an undo step found
// later can only come from the paste under test.
class PastePage {
 public:
  PastePage() {
    richdoc::Document doc;
    const richdoc::VdocResult result = richdoc::LoadVdoc(kPage, doc, "page.vdoc");
    // The document and the editor share this one sheet, so a style index means the same in both.
    auto sheet = std::make_shared<richdoc::StyleSheet>(*result.styles);
    doc.SetStyles(sheet);
    editor = std::make_unique<editor::EditorCore>(sheet);
    editor->SetDocument(std::move(doc));
    // Offset 4 is the end of "page"; pasted text follows it directly.
    editor->SetCaret({{}, 0, 4});
  }
  // The page's text runs joined.
  std::string Text() const {
    std::string text = editor::EditorDocumentText(editor->document());
    std::erase(text, '|');
    return text;
  }
  std::unique_ptr<editor::EditorCore> editor;
};

// Offers the same words as HTML and as plain text, so only the styles tell which of the two was
// pasted. The clipboard takes ownership of the data.
void OfferHtml() {
  auto* data = new QMimeData;
  data->setHtml("<p><b>bold</b> words</p>");
  data->setText("bold words");
  QGuiApplication::clipboard()->setMimeData(data);
}

TEST(EditorCommandsPaste, UnicodeAndShiftPastePlainTextAndAPlainPasteImportsTheHtml) {
  testing::GuiApplication();
  EditorCommands commands;
  {
    PastePage page;
    // The tags here are plain text and must arrive as typed characters, with the leading blank
    // kept.
    QGuiApplication::clipboard()->setText(" <b>as typed</b>");
    ASSERT_TRUE(commands.PasteFromClipboard(*page.editor, true, -1));
    EXPECT_EQ(page.Text(), "page <b>as typed</b>");
    ASSERT_TRUE(page.editor->Undo());
    EXPECT_FALSE(page.editor->CanUndo());  // one step
  }
  {
    PastePage page;
    OfferHtml();
    ASSERT_TRUE(commands.PasteFromClipboard(*page.editor, false, -1));
    EXPECT_NE(page.Text().find("bold words"), std::string::npos);
    // Finding the words is not enough, since the plain text holds them too; the run with "bold"
    // must also have a style other than 0.
    bool boldItem = false;
    for (const richdoc::Item& item : page.editor->document().items())
      boldItem = boldItem || (item.text.find("bold") != std::string::npos && item.textStyle != 0);
    EXPECT_TRUE(boldItem) << richdoc::SaveVdoc(page.editor->document());
  }
  {
    PastePage page;
    testing::FakeKeys keys;
    // The call below is the same as in the scope before; only the held Shift key makes it paste
    // without styles.
    keys.Hold(VK_SHIFT);
    OfferHtml();
    ASSERT_TRUE(commands.PasteFromClipboard(*page.editor, false, -1));
    for (const richdoc::Item& item : page.editor->document().items()) EXPECT_EQ(item.textStyle, 0);
  }
}

TEST(EditorCommandsPaste, PasteAsTextWithoutTextChangesNothing) {
  testing::GuiApplication();
  EditorCommands commands;
  PastePage page;
  QGuiApplication::clipboard()->clear();
  EXPECT_FALSE(commands.PasteAsPlainText(*page.editor, 1));
  EXPECT_EQ(page.Text(), "page");
  EXPECT_FALSE(page.editor->CanUndo());
  // The same editor then accepts a paste, which shows that the refusal came from the empty
  // clipboard.
  OfferHtml();
  ASSERT_TRUE(commands.PasteAsPlainText(*page.editor, 1));
  EXPECT_EQ(page.Text(), "pagebold words");
}

}  // namespace
}  // namespace vlm
