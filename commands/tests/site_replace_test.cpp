// The site replace over a small page table: text modes and the page CSS
// block, per-kind conditions, the category filter, and replacing on pages
// in the editor (text hits and object parameters counted alike).
#include <gtest/gtest.h>

#include "commands/core/replace/editor_replace.h"
#include "commands/core/replace/site_replace.h"
#include "editor/core/find/item_walk.h"
#include "editor/core/text/plain_text.h"
#include "site/core/table/page_cursor.h"
#include "site_table_fixture.h"

namespace vlm {
namespace {

using testing::SitePage;

// The editor the replace opens pages in: the page table's W_PAGE loaded
// into an editing core, saved back when the record is posted.
class TableEditors : public PageEditorAccess {
 public:
  // Keeps a reference to the table, which must outlive this object. The one editor is reused for
  // page after page.
  explicit TableEditors(Dataset& pages) : pages_(pages), editor_(testing::SiteTableStyles()) {}
  // Moves the table to the page, loads its content into the shared editor and leaves the record in
  // edit mode for PostPage. A page that is not found or does not load gives nullptr before the
  // record is put in edit mode or the page is logged. The returned pointer is the same editor each
  // time, so the changes to one page must be posted before the next is opened.
  editor::IEditor* OpenPage(int pageId) override {
    if (!LocatePage(pages_, pageId)) return nullptr;
    richdoc::Document doc;
    if (!richdoc::LoadVdoc(pages_.FieldByName("W_PAGE").AsString(), doc, "page").ok) return nullptr;
    // The style sheet is taken from the editor's present document, so this must happen before
    // SetDocument replaces that document.
    doc.SetStyles(editor_.document().styles());
    editor_.SetDocument(std::move(doc));
    pages_.Edit();
    opened.push_back(pageId);
    return &editor_;
  }
  // Writes to whatever record the table stands on, so the cursor must not move between OpenPage
  // and this call.
  void PostPage() override {
    pages_.FieldByName("W_PAGE").SetString(richdoc::SaveVdoc(editor_.document()));
    pages_.Post();
  }
  void ShowPage(int pageId) override { LocatePage(pages_, pageId); }

  // Page ids in the order they were opened; the tests read it to see which pages a run loaded.
  std::vector<int> opened;

