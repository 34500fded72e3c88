// The images plugin on a page in the editing core, with the wizard's Finish
// run headless in its place: plain pictures in a table, thumbnails with
// pop-up links, the first-thumbnail layout, and the caret's class merge.
#include "commands/core/images/images_plugin.h"

#include <gtest/gtest.h>

#include "commands/core/images/image_viewer.h"
#include "commands/core/images/image_viewer_audio.h"
#include "commands/core/images/images_wizard_port.h"
#include "commands/core/images/picture_links.h"
#include "editor_fixture.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/colours/colours.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/ports/port_slot.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/web/webtext_url.h"
#include "foundation/testing/program_home.h"
#include "generation/core/sliders/slider_items.h"
#include "imaging/core/images/image_database.h"
#include "imaging/core/images/image_selection_list.h"
#include "imaging/core/images/images_production.h"
#include "imaging/core/pictures/picture_file.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

using testing::CommandPage;

// Finish as the wizard runs it, on the given pictures and choices.
class HeadlessImagesWizard final : public ImagesWizardPort {
 public:
  // Does the work of Finish in its order: produce the pictures in the temporary folder, write the
  // selection list into the project, then return the settings text. The plugin picks up the files
  // and the list from disk, so both must be there before this returns.
  std::string RunImagesWizard(const ImagesWizardRequest& request) override {
    ImagesProductionRequest produce;
    produce.mode = choices.mode;
    // Thumbnails fit into 80 x 60 and large pictures into 400 x 300. The test pictures of 600 x
    // 450 have the same proportions and fill both boxes exactly.
    produce.sizes = {80, 60, 400, 300};
    produce.tempFolder = request.projectFolder + "tempimages/";
    // Each caption has a comma and quotes on purpose, so that the tests show whether the escaping
    // holds on the way through the list and the tags.
    for (const std::string& file : files)
      produce.sources.push_back({file, 0, EscapeSelectionCaption("Caption, \"" + FileNameOf(file) + "\""), ""});
    TIFIni settings;
    settings.LoadFromText("IF_FRAMEON=FALSE");
    const ImagesProductionResult result = ProduceImages(produce, settings, nullptr);
    // The list is only a hand-over between wizard and plugin; a test below checks that it is gone
    // after the run.
    WriteImageSelectionList(request.projectFolder, result.lines);
    // The measured sizes go into a copy, so the choices a test has set stay as they were for its
    // next run.
    ImagesWizardChoices c = choices;
    c.thumbMaxHeight = result.thumbMaxHeight;
    c.thumbMaxWidth = result.thumbMaxWidth;
    c.popupMaxHeight = result.popupMaxHeight;
    c.popupMaxWidth = result.popupMaxWidth;
    ++runs;
    // Kept so that a test can see which pictures the plugin offered when an existing viewer is
    // edited.
    preselected = request.preselected;
    return settingsText.empty() ? ComposeImagesSettings(c) : settingsText;
  }
  std::vector<std::string> files;
  std::vector<std::string> preselected;  // of the last run
  std::string settingsText;              // given instead of the composed one (the single-picture dialog's)
  ImagesWizardChoices choices;
  int runs = 0;
};

// One project with its page and wizard. The wizard is declared before the slot that refers to it,
// so the slot is released first when the members are destroyed in reverse order.
struct PluginSite {
  testing::TempFolder folder;
  HeadlessImagesWizard wizard;
  ScopedPort<ImagesWizardPort> slot{setImagesWizard, wizard};
  CommandPage page;
  std::string project = folder.path();

