// The Macros/Fields palette in the running program: Editing Tools ▸ Macros/
// Fields shows the current page's entries, follows a change of page, and a
// double click puts the entry at the page editor's caret; on a shop page a
// price goes in with its decimals, a picture field as a scaled picture and
// an audio field with the player chosen, which the built shop plays.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <regex>

#include "editor/core/edit/editor_core.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/testing/gui/gui_app.h"
#include "platform/testing/command_output.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "shell/gui/window/main_window.h"
#include "program/gui/run_vellomar.h"
#include "site/core/tree/web_tree.h"
#include "specialpages/gui/palette/fields_palette.h"
#include "program/tests/support/staged_program.h"

namespace vlm {
namespace {

constexpr int kAboutPageId = 24;  // an ordinary page of the sample
// The number must be free in the sample's table. It is also the data_id given to the shop's script
// in the audio test, which is why the files there are expected under lister40.
constexpr int kShopPageId = 40;   // a shop page added to the sample

// The sample with a shop page, made from a copy of its About page's row.
void AddShopPage(const std::string& project) {
  // The table is changed as plain text, so this must run before the program starts and loads the
  // project.
  std::string table = LoadTextFile(project + "Web.xml");
  // The closing quote belongs to the search, so that an id such as 280 is not taken for 28.
  const size_t start = table.find("<ROW W_ID=\"28\"");
  ASSERT_NE(start, std::string::npos);
  // The copy runs through the closing "/>": with the row starting at 100 and "/>" found at 180,
  // the length is 180 + 2 - 100 = 82 characters.
  std::string row = table.substr(start, table.find("/>", start) + 2 - start);
  // A replacement that finds no match returns the row unchanged without an error, so the copied
  // row must carry all three attributes, with page type 0, for the result to be a shop page.
  row = std::regex_replace(row, std::regex(R"re(W_ID="28")re"), "W_ID=\"" + std::to_string(kShopPageId) + "\"");
  row = std::regex_replace(row, std::regex(R"re(W_PAGETYPE="0")re"), "W_PAGETYPE=\"181\"");
  row = std::regex_replace(row, std::regex(R"re(W_SPECIALPAGEID="[^"]*")re"), "W_SPECIALPAGEID=\"shop\"");
  // The table has not been altered since start was found, so the position still holds and the copy
  // lands right behind its original.
  table.insert(table.find("/>", start) + 2, "\n" + row);
  SaveTextFile(project + "Web.xml", table);
  // A site without MySQL gets no shop page, so the shop's project has it.
  SaveTextFile(project + "web.ini", LoadTextFile(project + "web.ini") + "\r\nMYSQL_ENABLED=TRUE\r\n");
}

// The row is made current first, because the palette's setting panels follow the selection; the
// signal then stands in for the mouse. The row must exist, as item() gives null for one out of
// range.
void DoubleClick(Tfrm_FieldsWeb& palette, int row) {
  palette.lb_fields->setCurrentRow(row);
  emit palette.lb_fields->itemDoubleClicked(palette.lb_fields->item(row));
}

// Gives the first entry with this name, or -1. The result is used directly as a list row, which
// relies on Items() and the list having the same order; callers check for -1 before using it.
int RowOf(const Tfrm_FieldsWeb& palette, const std::string& name) {
  for (size_t i = 0; i < palette.Items().size(); ++i)
    if (palette.Items()[i].name == name) return static_cast<int>(i);
  return -1;
}

// The items' texts are joined without a separator, so a macro is found even when it is spread over
// neighbouring items. The text of a picture item, such as its file name, is part of the result
// too.
std::string DocumentText(const richdoc::Document& page) {
  std::string text;
  page.Walk([&](const richdoc::Document&, const richdoc::Item& item, int) { text += item.text; });
  return text;
}

// One palette stays open while three pages are selected in turn, so each check of PageType also
// shows that it followed the change. Each insert is then looked for in the document of the page
// editor. The palette does not block as a modal dialog would, so the steps run straight through
// without a timer.
TEST(FieldsPaletteGui, TheMacrosButtonShowsThePagesEntriesAndADoubleClickInsertsOne) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"));
  std::filesystem::copy(std::string(VLM_SHIPPED_FOLDER) + "dll", program.App() + "dll");
  std::filesystem::copy(std::string(VLM_SHIPPED_FOLDER) + "install", program.App() + "install",
                        std::filesystem::copy_options::recursive);
  AddShopPage(program.App() + "data/demo/");
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    ASSERT_NE(MainWebTree(), nullptr);
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    // Lets events queued by the change of page be handled before the palette is opened or read.
    QApplication::processEvents();
    QAction* macros = window.findChild<QAction*>("btn_macrosfields");
    ASSERT_NE(macros, nullptr);
    macros->trigger();
    Tfrm_FieldsWeb* palette = FieldsPalette();
    ASSERT_NE(palette, nullptr);
    EXPECT_TRUE(palette->isVisible());
    EXPECT_EQ(palette->PageType(), 110);
    EXPECT_GE(RowOf(*palette, "%date%"), 0);

    MainWebTree()->SelectPageById(kAboutPageId);
    QApplication::processEvents();
    EXPECT_EQ(palette->PageType(), 0) << "the palette follows the current page";
    const int row = RowOf(*palette, "%date%");
    ASSERT_GE(row, 0);
    palette->lb_fields->setCurrentRow(row);
    emit palette->lb_fields->itemDoubleClicked(palette->lb_fields->item(row));
    EXPECT_NE(DocumentText(MainPageEditor()->Editor().document()).find("%date%"), std::string::npos);

    MainWebTree()->SelectPageById(kShopPageId);
    QApplication::processEvents();
    EXPECT_EQ(palette->PageType(), 181);
    const int price = RowOf(*palette, "price");
    ASSERT_GE(price, 0) << "the shop's database fields are listed";
    palette->lb_fields->setCurrentRow(price);
    EXPECT_TRUE(palette->panel_decimals->isVisibleTo(palette));
    // Set after the row is selected and before the double click, since the inserted text takes the
    // value along: 2 gives %price&decimals=2%.
    palette->ud_decimals->setValue(2);
    DoubleClick(*palette, price);
    EXPECT_TRUE(Contains(DocumentText(MainPageEditor()->Editor().document()), "%price&decimals=2% "));

    const int image = RowOf(*palette, "image1");
    ASSERT_GE(image, 0);
    palette->lb_fields->setCurrentRow(image);
    ASSERT_TRUE(palette->panel_scale_mysql->isVisibleTo(palette)) << "a picture field shows its scale settings";
    // The box starts at 200, so the 150 typed next can be told from the default in both the width
    // and the tag of the inserted picture.
    EXPECT_EQ(palette->ed_scale_size->text(), "200");
    palette->ed_scale_size->setText("150");
    DoubleClick(*palette, image);
    // Points into the editor's document, so it is only good until the document is next changed; it
    // is read right after the walk.
    const richdoc::Item* scaled = nullptr;
    MainPageEditor()->Editor().document().Walk([&](const richdoc::Document&, const richdoc::Item& item, int) {
      if (item.text == "imagescale.gif") scaled = &item;
    });
    ASSERT_NE(scaled, nullptr) << "the picture field goes in as a scale placeholder";
    EXPECT_EQ(scaled->width, 150);
    // The tag is percent-encoded: %25 is a percent sign, %5B and %5D are the brackets and %2C is a
    // comma. It reads %SCALE[%image1%,150,0,multibox,]%, with the size typed above in second
    // place.
    EXPECT_TRUE(Contains(scaled->tag, "%25SCALE%5B%25image1%25%2C150%2C0%2Cmultibox%2C%5D%25")) << scaled->tag;
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);
}

// The built shop pages: the templates the shop's script fills in.
std::string BuiltShopTemplates(const std::string& web) {
  // Joins every .html file below the web folder that contains the <SHOP> tag, or gives an empty
  // string if there is none. The directory order is not fixed, so callers can search the text but
  // not rely on the order of its parts.
  std::string text;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(web))
    if (entry.path().extension() == ".html" && Contains(LoadTextFile(entry.path().string()), "<SHOP>"))
      text += LoadTextFile(entry.path().string());
  return text;
}

