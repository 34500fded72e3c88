// Notes files through the edited document: what a load shows, a save writes,
// and a note saved once saves to the same bytes after every later load.
#include "foundation/gui/text/rich_text_file.h"

#include <gtest/gtest.h>

#include <string>

#include <QTextDocument>

#include "foundation/testing/gui/gui_app.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

using namespace std::string_literals;

TEST(RichTextFile, ANoteWithBrokenBytesSavesTheSameAfterItsFirstSave) {
  testing::GuiApplication();
  testing::TempFolder tmp;
  // Overlong UTF-8, a lone continuation byte, NUL and other control bytes,
  // raw and escaped, beside well-formed text.
  const std::string note = tmp.Write("notes.rtf",
                                     "{\\rtf1\\ansi {\\b Gr\xC3\xBC\xC3\x9F"
                                     "e}\\par a\xC0\xAF"
                                     "b\x80"
                                     "c\0d\x01\x1B"
                                     "e\\'00\\'1b\\u0?f\tg\\line h\\par}"s);
  QTextDocument document;
  ASSERT_TRUE(LoadRichTextFile(document, note));
  EXPECT_EQ(document.toPlainText().toStdString(), "Grüße\naÀ¯b€cdef\tg\nh");
  SaveRichTextFile(document, note);
  const std::string firstSave = tmp.Read("notes.rtf");
  for (int again = 0; again < 2; ++again) {
    QTextDocument reloaded;
    ASSERT_TRUE(LoadRichTextFile(reloaded, note));
    EXPECT_EQ(reloaded.toPlainText(), document.toPlainText());
    SaveRichTextFile(reloaded, note);
    EXPECT_EQ(tmp.Read("notes.rtf"), firstSave) << again;
  }
}

}  // namespace
}  // namespace vlm