  void Pictures(int count) {
    // Numbering starts at 0 on each call, so the files are photo0.jpg, photo1.jpg and so on.
    for (int i = 0; i < count; ++i) {
      const std::string file = folder / ("src/photo" + std::to_string(i) + ".jpg");
      SavePicture(NewBitmap(600, 450), file, PictureFormat::kJpeg);
      wizard.files.push_back(file);
    }
  }
  std::string Run(std::optional<std::string> itemTag = std::nullopt) {
    // The call object lives on between runs: page folder, viewer number and edit flag keep what a
    // test has set, while the start folder and the item tag are set anew here.
    call.startFolder = "none";
    call.itemTag = std::move(itemTag);
    // With the caret at the start, new content comes before the page's own table and picture, so
    // Item(0) finds it first.
    EXPECT_TRUE(page.editor->SetCaret({{}, 0, 0}));
    return TImagesPlugin(project, settings).Execute(*page.editor, call);
  }
  ImagesPluginCall call;
  TWebIni* settings = nullptr;
  // The I-th picture or table of the page, counted from 0.
  const richdoc::Item& Item(int i) const {
    const richdoc::Document& doc = page.editor->document();
    // The counter goes down only for pictures and tables, because && does not reach i-- for other
    // kinds. Text between them is passed over without being counted.
    for (int k = 0; k < doc.count(); ++k)
      if ((doc.item(k).kind == richdoc::ItemKind::Picture || doc.item(k).kind == richdoc::ItemKind::Table) && i-- == 0)
        return doc.item(k);
    // A result by reference needs an object that outlives the call. When there are too few items,
    // a test then fails on the wrong kind or text instead of reading past the end.
    static const richdoc::Item none;
    return none;
  }
};

TEST(ImagesPlugin, PicturesInATableGoIntoImagesUnderFreeNames) {
  PluginSite site;
  site.Pictures(5);
  // Occupies the first picture's name, so that picture has to become photo0_1.jpg and this file is
  // left alone.
  site.folder.Write("images/photo0.jpg", "taken");
  site.wizard.choices.mode = kImagesPictures;
  site.wizard.choices.thumbOutput = kThumbOutputTable;
  site.wizard.choices.columns = 2;
  site.wizard.choices.useCaptions = true;
  const std::string result = site.Run();
  // The result names the last picture that was put in.
  EXPECT_EQ(result, "photo4.jpg");
  const richdoc::Item& tableItem = site.Item(0);
  ASSERT_EQ(tableItem.kind, richdoc::ItemKind::Table);
  const richdoc::Table& t = *tableItem.table;
  // Five pictures in two columns need three rows, and the sixth cell, in row 2 and column 1, stays
  // empty.
  EXPECT_EQ(t.rowCount(), 3);
  EXPECT_EQ(t.colCount(), 2);
  EXPECT_EQ(t.cell(2, 1).document->count(), 0);
  const richdoc::Item& first = t.cell(0, 0).document->item(0);
  EXPECT_EQ(first.text, "photo0_1.jpg");
  // The comma is first written as &#44 and the quotes as &quot;, then the whole caption is escaped
  // for the tag: &#44 becomes %26%2344 and &quot; becomes %26quot%3B.
  EXPECT_EQ(first.tag.find("&CAPTION=Caption%26%2344%20%26quot%3Bphoto0%2Ejpg%26quot%3B&"), 0u) << first.tag;
  EXPECT_EQ(t.cell(2, 0).document->item(0).text, "photo4.jpg");
  EXPECT_TRUE(IsFile(site.project + "images/photo0_1.jpg"));
  // The produced files must have been moved out of the temporary folder, not merely copied.
  EXPECT_EQ(testing::EntryCount(site.project + "tempimages"), 0);
  EXPECT_FALSE(IsFile(site.project + kImageSelectionFile));
  ASSERT_TRUE(site.page.editor->Undo());
  EXPECT_EQ(site.page.Bytes(), site.page.stored) << "one undo step";
}

