// Widget presets: a dialog's current settings saved under a name and loaded
// into another dialog; the drop-down's presets keep its look, not its items.
#include "properties/gui/presets/preset_bar.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include "foundation/core/settings/presets.h"
#include "foundation/testing/gui/gui_app.h"
#include "plugins/gui/widgets/dropdown_dialog.h"
#include "plugins/gui/widgets/inline_frame_dialog.h"
#include "properties/gui/panels/panel_stack.h"
#include "site/testing/settings_sandbox.h"

namespace vlm {
namespace {

// Replaces the name prompt with a fixed answer, so a click on the save button finishes without a
// dialog, and holds a settings sandbox for the length of each test.
class WidgetPresets : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::GuiApplication();
    SetPresetDialogs({.managePresets = {}, .askPresetName = [](const std::string&, const std::string&) {
                        return std::string("Wide frame");
                      }});
  }
  // The presets' dialogs are set through a free function and would outlast the fixture, so they
  // are cleared after each test.
  void TearDown() override { SetPresetDialogs({}); }
  testing::SettingsSandbox box;
};

// A preset saved from one dialog is picked in another that was created later and never loaded a
// tag.
TEST_F(WidgetPresets, AFrameSavedAndLoadedAgain) {
  TfrmIFrame first;
  first.LoadParams("%INLINEFRAME&type=PLUGIN&NAME=a&WIDTH=640&<SOURCE>page.html</SOURCE>&%");
  first.presets->btn_saveAsPreset->click();
  EXPECT_EQ(first.presets->cmb_presets->itemText(0), "select preset...");
  // The blank in "Wide frame" is saved as an underscore. Row 0 is the "select preset..." caption
  // and findText gives -1 for no match, so a real preset is at 1 or higher.
  ASSERT_GE(first.presets->cmb_presets->findText("Wide_frame"), 1);

  TfrmIFrame second;
  const int index = second.presets->cmb_presets->findText("Wide_frame");
  ASSERT_GE(index, 1);
  second.presets->cmb_presets->setCurrentIndex(index);
  // The preset loads on activated, which setCurrentIndex does not send.
  emit second.presets->cmb_presets->activated(index);
  EXPECT_EQ(second.ed_iframe_url->text(), "page.html");
  EXPECT_EQ(second.ed_IframeWidth->text(), "640");
}

// The two drop-downs differ in both look and items, so the checks below can tell which part came
// from the preset.
TEST_F(WidgetPresets, DropDownPresetsKeepTheLookOnly) {
  Tfrm_DROPDOWN first;
  first.LoadParams(
      "%DROPDOWN&type=PLUGIN&style=height%3A30px%3Bcolor%3A%23ff0000%3B&Values=A|a.html|&target=\"_blank\"&"
      "default=1&size=3&%");
  first.presets->btn_saveAsPreset->click();
  Tfrm_DROPDOWN second;
  second.LoadParams("%DROPDOWN&type=PLUGIN&style=&Values=B|b.html|&target=\"\"&default=1&size=1&%");
  const int index = second.presets->cmb_presets->findText("Wide_frame");
  ASSERT_GE(index, 1);
  emit second.presets->cmb_presets->activated(index);
  // Size 3, height 30px, the colour and the _blank target all belong to the first dialog and
  // replace the second one's values.
  EXPECT_EQ(second.ud_size->value(), 3);
  EXPECT_EQ(second.ed_height->text(), "30px");
  EXPECT_NE(second.panels->CollectCss().find("color"), std::string::npos) << second.panels->CollectCss();
  EXPECT_EQ(second.cmb_dropdown__target->currentText(), "New Window");
  // The item stays B; the A saved from the first dialog is not brought in.
  EXPECT_EQ(second.sgDropDownFields->item(0, 0)->text(), "B");
}

TEST_F(WidgetPresets, NamesKeepTheirBlanksWhereTheDialogAsksSo) {
  // Declared before the bar, because the bar's load callback writes to it by reference.
  std::string loaded;
  PresetBar bar(
      "layouts_test.ini", [] { return std::string("colour=red"); },
      [&loaded](const std::string& text) { loaded = text; }, nullptr);
  // Has to come before the save, since the name is settled when the preset is stored. The list
  // then shows "Wide frame" and not "Wide_frame".
  bar.KeepBlanksInNames();
  bar.btn_saveAsPreset->click();
  const int index = bar.cmb_presets->findText("Wide frame");
  ASSERT_GE(index, 1);
  emit bar.cmb_presets->activated(index);
  EXPECT_EQ(loaded, "colour=red");
}

}  // namespace
}  // namespace vlm
