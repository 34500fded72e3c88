// The HTML code dialog: the tag's code shown, the new code written as the
// object's marker, which the hub expands back to the same code; page tags
// refused, presets asking for the site's address, find and replace, and
// the code coloured as HTML; keys typed as it opens go into the code.
#include "plugins/gui/widgets/html_code_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/testing/fakes.h"
#include "foundation/gui/text/html_highlighter.h"
#include "foundation/testing/gui/modal_responder.h"
#include "plugins/core/editing/plugin_editors.h"
#include "plugins/core/hub/html_code_plugin.h"
#include "plugins/gui/widgets/memo_search.h"

namespace vlm {
namespace {

TEST(HtmlCodeDialog, EditsTheCode) {
  testing::ModalResponder responder;
  PluginEditRequest request;
  PluginEditorCall call{request};
  // The charset decides whether the check box is offered: visible with -1 here, hidden with 0 in
  // the test of refused tags.
  call.charset = -1;
  call.params = "%HTMLCODE&type=PLUGIN&<CODE>%3Cb%3Eold%3C%2Fb%3E</CODE><CHRSET>-1</CHRSET>&%";
  std::string shown;
  // Chosen to strain the marker: quotes, letters beyond ASCII, and the percent and ampersand signs
  // that the marker itself uses.
  const std::string code = "<p class=\"x\">Größe, 100% & more</p>";
  // These steps serve two calls of the editor. The first two edit and confirm in the first call,
  // and btn_Cancel waits for the second one below.
  responder
      .Then([&](QWidget* dialog) {
        EXPECT_TRUE(dialog->findChild<QCheckBox*>("chb_notasuni")->isVisible()) << "offered in UTF-8 projects";
        auto* memo = dialog->findChild<QPlainTextEdit*>("memo_code");
        // Copied out as a string because the dialog is gone once the editor returns.
        shown = memo->toPlainText().toStdString();
        memo->setPlainText(QString::fromStdString(code));
      })
      .Click("btn_Ok")
      .Click("btn_Cancel");
  const std::string tag = EditHtmlCodeObject(call);
  EXPECT_EQ(shown, "<b>old</b>");
  // The expected start stops at "Gr", before the first letter beyond ASCII; the round trip below
  // covers the rest.
  EXPECT_TRUE(tag.starts_with("%HTMLCODE&type=PLUGIN&<CODE>%3Cp%20class%3D%22x%22%3EGr")) << tag;
  // The CHRSET element of the old marker is not carried over; a UNI element stands in its place.
  EXPECT_TRUE(tag.ends_with("</CODE><UNI>FALSE</UNI>&%")) << tag;
  EXPECT_EQ(HtmlCodeOf(tag), code);
  // Cancelling gives back the parameters as they came in, not a marker written anew.
  EXPECT_EQ(EditHtmlCodeObject(call), call.params);  // cancelled
  // A new object starts empty.
  call.params = "</CODE></CODE><CHRSET>-1</CHRSET>";
  responder
      .Then([&](QWidget* dialog) {
        // shown still holds the old code from the first call, so the empty result below also
        // proves that this step ran.
        shown = dialog->findChild<QPlainTextEdit*>("memo_code")->toPlainText().toStdString();
      })
      .Click("btn_Cancel");
  EditHtmlCodeObject(call);
  EXPECT_EQ(shown, "");
}

TEST(HtmlCodeDialog, OpensWithTheCodeBoxTakingTheKeys) {
  testing::ModalResponder responder;
  PluginEditRequest request;
  PluginEditorCall call{request};
  // Starts from a marker with empty code, so what is read back at the end is exactly what was
  // typed.
  call.params = BuildHtmlCodePlugin("", 0, false);
  responder
      .Then([](QWidget*) {
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        // The keys go to whichever widget has the focus, not to the code box by name. If another
        // widget had it, the text would not reach the code.
        QTest::keyClicks(QApplication::focusWidget(), "<b>HTMLTEST</b>");
      })
      .Click("btn_Ok");
  EXPECT_EQ(HtmlCodeOf(EditHtmlCodeObject(call)), "<b>HTMLTEST</b>");
}

TEST(HtmlCodeDialog, RefusesPageTagsAndStaysOpen) {
  testing::ModalResponder responder;
  testing::RecordingSink messages;
  PluginEditRequest request;
  PluginEditorCall call{request};
  call.charset = 0;
  call.params = BuildHtmlCodePlugin("<b>x</b>", 0, false);
  // The second Then finds the same dialog still open after the refused OK and replaces the code;
  // only the second OK ends the call.
  responder
      .Then([](QWidget* dialog) {
        EXPECT_FALSE(dialog->findChild<QCheckBox*>("chb_notasuni")->isVisible());
        dialog->findChild<QPlainTextEdit*>("memo_code")->setPlainText("<body><p>y</p></body>");
      })
      .Click("btn_Ok")
      .Then([](QWidget* dialog) {
        EXPECT_TRUE(dialog->isVisible()) << "the refused code stays in the dialog";
        dialog->findChild<QPlainTextEdit*>("memo_code")->setPlainText("<p>y</p>");
      })
      .Click("btn_Ok");
  // The result must equal a marker built straight from the allowed code, so nothing of the refused
  // text may remain.
  EXPECT_EQ(EditHtmlCodeObject(call), BuildHtmlCodePlugin("<p>y</p>", 0, false));
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(messages.messages[0].text, kPageLevelTagsRefused);
}

TEST(HtmlCodeDialog, FindAndReplace) {
  testing::RecordingSink messages;
  TfrmHtmlCode dialog;
  // The words begin at 0, 3 and 6, and only the middle one differs in case; the positions below
  // follow from this.
  dialog.memo_code->setPlainText("ab AB ab");
  dialog.btn_find->click();
  auto* find = dialog.findChild<MemoSearchDialog*>("FindDialog");
  ASSERT_NE(find, nullptr);
  find->ed_find->setText("ab");
  EXPECT_TRUE(find->FindNext());
  EXPECT_EQ(dialog.memo_code->textCursor().selectionStart(), 0) << "the first hit at the very start";
  // Jumps from 0 to 6, passing over "AB" at 3.
  EXPECT_TRUE(find->FindNext());
  EXPECT_EQ(dialog.memo_code->textCursor().selectionStart(), 6) << "the search counts case";
  // The search does not start again at the top after the last hit; it reports the end and returns
  // false.
  EXPECT_FALSE(find->FindNext());
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(messages.messages[0].text, "There are no further occurences of \"ab\".");

  // Replace works in the selected region, ignoring case.
  QTextCursor region = dialog.memo_code->textCursor();
  // The first position sets the anchor at 0 and the second moves only the cursor, so the selection
  // covers "ab AB" and leaves out the word at 6.
  region.setPosition(0);
  region.setPosition(5, QTextCursor::KeepAnchor);
  // textCursor returns a copy, so the selection takes effect only once it is set back, and that
  // has to happen before the replace dialog is opened.
  dialog.memo_code->setTextCursor(region);
  dialog.btn_replace->click();
  auto* replace = dialog.findChild<MemoSearchDialog*>("ReplaceDialog");
  ASSERT_NE(replace, nullptr);
  replace->ed_find->setText("ab");
  replace->ed_replace->setText("x");
  replace->ReplaceAll();
  EXPECT_EQ(dialog.memo_code->toPlainText(), "x x ab");
}

TEST(HtmlCodeDialog, PresetWithTheSiteAddress) {
  testing::ModalResponder responder;
  TfrmHtmlCode dialog;
  // Queued first, because loading the preset opens the question and waits for its answer.
  responder
      .Then([](QWidget* ask) {
        EXPECT_EQ(ask->windowTitle(), "site url");
        ask->findChild<QLineEdit*>()->setText("www.a.de");
      })
      .Click("OK");
  // LoadPresetText expects the preset in its escaped form, so the text is escaped here as a stored
  // preset would be.
  dialog.LoadPresetText(EscapeNonWordChars("<a href=\"%SITE_URL%\">home</a>", "%"));
  // Shows that the question was really asked; without it the queued steps would be left over.
  EXPECT_TRUE(responder.Done());
  EXPECT_EQ(dialog.memo_code->toPlainText(), "<a href=\"http://www.a.de\">home</a>");
}

// The colour the code box gives the character at Position ("" for plain text).
QString ColourAt(const QPlainTextEdit& memo, int position) {
  // Format ranges count from the start of their block, so the document position is turned into an
  // offset first. A range holds its start but not its end: start 3 with length 5 covers 3 to 7.
  const QTextBlock block = memo.document()->findBlock(position);
  const int offset = position - block.position();
  // A syntax highlighter puts its colours in the block's layout and leaves the text's own
  // character formats alone, so they have to be read from there.
  for (const QTextLayout::FormatRange& range : block.layout()->formats())
    if (offset >= range.start && offset < range.start + range.length) return range.format.foreground().color().name();
  return {};
}

TEST(HtmlCodeDialog, ColoursTheCodeAsHtml) {
  TfrmHtmlCode dialog;
  // The comment and the img tag both run over line ends, so the highlighter must carry its state
  // from one block to the next. The first class value holds an entity, which must count as part of
  // the value.
  const QString code =
      "<p class=\"a&gt;\" id='x'>caf&eacute; & more</p>\n"
      "<!-- note\n"
      " still <b>comment</b> -->after\n"
      "<img\n"
      "  src=\"a.png\"\n"
      "  alt=x/>text";
  dialog.memo_code->setPlainText(code);
  // The highlighter is a child of the document. Its own formats give the expected colours, so a
  // change of colour there does not break this test.
  const auto* colours = dialog.memo_code->document()->findChild<HtmlHighlighter*>();
  ASSERT_NE(colours, nullptr);
  const QString tag = colours->tagFormat.foreground().color().name();
  const QString attribute = colours->attributeFormat.foreground().color().name();
  const QString value = colours->valueFormat.foreground().color().name();
  const QString entity = colours->entityFormat.foreground().color().name();
  const QString comment = colours->commentFormat.foreground().color().name();
  // Only the colour of each text's first character is checked, so ">caf" tests the bracket and
  // "caf" the letter after it. The rows have to stay in the order in which they occur in the code.
  const struct {
    const char* text;  // the first occurrence from the previous case's on
    QString colour;
  } cases[] = {
      {"<p", tag},      {"class", attribute}, {"a&gt;", value}, {"'x'", value}, {">caf", tag},
      {"caf", ""},      {"&eacute;", entity}, {"& more", ""},   {"</p>", tag},  {"note", comment},
      {"<b>", comment}, {"-->", comment},     {"after", ""},    {"<img", tag},  {"src", attribute},
      {"a.png", value}, {"alt", attribute},   {"/>", tag},      {"text", ""},
  };
  int from = 0;
  for (const auto& c : cases) {
    // A line break counts as one character in the string and in the document, so an index in code
    // is also a position there.
    const int at = code.indexOf(c.text, from);
    ASSERT_GE(at, 0) << c.text;
    EXPECT_EQ(ColourAt(*dialog.memo_code, at).toStdString(), c.colour.toStdString()) << c.text;
    // The next search starts at this hit, not behind it, because a text may lie inside the one
    // before: "caf" begins one character into ">caf".
    from = at;
  }
}

}  // namespace
}  // namespace vlm