TEST(ImagesPlugin, SlidersCarryTheirSlidesInTheirMainViewTag) {
  // Each mode gets a site of its own, so numbers such as slides1 and mainview1 start afresh.
  for (const int mode : {kImagesSlideshow1, kImagesFotorama}) {
    SCOPED_TRACE(mode);
    PluginSite site;
    site.Pictures(3);
    site.wizard.choices.mode = mode;
    site.wizard.choices.useCaptions = true;
    site.wizard.choices.slideEffect.effect = "fade";
    const std::string result = site.Run();
    const richdoc::Item& view = site.Item(0);
    ASSERT_EQ(view.kind, richdoc::ItemKind::Picture);
    // The next item counted is then the page's own table, whose text is not a picture's name.
    EXPECT_NE(site.Item(1).text, "photo1.jpg") << "one picture carries the slider";
    EXPECT_EQ(view.text, "photo0.jpg");
    SCOPED_TRACE(view.tag);
    // find returning 0 means that the tag begins with this text, which checks the order of the
    // fields as well as their presence.
    EXPECT_EQ(view.tag.find("javascript:void(0)&TARGET=_blank&name=mainview1&CAPTION=Caption"), 0u);
    EXPECT_NE(view.tag.find("&EVENTS=onclick=\"mootools(slides1,0)\"&SLIDESHOW=TRUE&SLIDEIMAGES="), std::string::npos);
    EXPECT_NE(view.tag.find("&SLID=" + std::to_string(mode) + "&resize=false&effect=fade&3D=FALSE&"),
              std::string::npos);
    EXPECT_NE(view.tag.find("&vheight=300&vwidth=400&slfont=&slbg=&slborder=&"), std::string::npos);
    // The page generation's reader gets the slides back as the wizard named them.
    const std::vector<SlideEntry> slides = SliderEntries(ExtractBetweenCS(view.tag, "&SLIDEIMAGES=", "&"));
    ASSERT_EQ(slides.size(), 3u);
    // The path is written as seen from a page's folder, while the file itself is checked in
    // web/extimages/ below.
    EXPECT_EQ(slides[1].image, "../extimages/photo1.jpg");
    EXPECT_EQ(slides[1].caption, "Caption, \"photo1.jpg\"");
    EXPECT_EQ(slides[2].height, 300);
    // rfind from position 0 is a test for a prefix.
    EXPECT_EQ(result.rfind("SLIDEIMAGES=", 0), 0u);
    // The first picture exists twice: in images/ as the view on the page and in web/extimages/ as
    // a slide. The others are slides only.
    EXPECT_TRUE(IsFile(site.project + "images/photo0.jpg"));
    for (const char* slide : {"photo0.jpg", "photo1.jpg", "photo2.jpg"})
      EXPECT_TRUE(IsFile(site.project + "web/extimages/" + slide)) << slide;
    EXPECT_EQ(testing::EntryCount(site.project + "tempimages"), 0);
    ASSERT_TRUE(site.page.editor->Undo());
    EXPECT_EQ(site.page.Bytes(), site.page.stored) << "one undo step";
  }
}

