// The page editor draws each widget of the Widgets bar and of Page content
// with a picture of its own from the shipped plugins/ folder: the markers
// their dialogs write (from the widgets' own builders where the core has
// them) lead to an existing picture named after the widget, never to the
// "missing" picture.
#include <gtest/gtest.h>

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/web/charsets.h"
#include "plugins/core/hub/html_code_plugin.h"
#include "plugins/core/polls/flash_poll_settings.h"
#include "plugins/core/polls/html_poll_settings.h"
#include "plugins/core/randomizer/randomizer_params.h"
#include "plugins/core/widgets/dropdown_settings.h"
#include "plugins/core/widgets/inline_frame_settings.h"
#include "plugins/core/widgets/marquee_settings.h"
#include "plugins/core/widgets/sitemap_widget.h"
#include "shell/core/page_editor/plugin_commands.h"

namespace vlm {
namespace {

struct WidgetCase {
  const char* widget;
  std::string marker;
  const char* picture;  // the shipped file it is drawn with
};

TEST(WidgetPictures, EveryWidgetIsDrawnWithItsOwnShippedPicture) {
  const std::vector<WidgetCase> cases{
      {"Flash poll", FlashPollTag({}, "", false), "poll.png"},
      {"HTML poll", HtmlPollTag({}, kUtf8Charset, false), "pollhtml.png"},
      {"Drop-Down", DropDownTag({}), "dropdown.png"},
      {"Inline Frame", InlineFrameTag({}), "inlineframe.png"},
      {"Marquee", MarqueeTag({}), "marquee.png"},
      {"Sitemap", SitemapTag({}), "sitemap.png"},
      {"Randomizer", RandomizerParamsText({}, {}), "randomizer.png"},
      {"HTML Code", BuildHtmlCodePlugin("<b>x</b>", kUtf8Charset, false), "htmlcode.png"},
      // The markers the dialogs of these widgets begin with.
      {"RSS Parser", "%RSS&type=PLUGIN&url=x&%", "rss.png"},
      {"Hidden Div", "%HIDDENDIV&type=PLUGIN&ImageName=hiddendiv.jpg&ID=1&%", "hiddendiv.png"},
      {"Facebook", "%FACEBOOK&type=PLUGIN&kind=like&%", "facebook.png"},
      {"Google AdSense", "%ADSENSE&type=PLUGIN&slot=1&%", "adsense.png"},
      {"YouTube Video", "%YOUTUBE&type=PLUGIN&<ID>x</ID>%", "youtube.png"},
      {"Social Bookmarks", "%BOOKMARKS&type=PLUGIN&providers=1&ImageName=bookmarks.gif&%", "bookmarks.gif"},
      {"Google Maps", "%GOOGLEMAPS&type=PLUGIN&ImageName=googlemaps.gif&%", "googlemaps.png"},
      {"Form Widget", "%FORMS&type=PLUGIN&ImageName=forms.gif&settings=x&%", "forms.gif"},
      {"Forms", "%VISUALFORMS&type=PLUGIN&ImageName=forms.gif&settings=x&%", "forms.gif"},
  };
  const std::string shipped = VLM_SHIPPED_FOLDER;
  for (const WidgetCase& widget : cases) {
    const std::string file = WidgetPictureFile(shipped, PluginPlaceholderName(widget.marker));
    EXPECT_EQ(file, shipped + "plugins/" + widget.picture) << widget.widget << ": " << widget.marker;
    EXPECT_GT(FileSizeOf(file), 0) << widget.widget;
  }
}

}  // namespace
}  // namespace vlm
