// The texts the images wizard and the images plugin pass each other: the
// resize settings, the settings string with its advanced blocks, and the
// caption lists.
#include <gtest/gtest.h>

#include "foundation/core/text/lists/fieldlist.h"
#include "imaging/core/images/image_captions_list.h"
#include "imaging/core/images/image_selection_list.h"
#include "imaging/core/images/images_settings.h"
#include "imaging/core/images/resize_settings.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

// Checks that the texts carrying image settings read back as the values they were written from.
// Resize settings travel as an <rs> block that can sit inside the larger "&KEY=value" settings
// string, which may also end in an <advanced> block. The selection and caption lists are kept in
// files instead, so their tests write, reopen and compare. Fixed expected texts pin the order and
// spelling, since a round trip alone would miss a change made on both sides.
TResizeSettings SampleResizeSettings() {
  TResizeSettings rs;
  rs.Mode = 8;
  rs.ListOnly = true;
  rs.EditExisting = false;
  rs.ThumbMaxHeight = 120;
  rs.ThumbMaxWidth = 160;
  rs.PopupMaxHeight = 600;
  rs.PopupMaxWidth = 800;
  rs.UseOriginalMain = false;
  rs.UseOriginalPopup = true;
  rs.UseCaptions = true;
  rs.PresetIndex = 1003;
  rs.PresetName = "Gallery";
  rs.ScaleMode = kScaleAutoCrop;
  return rs;
}

// Leaves out PresetName, which the text doesn't carry. A new field has to be added here by hand,
// or the round trip won't notice its loss.
bool SameResizeFields(const TResizeSettings& a, const TResizeSettings& b) {
  return a.Mode == b.Mode && a.ListOnly == b.ListOnly && a.EditExisting == b.EditExisting &&
         a.ThumbMaxHeight == b.ThumbMaxHeight && a.ThumbMaxWidth == b.ThumbMaxWidth &&
         a.PopupMaxHeight == b.PopupMaxHeight && a.PopupMaxWidth == b.PopupMaxWidth &&
         a.UseOriginalMain == b.UseOriginalMain && a.UseOriginalPopup == b.UseOriginalPopup &&
         a.UseCaptions == b.UseCaptions && a.PresetIndex == b.PresetIndex && a.ScaleMode == b.ScaleMode;
}

TEST(ResizeSettings, TextRoundTripKeepsEveryFieldButThePresetName) {
  const TResizeSettings written = SampleResizeSettings();
  const std::string text = ResizeSettingsToText(written);
  // Heights come before widths (120 is the thumbnail's height, 160 its width), Booleans are 1 or
  // 0, and the crop mode is the 3 at the end.
  EXPECT_EQ(text, "<rs>8|1|0|120|160|600|800|0|1|1|1003|3|</rs>");
  TResizeSettings read;
  read.PresetName = "kept";
  // The block is found inside a longer string, so callers needn't cut it out first.
  ParseResizeSettings("&rs=" + text + "&", read);
  EXPECT_TRUE(SameResizeFields(written, read));
  EXPECT_EQ(read.PresetName, "kept");
}

TEST(ResizeSettings, ReadingTolerance) {
  // No marker changes nothing; separators alone read as zeros; the markers in
  // any case, a missing end and the Boolean words all count.
  TResizeSettings untouched = SampleResizeSettings();
  ParseResizeSettings("no settings here", untouched);
  EXPECT_TRUE(SameResizeFields(untouched, SampleResizeSettings()));

  TResizeSettings zeroed = SampleResizeSettings();
  ParseResizeSettings("<rs>||||||||||||</rs>", zeroed);
  // Empty fields overwrite the old values with zero and false, unlike a missing block, which
  // leaves them alone.
  EXPECT_TRUE(SameResizeFields(zeroed, TResizeSettings{}));
  EXPECT_EQ(zeroed.PresetName, "Gallery");

  TResizeSettings words;
  // The fields count by position: 10 and 20 are the thumbnail's height and width, 30 and 40 the
  // pop-up's, and the final 2 is the scale mode.
  ParseResizeSettings("<RS>4|TRUE|yes|10|20|30|40|no|1|True|3|2|", words);
  EXPECT_EQ(words.Mode, 4);
  EXPECT_TRUE(words.ListOnly && words.EditExisting && words.UseOriginalPopup && words.UseCaptions);
  EXPECT_FALSE(words.UseOriginalMain);
  EXPECT_EQ(words.PopupMaxWidth, 40);
  EXPECT_EQ(words.ScaleMode, 2);
}

