// The Macros/Fields palette in the running program: Editing Tools ▸ Macros/
// Fields shows the current page's entries, follows a change of page, and a
// double click puts the entry at the page editor's caret; on a shop page a
// price goes in with its decimals and a picture field as a scaled picture.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <regex>

#include "editor/core/edit/editor_core.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/testing/gui/gui_app.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "shell/gui/window/main_window.h"
#include "shell/program/run_vellomar.h"
#include "site/core/tree/web_tree.h"
#include "specialpages/gui/palette/fields_palette.h"
#include "shell/gui/tests/staged_program.h"

namespace vlm {
namespace {

// Runs the palette against three pages in one session: the index page, an ordinary page and a shop
// page that is written into the project before the program starts. One palette object is kept
// throughout, and each page selection is followed by processEvents before its entries are read.
// Entries are found by name through RowOf and inserted by DoubleClick, and the result is read back
// from the page editor's document. Settings such as decimals or picture size must be made between
// selecting an entry and double-clicking it.
constexpr int kAboutPageId = 24;  // an ordinary page of the sample
constexpr int kShopPageId = 40;   // a shop page added to the sample

// The sample with a shop page, made from a copy of its About page's row.
void AddShopPage(const std::string& project) {
  // Works on the table as text. The slice runs from the row's start through its closing "/>",
  // hence the 2 added to the position found.
  std::string table = LoadTextFile(project + "Web.xml");
  const size_t start = table.find("<ROW W_ID=\"28\"");
  ASSERT_NE(start, std::string::npos);
  std::string row = table.substr(start, table.find("/>", start) + 2 - start);
  // The copy needs a page number of its own, as two rows must not share one. The replacements look
  // for exact attribute text; one that finds nothing leaves the row as it was.
  row = std::regex_replace(row, std::regex(R"re(W_ID="28")re"), "W_ID=\"" + std::to_string(kShopPageId) + "\"");
  row = std::regex_replace(row, std::regex(R"re(W_PAGETYPE="0")re"), "W_PAGETYPE=\"181\"");
  row = std::regex_replace(row, std::regex(R"re(W_SPECIALPAGEID="[^"]*")re"), "W_SPECIALPAGEID=\"shop\"");
  // The table itself is still unchanged here, so the same search finds the end of the source row
  // and the copy goes in right behind it.
  table.insert(table.find("/>", start) + 2, "\n" + row);
  SaveTextFile(project + "Web.xml", table);
}

void DoubleClick(Tfrm_FieldsWeb& palette, int row) {
  // The signal alone does not select anything, so the row is made current first. If it already is,
  // the list reports no change, and settings made for the entry stay as they are.
  palette.lb_fields->setCurrentRow(row);
  emit palette.lb_fields->itemDoubleClicked(palette.lb_fields->item(row));
}

// The index in Items() is used as the row of the list widget, so both must keep the same order. A
// missing name gives -1, which callers check before using the row.
int RowOf(const Tfrm_FieldsWeb& palette, const std::string& name) {
  for (size_t i = 0; i < palette.Items().size(); ++i)
    if (palette.Items()[i].name == name) return static_cast<int>(i);
  return -1;
}

std::string DocumentText(const richdoc::Document& page) {
  std::string text;
  // Joins the texts of all items visited, without separators, so a search can also match across
  // the border of two items.
  page.Walk([&](const richdoc::Document&, const richdoc::Item& item, int) { text += item.text; });
  return text;
}

TEST(FieldsPaletteGui, TheMacrosButtonShowsThePagesEntriesAndADoubleClickInsertsOne) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"));
  // Without the recursive option only the files directly in the folder are copied, while install
  // is copied with its subfolders. Both must be in place before the program runs.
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
    // Asks whether the panel would show within the palette, whether or not the palette itself is
    // on screen.
    EXPECT_TRUE(palette->panel_decimals->isVisibleTo(palette));
    palette->ud_decimals->setValue(2);
    DoubleClick(*palette, price);
    // The setting is written inside the percent signs, and the space after the closing one is part
    // of what is inserted.
    EXPECT_TRUE(Contains(DocumentText(MainPageEditor()->Editor().document()), "%price&decimals=2% "));

    const int image = RowOf(*palette, "image1");
    ASSERT_GE(image, 0);
    palette->lb_fields->setCurrentRow(image);
    ASSERT_TRUE(palette->panel_scale_mysql->isVisibleTo(palette)) << "a picture field shows its scale settings";
    EXPECT_EQ(palette->ed_scale_size->text(), "200");
    palette->ed_scale_size->setText("150");
    DoubleClick(*palette, image);
    // Points into the live document, so it is good only until the next edit; the checks follow at
    // once.
    const richdoc::Item* scaled = nullptr;
    MainPageEditor()->Editor().document().Walk([&](const richdoc::Document&, const richdoc::Item& item, int) {
      if (item.text == "imagescale.gif") scaled = &item;
    });
    ASSERT_NE(scaled, nullptr) << "the picture field goes in as a scale placeholder";
    EXPECT_EQ(scaled->width, 150);
    // Unescaped, this reads %SCALE[%image1%,150,0,multibox,]%: the field's name and then the width
    // of 150 typed above.
    EXPECT_TRUE(Contains(scaled->tag, "%25SCALE%5B%25image1%25%2C150%2C0%2Cmultibox%2C%5D%25")) << scaled->tag;
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);
}

}  // namespace
}  // namespace vlm
