// Editing the object at the caret without widgets: which kind a picture's
// tag names, and the parameters a picture gets back from the dialog.
#include <gtest/gtest.h>

#include "commands/core/objects/email_field_setting.h"
#include "commands/core/objects/form_field_writebacks.h"
#include "commands/core/objects/object_type.h"
#include "commands/core/objects/object_writebacks.h"
#include "commands/core/objects/picture_params_builder.h"
#include "site/core/ports/page_settings_store.h"

namespace vlm {
namespace {

// Each tag is resolved on its own by the value of its "type" key, upper-cased, so "edit" gives
// "EDIT". SUBMIT and RESET both come out as "FORMBUTTON", while "shop" passes through as "SHOP"
// even behind the text of a page address. A tag without the key, or an empty one, gives "NONE".
TEST(ObjectDispatch, TypeFromTheTag) {
  struct Row {
    const char* tag;
    const char* type;
    // True where the tag arrives with its separators percent-encoded. The resolver then hands back
    // the decoded text, so the returned tag differs from the input; a tag with a plain "&type="
    // comes back unchanged.
    bool decoded;
  };
  const Row rows[] = {
      {"%name&type=edit&", "EDIT", false},
      {"%25x%26type%3Dhidden%26value%3D1", "HIDDEN", true},
      {"%b&type=SUBMIT&", "FORMBUTTON", false},
      {"%b&type=reset&", "FORMBUTTON", false},
      {"%26type%3DSubmit%26", "FORMBUTTON", true},
      {"index.php?type=shop&x=1", "SHOP", false},
      {"&alt=Logo&", "NONE", false},
      {"", "NONE", false},
  };
  for (const Row& row : rows) {
    const ObjectType resolved = ResolveObjectType(row.tag);
    EXPECT_EQ(resolved.type, row.type) << row.tag;
    EXPECT_EQ(resolved.tag != row.tag, row.decoded) << row.tag;
  }
  EXPECT_EQ(ResolveObjectType("%25x%26type%3Dhidden%26").tag, "%x&type=hidden&");
}

TEST(ObjectDispatch, PictureParamsOverTheLink) {
  PictureDialogValues values;
  values.alt = "Logo";
  values.id = "a b";
  values.imageEvents = "onclick=\"x()\"\r\n";
  values.borderCss = "border: 2px solid #000000;";
  values.marginCss = "margin:4px;";
  values.floatCode = 2;
  // The link holds no alt, id or title key, so this case shows what gets added. Values are
  // percent-encoded one by one, which keeps a "=" or "&" inside a value from being read as a
  // separator: "a b" becomes "a%20b".
  const BuiltPictureParams built = BuildPictureParams("&urltitle=&urlid=&", values, "");
  EXPECT_EQ(built.floatValue, "right");
  const std::string& p = built.params;
  EXPECT_NE(p.find("&alt=Logo&"), std::string::npos) << p;
  EXPECT_NE(p.find("&id=a%20b&"), std::string::npos) << p;
  EXPECT_EQ(p.find("&title="), std::string::npos) << "an empty title adds no key: " << p;
  // The line end behind the handler is dropped before encoding: no %0D%0A stands between the
  // closing %22 and the "&".
  EXPECT_NE(p.find("&IMAEVE=onclick%3D%22x%28%29%22&"), std::string::npos) << p;
  EXPECT_NE(p.find("&EVENTS=&"), std::string::npos) << p;
  EXPECT_NE(p.find("&bordercss=border%3A%202px%20solid%20%23000000%3B"), std::string::npos) << p;
  EXPECT_NE(p.find("&margincss=margin%3A4px%3B&"), std::string::npos) << p;
  EXPECT_NE(p.find("&transitions=&"), std::string::npos) << "every panel is written, even empty: " << p;
}

TEST(ObjectDispatch, PictureParamsReplaceOldValues) {
  PictureDialogValues values;
  values.linkEvents = "class=\"imghover\"";
  const std::string link = "&title=Old&EVENTS=x&more_thumbs=a&IMAEVE=old&events=y&";
  // The third argument brings the thumbnail list as text that is already encoded. Its %0D has to
  // arrive as it is, since a second encoding would turn it into %250D.
  const BuiltPictureParams built = BuildPictureParams(link, values, "&more_thumbs=kept%0D&");
  const std::string& p = built.params;
  // The link already holds a title key, so the empty value is written over it; skipping the write
  // would leave "Old" in place. Without such a key nothing is added, as the test before this one
  // shows.
  EXPECT_NE(p.find("&title=&"), std::string::npos) << "an emptied title clears: " << p;
  EXPECT_EQ(p.find("EVENTS=x"), std::string::npos) << p;
  EXPECT_EQ(p.find("events=y"), std::string::npos) << "every chunk of the key, any case: " << p;
  EXPECT_NE(p.find("&EVENTS=class%3D%22imghover%22&"), std::string::npos) << p;
  EXPECT_NE(p.find("&IMAEVE=&"), std::string::npos) << p;
  EXPECT_NE(p.find("more_thumbs=kept%0D&"), std::string::npos) << "the old list stays: " << p;
}

}  // namespace
}  // namespace vlm

