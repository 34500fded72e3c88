// The form-field side of the item properties dialog without widgets: the
// panels and values a field's tag gives, the values grid, and the
// predefined lists of request.ini.
#include <gtest/gtest.h>

#include "platform/testing/temp_folder.h"
#include "properties/core/item_properties/form_field_view.h"
#include "properties/core/item_properties/image_scale.h"

namespace vlm::props {
namespace {

// Reads a field as the dialog would. The page type defaults to 0, so a test names it only where
// the result depends on it.
FormFieldView Read(const std::string& kind, const std::string& params, int pageType = 0) {
  return ReadFormField(params, {.kind = kind, .pageType = pageType});
}

// The last entry must be taken with or without a closing ";". The entries show the labels, and
// "defaultval=b" is matched against them, which gives index 1.
TEST(ItemPropertiesFormFields, DateAndTimeListsTakeEveryEntry) {
  for (const char* params :
       {"%d&type=DATE&default=a|1;b|2;&defaultval=b&", "%d&type=DATE&default=a|1;b|2&defaultval=b&"}) {
    const FormFieldView view = Read("DATE", params);
    EXPECT_EQ(view.defaultEntries, (std::vector<std::string>{"a", "b"})) << params;
    EXPECT_EQ(view.defaultIndex, 1) << params;
    EXPECT_EQ(view.defaultLabel, "Values");
  }
  EXPECT_EQ(Read("TIME", "%t&type=TIME&default=x;y&").defaultIndex, 0) << "no default stands on the first entry";
}

// The kind decides which panels appear and which defaults fill the gaps. The samples leave out
// most parameters on purpose, so that these defaults show.
TEST(ItemPropertiesFormFields, PanelsAndValuesByKind) {
  const FormFieldView memo = Read("MEMO", "%m&type=MEMO&default=Hi%20there&");
  EXPECT_TRUE(memo.panels.editSettings && memo.panels.value && memo.panels.tagAttributes);
  EXPECT_FALSE(memo.panels.valuesGrid || memo.panels.caption);
  EXPECT_EQ(memo.valueText, "Hi there");
  EXPECT_EQ(memo.cols, 34);
  EXPECT_EQ(memo.rows, 8);
  EXPECT_EQ(memo.height, "");
  // A height of 0 becomes 180, while a missing height stays empty as in the memo above. The two
  // cases must be kept apart.
  EXPECT_EQ(Read("MEMO", "%m&type=MEMO&height=0&").height, "180");
  EXPECT_EQ(memo.fieldName, "m");

  // Without a "default" list the check box gets the entries Yes and No, and "checked=true" selects
  // Yes at index 0.
  const FormFieldView check = Read("CHECK", "%c&type=CHECK&checked=true&");
  EXPECT_EQ(check.defaultEntries, (std::vector<std::string>{"Yes", "No"}));
  EXPECT_EQ(check.defaultIndex, 0);
  EXPECT_FALSE(check.widthShown) << "a check box has no width";

  // The width 0 becomes 180, like the memo's height. "Required=TRUE" is accepted in this spelling,
  // although other keys and values here are in lower case.
  const FormFieldView edit = Read("EDIT", "%first_name&type=EDIT&width=0&Required=TRUE&", 18);
  EXPECT_EQ(edit.width, "180");
  EXPECT_TRUE(edit.required);
  EXPECT_TRUE(edit.isEmailEnabled) << "e-mail checks on form pages";
  EXPECT_FALSE(Read("EDIT", "%e&type=EDIT&", 0).isEmailEnabled);

  // Each entry is a label and a value parted by "|", and the closing ";" adds no empty row. The
  // box for the maximum length serves as the row count here, hence its other label.
  const FormFieldView list = Read("LIST", "%l&type=LIST&default=Red|r;Blue|b;&listsize=3&multiple=true&");
  EXPECT_TRUE(list.panels.valuesGrid);
  EXPECT_EQ(list.gridRows, (std::vector<std::pair<std::string, std::string>>{{"Red", "r"}, {"Blue", "b"}}));
  EXPECT_EQ(list.maxLengthLabel, "Visible Rows");
  EXPECT_TRUE(list.multipleEnabled && list.multiple);
  EXPECT_FALSE(Read("LIST", "%l&type=LIST&listsize=0&multiple=true&").multiple) << "one row takes one choice";

  // The tag has no name between "%" and "&", so the field name has to come from "fname".
  const FormFieldView area = Read("EDAREA", "%&type=EDAREA&fname=W_TEXT&ea_adminonly=1&ea_singleline=2&", 20);
  EXPECT_EQ(area.fieldName, "W_TEXT");
  EXPECT_TRUE(area.adminOnly);
  EXPECT_EQ(area.areaType, 2);
  EXPECT_TRUE(area.areaTypeShown);
  EXPECT_FALSE(area.galleryShown);

  const FormFieldView bookmarks = Read("BOOKMARK", "%BOOKMARKS&type=BOOKMARK&combo=TRUE&combofield=W_NAME&");
  EXPECT_TRUE(bookmarks.bookmarkList && bookmarks.useCombo);
  EXPECT_EQ(bookmarks.comboField, "W_NAME");
}

TEST(ItemPropertiesFormFields, ButtonTypeAndTarget) {
  // The cases run from the strongest sign to the weakest: an explicit "buttontype", the
  // unsubscribe marker, the reserved name REQUEST_RESET, and "submit" when none of them is there.
  struct Case {
    const char* params;
    const char* type;
  } cases[] = {{"%b&type=FORMBUTTON&buttontype=button&", "button"},
               {"%b&type=FORMBUTTON&%subs_unsubscribe&", "unsubscribe"},
               {"%REQUEST_RESET&type=FORMBUTTON&", "reset"},
               {"%b&type=FORMBUTTON&", "submit"}};
  for (const Case& c : cases) EXPECT_EQ(Read("FORMBUTTON", c.params).buttonType, c.type) << c.params;

  EXPECT_EQ(Read("SHOPCHECKOUT", "%x&type=SHOPCHECKOUT&").targetIndex, 2) << "no target opens a new window";
  // The quotes around the target belong to the tag's text and must be taken off before the list is
  // searched.
  EXPECT_EQ(Read("SHOPCHECKOUT", "%x&type=SHOPCHECKOUT&target=\"_top\"&").targetIndex, 1);
  const FormFieldView typed = Read("SHOPCHECKOUT", "%x&type=SHOPCHECKOUT&target=frame1&Caption=Pay%20now&");
  // A target that isn't in the list has index -1, and its name is kept as text so that it isn't
  // lost.
  EXPECT_EQ(typed.targetIndex, -1);
  EXPECT_EQ(typed.targetText, "frame1");
  EXPECT_EQ(typed.caption, "Pay now");
}

TEST(ItemPropertiesFormFields, PredefinedListsFromRequestIni) {
  // A state list takes its entries from request.ini, so the values grid is hidden and a default
  // value is asked for instead. The region comes from "state_values" and later picks the section.
  const FormFieldView state = Read("LIST", "%x_state&type=LIST&subtype=state&state_values=CA&default=Ontario&");
  EXPECT_FALSE(state.panels.valuesGrid);
  EXPECT_TRUE(state.panels.defaultValue);
  EXPECT_EQ(state.requestList.listName, "STATECOMBO");
  EXPECT_EQ(state.requestList.region, "CA");
  EXPECT_EQ(Read("LIST", "%C_STATE&type=LIST&").requestList.listName, "STATECOMBO") << "known by its name";

  // The general list lies in the application's shared folder and the Canadian one in the project.
  // Nothing is written below template/, so the search has to get past a folder without the file.
  testing::TempFolder folders;
  const std::string block = "<select name=\"%FIELDNAME%\">\n<option value=\"\">[Select]\n";
  folders.Write("app/webtemplates/___shared/request.ini",
                "[STATECOMBO]\n" + block + "<option value=\"TX\">Texas\n</select>\n[END]\n");
  folders.Write("project/request.ini", "[STATECOMBO-CA]\n" + block +
                                           "<option value=\"AB\">Alberta\n<option value=\"ON\">Ontario\n</select>\n"
                                           "[END]\n");
  // The region is added to the section name, which finds [STATECOMBO-CA]. "Ontario" is the third
  // entry, index 2, as the blank choice counts as entry 0.
  const RequestListEntries canada =
      FillComboFromRequestIni(folders / "template/", folders / "app/", folders / "project/", "STATECOMBO", "Ontario",
                              "[Select State]", "", "CA");
  EXPECT_EQ(canada.entries, (std::vector<std::string>{"[Select]", "Alberta", "Ontario"}));
  EXPECT_EQ(canada.selected, 2);
  // "Quebec" isn't in the list, but the stored value "AB" belongs to Alberta, so index 1 is
  // selected.
  EXPECT_EQ(FillComboFromRequestIni(folders / "template/", folders / "app/", folders / "project/", "STATECOMBO",
                                    "Quebec", "", "AB", "CA")
                .selected,
            1)
      << "a stored value wins over the text";
  // There is no [STATECOMBO-US] section, so the plain [STATECOMBO] is used. With no current text,
  // the fallback text "Texas" makes the selection.
  const RequestListEntries us = FillComboFromRequestIni(folders / "template/", folders / "app/", folders / "project/",
                                                        "STATECOMBO", "", "Texas", "", "US");
  EXPECT_EQ(us.entries, (std::vector<std::string>{"[Select]", "Texas"}));
  EXPECT_EQ(us.selected, 1);
  EXPECT_TRUE(
      FillComboFromRequestIni(folders / "template/", folders / "app/", folders / "project/", "NOSUCH", "", "", "", "")
          .entries.empty());
}

TEST(ItemPropertiesFormFields, ValuesGrid) {
  // An entry without "|" serves as both label and value, and escapes are decoded in both.
  EXPECT_EQ(FillValuesGrid("a;b%20c;"), (std::vector<std::pair<std::string, std::string>>{{"a", "a"}, {"b c", "b c"}}));
  // "y|" has a separator and nothing after it, so its value is empty and isn't filled from the
  // label.
  EXPECT_EQ(FillValuesGrid("x|1;y|"), (std::vector<std::pair<std::string, std::string>>{{"x", "1"}, {"y", ""}}));
  EXPECT_TRUE(FillValuesGrid("").empty());
}

}  // namespace
}  // namespace vlm::props

