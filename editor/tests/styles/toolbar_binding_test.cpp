// The formatting tool bar's binding: ad-hoc styles made and reused by the
// style conversions, the style at the caret shown, keys around links and
// headings, line heights.
#include <gtest/gtest.h>

#include <QImage>

#include "editor/core/toolbar/bullet_insert.h"
#include "editor/core/toolbar/qr_picture.h"
#include "editor/core/styles/style_groups.h"
#include "editor/core/toolbar/toolbar_binding.h"
#include "platform/testing/temp_folder.h"
#include "../editor_fixtures.h"

namespace vlm::editor {
namespace {

using namespace testing;
using richdoc::Document;

// The sheet, the editor and the tool bar work on one style list, so a test that edits sheet_
// changes what the conversions find, and a style they make shows up in sheet_->textStyles.
class EditorToolbar : public ::testing::Test {
 protected:
  void SetUp() override {
    // Site styles are standard; the fixture's sheet says so already.
    Document doc(sheet_);
    // Three items in two paragraphs: item 0 is a heading in text style 41, item 1 is plain text in
    // style 0, and item 2 is a link in style 4 whose last argument makes it continue item 1's
    // paragraph.
    doc.Append(richdoc::TextItem("Head", 41, 7));
    doc.Append(richdoc::TextItem("text ", 0, 0));
    doc.Append(richdoc::TextItem("link", 4, 0, true));
    editor_.SetDocument(std::move(doc));
    // A key given to bar_ acts on the editor, which calls back here to learn the converted style.
    editor_.events().onStyleConversion = [this](int style, int code) { return bar_.ConvertStyle(style, code); };
  }
  int style(int i) const { return editor_.document().item(i).textStyle; }

