// The page editor bound to the page table: a page is stored with its own text
// styles in "cfonts.ini" and W_PAGECSS, re-mapped when the site's styles
// grew, a damaged page is shown read-only without losing its bytes; the
// hints, context menu, double clicks and dropped pictures of the editor.
#include <gtest/gtest.h>

#include <QImage>

#include "content/core/export/export_context.h"
#include "editor/core/edit/editor_core.h"
#include "foundation/core/dataset/dataset_file.h"
#include "foundation/core/files/writing/text_file.h"
#include "imaging/core/pictures/picture_file.h"
#include "platform/dataset/dataset.h"
#include "platform/dataset/dataset_error.h"
#include "shell/core/page_editor/double_click_action.h"
#include "shell/core/page_editor/dropped_pictures.h"
#include "shell/core/page_editor/editor_menu_state.h"
#include "shell/core/page_editor/item_hint.h"
#include "shell/core/page_editor/link_reading.h"
#include "shell/core/page_editor/page_editor_binding.h"
#include "shell/core/page_editor/template_look.h"
#include "site/core/pages/page_style_marks.h"
#include "site/core/project/program_state.h"
#include "site/core/table/page_table_events.h"
#include "platform/testing/temp_folder.h"
#include "site/testing/project_sandbox.h"

namespace vlm {
namespace {

using richdoc::TextStyle;

// The site's 48 styles.
richdoc::SharedStyleSheet SiteSheet() {
  // The sheet is shared, so styles added through the fixture's pointer are seen by the editor too.
  // The site's styles take the indexes 0 to 47, which is why a page's own styles start at 48.
  auto sheet = std::make_shared<richdoc::StyleSheet>();
  sheet->textStyles.resize(48);
  for (int i = 0; i < 48; ++i) sheet->textStyles[i].styleName = "Site " + std::to_string(i);
  sheet->paraStyles.resize(1);
  return sheet;
}

// Joins a page table, an editor and the binding between them in a sandbox project. Tests that need
// the table call OpenTable first; the others use only the sandbox folder or nothing of the
// fixture.
class PageEditorHost : public ::testing::Test {
 protected:
  PageEditorHost() {
    // The application state outlives the fixture, so the destructor sets it back and the next test
    // does not start with a bound project.
    SetAppState(kProjectBound);
    project = box.Project();
    // Writing an empty file is a short way to make the images folder exist.
    box.root.Write("app/data/Site/images/.keep", "");
  }
  ~PageEditorHost() override { SetAppState(kNoProjectBound); }

  // Without withPageCss the table lacks the W_PAGECSS column, the situation in which its update
  // has to be applied again.
  void OpenTable(bool withPageCss) {
    std::vector<FieldDef> columns = {{"W_ID", FieldType::Integer},
                                     {"W_PAGETYPE", FieldType::Integer},
                                     {"W_MENUIMAGE", FieldType::String, 100},
                                     {"W_CHANGED", FieldType::Boolean},
                                     {"W_PAGE", FieldType::Blob}};
    if (withPageCss) columns.push_back({"W_PAGECSS", FieldType::Memo});
    pages.CreateDataSet(columns);
    for (int id : {57, 58}) {
      pages.Append();
      pages.FieldByName("W_ID").SetInteger(id);
      pages.FieldByName("W_PAGETYPE").SetInteger(0);
      pages.FieldByName("W_MENUIMAGE").SetString("documents");
      // Starts as false so that a test can tell when saving has set it.
      pages.FieldByName("W_CHANGED").SetBoolean(false);
      // The css part has to survive a save, while the font part, written here in capitals, has to
      // be replaced.
      if (withPageCss) pages.FieldByName("W_PAGECSS").SetString("<css>h1{color:red}</css><FONTS>.old{}</FONTS>");
      pages.Post();
    }
    pages.First();
    // Set only after the records are filled in, so that the posts above do not run the page saving
    // step on empty records. The cursor is already back on page 57 when the binding takes over.
    pages.events.beforePost = tabWebBeforePost;
    binding.Bind(pages, {.projectFolder = project, .utf8 = true, .styleCss = &css});
    // Connects typing to the table: a change in the editor reaches the binding, which puts the
    // record in edit, so the tests need no Edit() before posting typed text.
    editor.events().onChange = [this] { binding.EditorChanged(); };
  }

