/*
 * Ties the name of each widget kind to the function that opens its dialog. The caller hands in the
 * PluginEditors object, one call fills it, and nothing is kept here. The keys are the lower-case
 * forms of the names that open the widgets' tags, so a %POLLHTML tag goes with "pollhtml" and a
 * %POLL tag with "poll".
 */
#include "plugins/gui/widgets/widget_editors.h"

#include "plugins/core/editing/plugin_editors.h"
#include "plugins/gui/maps/map_dialog.h"
#include "plugins/gui/polls/flash_poll_dialog.h"
#include "plugins/gui/polls/html_poll_dialog.h"
#include "plugins/gui/rss/rss_dialog.h"
#include "plugins/gui/embeds/ad_dialog.h"
#include "plugins/gui/embeds/bookmarks_dialog.h"
#include "plugins/gui/embeds/social_dialog.h"
#include "plugins/gui/embeds/video_dialog.h"
#include "plugins/gui/layers/hidden_layer_dialog.h"
#include "plugins/gui/randomizer/randomizer_dialog.h"
#include "plugins/gui/widgets/dropdown_dialog.h"
#include "plugins/gui/widgets/html_code_dialog.h"
#include "plugins/gui/widgets/inline_frame_dialog.h"
#include "plugins/gui/widgets/marquee_dialog.h"
#include "plugins/gui/widgets/sitemap_dialog.h"

namespace vlm {

void AddWidgetEditors(PluginEditors& editors) {
  editors.Add("inlineframe", EditInlineFramePlugin);
  editors.Add("sitemap", EditSitemapPlugin);
  editors.Add("dropdown", EditDropDownPlugin);
  editors.Add("htmlcode", EditHtmlCodeObject);
  editors.Add("marquee", EditMarqueePlugin);
  editors.Add("pollhtml", EditPollHtmlPlugin);
  // The Flash poll and the HTML poll are separate kinds with separate keys, although "poll" is
  // also the beginning of "pollhtml".
  editors.Add("poll", EditPollPlugin);
  editors.Add("googlemaps", EditMapPlugin);
  editors.Add("rss", EditRssPlugin);
  editors.Add("facebook", EditFacebookPlugin);
  editors.Add("adsense", EditAdsensePlugin);
  editors.Add("bookmarks", EditBookmarksPlugin);
  editors.Add("hiddendiv", EditHiddenDiv);
  editors.Add("youtube", EditYoutubePlugin);
  editors.Add("randomizer", EditRandomizerPlugin);
}

}  // namespace vlm
