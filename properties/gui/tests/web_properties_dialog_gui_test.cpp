// The item properties dialog for a text's link opens with its address box
// taking the keys, its text selected: what is typed at once is the address.
#include "properties/gui/item_properties/web_properties_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "foundation/testing/gui/gui_app.h"

namespace vlm::props {
namespace {

TEST(WebPropertiesDialogGui, ATextLinkOpensWithTheAddressTakingTheKeys) {
  testing::GuiApplication();
  const struct {
    const char* name;
    std::string params;  // the link's tag
    const char* shown;   // the address the box opens with
  } cases[] = {
      {"a new link", "", "http://"},
      {"a link with an address", "http://old%2Eexample/&", "http://old.example/"},
  };
  for (const auto& c : cases) {
    Tweb_properties_frm dialog;
    dialog.LoadTextLink("Bicycle", c.params, 0, 0, "");
    EXPECT_EQ(dialog.ed_properties_url_uni->text().toStdString(), c.shown);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog)) << c.name;
    EXPECT_EQ(QApplication::focusWidget(), dialog.ed_properties_url_uni) << c.name;
    QTest::keyClicks(QApplication::focusWidget(), "www.example.org");
    EXPECT_EQ(dialog.ed_properties_url_uni->text().toStdString(), "www.example.org") << c.name;
  }
}

// Entry 5 of the target list opens a slide container, which only a picture
// fills: entering the list names it for a picture's address and shows a blank
// line for any other.
TEST(WebPropertiesDialogGui, EnteringTheTargetListOffersASlideContainerOnlyForAPicture) {
  testing::GuiApplication();
  const struct {
    const char* address;
    const char* entry5;
  } cases[] = {
      {"../extimages/bike.JPG", "Slide Container"},
      {"gallery.png?size=2", "Slide Container"},
      {"en/prices.html", "-----------"},
  };
  Tweb_properties_frm dialog;
  dialog.LoadTextLink("Bicycle", "", 0, 0, "");
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  for (const auto& c : cases) {
    dialog.ed_properties_url_uni->setFocus();
    dialog.ed_properties_url_uni->setText(c.address);
    QTest::keyClick(dialog.ed_properties_url_uni, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), dialog.cmb_url_target) << c.address;
    EXPECT_EQ(dialog.cmb_url_target->itemText(5).toStdString(), c.entry5) << c.address;
    EXPECT_EQ(dialog.cmb_url_target->itemText(6).toStdString(), "Multibox") << c.address;
  }
}

}  // namespace
}  // namespace vlm::props
