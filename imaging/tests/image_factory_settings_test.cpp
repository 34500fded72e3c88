// The image tools' settings text: every key read and written in its order,
// the defaults, the reading rules and the bound file.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/testing/fakes.h"
#include "imaging/core/factory/image_factory_settings.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

// Every key with a value other than its default, in the written order.
constexpr const char* kEveryKey[] = {
    "DEFIMG_H_SI=501",
    "DEFIMG_W_SI=502",
    "MAINIMG_H=250",
    "MAINIMG_W=333",
    "POPIMG_H=640",
    "POPIMG_W=480",
    "SCALE_MODE=2",
    "IF_CAPTION_ON=FALSE",
    "IF_CLASS=imabox round",
    "IF_POP_ON=TRUE",
    "IF_SCALE_MAIN=FALSE",
    "IF_SCALE_POP=FALSE",
    "IF_SLIDE_ON=TRUE",
    "IF_SLIDE_AUTORUN=FALSE",
    "IF_SLIDE_CREATENEW=FALSE",
    "IF_SLIDE_CONTROLS=FALSE",
    "IF_THUMBSHARED=TRUE",
    "IF_SLIDE_INLINE=FALSE",
    "IF_SLIDES_THUMBS=FALSE",
    "IF_MULTI_OUTPUT=7",
    "IF_THUMBOUTPUT=1",
    "IF_THUMB_LEFT=TRUE",
    "IF_THUMB_TOP=TRUE",
    "IF_THUMB_BOTTOM=FALSE",
    "IF_THUMB_RIGHT=TRUE",
    "IF_THUMBS_MBOX=FALSE",
    "IF_INLINE_RESIZE=TRUE",
    "IF_XZOOM=TRUE",
    "IF_FRAMECOLOR=255",
    "IF_FRAME2COLOR=65280",
    "IF_FRAME3COLOR=-2147483643",
    "IF_FRAMEWIDTH=3",
    "IF_FRAME2WIDTH=4",
    "IF_FRAME3WIDTH=5",
    "IF_FRAMEOPACITY=40",
    "IF_FRAMEFADED=TRUE",
    "IF_FRAMEON=FALSE",
    "IF_SHADOWON=TRUE",
    "IF_APPLYTOBOTH=TRUE",
    "IF_SHADOWWIDTH=7",
    "IF_SHADOWBGCOLOR=12632256",
    "IF_SHADOWOPACITY=30",
    "IF_SHADOWOFFSET=2",
    "IF_SETTINGS_OPEN=TRUE",
    "IF_WATERMARKON=TRUE",
    "IF_WATERMARKIMAGEON=TRUE",
    "IF_WATERMARKIMAGE=/home/me/mark.png",
    "IF_WATERMARK_LEFT=11",
    "IF_WATERMARK_TOP=12",
    "IF_WATERMARK_POS=9",
    "IF_WATERMARK_ANGLE=45",
    "IF_WATERMARK_OPA=50",
    "IF_WATERMARKTEXTON=TRUE",
    "IF_WATERMARKTEXT_POS=4",
    "IF_WATERMARKTEXT_ANGLE=90",
    "IF_WATERMARKTEXT_OPA=60",
    "IF_WATERMARKTEXT_FONTCOLOR=ff8800",
    "IF_WATERMARKTEXT_FONT=DejaVu Sans",
    "IF_WATERMARKTEXT_FONTSIZE=48",
    "IF_WATERMARKTEXT_TEXT=my%2520mark%0D%0Asecond",
    "IF_JPEG_QUALITY=95",
    "IF_IPTC_CAPTIONFIELD=Headline",
    "TF_FONT=DejaVu Serif",
    "TF_FONTSIZE=24",
    "TF_FONTBOLD=TRUE",
    "TF_FONTITALIC=TRUE",
    "TF_FONTUNDERLINE=TRUE",
    "TF_FONTCOLOR=255",
    "TF_FONTSHADOWCOLOR=8421504",
    "TF_FONTOPACITY=128",
    "TF_FONTSHBLUR=TRUE",
    "TF_TEXT=100%25 done%0D%0Anext line",
    "TF_SHADOWWIDTH=3",
    "TF_POSITION=10|20|400|300|",
};