TEST(ImagesPlugin, SlideshowTwoPutsThumbnailsAroundItsMainView) {
  // Set before the run because the "blue" table style is read from the shipped program folder.
  const testing::ScopedProgramFolder shipped(testing::BuiltProgramFolder());  // its table styles
  PluginSite site;
  site.Pictures(5);
  site.wizard.choices.mode = kImagesSlideshow2;
  site.wizard.choices.thumbOutput = kThumbOutputTable;
  site.wizard.choices.columns = 3;
  site.wizard.choices.thumbsBottom = true;
  site.wizard.choices.controls = true;
  site.wizard.choices.autorun = true;
  site.wizard.choices.popupBoxHeight = 300;
  site.wizard.choices.popupBoxWidth = 400;
  site.wizard.choices.tablePreset = "blue";
  site.Run();
  const richdoc::Item& tableItem = site.Item(0);
  ASSERT_EQ(tableItem.kind, richdoc::ItemKind::Table);
  const richdoc::Table& t = *tableItem.table;
  // The shipped "blue" style: a solid border, its colour as the table's
  // where the wizard chose none, round corners on the table and pictures.
  EXPECT_EQ(t.borderWidth, 2);
  // The wizard chose no colours, so both come from the style; they are compared as the numbers
  // that HtmlToColor makes of the style's HTML colours.
  EXPECT_EQ(t.borderColor, HtmlToColor("#2c5d8f"));
  EXPECT_EQ(t.color, HtmlToColor("#dde9f5"));
  EXPECT_EQ(tableItem.tag, "%border_radius=border-radius:8px;&");
  // Three columns under a main view 400 wide: the view takes the first row,
  // five thumbnails the two rows below it.
  ASSERT_EQ(t.rowCount(), 3);
  ASSERT_EQ(t.colCount(), 3);
  EXPECT_EQ(t.cell(0, 0).colSpan, 3);
  // The view does not stand in the cell directly. A nested table holds it in its first row, with
  // the buttons and the caption in the row below.
  const richdoc::Item& controlsItem = t.cell(0, 0).document->item(0);
  ASSERT_EQ(controlsItem.kind, richdoc::ItemKind::Table);
  const richdoc::Table& controls = *controlsItem.table;
  const richdoc::Item& view = controls.cell(0, 0).document->item(0);
  // The main view uses its own picture file, marked by mw_, so the thumbnails' files are not shown
  // enlarged.
  EXPECT_EQ(view.text, "mw_photo0.jpg");
  // The id with arun in front appears here with autorun switched on. The view's corner radius and
  // margin, 6 and 4, differ from the thumbnails' 4 and 3.
  EXPECT_EQ(view.tag, "&name=mainview1&id=arunmainview1&borderradiuscss=border-radius:6px;&margincss=margin:4px;&");
  EXPECT_EQ(controls.cell(1, 0).document->item(0).tag, "javascript:void%20Prev(slides1_obj,1);&TARGET=\"\"&");
  EXPECT_EQ(controls.cell(1, 0).document->item(2).text, "stop.gif");
  EXPECT_EQ(controls.cell(1, 1).document->item(0).text, "%SLIDESHOWCAPTION_1%");
  // Samples the first and last thumbnail of the full row and the last one of the second row. Five
  // thumbnails in three columns fill 3 and 2 cells, so cell (2, 2) stays empty.
  for (const auto& [row, column] : {std::pair{1, 0}, {1, 2}, {2, 1}}) {
    const richdoc::Item& thumb = t.cell(row, column).document->item(0);
    EXPECT_EQ(thumb.kind, richdoc::ItemKind::Picture);
    EXPECT_NE(thumb.tag.find("&SLIDESHOW=TRUE&"), std::string::npos) << thumb.tag;
    EXPECT_NE(thumb.tag.find("ID=1&"), std::string::npos) << thumb.tag;
    EXPECT_NE(thumb.tag.find("&borderradiuscss=border-radius:4px;&margincss=margin:3px;&"), std::string::npos)
        << thumb.tag;
  }
  EXPECT_EQ(t.cell(2, 2).document->count(), 0);
  EXPECT_TRUE(IsFile(site.project + "images/mw_photo0.jpg"));
  EXPECT_TRUE(IsFile(site.project + "web/extimages/p_photo0.jpg"));
  EXPECT_EQ(testing::EntryCount(site.project + "tempimages"), 0);
}

