/*
 * Connects plugin names to the functions that generate their output. Each registered function
 * takes the marker and a PluginCall, picks out the page values its widget needs, and moves the
 * widget's own result into the common PluginOutput. The functions capture nothing: settings and
 * template files are fetched when a plugin is generated, not when it is registered. The helpers
 * above the registration prepare the longer argument sets.
 */
#include "plugins/core/widgets/widget_generators.h"

#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/settings/site_ini.h"
#include "foundation/core/files/writing/text_file.h"
#include "plugins/core/embeds/ad_widget.h"
#include "plugins/core/embeds/bookmarks_widget.h"
#include "plugins/core/embeds/social_widget.h"
#include "plugins/core/layers/hidden_layer.h"
#include "plugins/core/maps/map_widget.h"
#include "plugins/core/rss/rss_feed_list.h"
#include "plugins/core/rss/rss_widget.h"
#include "plugins/core/polls/flash_poll_widget.h"
#include "plugins/core/polls/html_poll_widget.h"
#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/text/shaping/wide_text.h"
#include "foundation/core/web/html_charset.h"
#include "platform/dataset/dataset.h"
#include "plugins/core/randomizer/randomizer_output.h"
#include "site/core/settings/web_ini.h"
#include "plugins/core/widgets/dropdown_widget.h"
#include "plugins/core/widgets/inline_frame_widget.h"
#include "plugins/core/widgets/marker_params.h"
#include "plugins/core/widgets/marquee_widget.h"
#include "plugins/core/widgets/sitemap_widget.h"

