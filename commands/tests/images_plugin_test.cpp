// The images plugin on a page in the editing core, with the wizard's Finish
// run headless in its place: plain pictures in a table, thumbnails with
// pop-up links, the first-thumbnail layout, and the caret's class merge.
#include "commands/core/images/images_plugin.h"

#include <gtest/gtest.h>

#include "commands/core/images/images_wizard_port.h"
#include "commands/core/images/picture_links.h"
#include "editor_fixture.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/ports/port_slot.h"
#include "imaging/core/images/image_selection_list.h"
#include "imaging/core/images/images_production.h"
#include "imaging/core/pictures/picture_file.h"

namespace vlm {
namespace {

using testing::CommandPage;

// Finish as the wizard runs it, on the given pictures and choices.
class HeadlessImagesWizard final : public ImagesWizardPort {
 public:
  std::string RunImagesWizard(const ImagesWizardRequest& request) override {
    ImagesProductionRequest produce;
    produce.mode = choices.mode;
    produce.sizes = {80, 60, 400, 300};
    produce.tempFolder = request.projectFolder + "tempimages/";
    for (const std::string& file : files) produce.sources.push_back({file, 0, EscapeSelectionCaption("Caption, \"" + FileNameOf(file) + "\""), ""});
    TIFIni settings;
    settings.LoadFromText("IF_FRAMEON=FALSE");
    const ImagesProductionResult result = ProduceImages(produce, settings, nullptr);
    WriteImageSelectionList(request.projectFolder, result.lines);
    ImagesWizardChoices c = choices;
    c.thumbMaxHeight = result.thumbMaxHeight;
    c.thumbMaxWidth = result.thumbMaxWidth;
    c.popupMaxHeight = result.popupMaxHeight;
    c.popupMaxWidth = result.popupMaxWidth;
    ++runs;
    return ComposeImagesSettings(c);
  }
  std::vector<std::string> files;
  ImagesWizardChoices choices;
  int runs = 0;
};

struct PluginSite {
  testing::TempFolder folder;
  HeadlessImagesWizard wizard;
  ScopedPort<ImagesWizardPort> slot{setImagesWizard, wizard};
  CommandPage page;
  std::string project = folder.path();

  void Pictures(int count) {
    for (int i = 0; i < count; ++i) {
      const std::string file = folder / ("src/photo" + std::to_string(i) + ".jpg");
      SavePicture(NewBitmap(600, 450), file, PictureFormat::kJpeg);
      wizard.files.push_back(file);
    }
  }
  std::string Run(std::optional<std::string> itemTag = std::nullopt) {
    ImagesPluginCall call;
    call.startFolder = "none";
    call.itemTag = std::move(itemTag);
    EXPECT_TRUE(page.editor->SetCaret({{}, 0, 0}));
    return TImagesPlugin(project, nullptr).Execute(*page.editor, call);
  }
  // The I-th picture or table of the page, counted from 0.
  const richdoc::Item& Item(int i) const {
    const richdoc::Document& doc = page.editor->document();
    for (int k = 0; k < doc.count(); ++k)
      if ((doc.item(k).kind == richdoc::ItemKind::Picture || doc.item(k).kind == richdoc::ItemKind::Table) && i-- == 0)
        return doc.item(k);
    static const richdoc::Item none;
    return none;
  }
};

TEST(ImagesPlugin, PicturesInATableGoIntoImagesUnderFreeNames) {
  PluginSite site;
  site.Pictures(5);
  site.folder.Write("images/photo0.jpg", "taken");
  site.wizard.choices.mode = kImagesPictures;
  site.wizard.choices.thumbOutput = kThumbOutputTable;
  site.wizard.choices.columns = 2;
  site.wizard.choices.useCaptions = true;
  const std::string result = site.Run();
  EXPECT_EQ(result, "photo4.jpg");
  const richdoc::Item& tableItem = site.Item(0);
  ASSERT_EQ(tableItem.kind, richdoc::ItemKind::Table);
  const richdoc::Table& t = *tableItem.table;
  EXPECT_EQ(t.rowCount(), 3);
  EXPECT_EQ(t.colCount(), 2);
  EXPECT_EQ(t.cell(2, 1).document->count(), 0);
  const richdoc::Item& first = t.cell(0, 0).document->item(0);
  EXPECT_EQ(first.text, "photo0_1.jpg");
  EXPECT_EQ(first.tag.find("&CAPTION=Caption%26%2344%20%26quot%3Bphoto0%2Ejpg%26quot%3B&"), 0u) << first.tag;
  EXPECT_EQ(t.cell(2, 0).document->item(0).text, "photo4.jpg");
  EXPECT_TRUE(IsFile(site.project + "images/photo0_1.jpg"));
  EXPECT_EQ(testing::EntryCount(site.project + "tempimages"), 0);
  EXPECT_FALSE(IsFile(site.project + kImageSelectionFile));
  ASSERT_TRUE(site.page.editor->Undo());
  EXPECT_EQ(site.page.Bytes(), site.page.stored) << "one undo step";
}

TEST(ImagesPlugin, ThumbnailsLinkToTheirPopups) {
  struct Case {
    int popupKind;
    bool share;
    const char *targetPrefix, *kindText;
  };
  const Case cases[] = {
      {kPopupPlain, false, "%2E%2E%2Fextimages%2Fp_photo0%2Ejpg&TARGET=\"_pop\"&", "&POPPARAMS=width=400,height=300,&linktype=4&"},
      {kPopupMultibox, false, "%2E%2E%2Fextimages%2Fp_photo0%2Ejpg&TARGET=\"Multibox\"&", "&EVENTS=rel=\"lightbox\"&"},
      {kPopupInlineZoom, true, "&TARGET=\"\"&", "&IMAEVE=rel=\"400,300,s\"&"},
  };
  for (const Case& c : cases) {
    PluginSite site;
    site.Pictures(2);
    site.wizard.choices.mode = kImagesPopups;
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
  EXPECT_NE(first.tag.find("&more_thumbs=%252E%252E%252Fextimages%252Fp_photo1"), std::string::npos) << first.tag;
  EXPECT_NE(site.Item(1).kind, richdoc::ItemKind::Picture) << "one picture carries them all";

  class CancelledWizard final : public ImagesWizardPort {} cancelled;
  ScopedPort<ImagesWizardPort> slot{setImagesWizard, cancelled};
  const std::string before = site.page.Bytes();
  EXPECT_EQ(site.Run(), "");
  EXPECT_EQ(site.page.Bytes(), before);
}

TEST(ImagesPlugin, ImageboxClassMerge) {
  struct Case {
    const char *classes, *added, *expected;
  };
  const Case cases[] = {
      {"", "imabox_round", "imabox_round"},
      {"left imabox_frame big", "imabox_round", "left imabox_round big"},
      {"left", "imabox_round", "left imabox_round"},
      {"left imabox_frame big", "", "left big"},
      {"imabox_frame", "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(MergeImageboxClass(c.classes, c.added), c.expected) << c.classes;
  EXPECT_EQ(PopupCaption("Beach_vlm_123", true), "Beach");
  EXPECT_EQ(PopupCaption("Beach", false), "");
}

}  // namespace
}  // namespace vlm