TEST(ImagesPlugin, SlideshowThreeOpensItsSlidesFromOnePicture) {
  PluginSite site;
  site.Pictures(2);
  // The picture that opens the slideshow is a separate file, not one of the slides.
  const std::string opener = site.folder / "src/open.png";
  SavePicture(NewBitmap(120, 90), opener, PictureFormat::kPng);
  site.wizard.choices.mode = kImagesSlideshow3;
  site.wizard.choices.slideshowPicture = opener;
  site.wizard.choices.useCaptions = true;
  const std::string result = site.Run();
  const richdoc::Item& picture = site.Item(0);
  EXPECT_EQ(picture.text, "open.png");
  // The picture has to be a link, since a click on it is what opens the slides.
  EXPECT_TRUE(picture.hot);
  EXPECT_EQ(picture.tag.find("javascript:void(0)&TARGET=_blank&CAPTION=Caption"), 0u) << picture.tag;
  EXPECT_NE(picture.tag.find("&EVENTS=onclick=\"openContainer(slides1,0)\"&SLIDESHOW=TRUE&SLIDEIMAGES="),
            std::string::npos)
      << picture.tag;
  // Still the two chosen pictures: the opener is not added to the slides.
  EXPECT_EQ(SliderEntries(ExtractBetweenCS(picture.tag, "&SLIDEIMAGES=", "&")).size(), 2u);
  EXPECT_TRUE(IsFile(site.project + "images/open.png"));
  EXPECT_TRUE(IsFile(site.project + "web/extimages/photo1.jpg"));
  EXPECT_EQ(testing::EntryCount(site.project + "tempimages"), 0);
}

TEST(ImagesPlugin, ThumbnailsLinkToTheirPopups) {
  struct Case {
    int popupKind;
    bool share;
    const char *targetPrefix, *kindText;
  };
  // For each kind of pop-up, the start of the tag shows where the link leads and the second text
  // shows how it opens. The inline zoom has an empty target because the size goes into a rel
  // attribute on the picture itself.
  const Case cases[] = {
      {kPopupPlain, false, "%2E%2E%2Fextimages%2Fp_photo0%2Ejpg&TARGET=\"_pop\"&",
       "&POPPARAMS=width=400,height=300,&linktype=4&"},
      {kPopupMultibox, false, "%2E%2E%2Fextimages%2Fp_photo0%2Ejpg&TARGET=\"Multibox\"&", "&EVENTS=rel=\"lightbox\"&"},
      {kPopupInlineZoom, true, "&TARGET=\"\"&", "&IMAEVE=rel=\"400,300,s\"&"},
  };
  for (const Case& c : cases) {
    PluginSite site;
    site.Pictures(2);
    site.wizard.choices.mode = kImagesPopups;
    // Without a table the thumbnails stand directly in the page, so Item(1) below is the second of
    // them.
    site.wizard.choices.thumbOutput = kThumbOutputNone;
    site.wizard.choices.popupKind = c.popupKind;
    site.wizard.choices.shareThumbnail = c.share;
    site.wizard.choices.popupBoxHeight = 300;
    site.wizard.choices.popupBoxWidth = 400;
    site.wizard.choices.useCaptions = true;
    site.wizard.choices.pictureClass = "imabox_frame";
    site.Run();
    const richdoc::Item& thumb = site.Item(0);
    ASSERT_EQ(thumb.kind, richdoc::ItemKind::Picture);
    SCOPED_TRACE(thumb.tag);
    EXPECT_EQ(thumb.tag.find(c.targetPrefix), 0u);
    EXPECT_NE(thumb.tag.find(c.kindText), std::string::npos);
    EXPECT_NE(thumb.tag.find("imabox_frame&"), std::string::npos);
    EXPECT_EQ(site.Item(1).kind, richdoc::ItemKind::Picture);
    // When shared, one file serves as thumbnail and large picture: it keeps its plain name and is
    // shown at a width of 80. Otherwise there are two files, t_ in images/ for the page and p_ in
    // web/extimages/ for the pop-up.
    if (c.share) {
      EXPECT_EQ(thumb.width, 80);
      EXPECT_TRUE(IsFile(site.project + "images/photo0.jpg"));
    } else {
      EXPECT_TRUE(IsFile(site.project + "images/t_photo0.jpg"));
      EXPECT_TRUE(IsFile(site.project + "web/extimages/p_photo0.jpg"));
    }
  }
}