namespace vlm {
namespace {

// Filled by position: template folder, program folder, project folder. Swapping two of them would
// still compile, as all are paths.
TemplateLookup LookupOf(const PluginPage& page) { return {page.templateFolder, ProgramFolder(), page.projectFolder}; }

// Collects what the feed reader needs to know about the page. Fields left empty here are either
// filled in below or stay empty on purpose when there are no settings.
RssPlace RssPlaceOf(const PluginCall& call) {
  const PluginPage& page = call.page;
  RssPlace place{.pageFile = page.pageFile,
                 .folder = page.pageFolder,
                 .charsetName = {},
                 .languageCode = {},
                 .ordinal = call.rssCounter,
                 .noPhp = call.protectedPage,
                 .onlineReader = {}};
  const TWebIni* settings = WebIni();
  // UTF-8 is used without settings or when the site is set to Unicode; otherwise the page's
  // charset number decides.
  place.charsetName = !settings || settings->UNICODE2 ? "UTF-8" : GetHtmlCharset(page.charset);
  if (settings) {
    // Index 0 stays in use when there is no page table or it has no language field.
    int language = 0;
    if (page.pageTable)
      if (auto field = page.pageTable->FindField("W_LANGUAGE"))
        language = settings->GetLanguageIndex(DecodeUnmarkedText(field->AsString()));
    place.languageCode = settings->GetInterfaceLanguageCode(language);
  }
  return place;
}

// A randomizer plugin's entries: all of them, in containers named after it.
PluginOutput RandomizerPlugin(const std::string& marker, const PluginCall& call) {
  // The id also goes into the class name, so that an id of 7 gives "rnd_7" and separates the
  // styles of several randomizers on one page.
  const std::string id = MarkerParam(marker, "ID");
  RandomizerRequest request{
      .params = marker, .category = call.page.category, .pageKey = {}, .identifier = id, .className = "rnd_" + id};
  const RandomizerOutput out = BuildRandomizerOutput(
      request, call.page.projectFolder, GetSiteIniSection(call.page.templateFolder, ProgramFolder(), "RND_LOOP"));
  // Starts with the Flash need already known from the output; CollectRandomizerOptions then adds
  // to the same struct, so it has to run before the values are read below.
  RandomizerPageNeeds needs{.flash = out.needsFlash, .tooltipClasses = {}};
  CollectRandomizerOptions(marker, out.html, call.page.category, needs);
  // These styles travel inside the HTML, in front of the entries, and not in the css field.
  // Without styles no element is written.
  const std::string styles = out.styles.empty() ? "" : "<style type=\"text/css\">" + out.styles + "</style>";
  return PluginOutput{.html = styles + out.html,
                      .needsSwfObject = needs.flash,
                      .needsTooltips = needs.tooltips,
                      .tooltipClasses = needs.tooltipClasses};
}

}  // namespace

// To add a widget, register its name here with a function of the same signature. Each one must
// cope with WebIni() returning null, as the existing ones do by testing it or handing it on.
void AddWidgetGenerators(PluginGenerators& generators) {
  generators.Add("dropdown", [](const std::string& marker, const PluginCall&) {
    return PluginOutput{.html = GenerateDropDownPlugin(marker)};
  });
  generators.Add("sitemap", [](const std::string& marker, const PluginCall& call) {
    SitemapWidgetOutput out = GenerateSitemapPlugin(marker, call.page.pageTable, LookupOf(call.page));
    return PluginOutput{.html = std::move(out.html), .css = std::move(out.css)};
  });
  generators.Add("inlineframe", [](const std::string& marker, const PluginCall& call) {
    InlineFrameOutput out = GenerateInlineFramePlugin(marker, false, LookupOf(call.page));
    return PluginOutput{.html = std::move(out.html), .css = std::move(out.css)};
  });
  // The CSS does not depend on the marker: every marquee returns the same rules, and what differs
  // between them is in the inline styles.
  generators.Add("marquee", [](const std::string& marker, const PluginCall&) {
    return PluginOutput{.html = GenerateMarqueePlugin(marker), .css = MarqueeCss()};
  });
  generators.Add("facebook", [](const std::string& marker, const PluginCall&) {
    return PluginOutput{.html = GenerateFacebookPlugin(marker, LoadTextFile(SocialTemplatesFile()))};
  });
  generators.Add("adsense", [](const std::string& marker, const PluginCall&) {
    return PluginOutput{.html = GenerateAdsensePlugin(marker, LoadTextFile(AdTemplatesFile()))};
  });
  // Without settings the page counts as not being XHTML.
  generators.Add("bookmarks", [](const std::string& marker, const PluginCall& call) {
    const TWebIni* settings = WebIni();
    const BookmarksPlace place{ProgramFolder(), call.page.projectFolder, call.page.pageType,
                               settings && settings->IsXhtml()};
    return PluginOutput{.html = GenerateBookmarksPlugin(marker, place)};
  });
  generators.Add("pollhtml", [](const std::string& marker, const PluginCall& call) {
    HtmlPollOutput out = GeneratePollHtmlPlugin(marker, call.pollFolder, WebIni());
    return PluginOutput{.html = std::move(out.html), .css = std::move(out.css), .script = std::move(out.script)};
  });
  generators.Add("poll", [](const std::string& marker, const PluginCall& call) {
    // The poll's texts and its PHP template are read up front and handed over as strings, so the
    // generator gets contents here and not paths.
    const FlashPollPlace place{call.page.pageFolderPath, call.page.pageFolder, call.page.projectFolder,
                               LoadTextFile(ProgramFolder() + "plugins/poll.ini"),
                               LoadTextFile(ProgramFolder() + "plugins/poll.php")};
    // A file error from the generator is shown to the user and the poll is left out, which lets
    // the rest of the page go on. Other exceptions pass through to the caller.
    try {
      FlashPollOutput out = GeneratePollPlugin(marker, place, WebIni());
      return PluginOutput{.html = std::move(out.html), .script = std::move(out.script)};
    } catch (const FileError& error) {
      ShowMessage(error.what(), kIconError);
      return PluginOutput{};
    }
  });
  generators.Add("googlemaps", [](const std::string& marker, const PluginCall& call) {
    const TWebIni* settings = WebIni();
    MapOutput out = GenerateMapPlugin(marker, LoadTextFile(ProgramFolder() + "plugins/googlemaps.ini"),
                                      call.page.charset, settings && settings->IsXhtml());
    return PluginOutput{.html = std::move(out.html), .script = std::move(out.script)};
  });
  generators.Add("rss", [](const std::string& marker, const PluginCall& call) {
    // Generated outside the try block on purpose of order: the output must already exist when the
    // feed is noted, since it is returned either way. If noting the feed fails, the user sees the
    // message and still gets the widget.
    RssOutput out = GenerateRssPlugin(marker, RssPlaceOf(call));
    try {
      NoteRssFeed(call.page.projectFolder, RssFeedAddress(marker));
    } catch (const FileError& error) {
      ShowMessage(error.what(), kIconError);
    }
    return PluginOutput{.html = std::move(out.html), .css = std::move(out.css)};
  });
  generators.Add("hiddendiv", [](const std::string& marker, const PluginCall& call) {
    // The names differ on the two sides: the button style becomes the css and the head scripts
    // become the script.
    HiddenLayerOutput out =
        GenerateHiddenDiv(marker, call.page.projectFolder, LoadTextFile(HiddenLayerTemplatesFile()));
    return PluginOutput{
        .html = std::move(out.html), .css = std::move(out.buttonStyle), .script = std::move(out.headScripts)};
  });
  // Passed directly, as RandomizerPlugin already has the signature the other entries get from
  // their lambdas.
  generators.Add("randomizer", RandomizerPlugin);
}

}  // namespace vlm
