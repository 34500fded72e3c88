/*
 * Tests how style sheet text becomes styles: first the helpers for single values and colours, then
 * ParseStyleSheet as a whole. A parse writes to two places. Text styles, paragraph styles and page
 * settings go into the document, while the class map, the loaded background picture and its flag
 * stay in the ImportStyleContext. The context also carries the settings in, such as code page and
 * picture folder, so these must be set before the parse, and using one context for several sheets
 * continues where the last one ended.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/core/import/import_style_sheet.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

using richdoc::Document;
using richdoc::ParaAlignment;

const std::string kStyleSheetFixtures = VLM_FIXTURES_DIR "import/";

TEST(ImportStyleSheet, DeclarationValues) {
  struct Row {
    const char* declarations;
    const char* name;
    const char* value;
  };
  // The first row needs the whole name to match, as "color" also ends "background-color"; for the
  // same reason "text-color" gives nothing. Of a font list only the first name is returned,
  // without its quotes. A url value comes back without its closing parenthesis, and a name that is
  // absent gives an empty value.
  const Row rows[] = {
      {"background-color:white;color:navy", "color", "navy"},
      {"background-color:white;color:navy", "background-color", "white"},
      {"{font-family: 'Times New Roman', serif}", "font-family", "Times New Roman"},
      {"x {margin: 0px 0px 5px 0px; }", "margin", "0px 0px 5px 0px"},
      {"background-image: url(\"bg.gif\");", "background-image", "url(\"bg.gif\""},
      {"text-color:red", "color", ""},
      {"", "color", ""},
  };
  for (const Row& row : rows) EXPECT_EQ(GetImportCssValue(row.declarations, row.name), row.value) << row.declarations;
  // Values are read from at most 100 characters behind the name.
  EXPECT_EQ(GetImportCssValue("font-family:" + std::string(150, 'a'), "font-family"), std::string(99, 'a'));
}

TEST(ImportStyleSheet, Colours) {
  struct Row {
    const char* text;
    int r, g, b;
  };
  // Three digits are doubled, so f80 is read as ff8800, or 255, 136, 0. The # may be left out and
  // names ignore case. Text that is no colour, such as seven digits, gives black.
  const Row rows[] = {
      {"f80", 255, 136, 0},  {"#ff8800", 255, 136, 0}, {"SILVER", 192, 192, 192}, {"brown", 160, 32, 40},
      {"navy", 0, 0, 128},   {"#0000ff", 0, 0, 255},   {"zz", 0, 0, 0},           {"", 0, 0, 0},
      {"#1234567", 0, 0, 0},
  };
  for (const Row& row : rows) EXPECT_EQ(HtmlColorToColor(row.text), RGBToColor(row.r, row.g, row.b)) << row.text;

  EXPECT_EQ(StyleTokenSheetColor("body { background-color: #f80; }"), RGBToColor(255, 136, 0));
  // The value has to end in a semicolon to be found. No result is not the same as black, so the
  // caller can tell that the rule sets no colour.
  EXPECT_EQ(StyleTokenSheetColor("body { background-color: #f80 }"), std::nullopt);
  EXPECT_EQ(StyleTokenSheetColor("body { color: red; }"), std::nullopt);
}

TEST(ImportStyleSheet, TextClassRulesFillTheMap) {
  Document document;
  document.styleSheet().textStyles.resize(1);
  // Gives style 0 a known font, so that a class rule without a font of its own can be seen to take
  // it over.
  document.styleSheet().textStyles[0].fontName = "Arial";
  ImportStyleContext context;
  ParseStyleSheet(context,
                  "span.rvts0 { font-size: 10pt; }\n"
                  "span.rvts1 { font-size: 14pt; font-weight: bold; color: #c00000; font-family: 'verdana'; }\n"
                  "a.rvts2, span.rvts2 { color: #0000ff; text-decoration: underline overline; }\n"
                  "a.rvts3 { color: red; }\n",
                  document);
  const auto& styles = document.styleSheet().textStyles;
  // Entry 0 stands for the style that was there before. The rules follow in the order they are
  // read, so rvts0, rvts1 and rvts2 become styles 1, 2 and 3, one higher than their class numbers.
  ASSERT_EQ(context.textClassMap, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(styles[1].size, 10);
  EXPECT_EQ(styles[2].size, 14);
  EXPECT_TRUE(styles[2].bold);
  EXPECT_EQ(styles[2].fontName, "verdana");
  EXPECT_EQ(styles[2].color, RGBToColor(0xC0, 0, 0));
  EXPECT_FALSE(styles[2].standard);
  // The "a." selector beside the span one is what makes this a link style; the two plain span
  // rules leave jump off.
  EXPECT_TRUE(styles[3].jump);
  // One declaration may name several decorations, and both are taken.
  EXPECT_TRUE(styles[3].underline && styles[3].overline);
  EXPECT_EQ(styles[3].fontName, "Arial");
  EXPECT_FALSE(styles[1].jump || styles[2].jump);
  // "a.rvts3" has no "span.rvts" behind it, so it is no text-class rule.
  EXPECT_EQ(styles.size(), 4u);

  // A second sheet of the same run appends behind the entries already read.
  ParseStyleSheet(context, "span.rvts4{font-style:italic}", document);
  // The map goes on from its four entries, so rvts4 becomes the fifth and its style is number 4.
  EXPECT_EQ(context.textClassMap.size(), 5u);
  EXPECT_TRUE(document.styleSheet().textStyles[4].italic);
}

TEST(ImportStyleSheet, ParagraphRules) {
  Document document;
  ImportStyleContext context;
  ParseStyleSheet(context,
                  "p,ul,ol{margin:0px 0px 5px 0px}\n"
                  ".rvps1 { text-align: center; background: #ffff00; border-color: #808080; border-style: double; "
                  "border-width: 2px; border-right: none; margin: 7px; }",
                  document);
  const auto& paras = document.styleSheet().paraStyles;
  // The rule for p, ul and ol fills paragraph style 0, and rvps1 is added behind it.
  ASSERT_EQ(paras.size(), 2u);
  // Four margins are read as top, right, bottom, left, so the 5 is the space after the paragraph.
  EXPECT_EQ(paras[0].spaceAfter, 5);
  EXPECT_EQ(paras[0].spaceBefore, 0);
  EXPECT_EQ(paras[0].alignment, ParaAlignment::Left);
  EXPECT_EQ(paras[1].alignment, ParaAlignment::Center);
  EXPECT_EQ(paras[1].spaceAfter, 7);  // a single margin serves all four sides
  EXPECT_EQ(paras[1].leftIndent, 7);
  EXPECT_EQ(paras[1].backgroundColor, RGBToColor(255, 255, 0));
  EXPECT_EQ(paras[1].borderStyle, 2);
  EXPECT_EQ(paras[1].borderWidth, 2);
  // "border-right: none" takes away that side only; the other three keep the style and width given
  // for the whole border.
  EXPECT_FALSE(paras[1].borderRight);
  EXPECT_TRUE(paras[1].borderTop && paras[1].borderBottom && paras[1].borderLeft);
  EXPECT_FALSE(paras[1].standard);
}

TEST(ImportStyleSheet, BodyRuleSetsOnlyWhatItNames) {
  Document document;
  document.styleSheet().textStyles.resize(1);
  document.styleSheet().textStyles[0].fontName = "Arial";
  document.styleSheet().textStyles[0].size = 12;
  ImportStyleContext context;
  ParseStyleSheet(context, "body { background-color: #e0e0e0; font-weight: bold; margin: 1px 2px 3px 4px; }", document);
  // Refers to an element of the vector, so it stays valid over the second parse only as long as
  // body rules add no text style.
  const auto& base = document.styleSheet().textStyles[0];
  EXPECT_EQ(document.color, RGBToColor(0xE0, 0xE0, 0xE0));
  EXPECT_TRUE(base.bold);
  // Neither font nor size is named in the rule, so both keep the values set above.
  EXPECT_EQ(base.fontName, "Arial");
  EXPECT_EQ(base.size, 12);
  EXPECT_EQ(document.topMargin, 1);
  // The fourth of the margins 1, 2, 3, 4 is the left one.
  EXPECT_EQ(document.leftMargin, 4);
  EXPECT_EQ(document.backgroundStyle, richdoc::kBackgroundTiled);  // set also when no picture loads
  EXPECT_FALSE(context.sheetSetBackground);

  ParseStyleSheet(context, "body{font-family:verdana;font-size:x;color:navy;font-weight:normal}", document);
  EXPECT_EQ(base.fontName, "verdana");
  // A size that cannot be read gives 10 and does not leave the earlier 12 in place.
  EXPECT_EQ(base.size, 10);
  EXPECT_EQ(base.color, RGBToColor(0, 0, 128));
  // The weight is named this time, so "normal" clears the bold that the first rule had set.
  EXPECT_FALSE(base.bold);
}

TEST(ImportStyleSheet, BodyBackgroundPicture) {
  struct Row {
    const char* rule;
    bool loads;
    int style;
  };
  // The url is written with double quotes, single quotes and none, and has to load each way.
  // Position and attachment choose the style. In the last two rows no picture is loaded, one being
  // missing and one outside the folder, yet the tiled style is set.
  const Row rows[] = {
      {"body { background-image: url(\"bg.gif\"); }", true, richdoc::kBackgroundTiled},
      {"body { background-image: url(bg.gif); background-attachment: scroll; }", true,
       richdoc::kBackgroundTiledScrolled},
      {"body { background-image: url('bg.gif'); background-position: top left; }", true, richdoc::kBackgroundTopLeft},
      {"body { background-image: url(bg.gif); background-position: bottom right; }", true,
       richdoc::kBackgroundBottomRight},
      {"body { background-image: url(bg.gif); background-position: 50% 50%; }", true, richdoc::kBackgroundCentered},
      {"body { background-image: url(missing.gif); }", false, richdoc::kBackgroundTiled},
      {"body { background-image: url(../outside.png); }", false, richdoc::kBackgroundTiled},
  };
  for (const Row& row : rows) {
    // A new document and context for each row, so that a picture or flag from one row cannot make
    // the next one pass.
    Document document;
    ImportStyleContext context;
    context.pictures.SetImportFolder(kStyleSheetFixtures + "site/");
    ParseStyleSheet(context, row.rule, document);
    EXPECT_EQ(context.sheetSetBackground, row.loads) << row.rule;
    EXPECT_EQ(context.backgroundGraphic.has_value(), row.loads) << row.rule;
    EXPECT_EQ(document.backgroundStyle, row.style) << row.rule;
    if (row.loads) {
      // The document keeps the name as the sheet gives it, while the picture data stays in the
      // context.
      EXPECT_EQ(document.backgroundPicture, "bg.gif");
      EXPECT_EQ(context.backgroundGraphic->format, "gif");
      EXPECT_EQ(context.backgroundGraphic->bytes, testing::ReadFileBytes(kStyleSheetFixtures + "site/bg.gif"));
    }
  }

  Document ignored;
  ImportStyleContext context;
  // The folder is valid and the file exists, so the setting alone keeps the picture out. Unlike a
  // picture that fails to load, an ignored one leaves the background style untouched too.
  context.ignorePictures = true;
  context.pictures.SetImportFolder(kStyleSheetFixtures + "site/");
  ParseStyleSheet(context, "body { background-image: url(bg.gif); }", ignored);
  EXPECT_FALSE(context.sheetSetBackground);
  EXPECT_EQ(ignored.backgroundStyle, richdoc::kBackgroundNone);
}

TEST(ImportStyleSheet, CodePageFontNamesReachTheDocumentAsUtf8) {
  Document document;
  ImportStyleContext context;
  context.codePage = 1252;
  ParseStyleSheet(context, "span.rvts1 { font-family: 'caf\xE9'; }", document);
  // Byte E9 is é in code page 1252, which takes the two bytes C3 A9 in UTF-8.
  EXPECT_EQ(document.styleSheet().textStyles.back().fontName, "caf\xC3\xA9");

  // The flag takes precedence over the code page that is still set. A lone E9 is the start of an
  // unfinished UTF-8 sequence, so it becomes the replacement character EF BF BD.
  context.utf8 = true;
  ParseStyleSheet(context, "span.rvts2 { font-family: 'caf\xE9'; }", document);
  EXPECT_EQ(document.styleSheet().textStyles.back().fontName, "caf\xEF\xBF\xBD");
}

TEST(ImportStyleSheet, LongSheetsWithoutBlanksOrBraces) {
  Document document;
  ImportStyleContext context;
  std::string words;
  // Makes a million characters. A reader that searched the rest of the text for a brace at each of
  // the 200000 words would slow down with the square of the length.
  for (int i = 0; i < 200000; ++i) words += "body ";  // rule names without a block
  ParseStyleSheet(context, words, document);
  // No rule was completed, so only the entry for style 0 is there.
  EXPECT_EQ(context.textClassMap.size(), 1u);

  // The block is never closed and ends in a megabyte without a blank, yet the declaration in front
  // of it must still be read and the class added.
  ParseStyleSheet(context, "span.rvts1{color:red;" + std::string(1 << 20, 'x'), document);
  EXPECT_EQ(context.textClassMap.size(), 2u);
  EXPECT_EQ(document.styleSheet().textStyles.back().color, RGBToColor(255, 0, 0));
}

}  // namespace
}  // namespace vlm
