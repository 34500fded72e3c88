// The Forms dialog's presets keep the form's layout beside them: saving one
// writes the layout as <name>.rvf, and choosing it asks whether the layout
// is loaded too.
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/presets.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "properties/gui/presets/preset_bar.h"
#include "site/core/settings/web_ini.h"
#include "site/testing/settings_sandbox.h"
#include "specialpages/gui/forms/forms_dialog.h"

#include <QComboBox>
#include <QPushButton>

namespace vlm {
namespace {

// The text goes in unescaped, so it must hold no markup characters.
std::string LayoutSaying(const std::string& text) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vdoc version=\"1\">\n<text>" + text + "</text>\n</vdoc>\n";
}

TEST(FormsDialogPresets, APresetKeepsItsLayoutAndLoadsItAfterAYes) {
  testing::GuiApplication();
  testing::SettingsSandbox sandbox;
  sandbox.WriteWebIni("FORMS_ID=2\r\n");
  std::unique_ptr<TWebIni> settings = sandbox.Open();
  // The settings in force are global; the earlier ones are put back at the end, before the
  // sandbox's own are destroyed.
  TWebIni* previous = SetWebIni(settings.get());
  // Answers the name question without a dialog. The space in "Ask us" becomes an underscore in the
  // preset's name and file.
  SetPresetDialogs({.managePresets = {},
                    .askPresetName = [](const std::string&, const std::string&) { return std::string("Ask us"); }});
  SaveTextFile(sandbox.App() + "plugins/form.rvf", LayoutSaying("Ask us anything"));
  {
    // The first dialog is closed before the form's layout is overwritten, so the second one starts
    // from the new layout.
    Tfrm_forms dialog({.projectFolder = sandbox.Project()});
    dialog.btn_requestForm->click();
    dialog.presets->btn_saveAsPreset->click();
  }
  const std::string presetLayout = sandbox.App() + "presets/Ask_us.rvf";
  ASSERT_TRUE(std::filesystem::exists(presetLayout));
  EXPECT_TRUE(Contains(LoadTextFile(presetLayout), "Ask us anything"));

  // A different text in the working layout shows which of the two layouts the dialog holds after
  // each answer.
  SaveTextFile(sandbox.App() + "plugins/form.rvf", LayoutSaying("Something else"));
  // Answers are used in order: No for the first choice of the preset, Yes for the second.
  testing::ScriptedPrompter prompter({mrNo, mrYes});
  Tfrm_forms dialog({.projectFolder = sandbox.Project()});
  dialog.btn_requestForm->click();
  const int preset = dialog.presets->cmb_presets->findText("Ask_us");
  ASSERT_GE(preset, 1);
  // Qt emits activated only for a user's choice, so the test emits it itself; selecting by code
  // would not count as choosing.
  emit dialog.presets->cmb_presets->activated(preset);
  ASSERT_EQ(prompter.asked.size(), 1u);
  EXPECT_EQ(prompter.asked[0].text,
            "Load Layout from Preset? Answer \"No\" if you only want load settings from preset!");
  EXPECT_TRUE(Contains(dialog.StoredLayout(), "Something else")) << "No loads the settings only";
  // The same entry is chosen again, so only the second answer can account for the changed layout.
  emit dialog.presets->cmb_presets->activated(preset);
  EXPECT_TRUE(Contains(dialog.StoredLayout(), "Ask us anything")) << dialog.StoredLayout();
  SetPresetDialogs({});
  SetWebIni(previous);
}

}  // namespace
}  // namespace vlm