// The same field is inserted three times, each time with another player, and the site is built.
// The built templates must hold the three kinds of markup with %mp3% still in them. They are then
// run through the shipped PHP view with one sample item, without a server or a database.
TEST(FieldsPaletteGui, AnAudioFieldGoesInWithItsPlayerAndTheBuiltShopPlaysIt) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"), true);
  for (const char* shipped : {"dll", "plugins"})
    std::filesystem::copy(std::string(VLM_SHIPPED_FOLDER) + shipped, program.App() + shipped,
                          std::filesystem::copy_options::recursive);
  const std::string project = program.App() + "data/demo/";
  AddShopPage(project);
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    MainWebTree()->SelectPageById(kShopPageId);
    QApplication::processEvents();
    window.findChild<QAction*>("btn_macrosfields")->trigger();
    Tfrm_FieldsWeb* palette = FieldsPalette();
    ASSERT_NE(palette, nullptr);
    const int mp3 = RowOf(*palette, "mp3");
    ASSERT_GE(mp3, 0) << "the shop's audio field is listed";
    palette->lb_fields->setCurrentRow(mp3);
    ASSERT_TRUE(palette->panel_flashaudio->isVisibleTo(palette)) << "an audio field shows its player settings";
    EXPECT_TRUE(palette->chb_addPlayer->isVisibleTo(palette));
    // The box is ticked again in each round, so every insert asks for a player whatever state the
    // one before left behind.
    for (const char* player : {"Advanced", "html5_button", "html5AudioVideo"}) {
      palette->chb_addPlayer->setChecked(true);
      palette->cmb_player->setCurrentText(player);
      DoubleClick(*palette, mp3);
    }
    window.Action("actBuild")->trigger();
    QApplication::processEvents();
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);

  const std::string built = BuiltShopTemplates(project + "web/");
  // Stops here if no shop template was built, as the searches below would then say nothing about
  // the players.
  ASSERT_FALSE(built.empty());
  EXPECT_TRUE(Contains(built, "<audio controls preload=\"none\" src=\"%mp3%\">")) << built;
  EXPECT_TRUE(Contains(built, "href=\"%mp3%\" class=\"sm2_button\"")) << "the button player";
  EXPECT_TRUE(Contains(built, "%html5player[%mp3%,640,480]%"));
  EXPECT_FALSE(Contains(built, "FLASH(")) << "the shop's conversion took the media link's field";
  EXPECT_TRUE(std::filesystem::exists(project + "web/extdocs/mp3-player-button.js"));

  // The shop's script fills the field in: each player plays the item's file.
  const std::string page = program.root.Write("shown.html", built);
  // The PHP code stands in single quotes for the shell, so its own strings use double quotes. The
  // item's file "my song.mp3" and data_id 40 must come out as vlm_data/lister40/my%20song.mp3,
  // with the space encoded for the address.
  const std::string shown = testing::CommandOutput(
      "php -r 'require \"" + std::string(VLM_SHIPPED_FOLDER) +
      "webtemplates/___shared/vlm_lister_view.php\";"
      " $config = array(\"fields\" => array(\"mp3\" => array(\"itype\" => \"mp3\")), \"root\" => \"\","
      " \"data_id\" => 40, \"currency\" => \"\", \"shop_name\" => \"\", \"script\" => \"shop.php\","
      " \"label_sets\" => array(), \"pricefield\" => \"price\", \"decimals\" => 2);"
      " echo vlm_lister_fill_item(file_get_contents(\"" +
      page + "\"), $config, array(\"id\" => 1, \"mp3\" => \"my song.mp3\"));'");
  const std::string audio = "<audio controls preload=\"none\" src=\"vlm_data/lister40/my%20song.mp3\">";
  EXPECT_TRUE(Contains(shown, audio)) << shown;
  EXPECT_TRUE(Contains(shown, "href=\"vlm_data/lister40/my%20song.mp3\" class=\"sm2_button\""));
  // Different first and last positions mean that the element occurs at least twice.
  EXPECT_NE(shown.find(audio), shown.rfind(audio)) << "the movie's own audio element and the browser's player";
}

}  // namespace
}  // namespace vlm
