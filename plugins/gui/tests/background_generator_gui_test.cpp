// The background generator: drawn from the shipped patterns and quotes,
// sized, refused when too big, remembered in the project, and reached from a
// dialog's background panel, whose image box gets the picture it made.
#include "plugins/gui/background/background_generator_dialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QComboBox>
#include <QSpinBox>
#include <QToolButton>
#include <filesystem>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/ports/prompter.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/modal_responder.h"
#include "foundation/testing/program_home.h"
#include "imaging/core/pictures/picture_file.h"
#include "platform/testing/temp_folder.h"
#include "plugins/gui/background/background_generator_port.h"
#include "plugins/gui/embeds/bookmarks_dialog.h"
#include "properties/gui/page/page_background_dialog.h"
#include "properties/gui/panels/background_group.h"
#include "properties/gui/presets/preset_bar.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;

// A program folder of the test's own whose shipped patterns, presets and
// plugins are the build's.
struct GeneratorHome {
  // Links the shipped folders into the staged one, so the dialog reads real patterns while files
  // written under temp/ stay in the test's own folder. The links lead to the build's own files, so
  // a test must not write through them.
  GeneratorHome() {
    for (const char* shipped : {"patterns", "plugins"})
      fs::create_directory_symlink(testing::BuiltProgramFolder() + shipped, staged.path() + shipped);
  }
  testing::StagedProgramHome staged;
  // Has to stay below staged: members are built in the order of declaration, and this one needs
  // staged.path(). They are destroyed in reverse, so the program folder is released before the
  // staged home goes.
  testing::ScopedProgramFolder scoped{staged.path()};
  std::string Temp(const std::string& name) const { return staged.path() + "temp/" + name; }
};

// Finds the thumbnail by the file name in its UserRole data and then acts out a click on it.
void ChoosePattern(Tfrm_bggenerator& dialog, const QString& thumbnail) {
  const QList<QListWidgetItem*> found = dialog.thumb_patterns->findItems(QString(), Qt::MatchContains);
  for (QListWidgetItem* item : found)
    if (item->data(Qt::UserRole).toString() == thumbnail) {
      dialog.thumb_patterns->setCurrentItem(item);
      // setCurrentItem does not emit itemClicked, so the signal is sent by hand.
      emit dialog.thumb_patterns->itemClicked(item);
      return;
    }
  // FAIL leaves only this helper; the calling test carries on and is marked as failed.
  FAIL() << "no thumbnail " << thumbnail.toStdString();
}

// setText does not emit editingFinished, so the signal is sent by hand, once, after both fields
// hold their new values.
void SetSize(Tfrm_bggenerator& dialog, int width, int height) {
  dialog.ed_sizewidth->setText(QString::number(width));
  dialog.ed_sizeheight->setText(QString::number(height));
  emit dialog.ed_sizeheight->editingFinished();
}

