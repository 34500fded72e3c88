// The editable images form on the sample project: a picture of the user's
// blended into a template picture through its image map, moved by a pixel,
// saved as the site's version, and the form's work files and life cycle; a
// title picture made a slideshow of two slides and back.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QImage>
#include <filesystem>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/testing/gui/gui_app.h"
#include "imaging/core/pictures/picture_file.h"
#include "site/core/settings/web_ini.h"
#include "templates/gui/template_images/editable_images_form.h"
#include "templates/gui/template_images/slideshow_panel.h"
#include "templates/tests/template_store_sandbox.h"

namespace vlm {
namespace {

// Runs the whole path from picking a picture to the published file. Both pictures and the map are
// 40 by 20, so a shift by one pixel uncovers exactly one template column.
TEST(EditableImagesForm, BlendMoveAndSaveForTheSite) {
  testing::GuiApplication();
  testing::TemplateStoreSandbox box;
  const std::string project = box.OpenDemo();
  const std::string images = project + "template/images/";
  std::filesystem::create_directories(images);
  QImage white(40, 20, QImage::Format_RGB32);
  white.fill(Qt::white);
  white.save(QString::fromStdString(images + "cti_0.jpg"), "JPG", 100);
  QImage mask(40, 20, QImage::Format_RGB32);
  mask.fill(Qt::white);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) mask.setPixel(x, y, qRgb(0, 0, 0));  // the left half shows the user's picture
  // The format is named because Qt cannot tell it from the ending ".map".
  mask.save(QString::fromStdString(images + "cti_0.map"), "PNG");
  QImage red(40, 20, QImage::Format_RGB32);
  red.fill(Qt::red);
  const std::string photo = project + "photo.png";
  red.save(QString::fromStdString(photo), "PNG");

  EXPECT_TRUE(OpenEditableImages(nullptr, ""));
  EXPECT_EQ(EditableImagesForm(), nullptr) << "an empty name leaves no form";
  ASSERT_TRUE(OpenEditableImages(nullptr, "cti_0.map"));
  Tfrm_editable_images* form = EditableImagesForm();
  ASSERT_NE(form, nullptr);
  ASSERT_EQ(form->Records().size(), 1u);
  form->chb_merge->setChecked(true);
  // Transparency is off so that the PNG goes through the map. With it on, the composer would draw
  // the red picture whole over this JPG template, and the white expected at column 30 would be
  // lost.
  form->UseNewPicture(photo, false);
  ASSERT_TRUE(form->UserPictureActive());
  form->MoveUserPicture(1, 0);
  EXPECT_EQ(form->OffsetX(), 1);
  // The picture just used is expected in preset slot 5, before Ok is pressed.
  EXPECT_TRUE(IsFile(project + "template_user/presets/preset_cti_0_5.png"));
  form->Ok();