TEST(ImagesSettings, StringPerModeReadsBackAsWritten) {
  struct Case {
    int mode, thumbOutput;
    const char *slideshow, *inlineShow, *lib, *layout;
  };
  // The layout follows the mode as well as the chosen output: modes 3 and 5 ask for a table but
  // get NOTHUMB, while mode 4 keeps it. A new mode needs a row with its four expected texts.
  const Case cases[] = {
      {1, kThumbOutputNone, "FALSE", "FALSE", "", "NONE"},
      {2, kThumbOutputTable, "FALSE", "FALSE", "", "TABLE"},
      {3, kThumbOutputTable, "TRUE", "TRUE", "", "NOTHUMB"},
      {4, kThumbOutputTable, "TRUE", "TRUE", "", "TABLE"},
      {5, kThumbOutputTable, "TRUE", "FALSE", "", "NOTHUMB"},
      {6, kThumbOutputNone, "TRUE", "FALSE", "", "NONE"},
      {7, kThumbOutputFirstOnly, "FALSE", "FALSE", "lightbox", "FIRSTTHUMB"},
      {8, kThumbOutputTable, "FALSE", "FALSE", "zivuziriv", "TABLE"},
      {11, 7, "FALSE", "FALSE", "lightbox", "NONE"},  // an index past the list
      {12, kThumbOutputNone, "TRUE", "TRUE", "", "NOTHUMB"},
  };
  for (const Case& c : cases) {
    ImagesWizardChoices choices;
    choices.mode = c.mode;
    choices.thumbOutput = c.thumbOutput;
    choices.columns = 3;
    choices.thumbsBottom = true;
    choices.thumbMaxHeight = 99;
    choices.useCaptions = true;
    choices.pictureClass = "imabox03";
    choices.popupMaxWidth = 640;
    // This block has its own mode, 4, which must not replace the mode of the string around it.
    choices.resizeSettingsText = "<rs>4|0|1|0|0|0|0|0|0|1|0|0|</rs>";
    const std::string s = ComposeImagesSettings(choices);
    // Adds the composed string to a failure message, which shows the row at fault.
    SCOPED_TRACE(s);
    // One unbroken stretch is searched for, so the order of these keys is pinned along with their
    // values.
    EXPECT_NE(s.find(std::string("&SLIDESHOW=") + c.slideshow + "&SL_INLINE=" + c.inlineShow + "&CUSTOMLIB=" + c.lib +
                     "&USETABLE=" + c.layout + "&BGCOLOR=536870911&PRESET=none&COLUMNS=3&"),
              std::string::npos);
    EXPECT_NE(s.find("&usecaption=TRUE&"), std::string::npos);
    const ImagesSettings read = ReadImagesSettings(s);
    EXPECT_EQ(read.mode, c.mode);
    EXPECT_EQ(read.thumbLayout, c.layout);
    EXPECT_EQ(read.customLib, c.lib);
    EXPECT_EQ(read.IsImageViewer(), c.mode == 8);
    EXPECT_EQ(read.columns, 3);
    EXPECT_TRUE(read.thumbsBottom && !read.thumbsTop && read.useCaptions);
    EXPECT_EQ(read.thumbMaxHeight, 99);
    EXPECT_EQ(read.popupMaxWidth, 640);
    EXPECT_EQ(read.pictureClass, "imabox03");
    EXPECT_EQ(read.resizeSettingsText, choices.resizeSettingsText);
    EXPECT_FALSE(read.useOriginalPopup);
  }
}

TEST(ImagesSettings, AdvancedBlocks) {
  ImagesWizardChoices slides;
  slides.mode = kImagesSlideshow1;
  // Just the effect and the slide duration are set; the other values expected below, such as
  // efdur=1000, are the defaults.
  slides.slideEffect.effect = "fold";
  slides.slideEffect.slideDuration = 5000;
  const std::string s = ComposeImagesSettings(slides);
  EXPECT_NE(s.find("&RS=&<advanced>&resize=false&effect=fold&3D=FALSE&trans=linear&efdur=1000&slfont=font: 22px/26px "
                   "'Century Gothic',Arial,Helvetica,Sans-Serif;color:rgba(255,255,255,0.69);text-align:center;"),
            std::string::npos);
  EXPECT_NE(s.find("&navbullets=none&slcfont=font: 12px/16px 'Century Gothic'"), std::string::npos);
  // The slideshow block is followed by "&", unlike the pop-up blocks below, which end the string.
  EXPECT_TRUE(s.ends_with("&sldur=5000</advanced>&"));
  // Keys of the block do not shadow the string's own.
  EXPECT_EQ(ReadImagesSettings(s).mode, kImagesSlideshow1);
  EXPECT_TRUE(ReadImagesSettings(s).HasAdvancedFlag("effect=fold"));

  struct PopupCase {
    int kind;
    bool share;
    const char* block;
  };
  // Sharing the thumbnail adds a flag of its own to the list, each flag ends in a comma, and a
  // plain pop-up writes no block at all.
  const PopupCase popups[] = {
      {kPopupPlain, false, ""},
      {kPopupMultibox, true, "<advanced>lightbox_on=true,thumbshare_on=true,</advanced>"},
      {kPopupInlineZoom, false, "<advanced>inlineresize_on=true,</advanced>"},
      {kPopupMultiboxSideZoom, false, "<advanced>lightbox_on=true,xzoom_on=true,</advanced>"},
  };
  for (const PopupCase& p : popups) {
    ImagesWizardChoices c;
    c.mode = kImagesPopups;
    c.popupKind = p.kind;
    c.shareThumbnail = p.share;
    const std::string text = ComposeImagesSettings(c);
    // Takes everything after "&RS=", whose length is the 4. The resize text is empty, so what
    // remains is "&" and the block.
    EXPECT_EQ(text.substr(text.find("&RS=") + 4), std::string("&") + p.block);
  }
}