 private:
  Dataset& pages_;
  editor::EditorCore editor_;
};

// Looks a column up among the offered fields. A missing name marks the test as failed but still
// returns an empty field, so the test runs on.
OfferedField Offered(Dataset& pages, const std::string& name) {
  for (const OfferedField& field : ReplaceableFields(pages))
    if (field.name == name) return field;
  ADD_FAILURE() << name << " is not offered";
  return {};
}

// Moves the table's cursor to the page as a side effect.
std::string TextOf(Dataset& pages, int id, const char* column) {
  LocatePage(pages, id);
  return pages.FieldByName(column).AsString();
}

TEST(SiteReplace, TextModesChangeOnlyTheMatchingRecords) {
  Dataset pages;
  testing::OpenSiteTable(pages, {{.id = 1, .menu = "a", .keywords = "xABCx abc"},
                                 {.id = 2, .menu = "b", .keywords = ""},
                                 {.id = 3, .menu = "c", .keywords = "other"}});
  // One request is changed step by step, so settings not assigned again carry over from run to
  // run.
  ReplaceRequest request;
  request.field = Offered(pages, "W_METAKEYWORDS");
  request.mode = ReplaceMode::kReplaceSearchString;
  request.searchText = "abc";
  request.newText = "Q";
  // Record 1 holds two hits, in xABCx and in abc, but counts once: a text column counts changed
  // records, while page content counts hits.
  EXPECT_EQ(RunSiteReplace(pages, request, {}).count, 1);
  EXPECT_EQ(TextOf(pages, 1, "W_METAKEYWORDS"), "xQx abc") << "the first hit, found without regard to case";
  EXPECT_EQ(TextOf(pages, 3, "W_METAKEYWORDS"), "other");

  request.scope = ReplaceScope::kAllRecords;
  request.mode = ReplaceMode::kAdd;
  request.newText = "new";
  // With all records in scope the search text left from before no longer limits the run, so the
  // empty record 2 is changed too.
  EXPECT_EQ(RunSiteReplace(pages, request, {}).count, 3);
  EXPECT_EQ(TextOf(pages, 2, "W_METAKEYWORDS"), "new") << "no leading blank on an empty field";
  EXPECT_EQ(TextOf(pages, 3, "W_METAKEYWORDS"), "other new");

  request.scope = ReplaceScope::kWhereEmpty;
  request.source = NewValueSource::kFromField;
  request.sourceField = Offered(pages, "W_PAGECSS");
  EXPECT_EQ(RunSiteReplace(pages, request, {}).count, 0) << "empty sources are skipped";
}

TEST(SiteReplace, PageCssReplacesInsideItsCssBlockAndKeepsTheFonts) {
  Dataset pages;
  testing::OpenSiteTable(pages, {{.id = 1, .menu = "a"}, {.id = 2, .menu = "b"}});
  LocatePage(pages, 1);
  pages.Edit();
  // The word red stands in both parts of the field, so a search over the whole text would also
  // change the fonts part and would count page 2.
  pages.FieldByName("W_PAGECSS").SetString("<css>h1{color:red}</css><FONTS>.red{}</FONTS>");
  pages.Post();
  LocatePage(pages, 2);
  pages.Edit();
  pages.FieldByName("W_PAGECSS").SetString("<FONTS>.red{}</FONTS>");
  pages.Post();

  ReplaceRequest request;
  request.field = Offered(pages, "W_PAGECSS");
  request.mode = ReplaceMode::kReplaceSearchString;
  request.searchText = "RED";
  request.newText = "blue";
  EXPECT_EQ(RunSiteReplace(pages, request, {}).count, 1) << "the fonts part is not searched";
  EXPECT_EQ(TextOf(pages, 1, "W_PAGECSS"), "<css>h1{color:blue}</css><FONTS>.red{}</FONTS>");

  // Page 2 has no css block yet. Replacing the whole value creates one in front of the fonts, and
  // on page 1 only the inside of the block is exchanged.
  request.scope = ReplaceScope::kAllRecords;
  request.mode = ReplaceMode::kReplace;
  request.newText = "p{}";
  EXPECT_EQ(RunSiteReplace(pages, request, {}).count, 2);
  EXPECT_EQ(TextOf(pages, 1, "W_PAGECSS"), "<css>p{}</css><FONTS>.red{}</FONTS>");
  EXPECT_EQ(TextOf(pages, 2, "W_PAGECSS"), "<css>p{}</css><FONTS>.red{}</FONTS>");
}

TEST(SiteReplace, OtherKindsAndTheCategoryFilter) {
  Dataset pages;
  testing::OpenSiteTable(pages, {{.id = 1, .menu = "a", .price = 5, .published = true, .category = "Über"},
                                 {.id = 2, .menu = "b", .price = 5, .published = false},
                                 {.id = 3, .menu = "c", .price = 7, .publishedNull = true}});
  ReplaceRequest request;
  request.field = Offered(pages, "W_PRICE");
  request.searchText = "5";
  // The decimal comma is read as a decimal point, so the stored price becomes 6.5.
  request.newText = "6,5";
  // Pages 1 and 2 both cost 5, but page 2 is in the default category Main, so the filter brings
  // the count down to one.
  request.category = "Über";
  EXPECT_EQ(RunSiteReplace(pages, request, {}).count, 1);
  LocatePage(pages, 1);
  EXPECT_EQ(pages.FieldByName("W_PRICE").AsFloat(), 6.5);

  // Starting afresh drops the category filter, which would otherwise shut out pages 2 and 3.
  request = {};
  request.field = Offered(pages, "W_WEBPUBLISH");
  request.newText = "Yes";
  EXPECT_EQ(RunSiteReplace(pages, request, {}).count, 0) << "neither Yes nor No chosen";
  request.searchText = "No";
  // Page 2 is the one stored as No. Page 3 was never given a value, and an unset Boolean does not
  // pass for No here.
  EXPECT_EQ(RunSiteReplace(pages, request, {}).count, 1) << "an empty field is neither";
  LocatePage(pages, 2);
  EXPECT_TRUE(pages.FieldByName("W_WEBPUBLISH").AsBoolean());
  // Page 3 is now the only record with an unset publish field, hence the count of one below.
  request.scope = ReplaceScope::kWhereEmpty;
  request.source = NewValueSource::kClear;
  EXPECT_EQ(RunSiteReplace(pages, request, {}).count, 1);
}

TEST(SiteReplace, PageContentIsReplacedInTheEditorWithObjectParametersCounted) {
  Dataset pages;
  testing::OpenSiteTable(pages, {{.id = 1, .menu = "a", .content = "abc and abc, then abc"},
                                 {.id = 2, .menu = "b", .content = "nothing here"}});
  // Two objects on page 1 whose parameters hold the text.
  TableEditors editors(pages);
  // The test uses the same editor access as the replace to prepare page 1, so the objects are
  // stored in the form the run will read.
  editor::IEditor* page = editors.OpenPage(1);
  for (int i = 0; i < 2; ++i) {
    richdoc::Item widget;
    widget.kind = richdoc::ItemKind::Picture;
    widget.text = "widget.png";
    // The code parameter is percent-encoded and decodes to <b>abc</b>, so each object holds one
    // hit inside its parameters.
    widget.tag = "&type=htmlcode&code=%3Cb%3Eabc%3C%2Fb%3E&";
    page->InsertItem(widget);
  }
  // The run loads pages from the table, so the objects must be posted first. Clearing the log
  // afterwards leaves only the pages the run itself opens.
  editors.PostPage();
  editors.opened.clear();

  ReplaceRequest request;
  request.field = Offered(pages, "W_PAGE");
  request.searchText = "abc";
  request.newText = "xyz";
  request.inWidgets = true;
  const ReplaceOutcome outcome = RunSiteReplace(pages, request, {.projectUtf8 = true, .editors = &editors});
  // Three hits in the text of page 1 and one in each of its two objects make five.
  EXPECT_EQ(outcome.count, 5);
  EXPECT_EQ(editors.opened, (std::vector<int>{1, 2})) << "with objects, every page is opened";
  std::string text;
  ASSERT_TRUE(editor::PageContentToText(TextOf(pages, 1, "W_PAGE"), text));
  EXPECT_NE(text.find("xyz and xyz, then xyz"), std::string::npos) << text;
  EXPECT_EQ(text.find("abc"), std::string::npos) << text;
  EXPECT_EQ(ReplaceOutcomeText(outcome), "5 items replaced");
}

TEST(SiteReplace, OffersNoInternalColumnAndAsksBeforeTheRun) {
  Dataset pages;
  testing::OpenSiteTable(pages, {{.id = 1, .menu = "a"}});
  // The replace offers fewer columns than the search, which does accept W_MENUNAME and W_DATE.
  for (const OfferedField& field : ReplaceableFields(pages))
    for (const char* hidden : {"W_MENUNAME", "W_CATEGORY", "W_DATE", "W_ID", "W_LANGUAGE"})
      EXPECT_NE(field.name, hidden);
  ReplaceRequest request;
  request.field = Offered(pages, "W_METAKEYWORDS");
  // The %s is part of the user's text and must appear literally in the question, not be taken as a
  // place to fill in.
  request.searchText = "old %s";
  request.newText = "new";
  EXPECT_EQ(BuildReplaceConfirmation(request),
            "In all records in field <Meta Keywords>\r\nwhere field contains <old %s> \r\n"
            "current value will be replaced by <new> ");
  // With all records in scope the question has no condition line, and with a field as source it
  // names that field in place of the new text.
  request.category = "Main";
  request.scope = ReplaceScope::kAllRecords;
  request.mode = ReplaceMode::kAdd;
  request.source = NewValueSource::kFromField;
  request.sourceField = Offered(pages, "W_PAGECSS");
  EXPECT_EQ(BuildReplaceConfirmation(request),
            "In all records in category <Main> in field <Meta Keywords> the value value of field <Page Css> will be "
            "added");
  EXPECT_EQ(CategoryChoices(pages), (std::vector<std::string>{"all categories", "Main"}));
}

}  // namespace
}  // namespace vlm