TEST(BackgroundGenerator, DrawsSizesRefusesAndRemembersTheLayout) {
  testing::ModalResponder responder;
  GeneratorHome home;
  testing::TempFolder project;
  {
    // The inner block destroys this dialog before the saved files are read and a second dialog
    // opens on the same project.
    Tfrm_bggenerator dialog("patterns", clNone, project.path());
    dialog.show();
    // A first start: a blank 150 x 150 tile over black.
    EXPECT_EQ(dialog.thumb_patterns->count(), 4);
    EXPECT_EQ(dialog.lab_Size_Background->text(), "Background size: 150*150");
    // An ASSERT, because the pixel read next needs a picture of at least 71 pixels each way.
    ASSERT_EQ(dialog.Preview().width(), 150);
    EXPECT_EQ(dialog.Preview().pixel(70, 70), qRgba(0, 0, 0, 255));

    // The dots' own 40 x 40 tile, three times each way.
    ChoosePattern(dialog, "pattern_dots.jpg");
    dialog.cmb_tilepattern->setCurrentIndex(kRepeatBoth);
    dialog.ud_tileamount->setValue(3);
    dialog.btn_defaultsize->click();
    EXPECT_EQ(dialog.btnScale->text(), "40*40");
    // Three tiles of 40 pixels make 120.
    EXPECT_EQ(dialog.ed_sizewidth->text(), "120");
    EXPECT_EQ(dialog.ed_sizeheight->text(), "120");
    EXPECT_EQ(dialog.Preview().width(), 120);
    // 90 less two whole tiles of 40 is 10, so this point lies 10 pixels into the third tile. The
    // point checked below, (0, 20), is on a tile's left edge, between the dots.
    const QRgb dot = dialog.Preview().pixel(90, 90);  // the centre of a dot of the third tile down and across
    EXPECT_GT(qRed(dot), 90) << "a light dot over the black fill";
    EXPECT_EQ(dialog.Preview().pixel(0, 20), qRgba(0, 0, 0, 255));
    dialog.btn_Smaller->click();
    EXPECT_EQ(dialog.btnScale->text(), "20*20");

    // Two million pixels are refused, and OK then does nothing.
    SetSize(dialog, 1000, 2000);
    EXPECT_EQ(dialog.lab_Size_Background->text(), "Background is too big!");
    dialog.btn_Ok->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(IsFile(home.Temp("back.png")));
    SetSize(dialog, 300, 100);
    // btn_Smaller took the tile from 40 to 20, and three of those need 60 each way. 300 x 100 has
    // room for them and is accepted.
    EXPECT_EQ(dialog.lab_Size_Background->text(), "Minimum Background size to fit tile: 60*60");
    dialog.ed_overlaycolor->setText("336699");
    // textEdited is emitted for typing but not for setText, so the test sends it itself.
    emit dialog.ed_overlaycolor->textEdited("336699");
    dialog.ud_opacity->setValue(50);
    EXPECT_EQ(dialog.ud_opacity->text(), ".50");
    // One step is five per cent: 50 becomes 45.
    dialog.ud_opacity->stepDown();
    EXPECT_EQ(dialog.ud_opacity->text(), ".45");
    dialog.ud_opacity->setValue(5);
    EXPECT_EQ(dialog.ud_opacity->text(), ".05") << "five per cent, not half";
    dialog.ud_opacity->setValue(100);
    EXPECT_EQ(dialog.ud_opacity->text(), "100");
    // Back to half opacity, which the alpha check on the saved picture relies on.
    dialog.ud_opacity->setValue(50);
    dialog.btn_Ok->click();
    EXPECT_FALSE(dialog.isVisible());
  }
  const Picture saved = LoadPicture(home.Temp("back.png"));
  ASSERT_EQ(saved.width(), 300);
  ASSERT_EQ(saved.height(), 100);
  // The last pixel of the 300 x 100 picture lies outside the 60 x 60 tiled area, so it shows the
  // plain fill; 0x33 is the red part of 336699.
  EXPECT_EQ(qRed(saved.pixel(299, 99)), 0x33) << "the fill beyond the tile";
  // Half of 255 is 127.5, so the check leaves room for rounding.
  EXPECT_NEAR(qAlpha(saved.pixel(299, 99)), 128, 2) << "the whole picture at half opacity";
  ASSERT_TRUE(project.Exists("patterns.ini"));

  // Opened again, the project's layout comes back.
  Tfrm_bggenerator again("patterns", clNone, project.path());
  again.show();
  ASSERT_NE(again.thumb_patterns->currentItem(), nullptr);
  EXPECT_EQ(again.thumb_patterns->currentItem()->data(Qt::UserRole).toString(), "pattern_dots.jpg");
  EXPECT_EQ(again.btnScale->text(), "20*20");
  EXPECT_EQ(again.ed_overlaycolor->text(), "336699");
  EXPECT_EQ(again.Layout().amount, 3);

  // Quotes: the quote recoloured in the overlay colour is the result.
  again.Label6->linkActivated("quotes");
  EXPECT_EQ(again.Kind(), "quotes");
  EXPECT_FALSE(again.chb_gradient->isVisibleTo(&again));
  ChoosePattern(again, "quotes_open.jpg");
  again.btn_Ok->click();
  EXPECT_EQ(again.ResultFile(), home.Temp("temp_quotes.png"));
  const Picture quote = LoadPicture(home.Temp("temp_quotes.png"));
  EXPECT_EQ(quote.width(), 50) << "quotes start at 50 pixels";
  // Searches the whole picture for one opaque pixel with the red value of silver, so the check
  // does not depend on where the quote's shape lies.
  bool silver = false;
  for (int y = 0; y < quote.height(); ++y)
    for (int x = 0; x < quote.width(); ++x)
      silver = silver || (qAlpha(quote.pixel(x, y)) == 255 && qRed(quote.pixel(x, y)) == 0xC0);
  EXPECT_TRUE(silver) << "the black quote became silver";
}

