// The events editor and the image-map pop-up, offscreen: stored attributes
// shown in their slots in the page's encoding and written back, and the
// skeleton map put in, replacing or after the map there.
#include <gtest/gtest.h>

#include "foundation/core/ports/prompter.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "properties/gui/html_editors/events_editor.h"
#include "properties/gui/html_editors/map_popup.h"

namespace vlm::props {
namespace {

// Checks two editors that take stored HTML text, show it in fields and give it back. The events
// editor splits a string of attributes into pairs of name and script, keeps the remainder in a
// memo of its own, and joins them again in GetEventsText. The map pop-up builds a skeleton map
// from a name and a size, and its button puts that into the memo, asking first when the memo
// already has text.
TEST(EventsEditor, ShowsTheSlotsAndWritesThemBack) {
  testing::GuiApplication();
  Tweb_events_frm editor;
  editor.EventsCharset = {204, false};  // Cyrillic, not UTF-8
  // The bytes CC E8 F0 are "Мир" in the Cyrillic charset set above; read as UTF-8 they would not
  // give these letters. The charset therefore has to be set before the text.
  const std::string stored = "onclick=\"alert('\xCC\xE8\xF0')\" onkeyup=\"k()\" <map name=\"m\"></map>";
  editor.SetEventsText(stored);
  EXPECT_EQ(editor.combo_events[0]->currentText(), "onclick");
  EXPECT_EQ(editor.memo_events[0]->toPlainText(), QString::fromUtf8("alert('Мир')"));
  EXPECT_EQ(editor.combo_events[1]->currentText(), "onkeyup");
  EXPECT_EQ(editor.memo_events[2]->toPlainText(), "");
  EXPECT_EQ(editor.memo_more_events->toPlainText(), "<map name=\"m\"></map>");
  EXPECT_EQ(editor.GetEventsText(), " onclick=\"alert('\xCC\xE8\xF0')\" onkeyup=\"k()\" <map name=\"m\"></map>");

  // An emptied script drops its attribute, although the name box still says onkeyup; the slot
  // after it is written all the same.
  editor.memo_events[1]->clear();
  editor.combo_events[2]->setCurrentText("onmouseover");
  editor.memo_events[2]->setPlainText("over()");
  EXPECT_EQ(editor.GetEventsText(), " onclick=\"alert('\xCC\xE8\xF0')\" onmouseover=\"over()\" <map name=\"m\"></map>");
}

TEST(MapPopup, PutsInTheSkeletonMap) {
  testing::GuiApplication();
  Tweb_morescripts_frm popup;
  EXPECT_TRUE(popup.btn_action->isHidden());
  popup.ShowMapBase("photo", 300, 200);
  EXPECT_FALSE(popup.btn_action->isHidden());
  EXPECT_EQ(popup.Panel2->text(), "Map");
  const QString skeleton = R"x(<map name="photo"><area shape="rect" coords="0,0,300,200" href="" alt=""></map>)x";

  popup.SetMapText("");
  // Two answers serve three clicks, because the first click finds an empty memo and uses none up.
  testing::ScriptedPrompter prompter({mrNo, mrYes});
  popup.btn_action->click();
  EXPECT_EQ(popup.memo_maptext->toPlainText(), skeleton) << "an empty memo asks nothing";
  EXPECT_TRUE(prompter.asked.empty());
  popup.btn_action->click();
  EXPECT_EQ(popup.memo_maptext->toPlainText(), skeleton + "\n" + skeleton) << "No appends";
  popup.btn_action->click();
  EXPECT_EQ(popup.memo_maptext->toPlainText(), skeleton) << "Yes replaces";
  ASSERT_EQ(prompter.asked.size(), 2u);
  EXPECT_EQ(prompter.asked[0].text, "Remove current map?");
  EXPECT_EQ(popup.GetMapText(), skeleton.toStdString());
}

}  // namespace
}  // namespace vlm::props