TEST(ImagesPlugin, FirstThumbnailCarriesTheOthersAndCancelChangesNothing) {
  PluginSite site;
  site.Pictures(3);
  site.wizard.choices.mode = kImagesMultibox;
  site.wizard.choices.thumbOutput = kThumbOutputFirstOnly;
  site.Run();
  const richdoc::Item& first = site.Item(0);
  ASSERT_EQ(first.kind, richdoc::ItemKind::Picture);
  EXPECT_NE(first.tag.find("&CUSTOMLIB=lightbox&"), std::string::npos) << first.tag;
  EXPECT_NE(first.tag.find("LID=LB0&"), std::string::npos) << first.tag;
  // These links are escaped twice because they are a list inside a tag's field: the dot becomes
  // %2E and its percent sign then %25, giving %252E.
  EXPECT_NE(first.tag.find("&more_thumbs=%252E%252E%252Fextimages%252Fp_photo1"), std::string::npos) << first.tag;
  EXPECT_NE(site.Item(1).kind, richdoc::ItemKind::Picture) << "one picture carries them all";

  // Overrides nothing, so the port's own default answers, which the plugin must take as a
  // cancelled wizard.
  class CancelledWizard final : public ImagesWizardPort {
  } cancelled;
  // Takes the place of the site's wizard for the rest of this test.
  ScopedPort<ImagesWizardPort> slot{setImagesWizard, cancelled};
  const std::string before = site.page.Bytes();
  EXPECT_EQ(site.Run(), "");
  EXPECT_EQ(site.page.Bytes(), before);
}