namespace vlm::props {
namespace {

// The macro inside <SCALE> is stored escaped; decoded it reads
// %SCALE[%img%,120,90,url,detail.php]%. Its parts are found by position: field, two sizes, click
// action, link, float and id.
TEST(ItemPropertiesImageScale, MacroReadBack) {
  const auto read = [](int pageType) {
    return ReadImageScale(
        "%img&type=IMAGESCALE&data=<SCALE>%25SCALE%5B%25img%25%2C120%2C90%2Curl%2Cdetail.php%5D%25</SCALE>&%",
        pageType);
  };
  // The same text gives a different method for each page type, so the method can't be read from
  // the macro alone.
  EXPECT_EQ(read(139).method, 2);
  EXPECT_EQ(read(139).sizeText, "120");
  EXPECT_EQ(read(181).method, 3);
  EXPECT_EQ(read(136).method, 1);
  EXPECT_EQ(read(136).onClick, 2);
  EXPECT_EQ(read(136).link, "detail.php");

  // This text has no tag around the macro, so the field name must come from the macro's first
  // part. The empty part after "overlib" has to be counted, or "left" would be read as the link.
  const ImageScaleSettings tooltip =
      ReadImageScale("<SCALE>%25SCALE%5B%25img%25%2C0%2C0%2Coverlib%2C%2Cleft%2Ci1%5D%25</SCALE>", 136);
  EXPECT_EQ(tooltip.method, 0);
  EXPECT_EQ(tooltip.sizeText, "0");
  EXPECT_EQ(tooltip.onClick, 0) << "overlib reads as the tooltip";
  EXPECT_EQ(tooltip.link, "");
  EXPECT_EQ(tooltip.floatMode, "left");
  EXPECT_EQ(tooltip.id, "i1");
  EXPECT_EQ(tooltip.fieldName, "img");

  // Without a <SCALE> part the reader returns usable defaults, and here the click action is 4 and
  // not 0, which means the tooltip.
  const ImageScaleSettings broken = ReadImageScale("%x&type=IMAGESCALE&%", 136);
  EXPECT_EQ(broken.method, 0);
  EXPECT_EQ(broken.onClick, 4);
  EXPECT_EQ(broken.floatMode, "none");
}

}  // namespace
}  // namespace vlm::props