  // Page 57 gets text in its own styles "Big" and "Small" and is posted.
  void StorePageWithOwnStyles() {
    // The two styles land behind the site's 48, at indexes 48 and 49, the numbers given to
    // SetTypingStyle below.
    sheet->textStyles.push_back({.styleName = "Big", .standard = false, .size = 20});
    sheet->textStyles.push_back({.styleName = "Small", .standard = false, .size = 8});
    editor.SetTypingStyle(48);
    editor.InsertText("Big words ");
    editor.SetTypingStyle(49);
    editor.InsertText("small words");
    EXPECT_EQ(pages.State(), DatasetState::Edit);  // the first change put the record in edit
    // Posting is what saves the page; the files and columns that the tests read afterwards are
    // written by this step.
    pages.Post();
  }

  // Gives the style index of the first item containing the text, or -1 if there is none, so a lost
  // text fails the comparison instead of passing.
  int StyleOfText(const std::string& text) {
    for (const richdoc::Item& item : editor.document().items())
      if (item.text.find(text) != std::string::npos) return item.textStyle;
    return -1;
  }

  testing::ProjectSandbox box;
  std::string project;
  // Order matters from here on: the editor is built from the sheet and the binding from the
  // editor.
  richdoc::SharedStyleSheet sheet = SiteSheet();
  editor::EditorCore editor{sheet};
  PageEditorBinding binding{editor};
  ExportContext css;
  Dataset pages;
};

TEST_F(PageEditorHost, SavingStoresTheOwnStylesInCfontsAndThePageCss) {
  OpenTable(true);
  StorePageWithOwnStyles();

  const std::string cfonts = LoadTextFile(project + "cfonts.ini");
  // The section is named after the page id, and the keys below carry the style's index in the
  // sheet, so a changed index changes the key.
  EXPECT_NE(cfonts.find("[57]"), std::string::npos);
  EXPECT_NE(cfonts.find("FontStyleName48=Big"), std::string::npos) << cfonts;
  EXPECT_NE(cfonts.find("FontStyleName49=Small"), std::string::npos) << cfonts;
  const std::string pageCss = pages.FieldByName("W_PAGECSS").AsString();
  // Comparing the position with 0 requires the column to begin with the kept css, followed
  // directly by the new font part.
  EXPECT_EQ(pageCss.find("<css>h1{color:red}</css><fonts>"), 0u) << pageCss;
  EXPECT_EQ(pageCss.find(".old{}"), std::string::npos);
  EXPECT_NE(pages.FieldByName("W_PAGE").AsString().find("Big words"), std::string::npos);
  EXPECT_TRUE(pages.FieldByName("W_CHANGED").AsBoolean());
}

TEST_F(PageEditorHost, PageStylesFollowTheirNamesWhenTheSiteStylesGrow) {
  OpenTable(true);
  StorePageWithOwnStyles();
  pages.Edit();
  // Cleared before the page is left, since the end of the test looks for the flag being set anew.
  pages.FieldByName("W_CHANGED").SetBoolean(false);
  pages.Post();
  pages.Next();  // page 58 has no own styles
  // Moving to page 58 takes Big and Small out of the shared sheet again, 50 back to 48; otherwise
  // one page's styles would show up in another.
  EXPECT_EQ(sheet->textStyles.size(), 48u);
  EXPECT_EQ(pageStyleMarks().shift, 0);

  // Two site styles are added; page 57's styles now come behind them.
  sheet->textStyles.insert(sheet->textStyles.begin() + 48, {TextStyle{}, TextStyle{}});
  pages.First();
  ASSERT_EQ(sheet->textStyles.size(), 52u);
  EXPECT_EQ(sheet->textStyles[50].styleName, "Big");
  EXPECT_EQ(StyleOfText("Big words"), 50);
  EXPECT_EQ(StyleOfText("small words"), 51);
  // The re-mapping is part of loading; an undo step for it would let the user return to the wrong
  // indexes.
  EXPECT_FALSE(editor.CanUndo());

  // Showing the page only leaves a mark that its styles were moved. ApplyRemappedPageStyles clears
  // the mark and puts the record in edit, and the post then stores the new numbers, such as
  // FontStyleName51.
  ASSERT_TRUE(pageStyleMarks().remapped);
  binding.ApplyRemappedPageStyles();
  EXPECT_FALSE(pageStyleMarks().remapped);
  EXPECT_EQ(pages.State(), DatasetState::Edit);
  pages.Post();
  EXPECT_TRUE(pages.FieldByName("W_CHANGED").AsBoolean());
  EXPECT_NE(LoadTextFile(project + "cfonts.ini").find("FontStyleName51=Small"), std::string::npos);
}

TEST_F(PageEditorHost, ATableWithoutPageCssHasItsUpdateAppliedAgain) {
  // The update u42 is the one that brings the W_PAGECSS column, and updates.ini lists it as done
  // although the table lacks it.
  box.root.Write("app/update.ini", "UPDATEID=u42\r\n[WEBFIELDS]\r\nW_PAGECSS|16|0||0|\r\n[END]\r\n");
  box.root.Write("app/data/Site/updates.ini", "u41 TRUE\r\nu42 TRUE\r\n");
  OpenTable(false);
  StorePageWithOwnStyles();
  // Only the u42 line is gone, so that update counts as not yet applied, while u41 stays done.
  EXPECT_EQ(box.root.Read("app/data/Site/updates.ini"), "u41 TRUE\r\n");
}

TEST_F(PageEditorHost, ADamagedPageShowsReadOnlyAndKeepsItsBytes) {
  OpenTable(true);
  pages.Next();
  pages.Edit();
  // The tag is never closed, so the stored page cannot be read as a document.
  pages.FieldByName("W_PAGE").SetString("<vdoc version=\"1\"><broken");
  pages.Post();
  // The page was damaged while it was the current record. Reloading and moving away and back makes
  // the binding read the stored bytes again.
  binding.Reload();
  pages.First();
  pages.Next();
  EXPECT_TRUE(binding.ShowsDamagedPage());
  EXPECT_TRUE(editor.readOnly());
  EXPECT_TRUE(box.messages.Contains("page 58"));
  // A post without any change is the dangerous moment: the editor does not hold the page's real
  // content, and writing it back would destroy the stored bytes.
  pages.Edit();
  pages.Post();
  EXPECT_EQ(pages.FieldByName("W_PAGE").AsString(), "<vdoc version=\"1\"><broken");
  pages.First();
  // Read-only belongs to the damaged page, not to the editor, so it ends on the next good page.
  EXPECT_FALSE(editor.readOnly());
}

TEST_F(PageEditorHost, APageTheTableFileNoLongerHoldsShowsReadOnlyAndIsToldOnce) {
  OpenTable(true);
  pages.Next();
  pages.Edit();
  pages.FieldByName("W_PAGE").SetString(std::string(3000, 'p'));
  pages.Post();
  const std::string file = project + "Web.xml";
  SaveDataSetFile(pages, file);
  LoadDataSetFile(pages, file);  // as a project opens: page 58's long text stays in the file
  // Another program writes into the file in place.
  const std::size_t text = testing::ReadFileBytes(file).find("cHBwcHBw");
  ASSERT_NE(text, std::string::npos);
  // The write lands 400 characters behind the start of the stored text, well inside the 3000
  // letters, so it alters the page's value and not the markup around it.
  ASSERT_TRUE(testing::WriteIntoFileInPlace(file, text + 400, "QUFBQUFB"));

  pages.Next();
  EXPECT_TRUE(binding.ShowsDamagedPage());
  EXPECT_TRUE(editor.readOnly());
  EXPECT_TRUE(box.messages.Contains("Page 58 cannot be shown"));
  EXPECT_TRUE(box.messages.Contains("another program"));
  // The number of messages is kept so that showing the same record again can be checked to add
  // none.
  const std::size_t told = box.messages.messages.size();
  binding.RecordChanged(pages);  // a repaint of the same record
  EXPECT_EQ(box.messages.messages.size(), told);
  // Its other columns are still edited and posted (the page's backup copy,
  // made at a post, needs the text it no longer has).
  pages.Edit();
  pages.FieldByName("W_MENUIMAGE").SetString("images");
  pages.Post();
  EXPECT_EQ(pages.FieldByName("W_MENUIMAGE").AsString(), "images");
  // Reading still fails after the post, which shows that the post did not put an empty page in
  // place of the text it could not load.
  EXPECT_THROW(pages.FieldByName("W_PAGE").AsString(), DatasetError);  // nothing stored over the text
  pages.First();
  EXPECT_FALSE(editor.readOnly());
}

TEST_F(PageEditorHost, HintsNameTheObjectUnderTheMouse) {
  HintOptions options;
  // Only id 24 has a menu path; the picture link case carries linkid=24 and gets it in brackets
  // behind its address.
  options.pagePath = [](int id) { return id == 24 ? std::string("Menu/About") : std::string(); };
  struct Case {
    const char* name;
    HintItem item;
    std::string hint;
  } cases[] = {
      {"map widget",
       {HintItemKind::kPicture, "%GOOGLEMAPS&type=PLUGIN&address=Main%20Street%201&", "plugin.gif"},
       "[WIDGET] GOOGLEMAPS\nMain Street 1"},
      {"scaled picture",
       {HintItemKind::kPicture, "", "photo.jpg|", 0, 40, 30, 80, 60},
       "photo.jpg\nsize: [30x40]  original: [60x80]"},
      {"picture link to a page",
       {HintItemKind::kPicture, "../documents/24.html&linkid=24&", "photo.jpg|", 0, 0, 0, 80, 60},
       "photo.jpg\nsize: [60x80]\nurl: ../documents/24.html [Menu/About]"},
      {"text link", {HintItemKind::kText, "http://a.example/x_-_y&", "", 5}, "http://a.example/x y"},
      {"plain text", {HintItemKind::kText, "", "", 8}, ""},
      {"form field", {HintItemKind::kPicture, "%email&type=EDIT&", "edit.gif"}, "[FORM] edit\nname: email"},
      {"youtube",
       {HintItemKind::kPicture, "&type=FLASH&src=v/abc&youtube=true&", "f.gif"},
       "[WIDGET] YouTube\nsrc: v/abc"},
  };
  // Sizes are shown as height x width: 40, 30 in the item reads [30x40]. If the shown size is
  // zero, the original is given alone as the size. The name ends at the |, the address at the
  // first &, and "_-_" in an address reads as a blank.
  for (const Case& c : cases) EXPECT_EQ(ItemHintText(c.item, options), c.hint) << c.name;
  options.hintsOn = false;
  EXPECT_EQ(ItemHintText(cases[0].item, options), "");

  // A positive width is in pixels, a negative one in percent, and 0 means not set. The measured
  // size follows in parentheses where it differs: 200 measured as 200 stays 200, an unset height
  // gives (31), and -50 measured as 312 gives 50%(312).
  EXPECT_EQ(CellSizeText(200, 200, 0, 31), "Cell size: [200x(31)] ");
  EXPECT_EQ(CellSizeText(-50, 312, -10, 40), "Cell size: [50%(312)x10%(40)] ");

  HintTracker tracker;
  // The tracker turns the hint into one line: the entity becomes a plain & and the line break a
  // blank.
  EXPECT_EQ(tracker.Next("a &amp; b\nc").text, "a & b c");
  // It remembers the last hint, so a mouse resting on one object causes no further work. An empty
  // hint restores the caption once, and a second one does nothing.
  EXPECT_EQ(tracker.Next("a &amp; b\nc").action, HintTracker::Action::kNothing);
  EXPECT_EQ(tracker.Next("").action, HintTracker::Action::kRestoreCaption);
  EXPECT_EQ(tracker.Next("").action, HintTracker::Action::kNothing);
}

TEST_F(PageEditorHost, ContextMenuAndDoubleClickFollowTheBlockAtTheCaret) {
  struct Case {
    const char* name;
    // No value means that there is no table at the caret, which is different from a table whose
    // tag names no type.
    std::optional<std::string> tableTag;
    DoubleClickAction doubleClick;
    bool div, tabs, table, cellProperties;
  } cases[] = {
      {"div block", "&type=div&", DoubleClickAction::kDivProperties, true, false, false, false},
      {"vertical tabs", "&type=vtab&", DoubleClickAction::kTabsProperties, false, true, false, true},
      {"plain table", "&border=1&", DoubleClickAction::kTableProperties, false, false, true, true},
      {"no table", std::nullopt, DoubleClickAction::kNothing, false, false, false, false},
  };
  // The same tag goes through the menu and the double click, so the two cannot drift apart on what
  // kind of block it is.
  for (const Case& c : cases) {
    EditorMenuSubject subject{
        .object = CaretObject::kText, .tableTag = c.tableTag, .blockWidth = 300, .firstColumnCellOnly = true};
    const EditorMenuState menu = ComputeEditorMenuState(subject);
    EXPECT_EQ(menu.divProperties, c.div) << c.name;
    // The separator goes with the div entry; left on its own it would stand in the menu with
    // nothing to separate.
    EXPECT_EQ(menu.divSeparator, c.div) << c.name;
    EXPECT_EQ(menu.tabsProperties, c.tabs) << c.name;
    EXPECT_EQ(menu.table, c.table) << c.name;
    EXPECT_EQ(menu.cellProperties, c.cellProperties) << c.name;
    EXPECT_EQ(DecideDoubleClick({.clicked = ClickedObject::kNoItem, .tableTag = c.tableTag}), c.doubleClick) << c.name;
  }
  EXPECT_EQ(ComputeEditorMenuState({.object = CaretObject::kText, .tableTag = "&x&"}).clearWidthsCaption,
            "Clear All Cells Widths");

  // Empty space inside a block with table properties off and no Shift.
  EXPECT_EQ(DecideDoubleClick({.clicked = ClickedObject::kNoItem, .tableProperties = false, .tableTag = "&type=div&"}),
            DoubleClickAction::kNothing);
  // Shift leads to the cell, while the same click on a plain table without Shift opened the table
  // properties above.
  EXPECT_EQ(DecideDoubleClick({.clicked = ClickedObject::kNoItem, .shift = true, .tableTag = "&x&"}),
            DoubleClickAction::kCellProperties);

  // A picture that is a generated button: BUTTONIMAGE stands in both its tag and its name, which
  // holds file, caption and marker separated by |. It gets the button entries in addition to those
  // of an ordinary image.
  const EditorMenuState button = ComputeEditorMenuState({.object = CaretObject::kPicture,
                                                         .pictureTag = "&type=IMAGE&BUTTONIMAGE&",
                                                         .pictureName = "btn_a.gif|Home|BUTTONIMAGE",
                                                         .pictureAlign = 2,
                                                         .hasSelection = true});
  EXPECT_TRUE(button.properties);
  EXPECT_EQ(button.propertiesCaption, "Image Properties");
  EXPECT_TRUE(button.buttonToText);
  EXPECT_TRUE(button.buttonFactory);
  EXPECT_TRUE(button.replaceImage);
  EXPECT_EQ(button.alignmentChecked, 2);
  // The type in the tag is IMAGE, so the entry for flash objects stays off.
  EXPECT_FALSE(button.flashProperties);
  EXPECT_TRUE(button.copy);
}

TEST_F(PageEditorHost, ArrivingLinksKeepTheirTargetAndRunActionsOnlyFromOurOwnDrag) {
  using editor::LinkOrigin;
  struct Case {
    const char* name;
    // The tag is what the editor stores for the link: the target, followed where present by
    // parameters after &.
    std::string target, tag;
    LinkOrigin origin;
    std::string wantTag;
    bool handled, ran;
  } cases[] = {
      {"address with blanks", "my page.html", "", LinkOrigin::Dropped, "my%20page.html", false, false},
      {"parameters kept", "a b.html", "a b.html&linkid=24&", LinkOrigin::Pasted, "a%20b.html&linkid=24&", false, false},
      {"own action link", "x.php?action=basket", "", LinkOrigin::OwnDrag, "", true, true},
      {"foreign action link", "x.php?action=basket", "x.php?action=basket", LinkOrigin::Dropped, "", false, false},
  };
  // Blanks in the target become %20 while the parameters behind it stay as they were. An action
  // link is run only when the drag began in the editor itself; from elsewhere it loses its tag and
  // nothing is run.
  for (const Case& c : cases) {
    editor::LinkReading link{.target = c.target, .text = "t", .textStyle = 0, .tag = c.tag, .origin = c.origin};
    // Starts as false for each case, so the callback's effect is seen separately for each link.
    bool ran = false;
    ReadArrivingLink(link, [&](const std::string&) { ran = true; });
    EXPECT_EQ(link.tag, c.wantTag) << c.name;
    // Handled is true only for the link that was run; the foreign action link is emptied but not
    // reported as handled.
    EXPECT_EQ(link.handled, c.handled) << c.name;
    EXPECT_EQ(ran, c.ran) << c.name;
  }
}

TEST_F(PageEditorHost, DroppedPicturesGetAFreeNameInTheWebFolderAndImages) {
  const std::string web = project + "web/documents/";
  // The bitmap x.bmp is stored as a jpg, so the name that has to be free is x.jpg. It is taken
  // here, and the next one tried is x_1.jpg.
  box.root.Write("app/data/Site/web/documents/x.jpg", "taken");
  QImage bitmap(4, 3, QImage::Format_RGB32);
  bitmap.fill(Qt::red);
  const std::string dropped = box.root.path() + "x.bmp";
  ASSERT_TRUE(bitmap.save(QString::fromStdString(dropped), "BMP"));
  EXPECT_EQ(TakeDroppedPicture(dropped, web, project + "images/"), "x_1.jpg");
  int width = 0, height = 0;
  // Reading the size back shows that real picture files were written, not renamed bitmaps, and
  // that both folders got one under the same name.
  EXPECT_TRUE(ReadPictureSize(web + "x_1.jpg", width, height));
  EXPECT_EQ(width, 4);
  EXPECT_TRUE(ReadPictureSize(project + "images/x_1.jpg", width, height));

  // These bytes are no real png, yet the file is accepted: a format that needs no conversion is
  // copied byte for byte without being decoded.
  box.root.Write("elsewhere/y.png", "png bytes");
  EXPECT_EQ(TakeDroppedPicture(box.root.path() + "elsewhere/y.png", web, project + "images/"), "y.png");
  EXPECT_EQ(box.root.Read("app/data/Site/images/y.png"), "png bytes");
  // A file that is not a picture by its ending gives an empty name.
  EXPECT_EQ(TakeDroppedPicture(box.root.path() + "elsewhere/notes.txt", web, project + "images/"), "");
}

TEST_F(PageEditorHost, TheTemplateGivesTheMarginsAndTheBulletPictures) {
  const std::string folder = box.root.path() + "tpl/";
  struct Case {
    std::string css;
    // The sides come first and third, the top second and the bottom last, unlike the order in css:
    // "10px 20px" is top and bottom 10, sides 20, and gives {20, 10, 20, 10}. In "0 auto 4px" the
    // sides are auto, which counts as 0.
    std::optional<EditorMargins> margins;
  } cases[] = {
      {"p{margin:1px}\r\nbody {\r\n  color: red;\r\n  margin: 10px 20px;\r\n}", EditorMargins{20, 10, 20, 10}},
      {"body{margin:8px}", EditorMargins{8, 8, 8, 8}},
      {"body{margin: 0 auto 4px}", EditorMargins{0, 0, 0, 4}},
      {"body{color:red}", std::nullopt},
  };
  // Each case overwrites the same style file, so the margins have to be read from disk at each
  // call. In the first case the p rule stands before body and must not supply the value.
  for (const Case& c : cases) {
    box.root.Write("tpl/textstyles.css", c.css);
    EXPECT_EQ(TemplateEditorMargins(folder), c.margins) << c.css;
  }
  // A folder without a style file gives the same answer as a body rule without a margin.
  EXPECT_EQ(TemplateEditorMargins(box.root.path() + "none/"), std::nullopt);

  // Two 6-pixel squares of the template, then the program's 13-pixel square.
  QImage strip(12, 6, QImage::Format_RGB32);
  strip.fill(Qt::red);
  for (int y = 0; y < 6; ++y)
    for (int x = 6; x < 12; ++x) strip.setPixelColor(x, y, Qt::blue);
  ASSERT_TRUE(strip.save(QString::fromStdString(folder + "il.bmp"), "BMP"));
  // The empty file is there to create the folder, since QImage::save does not make missing
  // folders; the picture saved below replaces it.
  box.root.Write("program/bmp/bullets.png", "");
  QImage own(13, 13, QImage::Format_ARGB32);
  own.fill(Qt::green);
  ASSERT_TRUE(own.save(QString::fromStdString(box.root.path() + "program/bmp/bullets.png"), "PNG"));
  const std::vector<QImage> bullets = TemplateBulletList(folder, box.root.path() + "program/");
  // Two squares from the template and one from the program, in that order. The bullets keep their
  // own sizes, 6 and 13 pixels, and are not scaled to match.
  ASSERT_EQ(bullets.size(), 3u);
  EXPECT_EQ(bullets[0].size(), QSize(6, 6));
  EXPECT_EQ(bullets[1].pixelColor(0, 0), QColor(Qt::blue));
  EXPECT_EQ(bullets[2].size(), QSize(13, 13));
  box.root.Write("program/bmp/bullets.png", "not a picture");
  EXPECT_EQ(TemplateBulletList(folder, box.root.path() + "program/").size(), 2u) << "an unreadable strip adds none";
}

}  // namespace
}  // namespace vlm