TEST(ImagesPlugin, ImageViewerKeepsItsNumberAndFilesWhenEdited) {
  PluginSite site;
  TWebIni web(site.project, false, "Viewer");
  site.settings = &web;
  site.Pictures(4);
  // Copied before the list is changed, because the tests below choose from all four files by
  // index.
  const std::vector<std::string> sources = site.wizard.files;
  site.wizard.files = {sources[0], sources[1], sources[2]};
  // Makes the second picture's name taken in the viewer's folder. Its file and its thumbnail must
  // then both be called photo1_1.jpg, and the database has to name that file too.
  site.folder.Write("web/images/slideshow/photo1.jpg", "taken");
  site.wizard.choices.mode = kImagesViewer;
  site.wizard.choices.useCaptions = true;
  TResizeSettings rs;
  rs.Mode = kImagesViewer;
  site.wizard.choices.resizeSettingsText = ResizeSettingsToText(rs);
  site.call.pageFolder = "gallery/";
  // The viewer takes number 1 and the site's counter moves on to 2. The number also names the
  // database, imdb_1.xml, in the page's folder.
  EXPECT_EQ(site.Run(), "ID=1&");
  EXPECT_EQ(web.EMAVIWEID, 2);
  const std::string slideshow = site.project + "web/images/slideshow/";
  for (const char* file : {"photo0.jpg", "photo1_1.jpg", "photo2.jpg", "thumbnails/photo1_1.jpg"})
    EXPECT_TRUE(IsFile(slideshow + file)) << file;
  EXPECT_EQ(testing::ReadFileBytes(slideshow + "photo1.jpg"), "taken");
  EXPECT_EQ(testing::EntryCount(site.project + "tempimages"), 0);
  const ImageDatabase database = ReadImageDatabase(testing::ReadFileBytes(site.project + "web/gallery/imdb_1.xml"));
  EXPECT_EQ(database.path, "../images/slideshow");
  ASSERT_EQ(database.pictures.size(), 3u);
  EXPECT_EQ(database.pictures[1].file, "photo1_1.jpg");
  EXPECT_EQ(database.pictures[1].caption, "Caption, \"photo1.jpg\"");
  const richdoc::Item& viewer = site.Item(0);
  ASSERT_EQ(viewer.kind, richdoc::ItemKind::Picture);
  SCOPED_TRACE(viewer.tag);
  EXPECT_EQ(viewer.tag.find("%FLASH&type=FLASH&src=zivuziriv.swf&rs="), 0u);
  EXPECT_NE(viewer.tag.find("&width=400&height=330&"), std::string::npos);
  // The & between the viewer's own parameters is written as %26, or it would end the params field
  // of the tag.
  EXPECT_NE(viewer.tag.find("&params=database=imdb_1.xml%26captionBarVisible=alwaysVisible&id="), std::string::npos);
  EXPECT_EQ(UrlDecode(ExtractBetween(viewer.tag, "&rs=", "&")).find("<rs>8|"), 0u);

  // Editing drops a picture, adds one and reorders; the viewer keeps its
  // number and the files of the pictures it had, and no object is added.
  EXPECT_EQ(site.wizard.preselected.size(), 0u);
  // Added between the two runs, because editing rewrites the database and could lose the tracks.
  WriteImageViewerTracks(site.project + "web/gallery/imdb_1.xml", {"waves.mp3"}, true);
  // Drops photo1, adds photo3 and puts photo2 in front of photo0.
  site.wizard.files = {sources[2], sources[0], sources[3]};
  site.call.slideshowId = 1;
  // Together with the number this makes the run an edit: the page's bytes and the counter must
  // both stay as they are, and only the database and the files change.
  site.call.rs.EditExisting = true;
  const std::string before = site.page.Bytes();
  EXPECT_EQ(site.Run(), "ID=1&");
  // The wizard is offered the original source files in their old order, not the copies in the
  // slideshow folder.
  EXPECT_EQ(site.wizard.preselected, (std::vector<std::string>{sources[0], sources[1], sources[2]}));
  EXPECT_EQ(web.EMAVIWEID, 2);
  EXPECT_EQ(site.page.Bytes(), before);
  const ImageDatabase edited = ReadImageDatabase(testing::ReadFileBytes(site.project + "web/gallery/imdb_1.xml"));
  ASSERT_EQ(edited.pictures.size(), 3u);
  // The two kept pictures are matched by their source and keep their names, without a new suffix,
  // although they have changed places. photo3 is new and its name was free.
  EXPECT_EQ(edited.pictures[0].file, "photo2.jpg");
  EXPECT_EQ(edited.pictures[1].file, "photo0.jpg");
  EXPECT_EQ(edited.pictures[2].file, "photo3.jpg");
  EXPECT_EQ(edited.tracks, std::vector<std::string>{"waves.mp3"}) << "the sound track stays";
  EXPECT_FALSE(IsFile(slideshow + "photo2_1.jpg")) << "a kept picture keeps its file";
  // A damaged saved selection reopens with no pictures, and a stored place
  // outside the slideshow folder is not taken.
  site.folder.Write("ssettings/imdb_1.ini", std::string("\x01\xff garbage\n"));
  EXPECT_TRUE(ReadImageViewerSelection(site.project, 1).empty());
  // The sixth field is the source, which matches the picture chosen next, and the eighth is the
  // stored place, which lies in images/ instead of the slideshow folder.
  site.folder.Write("ssettings/imdb_1.ini",
                    "photo0.jpg|t.jpg|1|1|c|" + sources[0] + "||" + site.project + "images/x.jpg|\n");
  site.wizard.files = {sources[0]};
  site.Run();
  EXPECT_FALSE(IsFile(site.project + "images/x.jpg"));
  // As the stored place is not taken, the picture is copied like a new one, and photo0.jpg still
  // exists there, so it becomes photo0_1.jpg.
  EXPECT_TRUE(IsFile(slideshow + "photo0_1.jpg"));
}

