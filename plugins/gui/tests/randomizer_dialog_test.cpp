// The randomizer editor: while it edits a template area's entries, the files
// the entries' tooltips and links name belong to the site's rnd/ folder; a
// randomizer widget's entries keep theirs beside the page.
#include "plugins/gui/randomizer/randomizer_dialog.h"

#include <gtest/gtest.h>

#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/program_home.h"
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

}  // namespace
}  // namespace vlm
