// The editable images form on the sample project: a picture of the user's
// blended into a template picture through its image map, moved by a pixel,
// saved as the site's version, and the form's work files and life cycle.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <filesystem>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/testing/gui/gui_app.h"
#include "imaging/core/pictures/picture_file.h"
#include "templates/gui/template_images/editable_images_form.h"
#include "templates/tests/template_store_sandbox.h"

namespace vlm {
namespace {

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
  form->UseNewPicture(photo, false);
  ASSERT_TRUE(form->UserPictureActive());
  form->MoveUserPicture(1, 0);
  EXPECT_EQ(form->OffsetX(), 1);
  EXPECT_TRUE(IsFile(project + "template_user/presets/preset_cti_0_5.png"));
  form->Ok();

  const Picture saved = LoadPicture(project + "template_user/images/cti_0.usr");
  ASSERT_FALSE(saved.isEmpty());
  EXPECT_GT(qRed(saved.pixel(10, 10)), 200);
  EXPECT_LT(qGreen(saved.pixel(10, 10)), 60) << "the mask's black shows the user's picture";
  EXPECT_GT(qGreen(saved.pixel(30, 10)), 200) << "its white keeps the template's";
  EXPECT_GT(qGreen(saved.pixel(0, 10)), 200) << "moved right by a pixel, the first column is the template's";
  EXPECT_TRUE(IsFile(project + "web/images/cti_0.jpg"));
  EXPECT_FALSE(IsFile(project + "merge.bmp")) << "the work files go with the form";
  CloseEditableImages();
  EXPECT_EQ(EditableImagesForm(), nullptr);
}

}  // namespace
}  // namespace vlm