// Joins the table with "\r\n" after every line, the last included, which is exactly the form
// SaveToText has to produce.
std::string EveryKeyText() {
  std::string text;
  for (const char* line : kEveryKey) text += std::string(line) + "\r\n";
  return text;
}

TEST(ImageFactorySettings, EveryKeyRoundTripsInItsOrder) {
  TIFIni settings;
  settings.LoadFromText(EveryKeyText());
  // Compares the whole text, so a changed order, spelling or number format fails. Because the
  // table avoids the defaults, a key that is written but not read shows up as well: MAINIMG_W
  // would come back as 100 instead of 333.
  EXPECT_EQ(settings.SaveToText(), EveryKeyText());
  // A new key has to be added to the table in its written place and to this count, and also to the
  // line count of the saved file in the bound file test.
  EXPECT_EQ(std::size(kEveryKey), 74u);
  // Line breaks and "%" of the texts are the user's, escaped only on their line.
  EXPECT_EQ(settings.TF_TEXT, "100% done\r\nnext line");
  // The value is decoded exactly once: "%25" becomes "%", which leaves "%20" standing as the
  // user's own text. A second pass would turn it into a space.
  EXPECT_EQ(settings.IF_WATERMARKTEXT_TEXT, "my%20mark\r\nsecond");
  // Colours are written as signed numbers but compared unsigned: -2147483643 + 2^32 = 2147483653,
  // which is 0x80000005.
  EXPECT_EQ(settings.IF_FRAME3COLOR, 0x80000005u);

  TIFIni again;
  again.LoadFromText(settings.SaveToText());
  EXPECT_EQ(again.SaveToText(), EveryKeyText());
}

TEST(ImageFactorySettings, EmptyTextGivesTheDefaultsAndAnUnboundObjectHoldsZeros) {
  // Without a file and without a load, the fields are zero, false or empty. The defaults arrive
  // with LoadFromText, even for an empty text, so code that needs them must load first.
  TIFIni unbound;
  EXPECT_EQ(unbound.MAINIMG_W, 0);
  EXPECT_FALSE(unbound.IF_FRAMEON);
  EXPECT_EQ(unbound.IF_IPTC_CAPTIONFIELD, "");

  TIFIni settings;
  settings.LoadFromText("");
  // The break in front lets the first line be found like the others, with a break on both sides.
  // That makes the match exact: "MAINIMG_W=100" is not found in "MAINIMG_W=1000".
  const std::string text = "\r\n" + settings.SaveToText();
  for (const char* line : {"DEFIMG_H_SI=500",
                           "MAINIMG_W=100",
                           "MAINIMG_H=100",
                           "POPIMG_W=500",
                           "IF_CAPTION_ON=TRUE",
                           "IF_MULTI_OUTPUT=4",
                           "IF_THUMB_BOTTOM=TRUE",
                           "IF_FRAMEWIDTH=1",
                           "IF_FRAMEOPACITY=100",
                           "IF_FRAMEON=TRUE",
                           "IF_SHADOWWIDTH=5",
                           "IF_SHADOWBGCOLOR=16777215",
                           "IF_SHADOWOPACITY=65",
                           "IF_JPEG_QUALITY=80",
                           "IF_IPTC_CAPTIONFIELD=Caption",
                           "TF_FONTSIZE=10",
                           "TF_FONTCOLOR=16777215",
                           "TF_FONTOPACITY=255",
                           "TF_FONTSHBLUR=FALSE",
                           "TF_TEXT="})
    EXPECT_NE(text.find("\r\n" + std::string(line) + "\r\n"), std::string::npos) << line;
}

