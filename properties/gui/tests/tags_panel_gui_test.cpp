// The tag attributes panel, offscreen: parameters shown and built again,
// the change report when a control is left, the id's key filter and the
// class hint.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QSignalSpy>
#include <QTest>

#include "foundation/testing/gui/gui_app.h"
#include "properties/gui/panels/tags_group.h"

namespace vlm::props {
namespace {

// Delivers the focus-out event straight to the control, so a test can leave it without showing the
// panel or moving the real focus.
void LeaveTagControl(QWidget* w) {
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(w, &out);
}

TEST(TagsPanel, ShowsAndReportsItsParameters) {
  testing::GuiApplication();
  TtagsGroup panel;
  panel.Utf8 = true;
  panel.ClassRules = ".red{color:red}";
  const std::string given = "id=box1&tabletag=data-x%3D1&title=Caf%C3%A9&class=red&";
  panel.SetParams(given);
  EXPECT_EQ(panel.TagId->text(), "box1");
  EXPECT_EQ(panel.TagAttributes->text(), "data-x=1");
  EXPECT_EQ(panel.TagTitle->text(), QString::fromUtf8("Café"));
  EXPECT_EQ(panel.TagClass->currentText(), "red");
  EXPECT_EQ(panel.TagClass->toolTip(), "color:red");
  EXPECT_EQ(panel.LastParams, given);

  // The spy is attached after SetParams, so it counts just the reports that leaving a control
  // causes. No value has changed by then, but the panel writes tabletag last and starts with "&",
  // so its text differs from the one given and one report is due.
  QSignalSpy exits(&panel, &TtagsGroup::editExit);
  LeaveTagControl(panel.TagTitle);
  EXPECT_EQ(exits.count(), 1) << "the pairs come back in another order";
  // The hyphen came in plain as data-x and goes out as %2D, another difference in the text without
  // a difference in the value.
  EXPECT_EQ(panel.LastParams, "&id=box1&title=Caf%C3%A9&class=red&tabletag=data%2Dx%3D1");
  LeaveTagControl(panel.TagTitle);
  EXPECT_EQ(exits.count(), 1) << "nothing changed since";

  panel.SetParams(panel.GetParams());
  EXPECT_EQ(panel.GetParams(), panel.LastParams) << "a round trip keeps every value";

  panel.TagId->clear();
  panel.TagClass->setEditText("");
  panel.TagTitle->clear();
  panel.TagAttributes->clear();
  // With every control empty the text is empty too, not a row of keys without values.
  EXPECT_EQ(panel.GetParams(), "");
}

TEST(TagsPanel, TheIdTakesOnlyWordCharacters) {
  QApplication& app = testing::GuiApplication();
  TtagsGroup panel;
  panel.show();
  panel.TagId->setFocus();
  app.processEvents();
  // The hyphen and the blank are dropped key by key while the rest is still taken, so "a-b c_1"
  // leaves "abc_1".
  QTest::keyClicks(panel.TagId, "a-b c_1");
  EXPECT_EQ(panel.TagId->text(), "abc_1");
}

}  // namespace
}  // namespace vlm::props
