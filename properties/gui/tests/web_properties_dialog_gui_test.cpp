// The item properties dialog for a text's link opens with its address box
// taking the keys, its text selected: what is typed at once is the address.
#include "properties/gui/item_properties/web_properties_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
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

}  // namespace
}  // namespace vlm::props