namespace vlm {
namespace {

TEST(EditorReplace, WholeWordsBackwardOutsideUtf8AndLinksKeptAcrossTheReplacement) {
  editor::EditorCore editor(testing::SiteTableStyles());
  editor.InsertText("cat catalog Cat");
  // Whole words match without regard to case, so cat and Cat count and catalog does not. The new
  // text contains the search word itself, and the count of two shows that inserted text is not
  // searched again.
  EXPECT_EQ(ReplaceTextInEditor(editor, "cat", "a cat", {.projectUtf8 = false}), 2);
  // SelectedText reads only the selection, so the whole text is selected to compare it.
  editor.SelectAll();
  EXPECT_EQ(editor.SelectedText(), "a cat catalog a cat");
  EXPECT_TRUE(editor.Undo());
  editor.SelectAll();
  EXPECT_EQ(editor.SelectedText(), "cat catalog Cat") << "one undo step";

  editor::EditorCore linked(testing::SiteTableStyles());
  // Setting bit 4 maps styles 0 to 3 onto 4 to 7, which fits the eight text styles of the
  // fixture's sheet. It is set before the link is made.
  linked.events().onStyleConversion = [](int style, int) { return style | 4; };  // the link variant
  linked.InsertText("see here");
  // Offsets 4 to 8 cover the word here, which leaves "see " as an item without a link.
  ASSERT_TRUE(linked.SetSelection({{}, 0, 4}, {{}, 0, 8}));
  ASSERT_TRUE(linked.LinkSelectedText("&url=a.html&"));
  EXPECT_EQ(ReplaceTextInEditor(linked, "here", "there", {}), 1);
  std::string tags;
  editor::WalkItems(linked.document(), [&](const editor::Position&, const richdoc::Document&,
                                           const richdoc::Item& item) { tags += item.text + "=" + item.tag + ";"; });
  // Two items remain, and the new word carries the link of the word it replaced. Text inserted
  // without the tag would show an empty value after there=.
  EXPECT_EQ(tags, "see =;there=&url=a.html&;");
}

}  // namespace
}  // namespace vlm