  // Members are built in declaration order, and the editor needs the sheet and the bar needs the
  // editor, so this order must stay.
  richdoc::SharedStyleSheet sheet_ = SmallSheet(56);
  EditorCore editor_{sheet_};
  TRVE bar_{editor_};
};

TEST_F(EditorToolbar, CtrlBWithoutAComboChoiceMakesOneAdHocBoldStyle) {
  bar_.state().styleIndex = -1;
  const size_t before = sheet_->textStyles.size();
  ASSERT_TRUE(editor_.SetCaret(At(1, 1)));
  EXPECT_TRUE(bar_.KeyDown(ToolbarKey::B, true, false));
  EXPECT_TRUE(bar_.state().bold);  // the conversion flipped the button
  ASSERT_EQ(sheet_->textStyles.size(), before + 1);
  const int made = style(1);
  // A new style goes to the end of the sheet, so its index is the old size.
  EXPECT_EQ(made, static_cast<int>(before));
  EXPECT_FALSE(sheet_->Text(made).standard);
  EXPECT_TRUE(sheet_->Text(made).bold);

  // The same text made bold again finds the style it made.
  ASSERT_TRUE(editor_.Undo());
  ASSERT_TRUE(editor_.SetCaret(At(1, 1)));
  // The first press left the flag set. Clearing it lets the second press start from the same state
  // as the first.
  bar_.state().bold = false;
  EXPECT_TRUE(bar_.KeyDown(ToolbarKey::B, true, false));
  EXPECT_EQ(sheet_->textStyles.size(), before + 1);
  EXPECT_EQ(style(1), made);
}

TEST_F(EditorToolbar, LinkConversionsThatChangeNothingGivePlainAndLinkStyles) {
  EXPECT_EQ(bar_.ConvertStyle(0, kConvertRemoveLink), 0);
  // Style 9 is made a link with an underline beforehand, so the conversion has nothing to change.
  // It then answers link style 8, not the 9 passed in.
  sheet_->textStyles[9].jump = true;
  sheet_->textStyles[9].underline = true;
  EXPECT_EQ(bar_.ConvertStyle(9, kConvertMakeLink), 8);
}

// Linking text of a template style takes the same group's link style (bold
// and italic kept) and unlinking gives the plain one back, whatever their
// colours; a page's own style becomes a link without a colour of its own,
// shown in the template's link colour as the site's link rule shows it.
TEST_F(EditorToolbar, LinksTakeTheTemplatesLinkStyleInsteadOfACopiedColour) {
  // Styles 0 and 4 get unlike colours, so a search that also compared colours would miss the pair
  // and add a style, which the size check after the loop would show.
  sheet_->textStyles[0].color = RGBToColor(0x1f, 0x23, 0x29);
  sheet_->textStyles[4].color = RGBToColor(0x8c, 0xc8, 0xff);
  const struct {
    int from, code, to;
  } rows[] = {
      {0, kConvertMakeLink, 4}, {11, kConvertMakeLink, 15}, {4, kConvertRemoveLink, 0}, {15, kConvertRemoveLink, 11}};
  const size_t before = sheet_->textStyles.size();
  for (const auto& row : rows) EXPECT_EQ(bar_.ConvertStyle(row.from, row.code), row.to) << row.from;
  EXPECT_EQ(sheet_->textStyles.size(), before);

  richdoc::TextStyle own = sheet_->Text(0);
  // The copy differs from style 0 in this flag and its colour; the flag is what marks it as a
  // page's own style.
  own.standard = false;
  own.color = RGBToColor(0x11, 0x22, 0x33);
  sheet_->textStyles.push_back(own);
  const int made = bar_.ConvertStyle(static_cast<int>(before), kConvertMakeLink);
  // The page's own style sits at index `before`, so the link style made from it is the next one.
  // The checks below index the sheet with it, hence the ASSERT.
  ASSERT_EQ(made, static_cast<int>(before) + 1);
  EXPECT_TRUE(sheet_->Text(made).jump);
  EXPECT_EQ(sheet_->Text(made).color, richdoc::kNoColour);
  EXPECT_EQ(ShownTextColour(*sheet_, sheet_->Text(made)), sheet_->Text(4).color);
}

TEST_F(EditorToolbar, TheCaretsStyleShowsInTheToolBar) {
  bar_.state().styleEntries = {"normal", "sub", "L", "XL", "XXL"};
  // A negative line height is a fixed one, so -12 must show as "12"; a positive value would show
  // as a percentage.
  sheet_->textStyles[19].mLineHeight = -12;
  sheet_->textStyles[19].height = 16;
  editor_.SetDocument(Runs(sheet_, {"abc:19", "def:41"}));
  ASSERT_TRUE(editor_.SetCaret(At(0, 1)));
  // The fixture connects the style conversion and nothing else, so the test refreshes the bar's
  // state itself after moving the caret.
  bar_.UpdateToolbar();
  // Style 19 shows as entry 2, "L", with bold and italic on their own buttons. Heading style 41
  // below has no entry and gives -1.
  EXPECT_EQ(bar_.state().styleIndex, 2);
  EXPECT_TRUE(bar_.state().bold);
  EXPECT_TRUE(bar_.state().italic);
  EXPECT_EQ(bar_.state().sizeText, "16");
  EXPECT_EQ(bar_.state().lineHeightText, "12");

  // A heading style shows the link button down only over a linked item.
  ASSERT_TRUE(editor_.SetCaret(At(1, 1)));
  bar_.UpdateToolbar();
  EXPECT_EQ(bar_.state().styleIndex, -1);
  EXPECT_FALSE(bar_.state().link);
  ASSERT_TRUE(editor_.SetCurrentItemTag("http://x/"));
  bar_.UpdateToolbar();
  EXPECT_TRUE(bar_.state().link);
}

TEST_F(EditorToolbar, TypingAfterALinkOrAHeadingStartsPlain) {
  // Offset 4 is the end of "link", which is also the end of the document.
  ASSERT_TRUE(editor_.SetCaret(At(2, 4)));
  // False leaves the key to be typed as usual, which InsertText does next. The typed text must
  // become a new last item in style 0 instead of lengthening the link.
  EXPECT_FALSE(bar_.KeyDown(ToolbarKey::Space, false, false));
  ASSERT_TRUE(editor_.InsertText(" more"));
  EXPECT_EQ(editor_.document().item(editor_.document().count() - 1).text, " more");
  EXPECT_EQ(style(editor_.document().count() - 1), 0);

  bar_.state().right = true;
  ASSERT_TRUE(editor_.SetCaret(At(0, 4)));
  // True means the bar has handled Enter itself, so the test types just the "x". With `right` set,
  // the new paragraph gets style 2, not the heading's 7.
  EXPECT_TRUE(bar_.KeyDown(ToolbarKey::Enter, false, false));
  ASSERT_TRUE(editor_.InsertText("x"));
  EXPECT_EQ(editor_.CurrentParaStyle(), 2);
  EXPECT_EQ(editor_.CurrentTextStyle(), 0);

  ASSERT_TRUE(bar_.KeyDown(ToolbarKey::Space, true, true));
  // The bytes C2 A0 are the no-break space in UTF-8. The paragraph begun after "Head" holds item
  // 1, so the space is looked for there.
  EXPECT_NE(editor_.document().item(1).text.find("\xC2\xA0"), std::string::npos);
}

TEST(EditorToolbarLineHeight, StoredFormsReadBothWays) {
  // Fixed heights are stored negative and percentages positive, with 100 as the default that shows
  // as empty text. The unit is not kept: "9pt" is stored as -9 and comes back as "9".
  struct Case {
    std::string text;
    int stored;
    std::string shown;
  } cases[] = {{"12px", -12, "12"}, {"150%", 150, "150%"}, {"  ", 100, ""}, {"9pt", -9, "9"}, {"100%", 100, ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(TRVE::ParseLineHeight(c.text), c.stored) << c.text;
    EXPECT_EQ(TRVE::LineHeightText(c.stored), c.shown) << c.text;
  }
}

TEST(EditorBullets, ABulletStartsEverySelectedParagraphOrStandsAtTheCaret) {
  auto sheet = SmallSheet();
  EditorCore editor(sheet);
  Document doc(sheet);
  doc.Append(richdoc::TextItem("one", 0, 0));
  doc.Append(richdoc::TextItem(" more", 1, 0, true));
  doc.Append(richdoc::TextItem("two", 0, 0));
  doc.Append(richdoc::TextItem("three", 0, 0));
  editor.SetDocument(std::move(doc));
  // The selection starts inside " more", in the middle of a paragraph, yet the bullet must go
  // before "one", where that paragraph begins.
  ASSERT_TRUE(editor.SetSelection(At(1, 2), At(2, 1)));
  ASSERT_TRUE(InsertBulletFromMenu(editor, 3));
  // Writes the document as text: "|" opens a paragraph, "+" continues one, and "*" stands for a
  // bullet.
  const auto kinds = [&] {
    std::string shape;
    for (const richdoc::Item& item : editor.document().items())
      shape += std::string(item.continuesPara ? "+" : "|") + (item.kind == richdoc::ItemKind::Bullet ? "*" : item.text);
    return shape;
  };
  EXPECT_EQ(kinds(), "|*+one+ more|*+two|three");
  EXPECT_EQ(editor.document().item(0).imageIndex, 3);
  // One undo takes back the bullets of both paragraphs.
  ASSERT_TRUE(editor.Undo());
  EXPECT_EQ(kinds(), "|one+ more|two|three");

  // Without a selection the bullet goes in at the caret: offset 2 splits "three" into "th" and
  // "ree", all in one paragraph.
  ASSERT_TRUE(editor.SetCaret(At(3, 2)));
  ASSERT_TRUE(InsertBulletFromMenu(editor, 0));
  EXPECT_EQ(kinds(), "|one+ more|two|th+*+ree");
}

TEST(EditorQrCode, TheSelectedTextBecomesAPictureBesideThePage) {
  vlm::testing::TempFolder root;
  auto sheet = SmallSheet();
  EditorCore editor(sheet);
  editor.SetDocument(Runs(sheet, {"see "}));
  ASSERT_TRUE(editor.SetCaret(At(0, 4)));
  // With qr.png already in the images folder, the new picture has to take the next name, qr1.png.
  root.Write("images/qr.png", "taken");
  const QrPicturePlace place{.imagesFolder = root.path() + "images/", .pageWebFolder = root.path() + "web/en/"};
  EXPECT_EQ(NewQrCode(editor, "https://example.test/", place), "qr1.png");
  const QImage saved(QString::fromStdString(root.path() + "web/en/qr1.png"));
  EXPECT_EQ(saved.width(), (25 + 8) * 4);  // 25 modules, a quiet zone of four each side
  EXPECT_EQ(saved.pixelColor(0, 0), Qt::white);
  // The quiet zone is 4 modules of 4 pixels, so pixel 16 is the first one inside the symbol.
  EXPECT_EQ(saved.pixelColor(16, 16), Qt::black);  // the finder pattern's corner
  EXPECT_EQ(root.Read("images/qr1.png"), root.Read("web/en/qr1.png"));
  ASSERT_EQ(editor.document().count(), 2);
  EXPECT_EQ(editor.document().item(1).text, "qr1.png");
  EXPECT_EQ(editor.document().item(1).graphic->width, saved.width());

  EXPECT_EQ(NewQrCode(editor, "", place), "");
  // The empty text is tried while the editor is still writable, so each refusal has a single
  // cause.
  editor.SetReadOnly(true);
  EXPECT_EQ(NewQrCode(editor, "x", place), "");
}

}  // namespace
}  // namespace vlm::editor
