// Lengths of an exported style sheet out of range: each is dropped (taken out
// of the sheet, read as if it were absent) and the import says so, so no
// wrapped number reaches the converted template.
#include <gtest/gtest.h>

#include <string>

#include "foundation/core/files/folders/folder_copy.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/testing/fakes.h"
#include "templates/core/import/export_import.h"
#include "templates/tests/import/export_fixture.h"
#include "templates/tests/template_store_sandbox.h"

namespace vlm {
namespace {

// Each row of the first test damages one declaration of the fixture's style sheet, converts the
// export and checks three things: the log names the declaration, styles.css no longer has it, and
// the value derived from it is the one for an absent length. The second test takes the way through
// ConvertExportForImport, where the same log has to reach the user as one warning. Both edit the
// sheet in the export folder before converting, and an untouched export serves as the counterpart
// that shows no message.
struct DroppedLength {
  const char* name;
  const char* from;     // in the fixture's style sheet (read with CRLF lines)
  const char* to;       // what it becomes
  const char* dropped;  // the declaration the log names
  const char* kept;     // in the converted template's file `in`, "" for no check
  const char* in = "styles.css";
};

TEST(ExportLengths, LengthsOutOfRangeAreDroppedAndLogged) {
  // The kept texts show the fallback at work. Without a header height the padding is (0 - 150) / 2
  // = -75. 1073741824 fits an int but its double does not; with that padding dropped the area is
  // 250 - 26 = 224 wide. Without a sheet width the sidebar falls back to 150, which gives 150 - 26
  // = 124; the min-width of 900 is not used in its place.
  const DroppedLength rows[] = {
      {"header height (its box sets the title image's padding)",
       "   height: 150px;\r\n   background-image: url('images/header.png');",
       "   height: -2147483648px;\r\n   background-image: url('images/header.png');", "height: -2147483648px;",
       "#eima{padding:-75px 0px;}"},  // as with no height: the picture's half
      {"block padding (the sidebar areas' width)", ".art-footer a\r\n",
       ".art-blockcontent-body\r\n{\r\n   padding: 1073741824px;\r\n}\r\n\r\n.art-footer a\r\n",
       "padding: 1073741824px;", ",224px,)%", "noframes.html"},
      {"sheet width (the sidebar's percentage)", "   width: 1000px;\r\n   min-width: 900px;",
       "   width: -2147483648px;\r\n   min-width: 900px;", "width: -2147483648px;", ",124px,)%", "noframes.html"},
      {"heading font size", "   font-size: 22px;", "   font-size: 99999999999px;", "font-size: 99999999999px;", ""},
      {"menu item font size", "   font-size: 12px;\r\n   padding: 0 10px;",
       "   font-size: 2147483648px;\r\n   padding: 0 10px;", "font-size: 2147483648px;",
       ".art-hmenu ul a{display: block;padding:"},
      {"button height", "   height: 26px;\r\n   background: #4A8AC5;",
       "   height: 4000000000px;\r\n   background: #4A8AC5;", "height: 4000000000px;",
       ".art-button{background:#4A8AC5;padding: 0 21px;}"},
  };
  for (const DroppedLength& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row needs its own export folder, since the edit below would otherwise carry over into
    // the next row.
    testing::ExportFixture fixture;
    fixture.DrawPictures();
    const std::string sheet = fixture.Export() + "style.css";
    const std::string original = LoadTextFile(sheet);
    // Guards the row itself: if the fixture's text changed, nothing would be replaced and an
    // undamaged sheet would be converted. An ASSERT in this loop ends the whole test, so later
    // rows do not run.
    ASSERT_NE(original.find(row.from), std::string::npos);
    SaveTextFile(sheet, ReplaceFirst(original, row.from, row.to));

    const ExportConversionResult result = fixture.Convert();
    ASSERT_GT(result.menuKind, 0);
    // Exactly one entry, so a bad length may not cause follow-up messages. It also has to be
    // fatal, because front() of an empty log is undefined.
    ASSERT_EQ(result.log.size(), 1u) << ::testing::PrintToString(result.log);
    EXPECT_NE(result.log.front().find(std::string("\"") + row.dropped + "\" was left out"), std::string::npos)
        << result.log.front();
    const std::string styles = fixture.ReadWork("styles.css");
    EXPECT_EQ(styles.find(row.dropped), std::string::npos) << styles;
    // An empty text means that the row checks only the log and the missing declaration.
    if (*row.kept) {
      EXPECT_NE(fixture.ReadWork(row.in).find(row.kept), std::string::npos) << fixture.ReadWork(row.in);
    }
  }
}

TEST(ExportLengths, TheImportShowsWhatItLeftOut) {
  testing::TemplateStoreSandbox store;
  // ConvertExportForImport gets nothing but the page's path, unlike the fixture's Convert, which
  // passes the shared folder itself. The shared files are therefore copied into the sandbox's
  // store first.
  CopyFolder(testing::ExportFixture::Shared(), store.SharedFolder(), false, "*.*");
  testing::ExportFixture fixture;
  fixture.DrawPictures();
  // 1000000 fits an int easily, so the accepted range ends well below the limits of the type.
  fixture.WriteExportFile("style.css", ReplaceFirst(LoadTextFile(fixture.Export() + "style.css"),
                                                    "   width: 1000px;\r\n", "   width: 1000000px;\r\n"));
  // Has to exist before the conversion starts, to catch the message it shows.
  testing::RecordingSink messages;
  const ExportImportStart start = ConvertExportForImport(fixture.Export() + "index.html");
  ASSERT_GT(start.menuKind, 0);
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(messages.messages.front().icon, kIconWarning);
  EXPECT_NE(messages.messages.front().text.find("\"width: 1000000px;\" was left out"), std::string::npos)
      << messages.messages.front().text;

  testing::ExportFixture plain;
  plain.DrawPictures();
  testing::RecordingSink none;
  ASSERT_GT(ConvertExportForImport(plain.Export() + "index.html").menuKind, 0);
  // The text after << is evaluated only when the check fails, that is when there is a message, so
  // front() is never called on an empty list.
  EXPECT_TRUE(none.messages.empty()) << none.messages.front().text;
}

}  // namespace
}  // namespace vlm
