// "Scale & Crop" as its openers run it: a picture scaled, greyed and saved
// as JPEG, cancelled, refused, cropped through the text factory port, and
// the scale preset dialog.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"
#include "imaging/core/effects/bitmap_rotate.h"
#include "imaging/core/factory/factory_output.h"
#include "imaging/core/factory/image_factory_settings.h"
#include "imaging/core/factory/text_factory_port.h"
#include "imaging/core/pictures/picture_file.h"
#include "imaging/gui/factory/factory_openers.h"
#include "imaging/gui/factory/image_factory_dialog.h"
#include "imaging/gui/factory/scale_memory_dialog.h"
#include "imaging/gui/text_factory/layer_canvas.h"
#include "imaging/gui/text_factory/text_factory_runner.h"
#include "imaging/tests/picture_samples.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

using testing::ClickButton;
using testing::ModalResponder;

// A project folder with a colourful picture of the size.
struct Project {
  testing::TempFolder folder;
  // Writes the sample in the format its extension names and returns the full path. Inside Project
  // this name hides the Picture type.
  std::string Picture(const char* name, int width, int height) const {
    const std::string file = folder / name;
    SavePicture(testing::Colourful(width, height), file, FormatForExtension(file));
    return file;
  }
  std::string Path() const { return folder.path(); }
};

// Qt emits activated for a user's choice and not for setCurrentIndex, so the signal is sent by
// hand to reach whatever listens to it.
void ChooseOutput(QWidget* dialog, int kind) {
  auto* combo = dialog->findChild<QComboBox*>("cmb_outputType");
  combo->setCurrentIndex(kind);
  emit combo->activated(kind);
}

// Walks the pages in order: scale, then grey, then output type. Each btn_Next has to come before
// the buttons of the page it opens.
TEST(ImageFactoryDialog, ScaledGreyedAndSavedAsJpegBecomesAFileOfItsOwn) {
  Project project;
  const std::string source = project.Picture("avatar.png", 400, 300);
  ModalResponder responder;
  QString caption;
  // Queued before ScaleAndCropImage is called, because that call does not return until the dialog
  // is closed.
  responder.Then([&](QWidget* d) {
    caption = d->windowTitle();
    ClickButton(d, "btn_Smaller");
    ClickButton(d, "btn_Next");
    ClickButton(d, "btn_Grayscale");
    ClickButton(d, "btn_Next");
    ChooseOutput(d, 0);
    ClickButton(d, "btn_Ok");
  });
  // The first two zeros ask for no box and the next two for no fixed crop size; false leaves the
  // output type free.
  const std::string result = ScaleAndCropImage(project.Path(), source, 0, 0, 0, 0, false, nullptr);
  EXPECT_EQ(caption, "Scale & Crop");
  EXPECT_EQ(result, project.folder / "tempimages/avatar.jpg");
  const Picture made = LoadPicture(result);
  // The 4:3 shape is kept: 83 * 300 / 400 = 62.25, so 62.
  EXPECT_EQ(QSize(made.width(), made.height()), QSize(83, 62));  // the stored 100 box less a fifth
  EXPECT_TRUE(testing::IsGrey(made));
  // Read back through a new TIFIni, so the width must have reached the file on disk.
  EXPECT_EQ(TIFIni(project.folder / "ifactory.ini").MAINIMG_W, 83);
  // The work files are gone after OK; the result alone is meant to stay.
  for (const char* work : {"temp_main.jpg", "temp.bmp", "if_temp.bmp"})
    EXPECT_FALSE(project.folder.Exists(std::string("tempimages/") + work)) << work;
}

TEST(ImageFactoryDialog, AnUntouchedWebPictureIsTakenAsItIsAndCancelGivesNothing) {
  Project project;
  const std::string source = project.Picture("photo.jpg", 120, 80);
  ModalResponder responder;
  // The size shown is the picture's own while it is taken as it is.
  QString sizeShown;
  responder.Then([&](QWidget* d) {
    sizeShown = d->findChild<QLabel*>("lab_Size_main")->text();
    ClickButton(d, "btn_Ok");
  });
  // Serves the second call below, which must give an empty path.
  responder.Click("btn_Cancel");
  const std::string kept = ScaleAndCropImage(project.Path(), source, 0, 0, 0, 0, false, nullptr);
  EXPECT_EQ(kept, project.folder / "tempimages/photo.jpg");
  EXPECT_EQ(sizeShown.toStdString(), FileSizeText(source));
  EXPECT_NE(sizeShown, "0.0 kB");
  // Compared byte for byte: a JPEG decoded and encoded again would differ even if it looked the
  // same.
  EXPECT_EQ(project.folder.Read("tempimages/photo.jpg"), project.folder.Read("photo.jpg"));
  EXPECT_EQ(ScaleAndCropImage(project.Path(), source, 0, 0, 0, 0, false, nullptr), "");

  // A box asked for fits the picture at once; Finish keeps that file.
  responder.Click("btn_Ok");
  const std::string fitted = ScaleAndCropImage(project.Path(), source, 60, 60, 0, 0, false, nullptr);
  // photo.jpg is already there from the first call, so this result gets a number. The 120 x 80
  // picture fitted into 60 x 60 is 60 wide.
  EXPECT_EQ(fitted, project.folder / "tempimages/photo_1.jpg");
  EXPECT_EQ(LoadPicture(fitted).width(), 60);
  EXPECT_TRUE(responder.Done());
}

