#include "plugins/core/widgets/widget_generators.h"

#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/text_file.h"
#include "plugins/core/embeds/ad_widget.h"
#include "plugins/core/embeds/bookmarks_widget.h"
#include "plugins/core/embeds/social_widget.h"
#include "plugins/core/layers/hidden_layer.h"
#include "site/core/settings/web_ini.h"
#include "plugins/core/widgets/dropdown_widget.h"
#include "plugins/core/widgets/inline_frame_widget.h"
#include "plugins/core/widgets/marquee_widget.h"
#include "plugins/core/widgets/sitemap_widget.h"

namespace vlm {
namespace {

TemplateLookup LookupOf(const PluginPage& page) {
  return {page.templateFolder, ProgramFolder(), page.projectFolder};
}

}  // namespace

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
  generators.Add("marquee", [](const std::string& marker, const PluginCall&) {
    return PluginOutput{.html = GenerateMarqueePlugin(marker)};
  });
  generators.Add("facebook", [](const std::string& marker, const PluginCall&) {
    return PluginOutput{.html = GenerateFacebookPlugin(marker, LoadTextFile(SocialTemplatesFile()))};
  });
  generators.Add("adsense", [](const std::string& marker, const PluginCall&) {
    return PluginOutput{.html = GenerateAdsensePlugin(marker, LoadTextFile(AdTemplatesFile()))};
  });
  generators.Add("bookmarks", [](const std::string& marker, const PluginCall& call) {
    const TWebIni* settings = WebIni();
    const BookmarksPlace place{ProgramFolder(), call.page.projectFolder, call.page.pageType,
                               settings && settings->IsXhtml()};
    return PluginOutput{.html = GenerateBookmarksPlugin(marker, place)};
  });
  generators.Add("hiddendiv", [](const std::string& marker, const PluginCall& call) {
    HiddenLayerOutput out =
        GenerateHiddenDiv(marker, call.page.projectFolder, LoadTextFile(HiddenLayerTemplatesFile()));
    return PluginOutput{.html = std::move(out.html), .css = std::move(out.buttonStyle),
                        .script = std::move(out.headScripts)};
  });
}

}  // namespace vlm