TEST(BackgroundGenerator, ABackgroundPanelGetsThePictureItMade) {
  testing::ModalResponder responder;
  GeneratorHome home;
  testing::TempFolder project;
  InstallBackgroundGenerator();
  // The answers are used up in order: No for the second picture, Yes for the third. The first one
  // must not ask.
  testing::ScriptedPrompter questions({mrNo, mrYes});
  // The prompter and the settings are locals reached through global pointers. The earlier ones are
  // kept here and put back at the end, before these go out of scope.
  Prompter* before = setPrompter(&questions);
  TWebIni settings(project.path(), false, "Site");
  TWebIni* openBefore = SetWebIni(&settings);

  TfrmBookmarks dialog(BookmarksPlace{home.staged.path(), project.path(), 0, false}, "");
  props::TBackgroundGroup& panel = *dialog.group_background_item;
  panel.BgColor->setText("C03030");
  auto generate = [&](const QString& pattern) {
    // The reply has to be queued before the button is clicked, because the click opens a modal
    // dialog and does not return until that closes.
    responder.Then([pattern](QWidget* shown) {
      auto* generator = qobject_cast<Tfrm_bggenerator*>(shown);
      ASSERT_NE(generator, nullptr) << shown->objectName().toStdString();
      ChoosePattern(*generator, pattern);
      generator->btn_Ok->click();
    });
    panel.GeneratorButton->click();
    EXPECT_TRUE(responder.Done());
  };

  generate("pattern_stripes.jpg");
  EXPECT_EQ(panel.BgImage->text(), "../extimages/div.png");
  const Picture first = LoadPicture(project.path() + "web/extimages/div.png");
  EXPECT_EQ(first.width(), 24) << "the stripes' own size";
  EXPECT_EQ(first.pixel(15, 0), qRgba(0xC0, 0x30, 0x30, 255)) << "the panel's colour is the fill";
  EXPECT_TRUE(questions.asked.empty()) << "an empty box asks nothing";

  // A box that names a picture: No keeps it and takes a free name, Yes overwrites it.
  panel.BgImage->setText("div.png");
  generate("pattern_grid.jpg");
  ASSERT_EQ(questions.asked.size(), 1u);
  EXPECT_EQ(questions.asked[0].text,
            "Overwrite existing background image [div.png]? Click NO if you want to save the background image under "
            "new name. ");
  EXPECT_EQ(panel.BgImage->text(), "../extimages/div1.png");
  // The widths tell the pictures apart: the stripes are 24 wide and the grid 32. div.png still
  // being 24 shows that No left it untouched.
  EXPECT_EQ(LoadPicture(project.path() + "web/extimages/div.png").width(), 24);
  EXPECT_EQ(LoadPicture(project.path() + "web/extimages/div1.png").width(), 32);

  panel.BgImage->setText("../../outside/div.png");
  generate("pattern_checks.jpg");
  EXPECT_EQ(panel.BgImage->text(), "../extimages/div.png") << "only the box's file name counts";
  // Yes has now replaced the 24 pixel stripes with the 32 pixel checks under the same name.
  EXPECT_EQ(LoadPicture(project.path() + "web/extimages/div.png").width(), 32);
  EXPECT_FALSE(IsFile(project.path() + "../outside/div.png"));

  // Cancel leaves the box alone.
  responder.Reject();
  panel.GeneratorButton->click();
  EXPECT_EQ(panel.BgImage->text(), "../extimages/div.png");
  setPrompter(before);
  SetWebIni(openBefore);
  props::SetBackgroundGenerator({});
}

TEST(BackgroundGenerator, APagesBackgroundTakesAPresetsGradientWithItsColourAndRepeat) {
  testing::ModalResponder responder;
  GeneratorHome home;
  testing::TempFolder project;
  TWebIni settings(project.path(), false, "Site");
  TWebIni* openBefore = SetWebIni(&settings);
  InstallBackgroundGenerator();

  props::Tfrm_pageBackground dialog;
  dialog.ImageUrlPrefix = "../";
  // The page number becomes part of the file name, 12_back.png, and ImageUrlPrefix is put in front
  // of it in the box.
  dialog.BackgroundPageId = 12;
  responder.Then([](QWidget* shown) {
    auto* generator = qobject_cast<Tfrm_bggenerator*>(shown);
    ASSERT_NE(generator, nullptr);
    QComboBox* list = generator->presets->cmb_presets;
    const int sky = list->findText("Sky header");
    // findText gives -1 for a missing entry, and row 0 would not count as a shipped preset either.
    ASSERT_GE(sky, 1) << "the shipped presets are listed";
    list->setCurrentIndex(sky);
    // setCurrentIndex alone does not emit activated, so the user's choice is acted out here.
    emit list->activated(sky);
    generator->btn_Ok->click();
  });
  dialog.group_background->GeneratorButton->click();
  EXPECT_TRUE(responder.Done());
  EXPECT_EQ(dialog.group_background->BgImage->text(), "../12_back.png");
  EXPECT_EQ(dialog.group_background->BgColor->text(), "D6E2F0") << "the gradient's last colour (the end is none)";
  EXPECT_EQ(dialog.group_background->bgRepeat->currentText(), "repeat-x") << "a top to bottom gradient repeats across";
  const Picture strip = LoadPicture(project.path() + "images/12_back.png");
  // A top to bottom gradient has the same colour all along a row, so a strip one pixel wide is
  // enough when it repeats across.
  EXPECT_EQ(strip.width(), 1);
  ASSERT_EQ(strip.height(), 120);
  EXPECT_EQ(strip.pixel(0, 0), qRgba(0x1F, 0x4A, 0x78, 255));
  SetWebIni(openBefore);
  props::SetBackgroundGenerator({});
}

}  // namespace
}  // namespace vlm
