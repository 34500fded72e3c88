// Table Properties: the form read from a table's tag and its own properties,
// the tag written back in the order its readers expect, and the dialog's
// answer put onto the table at the caret as one undo step.
#include <gtest/gtest.h>

#include "commands/core/tables/table_properties.h"
#include "commands/core/tables/table_row_styles.h"
#include "editor_fixture.h"

namespace vlm {
namespace {

using testing::CommandPage;

// Treats the dialog's form as the middle step between a table and its tag: ReadTablePropertiesForm
// fills it from both, TableParamsOf turns it into tag text, and ApplyTablePropertiesForm sets the
// table's own properties. EditTableProperties joins these steps around a callback that plays the
// dialog, where an empty answer means Cancel. Row layouts travel inside the same tag as numbered
// blocks, so the last test reads and writes the tag repeatedly. The helper here stands for the
// preset list: it knows one name, at position 4, and answers 0 for others.
int PresetPositionForTest(const std::string& name) { return name == "light frame" ? 4 : 0; }

TEST(TableProperties, TheBoxKeysAreReadAndWrittenByListPosition) {
  richdoc::Table table(1, 1, std::make_shared<richdoc::StyleSheet>());
  const struct {
    const char* name;
    const char* tag;
    // Position 0 is no box, and the written bordertype is the position less one: position 3 is
    // written as 2. For a preset the name decides, not the stored number, so "light frame" with
    // bordertype=4 is found at position 4 and written back as 3.
    int position;
    const char* written;     // in the written text
    const char* notWritten;  // nowhere in it
  } cases[] = {
      {"no box without customborder", "%bordertype=2&", 0, "&pc_on=TRUE", "customborder"},
      {"a preset no longer there", "%customborder=TRUE&bordertype=3&bordername=gone&", 0, "&bordercss=", "bordername"},
      {"type III names itself", "%customborder=TRUE&bordertype=2&", 3,
       "&bordertype=2&captionalign=0&bordername=Type III", "effects=TRUE"},
      {"a preset by its name", "%customborder=TRUE&bordertype=4&bordername=light%20frame&", 4,
       "&bordertype=3&captionalign=0&bordername=light frame", "open=TRUE"},
      {"an open drop-down", "%customborder=TRUE&bordertype=0&effects=TRUE&open=TRUE&caption=Hi%20there&", 1,
       "&caption=Hi%20there&effects=TRUE&open=TRUE&bordertype=0", "bordername"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TablePropertiesForm form = ReadTablePropertiesForm(c.tag, table, PresetPositionForTest);
    EXPECT_EQ(form.boxPosition, c.position);
    // The type III tag carries no bordername, so the name is filled in before writing.
    if (form.boxPosition == 3) form.boxName = "Type III";
    const std::string text = TableParamsOf(form);
    EXPECT_NE(text.find(c.written), std::string::npos) << text;
    EXPECT_EQ(text.find(c.notWritten), std::string::npos) << text;
  }
}

TEST(TableProperties, TheTablesOwnPropertiesFollowTheForm) {
  richdoc::Table table(1, 1, std::make_shared<richdoc::StyleSheet>());
  const struct {
    const char* width;
    // Percentages are kept as negative numbers and pixels as positive ones, with 0 for no width. A
    // percentage without a readable number, "wide%", becomes the full -100.
    int best;
  } widths[] = {{"50%", -50}, {"640px", 640}, {"640", 640}, {"", 0}, {"wide%", -100}};
  TablePropertiesForm form;
  form.borderStyle = "dashed";
  form.borderWidth = "2";
  form.backgroundColour = "none";
  form.spacing = 3;
  for (const auto& w : widths) {
    form.width = w.width;
    ApplyTablePropertiesForm(form, table);
    EXPECT_EQ(table.bestWidth, w.best) << w.width;
  }
  EXPECT_EQ(table.borderStyle, 3);
  EXPECT_EQ(table.borderWidth, 2);
  EXPECT_EQ(table.color, clNone);
  EXPECT_EQ(table.cellHSpacing, 3);

  // The same sign rule read backwards: -75 must show as "75%".
  table.bestWidth = -75;
  EXPECT_EQ(ReadTablePropertiesForm("", table, {}).width, "75%");

  // A roll-over without a background colour goes back to white.
  form.rollover = true;
  form.rolloverType = 3;
  // The form still has "none" as its background from the start of the test, which is why
  // ro_color_off falls back to ffffff.
  const std::string text = TableParamsOf(form);
  EXPECT_NE(text.find("&ro_type=TRTC&ro_color=000000&ro_color_off=ffffff"), std::string::npos) << text;
}

TEST(TableProperties, TheAnswerChangesTableAndTagInOneStep) {
  CommandPage page;
  ASSERT_TRUE(page.CaretInCell(0, 0));
  std::string shownTag;
  // The callback receives a copy of the table and its tag, and only returns a form; the change to
  // the document itself happens after it answers.
  ASSERT_TRUE(EditTableProperties(*page.editor, [&](const richdoc::Table& copy, const std::string& tag) {
    shownTag = tag;
    TablePropertiesForm form = ReadTablePropertiesForm(tag, copy, {});
    form.width = "100%";
    form.boxPosition = 1;
    form.caption = "Our prices";
    return std::optional<TablePropertiesForm>(form);
  }));
  EXPECT_EQ(shownTag, "%border=1&");
  EXPECT_EQ(page.Table().bestWidth, -100);
  const std::string tag = page.editor->ItemTag(page.TablePosition()).value_or("");
  // rfind with position 0 is a starts-with test: the tag must open with the form's keys, not with
  // the earlier "border=1".
  EXPECT_EQ(tag.rfind("%&bordercss=", 0), 0u) << tag;
  EXPECT_NE(tag.find("&customborder=TRUE&caption=Our%20prices&"), std::string::npos) << tag;
  EXPECT_EQ(page.Table().cell(0, 0).document->item(0).text, "a1") << "the cells stay";
  ASSERT_TRUE(page.editor->Undo());
  EXPECT_EQ(page.Bytes(), page.stored);

  // An empty optional makes the call return false, and the stored bytes must be the same as
  // before.
  EXPECT_FALSE(EditTableProperties(
      *page.editor, [](const richdoc::Table&, const std::string&) { return std::optional<TablePropertiesForm>(); }));
  EXPECT_EQ(page.Bytes(), page.stored) << "Cancel changes nothing";
}

TEST(TableProperties, RowLayoutPagesAreStoredInTheirOwnBlocks) {
  TableRowStyle header;
  header.background = "background: #ff0000;";
  header.used = true;
  header.sortable = true;
  std::string rows = WriteTableRowStyle("", kRowHeader, header);
  TableRowStyle footer;
  footer.border = "border: 1px solid #000000;";
  rows = WriteTableRowStyle(rows, kRowFooter, footer);
  header.padding = "padding: 4px;";
  // Writing the header again replaces block [1] where it stands, so the footer's [4] stays behind
  // it and neither block is doubled.
  rows = WriteTableRowStyle(rows, kRowHeader, header);
  EXPECT_EQ(rows,
            "[1]&bordercss=&borderradiuscss=&backgroundcss=background: #ff0000;&paddingcss=padding: 4px;&margincss="
            "&applyto=2&sortable=TRUE&[/1][4]&bordercss=border: 1px solid #000000;&borderradiuscss=&backgroundcss="
            "&paddingcss=&margincss=&applyto=0&[/4]");
  EXPECT_TRUE(ReadTableRowStyle(rows, kRowHeader).sortable);
  // The footer was never marked as used, so it is written with applyto=0, yet its border is kept
  // and can be read back.
  EXPECT_FALSE(ReadTableRowStyle(rows, kRowFooter).used);
  EXPECT_EQ(ReadTableRowStyle(rows, kRowFooter).border, "border: 1px solid #000000;");

  // An older table's keys show in the CSS panels.
  const TableRowStyle older =
      ReadTableRowStyle("[2]&bg_color=eeeeee&border_width=2&border_color=333333&applyto=4&[/2]", kRowOdd);
  EXPECT_NE(older.background.find("#eeeeee"), std::string::npos) << older.background;
  EXPECT_NE(older.border.find("2px solid #333333"), std::string::npos) << older.border;
  TableRowStyle unsorted = header;
  // Sortable is still true in this copy; clearing used alone must make the writer put
  // sortable=FALSE.
  unsorted.used = false;
  EXPECT_NE(WriteTableRowStyle("", kRowHeader, unsorted).find("&applyto=0&sortable=FALSE&"), std::string::npos)
      << "sorting needs the header row";

  // The row blocks travel with the table's keys, which are not taken into them.
  richdoc::Table table(2, 2, std::make_shared<richdoc::StyleSheet>());
  // The blocks inside csscode use "&" and key names such as bordercss just as the tag around them
  // does, so the reader must find where the blocks end before it goes on to pc_on.
  std::string tag = "%&bordercss=&csscode=" + rows + "&pc_on=TRUE&";
  // The second round reads what the first one wrote, so a key that slipped into the row blocks, or
  // was written twice, would show up here.
  for (int round = 0; round < 2; ++round) {
    const TablePropertiesForm form = ReadTablePropertiesForm(tag, table, {});
    EXPECT_TRUE(form.useCssLayout);
    EXPECT_EQ(form.rowStyles, rows);
    tag = "%" + TableParamsOf(form) + "&";
  }
  // The first and last place of pc_on are the same, so rewriting has not repeated it.
  EXPECT_EQ(tag.find("pc_on"), tag.rfind("pc_on")) << tag;
}

}  // namespace
}  // namespace vlm