TEST(ImagesSettings, KeysInAnyCaseAndSvgMeansUnscaled) {
  const ImagesSettings lower = ReadImagesSettings("&usecaption=TRUE&USEORIG=FALSE&");
  const ImagesSettings upper = ReadImagesSettings("&USECAPTION=true&USEORIG=FALSE&");
  EXPECT_TRUE(lower.useCaptions && upper.useCaptions);
  EXPECT_FALSE(lower.useOriginalPopup);
  // An SVG source counts as unscaled even though the string says USEORIG=FALSE.
  EXPECT_TRUE(ReadImagesSettings("&SSIMAGE=/home/u/logo.svg&USEORIG=FALSE&").useOriginalPopup);
  const ImagesSettings defaults = ReadImagesSettings("&SLID=2&");
  // Keys that are absent fall back to 1 here, not to 0.
  EXPECT_EQ(defaults.columns, 1);
  EXPECT_EQ(defaults.backgroundColour, 1);
}

TEST(ImagesSettings, SelectionCaptionsAreEscapedAndListsRoundTrip) {
  // The comma's code is written without a closing semicolon, and readers of the list have to
  // expect that form.
  EXPECT_EQ(EscapeSelectionCaption("Say \"cheese\", please"), "Say &quot;cheese&quot;&#44 please");
  testing::TempFolder folder;
  // A folder without a list yields an empty one, not an error.
  EXPECT_TRUE(ReadImageSelectionList(folder.path()).empty());
  const std::vector<std::string> lines = {"a.jpg|||A|/p/a.jpg||", "b.jpg|t_b.jpg|480|640|B|/p/b.jpg|x.html|"};
  WriteImageSelectionList(folder.path(), lines);
  EXPECT_EQ(ReadImageSelectionList(folder.path()), lines);
}

TEST(ImagesSettings, CaptionsListKeepsCaptionRotationAndLinkPerPicture) {
  testing::TempFolder folder;
  const std::string file = folder / "image_captions.txt";
  {
    ImageCaptionsList list(file);
    // A link alone doesn't create a line, while a caption or a rotation does, so the order of
    // calls matters: /p/a.jpg gets its link after its caption.
    list.SetLink("/p/none.jpg", "ignored.html");  // no line yet: not kept
    list.SetCaption("/p/a.jpg", "Caf\xC3\xA9 & \"friends\" 50%");
    list.SetRotation("/p/b.jpg", 2);
    list.SetLink("/p/a.jpg", "https://example.org/");
    list.SetCaption("/p/c.jpg", "");  // nothing to keep
    EXPECT_EQ(list.Lines().size(), 2u);
    // Spaces, ampersands and quotes are escaped in the stored line; Caption gives them back as
    // they were.
    EXPECT_EQ(list.Lines()[0].find_first_of(" &\""), std::string::npos);
    // The fields are file, caption, rotation and link, so this picture has a rotation of 2 and
    // nothing else.
    EXPECT_EQ(list.Lines()[1], "/p/b.jpg||2|");
    ASSERT_TRUE(list.Save());
  }
  // A second object reads the saved file, so the values below come from disk and not from memory.
  ImageCaptionsList reread(file);
  EXPECT_EQ(reread.Caption("/p/a.jpg"), "Caf\xC3\xA9 & \"friends\" 50%");
  EXPECT_EQ(reread.Link("/p/a.jpg"), "https://example.org/");
  // What was never set reads as 0 or as an empty text, also for a picture that has no line.
  EXPECT_EQ(reread.Rotation("/p/a.jpg"), 0);
  EXPECT_EQ(reread.Rotation("/p/b.jpg"), 2);
  EXPECT_EQ(reread.Caption("/p/b.jpg"), "");
  EXPECT_EQ(reread.Link("/p/none.jpg"), "");
}

}  // namespace
}  // namespace vlm