TEST(ImagesPlugin, ReplacingKeepsThePicturesSettingsAndRowsBreakByTheEditorsWidth) {
  PluginSite site;
  site.Pictures(1);
  site.wizard.choices.mode = kImagesPictures;
  site.wizard.choices.thumbOutput = kThumbOutputNone;
  site.wizard.choices.pictureClass = "imabox_round";
  richdoc::Item old = richdoc::PictureItem("old.png");
  old.graphic = richdoc::Graphic{"png", "", 10, 10};
  old.align = 2;
  // The class field mixes a class of the page's own, left, with one of the wizard's, so the merge
  // has to replace only the second.
  old.tag = "&alt=Logo&class=left%20imabox_frame&";
  site.page.editor->InsertItem(std::move(old));
  ASSERT_TRUE(site.page.editor->SetCaret({{}, 0, 0}));
  // Passing the current item's tag is what asks for a replacement; the other tests leave it unset
  // and insert.
  site.call.itemTag = site.page.editor->CurrentItemTag();
  site.call.startFolder = "none";
  ASSERT_EQ(TImagesPlugin(site.project, nullptr).Execute(*site.page.editor, site.call), "photo0.jpg");
  EXPECT_EQ(site.Item(0).text, "photo0.jpg");
  EXPECT_EQ(site.Item(0).align, 2);
  EXPECT_NE(site.Item(0).tag.find("&alt=Logo&"), std::string::npos) << site.Item(0).tag;
  EXPECT_NE(site.Item(0).tag.find("class=left%20imabox_round&"), std::string::npos) << site.Item(0).tag;
  // The old picture would count 100 and each new one counts 1, so a sum of 1 proves both that the
  // old one is gone and that the new one stands there once.
  int pictures = 0;
  for (int i = 0; i < site.page.editor->document().count(); ++i)
    pictures += site.page.editor->document().item(i).text == "old.png"
                    ? 100
                    : site.page.editor->document().item(i).text == "photo0.jpg";
  EXPECT_EQ(pictures, 1) << "replaced, not added";

  // The single-picture dialog leaves no thumbnail layout: pictures go in a
  // row broken after as many as the editor holds (166 div 80 = 2); a
  // picture without width breaks nothing.
  for (const int width : {170, 0}) {
    PluginSite row;
    row.Pictures(3);
    row.wizard.choices.mode = kImagesPictures;
    // Given as it is instead of the composed settings, so no thumbnail layout reaches the plugin.
    row.wizard.settingsText = "&SLIDESHOW=FALSE&";
    row.call.editorWidth = width;
    row.Run();
    const richdoc::Document& doc = row.page.editor->document();
    // Collects positions because the pictures need not be neighbours in the document; other items
    // may stand between them.
    std::vector<int> pictures;
    for (int i = 0; i < doc.count(); ++i)
      if (doc.item(i).text.starts_with("photo")) pictures.push_back(i);
    ASSERT_EQ(pictures.size(), 3u);
    // Looks at the items after the first picture up to and including the second, since the break
    // may sit on an item in between.
    const auto breaksBetween = [&](int from, int to) {
      for (int i = from + 1; i <= to; ++i)
        if (doc.item(i).lineBreak) return true;
      return false;
    };
    // The first two pictures share a row at either width. Only the step to the third depends on
    // the width: at 170 two fit and it moves to the next row, at 0 all three stay together.
    EXPECT_FALSE(breaksBetween(pictures[0], pictures[1])) << width;
    EXPECT_EQ(breaksBetween(pictures[1], pictures[2]), width > 0) << width;
  }
}

TEST(ImagesPlugin, ImageboxClassMerge) {
  struct Case {
    const char *classes, *added, *expected;
  };
  // Only a class starting with imabox_ is exchanged, in its old position, and it is appended when
  // there was none. An empty new class removes the old one without leaving a double space.
  const Case cases[] = {
      {"", "imabox_round", "imabox_round"},
      {"left imabox_frame big", "imabox_round", "left imabox_round big"},
      {"left", "imabox_round", "left imabox_round"},
      {"left imabox_frame big", "", "left big"},
      {"imabox_frame", "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(MergeImageboxClass(c.classes, c.added), c.expected) << c.classes;
  // The part from _vlm_ on is cut off the caption. With the flag off there is no caption at all.
  EXPECT_EQ(PopupCaption("Beach_vlm_123", true), "Beach");
  EXPECT_EQ(PopupCaption("Beach", false), "");
}

}  // namespace
}  // namespace vlm
