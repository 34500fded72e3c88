// The randomizer editor: while it edits a template area's entries, the files
// the entries' tooltips and links name belong to the site's rnd/ folder; a
// randomizer widget's entries keep theirs beside the page. An area of the
// template's mega menu is edited on the menu box's background.
#include "plugins/gui/randomizer/randomizer_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>

#include "commands/gui/mini_editor/mini_editor.h"
#include "editor/gui/view/page_editor_view.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"
#include "foundation/testing/gui/text_fit.h"
#include "foundation/testing/name_prompts.h"
#include "foundation/testing/program_home.h"
#include "site/testing/settings_sandbox.h"
#include "properties/core/links/randomizer_edit_mode.h"

namespace vlm {
namespace {

TEST(RandomizerDialog, AnAreasEditorKeepsTheEntriesFilesInRnd) {
  testing::GuiApplication();
  testing::ScopedProgramFolder home(testing::BuiltProgramFolder());
  for (const auto& [identifier, area] : {std::pair{"area1", true}, std::pair{"3", false}}) {
    SCOPED_TRACE(identifier);
    {
      Tfrm_randomizer dialog(identifier, ContentPage{}, "");
      EXPECT_EQ(dialog.IsArea(), area);
      EXPECT_EQ(props::RandomizerEditMode(), area);
    }
    EXPECT_FALSE(props::RandomizerEditMode()) << "only while the editor is open";
  }
}

TEST(RandomizerDialog, AMegaMenuAreaIsEditedOnTheMenuBoxsBackground) {
  testing::GuiApplication();
  testing::ScopedProgramFolder home(testing::BuiltProgramFolder());
  testing::SettingsSandbox box;
  box.WriteWebIni("");
  const std::unique_ptr<TWebIni> settings = box.Open();
  TWebIni* previous = SetWebIni(settings.get());
  box.root.Write("app/data/Site/template/styles.css",
                 ".megamenu li{background:#ffffff;}\r\n.megamenu{position:absolute;background:#336699;}");
  const struct {
    const char* area;
    TColor colour;
    int type;  // how several entries are shown, as the editor opens
  } cases[] = {
      {"area0_top", RGBToColor(0x33, 0x66, 0x99), 2},  // one entry for every page unless told otherwise
      {"area1", clNone, 0},                            // the page editor's colour (none is open here)
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.area);
    testing::ScriptedNamePrompter names({testing::NameAnswer("first")});
    testing::ModalResponder responder;
    responder
        .Then([&](QWidget* dialog) {
          auto& area = *static_cast<Tfrm_randomizer*>(dialog);
          EXPECT_EQ(area.MiniEditor().mini_richview->BackgroundColour(), c.colour);
          EXPECT_EQ(area.cmb_randomType->currentIndex(), c.type);
        })
        .Click("btn_Cancel");
    EditAreaRandomizer(std::string("areaname=") + c.area + "&width=300px&height=");
    EXPECT_TRUE(responder.Done());
  }
  SetWebIni(previous);
}

// The dialog is as wide as its layout needs: the mini editor's tools
// ("Table Block", "Bookmark") keep their captions whole.
TEST(RandomizerDialog, TheMiniEditorsToolsShowTheirCaptionsWhole) {
  testing::GuiApplication();
  Tfrm_randomizer dialog("1", ContentPage{}, "");
  dialog.show();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  const QStringList cut = testing::ClippedTexts(&dialog);
  EXPECT_TRUE(cut.isEmpty()) << cut.join("\n").toStdString();
}

}  // namespace
}  // namespace vlm
