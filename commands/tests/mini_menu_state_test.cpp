// The mini editor's context menu for each kind of caret object: what shows,
// how Properties is captioned, and which block entries a table's tag brings.
#include <gtest/gtest.h>

#include "commands/core/mini_editor/mini_menu_state.h"

namespace vlm {
namespace {

// Builds a picture under the caret. The tag carries the object's type, while the name matters only
// for template buttons, whose name has a caption and BUTTONIMAGE after the file name.
EditorMenuSubject MiniPicture(const std::string& tag, bool selected, const std::string& name = "a.png") {
  EditorMenuSubject subject;
  subject.object = CaretObject::kPicture;
  subject.pictureTag = tag;
  subject.pictureName = name;
  subject.hasSelection = selected;
  return subject;
}

// Every row checks the caption even where Properties is hidden, because the caption is worked out
// without regard to the selection.
TEST(MiniMenuState, PicturesAreCaptionedByTheirObjectType) {
  struct Case {
    const char* name;
    EditorMenuSubject subject;
    bool properties;
    std::string caption;
    bool replaceImage, buttonFactory, buttonToText;
  };
  // The tag is more than its type key: SLIDEIMAGES makes a slideshow out of type=image, and
  // btn_type=css turns on the button factory while the caption stays that of an image. Slideshows,
  // flash and form buttons lose Replace Image; a plain field keeps it. Only the name, not the tag,
  // brings the button-to-text entry.
  const Case cases[] = {
      {"plain picture, selected", MiniPicture("", true), true, "Image Properties", true, false, false},
      {"no selection hides Properties", MiniPicture("", false), false, "Image Properties", true, false, false},
      {"slideshow", MiniPicture("&type=image&SLIDEIMAGES=a|b&", true), true, "SlideShow Properties", false, false,
       false},
      {"widget", MiniPicture("&type=PLUGIN&kind=rss&", true), true, "Widget Properties", true, false, false},
      {"flash of any kind", MiniPicture("&type=flash&file=bmloader.swf&", true), true, "Flash Properties", false, false,
       false},
      {"a field", MiniPicture("&type=edit&name=a&", true), true, "Field Properties", true, false, false},
      {"form button, any case", MiniPicture("&Type=Button&", true), true, "Field Properties", false, true, false},
      {"template button", MiniPicture("&type=image&", true, "b.png|Caption|BUTTONIMAGE"), true, "Image Properties",
       true, false, true},
      {"css button", MiniPicture("&btn_type=css&", true), true, "Image Properties", true, true, false},
  };
  for (const Case& c : cases) {
    const MiniMenuState state = ComputeMiniMenuState(c.subject);
    EXPECT_EQ(state.properties, c.properties) << c.name;
    EXPECT_EQ(state.propertiesCaption, c.caption) << c.name;
    EXPECT_EQ(state.replaceImage, c.replaceImage) << c.name;
    EXPECT_EQ(state.buttonFactory, c.buttonFactory) << c.name;
    EXPECT_EQ(state.buttonToText, c.buttonToText) << c.name;
  }
}

// One subject is changed step by step, so each check inherits the earlier settings: the selection
// stays on throughout.
TEST(MiniMenuState, TextShowsPropertiesOnlyForSelectedLinks) {
  EditorMenuSubject text;
  text.object = CaretObject::kText;
  text.textStyle = 4;  // a link style
  text.hasSelection = true;
  MiniMenuState state = ComputeMiniMenuState(text);
  EXPECT_TRUE(state.properties);
  EXPECT_EQ(state.propertiesCaption, "Properties");
  EXPECT_TRUE(state.buttonFactory);
  EXPECT_TRUE(state.copy);
  // The selection alone is not enough for text; the style must be a link style as well.
  text.textStyle = 1;
  EXPECT_FALSE(ComputeMiniMenuState(text).properties);
  // A line shows Properties even with the style that has just hidden it for text.
  text.object = CaretObject::kLine;
  EXPECT_TRUE(ComputeMiniMenuState(text).properties);
}

// Each block type switches on its own entries and leaves the others off, so every row checks all
// the flags, not just the expected one.
TEST(MiniMenuState, ATablesTagDecidesItsBlockEntries) {
  struct Case {
    const char* tag;
    int width;
    bool div, divColumns, list, tabs, slidebar, table;
  };
  // The two div rows differ only in width: 400 offers columns and -98 does not, so the sign must
  // be kept when the width is passed on. Both ul and hul lead to the vertical list entry, and an
  // empty tag means an ordinary table.
  const Case cases[] = {
      {"%type=div&overflowx=&", 400, true, true, false, false, false, false},
      {"%type=div&overflowx=&", -98, true, false, false, false, false, false},
      {"%type=ul&", 0, false, false, true, false, false, false},
      {"%type=hul&", 0, false, false, true, false, false, false},
      {"%type=vtab&", 0, false, false, false, true, false, false},
      {"%type=scr&", 0, false, false, false, false, true, false},
      {"", 0, false, false, false, false, false, true},
  };
  for (const Case& c : cases) {
    EditorMenuSubject subject;
    // No selection or text style is set, since the block entries depend on the surrounding table
    // and not on the text at the caret.
    subject.object = CaretObject::kText;
    subject.tableTag = c.tag;
    subject.blockWidth = c.width;
    const MiniMenuState state = ComputeMiniMenuState(subject);
    EXPECT_EQ(state.divProperties, c.div) << c.tag;
    EXPECT_EQ(state.divColumns, c.divColumns) << c.tag << c.width;
    EXPECT_EQ(state.verticalList, c.list) << c.tag;
    EXPECT_EQ(state.tabs, c.tabs) << c.tag;
    EXPECT_EQ(state.slidebar, c.slidebar) << c.tag;
    EXPECT_EQ(state.table, c.table) << c.tag;
    // Shares the table column on purpose: cell properties come with an ordinary table and are
    // withheld from the tagged blocks in these rows.
    EXPECT_EQ(state.cellProperties, c.table) << c.tag;
  }
}

TEST(MiniMenuState, APlainTableAtTheCaretOffersItsPropertiesAndSelectedCellSizes) {
  EditorMenuSubject subject;
  subject.object = CaretObject::kOther;
  subject.tableTag = "";
  // The table itself counts as the object here, so Properties shows without a selection and takes
  // the table's caption.
  subject.currentItemIsTable = true;
  // Cells spanning lines turn the two clearing entries into their "Selected Cells" wording.
  subject.cellsSpanLines = true;
  const MiniMenuState state = ComputeMiniMenuState(subject);
  EXPECT_TRUE(state.properties);
  EXPECT_EQ(state.propertiesCaption, "Table Properties");
  EXPECT_EQ(state.clearWidthsCaption, "Clear Selected Cells Widths");
  EXPECT_EQ(state.clearHeightsCaption, "Clear Selected Cells Heights");

  subject.tableTag = "%type=vtab&";
  // The exception to the rule above that a vtab has no cell properties: with this flag set, the
  // entry comes back.
  subject.firstColumnCellOnly = true;
  EXPECT_TRUE(ComputeMiniMenuState(subject).cellProperties) << "a vertical tab's caption cell";
}

}  // namespace
}  // namespace vlm
