// The data the object and block dialogs find in the program folder: their
// preview pages in dialogs_chrome.ini and the presets shipped with the program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/presets.h"
#include "foundation/core/settings/section_block.h"
#include "foundation/testing/program_home.h"
#include "properties/core/buttons/css_button_style.h"
#include "properties/core/font_image/font_image_preset.h"
#include "properties/core/rollover/rollover_params.h"

namespace vlm {
namespace {

// Two independent tests read the data in the built program folder. The first loads one text, cuts
// each preview page out of it by section name and searches the page for the texts listed beside
// that name. The second points the program folder at the build, then takes every preset name from
// each listed file and loads the preset by that name. Tab, button, font image and rollover presets
// go through a second pass, which checks their text or what their own reader makes of it.
TEST(DialogData, EveryPreviewPageHoldsThePlaceholdersItsDialogFills) {
  const std::string chrome = LoadTextFile(testing::BuiltProgramFolder() + "webtemplates/___shared/dialogs_chrome.ini");
  const struct {
    const char* block;
    // Compared byte for byte, case and odd spelling included, so an entry changes only together
    // with the page. Some entries are plain markup or script names rather than percent-marked
    // placeholders.
    std::vector<std::string> placeholders;
  } pages[] = {
      {"divs.ini", {"%NAV%", "%NAV2%", "%MAINDIV%", "%PAGEBG%", "%PAGE_JS%", "%JS%"}},
      {"fontdialog.ini", {"%MOO%", "%MAINSTYLES%", "%STYLES%", "%PAGEBG%"}},
      {"csslist.ini", {"%LIST_STYLES%", "%UL_ID%", "%UL_STYLE%", "class=\"%LI%\"><p>header1</p>", "%MORE%"}},
      {"tabbed.ini", {"%TABS%", "%MENU_CSS%", "%CONT_HEIGHT%", "%INNER_STYLE%", "%SCRIPTS%", "%CHARSET%"}},
      {"vtabbed.ini", {"%TABS%", "%VTABS_CSS%", "%BODY_WIDTH%", "%TAB_WIDTH%", "%SCRIPTS%"}},
      {"scrollbar.ini", {"%TABID%", "%SLIDEWIDTH%", "%PREVCSS%", "%NEXTCSS_HOVER%", "%MORE%"}},
      {"haccordeon.ini", {"%ACCORDEON%", "%UL_ID%", "%DIV_CSS%"}},
      {"nivo.ini", {"%CSS%", "%SLIDESHOW%", "%CHARSET%", "%SLIDESCRIPT%"}},
      {"plugins.ini", {"%CAPTION%", "%EDIT_SECTION%", "%SCRIPT%", "%INLINE_SCRIPT%"}},
      {"widget.ini", {"%HTML%"}},
      {"button_factory.ini",
       {"%HTML%", "%HTML2%", "%button_css%", "%sign_class%", "name=\"sign_position\"", "send_size", "set_caption"}},
      {"rollover.ini",
       {"%HTML%", "%ROVER_COLOR%", "%img_roolover_offset_start%", "img_roolover_offset_start=", "<rollpart>",
        "id=\"roll_button\"", "show_picker", "?action=apply", "name=\"clr\"", "name=\"eff\""}},
      {"advplayerhtml5.ini", {"%HTML%", "%PLAYER%", "%WIDTH%", "%HEIGHT%"}},
      {"advplayer2.ini", {"%HTML%", "%FLVSUPPORT%", "%COVERSUPPORT%"}},
      {"tables.ini", {"%TABLE%", "%CSS%", "%CHARSET%", "%BLOCKS_FORM%", "%MINI_BLOCKS%", "%IMA_PATH%", "realdata"}},
      {"blocks.ini", {"%HTML%"}},
      {"miniblocks.ini", {"class=\"miniblocks\""}},
      {"blockpreset.ini", {"%TABLE%", "%CSS%"}},
  };
  for (const auto& page : pages) {
    // Searching the cut-out section alone keeps a placeholder on another page from counting for
    // this one.
    const std::string block = GetTextSection(chrome, page.block, true);
    // A missing section ends the whole test here, leaving later pages unchecked, while a missing
    // placeholder is reported and the loop goes on.
    ASSERT_FALSE(block.empty()) << page.block;
    for (const std::string& placeholder : page.placeholders)
      EXPECT_NE(block.find(placeholder), std::string::npos) << page.block << " " << placeholder;
  }
}

TEST(DialogData, EveryShippedPresetLoadsItsData) {
  // Must stand before the first PresetsFolder() call and live to the end of the test, as the later
  // loops look up presets by bare file name too.
  testing::ScopedProgramFolder home(testing::BuiltProgramFolder());
  for (const char* file : {"img.ini", "htmlcode.ini", "div.ini", "ul.ini", "tabs.ini", "vtabs.ini", "scroller.ini",
                           "accordeon.ini", "moslide_layouts.ini", "bfactory2.ini", "fifactory.ini", "rollover.ini",
                           "media.ini", "blocks.ini", "table_layouts.ini", "sbookmarks.ini"}) {
    // LoadPresetList needs this argument; no check reads it.
    int userCount = 0;
    const std::vector<std::string> names = PresetNames(LoadTextFile(PresetsFolder() + file));
    // Has to be fatal, since names.front() below is undefined on an empty vector. It also means
    // the later loops over these files cannot pass merely for want of names.
    ASSERT_FALSE(names.empty()) << file;
    EXPECT_NE(LoadPresetList(file, userCount).find(names.front()), std::string::npos) << file;
    // Loading with no media folder copies nothing.
    for (const std::string& name : names) EXPECT_FALSE(LoadPreset(file, name, "").empty()) << file << " " << name;
  }
  // Tab presets carry the tabs' settings and looks, never the block's own state.
  for (const char* file : {"tabs.ini", "vtabs.ini"})
    for (const std::string& name : PresetNames(LoadTextFile(PresetsFolder() + file))) {
      const std::string preset = LoadPreset(file, name, "");
      // These match anywhere in the text, so "type=" also rejects a longer key such as "subtype=".
      // The ampersand in "&id=" lets a key such as "grid=" through.
      for (const char* own : {"type=", "pc_on=", "bidi=", "&id=", "contwidth="})
        EXPECT_EQ(preset.find(own), std::string::npos) << file << " " << name << ": " << own;
      EXPECT_NE(preset.find("<c_tab>"), std::string::npos) << file << " " << name;
      // With an ampersand on both sides only the whole value counts: "&stop_on=clicked&" would
      // fail, and so would the setting at the very end of the text.
      EXPECT_TRUE(preset.find("&stop_on=click&") != std::string::npos ||
                  preset.find("&stop_on=mouseover&") != std::string::npos)
          << file << " " << name;
    }
  // The button presets are style texts of the button dialog.
  for (const std::string& name : PresetNames(LoadTextFile(PresetsFolder() + "bfactory2.ini"))) {
    const props::CssButtonCss css = props::LoadButtonCss(LoadPreset("bfactory2.ini", name, ""));
    EXPECT_NE(css.button.find("background"), std::string::npos) << name;
    EXPECT_NE(css.font.find("font"), std::string::npos) << name;
  }
  // Both values must come out filled, so a preset that loads as text but lacks a font name or size
  // still fails.
  for (const std::string& name : PresetNames(LoadTextFile(PresetsFolder() + "fifactory.ini"))) {
    const props::FontImagePresetValues preset = props::ReadFontImagePreset(LoadPreset("fifactory.ini", name, ""));
    EXPECT_FALSE(preset.fontName.empty()) << name;
    EXPECT_FALSE(preset.sizeText.empty()) << name;
  }
  for (const std::string& name : PresetNames(LoadTextFile(PresetsFolder() + "rollover.ini"))) {
    // Declared inside the loop so that no preset passes on a kind left over from the one before.
    props::RolloverState state;
    props::ReadRolloverPreset(LoadPreset("rollover.ini", name, ""), state);
    // Kinds 1 to 4 pass, both ends included; 0 or 5 fails.
    EXPECT_GE(state.kind, 1) << name;
    EXPECT_LE(state.kind, 4) << name;
  }
  // Read as plain text and checked by section, as this file is not among the preset lists above.
  const std::string scroller = LoadTextFile(PresetsFolder() + "scroller.def");
  EXPECT_FALSE(GetTextSection(scroller, "SCROLLBARS", true).empty());
  EXPECT_FALSE(GetTextSection(scroller, "SCROLLBARS_CSS", true).empty());
}

}  // namespace
}  // namespace vlm
