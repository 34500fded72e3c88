// Div Properties and Tabs Properties preview their block beside the settings
// as the build writes it, and the built page runs the blocks' scripts:
// heading patterns chosen in the div preview reach the built page, a
// retractable, a parallax and a marquee box dress themselves, and tabs
// switch pages on a click.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QSlider>
#include <filesystem>

#include "platform/testing/site_browser.h"
#include "platform/testing/temp_folder.h"
#include "foundation/testing/gui/named_child.h"
#include "platform/testing/site_browser.h"
#include "program/tests/support/staged_program.h"
#include "properties/gui/blocks/div_properties_dialog.h"
#include "properties/gui/blocks/tabs_properties_dialog.h"
#include "properties/gui/panels/background_group.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "program/tests/support/built_page_run.h"
#include "program/tests/properties/blocks/block_steps.h"

namespace vlm {
namespace {

using testing::Child;
using testing::InsertBlock;
using testing::TypeIntoCell;

// The preview beside Div Properties lists the heading patterns; choosing a
// picture pattern slices its pictures at the box's width, which OK puts into
// web/extimages/ for the build; a CSS pattern with an arrow draws it with
// the box's :after and :before rules, and the BUBBLE panel moves the arrow.
TEST(BlocksGui, HeadingPatternsChosenInTheDivPreviewReachTheBuiltPage) {
  testing::RunOnSampleIndex(
      [](testing::SampleRun& run) {
        editor::EditorCore& core = run.host.Editor();
        const std::string project = run.program.App() + "data/demo/";
        std::string headerPicture;
        const std::optional<editor::Position> box =
            InsertBlock<props::Tfrm_divProperties>(run, "abtn_div", 1, 1, [&](props::Tfrm_divProperties& dialog) {
              EXPECT_TRUE(std::filesystem::exists(dialog.PreviewFile()));
              const std::string first = dialog.PreviewPage();
              EXPECT_NE(first.find("href=\"selectheader=tab_h30_f12_.png\""), std::string::npos) << first;
              EXPECT_NE(first.find("href=\"selectheader=bubble.png\""), std::string::npos);
              EXPECT_NE(first.find("id=\"vlm_preview_box\""), std::string::npos);
              Child<QLineEdit>(&dialog, "ed_width")->setText("320");
              EXPECT_FALSE(dialog.BeforeBrowse("file:///anywhere/selectheader=tab_h30_f12_.png"));
              for (const char* slice : {"temp.png", "tempm.png", "tempb.png"})
                EXPECT_TRUE(std::filesystem::exists(project + "temp/" + slice)) << slice;
              headerPicture =
                  Child<props::TBackgroundGroup>(&dialog, "headerBackground")->BgImage->text().toStdString();
              EXPECT_TRUE(headerPicture.starts_with("div_")) << headerPicture;
              EXPECT_NE(dialog.PreviewPage().find("temp/temp.png?d="), std::string::npos)
                  << "the sliced header stands in until OK";
              EXPECT_TRUE(dialog.BeforeBrowse("file:///anywhere/somepage.html")) << "other links are followed";
            });
        ASSERT_TRUE(box);
        ASSERT_FALSE(headerPicture.empty());
        EXPECT_TRUE(std::filesystem::exists(run.Web() + "extimages/" + headerPicture));
        const std::string tag = core.ItemTag(*box).value_or("");
        EXPECT_NE(tag.find("head_ima=" + headerPicture), std::string::npos) << tag;
        EXPECT_NE(tag.find("head_ima_h=30&head_ima_w=320"), std::string::npos) << tag;
        EXPECT_NE(tag.find("headimage=tab_h30_f12_.png"), std::string::npos) << tag;
        TypeIntoCell(core, *box, 0, 0, "Pattern text");

        // A speech bubble: the arrow follows the BUBBLE panel.
        ASSERT_TRUE(core.SetCaret({{}, 0, 0}));
        std::string arrowBefore, arrowAfter;
        const std::optional<editor::Position> bubble =
            InsertBlock<props::Tfrm_divProperties>(run, "abtn_div", 1, 1, [&](props::Tfrm_divProperties& dialog) {
              EXPECT_FALSE(dialog.BeforeBrowse("file:///anywhere/selectheader=bubble.png"));
              EXPECT_FALSE(dialog.BeforeBrowse("file:///anywhere/data.html?&h=90&w=320&"));
              EXPECT_TRUE(Child<QGroupBox>(&dialog, "gb_bubble")->isVisibleTo(&dialog))
                  << "the bubble's arrow can be moved";
              arrowBefore = dialog.PreviewPage();
              QSlider* position = Child<QSlider>(&dialog, "tb_bubbleposition");
              position->setValue(80);
              emit position->sliderReleased();
              arrowAfter = dialog.PreviewPage();
            });
        ASSERT_TRUE(bubble);
        EXPECT_NE(arrowBefore, arrowAfter) << "the arrow moved in the preview";
        const std::string bubbleTag = core.ItemTag(*bubble).value_or("");
        EXPECT_NE(bubbleTag.find("active_pattern=bubble"), std::string::npos) << bubbleTag;
        EXPECT_NE(bubbleTag.find("after_css="), std::string::npos) << bubbleTag;
        TypeIntoCell(core, *bubble, 0, 0, "Bubble text");

        const std::string html = run.BuildIndex();
        EXPECT_NE(html.find("extimages/" + headerPicture), std::string::npos) << "the header picture is the box's own";
        EXPECT_NE(html.find(":after{"), std::string::npos) << "the bubble's arrow";
        EXPECT_NE(html.find(":before{"), std::string::npos);
        EXPECT_NE(html.find("Bubble text"), std::string::npos);
        EXPECT_EQ(testing::AnswerTidyErrors(html), "");
        EXPECT_FALSE(std::filesystem::exists(run.Web() + "nfx.html")) << "the preview goes with the dialog";
      },
      {.files = testing::SampleFiles::ShippedData});  // the patterns and the preview page
}

// A retractable, a parallax and a marquee box run their effects on the built
// page: the page raises no script error, asks for no missing file, and each
// effect's script has dressed its box.
TEST(BlocksGui, BoxEffectsRunOnTheBuiltPage) {
  const auto dressEffects = [](testing::SampleRun& run) {
    editor::EditorCore& core = run.host.Editor();
    for (const auto& [check, text] : {std::pair{"chb_retr", "Retracted text"}, std::pair{"chb_prlx", "Parallax text"},
                                      std::pair{"chb_mrq", "Marquee text"}}) {
      ASSERT_TRUE(core.SetCaret({{}, 0, 0}));
      const std::optional<editor::Position> box = InsertBlock<props::Tfrm_divProperties>(
          run, "abtn_div", 1, 1,
          [check](props::Tfrm_divProperties& dialog) { Child<QCheckBox>(&dialog, check)->click(); });
      ASSERT_TRUE(box) << text;
      TypeIntoCell(core, *box, 0, 0, text);
    }
    run.BuildIndex();
  };
  const auto expectDressed = [](const std::string& web) {
    const QString effects =
        "[document.querySelectorAll('.rtable_arrow').length, document.querySelectorAll('.marquee_track').length,"
        " (document.querySelector('.parallax_c') || {style: {}}).style.backgroundPosition]";
    const QString dressed =
        testing::RunOnBuiltIndex(web, {// The effects start on ready, which a busy machine reaches late.
                                       {0, effects + ".every(function(v){return v;})", true},
                                       {0, effects + ".join('|')"}});
    const QStringList parts = dressed.split('|');
    ASSERT_EQ(parts.size(), 4) << dressed.toStdString();
    EXPECT_EQ(parts[1], "1") << "the retractable box's arrow";
    EXPECT_EQ(parts[2], "1") << "the marquee's running track";
    EXPECT_TRUE(parts[3].startsWith("50% ")) << "the parallax background placed: " << parts[3].toStdString();
  };
  // The shipped data has the effects' scripts.
  testing::RunOnSampleIndex(dressEffects, {.files = testing::SampleFiles::ShippedData, .afterEnd = expectDressed});
}

// Horizontal and vertical tabs from their buttons: the dialog previews them
// as the build writes them, and on the built page the site's tab script
// shows the first page and, on a click, the page of the clicked title.
TEST(BlocksGui, TabsArePreviewedAndSwitchOnTheBuiltPage) {
  const auto insertTabs = [](testing::SampleRun& run) {
    editor::EditorCore& core = run.host.Editor();
    const struct {
      const char* button;
      int cols, rows;
      int pageRow, pageCol;  // where the second page's text goes
      const char* skeletonMark;
    } blocks[] = {{"abtn_htabs", 3, 1, 1, 1, "class=\"htab"}, {"abtn_vtabs", 1, 3, 1, 0, "class=\"vtab"}};
    for (const auto& block : blocks) {
      ASSERT_TRUE(core.SetCaret({{}, 0, 0}));
      std::string preview;
      bool previewWritten = false;
      const std::optional<editor::Position> at = InsertBlock<props::Tfrm_tabsProperties>(
          run, block.button, block.cols, block.rows, [&](props::Tfrm_tabsProperties& dialog) {
            previewWritten = std::filesystem::exists(dialog.PreviewFile());
            preview = dialog.PreviewPage();
          });
      ASSERT_TRUE(at) << block.button;
      EXPECT_TRUE(previewWritten) << block.button;
      EXPECT_NE(preview.find(block.skeletonMark), std::string::npos) << "the exported tabs: " << preview;
      EXPECT_NE(preview.find(".x_tabs({"), std::string::npos) << preview;
      EXPECT_EQ(preview.find("%TABS%"), std::string::npos);
      TypeIntoCell(core, *at, block.pageRow, block.pageCol, "Second page");
    }
    EXPECT_FALSE(std::filesystem::exists(run.Web() + "nfx.html")) << "the preview goes with the dialog";
    run.BuildIndex();
  };
  const auto expectSwitching = [](const std::string& web) {
    const QString shown =
        "(function(){var shown=function(s){return Array.prototype.map.call(document.querySelectorAll(s),"
        "function(e){return getComputedStyle(e).display=='none'?'0':'1';}).join('');};"
        "return shown('.hdiv')+'/'+shown('.vdiv');})()";
    const QString answer = testing::RunOnBuiltIndex(
        web, {// The tab script starts half a second after ready and shows the pages itself.
              {0, "getComputedStyle(document.querySelector('[id$=_di]')).display!='none'", true},
              {0, shown + "=='100/100'", true},
              {0, "document.querySelectorAll('.htab')[1].click();document.querySelectorAll('.vtab')[1].click();''"},
              // The vertical tabs fade; a busy machine may take longer than the fade's own time.
              {0, shown + "=='010/010'", true},
              {0, shown}});
    EXPECT_EQ(answer.toStdString(), "true|true||true|010/010") << "the first pages, then the clicked titles' pages";
  };
  // The shipped data has the tab script and the preview pages.
  testing::RunOnSampleIndex(insertTabs, {.files = testing::SampleFiles::ShippedData, .afterEnd = expectSwitching});
}

}  // namespace
}  // namespace vlm