// Two ways past the dialog: a file that cannot be read gives a message and an empty path, while an
// SVG is handed on under tempimages without editing.
TEST(ImageFactoryDialog, PicturesThatCannotBeEditedOpenNoDialog) {
  Project project;
  testing::RecordingSink messages;
  ModalResponder responder;
  // The extension says PNG but the content is plain text, so the failure comes from reading the
  // picture and not from its name.
  const std::string broken = project.folder.Write("broken.png", "no picture");
  EXPECT_EQ(ScaleAndCropImage(project.Path(), broken, 0, 0, 0, 0, false, nullptr), "");
  EXPECT_TRUE(messages.Contains("Cannot open picture ("));
  const std::string svg = project.folder.Write("logo.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
  EXPECT_EQ(ScaleAndCropImage(project.Path(), svg, 0, 0, 0, 0, false, nullptr), project.folder / "tempimages/logo.svg");
  // The responder notes the modal dialogs it meets; none may have come up for either file.
  EXPECT_TRUE(responder.seen.empty());
}

// Crops to the left half, as a user would in the crop editor.
class HalfCrop final : public TextFactoryPort {
 public:
  // The port's answer travels in the request itself: the picture is replaced in place, and
  // kAccepted tells the caller to take it.
  TextFactoryOutcome Run(TextFactoryRequest& request) override {
    modes.push_back(request.mode);
    // The right and bottom edges are inclusive here, hence the - 1: a 120 x 80 picture gives {0,
    // 0, 59, 79}, which is 60 x 80.
    request.picture =
        CopyBitmapRegion(request.picture, {0, 0, request.picture.width() / 2 - 1, request.picture.height() - 1});
    return TextFactoryOutcome::kAccepted;
  }
  std::vector<TextFactoryMode> modes;

 private:
  // Installs this object as the text factory for as long as it lives, so declaring a HalfCrop is
  // enough to switch the crop button over.
  ScopedPort<TextFactoryPort> installed_{setTextFactory, *this};
};

// The same buttons are pressed first without a text factory, where they just prompt and leave the
// picture alone, and then with HalfCrop in place.
TEST(ImageFactoryDialog, CropBlendAndTextGoThroughTheTextFactory) {
  Project project;
  const std::string source = project.Picture("photo.jpg", 120, 80);
  {
    // The inner block ends the prompter and this responder before HalfCrop and the second
    // responder are set up.
    testing::ScriptedPrompter prompter;
    ModalResponder responder;
    responder.Then([](QWidget* d) {
      ClickButton(d, "btn_crop");
      ClickButton(d, "btn_Next");
      ClickButton(d, "btn_Blend");
      ClickButton(d, "btn_AddText");
      ClickButton(d, "btn_Ok");
    });
    const std::string result = ScaleAndCropImage(project.Path(), source, 0, 0, 0, 0, false, nullptr);
    ASSERT_EQ(prompter.asked.size(), 3u);  // until the text factory is installed, each step says so
    EXPECT_EQ(prompter.asked[0].text, "Crop is not in this version yet.");
    EXPECT_EQ(prompter.asked[1].text, "Blend is not in this version yet.");
    EXPECT_EQ(LoadPicture(result).width(), 120);
  }
  HalfCrop crop;
  ModalResponder responder;
  responder.Then([](QWidget* d) {
    ClickButton(d, "btn_crop");
    ClickButton(d, "btn_Ok");
  });
  const std::string cropped = ScaleAndCropImage(project.Path(), source, 0, 0, 0, 0, false, nullptr);
  // One click makes one request, and its mode is the crop one.
  EXPECT_EQ(crop.modes, std::vector<TextFactoryMode>{TextFactoryMode::kCrop});
  EXPECT_EQ(LoadPicture(cropped).width(), 60);

  // A fixed crop size refits the cropped picture into its box.
  responder.Then([](QWidget* d) {
    ClickButton(d, "btn_crop");
    ClickButton(d, "btn_Ok");
  });
  const std::string boxed = ScaleAndCropImage(project.Path(), source, 0, 0, 30, 30, false, nullptr);
  EXPECT_EQ(LoadPicture(boxed).height(), 30);  // the 60 x 80 half fitted into 30 x 30
  // The height sets the scale: 30 / 80 = 0.375, and 60 * 0.375 = 22.5, so the width may be rounded
  // to 22 or 23.
  EXPECT_LE(LoadPicture(boxed).width(), 23);
}

TEST(ImageFactoryDialog, CropOpensTheTextFactoryOnTheOriginal) {
  Project project;
  const std::string source = project.Picture("photo.png", 120, 80);
  // The real editor dialog this time, so the crop runs through its canvas and keys.
  TextFactoryDialogPort editor;
  ScopedPort<TextFactoryPort> installed{setTextFactory, editor};
  ModalResponder responder;
  // The steps follow whichever dialog is in front: the factory, the editor opened by its crop
  // button, then the factory again once the editor has closed.
  responder.Then([](QWidget* d) { ClickButton(d, "btn_crop"); })
      .Then([](QWidget* d) {
        ASSERT_EQ(d->objectName(), "TtextFactory");
        auto* view = d->findChild<LayerCanvas*>("ImgView");
        // Left 10 and right 70 make the 60 pixels expected below; unlike the region in HalfCrop,
        // the right edge does not count.
        view->SetLayerRect({10, 0, 70, 80});
        // Return accepts the crop; Escape, further down, gives it up.
        QTest::keyClick(view, Qt::Key_Return);
      })
      .Then([](QWidget* d) { ClickButton(d, "btn_Ok"); });
  const std::string cropped = ScaleAndCropImage(project.Path(), source, 0, 0, 0, 0, false, nullptr);
  EXPECT_TRUE(responder.Done());
  EXPECT_EQ(LoadPicture(cropped).width(), 60);
  EXPECT_EQ(LastCropRect().left, 10);

  // Escape leaves the picture as it was.
  responder.Then([](QWidget* d) { ClickButton(d, "btn_crop"); })
      .Then([](QWidget* d) { QTest::keyClick(d->findChild<LayerCanvas*>("ImgView"), Qt::Key_Escape); })
      .Then([](QWidget* d) { ClickButton(d, "btn_Ok"); });
  const std::string kept = ScaleAndCropImage(project.Path(), source, 0, 0, 0, 0, false, nullptr);
  EXPECT_EQ(LoadPicture(kept).width(), 120);
}

// The dialogs come in the order factory, scale preset, factory. The preset's box is 1000*50, and
// the forced JPEG turns photo.png into photo.jpg.
TEST(ImageFactoryDialog, AForcedJpegLocksTheOutputAndThePresetAsksForTheBox) {
  Project project;
  const std::string source = project.Picture("photo.png", 200, 100);
  ModalResponder responder;
  bool locked = false, useSourceOff = false;
  responder.Then([](QWidget* d) { ClickButton(d, "btnScale"); })
      .Then([](QWidget* d) {
        d->findChild<QSpinBox*>("edWidth")->setValue(1000);
        EXPECT_EQ(d->findChild<QSpinBox*>("edHeight")->value(), 1000);  // the height follows
        // A height set after the width stands by itself, so the button later reads 1000*50.
        d->findChild<QSpinBox*>("edHeight")->setValue(50);
        ClickButton(d, "btn_ok");
      })
      .Then([&](QWidget* d) {
        EXPECT_EQ(d->findChild<QPushButton*>("btnScale")->text(), "1000*50");
        ClickButton(d, "btn_Next");
        // The states are copied into locals because the dialog's widgets are out of reach once
        // ScaleAndCropImage has returned.
        locked = !d->findChild<QComboBox*>("cmb_outputType")->isEnabled();
        useSourceOff = !d->findChild<QRadioButton*>("rb_UseOriginal")->isEnabled();
        ClickButton(d, "btn_Ok");
      });
  const std::string result = ScaleAndCropImage(project.Path(), source, 0, 0, 0, 0, true, nullptr);
  EXPECT_TRUE(locked);
  EXPECT_TRUE(useSourceOff);
  EXPECT_EQ(result, project.folder / "tempimages/photo.jpg");
  // The height is the tighter side of the 1000*50 box: 200 x 100 is halved to a height of 50.
  EXPECT_EQ(LoadPicture(result).height(), 50);
  EXPECT_EQ(TIFIni(project.folder / "ifactory.ini").MAINIMG_H, 50);
}

// Types real keys into the boxes, as the rule depends on what the user has entered: the height
// copies the width until it is given a value of its own.
TEST(ImageFactoryDialog, TheScaleMemoryHeightFollowsTheWidthUntilTypedItself) {
  testing::GuiApplication();
  Tfrm_scaleMem dialog;
  dialog.SetSize(0, 0);
  dialog.show();
  // Selected first, so that the typed digits replace the old number instead of being added to it.
  dialog.edWidth->selectAll();
  QTest::keyClicks(dialog.edWidth, "800");
  EXPECT_EQ(dialog.MaxHeight(), 800);
  dialog.edHeight->selectAll();
  QTest::keyClicks(dialog.edHeight, "600");
  // The link runs one way: typing 600 as the height leaves the width at 800.
  EXPECT_EQ(dialog.MaxWidth(), 800);
  EXPECT_EQ(dialog.MaxHeight(), 600);
}

}  // namespace
}  // namespace vlm
