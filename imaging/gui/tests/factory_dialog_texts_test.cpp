// The image factory's dialogs show every caption whole at a larger font.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStackedWidget>
#include <QTest>
#include <functional>
#include <memory>

#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/text_fit.h"
#include "foundation/testing/program_home.h"
#include "imaging/core/factory/factory_work.h"
#include "imaging/core/factory/image_factory_settings.h"
#include "imaging/core/pictures/picture_file.h"
#include "imaging/gui/factory/image_factory_dialog.h"
#include "imaging/gui/factory/picture_frame_dialog.h"
#include "imaging/gui/factory/scale_memory_dialog.h"
#include "imaging/gui/factory/watermark_dialog.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

// One pass over four dialogs: build one, show it, turn to each page it has, and collect the texts
// that do not fit. The expectations do not stop the loop, so one run reports the clipped captions
// of all the dialogs and pages it reaches.
TEST(ImageFactoryDialog, EveryDialogShowsItsTextsWholeAtALargerFont) {
  testing::GuiApplication();
  testing::TempFolder folder;
  testing::ScopedProgramFolder programFolder(folder.path());
  testing::ScopedFontScale font(1.25);
  SavePicture(NewBitmap(300, 200), folder / "photo.png", PictureFormat::kPng);
  TIFIni settings;
  settings.LoadFromText("");
  FactoryWork work(folder / "tempimages/");
  work.Open(folder / "photo.png");
  work.boxWidth = work.boxHeight = 100;

  // The table holds makers instead of finished dialogs, so a dialog exists just for its own turn
  // and is destroyed before the next is built. The makers capture by reference, so work, settings
  // and folder must outlive the loop.
  const std::pair<const char*, std::function<std::unique_ptr<QWidget>()>> dialogs[] = {
      {"Scale & Crop", [&] { return std::make_unique<Tfrm_ImageFactory>(work, settings); }},
      {"frame", [&] { return std::make_unique<Tfrm_pictureframe>(settings, folder.path()); }},
      {"watermark", [&] { return std::make_unique<Tfrm_watermark>(settings, folder.path()); }},
      {"scale memory", [] { return std::make_unique<Tfrm_scaleMem>(); }},
  };
  for (const auto& [name, make] : dialogs) {
    const std::unique_ptr<QWidget> dialog = make();
    dialog->show();
    // A hard stop, because widget sizes mean little before the window is on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    // Every page of the factory in turn.
    auto* pages = dialog->findChild<QStackedWidget*>("pages");
    // findChild gives null for a dialog without a stack named "pages"; such a dialog is measured
    // once, as page 0.
    for (int page = 0; page < (pages ? pages->count() : 1); ++page) {
      if (pages) pages->setCurrentIndex(page);
      // Lets the layout of the newly shown page settle before its texts are measured.
      QCoreApplication::processEvents();
      const QStringList clipped = testing::ClippedTexts(dialog.get());
      EXPECT_TRUE(clipped.isEmpty()) << name << " " << page << ": " << clipped.join(", ").toStdString();
    }
    dialog->close();
  }
}

}  // namespace
}  // namespace vlm
