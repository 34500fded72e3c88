// The text style groups the Font Styles dialog edits: what a store writes
// into the eight styles and what a show reads back, hiding, the list page
// and the two style files.
#include <gtest/gtest.h>

#include "content/core/styles/style_numbering.h"
#include "foundation/core/files/writing/text_file.h"
#include "platform/testing/temp_folder.h"
#include "templates/core/styles/font_style_groups.h"
#include "templates/core/styles/para_style_groups.h"

namespace vlm {
namespace {

// Builds the sheet the tests start from, with 48 text styles (template groups 0 to 5, eight styles
// each), the custom group Fancy as group 6 at 48 to 55, and a custom paragraph style at 30. The
// tests store dialog fields into such a sheet, check the single styles and read the fields back
// with the matching show function. Hiding only marks styles, so indexes stay valid; the list pages
// skip the marked ones and the saved files keep them. Paragraph items and text groups share the
// sheet, and each save writes both kinds.
richdoc::StyleSheet SiteSheetWithOneCustomGroup() {
  richdoc::StyleSheet sheet;
  sheet.textStyles.resize(48);
  sheet.paraStyles.resize(34);
  sheet.paraStyles[30].styleName = "quote";
  AddTextStyleGroup(sheet, "Fancy");
  return sheet;
}

// Gives nearly every field a value unlike its neighbours', so that a store which mixes up two
// fields shows in the comparison. Colours have red in the low byte, as 0x0000FF becoming FF0000 in
// the stored text shows.
FontGroupFields EditedFields(const std::string& name) {
  FontGroupFields fields;
  fields.name = name;
  fields.font.fontName = "Georgia";
  fields.font.size = "16px";
  fields.font.color = 0x996633;
  fields.font.backColor = 0x00EEFF;
  fields.font.decoration = 2;
  fields.font.weight = "600";
  fields.font.lineHeight = "140%";
  fields.font.textTransform = "uppercase";
  fields.font.variant = 1;
  fields.font.letterSpacing = "2px";
  fields.textShadow = "text-shadow:1px 1px 2px #000000;";
  fields.linkColor = 0x112233;
  fields.linkBackColor = 0x445566;
  fields.visitedColor = 0x778899;
  fields.linkDecoration = 2;  // dotted
  fields.linkDecorationColor = 0x0000FF;
  fields.linkBold = true;
  fields.hoverColor = 0x00FF00;
  // clNone means no colour of its own; for the hover decoration below it is stored as the word
  // none.
  fields.hoverBackColor = clNone;
  fields.hoverDecoration = 4;
  fields.hoverDecorationColor = clNone;
  fields.hoverItalic = true;
  return fields;
}

TEST(TemplateStyleModels, StoreThenShowKeepsEveryValueOfTheGroup) {
  // Group 0 is a template group and ignores the typed name, while the custom group 6 takes it.
  const struct {
    int group;
    std::string typedName;
    std::string shownName;
  } rows[] = {{0, "ignored", "normal"}, {6, "Fancy2", "Fancy2"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.group);
    richdoc::StyleSheet sheet = SiteSheetWithOneCustomGroup();
    FontGroupFields fields = EditedFields(row.typedName);
    StoreFontGroup(sheet, row.group, fields);
    fields.name = row.shownName;  // a template group keeps its fixed name
    // One comparison of all fields covers the round trip; the checks below look at how the values
    // are spread over the eight styles.
    EXPECT_EQ(ShowFontGroup(sheet, row.group), fields);

    // 0 for the first row, 48 for the second. From here, offset 0 is the plain text, 3 bold and
    // italic together, and 4 the plain link.
    const int first = row.group * 8;
    const richdoc::TextStyle& plain = sheet.textStyles[first];
    EXPECT_EQ(plain.height, 16);
    // Pixels are also stored as points: 16 * 72 / 96 is 12.
    EXPECT_EQ(plain.size, 12);
    EXPECT_EQ(plain.extraSettings, "&textsh=text-shadow:1px 1px 2px #000000;&font_weight=600&");
    EXPECT_EQ(plain.mFontStyle, "line-height:140%;text-transform:uppercase;");
    // Shadow and weight are not repeated in the bold italic style.
    EXPECT_EQ(sheet.textStyles[first + 3].extraSettings, "");
    EXPECT_TRUE(sheet.textStyles[first + 3].bold && sheet.textStyles[first + 3].italic);
    const richdoc::TextStyle& link = sheet.textStyles[first + 4];
    // The keys with un_h belong to hovering. The bold one is 0 because EditedFields leaves hover
    // bold unset, the italic one is 1.
    EXPECT_EQ(link.extraSettings,
              "un=2&un_clr=FF0000&un_h=4&un_h_clr=none&un_h_b=0&un_h_i=1&textsh=text-shadow:1px 1px 2px #000000;");
    EXPECT_TRUE(link.jump && link.underline && link.strikeOut) << "dotted underlines, the font panel strikes out";
    EXPECT_TRUE(link.bold) << "the plain link's bold button";
    EXPECT_FALSE(sheet.textStyles[first + 5].italic);
    EXPECT_EQ(sheet.textStyles[first + 7].styleName, row.shownName);
    EXPECT_EQ(sheet.textStyles[first + 6].visitedColor, 0x778899u);
  }
}

TEST(TemplateStyleModels, AnEmptyLineHeightWritesNoDeclaration) {
  richdoc::StyleSheet sheet = SiteSheetWithOneCustomGroup();
  // A value other than 100, so the check below can tell a reset from a field that was never
  // touched.
  sheet.textStyles[0].mLineHeight = 130;
  FontGroupFields fields = EditedFields("x");
  fields.font.lineHeight.clear();
  fields.font.textTransform.clear();
  StoreFontGroup(sheet, 0, fields);
  EXPECT_EQ(sheet.textStyles[0].mFontStyle, "");
  EXPECT_EQ(sheet.textStyles[0].mLineHeight, 100);
  // The 100 stored in the style is read back as an empty field and not as 100%.
  EXPECT_EQ(ShowFontGroup(sheet, 0).font.lineHeight, "");
}

TEST(TemplateStyleModels, HiddenGroupsLeaveTheListButNotTheFile) {
  const testing::TempFolder folder;
  richdoc::StyleSheet sheet = SiteSheetWithOneCustomGroup();
  AddTextStyleGroup(sheet, "Gone");
  HideFontGroup(sheet, 7);
  // Group 7 covers styles 56 to 63, and all eight have to be marked.
  for (int i = 56; i < 64; ++i) EXPECT_TRUE(IsHiddenTextStyle(sheet.textStyles[i])) << i;

  std::string names;
  const std::string list = FontStylesListHtml(sheet, true, 6, names);
  // The names keep the order of the groups even though the page shows the edited group first. The
  // fifth template group is followed directly by Fancy.
  EXPECT_EQ(names, "normal|sub|L|XL|XXL|Fancy|");
  EXPECT_EQ(list.find("Gone"), std::string::npos);
  EXPECT_EQ(list.find("XXXL"), std::string::npos) << "the heading styles are not listed";
  EXPECT_TRUE(list.starts_with("<div class=\"setdiv_sel\">")) << "the edited group comes first";
  EXPECT_NE(list.find("Editing Style: Fancy"), std::string::npos);
  EXPECT_EQ(list.find("?delete=6"), std::string::npos) << "the edited group has no links";
  // With group 0 being edited, Fancy gets its delete link.
  EXPECT_NE(FontStylesListHtml(sheet, false, 0, names).find("?delete=6&amp;name=Fancy"), std::string::npos);
  EXPECT_EQ(list.find("delete=0"), std::string::npos) << "template groups cannot be deleted";
  EXPECT_NE(list.find("CUSTOM STYLES"), std::string::npos);
  // 52 is 48 + 4, the plain link of group 6.
  EXPECT_NE(list.find("class=\"rvts52\""), std::string::npos) << "the custom group's link example";

  // The editor's own page styles are not the dialog's business.
  richdoc::StyleSheet editor = sheet;
  editor.textStyles.push_back({});
  editor.textStyles.back().standard = false;
  const richdoc::StyleSheet working = StyleDialogWorkingCopy(editor);
  // The sheet has 64 styles from eight groups of eight; the one marked as not standard is left out
  // of the copy.
  EXPECT_EQ(working.textStyles.size(), 64u);

  // Takes the full editor sheet as well as the reduced working copy. Template groups go to
  // styles.ini and custom ones, hidden or not, to customstyles.ini.
  SaveFontStyles(editor, working, folder.path());
  const std::string styles = LoadTextFile(folder.path() + "template_user/styles.ini");
  const std::string custom = LoadTextFile(folder.path() + "customstyles.ini");
  EXPECT_NE(styles.find("[RIDO2000]"), std::string::npos);
  EXPECT_NE(custom.find("[CUSTOM]"), std::string::npos);
  EXPECT_NE(custom.find("Gone"), std::string::npos);
  EXPECT_NE(custom.find("hidden=TRUE"), std::string::npos);
  EXPECT_NE(custom.find("quote"), std::string::npos) << "the custom paragraph styles go along";
  EXPECT_EQ(styles.find("Fancy"), std::string::npos);
}

TEST(TemplateStyleModels, AHeaderItemWritesItsFourAlignmentsAndItsHeadingFont) {
  richdoc::StyleSheet sheet = SiteSheetWithOneCustomGroup();
  ParaItemFields fields;
  fields.name = "title";
  fields.panelsCss = "background-color:#112233;padding:8px;";
  fields.borderStyle = 2;
  fields.borderWidth = "3";
  fields.padding = "8px";
  fields.paddingLeft = "3px";
  fields.textIndent = "12px";
  fields.lineHeight = "120";
  fields.heading.fontName = "Georgia";
  fields.heading.size = "24px";
  fields.heading.color = 0x336699;
  fields.heading.bold = true;
  fields.heading.lineHeight = "1.5em";
  fields.heading.textTransform = "uppercase";
  StoreParaItem(sheet, 7, fields);

  const richdoc::ParaAlignment alignments[] = {richdoc::ParaAlignment::Left, richdoc::ParaAlignment::Center,
                                               richdoc::ParaAlignment::Right, richdoc::ParaAlignment::Justify};
  for (int position = 0; position < 4; ++position) {
    // An item's four alignments lie six apart: item 7 is stored at 7, 13, 19 and 25.
    const richdoc::ParaStyle& style = sheet.paraStyles[7 + position * 6];
    EXPECT_EQ(style.alignment, alignments[position]) << position;
    EXPECT_EQ(style.extraSettings, "<style>background-color:#112233;padding:8px;</style>");
    EXPECT_EQ(style.styleName, "title");
    EXPECT_EQ(style.leftIndent, 3) << "a side of its own";
    EXPECT_EQ(style.rightIndent, 8) << "the all-sides value";
    EXPECT_EQ(style.firstIndent, 12);
    EXPECT_EQ(style.lineSpacing, 120);
  }
  // Lies in text group 5, styles 40 to 47, the heading styles that the font list leaves out.
  const richdoc::TextStyle& heading = sheet.textStyles[41];
  EXPECT_TRUE(heading.jump);
  // 24 * 72 / 96 is 18 points.
  EXPECT_EQ(heading.size, 18);
  EXPECT_EQ(heading.mFontStyle, "line-height:1.5em;text-transform:uppercase;");
  // The show function returns these two empty, so they are cleared here before all fields are
  // compared.
  fields.padding = fields.paddingLeft = "";  // the padding panel shows them from the CSS
  EXPECT_EQ(ShowParaItem(sheet, 7), fields);

  // A line height without a unit is taken as percent, whereas 1.5em above was stored as typed.
  fields.heading.lineHeight = "140";
  StoreParaItem(sheet, 7, fields);
  EXPECT_EQ(sheet.textStyles[41].mFontStyle, "line-height:140%;text-transform:uppercase;") << "a bare number";
}

TEST(TemplateStyleModels, CustomParagraphStylesAreFoundByNameUntilHidden) {
  const testing::TempFolder folder;
  richdoc::StyleSheet sheet = SiteSheetWithOneCustomGroup();  // "quote" at 30
  // Has to be set before the groups are added, since they copy this paragraph at that moment.
  sheet.paraStyles[0].lineSpacing = 130;
  EXPECT_EQ(AddParaGroup(sheet, "boxed"), 34);
  // Each group takes four styles, so the second starts at 34 + 4 = 38. The same name may be given
  // twice.
  EXPECT_EQ(AddParaGroup(sheet, "boxed"), 38);
  EXPECT_EQ(sheet.paraStyles[34].lineSpacing, 130) << "a copy of the default paragraph";
  EXPECT_EQ(FindCustomParaStyle(sheet, "boxed"), 34) << "the first of two";
  EXPECT_EQ(GetParaStyleName(sheet, FindCustomParaStyle(sheet, "boxed")), "boxed");

  HideParaGroup(sheet, 34);
  // Must have no effect, which the empty extraSettings further down confirm.
  HideParaGroup(sheet, 0);  // the default paragraph cannot be deleted
  EXPECT_EQ(FindCustomParaStyle(sheet, "boxed"), 38);
  HideParaGroup(sheet, 38);
  // 0 is the result when no visible style has the name, so callers end up at the default
  // paragraph.
  EXPECT_EQ(FindCustomParaStyle(sheet, "boxed"), 0);
  EXPECT_EQ(sheet.paraStyles[0].extraSettings, "");

  std::string names;
  const std::string list = ParaStylesListHtml(sheet, false, 0, names);
  // Neither hidden group is named, and the template's own paragraph styles are not either.
  EXPECT_EQ(names, "quote|");
  EXPECT_NE(list.find("<h3>Etiam commodo dui eget wisi</h3>"), std::string::npos);
  EXPECT_NE(list.find("?delete=30&amp;name=quote"), std::string::npos);
  EXPECT_EQ(list.find("?delete=0"), std::string::npos);

  // The same sheet serves as editor and working copy here, as it has no styles of the page's own.
  SaveParaStyles(sheet, sheet, folder.path());
  const std::string custom = LoadTextFile(folder.path() + "customstyles.ini");
  EXPECT_NE(custom.find("boxed"), std::string::npos) << "hidden styles stay in the file";
  EXPECT_NE(custom.find("Fancy"), std::string::npos) << "the custom text styles go along";
  EXPECT_NE(LoadTextFile(folder.path() + "template_user/styles.ini").find("[RIDO2000]"), std::string::npos);
}

}  // namespace
}  // namespace vlm
