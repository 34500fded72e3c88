/*
 * Exercises the small helpers of the writer: parsing numbers and colours, splitting bar-separated
 * fields, recognising program images, finding free file names and listing missing files. Most are
 * pure functions tested through tables. The last two tests need state, a temporary folder with
 * real files and an export context that collects the missing names.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/core/export/export_context.h"
#include "content/core/writer/writer_utils.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

TEST(ContentParamsUtilities, NumbersAndColoursFromText) {
  struct Row {
    const char* text;
    int none;
    int trim;
  };
  // The second argument is the answer for text that is no plain integer. Surrounding blanks and a
  // minus sign are accepted, but a plus sign or a unit is not, so 12px gives -1 and not 12.
  for (const Row& r : {Row{"none", -1, -1}, Row{"", -1, -1}, Row{"12px", -1, -1}, Row{" 7 ", 7, 7}, Row{"-3", -3, -3},
                       Row{"+5", -1, -1}, Row{"TRUE", -1, -1}, Row{"abc", -1, -1}}) {
    EXPECT_EQ(StrToIntNone(r.text, -1), r.none) << r.text;
    EXPECT_EQ(StrToIntTrim(r.text, -1), r.trim) << r.text;
  }
  EXPECT_EQ(HexToColor("#ff0000"), 255u);
  EXPECT_EQ(HexToColor("\"#ff0000\""), 255u);
  // Red sits in the low byte and blue in the high one, so the hex pairs come out reversed: 33 66
  // 99 becomes 0x996633.
  EXPECT_EQ(HexToColor("#336699"), 0x996633u);
  EXPECT_EQ(HexToColor(""), 0u);
}

TEST(ContentParamsUtilities, FieldsNamesAndHeadings) {
  // Fields count from 1; 0 and numbers past the end give an empty string.
  EXPECT_EQ(GetBarField("a|b|c", 2), "b");
  EXPECT_EQ(GetBarField("a|b|c", 4), "");
  EXPECT_EQ(GetBarField("a|b|c", 0), "");
  EXPECT_EQ(CountBars("a|b|c|"), 3);
  EXPECT_EQ(PosTextBackward("AB", "abxab", 0), 1);  // an occurrence ending at From is not found
  EXPECT_EQ(PosTextBackward("ab", "abxabx", 0), 4);
  EXPECT_EQ(PosTextBackward("q", "abc", 0), -1);
  EXPECT_EQ(ReplaceNonNameChars("a_b c-1!", '_'), "a_b c-1_");
  // A blank as the filler removes the other characters, underscore included, instead of replacing
  // them.
  EXPECT_EQ(ReplaceNonNameChars("a_b c-1!", ' '), "ab c-1");
  EXPECT_EQ(FileNameWithoutExt("a.b.png"), "a.b");
  EXPECT_EQ(FileNameWithoutExt("readme"), "readme");
  EXPECT_EQ(HeadingLevelOfStyle(13), 2);
  EXPECT_EQ(HeadingLevelOfStyle(5), 5);
  EXPECT_EQ(HeadingLinkStyleNo(29), 45);
  EXPECT_EQ(HeadingLinkStyleNo(30), 40);
}

TEST(ContentParamsUtilities, ProgramObjectImagesInRuleOrder) {
  struct Row {
    const char* name;
    bool expected;
  };
  // The flash_ prefix counts only at the start of the name, so pic_flash_1.jpg is an ordinary
  // picture.
  for (const Row& r : {Row{"flash_1.jpg", true}, Row{"x|BUTTONIMAGE|slides_1.jpg", false},
                       Row{"pic_flash_1.jpg", false}, Row{"a|FIELDBUTTON#CHECK", true}, Row{"x/poll.jpg", true},
                       Row{"BOOKMARKS.gif", false}, Row{"hiddendiv.jpg", true}, Row{"imagescale.gif", false},
                       Row{"slideshowobject_3.png", true}, Row{"photo.jpg", false}})
    EXPECT_EQ(IsProgramObjectImage(r.name), r.expected) << r.name;
}

TEST(ContentParamsUtilities, UniqueFileNamesStayInTheirFolder) {
  testing::TempFolder folder;
  const std::string dir = folder.path();
  folder.Write("photo.jpg", "1");
  folder.Write("photo_1.jpg", "2");
  EXPECT_EQ(MakeUniqueFileName(dir, "photo.jpg", "_"), dir + "photo_2.jpg");
  // An existing number is counted on, giving photo_2 and not photo_1_1.
  EXPECT_EQ(MakeUniqueFileName(dir, "photo_1.jpg", "_"), dir + "photo_2.jpg");
  EXPECT_EQ(MakeUniqueFileName(dir, "new.jpg", "_"), dir + "new.jpg");
  // The folder part of the name is dropped before the search, so the result stays inside dir.
  EXPECT_EQ(MakeUniqueFileName(dir, "../photo.jpg", "_"), dir + "photo_2.jpg");
}

TEST(ContentParamsUtilities, MissingFilesAreListedOnceRelativeToTheWebFolder) {
  ExportContext context;
  context.project.projectFolder = "/p/site/";
  RecordMissingFile(context, "/p/site/web/images/a.png");
  RecordMissingFile(context, "/p/site/web/images/a.png");
  RecordMissingFile(context, "images/b.png");
  // Each entry has a line break on both sides, which lets a whole name be told from a part of a
  // longer one.
  EXPECT_EQ(context.MissingFiles(), "\r\nimages/a.png\r\nimages/b.png\r\n");

  std::string projectList = "\r\nold.png\r\n";
  // From here on entries go into the caller's string, so it has to outlive the recording. Names it
  // already holds, such as old.png, are not added again.
  context.BindMissingFiles(&projectList);
  RecordMissingFile(context, "old.png");
  RecordMissingFile(context, "new.png");
  EXPECT_EQ(projectList, "\r\nold.png\r\nnew.png\r\n");
  SetTextSizeEmBase(context, 16);
  EXPECT_EQ(context.project.textSizeEmBase, 16);
}

}  // namespace
}  // namespace vlm