TEST(ImageFactorySettings, AKeyIsReadFromTheFirstLineThatBeginsWithItExactly) {
  struct Case {
    const char* text;
    int mainWidth;
    bool frameOn;
    const char* cssClass;
  };
  // 100, true and "" are the defaults, so a row expecting them for a key says its line was
  // ignored, unusable or absent. Of two equal keys the first wins (7, not 8), the value runs from
  // the first "=" to the line's end, and a bare "\n" ends a line too.
  const Case cases[] = {
      {"MAINIMG_W=", 100, true, ""},  // empty value: default
      {"MAINIMG_W= 250", 250, true, ""},
      {"MAINIMG_W=wide", 100, true, ""},
      {"mainimg_w=300\r\nif_frameon=FALSE", 100, true, ""},  // lower-case keys are not this object's
      {"MAINIMG_W=7\r\nMAINIMG_W=8", 7, true, ""},
      {"IF_FRAMEON=yes", 100, true, ""},
      {"IF_FRAMEON=1", 100, true, ""},
      {"IF_FRAMEON=no", 100, false, ""},
      {"IF_CLASS=left=right", 100, true, "left=right"},
      {"IF_CLASSES=x\nIF_CLASS=y", 100, true, "y"},  // a longer key is another key
      {"\x01\x02garbage without any form\r\n=\r\n", 100, true, ""},
  };
  for (const Case& c : cases) {
    // A fresh object per row keeps values of the row before from leaking in.
    TIFIni settings;
    settings.LoadFromText(c.text);
    EXPECT_EQ(settings.MAINIMG_W, c.mainWidth) << c.text;
    EXPECT_EQ(settings.IF_FRAMEON, c.frameOn) << c.text;
    EXPECT_EQ(settings.IF_CLASS, c.cssClass) << c.text;
  }
}

TEST(ImageFactorySettings, TheBoundFileIsReadAtCreationAndWrittenOnlyWhenAsked) {
  testing::TempFolder folder;
  // Collects the messages raised from here on, so the test can tell silent outcomes from reported
  // ones.
  testing::RecordingSink messages;
  {
    TIFIni missing(folder / "project/ifactory.ini");
    // A missing file isn't an error: the object starts with the defaults, and the check for no
    // messages further down covers this too.
    EXPECT_EQ(missing.MAINIMG_W, 100);
    // Changed but not saved; the object then goes out of scope, which must not write the file.
    missing.MAINIMG_W = 83;
  }
  EXPECT_FALSE(folder.Exists("project/ifactory.ini"));  // no write behind the caller's back

  TIFIni settings(folder / "project/ifactory.ini");
  settings.MAINIMG_W = 83;
  settings.TF_TEXT = "two\r\nlines";
  // The test hasn't created the project folder, so saving has to succeed without it being there.
  ASSERT_TRUE(settings.SaveToFile());
  const TIFIni reread(folder / "project/ifactory.ini");
  EXPECT_EQ(reread.MAINIMG_W, 83);
  EXPECT_EQ(reread.TF_TEXT, "two\r\nlines");
  // The line break inside TF_TEXT is stored as "%0D%0A". Written raw, it would split the line and
  // make 75.
  EXPECT_EQ(SplitTextLines(folder.Read("project/ifactory.ini")).size(), 74u);

  EXPECT_TRUE(TIFIni().SaveToFile());  // unbound: nothing to write
  // Has to stay ahead of the blocked case, which does raise a message.
  EXPECT_TRUE(messages.messages.empty());

  // A folder under the file's name can't be opened as a file, whatever rights the user running the
  // test has.
  std::filesystem::create_directories(folder / "blocked/ifactory.ini");  // a folder where the file should be
  TIFIni blocked(folder / "blocked/ifactory.ini");
  EXPECT_EQ(blocked.MAINIMG_H, 100);
  // A failed save is told twice: by the return value and by a message that names the path.
  EXPECT_FALSE(blocked.SaveToFile());
  EXPECT_TRUE(messages.Contains("blocked/ifactory.ini"));
}

}  // namespace
}  // namespace vlm