  const Picture saved = LoadPicture(project + "template_user/images/cti_0.usr");
  ASSERT_FALSE(saved.isEmpty());
  // Limits instead of exact colours leave room for JPEG loss. Columns 10 and 30 lie in the middle
  // of the map's black and white halves.
  EXPECT_GT(qRed(saved.pixel(10, 10)), 200);
  EXPECT_LT(qGreen(saved.pixel(10, 10)), 60) << "the mask's black shows the user's picture";
  EXPECT_GT(qGreen(saved.pixel(30, 10)), 200) << "its white keeps the template's";
  EXPECT_GT(qGreen(saved.pixel(0, 10)), 200) << "moved right by a pixel, the first column is the template's";
  EXPECT_TRUE(IsFile(project + "web/images/cti_0.jpg"));
  // Checked before CloseEditableImages, so Ok alone must have removed the work file. The close
  // that follows must also cope with a form that Ok has already ended.
  EXPECT_FALSE(IsFile(project + "merge.bmp")) << "the work files go with the form";
  CloseEditableImages();
  EXPECT_EQ(EditableImagesForm(), nullptr);
}

// Follows one title picture into slideshow mode, through a save and a reopening, and back to a
// single picture. It looks at files, markup and settings, not at blended pixels.
TEST(EditableImagesForm, TitlePictureBecomesASlideshowAndBack) {
  testing::GuiApplication();
  testing::TemplateStoreSandbox box;
  const std::string project = box.OpenDemo();
  const std::string copy = project + "template/";
  std::filesystem::create_directories(copy + "images");
  QImage white(40, 20, QImage::Format_RGB32);
  white.fill(Qt::white);
  white.save(QString::fromStdString(copy + "images/cti_0.jpg"), "JPG", 100);
  // An all-white map is enough here: it gives the picture its record, though it lets none of the
  // user's picture through.
  white.save(QString::fromStdString(copy + "images/cti_0.map"), "PNG");
  // The title picture's tag inside the "eima" block is what the slideshow markup replaces and what
  // must return at the end.
  const std::string frame = "<body><div id=\"eima\"><img src=\"../images/cti_0.jpg\" alt=\"\"></div>%PAGE%</body>";
  SaveTextFile(copy + "noframes.def", frame);
  SaveTextFile(copy + "noframes.html", frame);
  SaveTextFile(copy + "styles.css", "#eima{float:right;}");
  QImage red(40, 20, QImage::Format_RGB32);
  red.fill(Qt::red);
  const std::string photo = project + "photo.png";
  red.save(QString::fromStdString(photo), "PNG");

  ASSERT_TRUE(OpenEditableImages(nullptr, "cti_0"));
  Tfrm_editable_images* form = EditableImagesForm();
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(form->cmb_eima_mode->isEnabled());
  form->SelectMode(1);
  TemplateSlideshowPanel* panel = form->panel_slideshow;
  // Asked relative to the form, so the answer does not depend on the form being on screen.
  ASSERT_TRUE(panel->isVisibleTo(form));
  // The picture itself becomes the first slide on entering the mode.
  ASSERT_EQ(panel->lb_slides->count(), 1);
  EXPECT_FALSE(panel->btn_deleteImage->isEnabled()) << "the first slide stays";
  EXPECT_FALSE(form->cmb_eima_categories->isEnabled()) << "a slideshow is the same for every menu";
  // The click is handled before it returns, so the new slide is already listed and selected on the
  // next lines. Its name is the picture's with the number 2 added.
  panel->btn_addSlides->click();
  ASSERT_EQ(panel->lb_slides->count(), 2);
  EXPECT_EQ(panel->lb_slides->currentItem()->text(), "cti_0_2.jpg");
  // Goes to the selected slide, the second, as the cti_0_2 files checked after Ok show.
  form->UseNewPicture(photo, false);
  panel->ed_slidecaption_uni->setText("Quay <by night>");
  // setText does not emit textEdited, so the signal is sent by hand to stand for typing. Without
  // it the caption would never reach the slide line.
  emit panel->ed_slidecaption_uni->textEdited(panel->ed_slidecaption_uni->text());
  form->Ok();

  EXPECT_TRUE(IsFile(project + "template_user/images/cti_0_2.usr"));
  EXPECT_TRUE(IsFile(project + "web/images/cti_0_2.jpg"));
  const std::string xml = LoadTextFile(project + "web/images/cti_0.xml");
  // The delay was never touched, so 6000 is the default pause in milliseconds. The caption's angle
  // brackets must be escaped here and in the page, while the edit field shows them plain.
  EXPECT_TRUE(Contains(xml, "<fi p=\"cti_0_2.jpg\" tr=\"0\" tpause=\"6000\" title=\"Quay &lt;by night&gt;\"")) << xml;
  const std::string html = LoadTextFile(copy + "noframes.html");
  EXPECT_TRUE(Contains(html, "<div id=\"eima\"><!--cti_0--><div id=\"wrapeima_cti_0\"")) << html;
  EXPECT_TRUE(Contains(html, "<img src=\"../images/cti_0_2.jpg\" title=\"Quay &lt;by night&gt;\" alt=\"\">"));
  EXPECT_TRUE(Contains(LoadTextFile(copy + "styles.css"), "/*cti_0_slideshow*/"));
  ASSERT_NE(WebIni(), nullptr);
  EXPECT_TRUE(Contains(WebIni()->TEMPLATE_EDIMA, "<cti_0><id>1</id>")) << WebIni()->TEMPLATE_EDIMA;
  EXPECT_TRUE(Contains(WebIni()->TEMPLATE_EDIMA, "<ENTRIES>cti_0.jpg|cti_0_2.jpg|</ENTRIES>"));

  ASSERT_TRUE(OpenEditableImages(nullptr, "cti_0"));
  // The pointer is fetched again because the earlier form ended with Ok.
  form = EditableImagesForm();
  EXPECT_EQ(form->cmb_eima_mode->currentIndex(), 1) << "the slideshow is read back";
  // Choosing the row in code fires the same signal as a click, so the caption field and the delete
  // button follow it.
  form->panel_slideshow->lb_slides->setCurrentRow(1);
  EXPECT_TRUE(form->panel_slideshow->btn_deleteImage->isEnabled());
  EXPECT_EQ(form->panel_slideshow->ed_slidecaption_uni->text(), "Quay <by night>");
  form->panel_slideshow->btn_deleteImage->click();
  EXPECT_EQ(form->panel_slideshow->lb_slides->count(), 1);
  // The slide's picture file goes at once with the slide, before Ok.
  EXPECT_FALSE(IsFile(project + "template_user/images/cti_0_2.usr"));
  form->SelectMode(0);
  form->Ok();
  // Compared whole, so leftover slideshow markup anywhere in the page would fail. The saved page
  // ends in one line break that the constant lacks.
  EXPECT_EQ(LoadTextFile(copy + "noframes.html"), frame + "\r\n") << "the template's tag again";
  EXPECT_FALSE(Contains(LoadTextFile(copy + "styles.css"), "slideshow"));
  EXPECT_EQ(WebIni()->TEMPLATE_EDIMA, "");
  CloseEditableImages();
}

}  // namespace
}  // namespace vlm
