// The picture tab's preview of a template button: the template's button
// picture (caps and stretched middle) or its CSS button, as wide as the
// caption plus room for the caps, drawn again as the caption is typed.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

#include "foundation/testing/gui/gui_app.h"
#include "properties/gui/item_properties/picture_tab.h"

namespace vlm::props {
namespace {

QImage Part(int width, Qt::GlobalColor colour) {
  QImage part(width, 20, QImage::Format_ARGB32);
  part.fill(colour);
  return part;
}

PictureLoad ButtonLoad(const TemplateButtonLook& look) {
  PictureLoad load;
  load.name = "btn_1.png|Buy%20now|BUTTONIMAGE";
  load.params = "%&ImageName=btn_1&Caption=Buy%20now&%";
  load.kind = "NONE";
  load.templateButton = TemplateButtonPreview{look, {Part(4, Qt::red), Part(1, Qt::green), Part(4, Qt::blue)}, QFont()};
  return load;
}

TEST(PictureTabGui, TemplateButtonPreviewFollowsTheCaption) {
  testing::GuiApplication();
  TemplateButtonLook look;
  look.html = "<div class=\"w_button\">%BUTTON%</div>";
  look.middleHeight = 20;
  PictureTab tab;
  tab.Load(ButtonLoad(look), "");
  const QFontMetrics metrics{QFont()};
  QImage shown = tab.ima_web_properties->pixmap().toImage();
  EXPECT_EQ(shown.width(), metrics.horizontalAdvance("Buy now") + 26);
  EXPECT_EQ(shown.height(), 24);
  EXPECT_EQ(shown.pixelColor(1, 3), QColor(Qt::red)) << "the left cap";
  EXPECT_EQ(shown.pixelColor(shown.width() - 2, 3), QColor(Qt::blue)) << "the right cap";
  EXPECT_EQ(shown.pixelColor(6, 3), QColor(Qt::green)) << "the middle, stretched";
  EXPECT_EQ(tab.lab_source->text(), "Caption");

  tab.ed_source_properties->setText("Buy now and save");
  shown = tab.ima_web_properties->pixmap().toImage();
  EXPECT_EQ(shown.width(), metrics.horizontalAdvance("Buy now and save") + 26);
  EXPECT_EQ(shown.pixelColor(shown.width() - 2, 3), QColor(Qt::blue));

  // A template that draws its buttons with CSS: its button rule, at its height.
  look.height = 30;
  look.css = "background-color:#00ff00;border:0px";
  PictureTab css;
  css.Load(ButtonLoad(look), "");
  shown = css.ima_web_properties->pixmap().toImage();
  EXPECT_EQ(shown.height(), 34);
  EXPECT_EQ(shown.pixelColor(2, 10), QColor(Qt::green));

  // Without template buttons the item's own picture stays.
  PictureLoad plain = ButtonLoad(TemplateButtonLook{});
  PictureTab none;
  none.Load(plain, "");
  EXPECT_TRUE(none.ima_web_properties->pixmap().isNull());
}

}  // namespace
}  // namespace vlm::props
