// Text image settings: defaults, the reader's prefix rule, saving and loading
// again, single option lines, the second state and the drawing flags.
#include <gtest/gtest.h>

#include "imaging/core/pictures/picture_file.h"
#include "imaging/core/text_images/draw_text_flags.h"
#include "imaging/core/text_images/key_lines.h"
#include "imaging/core/text_images/text_image_settings.h"
#include "picture_samples.h"

namespace vlm {
namespace {

using testing::TempFolder;

// Parses a settings text into a fresh object, so no value carries over from one check to the next.
TWebImageIni Loaded(const std::string& text, const std::string& backImageFile = {}) {
  TWebImageIni settings;
  settings.LoadFromText(text, backImageFile);
  return settings;
}

TEST(TextImageSettings, EmptyTextGivesTheDefaults) {
  // The background's path supplies its bare file name as BACKIMAGEPATH. No size can be read from a
  // picture that is not there, so the size stays at 200 by 10.
  const TWebImageIni s = Loaded("", "/tpl/images/button.gif");
  EXPECT_EQ(s.font.name, "Arial");
  EXPECT_EQ(s.font.size, 10);
  EXPECT_EQ(s.font.color, clBlack);
  EXPECT_EQ(s.fontAlignment, 2);
  EXPECT_TRUE(s.antial);
  EXPECT_TRUE(s.autoWidth);
  EXPECT_TRUE(s.backImageOn);
  EXPECT_EQ(s.backImagePath, "button.gif");
  EXPECT_EQ(std::make_pair(s.imageWidth, s.imageHeight), std::make_pair(200, 10));
  EXPECT_EQ(std::vector<int>({s.rectLeft, s.rectTop, s.rectRight, s.rectBottom}), std::vector<int>({0, 0, 10, 10}));
  EXPECT_EQ(s.vAlign, 3);
  EXPECT_TRUE(s.tiled);
  EXPECT_EQ(s.textOpacity, 100);
  EXPECT_EQ(s.reflectionH, 50);
  EXPECT_EQ(s.reflectionOpa, 100);
  EXPECT_EQ(s.imageExt, ".gif");

  TempFolder folder;
  SavePicture(testing::Filled(64, 24, qRgb(1, 2, 3)), folder / "back.jpg", PictureFormat::kJpeg);
  const TWebImageIni sized = Loaded("", folder / "back.jpg");
  EXPECT_EQ(std::make_pair(sized.imageWidth, sized.imageHeight), std::make_pair(64, 24)) << "the background's size";
  EXPECT_EQ(Loaded("FONTSIZE 12", folder / "back.jpg").imageWidth, 200) << "only an empty text looks at the picture";
  // The check for a JPEG background ignores the case of the extension, although the reader matches
  // the keys themselves with case.
  EXPECT_TRUE(Loaded("BACKIMAGEPATH Banner.JPG").forceJpg);
}

TEST(TextImageSettings, ReaderRules) {
  struct Row {
    const char* text;
    // A plain function pointer is enough because none of the rows' lambdas captures anything.
    bool (*check)(const TWebImageIni&);
    const char* what;
  };
  // A key is matched against the beginning of a line. With no BLUR line of its own, BLUR is
  // therefore read from the BLURVALUE line, where 1 turns it on and 3 does not. USE_STATE counts
  // only when STATES is above 1.
  const Row rows[] = {
      {"ANTIAL \r\n", [](const TWebImageIni& s) { return s.antial; }, "an empty ANTIAL reads TRUE"},
      {"ANTIAL FALSE", [](const TWebImageIni& s) { return !s.antial; }, "ANTIAL FALSE"},
      {"SHADOWEXTENTII 0", [](const TWebImageIni& s) { return s.shadowExtentII == 1; }, "extent 0 reads 1"},
      {"BLURVALUE 3", [](const TWebImageIni& s) { return !s.blur && s.blurValue == 3; }, "BLUR from BLURVALUE 3"},
      {"BLURVALUE 1", [](const TWebImageIni& s) { return s.blur; }, "BLUR from BLURVALUE 1"},
      {"STATES 1\r\nUSE_STATE 2", [](const TWebImageIni& s) { return s.useState == 0; }, "STATES 1 reads no state"},
      {"STATES 3", [](const TWebImageIni& s) { return s.useState == 1; }, "STATES 3 defaults to state 1"},
      {"fontcolor 255", [](const TWebImageIni& s) { return s.font.color == clBlack; }, "keys match with case"},
      {"FONTBOLD yes", [](const TWebImageIni& s) { return s.font.bold && s.dualStateFontBold; }, "dual style follows"},
      {"FONTSIZE twelve", [](const TWebImageIni& s) { return s.font.size == 10; }, "a non-number reads the default"},
  };
  for (const Row& r : rows) EXPECT_TRUE(r.check(Loaded(r.text))) << r.what;
}

TEST(TextImageSettings, SavingAndLoadingAgainKeepsTheFields) {
  TWebImageIni s = Loaded("");
  // The font is filled by position, so a change in the order of its fields would silently give
  // these values another meaning.
  s.font = {"Liberation Serif", 14, RGBToColor(1, 2, 3), true, false, true, 0};
  s.dualStateFontItalic = true;
  s.shadowI = true;
  s.shadowExtentI = 3;
  s.shadowExtentII = 2;
  s.blur = true;
  s.blurValue = 5;
  s.autoWidthFixedWidth = 80;
  s.textTransparancy = 128;
  s.gif16 = true;
  s.disableText = true;
  s.states = 3;
  s.useState = 2;
  s.reflection = true;
  s.wordBreak = true;
  const std::string text = s.SaveToText();
  TWebImageIni back = Loaded(text);
  EXPECT_FALSE(back.wordBreak) << "WORDBREAK is not saved";
  // The field is set again to show that it has no influence on the saved text compared next.
  back.wordBreak = true;
  // Comparing the two whole texts covers each saved field at once: a value lost in loading would
  // come back as its default and change the second text.
  EXPECT_EQ(back.SaveToText(), text);
  EXPECT_EQ(back.font.name, "Liberation Serif");
  EXPECT_EQ(back.useState, 2);
  EXPECT_EQ(text.substr(0, 2), "\r\n") << "an empty first line";
  // The order matters because of the reader's prefix matching: if SHADOWITALIC came first, a
  // search for SHADOWI would stop at that line and take its value.
  EXPECT_LT(text.find("SHADOWI "), text.find("SHADOWITALIC ")) << "each key before the longer keys it begins";
  EXPECT_LT(text.find("BLUR "), text.find("BLURVALUE "));
}

TEST(TextImageSettings, KeyLines) {
  // Unlike the settings reader, this lookup ignores case. It keeps the trailing space, so callers
  // that compare values must trim them.
  EXPECT_EQ(GetKeyLineValue("A 1\r\nfontcolor 255 \r\n", "FONTCOLOR"), "255 ");
  // A key without a value and a missing key both give an empty string; a caller cannot tell them
  // apart.
  EXPECT_EQ(GetKeyLineValue("FONTCOLOR\r\n", "FONTCOLOR"), "");
  EXPECT_EQ(GetKeyLineValue("X 1", "FONTCOLOR"), "");
  // A missing key is appended, and the whole text comes back with CRLF line ends, including one
  // after the last line.
  EXPECT_EQ(SetKeyLineValue("A 1\nB 2", "C", "3"), "A 1\r\nB 2\r\n");
  // Only the first match is replaced, and its key takes the spelling passed in. A later duplicate
  // stays as it was, so the text can hold two values for one key.
  EXPECT_EQ(SetKeyLineValue("A 1\nimagewidth 2\nIMAGEWIDTH 5", "IMAGEWIDTH", "40"),
            "A 1\r\nIMAGEWIDTH 40\r\nIMAGEWIDTH 5\r\n");
}

TEST(TextImageSettings, SecondStateSettings) {
  TempFolder folder;
  const std::string settings =
      "BACKIMAGEPATH button.gif\r\nDUALSTATEBUTTONSIMAGEPATH over.gif\r\nFONTCOLOR 0\r\nDUALSTATEFONTCOLOR 255\r\n"
      "BACKCOLOR 5\r\nFONTBOLD FALSE\r\nDUALSTATEFONT_BOLD TRUE\r\nFONTITALIC TRUE\r\nDUALSTATEFONT_ITALIC\r\n"
      "RECTLEFT 4\r\nDUALSTATEOFFSET_LEFT 2\r\nRECTTOP 3\r\n";
  // State 0 asks for no numbered picture, so DUALSTATEBUTTONSIMAGEPATH is used as it stands.
  const TWebImageIni dual = Loaded(MakeDualStateSettings(settings, folder.path(), 0));
  EXPECT_EQ(dual.backImagePath, "over.gif");
  EXPECT_EQ(dual.font.color, 255u);
  // The first state's BACKCOLOR 5 is not kept: colours are replaced even when the second state has
  // none, whereas an empty style leaves the first state's style in force.
  EXPECT_EQ(dual.backColor, clBlack) << "a missing second-state colour reads 0";
  EXPECT_TRUE(dual.font.bold);
  EXPECT_TRUE(dual.font.italic) << "an empty second-state style leaves the style";
  // The offset is added to the first state's edge, 4 + 2 = 6. No offset is given for the top, so
  // RECTTOP stays at 3.
  EXPECT_EQ(dual.rectLeft, 6);
  EXPECT_EQ(dual.rectTop, 3);

  // For state 2 the number goes before the extension, so over.gif becomes over2.gif under images.
  // The file holds just an x and is no picture, so its presence alone decides.
  folder.Write("images/over2.gif", "x");
  EXPECT_EQ(Loaded(MakeDualStateSettings(settings, folder.path(), 2)).backImagePath, "over2.gif")
      << "a numbered picture wins";
}

TEST(TextImageSettings, DrawTextFlags) {
  struct Row {
    int align;
    bool singleLine, calcRect;
    std::uint32_t flags;
  };
  // Alignment 0 is left, 1 is right and 2 is centred, so the numbers do not run from left to
  // right.
  for (const Row& r : {Row{0, true, false, 2340}, Row{1, false, true, 3350}, Row{2, true, true, 3365}})
    EXPECT_EQ(GetDrawTextFlags(r.align, r.singleLine, r.calcRect), r.flags) << r.align;
  // These are the first two results from above passed on to Qt. A single line is centred
  // vertically, while wrapped text starts at the top; neither is clipped to its rectangle.
  EXPECT_EQ(QtTextFlags(2340), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip);
  EXPECT_EQ(QtTextFlags(3350), Qt::AlignRight | Qt::AlignTop | Qt::TextWordWrap | Qt::TextDontClip);
}

}  // namespace
}  // namespace vlm