namespace vlm {
namespace {

TEST(ObjectDispatch, BulletAndRuleTags) {
  EXPECT_EQ(BulletTag({.align = 5, .hspace = 2, .vspace = 3}), "align=5&hspace=2&vspace=3&");
  const BulletValues read = ReadBulletTag("align=5&hspace=2&vspace=3&");
  EXPECT_EQ(read.align, 5);
  EXPECT_EQ(read.hspace, 2);
  EXPECT_EQ(read.vspace, 3);
  EXPECT_EQ(ReadBulletTag("").align, 5) << "a new bullet stands in the middle";
  // The middle value 5 stands in for a wholly empty tag. Once the tag has text, a missing align
  // reads as 0.
  EXPECT_EQ(ReadBulletTag("hspace=1&").align, 0);

  // The sign of the width carries its unit: 50 percent is stored as -50 and read back as 50 with
  // percent set, while the positive 300 further down is no percentage.
  const std::string rule = "%&width=-50&align=2&%&style=dashed&%";
  EXPECT_EQ(RuleTag({.width = 50, .percent = true, .align = 2, .style = "dashed"}), rule);
  const RuleValues values = ReadRuleTag(rule);
  EXPECT_EQ(values.width, 50);
  EXPECT_TRUE(values.percent);
  EXPECT_EQ(values.style, "dashed");
  const RuleValues plain = ReadRuleTag("");
  EXPECT_EQ(plain.width, 100);
  EXPECT_TRUE(plain.percent);
  EXPECT_EQ(plain.align, 2);
  EXPECT_EQ(plain.style, "solid");
  EXPECT_FALSE(ReadRuleTag("%&width=300&%").percent);
}

TEST(ObjectDispatch, WriteBacksOfFormObjects) {
  EXPECT_EQ(HiddenFieldTag("%H&type=HIDDEN&name=old&value=1&", "new name", "a&b"),
            "%H&type=HIDDEN&name=new%20name&value=a%26b&");
  EXPECT_EQ(CheckoutButtonTag(), "%SHOP_CHECKOUT_BUTTON%&type=SHOPCHECKOUT");
  // Keys the tag lacks go in before the closing "&%", each with an "&" on both sides, which gives
  // the doubled "&&". Keys it has are replaced where they stand, without doubling, and a combo
  // turned off is written as FALSE instead of being removed.
  EXPECT_EQ(BookmarkListTag("%BOOKMARKS&type=BOOKMARK&%", true, "Field 1"),
            "%BOOKMARKS&type=BOOKMARK&combo=TRUE&&combofield=Field%201&&%");
  EXPECT_EQ(BookmarkListTag("%B&combo=TRUE&combofield=x&%", false, "y"), "%B&combo=FALSE&combofield=y&%");
  const std::string area = "%EA&type=EDAREA&fname=W_OLD&ea_adminonly=1&ea_singleline=2&ea_gallery=1&";
  // A flag that is off loses its key, so ea_adminonly and ea_gallery vanish here. ea_singleline is
  // kept at any rate: it goes from 2 to 1 here and is written as 0 in the next check.
  EXPECT_EQ(EditableAreaTag(area, {.fieldName = "W_NEW", .singleLine = 1, .global = true}),
            "%EA&type=EDAREA&fname=W_NEW&ea_singleline=1&ea_global=1");
  EXPECT_EQ(EditableAreaTag("%EA&fname=A&", {.fieldName = "A", .adminOnly = true}),
            "%EA&fname=A&ea_adminonly=1&ea_singleline=0");
}

TEST(ObjectDispatch, FormFieldWriteBacks) {
  // Keys set in the case the tag spells them; new keys before the closing "&%".
  EXPECT_EQ(SetFormKey("%f&type=EDIT&Required=TRUE&%", "&required=", "FALSE"), "%f&type=EDIT&Required=FALSE&%");
  EXPECT_EQ(SetFormKey("%f&type=EDIT&%", "&id=", "i1"), "%f&type=EDIT&id=i1&%");

  FormFieldEdit edit{.kind = "EDIT",
                     .fieldName = "email",
                     .events = "onfocus=\"x()\"",
                     .id = "e1",
                     .friendlyName = "E-mail",
                     .valueText = "two\nlines",
                     .maxLengthEnabled = true,
                     .maxLength = 40,
                     .width = "250px",
                     .editSettingsShown = true,
                     .required = true};
  // The name behind the leading "%" changes to the new field name, while the value of the Name key
  // stays "mail". "250px" is stored as the number 250, the line break in the default text becomes
  // a blank, and the missing keys follow in a fixed order, the empty title included.
  const FormFieldTagResult field = FormFieldTag("%mail&type=EDIT&Name=mail&Required=FALSE&width=180&%", edit);
  EXPECT_EQ(field.tag,
            "%email&type=EDIT&Name=mail&Required=TRUE&width=250&events=onfocus%3D%22x%28%29%22&id=e1&title=&"
            "friendlyname=E%2Dmail&default=two%20lines&maxlength=40&usecsshw=TRUE&isemail=FALSE&%");
  EXPECT_EQ(field.width, 250);
  edit.width.clear();
  // The 300 already in the tag is no fallback for the emptied box.
  EXPECT_EQ(FormFieldTag("%mail&type=EDIT&width=300&%", edit).width, 180) << "an emptied width counts as 180";

  // The grid goes back as the page's list writer reads it: text, "|", value.
  const FormFieldEdit list{.kind = "LIST",
                           .fieldName = "c",
                           .gridRows = {{"Red", "r"}, {"", ""}, {"Dark blue", "b"}},
                           .maxLength = 1,
                           .editSettingsShown = true};
  // The blank grid row is dropped and each remaining row ends in ";", so the value is "Red|r;Dark
  // blue|b;" with its separators encoded as %7C and %3B. For a list, maxLength goes into listsize,
  // which is why 3 becomes 1.
  const std::string listTag = FormFieldTag("%c&type=LIST&default=old&listsize=3&%", list).tag;
  EXPECT_NE(listTag.find("&default=Red%7Cr%3BDark%20blue%7Cb%3B&"), std::string::npos) << listTag;
  EXPECT_NE(listTag.find("&listsize=1&"), std::string::npos) << listTag;
  EXPECT_NE(listTag.find("&multiple=false&"), std::string::npos) << listTag;

  const FormFieldEdit check{.kind = "CHECK", .fieldName = "ok", .checked = true};
  EXPECT_NE(FormFieldTag("%ok&type=CHECK", check).tag.find("&checked=true&%"), std::string::npos)
      << "a tag without its closing \"%\" gets one";
  const FormFieldEdit date{.kind = "DATE", .fieldName = "d_day", .defaultText = "12"};
  EXPECT_NE(FormFieldTag("%d_day&type=DATE&default=1;12;&%", date).tag.find("&defaultval=12&"), std::string::npos);

  const FormButtonEdit button{.caption = "Send & go", .buttonType = "submit", .fieldName = "go", .actions = "a()"};
  // The "&" in the caption has to become %26, or the value would end at "Send " when the tag is
  // split at its separators. Keys with empty values are still written.
  EXPECT_EQ(FormButtonTag("%old&type=FORMBUTTON&caption=Send&%", button),
            "%go&type=FORMBUTTON&caption=Send%20%26%20go&buttontype=submit&id=&title=&friendlyname=&"
            "actions=a%28%29&%");
  EXPECT_EQ(ShopButtonTag("%SHOP&type=SHOPCHECKOUT&target=_blank&%", "_top"), "%SHOP&type=SHOPCHECKOUT&target=_top&%");
}

// A form page's e-mail field is named by its page setting, a checkout
// page's by its shop's (three pages before it); renaming that field renames
// the setting, while renaming another field leaves it.
TEST(ObjectDispatch, EmailFieldSettingFollowsTheField) {
  InMemoryPageSettingsStore store;
  store.PutPageSettings(7, "EMAILFIELD=mail\r\n");
  // Page 8 stores no setting and falls back to "Email". Types 0 and 22 give an empty name although
  // page 7 has a setting, so the page type alone rules them out.
  const struct {
    int pageType, pageId;
    const char* name;
  } pages[] = {{18, 7, "mail"}, {133, 8, "Email"}, {185, 10, "mail"}, {0, 7, ""}, {22, 7, ""}};
  for (const auto& p : pages)
    EXPECT_EQ(ReadEmailFieldName(store, p.pageType, p.pageId), p.name) << p.pageType << "/" << p.pageId;

  // These calls build on one another. "other" is not the current name, so "mail" survives and the
  // next call can match it. On page 8 nothing is stored, yet the fallback "Email" counts as the
  // current name, so the last rename creates the setting.
  KeepEmailFieldName(store, 185, 10, "other", "x");
  EXPECT_EQ(store.ReadPageSetting(7, "EMAILFIELD", ""), "mail");
  KeepEmailFieldName(store, 185, 10, "mail", "sender");
  EXPECT_EQ(store.ReadPageSetting(7, "EMAILFIELD", ""), "sender");
  KeepEmailFieldName(store, 133, 8, "Email", "to");
  EXPECT_EQ(store.ReadPageSetting(8, "EMAILFIELD", ""), "to");
}

}  // namespace
}  // namespace vlm
