// Watermarks and frames as the images wizard sets them up: the two watermark
// PNGs, presets of both dialogs and their place in the image tools' settings.
#include <gtest/gtest.h>

#include "imaging/core/factory/frame_settings.h"
#include "imaging/core/factory/image_factory_settings.h"
#include "imaging/core/factory/watermark_settings.h"
#include "imaging/core/pictures/picture_file.h"
#include "picture_samples.h"

namespace vlm {
namespace {

// Finds the strongest alpha in a picture; a fully transparent or empty one gives 0. The maximum is
// used because edge pixels may be weaker after turning and smoothing.
int MaxAlpha(const Picture& picture) {
  int most = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) most = std::max(most, qAlpha(picture.pixel(x, y)));
  return most;
}

TEST(Watermark, MakeWatermarkPngsWritesBothPicturesTurnedAndFaded) {
  struct Case {
    int angle, opacity;
    bool grows;    // a turned picture needs a larger canvas
    int maxAlpha;  // of the image watermark, drawn at 200
  };
  // Opacity scales the mark's own alpha: 200 at 50 percent gives 100. Turning must not weaken the
  // inner pixels, so the 45 degree cases expect the same maxima as the straight ones.
  const Case cases[] = {{0, 100, false, 200}, {0, 50, false, 100}, {45, 50, true, 100}, {45, 100, true, 200}};
  for (const Case& c : cases) {
    testing::TempFolder folder;
    SavePicture(testing::Filled(40, 20, qRgba(10, 20, 30, 200), true), folder / "mark.png", PictureFormat::kPng);
    TIFIni settings;
    settings.LoadFromText("");
    settings.IF_WATERMARKON = settings.IF_WATERMARKTEXTON = true;
    settings.IF_WATERMARKIMAGE = folder / "mark.png";
    settings.IF_WATERMARK_ANGLE = settings.IF_WATERMARKTEXT_ANGLE = c.angle;
    settings.IF_WATERMARK_OPA = settings.IF_WATERMARKTEXT_OPA = c.opacity;
    settings.IF_WATERMARKTEXT_FONTCOLOR = "000000";
    settings.IF_WATERMARKTEXT_FONTSIZE = 20;
    // The settings hold the text percent-encoded, so this is drawn with a space between the words.
    settings.IF_WATERMARKTEXT_TEXT = "Mark%20me";
    MakeWatermarkPngs(folder / "text.png", folder / "image.png", settings);
    const Picture image = LoadPicture(folder / "image.png");
    // Turned by 45 degrees, the 40 by 20 mark needs about (40 + 20) * 0.71 = 42 pixels of width,
    // just over the 40 compared here.
    EXPECT_EQ(image.width() > 40, c.grows) << c.angle;
    EXPECT_EQ(MaxAlpha(image), c.maxAlpha) << c.angle << " " << c.opacity;
    const Picture text = LoadPicture(folder / "text.png");
    EXPECT_GT(MaxAlpha(text), 0);
    // Half of 255 is 127.5, so 128 leaves room for rounding. Only an upper bound is checked, since
    // thin, smoothed glyphs need not reach the full alpha.
    EXPECT_LE(MaxAlpha(text), c.opacity == 50 ? 128 : 255);
  }
}

TEST(Watermark, OnlyTheTextWatermarkOnStillWritesTheImageAndAMissingPictureWritesNone) {
  testing::TempFolder folder;
  SavePicture(testing::Filled(8, 8, qRgba(0, 0, 0, 255), true), folder / "mark.png", PictureFormat::kPng);
  WatermarkSettings shown;
  shown.textOn = true;  // the image watermark's box is off
  shown.imagePath = folder / "mark.png";
  shown.text = "x";
  TIFIni settings;
  StoreWatermarkSettings(shown, settings);
  // The general switch is on although only the text box was ticked, and that is why the image
  // watermark is written below too.
  EXPECT_TRUE(settings.IF_WATERMARKON);
  MakeWatermarkPngs(folder / "text.png", folder / "image.png", settings);
  EXPECT_TRUE(folder.Exists("image.png"));
  EXPECT_TRUE(folder.Exists("text.png"));

  // IF_WATERMARKON is still true, so the missing picture is what prevents the image here. The call
  // must return without throwing.
  settings.IF_WATERMARKIMAGE = folder / "gone.png";
  settings.IF_WATERMARKTEXTON = false;
  // New output names are needed, because text.png and image.png already exist from the first call.
  MakeWatermarkPngs(folder / "text2.png", folder / "image2.png", settings);
  EXPECT_FALSE(folder.Exists("image2.png"));
  EXPECT_FALSE(folder.Exists("text2.png"));
}

TEST(Watermark, SettingsAndPresetsKeepTheValuesAsTheDialogShowsThem) {
  TIFIni settings;
  // These settings are written as key=value lines, unlike the text image settings, which put a
  // space between key and value.
  settings.LoadFromText("IF_WATERMARK_ANGLE=10\r\nIF_WATERMARKTEXT_ANGLE=90\r\nIF_WATERMARKTEXT_TEXT=two%20words\r\n");
  WatermarkSettings shown = WatermarkFromSettings(settings);
  EXPECT_EQ(shown.imageAngle, "");  // 10 is no entry of the list
  EXPECT_EQ(shown.textAngle, "90");
  EXPECT_EQ(shown.text, "two words");
  StoreWatermarkSettings(shown, settings);
  // An angle the list does not offer is shown empty and stored as 0, so merely loading and storing
  // turns 10 into 0. Code that must keep such an angle cannot go through WatermarkSettings.
  EXPECT_EQ(settings.IF_WATERMARK_ANGLE, 0);
  EXPECT_EQ(settings.IF_WATERMARKTEXT_TEXT, "two%20words");

  shown.imageOn = true;
  shown.imagePath = "/pics/mark.png";
  shown.fontName = "DejaVu Sans";
  const std::string params = WatermarkParamsText(shown);
  // Each pair is wrapped in its own ampersands, so two of them stand between neighbours. Searching
  // for a pair with both ampersands then cannot hit part of a longer key or value. The rfind from
  // position 0 tests that the text starts this way.
  EXPECT_EQ(params.rfind("&IF_WATERMARKON=TRUE&&IF_WATERMARKIMAGE=/pics/mark.png&", 0), 0u) << params;
  // The preset calls the text IF_WATERMARKTEXT, while the settings call it IF_WATERMARKTEXT_TEXT;
  // the two formats cannot be exchanged.
  EXPECT_NE(params.find("&IF_WATERMARKTEXT=two%20words&"), std::string::npos) << params;

  WatermarkSettings chosen;
  chosen.text = "kept as typed";
  // True keeps the text already in the target and takes everything else checked here from the
  // preset; the later call with false replaces the text as well.
  LoadWatermarkParams(params, true, chosen);
  EXPECT_EQ(chosen.text, "kept as typed");
  EXPECT_TRUE(chosen.imageOn);
  EXPECT_EQ(chosen.imagePath, "/pics/mark.png");
  EXPECT_EQ(chosen.textAngle, "90");
  EXPECT_EQ(chosen.fontName, "DejaVu Sans");
  LoadWatermarkParams(params, false, chosen);
  EXPECT_EQ(chosen.text, "two words");

  WatermarkSettings empty;
  // Missing keys are filled with the preset's defaults, so an empty preset still gives a complete
  // watermark.
  LoadWatermarkParams("", false, empty);
  EXPECT_EQ(empty.imagePosition, 9);
  EXPECT_EQ(empty.imageAngle, "45");
  EXPECT_EQ(empty.textOpacity, 30);
  EXPECT_EQ(empty.fontColor, "000000");
  EXPECT_EQ(empty.fontName, "Tahoma");
}

TEST(PictureFrame, APresetKeepsTheFrameButNotApplyToBothNorTheBackground) {
  FrameSettings saved;
  saved.width1 = 3;
  saved.width2 = 0;
  saved.width3 = 7;
  // Colours keep red in the lowest byte, so 0x0000FF is red, whereas qRgb takes red first.
  saved.color1 = 0x0000FF;
  saved.color3 = 0x00FF00;
  saved.opacity = 40;
  saved.faded = true;
  saved.frameOn = false;
  saved.shadowOn = true;
  saved.shadowWidth = 8;
  saved.shadowOpacity = 20;
  saved.shadowOffset = 3;
  saved.applyToBoth = true;
  saved.shadowBackground = 0x123456;

  FrameSettings current;
  // Both fields are given values that differ from the saved ones, so the checks at the end can
  // tell which side each came from.
  current.applyToBoth = false;
  current.shadowBackground = 0xABCDEF;
  // The second argument supplies the fields a preset must not change: applyToBoth and
  // shadowBackground come out as they are in current.
  const FrameSettings chosen = FrameFromPresetText(FramePresetText(saved), current);
  EXPECT_EQ(chosen.width1, 3);
  EXPECT_EQ(chosen.width2, 0);
  EXPECT_EQ(chosen.width3, 7);
  EXPECT_EQ(chosen.color1, 0x0000FFu);
  EXPECT_EQ(chosen.color3, 0x00FF00u);
  EXPECT_EQ(chosen.opacity, 40);
  EXPECT_TRUE(chosen.faded);
  EXPECT_FALSE(chosen.frameOn);
  EXPECT_TRUE(chosen.shadowOn);
  EXPECT_EQ(chosen.shadowWidth, 8);
  EXPECT_EQ(chosen.shadowOpacity, 20);
  EXPECT_EQ(chosen.shadowOffset, 3);
  EXPECT_FALSE(chosen.applyToBoth);
  EXPECT_EQ(chosen.shadowBackground, 0xABCDEFu);

  // A preset without a block (or keys in another case) reads the preset defaults.
  const FrameSettings none = FrameFromPresetText("if_framewidth=4\r\n", current);
  // The key is found although it is in lower case; the values the text does not mention are not an
  // error.
  EXPECT_EQ(none.width1, 4);
  EXPECT_EQ(none.width2, 0);
  EXPECT_TRUE(none.frameOn);
  EXPECT_EQ(none.shadowOpacity, 65);
  EXPECT_EQ(none.opacity, 0);
}

TEST(PictureFrame, FrameAndShadowAreDrawnWhenOn) {
  FrameSettings frame;
  frame.width1 = 2;
  frame.width2 = frame.width3 = 0;
  frame.color1 = 0x0000FF;  // red
  Picture picture = testing::Filled(20, 10, qRgb(255, 255, 255));
  DrawPictureFrame(picture, frame, 1);
  EXPECT_EQ(picture.pixel(0, 0), qRgb(255, 0, 0));
  // At scale 1 the band is 2 pixels wide, so the middle of the 20 by 10 picture keeps its white.
  EXPECT_EQ(picture.pixel(10, 5), qRgb(255, 255, 255));
  // At scale 3 the band is 2 * 3 = 6 pixels wide and reaches the point (5, 5), which lies outside
  // the 2 pixel band of the first call.
  DrawPictureFrame(picture, frame, 3);  // the preview's scale widens the band
  EXPECT_EQ(picture.pixel(5, 5), qRgb(255, 0, 0));

  frame.frameOn = false;
  Picture plain = testing::Filled(20, 10, qRgb(255, 255, 255));
  DrawPictureFrame(plain, frame, 1);
  EXPECT_EQ(plain.pixel(0, 0), qRgb(255, 255, 255));
  // The shadow has its own switch, off by default, and leaves the picture's size alone until it is
  // set.
  DrawPictureShadow(plain, frame);
  EXPECT_EQ(plain.width(), 20);
  frame.shadowOn = true;
  // The shadow is drawn although frameOn is still false, and it needs a larger canvas. Code that
  // holds the old size must read it again afterwards.
  DrawPictureShadow(plain, frame);
  EXPECT_GT(plain.width(), 20);
}

}  // namespace
}  // namespace vlm
