// The rules of the settings dialogs' preview frame that need no window:
// which preview links are commands, the style list page, the add command's
// name checks, typed colour codes and the preview page.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/testing/program_home.h"
#include "platform/testing/temp_folder.h"
#include "properties/core/preview_frame/colour_field.h"
#include "properties/core/preview_frame/preview_commands.h"
#include "properties/core/preview_frame/preview_page.h"
#include "properties/core/preview_frame/style_list_page.h"

namespace vlm::props {
namespace {

TEST(PreviewFrame, LinksAreCommandsOfTheDialogKindOnly) {
  using K = PreviewDialogKind;
  using V = PreviewVerb;
  const std::string base(kPreviewCommandBase);
  // The same address can mean different things per dialog: ?id=3 edits in the style list but is
  // let through in the calendar layout, and ?action=edit is the other way round. Only a lower-case
  // "close" closes an item; "Close" is taken as an id. A foreign page is let through by the style
  // list and blocked by the template editor.
  const struct {
    K kind;
    std::string url;
    V verb;
    std::string value, name;
  } rows[] = {
      {K::kStyleList, base + "?id=3", V::kEditItem, "3", ""},
      {K::kStyleList, "file:///p/web/documents/nfx.html?id=close", V::kCloseItem, "close", ""},
      {K::kStyleList, base + "?id=Close", V::kEditItem, "Close", ""},
      {K::kStyleList, base + "?delete=12&name=my%20style", V::kDeleteItem, "12", "my style"},
      {K::kStyleList, base + "?delete=4", V::kDeleteItem, "4", ""},
      {K::kStyleList, base + "?addstyle", V::kAddItem, "", ""},
      {K::kStyleList, "https://example.com/page.html", V::kLetThrough, "", ""},
      {K::kStyleList, base + "?action=edit", V::kLetThrough, "", ""},
      {K::kCalendarLayout, base + "?action=edit", V::kAction, "edit", ""},
      {K::kCalendarLayout, base + "?action=day&undo", V::kAction, "day&undo", ""},
      {K::kCalendarLayout, base + "?id=3", V::kLetThrough, "", ""},
      {K::kPhotoblogLayout, base + "switchmode", V::kSwitchMode, "", ""},
      {K::kPhotoblogLayout, base + "?action=entry", V::kAction, "entry", ""},
      {K::kTemplateEditor, base + "?action=position&x=4", V::kAction, "position&x=4", ""},
      {K::kTemplateEditor, "file:///p/template/nfx.html", V::kLetThrough, "", ""},
      {K::kTemplateEditor, "https://example.com/", V::kBlocked, "", ""},
  };
  for (const auto& row : rows) {
    // For actions the value is everything behind "action=", including further parameters such as
    // day&undo. The name of a delete command is percent-decoded, and stays empty when the link has
    // none.
    const PreviewCommand command = RoutePreviewUrl(row.kind, row.url);
    EXPECT_EQ(command.verb, row.verb) << row.url;
    EXPECT_EQ(command.value, row.value) << row.url;
    EXPECT_EQ(command.name, row.name) << row.url;
  }
}

TEST(PreviewFrame, StyleListPageLinksEveryEntryButTheEditedOne) {
  // The name a<b needs a different escape in each place: an entity in the visible text, and %3C
  // inside the link, where the ampersand between the parameters is also written as an entity.
  const std::string user = StyleEntryHtml({7, "a<b", true, false, true, "<p class=\"example\">x</p>"});
  EXPECT_NE(user.find("a&lt;b"), std::string::npos);
  EXPECT_NE(user.find("class=\"del\" href=\"http://vellomar.invalid/?delete=7&amp;name=a%3Cb\""), std::string::npos);
  EXPECT_NE(user.find("class=\"ed\" href=\"http://vellomar.invalid/?id=7\""), std::string::npos);
  EXPECT_NE(user.find("inner_custom"), std::string::npos);

  const std::string fixed = StyleEntryHtml({2, "Heading", false, false, false, ""});
  EXPECT_EQ(fixed.find("?delete="), std::string::npos);
  // This entry differs from the one above only in the fourth value, which marks it as being
  // edited. It then carries no link at all, and closing is offered by the editing part checked
  // next.
  EXPECT_EQ(StyleEntryHtml({2, "Heading", false, true, false, ""}).find("href"), std::string::npos);
  EXPECT_NE(StyleEditingHtml("Heading", "").find("?id=close"), std::string::npos);
  EXPECT_NE(StyleSectionHtml({"inner_head_custom", "Custom", "notes", true}).find("?addstyle"), std::string::npos);
}

TEST(PreviewFrame, NewStyleNamesLoseTheirBlanksAndMustBeNew) {
  // Blanks inside the name go as well, not just those at its ends.
  EXPECT_EQ(CleanNewStyleName("  my new style "), "mynewstyle");
  // Cleaning has to come before the check: three blanks become an empty name, which is reported as
  // missing. The taken names are separated by bars and compared without regard to case, so B
  // collides with b.
  EXPECT_EQ(CheckNewStyleName(CleanNewStyleName("   "), "a|b|"), NewStyleName::kMissing);
  EXPECT_EQ(CheckNewStyleName("B", "a|b|"), NewStyleName::kTaken);
  EXPECT_EQ(CheckNewStyleName("c", "a|b|"), NewStyleName::kAccepted);
}

TEST(PreviewFrame, ColourFieldsAndTypedCodes) {
  // An empty field and the word none, in any letter case, give clNone whatever colour is passed as
  // the second argument.
  EXPECT_EQ(ColourFieldValue("", 0x123456), clNone);
  EXPECT_EQ(ColourFieldValue("NoNe", 0x123456), clNone);
  EXPECT_EQ(ColourFieldValue("ff0000", 0x0000FF), 0x0000FF);
  EXPECT_FALSE(TypedSwatchColour("ff000"));
  // A TColor keeps red in its lowest byte, so the web code ff0000 is 0x0000FF. Five or seven
  // digits give no colour, so a code that is still being typed is not applied.
  EXPECT_EQ(TypedSwatchColour("ff0000"), TColor(0x0000FF));
  EXPECT_FALSE(TypedSwatchColour("ff00000"));
}

TEST(PreviewFrame, PageFromTheSkeletonAndTheFileGoesWithItsGuard) {
  testing::TempFolder home;
  home.Write("webtemplates/___shared/dialogs_chrome.ini",
             "[fontdialog.ini]\r\n<html>%MOO%<style>%MAINSTYLES% body{%PAGEBG%}</style>%STYLES% %STYLES%\r\n"
             "[END]\r\n");
  // The program folder has to point to the temporary home before a page is built, because the
  // skeleton is read from there.
  testing::ScopedProgramFolder program(home.path());
  // The three texts fill %MOO%, %MAINSTYLES% and %STYLES% in that order.
  const std::string page = BuildPreviewPage("fontdialog.ini", {"<script></script>", ".a{}", "<div>list</div>"});
  EXPECT_NE(page.find("<html><script></script><style>.a{} body{"), std::string::npos);
  EXPECT_NE(page.find("<div>list</div> %STYLES%"), std::string::npos) << "only the first is filled";
  // A dialog without a section in the skeleton file gives an empty page and no error.
  EXPECT_EQ(BuildPreviewPage("missing.ini", {}), "");

  const std::string file = PreviewFilePath(home.path() + "project/");
  EXPECT_EQ(file, home.path() + "project/web/documents/nfx.html");
  try {
    // The guard is created before the file exists and removes it in its destructor. The throw
    // leaves the block early, so the check after the catch proves that the file goes on the error
    // path too.
    PreviewFileGuard guard(file);
    home.Write("project/web/documents/nfx.html", "<html></html>");
    throw std::runtime_error("a member failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace vlm::props
